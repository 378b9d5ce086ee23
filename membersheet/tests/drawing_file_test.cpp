/*
 * Checks the DXF text writers byte for byte and the beam placement and extent helpers against
 * hand-worked numbers. Each writer appends to one string, so a drawing is built by calling header,
 * tables, blocks and entities in that order. The tables writer also resets the MemberDrawingTables
 * it is given. Beam lists are counted from 1, with an unused slot in front.
 */
#include "membersheet/drawing_file.h"

#include <gtest/gtest.h>

#include "membersheet/beam_elevation.h"
#include "membersheet/beam_geometry.h"

namespace zeb {
namespace {

std::string Tables() {
  MemberDrawingTables t;
  std::string out;
  WriteDxfTables(out, t);
  return out;
}

TEST(MemberDrawingFile, HeaderIsAnA3SheetWithUnpaddedCodes) {
  std::string out;
  WriteDxfHeader(out);
  // Without extents of its own, the header falls back to the fixed sheet 0, 0 .. 420, 297. Its
  // group codes carry no leading blanks, while most codes in the tables are padded to three
  // characters, so both spellings are pinned as they are.
  EXPECT_EQ(out,
            "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$EXTMIN\r\n10\r\n0.0\r\n20\r\n0.0\r\n30\r\n0\r\n"
            "9\r\n$EXTMAX\r\n10\r\n420.0\r\n20\r\n297.0\r\n30\r\n0\r\n0\r\nENDSEC\r\n");
}

TEST(MemberDrawingFile, TableEntriesAreByteExact) {
  const std::string t = Tables();
  const struct {
    const char* what;
    std::string lines;
  } entries[] = {
      {"DEFPOINTS", "  0\r\nLAYER\r\n  2\r\nDEFPOINTS\r\n 70\r\n    64\r\n 62\r\n     7\r\n  6\r\nCONTINUOUS\r\n"},
      {"ROMANC", "  0\r\nSTYLE\r\n  2\r\nROMANC\r\n 70\r\n     0\r\n 40\r\n0.0\r\n 41\r\n0.80\r\n 50\r\n0.0\r\n"
                 " 71\r\n     0\r\n 42\r\n0.2\r\n  3\r\narial.ttf\r\n4\r\n\r\n"},
      {"ROMANS", "  0\r\nSTYLE\r\n  2\r\nROMANS\r\n 70\r\n    64\r\n 40\r\n0.0\r\n 41\r\n0.75\r\n 50\r\n0.0\r\n"
                 " 71\r\n     0\r\n 42\r\n0.2\r\n  3\r\narial.ttf\r\n4\r\n\r\n"},
      {"HIDDEN", "  0\r\nLTYPE\r\n  2\r\nHIDDEN\r\n 70\r\n    64\r\n  3\r\n-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --"
                 "\r\n 72\r\n    65\r\n 73\r\n     2\r\n 40\r\n0.375\r\n 49\r\n0.25\r\n 49\r\n-0.125\r\n"},
      {"CONTINUOUS", "  0\r\nLTYPE\r\n  2\r\nCONTINUOUS\r\n 70\r\n    64\r\n  3\r\nSolid line\r\n 72\r\n    65\r\n"
                     " 73\r\n     0\r\n 40\r\n0.0\r\n"},
      {"table heads", "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n     5\r\n"},
      {"style count", "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n 70\r\n     4\r\n"},
      {"CTVASK", "  0\r\nDIMSTYLE\r\n  2\r\nCTVASK\r\n70\r\n  0\r\n3\r\n\r\n4\r\n\r\n5\r\n\r\n6\r\n\r\n7\r\n\r\n"
                 "40\r\n1.0\r\n41\r\n1.5\r\n42\r\n1.0\r\n43\r\n0.5\r\n44\r\n0.0\r\n"},
      {"dim text height", "140\r\n2.0\r\n141\r\n0.1\r\n142\r\n0.0\r\n143\r\n25.4\r\n144\r\n1.0\r\n145\r\n0.0\r\n"
                          "146\r\n0.0\r\n147\r\n0.1\r\n71\r\n  0\r\n"},
      {"dim style end", "175\r\n  0\r\n176\r\n  256\r\n177\r\n  256\r\n178\r\n  256\r\n0\r\nENDTAB\r\n  0\r\nENDSEC\r\n"},
  };
  // Looks for each run of lines anywhere in the text, so the order of the entries is not checked
  // here. A miss prints the entry's name and the whole table text.
  for (const auto& e : entries) EXPECT_NE(t.find(e.lines), std::string::npos) << e.what << "\n" << t;
  // rfind from position 0 can only match at the very start, so this is a prefix check: the TABLES
  // section opens with the LTYPE table.
  EXPECT_EQ(t.rfind("  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLTYPE\r\n 70\r\n     2\r\n", 0), 0u);
}

TEST(MemberDrawingFile, AOneBeamFileWithoutDimensionsHasItsSectionsInOrder) {
  MemberSheetRun run;
  run.MemberBeamCount = 1;
  // A beam without spans has no span, axis or section to dimension.
  dam_l_t beam;
  beam.Name = "D-1";
  // Goes in behind the slot that is already there, so that the beam is number 1 and a count of 1
  // reaches it.
  run.MemberBeams.push_back(beam);
  std::string out;
  WriteDxfHeader(out);
  WriteDxfTables(out, run.tables);
  WriteBeamBlocks(out, run);
  WriteBeamEntities(out, run);
  const std::size_t header = out.find("HEADER"), tables = out.find("TABLES");
  // ENDSEC directly after the section name can only match when no block lies between them.
  const std::size_t blocks = out.find("  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n");
  const std::size_t entities = out.find("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
  ASSERT_NE(blocks, std::string::npos) << "the BLOCKS section is there and empty";
  EXPECT_LT(header, tables);
  EXPECT_LT(tables, blocks);
  EXPECT_LT(blocks, entities);
  // The expected ending is 23 characters long, counting each CR and LF.
  EXPECT_EQ(out.substr(out.size() - 23), "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
  // %%u switches underlining on in DXF text. The beam's title is drawn even though it has no
  // spans.
  EXPECT_NE(out.find("%%uD-1"), std::string::npos);
}

TEST(MemberDrawingFile, DefaultsAreSetAgainForEveryFile) {
  MemberDrawingTables t;
  std::string first;
  WriteDxfTables(first, t);
  // WriteDxfTables overwrites these changes, so a setting that differs from the defaults has to be
  // made after the call.
  t.LayerNames[2] = "changed";
  t.DrawingScale = 100;
  std::string second;
  WriteDxfTables(second, t);
  EXPECT_EQ(first, second);
  EXPECT_EQ(t.DrawingScale, 40);
  EXPECT_EQ(t.SectionScale, 20);
  EXPECT_DOUBLE_EQ(t.LabelTextHeight, 2.0);
  EXPECT_EQ(MarkStyle(t).name, "ROMANC");
  // The marks' own width factor is 0.75, although the STYLE entry ROMANC is written with 0.80.
  EXPECT_DOUBLE_EQ(MarkStyle(t).widthFactor, 0.75);
}

TEST(MemberBeamGeometry, PlaceOnBeamTable) {
  struct Case {
    // t is measured horizontally from the span's start x0, z0, and angle is in degrees. Half of h
    // is added to the axis level, so a negative h gives a line below the axis.
    double t, x0, z0, angle, h, raise, X, Y;
  } cases[] = {
      // The top face 0.2 m above the axis at z = 5, 2 m into a span from x = 3:
      // X = 5 × 25, Y = (5 + 0.2) × 25.
      {2.0, 3.0, 5.0, 0, 0.4, 0, 125, 130},
      // A span running back: tan 180° adds nothing.
      {2.0, 3.0, 5.0, 180, 0.4, 0, 125, 130},
      // 45°: 2 m along the horizontal rises 2 m: (2 + 5 + 0.2) × 25 = 180.
      {2.0, 3.0, 5.0, 45, 0.4, 0, 125, 180},
      // The line 0.05 m above the bottom face: h' = −(0.5 − 0.1), raise 0.1:
      // (−0.2 + 0.1) × 25 = −2.5.
      {0, 0, 0, 0, -0.4, 0.1, 0, -2.5},
  };
  for (const Case& c : cases) {
    const BeamPoint p = PlaceOnBeam(40, c.t, c.x0, c.z0, c.angle, c.h, c.raise);
    // A tolerance is needed because tan 180° is not exactly 0 in floating point.
    EXPECT_NEAR(p.X, c.X, 1e-9);
    EXPECT_NEAR(p.Y, c.Y, 1e-9);
  }
  // At 1:100 a metre is 10 units.
  EXPECT_NEAR(PlaceOnBeam(100, 2.0, 3.0, 5.0, 0, 0.4, 0).Y, 52, 1e-9);
}

dam_l_t BeamFrom(std::vector<double> x1, std::vector<double> x2, std::vector<double> z1, std::vector<double> z2,
                 std::vector<double> h) {
  dam_l_t b;
  // Appending keeps what a new beam's lists already hold in front, so the first value given
  // becomes span 1.
  b.SpanX1.insert(b.SpanX1.end(), x1.begin(), x1.end());
  b.SpanX2.insert(b.SpanX2.end(), x2.begin(), x2.end());
  b.SpanZ1.insert(b.SpanZ1.end(), z1.begin(), z1.end());
  b.SpanZ2.insert(b.SpanZ2.end(), z2.begin(), z2.end());
  b.SectionHeight.insert(b.SectionHeight.end(), h.begin(), h.end());
  return b;
}

TEST(MemberBeamGeometry, ExtremesOfABeamAndOfAllBeams) {
  // A stepped beam: 3.6 → 4.2 then down to 3.0; heights 0.5, 0.7.
  const dam_l_t stepped = BeamFrom({1, 6}, {6, 10}, {3.6, 4.2}, {4.2, 3.0}, {0.5, 0.7});
  EXPECT_DOUBLE_EQ(BeamLowestLevel(stepped), 3.0);
  // Levels are those of the axis at both span ends: half the 0.7 height is not added to 4.2.
  EXPECT_DOUBLE_EQ(BeamHighestLevel(stepped), 4.2);
  EXPECT_DOUBLE_EQ(BeamLeftX(stepped), 1);
  EXPECT_DOUBLE_EQ(BeamRightX(stepped), 10);
  EXPECT_DOUBLE_EQ(BeamMaxHeight(stepped), 0.7);
  // A span drawn right to left still counts both ends.
  EXPECT_DOUBLE_EQ(BeamLeftX(BeamFrom({6}, {-2}, {0}, {0}, {0.5})), -2);

  // The empty first beam fills the unused slot, so a count of 3 covers the three beams after it.
  std::vector<dam_l_t> beams = {dam_l_t{}, BeamFrom({0}, {6}, {0}, {0}, {0.5}),
                                BeamFrom({-1.2}, {4}, {5}, {5}, {0.5}), BeamFrom({0.5}, {7.5}, {10}, {10}, {0.5})};
  EXPECT_DOUBLE_EQ(LeftmostBeamX(beams, 3), -1.2);
  EXPECT_DOUBLE_EQ(RightmostBeamX(beams, 3), 7.5);
  // A count of 1 stops before the beam that starts at -1.2, and a count of 0 gives 0.
  EXPECT_DOUBLE_EQ(LeftmostBeamX(beams, 1), 0);
  EXPECT_DOUBLE_EQ(LeftmostBeamX(beams, 0), 0);
  EXPECT_DOUBLE_EQ(BeamLowestLevel(dam_l_t{}), 0);
}

}  // namespace
}  // namespace zeb
