// Every station of a concrete column is designed, and a station inside the
// column that asks more than its ends is shown where the ends are: in the
// result files and the result database. Forces through the combination of
// a space model.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using frame_test::CaseForces;
using frame_test::Frame;

// The steel a station holds: its faces (both planes) or its total.
double Steel(const Kpt& e, std::size_t j) {
  const KRcResults& r = e.RcResults;
  double s = r.StationResults[j].AsTotal;
  for (const auto* list : {&r.StationResults, &r.StationResults2})
    if (j < list->size()) s = std::max({s, double((*list)[j].ColAsA1), double((*list)[j].ColAsA2)});
  return s;
}

// The lines of a result file whose first value is the position `at`.
std::size_t LinesAt(const fs::path& file, const std::string& at) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::istringstream lines(text);
  std::size_t n = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (!first.empty() && first[0] == '*') first.erase(0, 1);
    if (first == at) ++n;
  }
  return n;
}

// The station lines of element e's block in a result file: the block starts
// with a line whose first word is its number, then one line per station.
std::size_t StationLines(const fs::path& file, const Kpt& e) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::istringstream lines(text);
  std::size_t n = 0;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    const bool station = first.find('.') != std::string::npos &&
                         (std::isdigit(static_cast<unsigned char>(first[0])) || first[0] == '*');
    if (!station) {
      if (inside) break;
      inside = first == std::to_string(e.Number);
      continue;
    }
    if (inside) ++n;
  }
  return n;
}

// The rows of element e in a table of the result database: from the row
// labelled with its number to the next labelled row.
std::size_t ExportedRowsOf(const fs::path& file, const std::string& table, const Kpt& e) {
  auto db = db::OpenDatabase(file);
  if (!db) return 0;
  auto t = db->OpenTable(table);
  if (!t) return 0;
  std::size_t n = 0;
  bool inside = false;
  const std::string number = std::to_string(e.Number);
  for (bool row = t->First(); row; row = t->Next()) {
    const db::Cell v = t->Value(0);
    std::string label = v.kind == db::Cell::Kind::Text ? v.text : "";
    if (!label.empty() && label[0] == '*') label.erase(0, 1);
    if (!label.empty()) {
      if (inside) break;
      inside = label.rfind(number + "(", 0) == 0 || label == number;
    }
    if (inside) ++n;
  }
  return n;
}

std::size_t ExportedRows(const Model& model, const fs::path& file, const std::string& table) {
  AccessExportOptions o;
  o.TargetPath = file;
  o.AllElements = true;
  o.BarItems = {false, true, true, true};
  o.ShellItems = {true, true};
  if (!ExportToAccess(model, kExportResults, o, fs::path(ZEB_SOURCE_DIR) / "template")) return 0;
  auto db = db::OpenDatabase(file);
  if (!db) return 0;
  auto t = db->OpenTable(table);
  if (!t) return 0;
  std::size_t rows = 0;
  for (bool row = t->First(); row; row = t->Next()) ++rows;
  return rows;
}

// A column 40 x 50 cm, 3.3 m, symmetric bars, under 20 T with 4 T.m about
// each axis at its ends and 6.4 T.m (1.6 times) at its middle, as a column
// carrying wind as a line load has. Its middle station is designed as a
// column carrying 6.4 T.m at its ends is (the second column here): the
// same steel and ties, none of them zero; the column file shows three
// stations of the first column, the result database three rows.
TEST(ColumnStations, TheMiddleOfAColumnIsDesignedAndShown) {
  for (int code : {kCode5574, kCode356, kCode5574Bs8110, kCode356Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemSpace, code, "middle");
    const ForceRow end{2000, 4e5, -20000, 2000, 4e5, 0}, middle{0, 6.4e5, -20000, 0, 6.4e5, 0};
    Kpt& column = frame.Add(kMemberColumn, Frame::Rect(40, 50), 330, {{}, {}, {}});
    Kpt& reference = frame.Add(kMemberColumn, Frame::Rect(40, 50), 330, {{}, {}});
    for (std::size_t i : {1u, 2u}) {
      Kpt& e = frame.model.Elements[i];
      e.Selected = 1;
      e.BarArrangement = 1;
      if (code == kCode356 || code == kCode356Bs8110) e.ConcreteGrade = 7;
    }
    (void)column;
    (void)reference;
    ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, {{CaseForces{end, middle, end}}, {CaseForces{middle, middle}}}));
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const Kpt& e = frame.model.Elements[1];
    const Kpt& r = frame.model.Elements[2];
    const double expected = Steel(r, 1);
    ASSERT_GT(expected, Steel(e, 1));
    EXPECT_NEAR(Steel(e, 2), expected, 1e-4 * expected);
    EXPECT_NEAR(e.RcResults->StirrupSpacing[2], r.RcResults->StirrupSpacing[1], 1e-4);
    EXPECT_GT(e.RcResults->StirrupSpacing[2], 0);
    EXPECT_EQ(LinesAt(frame.File(".tct"), "1.65"), 1u);
    EXPECT_EQ(ExportedRows(frame.model, frame.Dir() / "middle_kq.sqlite", "Cot BTCT phuong 2"), 3u + 2u);
  }
}

// The largest face area a result file prints for element e (its block
// starts with a line whose first word is its number, then one line per
// station: position, face A1, its ratio, face A2, ...).
double LargestPrintedFace(const fs::path& file, const Kpt& e) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::istringstream lines(text);
  double most = 0;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    const bool station = w.size() >= 4 && w[0].find('.') != std::string::npos &&
                         (std::isdigit(static_cast<unsigned char>(w[0][0])) || w[0][0] == '*');
    if (!station) {
      if (inside) break;
      inside = w[0] == std::to_string(e.Number);
      continue;
    }
    if (inside) most = std::max({most, std::atof(w[1].c_str()), std::atof(w[3].c_str())});
  }
  return most;
}

// A 40 x 50 column of 3.3 m under 20 T whose ends bend about its minor axis
// (M22 16 T.m, M33 1 T.m) and whose middle about its major axis (M33 14 T.m,
// M22 1 T.m), as a column framed into beams one way and carrying wind along
// it the other way has. Its middle asks more in the plane of M33 than the
// ends ask there (with equal faces less than they ask in all): the plane's table
// (the column file of that plane and the result database) shows the middle
// station with the faces of a column carrying the middle's forces at its
// ends (designed beside it), not only the ends' smaller faces.
TEST(ColumnStations, AMiddleAskingMoreInOnePlaneIsShownInThatPlane) {
  for (int code : {kCode5574, kCode356}) {
    for (int bars : {1, 2}) {
      SCOPED_TRACE("code " + std::to_string(code) + " bars " + std::to_string(bars));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(kLengthM, kForceT, kProblemSpace, code, "plane");
      const ForceRow end{0, 1e5, -20000, 0, 16e5, 0}, middle{0, 14e5, -20000, 0, 1e5, 0};
      frame.Add(kMemberColumn, Frame::Rect(40, 50), 330, {{}, {}, {}});
      frame.Add(kMemberColumn, Frame::Rect(40, 50), 330, {{}, {}});
      for (std::size_t i : {1u, 2u}) {
        Kpt& e = frame.model.Elements[i];
        e.Selected = 1;
        e.BarArrangement = static_cast<std::uint8_t>(bars);
        if (code == kCode356) e.ConcreteGrade = 7;
      }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, {{CaseForces{end, middle, end}}, {CaseForces{middle, middle}}}));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      const Kpt& e = frame.model.Elements[1];
      const Kpt& r = frame.model.Elements[2];
      const StationDesignResult& asked = r.RcResults->StationResults[1];
      const double face = std::max(asked.ColAsA1, asked.ColAsA2);
      const StationDesignResult& ends1 = e.RcResults->StationResults[1];
      ASSERT_GT(face, std::max(ends1.ColAsA1, ends1.ColAsA2) * 1.1);
      EXPECT_NEAR(LargestPrintedFace(frame.File(".tct"), e), face, 0.006);
      EXPECT_EQ(StationLines(frame.File(".tct"), e), 3u);
      const fs::path db = frame.Dir() / "plane_kq.sqlite";
      ASSERT_GT(ExportedRows(frame.model, db, "Cot BTCT phuong 2"), 0u);
      EXPECT_EQ(ExportedRowsOf(db, "Cot BTCT phuong 2", e), 3u);
    }
  }
}

// Whether the middle of e, whose forces r carries at its first station,
// asks more than e's ends in a plane: a face or the total of the plane
// above both ends' in it, or closer ties in it.
bool AsksMoreInAPlane(const Kpt& e, const Kpt& r) {
  const KRcResults& ends = *std::as_const(e.RcResults);
  const KRcResults& middle = *std::as_const(r.RcResults);
  for (int plane : {2, 3}) {
    const auto& endList = plane == 3 ? ends.StationResults2 : ends.StationResults;
    const auto& midList = plane == 3 ? middle.StationResults2 : middle.StationResults;
    if (endList.size() < 4 || midList.size() < 2) continue;
    for (float StationDesignResult::*area :
         {&StationDesignResult::ColAsA1, &StationDesignResult::ColAsA2, &StationDesignResult::AsTotal})
      if (midList[1].*area > std::max(endList[1].*area, endList[3].*area) * (1 + 1e-6)) return true;
    const auto& endTies = plane == 3 ? ends.StirrupSpacing2 : ends.StirrupSpacing;
    const auto& midTies = plane == 3 ? middle.StirrupSpacing2 : middle.StirrupSpacing;
    if (endTies.size() < 4 || midTies.size() < 2) continue;
    if (midTies[1] > 0 && midTies[1] < std::min(endTies[1], endTies[3]) * (1 - 1e-6)) return true;
  }
  return false;
}

// Columns of every code, rectangular standing (40 x 50) and turned (50 x
// 40) and round (D 50), symmetric and asymmetric bars, whose middle carries
// 0.5, 1 or 1.6 times the moments of its ends (4 T.m about each axis, 20 T,
// 2 T of shear at the ends; or crossed, the ends' M33 and the middle's M22
// a quarter of that), both signs, in m/T, cm/kG and mm/kN: the
// middle station holds the steel and ties of a column carrying its forces
// at its ends (designed beside it), and it is shown in the column file and
// the result database exactly where it asks more steel or closer ties than
// the ends do in a plane.
TEST(ColumnStations, SweepEveryStationOfEveryColumnIsDesigned) {
  KSection round;
  round.Shape = kShapeRound;
  round.OuterDiameter = 50;
  const KSection sections[] = {Frame::Rect(40, 50), Frame::Rect(50, 40), round};
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  struct Case {
    std::size_t section;
    int bars;
    double factor, sign;
    bool crossed;  // ends bent mostly about M22, the middle about M33
  };
  std::vector<Case> table;
  for (std::size_t section = 0; section < 3; ++section)
    for (int bars : {1, 2})
      for (double factor : {0.5, 1.0, 1.6})
        for (double sign : {1.0, -1.0})
          for (bool crossed : {false, true}) table.push_back({section, bars, factor, sign, crossed});
  int shown = 0;
  for (int code : {kCode5574, kCode356, kCode5574Bs8110, kCode356Bs8110})
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + u.name);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, code, "every");
      std::vector<std::vector<CaseForces>> forces;
      for (const Case& c : table) {
        const float m = static_cast<float>(c.sign * 4e5), q = static_cast<float>(c.sign * 2000);
        const float mm = static_cast<float>(c.sign * c.factor * 4e5);
        const float quarter = c.crossed ? 0.25f : 1.0f;
        const ForceRow end{q, quarter * m, -20000, q, m, 0}, middle{0, mm, -20000, 0, quarter * mm, 0};
        for (int reference : {0, 1}) {
          Kpt& e = reference ? frame.Add(kMemberColumn, sections[c.section], 330, {{}, {}})
                             : frame.Add(kMemberColumn, sections[c.section], 330, {{}, {}, {}});
          e.Selected = 1;
          e.BarArrangement = static_cast<std::uint8_t>(c.bars);
          if (code == kCode356 || code == kCode356Bs8110) e.ConcreteGrade = 7;
          forces.push_back({reference ? CaseForces{middle, middle} : CaseForces{end, middle, end}});
        }
      }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      const fs::path db = frame.Dir() / "every_kq.sqlite";
      ASSERT_GT(ExportedRows(frame.model, db, "Cot BTCT phuong 2"), 0u);
      for (std::size_t i = 0; i < table.size(); ++i) {
        const Case& c = table[i];
        const Kpt& e = frame.model.Elements[2 * i + 1];
        const Kpt& r = frame.model.Elements[2 * i + 2];
        const std::string what = "case " + std::to_string(i) + " section " + std::to_string(c.section) + " bars " +
                                 std::to_string(c.bars) + " factor " + std::to_string(c.factor) + " sign " +
                                 std::to_string(c.sign) + (c.crossed ? " crossed" : "");
        const double expected = Steel(r, 1);
        ASSERT_GT(expected, 0) << what;
        EXPECT_NEAR(Steel(e, 2), expected, 1e-4 * expected) << what;
        const KRcResults& mine = *std::as_const(e.RcResults);
        const KRcResults& theirs = *std::as_const(r.RcResults);
        EXPECT_NEAR(mine.StirrupSpacing[2], theirs.StirrupSpacing[1], 1e-4) << what;
        if (mine.StirrupSpacing2.size() > 2 && theirs.StirrupSpacing2.size() > 1) {
          EXPECT_NEAR(mine.StirrupSpacing2[2], theirs.StirrupSpacing2[1], 1e-4) << what;
        }
        const bool more = AsksMoreInAPlane(e, r);
        shown += more;
        EXPECT_EQ(StationLines(frame.File(".tct"), e), more ? 3u : 2u) << what;
        EXPECT_EQ(ExportedRowsOf(db, "Cot BTCT phuong 2", e), more ? 3u : 2u) << what;
      }
    }
  EXPECT_GT(shown, 50);
}

}  // namespace
}  // namespace zeb
