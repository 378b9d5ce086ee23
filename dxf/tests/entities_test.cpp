/*
 * Compares what the entity writers append to a string with the expected DXF text, byte for byte in
 * most tests: group codes, column padding, decimals and CR LF ends. Padding and decimals differ
 * from writer to writer, so a change to a shared number format shows up here per entity.
 * RotatePoint writes nothing and is checked by value instead.
 */
#include "dxf/entities.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace zeb {
namespace {

// The lines joined as a writer writes them.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  // The last line gets its CR LF too, as the writers end each value that way.
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

TEST(DxfEntities, MemberLineWritesXWithThreeAndYWithFiveDecimalsInEightColumns) {
  std::string out;
  WriteDxfMemberLine(out, "thep", 12.5, 3, 1234.5678, -0.25);
  EXPECT_EQ(out, Lines({"  0", "LINE", "  8", "thep",                   //
                        "10", "  12.500", "20", " 3.00000", "30", "   0.000",  //
                        "11", "1234.568", "21", "-0.25000", "31", "   0.000"}));
}

// Horizontal code 72 = 4 with 73 = 0 means middle alignment, for which readers place the text by
// the second point, 11/21; the first point repeats it.
TEST(DxfEntities, MiddleTextIsCentredOnItsPointWrittenTwice) {
  std::string out;
  WriteDxfTextMiddle(out, "text", "2%%c16", 10, 20, 2.5, 90, 0.8, "ROMANS");
  EXPECT_EQ(out, Lines({"  0", "TEXT", "  8", "text",                      //
                        "10", "10.000", "20", "20.000", "30", "0.000",      //
                        "40", "2.500", "  1", "2%%c16",                     //
                        "50", "90.000", "41", "0.800", "7", "ROMANS",       //
                        "72", " 4", "73", " 0",                             //
                        "11", "10.000", "21", "20.000", "31", "0.000"}));
}

// DXF is read in pairs of code and value lines, so an empty value must still take its line or the
// pairs after it fall out of step. Each pattern includes the next code to show that.
TEST(DxfEntities, EmptyLayerAndTextAreWrittenAsEmptyLines) {
  std::string out;
  WriteDxfTextMiddle(out, "", "", 1, 2, 3, 0, 1, "");
  EXPECT_NE(out.find("  8\r\n\r\n10\r\n"), std::string::npos);
  EXPECT_NE(out.find("  1\r\n\r\n50\r\n"), std::string::npos);
  EXPECT_NE(out.find("\r\n7\r\n\r\n72\r\n"), std::string::npos);
}

TEST(DxfEntities, CircleCentreHasEightColumnsAndRadiusThreeDecimals) {
  std::string out;
  WriteDxfCircle(out, "thep", 12.5, 3, 0.35);
  EXPECT_EQ(out, Lines({"  0", "CIRCLE", "  8", "thep",                      //
                        "10", "  12.500", "20", "   3.000", "30", "   0.000",  //
                        "40", "0.350"}));
  // The writers append, so the first circle has to go before the second is checked.
  out.clear();
  WriteDxfCircle(out, "thep", 12.5, 3, 12.34);
  EXPECT_TRUE(out.ends_with("40\r\n12.340\r\n"));
}

// A bulge of 1 makes each segment a half circle. The vertices lie 0.5 apart, so the path has
// radius 0.25, and the width of 0.5 reaches 0.25 to either side of it: the ring closes to a full
// disc of radius 0.5. Rounding to 9.8 and 10.3 keeps the 0.5 between them.
TEST(DxfEntities, DiscIsAClosedTwoVertexPolylineWithHalfCircleBulges) {
  std::string out;
  // w = a - b = 0.5: vertices at 10.04 -/+ 0.25 = 9.79 and 10.29, one decimal.
  WriteDxfDisc(out, "thep", 10.04, 5, 0.5, 0);
  EXPECT_EQ(out, Lines({"  0", "POLYLINE", "  8", "thep", " 66", "     1",              //
                        " 10", "0.0", " 20", "0.0", " 30", "0.0", " 70", "     1",        //
                        " 40", "0.5", " 41", "0.5",                                       //
                        "  0", "VERTEX", "  8", "thep",                                   //
                        " 10", "9.8", " 20", "5.0", " 30", "0.0", " 42", "1.0",           //
                        "  0", "VERTEX", "  8", "thep",                                   //
                        " 10", "10.3", " 20", "5.0", " 30", "0.0", " 42", "1.0",          //
                        "  0", "SEQEND", "  8", "0"}));
}

TEST(DxfEntities, PointAndSolidWriteThreeDecimalsUnpadded) {
  std::string out;
  WriteDxfPoint(out, "0", 1.5, -2);
  EXPECT_EQ(out, Lines({"  0", "POINT", "  8", "0", "10", "1.500", "20", "-2.000", "30", "0.000"}));
  out.clear();
  WriteDxfSolid(out, "thep", 0, 0, 10, 0, 5, 8.66, 5, 8.66);  // a triangle: third corner twice
  EXPECT_EQ(out, Lines({"  0", "SOLID", "  8", "thep",                        //
                        "10", "0.000", "20", "0.000", "30", "0.000",          //
                        "11", "10.000", "21", "0.000", "31", "0.000",         //
                        "12", "5.000", "22", "8.660", "32", "0.000",          //
                        "13", "5.000", "23", "8.660", "33", "0.000"}));
}

// The angle is in degrees and the result is the origin plus the turned offset: at -90 the offset
// (1, 0) becomes (0, -1), giving (10, 19).
TEST(DxfEntities, RotatePointTurnsTheOffsetCounterClockwise) {
  struct Case {
    double angle, dx, dz, x, y;
  };
  // Origin (10, 20).
  const Case cases[] = {
      {0, 3, 4, 13, 24},
      {90, 3, 4, 6, 23},     // (3, 4) turned a quarter: (-4, 3)
      {180, 3, 4, 7, 16},
      {-90, 1, 0, 10, 19},
      {45, -0.75 * 0.7071067811865476, -0.75 * 0.7071067811865476, 10, 19.25},  // 225 + 45 = 270 degrees
      {30, 0, 0, 10, 20},
  };
  for (const Case& c : cases) {
    const RotatedPoint p = RotatePoint(10, 20, c.angle, c.dx, c.dz);
    // A tolerance is needed because the cosine of 90 degrees does not come out as exactly zero in
    // floating point.
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.angle;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.angle;
  }
}

}  // namespace
}  // namespace zeb
