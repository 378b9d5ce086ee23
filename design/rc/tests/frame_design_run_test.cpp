// The design run as a whole: what it tells the user, which files it writes,
// what it leaves alone, and that the stored results do not depend on the
// model's units.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "core/files.h"
#include "core/model_file.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/column_sections.h"
#include "design/rc/design_data_input.h"
#include "design/rc/frame_design.h"
#include "design/rc/round_columns.h"
#include "design/rc/tension_members.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;
using frame_test::Rows;

const Rows kRows = {
    {5000, 4e5, -20000, 0, 0, 0}, {-8000, -3e5, -30000, 0, 0, 0}, {3000, 1e6, -10000, 0, 0, 0},
    {-2000, -8e5, -40000, 0, 0, 0}, {1000, 1e5, 5000, 0, 0, 0},    {1000, 2e5, -90000, 0, 0, 0},
};

std::string FileText(const std::filesystem::path& path) {
  std::string text;
  EXPECT_TRUE(ReadFileText(path, text)) << path;
  return text;
}

TEST(FrameDesignRun, AMissingModelFileStopsTheRun) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  std::filesystem::remove(frame.model.ModelPath);
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows});
  EXPECT_FALSE(DesignConcreteFrameMembers(frame.model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không tìm thấy tệp tin " + frame.model.ModelPath);
  EXPECT_EQ(progress.begun, 0);
  EXPECT_TRUE(frame.model.Elements[1].RcResults->StationResults.empty());
  EXPECT_FALSE(std::filesystem::exists(frame.File(".thp")));
}

// Members without design data (as a design-data command that reached no
// member leaves them) are no run: it says so and leaves no empty tables.
TEST(FrameDesignRun, ARunWithNoMemberToDesignSaysSoAndWritesNothing) {
  struct Case {
    const char* name;
    int memberKind;
    std::uint8_t designKind;
  } cases[] = {{"no member kind", kMemberNone, kDesignConcrete}, {"no design kind", kMemberBeam, kDesignNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574);
    frame.Add(c.memberKind, Frame::Rect(20, 50), 400, {kRows, kRows}).DesignKind = c.designKind;
    EXPECT_FALSE(DesignConcreteFrameMembers(frame.model));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], kNoMemberToDesignText);
    EXPECT_EQ(progress.begun, 0);
    for (const char* extension : {".thp", ".tdm", ".tct", ".ct3", ".ctt", ".tdn"})
      EXPECT_FALSE(std::filesystem::exists(frame.File(extension))) << extension;
  }
}

// The model file is found whatever the case of its name on disk.
TEST(FrameDesignRun, TheModelFileIsFoundIgnoringCase) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574, "Portal");
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows});
  const std::filesystem::path onDisk = frame.Dir() / "PORTAL.S2K";
  std::filesystem::rename(frame.model.ModelPath, onDisk);
  EXPECT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_TRUE(std::filesystem::exists(frame.Dir() / "Portal.tdm"));
}

TEST(FrameDesignRun, ProgressShowsEveryStepAndEndsAtOneHundred) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  for (int i = 0; i < 3; ++i) frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows});
  std::vector<int> positions;
  struct Positions : ProgressRecorder {
    std::vector<int>* seen;
    void SetPosition(int p) override {
      seen->push_back(p);
      ProgressRecorder::SetPosition(p);
    }
  } sink;
  sink.seen = &positions;
  SetProgressSink(&sink);
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  SetProgressSink(&progress);
  EXPECT_EQ(sink.captions.front(), "ZEB-Thiết kế kiểm tra cấu kiện BTCT.");
  const std::vector<std::string> expected = {
      "Tính toán diện tích cốt thép cấu kiện.",      "Tính toán diện tích cốt thép phần tử 1",
      "Tính toán diện tích cốt thép phần tử 2",      "Tính toán diện tích cốt thép phần tử 3",
      "Ghi kết quả tính toán cốt thép chung.",       "Ghi kết quả tính toán cốt thép Dầm và Cột.",
  };
  EXPECT_EQ(sink.history, expected);
  EXPECT_EQ(positions, (std::vector<int>{27, 53, 80, 90, 100}));  // round(80/3 i)
  EXPECT_EQ(sink.finished, 1);
  EXPECT_FALSE(sink.running);
  // The factors stay at tonnes and metres.
  EXPECT_FLOAT_EQ(frame.model.ForceFactor, 1.0f);
  EXPECT_FLOAT_EQ(frame.model.LengthFactor, 1.0f);
}

struct FilesCase {
  int problemKind, code;
  bool columnFiles;
};

class ResultFiles : public ::testing::TestWithParam<FilesCase> {};

// A model without elements still writes every file of its kind and code.
// One beam is enough for every file: the column and truss files are written
// with their headers though no column or truss member was designed. The
// column tables of an earlier run under codes 1 and 4 (.ct3, .ctt) are not
// this run's where it writes none: they go, so no reopening shows them
// beside this run's .tct.
TEST_P(ResultFiles, EveryFileIsWrittenForASingleBeam) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, GetParam().problemKind, GetParam().code);
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows});
  for (const char* x : {".ct3", ".ctt"}) std::ofstream(frame.File(x)) << "earlier run\r\n";
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  for (const char* x : {".thp", ".tdm", ".tct", ".tdn"}) EXPECT_TRUE(std::filesystem::exists(frame.File(x))) << x;
  for (const char* x : {".ct3", ".ctt"})
    EXPECT_EQ(std::filesystem::exists(frame.File(x)), GetParam().columnFiles) << x;
  EXPECT_EQ(frame.model.DesignReportPaths[kRcBeamReport], frame.File(".tdm").string());
  EXPECT_EQ(frame.model.DesignReportPaths[kRcColumnReport], frame.File(".tct").string());
  EXPECT_EQ(frame.model.DesignReportPaths[kRcTrussReport], frame.File(".tdn").string());
  EXPECT_EQ(frame.model.DesignSummaryFile, frame.File(".thp").string());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResultFiles,
                         ::testing::Values(FilesCase{kProblemPlane, kCode5574, false},
                                           FilesCase{kProblemSpace, kCode5574, true},
                                           FilesCase{kProblemSpace, kCode356, true},
                                           FilesCase{kProblemSpace, kCode5574Bs8110, false},
                                           FilesCase{kProblemSpace, kCode356Bs8110, false}),
                         [](const auto& info) {
                           return std::string(info.param.problemKind == kProblemSpace ? "Space" : "Plane") +
                                  "Code" + std::to_string(info.param.code);
                         });

// A file that cannot be written is reported with its path and the others
// are still written.
TEST(FrameDesignRun, AnUnwritableFileIsReportedAndTheRunGoesOn) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows});
  std::filesystem::create_directory(frame.File(".tdm"));  // a folder where the file should go
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find(frame.File(".tdm").string()), std::string::npos) << notices.notices[0];
  EXPECT_TRUE(std::filesystem::is_regular_file(frame.File(".tct")));
  EXPECT_TRUE(std::filesystem::is_regular_file(frame.File(".tdn")));
}

// An element without combined forces, or whose design data was removed,
// keeps what it held; its lists only follow its stations.
TEST(FrameDesignRun, ElementsNotDesignedKeepTheirEarlierResults) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows});
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {kRows, kRows, kRows});
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  Kpt& removed = frame.model.Elements[1];
  const float designed = removed.RcResults->StationResults[1].AsA1;
  ASSERT_GT(designed, 0.0f);
  removed.DesignKind = kDesignNone;
  Kpt& uncombined = frame.model.Elements[2];
  uncombined.CombinedForces.clear();
  uncombined.RcResults->StationResults[2].AsA1 = 7;
  uncombined.RcResults->StirrupSpacing.resize(2);  // shorter than its stations
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_EQ(removed.RcResults->StationResults[1].AsA1, designed);
  EXPECT_EQ(uncombined.RcResults->StationResults[2].AsA1, 7.0f);
  EXPECT_EQ(uncombined.RcResults->StirrupSpacing.size(), 4u);
  EXPECT_EQ(uncombined.RcResults->StirrupSpacing[3], 0.0f);
  EXPECT_EQ(uncombined.RcResults->GoverningShear2.size(), 4u);
}

// The steel rafters of a concrete building: a member whose design data are
// of steel is no concrete member, whatever its member kind and section. The
// run leaves it as it is (no concrete results, no bars) and no result file
// of the concrete design names it: the files feed the drawings, where a
// steel rafter would be drawn as a concrete beam. Element 1 is the one
// concrete beam; 2, 3 and 4 are a steel I rafter, a steel pipe column and a
// steel pipe truss member, each with concrete fields a designer could have
// left in it.
TEST(FrameDesignRun, SteelMembersAreNeitherDesignedNorWrittenAsConcrete) {
  for (const int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    SCOPED_TRACE(code);
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemSpace, code);
    Rows rows(12, ForceRow{1000, 2e5, -20000, 500, 1e5, 0});
    frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {rows, rows, rows});
    KSection i = Frame::Rect(10, 40);
    i.Shape = kShapeI;
    i.TopFlangeWidth = i.BottomFlangeWidth = 20;
    i.TopFlangeThickness = i.BottomFlangeThickness = 1;
    KSection pipe;
    pipe.Shape = kShapeRound;
    pipe.OuterDiameter = 20;
    pipe.WallThickness = 0.8f;
    const struct {
      int kind;
      KSection section;
    } steel[] = {{kMemberBeam, i}, {kMemberColumn, pipe}, {kMemberTruss, pipe}};
    for (const auto& s : steel) frame.Add(s.kind, s.section, 600, {rows, rows, rows}).DesignKind = kDesignSteel;

    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_GT(frame.model.Elements[1].RcResults->StationResults[1].AsA1, 0.0f);
    for (std::size_t e = 2; e <= 4; ++e) {
      const KRcResults& r = frame.model.Elements[e].RcResults;
      EXPECT_TRUE(r.StationResults.empty()) << e;
      EXPECT_TRUE(r.StirrupSpacing.empty()) << e;
    }
    for (const char* x : {".thp", ".tdm", ".tct", ".tdn", ".ct3", ".ctt"}) {
      if (!std::filesystem::exists(frame.File(x))) continue;
      const std::string text = FileText(frame.File(x));
      for (const char* number : {"2", "3", "4"})
        EXPECT_EQ(text.find(std::string(number) + " ----- "), std::string::npos) << x << " names " << number;
    }
    EXPECT_NE(FileText(frame.File(".tdm")).find("1 ----- TD=CN;KT=200,500"), std::string::npos);
  }
}

// The same frame (beam, columns, truss) in m/T, cm/kG and mm/kN gives the
// same areas, ratios and spacings, and the same forces once expressed in
// tonnes and metres.
TEST(FrameDesignRun, StoredResultsDoNotDependOnTheModelUnits) {
  struct Stored {
    std::vector<double> values;
  };
  const auto run = [](const rc_test::UnitSystem& u) {
    ScopedNoticeRecorder notices;
    Frame frame(u.lengthUnit, u.forceUnit, kProblemSpace, kCode5574);
    Rows rows(12, ForceRow{0, 0, -20000, 0, 0, 0});
    rows[2] = {3000, 6e5, -40000, 1000, 2e5, 0};
    rows[3] = {-9000, -5e5, -60000, -500, -1e5, 0};
    rows[5] = {0, 1e5, 8000, 0, 5e4, 0};
    frame.Add(kMemberBeam, Frame::Rect(20, 50), 500, {rows, rows, rows});
    frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows}, {0, 1e5, -15000, 0, 5e4, 0});
    KSection round;
    round.Shape = kShapeRound;
    round.OuterDiameter = 40;
    frame.Add(kMemberColumn, round, 300, {rows, rows}, {0, 1e5, -15000, 0, 5e4, 0});
    frame.Add(kMemberTruss, Frame::Rect(20, 20), 250, {rows, rows});
    EXPECT_TRUE(DesignConcreteFrameMembers(frame.model));
    // The truss member 20 x 20 cm under the 60 T row: 60000 / 110 = 545
    // cm2 of concrete alone for its 400: refused in every unit, and named.
    EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "4."});
    Stored s;
    const double toTm = 1 / frame.M(1e5), toT = 1 / frame.F(1000);
    for (std::size_t i = 1; i <= frame.model.ElementCount(); ++i) {
      const KRcResults& r = frame.model.Elements[i].RcResults;
      for (std::size_t j = 1; j < r.StationResults.size(); ++j) {
        for (const StationDesignResult* d : {&r.StationResults[j], &r.StationResults2[j]})
          for (float v : {d->AsA1, d->AsA2, d->AsMinA1, d->RatioA1, d->ColAsA1, d->ColAsA2, d->ColRatioA1,
                          d->AsTotal, d->RatioTotal, d->AlphaM, d->Eta, d->Bars1.Area, d->Bars2.Area, d->Bars3.Area})
            s.values.push_back(v);
        for (float v : {r.StirrupSpacing[j], r.StirrupSpacing2[j]}) s.values.push_back(v);
        for (float v : {r.GoverningMomentA1[j], r.GoverningMomentA2[j], r.GoverningMoment2A1[j]})
          s.values.push_back(v * toTm);
        for (float v : {r.GoverningShear[j], r.GoverningAxialA1[j], r.GoverningAxial2A2[j]})
          s.values.push_back(v * toT);
      }
    }
    return s;
  };
  const Stored base = run(rc_test::kUnitSystems[0]);
  ASSERT_GT(base.values.size(), 100u);
  EXPECT_GT(*std::max_element(base.values.begin(), base.values.end()), 1.0);
  for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
    const Stored other = run(u);
    ASSERT_EQ(other.values.size(), base.values.size()) << u.name;
    for (std::size_t k = 0; k < base.values.size(); ++k)
      EXPECT_NEAR(other.values[k], base.values[k], 2e-4 * std::max(1.0, std::fabs(base.values[k])))
          << u.name << " value " << k;
  }
}

// The design data given through the dialogs as they open (their default
// covers, 4 cm, in the model's own unit) design the same steel in m, cm and
// mm: the covers were once offered as "0.04" whatever the unit, 0.04 cm in a
// cm model, and the columns there got some 20 % too little steel. Beams and
// columns by every concrete code; the stored areas of the cm model (covers
// 4 cm) are the reference.
TEST(FrameDesignRun, DialogDefaultsDesignTheSameSteelInEveryModelUnit) {
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const auto run = [code](const rc_test::UnitSystem& u) {
      ScopedNoticeRecorder notices;
      Frame frame(u.lengthUnit, u.forceUnit, kProblemSpace, code);
      Rows rows(12, ForceRow{0, 0, -20000, 0, 0, 0});
      rows[2] = {3000, 6e5, -40000, 1000, 2e5, 0};
      rows[3] = {-9000, -5e5, -60000, -500, -1e5, 0};
      frame.Add(kMemberBeam, Frame::Rect(20, 50), 500, {rows, rows, rows});
      frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows}, {0, 1e5, -15000, 0, 5e4, 0});
      KSection round;
      round.Shape = kShapeRound;
      round.OuterDiameter = 40;
      frame.Add(kMemberColumn, round, 300, {rows, rows}, {0, 1e5, -15000, 0, 5e4, 0});
      Model& m = frame.model;
      for (const auto& [kind, column] : {std::pair{kMemberBeam, false}, {kMemberColumn, true}}) {
        for (std::size_t i = 1; i <= m.ElementCount(); ++i) m.Elements[i].Selected = m.Elements[i].MemberKind == kind;
        const DesignDataCheck check =
            column ? ReadColumnForm(ColumnFormDefaults(code, u.lengthUnit), m.ElementBuffer)
                   : ReadBeamForm(BeamFormDefaults(code, u.lengthUnit), m.ElementBuffer);
        EXPECT_TRUE(check.ok());
        ApplyElementDesignData(m, static_cast<std::uint8_t>(kind), kDesignConcrete,
                               column ? kConcreteColumnFields : kConcreteBeamFields, {});
      }
      EXPECT_TRUE(DesignConcreteFrameMembers(m));
      std::vector<double> values;
      for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
        const KRcResults& r = m.Elements[i].RcResults;
        for (std::size_t j = 1; j < r.StationResults.size(); ++j)
          for (const StationDesignResult* d : {&r.StationResults[j], &r.StationResults2[j]})
            for (float v : {d->AsA1, d->AsA2, d->ColAsA1, d->ColAsA2, d->AsTotal, d->Bars1.Area, d->Bars2.Area})
              values.push_back(v);
      }
      return values;
    };
    const std::vector<double> base = run(rc_test::kUnitSystems[0]);  // cm, covers 4
    ASSERT_GT(base.size(), 50u);
    EXPECT_GT(*std::max_element(base.begin(), base.end()), 1.0);
    for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
      const std::vector<double> other = run(u);
      ASSERT_EQ(other.size(), base.size()) << u.name;
      for (std::size_t k = 0; k < base.size(); ++k)
        EXPECT_NEAR(other[k], base[k], 2e-4 * std::max(1.0, std::fabs(base[k])))
            << "code " << code << " " << u.name << " value " << k;
    }
  }
}

}  // namespace
// The rows of each element of a column table: element number -> its
// station rows, in file order.
std::map<int, std::vector<std::string>> TableRows(const std::string& text) {
  std::map<int, std::vector<std::string>> rows;
  std::istringstream in(text);
  std::string line;
  int element = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t mark = line.find(" ----- ");
    if (mark != std::string::npos) {
      element = std::stoi(line.substr(0, mark));
    } else if (element != 0 && line.size() > 40 && line.find("Thép") == std::string::npos &&
               line.find("BS 8110.") == std::string::npos) {
      rows[element].push_back(line);
    }
  }
  return rows;
}

// A round column of a space frame, D 40 cm, cover 4, 300 cm long, grade
// 250# (Rn 110), AII bars (Ra 2800), N 150 T centric at every row. Its
// bars lie round the section, so its one design is its steel in both
// planes. By hand: l0 / 2R = 300 / 40 = 7.5, phi = 1 - 0.5 / 75 =
// 0.993333; the bars take their place from the concrete: As = (150,000 /
// 0.993333 - 110 x pi 20^2) / (2800 - 110) = (151,006.7 - 138,230.1) / 2690
// = 4.7497 cm2, 4.7497 / (pi 16^2 = 804.25) = 0.59 %; no shear: the constructive spacing of the 35.45 x 40 rectangle
// of the same area, min(40 / 2, 15) = 15 cm = 150 mm. The plane-3 table
// printed 0.00 and "?" (no steel, section too small) for it.
TEST(FrameDesignRun, ARoundColumnShowsItsOneDesignInBothPlanes) {
  for (int code : {kCode5574, kCode356}) {
    SCOPED_TRACE(code);
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemSpace, code);
    KSection round;
    round.Shape = kShapeRound;
    round.OuterDiameter = 40;
    const Rows rows(12, {0, 0, -150000, 0, 0, 0});
    Kpt& e = frame.Add(kMemberColumn, round, 300, {rows, rows});
    if (code == kCode356) e.ConcreteGrade = 7;  // B20
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const auto plane2 = TableRows(FileText(frame.File(".tct")));
    const auto plane3 = TableRows(FileText(frame.File(".ct3")));
    ASSERT_EQ(plane2.at(1).size(), 2u);
    ASSERT_EQ(plane3.at(1).size(), 2u);
    if (code == kCode5574) {
      EXPECT_EQ(plane2.at(1)[0],
                "      0.00   4.75    0.59                   150.00         0.00     -150.00        0.00");
    }
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(plane3.at(1)[k], plane2.at(1)[k]);
  }
}

// Whether a section of the sweep below carries N (tension positive, kG)
// and M (kG·cm, in both planes) with the largest steel ratio, 3 %: by the
// code's own check of its shape. Rectangles 30 x 40 (covers 4 and 3) with
// symmetric faces, 1.5 % each; in the plane of M22 turned. Round D 40
// (cover 4) for the resultant of the two moments.
bool CarriesAtTheLargestRatio(int code, bool round, bool plane3, double N, double M) {
  const bool bs8110 = code == kCode5574Bs8110 || code == kCode356Bs8110;
  const ConcreteStandard standard =
      code == kCode356 || code == kCode356Bs8110 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
  RcMaterialsChoice c = rc_test::Grade250AII();
  if (standard == ConcreteStandard::k356) c.concrete = 7;
  if (round) {
    const RoundSection s{20, 4, 1, 300};
    const double total = 0.03 * kPi * 16 * 16, Mr = std::sqrt(2.0) * M;
    if (N >= 0) return CheckRoundTensionMember(standard, c, s, N, Mr, total).carries;
    return CheckRoundColumn(standard, c, s, {0, 0, -N, Mr}, total).carries;
  }
  if (bs8110) {
    // Four faces count over the width times the effective depth of the
    // plane that gives less: min(40 x 27, 30 x 36) = 1080 cm2; the face
    // bars on the pair the station states, either, from the run's bars, 10
    // to 25 mm.
    const double total = 0.03 * 1080;
    if (N >= 0) return true;  // checked by hand in the sweep
    for (ColumnBarFaces faces : {ColumnBarFaces::kMhFaces, ColumnBarFaces::kMbFaces})
      if (CheckBiaxialColumn(standard, c, BiaxialSection{30, 40, 3, 4, 300, true, faces, 3, 10}, {-N, M, M}, total)
              .carries)
        return true;
    return false;
  }
  const double b = plane3 ? 40 : 30, h = plane3 ? 30 : 40;
  const ColumnSection s{b, h, 3, 4, 1, 300};
  const double face1 = 0.015 * b * (h - 3), face2 = 0.015 * b * (h - 4);
  if (N > 0) return CheckTensionRectMember(standard, c, s, N, M, face1, face2).carries;
  return CheckRectColumn(standard, c, s, {0, 0, -N, M}, face1, face2).carries;
}

// Every code, rectangle and round, compression, none and tension, moments
// and shears from 0 up, in a space frame: a row reads as too small (no
// steel, or "?" for the stirrups) only where it is. No steel: the code's
// own check finds that even the largest ratio does not carry the row; by
// hand 300 T never is carried (30 x 40: (300,000 / 0.98 - 110 x 1200) /
// 2800 = 62 cm2, 5.2 % of 1200; D 40: (300,000 / 0.9933 - 138,230) / 2690 =
// 61 cm2, 7.6 % of the 804 cm2 inside the bars; B20 alike), and no tension
// or none here needs more than 3 % (the bars of D 40 alone under the
// resultant: (30,000 + 2 x 1.4142 x 200,000 / 16) / 2800 = 23.3 cm2 < 24.1;
// 30 x 40 less). "?": a shear of
// 200 T is above k0 Rn b h0 (30 x 40: 0.35 x 110 x 30 x 36 = 41.6 T; D 40
// as 35.45 x 40: 49.1 T; B20: 0.3 x 117 x 30 x 36 = 37.9 T); 1 T lies below
// 0.6 Rk b h0 (0.6 x 8.8 x 30 x 35 = 5.5 T), which asks for no stirrups but
// the constructive ones.
TEST(FrameDesignRun, SweepOfRowsThatReadAsTooSmall) {
  const double axials[] = {-3e5, -1.5e5, -4e4, 0, 5e3, 3e4};
  const double moments[] = {0, 1e5, 2e5};
  const double shears[] = {0, 1e3, 2e5};
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const bool bs8110 = code == kCode5574Bs8110 || code == kCode356Bs8110;
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemSpace, code);
    KSection circle;
    circle.Shape = kShapeRound;
    circle.OuterDiameter = 40;
    struct Case {
      bool round;
      double N, M, Q;
    };
    std::vector<Case> cases;
    for (bool round : {false, true}) {
      for (double N : axials) {
        for (double M : moments) {
          for (double Q : shears) {
            const ForceRow row{float(Q), float(M), float(N), float(Q), float(M), 0};
            Kpt& e = frame.Add(kMemberColumn, round ? circle : Frame::Rect(30, 40), 300,
                               {Rows(12, row), Rows(12, row)});
            e.BarArrangement = 1;
            if (code == kCode356 || code == kCode356Bs8110) e.ConcreteGrade = 7;  // B20
            cases.push_back({round, N, M, Q});
          }
        }
      }
    }
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    std::vector<std::string> files = {".tct"};
    if (!bs8110) files.push_back(".ct3");
    for (const std::string& file : files) {
      const auto rows = TableRows(FileText(frame.File(file.c_str())));
      for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string what = "code " + std::to_string(code) + " " + file + (c.round ? " round" : " rect") +
                                 " N " + std::to_string(c.N) + " M " + std::to_string(c.M) + " Q " +
                                 std::to_string(c.Q);
        ASSERT_EQ(rows.count(int(i) + 1), 1u) << what;
        const std::vector<std::string>& lines = rows.at(int(i) + 1);
        ASSERT_EQ(lines.size(), 2u) << what;
        const bool carried = CarriesAtTheLargestRatio(code, c.round, file == ".ct3", c.N, c.M);
        if (c.N == -3e5) {
          EXPECT_FALSE(carried) << what;
        }
        if (c.N >= 0) {
          EXPECT_TRUE(carried) << what;
        }
        for (const std::string& line : lines) {
          const bool faces = !bs8110 && !c.round;
          const bool noSteel = line.substr(10, 7) == "   0.00" && (!faces || line.substr(25, 7) == "   0.00");
          const std::string spacing = line.substr(bs8110 ? 25 : 40, 10);
          // A shear past the web's limit (200 T against 41.6 T and less)
          // is as refused as a row no steel carries.
          EXPECT_EQ(noSteel, !carried || c.Q == 2e5) << what << "\n" << line;
          EXPECT_EQ(spacing == "         ?", c.Q == 2e5) << what << "\n" << line;
        }
      }
    }
  }
}

}  // namespace zeb
