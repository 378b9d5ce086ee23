/*
 * Draws one of each entity and mark the writers offer into a single string, frames it as a
 * complete R12 drawing and has a file of it audited. Two readers are compared against the same
 * hand-counted totals: the project's own CAD reader, whose checks run in every case, and ezdxf,
 * whose checks are skipped where it did not run. The frame must declare each layer and text style
 * the entities name.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cad/tests/dxf_audit.h"
#include "dxf/dxf_lines.h"
#include "dxf/entities.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// The smallest R12 frame around the entities: the layers and text styles
// they name, so that a strict reader has nothing to repair.
std::string R12Drawing(const std::string& entities) {
  std::string s;
  DxfLines d(s);
  d.C(0).Text("SECTION").C(2).Text("HEADER").C(9).Text("$ACADVER").C(1).Text("AC1009").C(0).Text("ENDSEC");
  d.C(0).Text("SECTION").C(2).Text("TABLES");
  d.C(0).Text("TABLE").C(2).Text("LTYPE").C(70).I(1, 6);
  d.C(0).Text("LTYPE").C(2).Text("CONTINUOUS").C(70).I(64, 6).C(3).Text("Solid line").C(72).I(65, 6)
      .C(73).I(0, 6).C(40).F(0, 3, 1);
  d.C(0).Text("ENDTAB");
  // "0" is needed although no call below names it: the SEQEND that closes a disc's polyline is
  // written on it. The count in group 70 below must follow this list.
  const char* layers[] = {"0", "thep", "text", "truc"};
  d.C(0).Text("TABLE").C(2).Text("LAYER").C(70).I(4, 6);
  for (const char* layer : layers)
    d.C(0).Text("LAYER").C(2).Text(layer).C(70).I(64, 6).C(62).I(7, 6).C(6).Text("CONTINUOUS");
  d.C(0).Text("ENDTAB");
  d.C(0).Text("TABLE").C(2).Text("STYLE").C(70).I(2, 6);
  // ROMANS is passed by the test itself, ROMANC is what the marks write when given no style.
  for (const char* style : {"ROMANC", "ROMANS"})
    d.C(0).Text("STYLE").C(2).Text(style).C(70).I(0, 6).C(40).F(0, 3, 1).C(41).F(1, 3, 1).C(50).F(0, 3, 1)
        .C(71).I(0, 6).C(42).F(0.2, 3, 1).C(3).Text("romans.shx").C(4).Text("");
  d.C(0).Text("ENDTAB").C(0).Text("ENDSEC");
  d.C(0).Text("SECTION").C(2).Text("ENTITIES");
  // The writer d appends to s, so adding here puts the entities between the section's header and
  // its ENDSEC.
  s += entities;
  d.C(0).Text("ENDSEC").C(0).Text("EOF");
  return s;
}

TEST(DxfAuditCheck, EveryEntityFormAndMarkPassesTheAuditAndReadsBack) {
  std::string e;
  WriteDxfPoint(e, "thep", 1.5, -2);
  WriteDxfMemberLine(e, "thep", 12.5, 3, 1234.5678, -0.25);
  WriteDxfDisc(e, "thep", 10.04, 5, 0.5, 0);
  WriteDxfCircle(e, "thep", 12.5, 3, 0.35);
  WriteDxfTextMiddle(e, "text", "2%%c16 a200", 10, 20, 2.5, 90, 0.8, "ROMANS");
  WriteDxfSolid(e, "thep", 0, 0, 10, 0, 5, 8.66, 5, 8.66);
  for (int kind = 1; kind <= 5; ++kind) DrawTickCallout(e, "thep", "2%%c16", 30, 100, 50, 2.5, 4, "3", kind);
  DrawAxisBubble(e, "A", "truc", "text", 0, -10, 0, 4);
  DrawLevelMark(e, "thep", "text", 50, 20, 2, "+3.600");

  // The process id keeps test processes running side by side off each other's file.
  const fs::path file = fs::temp_directory_path() / ("zeb_dxf_audit_" + std::to_string(::getpid()) + ".dxf");
  { std::ofstream(file, std::ios::binary) << R12Drawing(e); }
  const DxfAudit a = AuditDxfFile(file);
  // Removed before the first assertion, since a failing ASSERT returns at once and would leave the
  // file behind.
  fs::remove(file);

  // Lines: 1 + callouts 4 * 3 + 2 (kind 5 has no leader) + bubble 1 + level
  // mark 4; circles: 1 + 5 + 1; texts: 1 + 5 * 2 + 1 + 1; solids: 1 + 1.
  ASSERT_TRUE(a.readBack);
  EXPECT_EQ(a.report.skipped, 0);
  EXPECT_EQ(a.cadKinds, (std::map<std::string, int>{{"VDLINE", 20}, {"VDCIRCLE", 7}, {"VDTEXT", 13},
                                                     {"VDSOLID", 2}, {"VDPOLYLINE", 1}, {"VDPOINT", 1}}));
  for (const CadEntity& ent : a.doc.Entities()) {
    if (ent.kind != CadKind::Polyline) continue;
    EXPECT_DOUBLE_EQ(ent.width, 0.5);
    // Stops here on a wrong count, before the indexing below.
    ASSERT_EQ(ent.vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(ent.vertices[0].p.x, 9.8);
    EXPECT_DOUBLE_EQ(ent.vertices[1].p.x, 10.3);
  }
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.kinds, (std::map<std::string, int>{{"LINE", 20}, {"CIRCLE", 7}, {"TEXT", 13}, {"SOLID", 2},
                                                  {"POLYLINE", 1}, {"POINT", 1}}))
      << a.output;
}

}  // namespace
}  // namespace zeb
