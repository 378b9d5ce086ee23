// The database readers on real models written by the analysis program in its
// "TABLE:" text form, the same tables as the database export. Newer versions
// differ from the tables the readers were written for; the adapter below
// makes the two differences that would stop them before anything is read
// explicit, and the tests show the others.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "core/notice.h"
#include "core/steel_sections.h"
#include "import/sap2000_db.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

fs::path RealModel(const char* name) {
  fs::path root = ZEB_REALDATA_DIR;
  if (root.empty()) return {};
  fs::path p = root / "sap2000_v8plus" / name;
  return fs::exists(p) ? p : fs::path();
}

// A table whose rows lack the global coordinates: the Cartesian input
// coordinates of the global system stand in for them.
class WithGlobalCoordinates final : public db::Table {
 public:
  explicit WithGlobalCoordinates(std::unique_ptr<db::Table> inner)
      : db::Table(inner->Name(), Columns(*inner)), inner_(std::move(inner)) {}
  std::int64_t RowCount() const override { return inner_->RowCount(); }

 protected:
  bool Rewind() override {
    started_ = false;
    return true;
  }
  bool Fetch() override {
    bool ok = started_ ? inner_->Next() : inner_->First();
    started_ = true;
    return ok;
  }
  db::Cell Get(int position) const override {
    if (position < inner_->ColumnCount()) return inner_->Value(position);
    static const char* const from[] = {"XorR", "Y", "Z"};
    return inner_->Value(from[position - inner_->ColumnCount()]);
  }

 private:
  static std::vector<std::string> Columns(const db::Table& t) {
    std::vector<std::string> c = t.ColumnNames();
    for (const char* name : {"GlobalX", "GlobalY", "GlobalZ"}) c.emplace_back(name);
    return c;
  }
  std::unique_ptr<db::Table> inner_;
  bool started_ = false;
};

// The text form seen as a V9/10 database export: its load cases are in
// "Load Case Definitions" with the columns of "Analysis Case Definitions",
// and older versions give only the input coordinates of each joint.
class TextFormAsExport final : public db::Database {
 public:
  explicit TextFormAsExport(std::unique_ptr<db::Database> text) : text_(std::move(text)) {}
  std::vector<std::string> UserTables() const override { return text_->UserTables(); }
  bool HasTable(std::string_view name) const override { return text_->HasTable(Source(name)); }
  std::unique_ptr<db::Table> OpenTable(std::string_view name, std::string* error) override {
    auto t = text_->OpenTable(Source(name), error);
    if (t && name == "Joint Coordinates" && t->ColumnPosition("GlobalX") < 0) {
      return std::make_unique<WithGlobalCoordinates>(std::move(t));
    }
    return t;
  }

 private:
  static std::string_view Source(std::string_view name) {
    return name == "Analysis Case Definitions" ? "Load Case Definitions" : name;
  }
  std::unique_ptr<db::Database> text_;
};

struct Expect {
  const char* file;
  std::vector<std::string> cases;
  std::size_t joints, frames, shells;
  int firstStations;   // of element 1
  float firstLength;   // of element 1
};

TEST(DatabaseReadersOnTextForm, RealModelsReadThroughTheV9Readers) {
  const Expect expected[] = {
      {"Example 1-004.s2k", {"1", "2", "3"}, 2, 1, 0, 6, 144},
      {"Example 1-018a.s2k", {"1"}, 5, 4, 0, 3, 144},
      {"Example 1-021.s2k", {}, 110, 189, 0, 3, 10},
      {"Example 1-022.s2k", {"LAT"}, 24, 35, 0, 3, 162},
      {"Painter_Street_v1.2.s2k", {"DEAD"}, 82, 31, 0, 5, 9.7333333f},
      {"Example 2-001-thin.s2k", {"MEMBRANE", "PLBEND"}, 8, 0, 5, 0, 0},
      {"test.$2k", {"DEAD"}, 266, 26, 125, 3, 0},
      {"box model.$2k", {"DEAD"}, 148, 0, 46, 0, 0},
  };
  EngineeringTables tables;
  HandleEqualAngleTable(tables, kTableDefaults);
  HandleUnequalAngleTable(tables, kTableDefaults);
  for (const Expect& e : expected) {
    fs::path path = RealModel(e.file);
    if (path.empty()) GTEST_SKIP() << "real models not found";
    SCOPED_TRACE(e.file);
    TextFormAsExport database(db::OpenTextTables(path));
    Model model;
    model.ReadShellsSwitch = true;
    ScopedNoticeRecorder notices;
    EXPECT_TRUE(ReadSap2000V9LoadCases(database, model));
    std::vector<std::string> names;
    for (int c = 1; c <= model.LoadCaseCount; ++c) names.push_back(model.LoadCaseNames[c].Name);
    EXPECT_EQ(names, e.cases);
    EXPECT_TRUE(ReadSap2000V9Joints(database, model));
    EXPECT_EQ(model.NodeCount(), e.joints);
    ReadSap2000V9Frames(database, model, tables);
    EXPECT_EQ(model.ElementCount(), e.frames);
    if (e.frames) {
      EXPECT_EQ(model.Elements[1].StationCount, e.firstStations);
      if (e.firstLength > 0) {
        EXPECT_FLOAT_EQ(model.Elements[1].Length, e.firstLength);
      }
    }
    for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
      const Kpt& el = model.Elements[i];
      ASSERT_GE(el.StationCount, 2);
      ASSERT_EQ(el.Positions.size(), el.StationCount + 1u);
      EXPECT_NEAR(el.Positions[el.StationCount], el.Length, 1e-3 * (1 + el.Length));
    }
    ReadSap2000DbShells(database, model);
    EXPECT_EQ(model.ShellCount(), e.shells);
    // Missing tables are told; no value failed to convert.
    for (const std::string& n : notices.notices) EXPECT_EQ(n.find("Sai kiểu"), std::string::npos) << n;
  }
}

TEST(DatabaseReadersOnTextForm, SectionsStationsAxesAndShellThicknesses) {
  fs::path a = RealModel("Example 1-004.s2k");
  fs::path b = RealModel("test.$2k");
  fs::path c = RealModel("Painter_Street_v1.2.s2k");
  if (a.empty() || b.empty() || c.empty()) GTEST_SKIP() << "real models not found";
  {
    // A W12X106 cantilever of 144 in, stations every 24 in, axis 2 turned 30 degrees.
    TextFormAsExport database(db::OpenTextTables(a));
    Model model;
    ASSERT_TRUE(ReadSap2000V9Joints(database, model));
    ASSERT_TRUE(ReadSap2000V9Frames(database, model));
    const Kpt& e = model.Elements[1];
    EXPECT_EQ(e.Sections[1].Shape, kShapeI);
    EXPECT_NEAR(e.Sections[1].Depth, 12.9f, 1e-5);
    EXPECT_NEAR(e.Sections[4].TopFlangeThickness, 0.99f, 1e-5);
    EXPECT_FLOAT_EQ(e.AxisAngle, 30.0f);
    EXPECT_EQ(e.Positions, (std::vector<float>{0, 0, 28.8f, 57.6f, 86.4f, 115.2f, 144}));
  }
  {
    // Steel box pier: plates by name, in millimetres.
    TextFormAsExport database(db::OpenTextTables(b));
    Model model;
    model.ReadShellsSwitch = true;
    ASSERT_TRUE(ReadSap2000V9Joints(database, model));
    ASSERT_TRUE(ReadSap2000DbShells(database, model));
    EXPECT_FLOAT_EQ(model.Shells[1].Thickness, 50.0f);  // "PL 50"
    EXPECT_FLOAT_EQ(model.Shells[2].Thickness, 22.0f);  // "PL 22"
    EXPECT_TRUE(model.ReadShellsSwitch);
  }
  {
    // A bridge: every deck member is non-prismatic, built from a section
    // shape the readers do not know (a general section).
    TextFormAsExport database(db::OpenTextTables(c));
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadSap2000V9Joints(database, model));
    ASSERT_TRUE(ReadSap2000V9Frames(database, model));
    EXPECT_EQ(model.Elements[1].Sections[1].Shape, kShapeNonPrismatic);
    EXPECT_NEAR(model.Elements[1].Sections[1].Area, 83.88396f, 1e-3);
    EXPECT_FLOAT_EQ(model.Elements[30].AxisAngle, -52.0f);
  }
}

TEST(DatabaseReadersOnTextForm, WhatTheNewerTablesDoNotGive) {
  fs::path a = RealModel("Example 1-004.s2k");
  fs::path b = RealModel("test.$2k");
  if (a.empty() || b.empty()) GTEST_SKIP() << "real models not found";
  TextFormAsExport database(db::OpenTextTables(a));
  // A later version (25.2.0) exports the V9/10 tables and is read as
  // V9/10; its units text "Kip, in, F" gives kip and inch. Before, kind 0
  // and the units left as they were (9), with no word.
  std::uint8_t length = 9, force = 9;
  EXPECT_EQ(DetectDatabaseSource(database, length, force), kSourceSap2000V9);
  EXPECT_EQ(length, kLengthInch);
  EXPECT_EQ(force, kForceKip);
  // Grid lines are read by position: without the identifier column the
  // third column is the coordinate and the fourth the line type.
  Model model;
  ASSERT_TRUE(ReadSap2000V9Joints(database, model));
  ScopedNoticeRecorder notices;
  ReadSap2000GridLines(database, model);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("cột LineType"), std::string::npos) << notices.notices[0];
  EXPECT_EQ(model.GridLinesX[1].Label, "");

  TextFormAsExport pier(db::OpenTextTables(b));
  Model withLabels;
  ASSERT_TRUE(ReadSap2000V9Joints(pier, withLabels));
  ScopedNoticeRecorder quiet;
  ReadSap2000GridLines(pier, withLabels);
  EXPECT_TRUE(quiet.notices.empty());
  // No joint lies on its X line A; joint 1 lies on the Y line 1.
  std::vector<std::string> labels;
  for (std::size_t i = 1; i <= withLabels.GridCountX(); ++i) EXPECT_EQ(withLabels.GridLinesX[i].Label, "");
  for (std::size_t i = 1; i <= withLabels.GridCountY(); ++i) {
    if (!withLabels.GridLinesY[i].Label.empty()) labels.push_back(withLabels.GridLinesY[i].Label);
  }
  EXPECT_EQ(labels, std::vector<std::string>{"1"});
}


// A frame whose assigned section the section tables do not define is left
// without a section and told with its name and the frame, never given a
// 0 x 0 rectangle in silence; the frames of defined sections keep theirs.
// One frame of each section kind the real models hold is damaged: the I of
// 1-018a (W8X31: 8 in deep, 9.12 in2), the general W14X176 of 1-022
// (A = 51.8 in2 as written), Painter Street's round column (5 ft) and its
// non-prismatic deck VAR1.
TEST(DatabaseReadersOnTextForm, AnUndefinedSectionNameIsToldWithItsFrames) {
  struct Case {
    const char* file;
    const char* row;       // the assignment row's text, damaged at its name
    const char* name;      // the name as the row gives it
    std::uint32_t frame;   // the frame damaged
    std::uint32_t kept;    // a frame of the same section, undamaged
    int keptShape;
  } cases[] = {
      {"Example 1-018a.s2k", "Frame=2   AutoSelect=N.A.   AnalSect=W8X31", "W8X31", 2, 3, kShapeI},
      {"Example 1-022.s2k", "Frame=6   AutoSelect=N.A.   AnalSect=W14X176", "W14X176", 6, 0, kShapeGeneral},
      {"Painter_Street_v1.2.s2k", "Frame=30   SectionType=Circle   AutoSelect=N.A.   AnalSect=Column-5ft",
       "Column-5ft", 30, 0, kShapeRound},
      {"Painter_Street_v1.2.s2k", "Frame=1   SectionType=Nonprismatic   AutoSelect=N.A.   AnalSect=VAR1", "VAR1", 1,
       2, kShapeNonPrismatic},
      // The flared column's one segment starts at a section no row
      // defines: the column is given no taper of half its segments.
      {"Painter_Street_v1.2.s2k",
       "SectionName=column_flare   NumSegments=1   SegmentNum=1   StartSect=Column-5ft", "Column-5ft", 31, 30,
       kShapeRound},
  };
  EngineeringTables tables;
  HandleEqualAngleTable(tables, kTableDefaults);
  HandleUnequalAngleTable(tables, kTableDefaults);
  readertest::TempFolder folder;
  for (const Case& c : cases) {
    const fs::path real = RealModel(c.file);
    if (real.empty()) GTEST_SKIP() << "real models not found";
    SCOPED_TRACE(std::string(c.file) + " frame " + std::to_string(c.frame));
    std::string text;
    {
      std::ifstream in(real, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The rows as the program writes them, blanks between fields of any run.
    std::string row = c.row;
    std::string pattern;
    for (char ch : row) pattern += ch == ' ' ? std::string("\\s+") : std::string(1, ch);
    std::smatch at;
    std::regex re(pattern + "(?=\\s)");
    ASSERT_TRUE(std::regex_search(text, at, re)) << c.row;
    const std::string damaged = std::string(c.name) + "x";
    text.replace(static_cast<std::size_t>(at.position(0)), static_cast<std::size_t>(at.length(0)),
                 at.str(0).substr(0, at.str(0).size() - std::string(c.name).size()) + damaged);
    const fs::path path = folder.Write(real.filename().string(), text);
    TextFormAsExport database(db::OpenTextTables(path));
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadSap2000V9Joints(database, model));
    ReadSap2000V9Frames(database, model, tables);
    const Kpt& e = model.Elements[FindElementIndex(model, c.frame)];
    ASSERT_GE(e.Sections.size(), 2u);
    for (std::size_t k = 1; k < e.Sections.size(); ++k) {
      EXPECT_EQ(e.Sections[k].Shape, kShapeRectangle);
      EXPECT_EQ(e.Sections[k].Depth, 0.0f);
      EXPECT_EQ(e.Sections[k].Width, 0.0f);
      EXPECT_EQ(e.Sections[k].Area, 0.0f);
    }
    if (c.kept != 0) {
      EXPECT_EQ(model.Elements[FindElementIndex(model, c.kept)].Sections[1].Shape, c.keptShape);
    }
    std::string told;
    for (const std::string& n : notices.notices) {
      if (n.find(damaged) != std::string::npos) told = n;
    }
    ASSERT_FALSE(told.empty()) << "not told";
    EXPECT_NE(told.find("Frame Section Assignments"), std::string::npos) << told;
    EXPECT_NE(told.find("phần tử " + std::to_string(c.frame)), std::string::npos) << told;
  }
}


// A frame that no row of the assignment table names (a row left out of
// the export) keeps no section and is told by its number, never designed as
// a 0 x 0 rectangle without a word; the frames named keep theirs. Each real
// model with one assignment row taken out.
TEST(DatabaseReadersOnTextForm, AFrameNoAssignmentRowNamesIsTold) {
  struct Case {
    const char* file;
    std::uint32_t frame;  // the frame whose row is taken out
    std::uint32_t kept;   // a frame of the same section, its row kept
  } cases[] = {{"Example 1-018a.s2k", 2, 3}, {"Example 1-022.s2k", 6, 7}, {"Painter_Street_v1.2.s2k", 30, 1}};
  EngineeringTables tables;
  HandleEqualAngleTable(tables, kTableDefaults);
  HandleUnequalAngleTable(tables, kTableDefaults);
  readertest::TempFolder folder;
  for (const Case& c : cases) {
    const fs::path real = RealModel(c.file);
    if (real.empty()) GTEST_SKIP() << "real models not found";
    SCOPED_TRACE(std::string(c.file) + " frame " + std::to_string(c.frame));
    std::string text;
    {
      std::ifstream in(real, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t table = text.find("TABLE:  \"FRAME SECTION ASSIGNMENTS\"");
    ASSERT_NE(table, std::string::npos);
    const std::regex row("\\n[ \\t]*Frame=" + std::to_string(c.frame) + "[ \\t][^\\n]*");
    std::smatch at;
    const std::string tail = text.substr(table);
    ASSERT_TRUE(std::regex_search(tail, at, row));
    text.erase(table + static_cast<std::size_t>(at.position(0)), static_cast<std::size_t>(at.length(0)));
    const fs::path path = folder.Write(real.filename().string(), text);
    TextFormAsExport database(db::OpenTextTables(path));
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadSap2000V9Joints(database, model));
    ReadSap2000V9Frames(database, model, tables);
    const Kpt& e = model.Elements[FindElementIndex(model, c.frame)];
    for (std::size_t k = 1; k < e.Sections.size(); ++k) {
      EXPECT_EQ(e.Sections[k].Shape, kShapeRectangle);
      EXPECT_EQ(e.Sections[k].Depth, 0.0f);
      EXPECT_EQ(e.Sections[k].Width, 0.0f);
      EXPECT_EQ(e.Sections[k].Area, 0.0f);
    }
    const Kpt& kept = model.Elements[FindElementIndex(model, c.kept)];
    EXPECT_TRUE(kept.Sections[1].Depth > 0 || kept.Sections[1].Area > 0 || kept.Sections[1].OuterDiameter > 0);
    std::string told;
    for (const std::string& n : notices.notices) told += n + "\n";
    const std::string head = "Bảng Frame Section Assignments không có dòng của các phần tử thanh sau; chúng không có "
                             "tiết diện: ";
    ASSERT_NE(told.find(head), std::string::npos) << told;
    std::string list = ", " + told.substr(told.find(head) + head.size());
    list = list.substr(0, list.find('\n')) + ",";
    EXPECT_EQ(list, ", " + std::to_string(c.frame) + ",") << told;
  }
}

}  // namespace
}  // namespace zeb
