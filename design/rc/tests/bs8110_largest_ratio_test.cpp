// A BS 8110 column is refused only where the standard's moments need more
// than the largest steel ratio. The section formulas measure the bars'
// lever as 2 d - D with d = D - 2 c, two covers short of the distance
// between the bars' layers (D - 2 c): where they ask for more than can be
// placed, the standard's own strain analysis of the section decides. Every
// value below is worked in the test: the additional moments of slenderness
// with K, the enhanced moment of a biaxially bent column, and a strain
// analysis of the section (the concrete's block 0.45 fcu over 0.9 x, bars
// elastic up to 0.87 fy, 0.0035 at the compressed face).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_member_report.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "drawingdata/frame_drawing_data.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using frame_test::CaseForces;
using frame_test::Frame;
using rc_test::RequiredWithStandardMoment;
using rc_test::StandardAdditionalMoment;
using rc_test::PlacedMomentsMargin;
using rc_test::kLowestBar;
using rc_test::kHighestBar;
using rc_test::StripCapacity;

// fcu and fy as the engineer works them (rc_test::HandFcu).
using rc_test::HandFcu;
constexpr double kFy = rc_test::kHandFy;

// One station as a file, the database or the report shows it.
struct Shown {
  bool refused = false;
  double area = 0;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// A station line's first word: a position, "*" before it where refused.
bool StationWord(const std::string& w) {
  return w.find('.') != std::string::npos && (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '*');
}

Shown ShownBy(const std::vector<std::string>& w) {
  return {w[0][0] == '*', std::atof(w[1].c_str())};
}

// The stations of each element in a column file (.tct: a line with the
// element's number, then a line per station: position, total, ratio ...).
std::map<std::string, std::vector<Shown>> PrintedStations(const fs::path& file) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::istringstream lines(text);
  std::map<std::string, std::vector<Shown>> out;
  std::string current;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (StationWord(w[0]) && w.size() >= 3) {
      if (!current.empty()) out[current].push_back(ShownBy(w));
    } else {
      current = std::all_of(w[0].begin(), w[0].end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })
                    ? w[0]
                    : "";
    }
  }
  return out;
}

// The stations of each element in the result database's column table: the
// label (its number, "*" before it where refused) on the first row of each
// element, the total steel in the third column.
std::map<std::string, std::vector<Shown>> ExportedStations(const Model& model, const fs::path& file) {
  AccessExportOptions o;
  o.TargetPath = file;
  o.AllElements = true;
  o.BarItems = {false, true, true, true};
  o.ShellItems = {true, true};
  std::map<std::string, std::vector<Shown>> out;
  EXPECT_TRUE(ExportToAccess(model, kExportResults, o, fs::path(ZEB_SOURCE_DIR) / "template"));
  auto db = db::OpenDatabase(file);
  if (!db) return out;
  auto t = db->OpenTable("Cot BTCT phuong 2");
  if (!t) return out;
  std::string current;
  for (bool row = t->First(); row; row = t->Next()) {
    const db::Cell label = t->Value(0);
    std::string text = label.kind == db::Cell::Kind::Text ? label.text : "";
    const bool refused = !text.empty() && text[0] == '*';
    if (refused) text.erase(0, 1);
    if (!text.empty()) current = text.substr(0, text.find('('));
    out[current].push_back({refused, t->Value(2).real});
  }
  return out;
}

// The member report's station rows of element i (position, total, ratio ...).
std::vector<Shown> ReportedStations(const Model& model, std::size_t i) {
  std::vector<Shown> out;
  for (const std::string& line : RcReportLines(model, i, kMemberColumn, 1)) {
    const std::vector<std::string> w = Words(line);
    if (w.size() >= 3 && StationWord(w[0])) out.push_back(ShownBy(w));
  }
  return out;
}

// Station j of n as a list shows it: the files list a column's ends, and
// an inner station only where it asks more than they do; nullptr where not
// listed.
const Shown* ShownAt(const std::vector<Shown>& list, std::size_t j, std::size_t n) {
  if (list.size() == n) return &list[j - 1];
  if (list.empty()) return nullptr;
  return j == 1 ? &list.front() : j == n ? &list.back() : nullptr;
}

// The drawing data of the designed columns, by element number: the first
// segment of each column's stack.
std::map<std::uint32_t, ColumnSegment> DrawnSegments(Model& model, double length) {
  std::map<std::uint32_t, ColumnSegment> out;
  for (const auto& [number, stack] : frame_test::DrawnStacks(model, length)) out[number] = stack.Segments[1];
  return out;
}


// A column 30 x 30, covers 5 cm to the bars' centres, 3.9 m, factor 1, N
// 14.625 T (0.1 of b h x 162.5), M22 2.6325 T.m (e = 0.6 b) and M33 half of
// it, its forces through the combination of a space model, the code chosen
// from code 1 through the Standards menu (250# becoming B20 under code 5).
// The largest ratio is 3 % of 30 x (30 - 5) = 22.50 cm2. The section
// formulas, with their lever 2 (30 - 10) - 30 = 10 cm instead of the
// bars' 20, ask for more than that. The strain analysis of the bars as its
// station states them and both its frames lay them, half on each face of
// the pair M22 bends (the larger bending stress, e = 0.6 b, beta (d/d2) of
// M33 added), spread along the other plane's sides, carries the standard's
// moments with some 11.2 cm2 (was 12.8, held besides to the bars round the
// perimeter and on the other pair, which no drawing lays): the column is
// designed, with no less than that, in the stored results, the column
// file, the result database, the member report and the frame drawing's
// data, and nothing is said. (Issue 126's 35 x 55 at le 7.8 m, N 80 T, M22
// 7.56, M33 2.90 T.m: the bars on the pair M22 bends carry it well within
// 51.15 cm2.)
TEST(Bs8110LargestRatio, AColumnTheStandardDesignsWithinTheLargestRatioIsDesigned) {
  const double b = 30, h = 30, c = 5, le = 1.0 * 390, N = 14625, Mb = 2.6325e5, Mh = 1.31625e5;
  const double most = 0.03 * std::min(h * (b - c), b * (h - c));
  ASSERT_NEAR(most, 22.5, 1e-9);
  for (int code : {kCode356Bs8110, kCode5574Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    const double fcu = HandFcu(code);
    bool mhPair = true;
    const double need = rc_test::PairNeed(b, h, c, le, N, Mb, Mh, fcu, kFy, 0.001 * b * h, most, mhPair);
    ASSERT_GT(need, 10.5);
    ASSERT_LT(need, 12.0);
    EXPECT_FALSE(mhPair);
    bool ignored = true;
    EXPECT_GT(rc_test::PairNeed(35, 55, 4, 780, 80000, 7.56e5, 2.90e5, fcu, kFy, 0.001 * 35 * 55, 51.15, ignored, 0.5),
              0);
    // What refused it: the section formulas ask for more than can be placed.
    ASSERT_GT(RequiredWithStandardMoment(b, h, c, le, N, Mb, Mh, most, fcu, kFy), most);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574, "column");
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(b, h), 390, {{}, {}, {}});
    e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(c));
    e.LengthFactorX = 1.0f;
    e.Selected = 1;
    ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
    ASSERT_EQ(frame.model.Elements[1].ConcreteGrade, code == kCode356Bs8110 ? 7 : 3);
    const ForceRow row{0, static_cast<float>(Mh), static_cast<float>(-N), 0, static_cast<float>(Mb), 0};
    ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {CaseForces{row, row, row}}));
    notices.notices.clear();
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    const Kpt& k = frame.model.Elements[1];
    const auto printed = PrintedStations(frame.File(".tct"));
    const auto exported = ExportedStations(frame.model, frame.Dir() / "column_kq.sqlite");
    const auto reported = ReportedStations(frame.model, 1);
    ASSERT_GE(printed.at("1").size(), 2u);
    ASSERT_GE(exported.at("1").size(), 2u);
    ASSERT_GE(reported.size(), 2u);
    for (std::size_t j : {1u, 2u, 3u}) {
      const double As = k.RcResults->StationResults[j].AsTotal;
      EXPECT_FALSE(ColumnStationRefused(k, j)) << j;
      EXPECT_GE(As, need - 0.05) << j;
      EXPECT_LE(As, need + 0.001 * (b - c) * (h - c) + 0.01) << j;
      EXPECT_GE(rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, As, fcu, kFy, false), 1 - 1e-3) << j;
      for (const Shown* s : {ShownAt(printed.at("1"), j, 3), ShownAt(exported.at("1"), j, 3)}) {
        if (s == nullptr) continue;
        EXPECT_FALSE(s->refused) << j;
        EXPECT_NEAR(s->area, As, 0.006) << j;
      }
    }
    for (const Shown& s : reported) {
      EXPECT_FALSE(s.refused);
      EXPECT_GE(s.area, need - 0.05);
    }
    // The column file says where the bars lie: evenly on the two faces of
    // the pair M22 bends, across axis 3/z, not round the perimeter.
    std::string text;
    ASSERT_TRUE(ReadFileText(frame.File(".tct"), text));
    EXPECT_NE(text.find("   Thép đặt đều trên hai cạnh theo phương trục 3/z."), std::string::npos) << text;
    EXPECT_EQ(text.find("chu vi"), std::string::npos) << text;
    // The frame drawing lays half the total on each face of the pair M22
    // bends, along the frame XZ (the column's Width across it).
    const auto drawn = DrawnSegments(frame.model, frame.L(390));
    ASSERT_EQ(drawn.count(1), 1u);
    EXPECT_EQ(drawn.at(1).RefusedElement, 0u);
    EXPECT_GE(2 * std::max(drawn.at(1).RequiredArea, drawn.at(1).SideArea), need - 0.05);
  }
}


// Columns small to large, standing and turned (20 x 20, 25 x 40 and 40 x
// 25, 35 x 55 and 55 x 35, 50 x 80), 3.9 m, factors 1, 1.5 and 2, bent
// about the minor axis, the major or both (half the eccentricity about the
// minor), N from light to heavy (0.05 to 0.6 of b h x 162.5), eccentricities
// 0.1, 0.4 and 1 of the depth, moments of both signs, codes 3 and 5 (chosen
// from code 1 through the Standards menu), in m/T, cm/kG and mm/kN, the
// forces through the combination of a space model; at every station, in the
// stored results, the column file, the result database, the member report
// and the frame drawing's data: a refused station is one whose strain
// analysis needs more than the largest ratio under the standard's moments;
// a designed one's total carries by the strain analysis with its bars on
// the pair its station states (half at each face, spread along the other
// plane's sides), no more than the largest ratio, and the ratio step below
// it carries on neither pair: no more than its need.
TEST(Bs8110LargestRatio, SweepRefusedOnlyWhereTheStandardNeedsMoreThanTheLargestRatio) {
  struct Section {
    double b, h, c;
  };
  struct Case {
    Section s;
    double factor, N, Mb, Mh;
  };
  std::vector<Case> fullTable;
  const Section sections[] = {{20, 20, 3}, {25, 40, 4}, {40, 25, 4}, {35, 55, 4}, {55, 35, 4}, {50, 80, 5}};
  for (const Section& s : sections)
    for (double factor : {1.0, 1.5, 2.0})
      for (int axes : {0, 1, 2})
        for (double n : {0.05, 0.2, 0.4, 0.6})
          for (double e : {0.1, 0.4, 1.0})
            for (auto [sb, sh] : {std::pair{1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}}) {
              const double N = n * s.b * s.h * 162.5;
              const double Mb = axes == 1 ? 0 : sb * N * e * s.b * (axes == 2 ? 0.5 : 1);
              const double Mh = axes == 0 ? 0 : sh * N * e * s.h;
              fullTable.push_back({s, factor, N, Mb, Mh});
            }
  const auto& units = rc_test::kSweepUnits;
  int byFormulas = 0, atLargest = 0, refused = 0, run = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    const double fcu = HandFcu(code);
    for (const auto& u : units) {
      // Every thirteenth row, from a different first row for each code and
      // unit: 13 shares no factor with any dimension's count, so each run
      // still holds every section, factor, axis, load, eccentricity and sign.
      const std::vector<Case> table = rc_test::EveryNth(fullTable, 13, run++);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, kCode5574, "sweep");
      std::vector<std::vector<CaseForces>> forces;
      for (const Case& k : table) {
        Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.s.b, k.s.h), 390, {{}, {}, {}});
        e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(k.s.c));
        e.LengthFactorX = static_cast<float>(k.factor);
        e.Selected = 1;
        const ForceRow row{0, float(k.Mh), float(-k.N), 0, float(k.Mb), 0};
        forces.push_back({CaseForces{row, row, row}});
      }
      ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      const auto printed = PrintedStations(frame.File(".tct"));
      const auto exported = ExportedStations(frame.model, frame.Dir() / "sweep_kq.sqlite");
      const auto drawn = DrawnSegments(frame.model, frame.L(390));
      for (std::size_t i = 0; i < table.size(); ++i) {
        const Case& k = table[i];
        const double b = k.s.b, h = k.s.h, c = k.s.c, le = k.factor * 390, N = k.N;
        const double Mb = std::fabs(k.Mb), Mh = std::fabs(k.Mh);
        const std::string where = std::to_string(int(b)) + "x" + std::to_string(int(h)) + " factor " +
                                  std::to_string(k.factor) + " N " + std::to_string(N) + " Mb " +
                                  std::to_string(k.Mb) + " Mh " + std::to_string(k.Mh) + " code " +
                                  std::to_string(code) + " " + u.name;
        const Kpt& e = frame.model.Elements[i + 1];
        const std::string number = std::to_string(e.Number);
        const double most = 0.03 * std::min(h * (b - c), b * (h - c));
        const double least = 0.001 * b * h, step = 0.001 * (b - c) * (h - c);
        const std::vector<Shown> reported = ReportedStations(frame.model, i + 1);
        ASSERT_TRUE(printed.count(number) && exported.count(number) && drawn.count(e.Number)) << where;
        // The drawing: the column refused where a station is, otherwise half
        // the largest total of its stations on each barred face.
        const ColumnSegment& segment = drawn.at(e.Number);
        double largestTotal = 0;
        bool anyRefused = false;
        for (std::size_t j : {1u, 2u, 3u}) {
          largestTotal = std::max(largestTotal, double(e.RcResults->StationResults[j].AsTotal));
          anyRefused = anyRefused || ColumnStationRefused(e, j);
        }
        EXPECT_EQ(segment.RefusedElement, anyRefused ? e.Number : 0u) << where;
        const bool onM33 = e.RcResults->StationResults[1].ColAsA1 > 0;
        if (!anyRefused) {
          // Half the largest total a face; the drawing judges the bars it
          // lays with K of the additional moments at all of them, each
          // pair's bars counted at the rows it draws them: a 20 x 20, cover
          // 3, le 3.9 m, N 26 T with 0.26 / 0.52 T.m is raised 1.02^3 (8.38 ->
          // 8.89 cm2), in this sweep no more.
          const double faces = 2 * std::max(segment.RequiredArea, segment.SideArea);
          EXPECT_GE(faces, largestTotal - 1e-3) << where;
          EXPECT_LE(faces, 1.0613 * largestTotal + 1e-3) << where;
          EXPECT_GE(rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, largestTotal, fcu, kFy, onM33), 1 - 1e-3)
              << where;
        }
        for (std::size_t j : {1u, 2u, 3u}) {
          const double As = e.RcResults->StationResults[j].AsTotal;
          const bool isRefused = ColumnStationRefused(e, j);
          const Shown* shown[] = {ShownAt(printed.at(number), j, 3), ShownAt(exported.at(number), j, 3),
                                  ShownAt(reported, j, 3)};
          for (const Shown* s : shown) {
            if (s == nullptr) continue;
            EXPECT_EQ(s->refused, isRefused) << where;
            EXPECT_NEAR(s->area, As, 0.006) << where;
          }
          if (isRefused) {
            ++refused;
            EXPECT_LT(std::max(rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, most, fcu, kFy, true),
                               rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, most, fcu, kFy, false)),
                      1 + 1e-2)
                << "refused though the largest ratio carries the standard's moments: " << where;
            continue;
          }
          // Carried with the bars on the pair its station states, by the
          // strain analysis alone (the section formulas' lever stands two
          // covers short of the bars').
          const bool stated = e.RcResults->StationResults[j].ColAsA1 > 0;
          EXPECT_GE(rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, As, fcu, kFy, stated), 1 - 1e-3) << where;
          EXPECT_LE(As, most * (1 + 1e-5)) << where;
          EXPECT_GE(As, least * (1 - 1e-5)) << where;
          if (As >= most * (1 - 1e-5)) {
            ++atLargest;
            continue;
          }
          ++byFormulas;
          // The step below carries on the stated pair no more than the
          // need; on the other pair only where that pair's faces cannot
          // hold its half in one row of 25 mm bars, 1.5 diameters clear
          // where the drawings lay them (the pair needing less is stated
          // where the drawings lay it).
          if (As - step > least * (1 + 1e-5)) {
            const double below = As - step;
            EXPECT_LT(rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, below, fcu, kFy, stated), 1 + 1e-2)
                << "the step below carries too: " << where;
            if (rc_test::PairMomentsMargin(b, h, c, le, N, Mb, Mh, below, fcu, kFy, !stated) >= 1 + 1e-2)
              EXPECT_FALSE(rc_test::FaceHoldsOneRow((below + step) / 2 + 0.01, stated ? h : b, stated ? b : h, c))
                  << "the other pair carries the step below and its faces hold it: " << where;
          }
        }
      }
    }
  }
  EXPECT_GT(byFormulas, 1000);
  std::printf("%d below the largest ratio, %d at it, %d refused\n", byFormulas, atLargest, refused);
}


// A second working of the standard's section test, slice by slice: the
// concrete in 400 slices across the depth, each at 0.45 fcu over the part
// of it the block 0.9 x covers; the two layers of bars (half of As each, at
// c from the faces) at Es 2.0e6 kG/cm2 times their strain, 0.0035 (1 - y /
// x) at depth y, up to 0.87 fy either way; a bar inside the block stands
// where its concrete would have been, so the block's 0.45 fcu is taken off
// it (unless `displaced` is false, to show what counting it twice gives).
// The moment about the middle that the strip B wide and D deep carries
// with N; -1 above its squash load. cm, kG.
double SlicedCapacity(double B, double D, double c, double As, double N, double fcu, double fy,
                      bool displaced = true) {
  constexpr int kSlices = 400;
  const double slice = D / kSlices;
  const auto forces = [&](double x, double& M) {
    const double block = 0.9 * x;
    double F = 0;
    M = 0;
    for (int i = 0; i < kSlices; ++i) {
      const double top = i * slice, covered = std::clamp(block - top, 0.0, slice);
      F += 0.45 * fcu * B * covered;
      M += 0.45 * fcu * B * covered * (D / 2 - top - covered / 2);
    }
    for (double y : {c, D - c}) {
      const double strain = 0.0035 * (1 - y / x);
      double stress = strain * 2.0e6;
      if (std::fabs(stress) > 0.87 * fy) stress = std::copysign(0.87 * fy, stress);
      if (displaced && y < block) stress -= 0.45 * fcu;
      F += stress * As / 2;
      M += stress * As / 2 * (D / 2 - y);
    }
    return F;
  };
  double M = 0;
  if (forces(1e8, M) < N) return -1;
  double low = 1e-8, high = 1e8;
  while (high / low > 1 + 1e-12) {
    const double x = std::sqrt(low * high);
    (forces(x, M) < N ? low : high) = x;
  }
  forces(high, M);
  return M;
}

// A column b x h (bars at c to their centres, four faces), le long, under
// N, Mb (in the plane of b) and Mh, in cm and kG; fcu and fy of its
// materials.
struct HandColumn {
  double b, h, c, le, N, Mb, Mh, fcu, fy;
};

// How far As carries the standard's moments by SlicedCapacity: the least
// of capacity over moment (at least 1 where it carries). The standard's
// moments: each axis its moment and its additional moment N au, au =
// (le/b')^2 / 2000 K h (b' the depth, or the width where the column bent
// about its major axis is 3 times as deep as wide or le/h passes 20; K =
// (Nuz - N) / (Nuz - Nbal) at most 1, Nuz = 0.45 fcu b h + 0.87 fy As, Nbal
// = 0.25 fcu b (h - c)); bent about one axis, only that axis's additional
// moment enters; the axis whose moment over its effective depth h' = h - c
// is the larger takes beta h'/b' of the other (beta from n = N / (b h fcu),
// 1.0 at 0 to 0.3 from 0.6, straight between tenths), the other carries
// its own alone; a column bent about its major axis with b' the width is
// also held to both axes, the major's additional moment over its own depth.
// No moment is taken below N emin, emin a twentieth of the depth in that
// plane up to 2 cm, one axis at a time.
double HandMargin(const HandColumn& k, double As, bool displaced = true) {
  const double Mb = std::fabs(k.Mb), Mh = std::fabs(k.Mh), N = k.N, c = k.c;
  const bool mbMain = Mh * k.b <= Mb * k.h * (1 + 1e-6);  // Mh / (b h^2/6) <= Mb / (h b^2/6)
  const double D = mbMain ? k.b : k.h, B = mbMain ? k.h : k.b;
  const double main = mbMain ? Mb : Mh, other = mbMain ? Mh : Mb;
  const double n = N / (k.b * k.h * k.fcu);
  static const double kBeta[] = {1.0, 0.88, 0.77, 0.65, 0.53, 0.42, 0.30};
  const int band = std::min(static_cast<int>(n * 10), 6);
  const double beta = band >= 6 ? 0.30 : kBeta[band] + (kBeta[band + 1] - kBeta[band]) * (n * 10 - band);
  const double capMain = SlicedCapacity(B, D, c, As, N, k.fcu, k.fy, displaced);
  const double capOther = SlicedCapacity(D, B, c, As, N, k.fcu, k.fy, displaced);
  if (capMain < 0 || capOther < 0) return 0;
  const double Nuz = 0.45 * k.fcu * k.b * k.h + 0.87 * k.fy * As;
  const auto additional = [&](double depth, double width, bool ownDepth) {
    const double bPrime = ownDepth || depth <= width || (depth < 3 * width && k.le / depth <= 20) ? depth : width;
    const double K = std::min(std::fabs((Nuz - N) / (Nuz - 0.25 * k.fcu * width * (depth - c))), 1.0);
    return N * (k.le / bPrime) * (k.le / bPrime) / 2000 * K * depth;
  };
  const auto least = [&](double M, double depth) { return std::max(M, N * std::min(0.05 * depth, 2.0)); };
  const double hMain = D - c, hOther = B - c;
  const auto margin = [&](double mainTotal, double otherTotal, double otherAlone) {
    if (otherTotal / hOther > mainTotal / hMain * (1 + 1e-6))
      return std::min(capOther / least(otherTotal + beta * hOther / hMain * mainTotal, B), capMain / least(mainTotal, D));
    return std::min(capMain / least(mainTotal + beta * hMain / hOther * otherTotal, D), capOther / least(otherAlone, B));
  };
  const double otherAdditional = additional(B, D, false);
  double m = margin(main + additional(D, B, false), other + (other != 0 ? otherAdditional : 0), other + otherAdditional);
  if (D > B && (D >= 3 * B || k.le / D > 20))
    m = std::min(m, margin(main + additional(D, B, true), other + otherAdditional, other + otherAdditional));
  return m;
}

// One column of the cases below through the real steps: a space model's
// combination (M22 and M33 in the rows where it writes them), the code
// chosen from code 1 through the Standards menu, the design run; what the
// stored results, the column file, the result database and the member
// report show at its stations.
struct ColumnRun {
  double b, h, c, lengthCm, factor, N, Mb, Mh;
};

void ExpectRefusedEverywhere(int code, int length, int force, const ColumnRun& k) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(length, force, kProblemSpace, kCode5574, "column");
  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.b, k.h), k.lengthCm, {{}, {}, {}});
  e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(k.c));
  e.LengthFactorX = static_cast<float>(k.factor);
  e.Selected = 1;
  ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
  const ForceRow row{0, static_cast<float>(k.Mh), static_cast<float>(-k.N), 0, static_cast<float>(k.Mb), 0};
  ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {CaseForces{row, row, row}}));
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const Kpt& designed = frame.model.Elements[1];
  const auto printed = PrintedStations(frame.File(".tct"));
  const auto exported = ExportedStations(frame.model, frame.Dir() / "column_kq.sqlite");
  const auto reported = ReportedStations(frame.model, 1);
  for (std::size_t j : {1u, 2u, 3u}) {
    EXPECT_TRUE(ColumnStationRefused(designed, j))
        << "station " << j << " designed with " << designed.RcResults->StationResults[j].AsTotal << " cm2";
    for (const Shown* s : {ShownAt(printed.at("1"), j, 3), ShownAt(exported.at("1"), j, 3), ShownAt(reported, j, 3)})
      if (s != nullptr) {
        EXPECT_TRUE(s->refused) << "station " << j << " shown with " << s->area << " cm2";
      }
  }
}

// A short column 30 x 30, bars at 3 cm, 3 m, factor 1, almost without a
// moment (M22 0.1 T.m) under N 120 T, code 3 (250#, fcu 0.65 x 250 =
// 162.5) and code 5 (B20, fcu 0.65 x 256.9 = 166.98), AII (fy 3000). The
// largest ratio is 3 % of 30 x 27 = 24.3 cm2; the squash load with it,
// 0.45 x 162.5 x 900 + 0.87 x 3000 x 24.3 = 129,235 kG (131,050 under code
// 5), is above N, and the section formulas ask for (120,000 - 0.4 x 162.5 x
// 900) / (0.75 x 3000) = 27.3 cm2 at no eccentricity, more than can be
// placed. The standard holds the column at least to N emin, emin = 0.05 x
// 30 = 1.5 cm: 180,000 kG.cm, and its section at 24.3 cm2 carries far less
// under 120 T (worked below by slices: 89,500 kG.cm under code 3, 110,700
// under code 5): refused. Without the least
// eccentricity the moment would be 10,000 kG.cm and the additional moment
// (le/h = 10: 0.05 K h with K some 0.08) a few thousand more, which the
// section carries: the column was designed at the largest ratio.
TEST(Bs8110LargestRatio, AColumnBelowItsLeastEccentricityMomentIsRefused) {
  const ColumnRun k{30, 30, 3, 300, 1.0, 120000, 1e4, 0};
  const double most = 0.03 * 30 * 27;
  ASSERT_NEAR(most, 24.3, 1e-9);
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    const double fcu = HandFcu(code);
    ASSERT_GT(0.45 * fcu * 900 + 0.87 * kFy * most, k.N);
    const double capacity = SlicedCapacity(30, 30, 3, most, k.N, fcu, kFy);
    EXPECT_LT(capacity, k.N * 1.5);
    EXPECT_GT(capacity, 3 * k.Mb);
    EXPECT_LT(HandMargin({30, 30, 3, 300, k.N, k.Mb, 0, fcu, kFy}, most), 1);
    ExpectRefusedEverywhere(code, kLengthM, kForceT, k);
  }
}

// 30 x 30, bars at 3 cm, 3.9 m, factor 1.5 (le 585 cm), N = 0.7 x 900 x
// 162.5 = 102,375 kG at 1.5 cm (M22 153,562.5 kG.cm: the least eccentricity
// itself), code 3. The section formulas ask for more than 24.3 cm2; the
// strain analysis at 24.3 cm2 decides. le/h = 19.5, (le/h)^2 / 2000 =
// 0.19013; Nuz = 65,812.5 + 0.87 x 3000 x 24.3 = 129,235.5, Nbal = 0.25 x
// 162.5 x 30 x 27 = 32,906, K = 26,860.5 / 96,329.5 = 0.27884; Madd =
// 102,375 x 0.19013 x 0.27884 x 30 = 162,825 kG.cm, the moment 316,388.
// Bars in the compressed block stand in the place of its concrete: so
// worked, the section carries 309,900 kG.cm under N (margin 0.979);
// counting that concrete as well it would carry 331,800 (margin 1.049):
// refused.
TEST(Bs8110LargestRatio, BarsInTheCompressedBlockTakeThePlaceOfItsConcrete) {
  const ColumnRun k{30, 30, 3, 390, 1.5, 102375, 153562.5, 0};
  const double most = 24.3, fcu = HandFcu(kCode5574Bs8110);
  const HandColumn hand{30, 30, 3, 585, k.N, k.Mb, 0, fcu, kFy};
  EXPECT_LT(HandMargin(hand, most), 0.99);
  EXPECT_GT(HandMargin(hand, most, false), 1);
  ExpectRefusedEverywhere(kCode5574Bs8110, kLengthM, kForceT, k);
}

// Heavy columns at small eccentricities, where the least eccentricity and
// the bars' place in the block decide: sections small to large, standing
// and turned (20 x 20, 30 x 30, 22 x 30 and 30 x 22, 35 x 55 and 55 x 35,
// 50 x 80), 3.9 m, factors 1 and 2, N from 0.4 to 0.9 of b h x 162.5,
// eccentricities 0 to 0.1 of the depth about the minor axis, the major or
// both (half the eccentricity about the minor), moments of both signs,
// codes 3 and 5 (chosen from code 1 through the Standards menu), in m/T,
// cm/kG and mm/kN, the forces through a space model's combination. At
// every station, against the slice-by-slice working: a designed station
// carries the standard's moments with its total (and the check passes
// it); a refused one does not with the largest ratio (and the check fails
// that); the column file shows what was stored.
TEST(Bs8110LargestRatio, SweepHeavyColumnsAtTheLeastEccentricity) {
  struct Section {
    double b, h, c;
  };
  struct Case {
    Section s;
    double factor, N, Mb, Mh;
  };
  std::vector<Case> fullTable;
  const Section sections[] = {{20, 20, 3}, {30, 30, 3}, {22, 30, 3}, {30, 22, 3}, {35, 55, 4}, {55, 35, 4}, {50, 80, 5}};
  for (const Section& s : sections)
    for (double factor : {1.0, 2.0})
      for (int axes : {0, 1, 2})
        for (double n : {0.4, 0.6, 0.7, 0.8, 0.9})
          for (double e : {0.0, 0.02, 0.05, 0.1})
            for (auto [sb, sh] : {std::pair{1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}}) {
              const double N = n * s.b * s.h * 162.5;
              const double Mb = axes == 1 ? 0 : sb * N * e * s.b * (axes == 2 ? 0.5 : 1);
              const double Mh = axes == 0 ? 0 : sh * N * e * s.h;
              fullTable.push_back({s, factor, N, Mb, Mh});
            }
  const auto& units = rc_test::kSweepUnits;
  int designed = 0, refused = 0, run = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    const double fcu = HandFcu(code);
    for (const auto& u : units) {
      // Every thirteenth row, from a different first row for each code and
      // unit: 13 shares no factor with any dimension's count, so each run
      // still holds every section, factor, axis, load, eccentricity and sign.
      const std::vector<Case> table = rc_test::EveryNth(fullTable, 13, run++);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, kCode5574, "heavy");
      std::vector<std::vector<CaseForces>> forces;
      for (const Case& k : table) {
        Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.s.b, k.s.h), 390, {{}, {}, {}});
        e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(k.s.c));
        e.LengthFactorX = static_cast<float>(k.factor);
        e.Selected = 1;
        // Half of N in the dead case alone, the other half with both moments
        // in the live one: the governing row is their sum, as the combination writes it.
        const ForceRow dead{0, 0, float(-k.N / 2), 0, 0, 0}, live{0, float(k.Mh), float(-k.N / 2), 0, float(k.Mb), 0};
        forces.push_back({CaseForces{dead, dead, dead}, CaseForces{live, live, live}});
      }
      ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      const auto printed = PrintedStations(frame.File(".tct"));
      const ConcreteStandard standard = ConcreteStandardOfCode(code);
      for (std::size_t i = 0; i < table.size(); ++i) {
        const Case& k = table[i];
        const double b = k.s.b, h = k.s.h, c = k.s.c;
        const HandColumn hand{b, h, c, k.factor * 390, k.N, k.Mb, k.Mh, fcu, kFy};
        const std::string where = std::to_string(int(b)) + "x" + std::to_string(int(h)) + " factor " +
                                  std::to_string(k.factor) + " N " + std::to_string(k.N) + " Mb " +
                                  std::to_string(k.Mb) + " Mh " + std::to_string(k.Mh) + " code " +
                                  std::to_string(code) + " " + u.name;
        const Kpt& e = frame.model.Elements[i + 1];
        const std::string number = std::to_string(e.Number);
        ASSERT_TRUE(printed.count(number)) << where;
        const double most = 0.03 * std::min(h * (b - c), b * (h - c));
        // The check as the calculator calls it, in the model's units.
        RcMaterialsChoice choice;
        choice.mainGroup = e.MainSteelGroup, choice.stirrupGroup = e.StirrupSteelGroup;
        choice.concrete = e.ConcreteGrade, choice.lengthUnit = frame.model.LengthUnit;
        choice.forceUnit = frame.model.ForceUnit, choice.tables = &frame_test::kFrameTables;
        // Its bars on the pair its station states (that Mh bends, or Mb's).
        const auto section = [&](bool mhPair) {
          return BiaxialSection{frame.L(b),
                                frame.L(h),
                                frame.L(c),
                                frame.L(c),
                                frame.L(k.factor * 390),
                                true,
                                mhPair ? ColumnBarFaces::kMhFaces : ColumnBarFaces::kMbFaces,
                                kLowestBar,
                                kHighestBar};
        };
        const BiaxialForces f{frame.F(k.N), frame.M(k.Mb), frame.M(k.Mh)};
        for (std::size_t j : {1u, 2u, 3u}) {
          const double As = e.RcResults->StationResults[j].AsTotal;
          const bool isRefused = ColumnStationRefused(e, j);
          if (const Shown* s = ShownAt(printed.at(number), j, 3)) {
            EXPECT_EQ(s->refused, isRefused) << where;
            EXPECT_NEAR(s->area, As, 0.006) << where;
          }
          if (isRefused) {
            ++refused;
            // The design spreads a side's bars over 100 slices at their
            // middles, the hand over 400: up to half a percent on the safe
            // side where a placement spreads them.
            for (bool mhPair : {true, false}) {
              const double atMost = rc_test::PairMomentsMargin(b, h, c, k.factor * 390, k.N, k.Mb, k.Mh, most, fcu,
                                                               kFy, mhPair);
              EXPECT_LT(atMost, 1 + 1e-2) << "refused though the largest ratio carries: " << where;
              if (atMost < 0.99)
                EXPECT_FALSE(CheckBiaxialColumn(standard, choice, section(mhPair), f, most * (1 - 1e-6)).carries)
                    << where;
            }
            continue;
          }
          ++designed;
          const bool onM33 = e.RcResults->StationResults[j].ColAsA1 > 0;
          EXPECT_GE(HandMargin(hand, As), 1 - 1e-3) << "designed with " << As << " cm2: " << where;
          EXPECT_GE(rc_test::PairMomentsMargin(b, h, c, k.factor * 390, k.N, k.Mb, k.Mh, As, fcu, kFy, onM33), 1 - 1e-3)
              << "designed with " << As << " cm2 on its stated pair: " << where;
          EXPECT_LE(As, most * (1 + 1e-5)) << where;
          EXPECT_TRUE(CheckBiaxialColumn(standard, choice, section(onM33), f, As * (1 + 1e-6)).carries) << where;
        }
      }
    }
  }
  // The runs sample a thirteenth of the table's 6 x 2520 columns.
  EXPECT_GT(designed, 1100);
  EXPECT_GT(refused, 1800);
}
}  // namespace
}  // namespace zeb
