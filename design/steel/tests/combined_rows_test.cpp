// Steel members checked from the rows the combination itself writes: a
// model's load cases are combined by the program (one load group per load
// case, forces delivered as a storey-table model delivers them), and the
// steel command then checks what the combination stored. A space model's
// combination writes twelve rows per station, two per component in the
// order Q22, M33, N, Q33, M22, M11; a plane model's six.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/steel/member_report_lines.h"
#include "design/steel/steel_check_run.h"
#include "design/steel/steel_design_data.h"
#include "design/steel/tests/steel_test_util.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using steeltest::TablesInFolder;

// A unit system: lengths by `len` (metres to the model's unit), forces by
// `force` (tonnes to its unit).
struct Units {
  int lengthUnit = kLengthM, forceUnit = kForceT;
  double len() const { return LengthUnitFactor(kLengthM, lengthUnit); }
  double force() const { return ForceUnitFactor(kForceT, forceUnit); }
};

// One load case's forces in T and T.m (Q22, M33, N, Q33, M22, M11), the same
// at every station.
using Case = ForceRow;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One steel member of `lengthM` with three stations, its model file in a
// private folder; steel R 21000, RC 13000, E 2.1e7 T/m2, effective lengths
// one member length both ways.
class CombinedMember {
 public:
  CombinedMember(const Units& u, int problem, std::uint8_t kind, const KSection& section, double lengthM)
      : u_(u) {
    static int serial = 0;
    // A memory-backed folder where there is one: the runs write a dozen
    // files each and the sweep runs thousands.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("zeb_steel_rows_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(dir_);
    model.ModelPath = (dir_ / "khung.s2k").string();
    std::ofstream(model.ModelPath) << "model\n";
    model.DesignCode = kCodeSteel;
    model.LengthUnit = static_cast<std::uint8_t>(u.lengthUnit);
    model.ForceUnit = static_cast<std::uint8_t>(u.forceUnit);
    model.ProblemKind = static_cast<std::uint8_t>(problem);
    model.SourceProgram = kSourceEtabs;
    model.AnalysisDataPath = (dir_ / "khung.MDB").string();
    model.CombinationInputMode = kInputDirectGroups;
    Kpt e;
    e.Number = 7;
    e.MemberKind = kind;
    e.DesignKind = kDesignSteel;
    e.StationCount = 3;
    e.Length = static_cast<float>(lengthM * u.len());
    const double stress = u.force() / (u.len() * u.len());
    e.SteelStrength = static_cast<float>(21000 * stress);
    e.SteelShearStrength = static_cast<float>(13000 * stress);
    e.SteelModulus = static_cast<float>(2.1e7 * stress);
    e.SteelFactor = 1;
    e.LengthFactorX = e.LengthFactorY = 1;
    e.CompressionSlenderness = 150;
    e.TensionSlenderness = 400;
    e.Sections.assign(4, section);
    e.Positions.assign(4, 0.0f);
    for (int j = 1; j <= 3; ++j) e.Positions[j] = static_cast<float>(lengthM * (j - 1) / 2 * u.len());
    e.Selected = 1;
    model.AppendElement(e, 0);
  }
  ~CombinedMember() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  CombinedMember(const CombinedMember&) = delete;
  CombinedMember& operator=(const CombinedMember&) = delete;

  // Combines the load cases, one load group of factor 1 for each, as the
  // program does with every component of the problem chosen. The moments of
  // station s (M33, M22, M11) are the case's times bendingAt[s]: {1, 1, 1}
  // the same along the member, {0, 1, 0} a load along a member whose ends
  // are released.
  bool Combine(const std::vector<Case>& cases, std::array<double, 3> bendingAt = {1, 1, 1}) {
    model.LoadCaseCount = static_cast<std::uint32_t>(cases.size());
    model.LoadGroups.assign(cases.size() + 1, Knhomtai{});
    for (std::size_t g = 1; g <= cases.size(); ++g)
      model.LoadGroups[g].Terms[++model.LoadGroups[g].TermCount] = {static_cast<std::uint8_t>(g), {}, 1.0f, 1};
    model.LongTermLoadCase = 1;
    ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
    const Units u = u_;
    const float len = static_cast<float>(model.Elements[1].Length);
    SetStoreyModelForceReader([&cases, u, len, bendingAt](Model& m, std::uint32_t) {
      ElementForceRecord& w = m.CombinationWork;
      w.ForceElementLabel = "7";
      w.ForceStationCount = 3;
      w.ForceStoreyName = "STORY1";
      w.ForcePartLabel = "C7";
      w.StationPositions = {0, 0, len / 2, len};
      w.ElementForceBuffer.assign(4, std::vector<ForceRow>(cases.size() + 1, ForceRow{}));
      const double f = u.force(), fl = u.force() * u.len();
      const double scale[6] = {f, fl, f, f, fl, fl};
      for (std::size_t s = 1; s <= 3; ++s)
        for (std::size_t c = 1; c <= cases.size(); ++c)
          for (std::size_t k = 0; k < 6; ++k)
            w.ElementForceBuffer[s][c][k] = static_cast<float>(
                cases[c - 1][k] * scale[k] * (k == kM33 || k == kM22 || k == kM11 ? bendingAt[s - 1] : 1));
      return true;
    });
    const bool combined = CombineElementForces(model);
    SetStoreyModelForceReader(nullptr);
    return combined;
  }

  std::string File(int kind) const { return ReadAll(SteelResultPath(model, kind)); }

  // The rows of the result database's truss table, as the export writes
  // them: position (model unit), USPLN (kG/cm2) and KNCL.
  struct TrussTableRow {
    double position, sigma;
    std::string strength;
  };
  std::vector<TrussTableRow> TrussTable(const EngineeringTables& tables) const {
    AccessExportOptions o;
    o.TargetPath = dir_ / "ketqua.sqlite";
    o.BarItems = {false, false, false, true};
    std::vector<TrussTableRow> out;
    if (!ExportToAccess(model, kExportResults, o, fs::path(ZEB_SOURCE_DIR) / "template", tables)) return out;
    auto db = db::OpenDatabase(o.TargetPath);
    auto t = db ? db->OpenTable("Dan Thep") : nullptr;
    if (!t) return out;
    for (bool row = t->First(); row; row = t->Next())
      out.push_back({t->Value(1).real, t->Value(3).real, t->Value(8).text});
    return out;
  }

  Model model;

 private:
  Units u_;
  fs::path dir_;
};

KSection Rolled(std::uint8_t row) {
  KSection s;
  s.Shape = kShapeRolledI;
  s.TableRow = row;
  return s;
}

// The USPLN field (kG/cm2) and the strength word of a result file's line of
// station 1 of element 7.
struct FileRow {
  double sigma = -1;
  std::string strength;
};

FileRow FirstStationRow(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("   7 ", 0) != 0) continue;
    std::istringstream fields(line);
    std::vector<std::string> field(8);
    for (std::string& f : field) fields >> f;
    return {std::stod(field[3]), field[7]};
  }
  return {};
}

class CombinedRows : public ::testing::Test {
 protected:
  TablesInFolder t;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

// An I 30 (row 15 of the table: A 46.5 cm2, Wx 472 cm3, Wy 49.9 cm3) in a
// space model under three load cases: N -20 T and M33 1 T.m alone, and with
// M22 +6 or -6 T.m. The combination puts the first case in rows 1-8 and
// 11-12 (no case exceeds it there) and the cases with M22 in rows 9 and 10.
// By hand: N / A + M33 / Wx + M22 / Wy = 20 / 0.00465 + 1 / 4.72e-4 + 6 /
// 4.99e-5 = 4,301 + 2,119 + 120,240 = 126,660 T/m2 = 6.0 R as a column; as a
// beam (no N) 2,119 + 120,240 = 122,359 T/m2 = 5.8 R.
TEST_F(CombinedRows, ASpaceModelsMinorMomentRowsAreChecked) {
  const ktdtIdh& row = t.tables.ISectionTable[15];
  const double A = row.A * 1e-4, Wx = row.Wx * 1e-6, Wy = row.Wy * 1e-6;
  for (std::uint8_t kind : {kMemberColumn, kMemberBeam}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const Units u;
    const float N = kind == kMemberColumn ? -20.0f : 0.0f;
    CombinedMember member(u, kProblemSpace, kind, Rolled(15), 3);
    ASSERT_TRUE(member.Combine({{0, 1, N, 0, 0, 0}, {0, 1, N, 0, 6, 0}, {0, 1, N, 0, -6, 0}}));
    Model& m = member.model;
    const Kpt& e = m.Elements[1];
    ASSERT_EQ(e.CombinedForces[1].size(), 13u);
    ASSERT_FLOAT_EQ(e.CombinedForces[1][9][kM22], 6.0f);
    ASSERT_FLOAT_EQ(e.CombinedForces[1][10][kM22], -6.0f);
    for (int r = 1; r <= 8; ++r) ASSERT_FLOAT_EQ(e.CombinedForces[1][r][kM22], 0.0f) << r;
    ASSERT_TRUE(CheckSteelMembers(m, t.tables));
    const double sigma = std::fabs(N) / A + 1 / Wx + 6 / Wy;
    ASSERT_NEAR(sigma, kind == kMemberColumn ? 126660 : 122359, 5);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma, 1e-4 * sigma) << j;
      EXPECT_FLOAT_EQ(std::fabs(e.SteelResults->SteelSigmaRow[j][kM22]), 6.0f) << j;
      EXPECT_EQ(e.Sections[j].OKSTRENGTH, 0) << j;
      EXPECT_EQ(e.Sections[j].PASS, 0) << j;
    }
    const FileRow file = FirstStationRow(member.File(kind == kMemberColumn ? kSteelColumnResults : kSteelBeamResults));
    EXPECT_NEAR(file.sigma, sigma / 10, 1.0);
    EXPECT_EQ(file.strength, "KoD");
  }
}


// The member report's lines of a check older than its design data: the
// stresses and verdicts of the earlier data are not listed as this data's,
// the report says why, as the concrete members' report does. An I 30 (row
// 15: A 46.5 cm2) column under N -20 T alone: 20 / 0.00465 = 4,301 T/m2 =
// 430 kG/cm2 at every station; the design data given again (the steel
// strength 21,000 -> 19,000 T/m2) leave the check stale until it runs again.
TEST_F(CombinedRows, TheReportOfAStaleCheckListsNoStressesButWhy) {
  const ktdtIdh& row = t.tables.ISectionTable[15];
  const double A = row.A * 1e-4;
  ASSERT_NEAR(20 / A / 10, 430, 0.5);
  CombinedMember member(Units{}, kProblemSpace, kMemberColumn, Rolled(15), 3);
  ASSERT_TRUE(member.Combine({{0, 0, -20, 0, 0, 0}}));
  Model& m = member.model;
  ASSERT_TRUE(CheckSteelMembers(m, t.tables));
  m.Elements[1].Selected = 1;
  std::vector<std::string> lines = SteelReportLines(m, t.tables, 1, kMemberColumn);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(std::stod(lines[0].substr(23, 9)), 430, 1) << lines[0];
  // The steel design data dialog's OK, as the design data menu calls it.
  m.ElementBuffer = m.Elements[1];
  m.ElementBuffer.SteelStrength = 19000;
  ASSERT_EQ(ApplyElementDesignData(m, kMemberColumn, kDesignSteel, kSteelMemberFields), 1u);
  m.Elements[1].Selected = 1;
  notices.notices.clear();
  lines = SteelReportLines(m, t.tables, 1, kMemberColumn);
  EXPECT_EQ(lines, std::vector<std::string>{kFrameDesignOlderText});
  EXPECT_TRUE(notices.notices.empty()) << "the report window shows why, no notice besides";
  // Checked again: listed again, the stress the same (the strength is no
  // part of it).
  ASSERT_TRUE(CheckSteelMembers(m, t.tables));
  m.Elements[1].Selected = 1;
  lines = SteelReportLines(m, t.tables, 1, kMemberColumn);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(std::stod(lines[0].substr(23, 9)), 430, 1) << lines[0];
}

// An I given by its plates, as a SAP2000 text model gives it, and the same I
// as the steel design data build it up (two equal flanges and a web).
KSection PlateI(double H, double BF, double tf, double tw, const Units& u) {
  KSection s;
  s.Shape = kShapeI;
  s.Depth = float(H * u.len());
  s.TopFlangeWidth = s.BottomFlangeWidth = float(BF * u.len());
  s.TopFlangeThickness = s.BottomFlangeThickness = s.FlangeThicknessC = float(tf * u.len());
  s.Width = s.WebThicknessC = float(tw * u.len());
  return s;
}

KSection WeldedI(double H, double BF, double tf, double tw, const Units& u) {
  KSection s;
  s.Shape = kShapeNonPrismatic;
  s.Depth = float(H * u.len());
  s.TopFlangeWidth = float(BF * u.len());
  s.FlangeThicknessC = float(tf * u.len());
  s.WebThicknessC = float(tw * u.len());
  return s;
}

// Every row the combination writes, in a space and a plane model: one load
// case (the critical one) is the extreme of a single component only, so that
// the combination writes its whole force set in one row pair and nowhere
// else; the other cases each carry one of N, M33, M22 alone, a little larger
// than the critical case's, so that they hold every other row. By hand, with
// R = 21,000 T/m2 and the section's A, Wx, Wy (worked below from the plates
// or taken from the table):
//   the other cases: 0.3 R (N), 0.45 R (M33), 0.45 R (M22) each alone;
//   the critical case: 0.25 R of N, 0.4 R of M33 and of M22, raised to
//   0.35 R (N) or 0.5 R (moments) for the component it is the extreme of,
//   or with Q22 2 T, Q33 1 T or M11 0.5 T.m for those components;
//   sigma = |N| / A + |M33| / Wx + |M22| / Wy of the critical case; in a
//   plane model M22 is no moment of the frame's plane and is not combined.
// A space model's critical case fails at 1.05 to 1.15 R wherever it lies;
// without it the member passes. Checked: the row the combination put it in,
// the stored stress and its row, the flags, the result file and the member
// report, for columns and beams, three unit systems, either sign of every
// component, the critical case first or last of the cases.
TEST_F(CombinedRows, SweepOfTheCriticalCaseInEveryRowTheCombinationWrites) {
  struct Section {
    std::string name;
    std::function<KSection(const Units&)> make;
    double A, Wx, Wy;
  };
  // A web of 10 mm: a thinner one (380 / 8 = 47.5) is past the limit of
  // a column's web, (1.3 + 0.15 x 0.29^2) x sqrt(E / R) = 41.5, in
  // compression alone.
  const double H = 0.4, BF = 0.2, tf = 0.01, tw = 0.01, hw = H - 2 * tf;
  const double Aw = 2 * BF * tf + hw * tw, IX = (BF * H * H * H - (BF - tw) * hw * hw * hw) / 12;
  const double IY = 2 * tf * BF * BF * BF / 12 + hw * tw * tw * tw / 12;
  std::vector<Section> sections = {
      {"welded I", [&](const Units& u) { return WeldedI(H, BF, tf, tw, u); }, Aw, IX / (H / 2), IY / (BF / 2)},
      {"plate I", [&](const Units& u) { return PlateI(H, BF, tf, tw, u); }, Aw, IX / (H / 2), IY / (BF / 2)},
  };
  for (int row : {3, 13, 20}) {
    const ktdtIdh& r = t.tables.ISectionTable[row];
    sections.push_back({r.Name, [row](const Units&) { return Rolled(std::uint8_t(row)); }, r.A * 1e-4, r.Wx * 1e-6,
                        r.Wy * 1e-6});
  }
  const double R = 21000;
  int failing = 0, cases = 0;
  for (const Section& section : sections)
    for (std::uint8_t kind : {kMemberColumn, kMemberBeam})
      for (int problem : {kProblemSpace, kProblemPlane})
        for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
          const double perN = R * section.A, perM33 = R * section.Wx, perM22 = R * section.Wy;
          const std::vector<Case> others = {
              {0, 0, float(0.3 * perN), 0, 0, 0},   {0, 0, float(-0.3 * perN), 0, 0, 0},
              {0, float(0.45 * perM33), 0, 0, 0, 0}, {0, float(-0.45 * perM33), 0, 0, 0, 0},
              {0, 0, 0, 0, float(0.45 * perM22), 0}, {0, 0, 0, 0, float(-0.45 * perM22), 0}};
          const std::string trace = section.name + " kind " + std::to_string(kind) + " problem " +
                                    std::to_string(problem) + " unit " + std::to_string(u.lengthUnit);
          // Without the critical case the member passes.
          {
            SCOPED_TRACE(trace);
            CombinedMember member(u, problem, kind, section.make(u), 1.5);
            ASSERT_TRUE(member.Combine(others));
            ASSERT_TRUE(CheckSteelMembers(member.model, t.tables));
            for (int j = 1; j <= 3; ++j) ASSERT_EQ(member.model.Elements[1].Sections[j].PASS, 1) << j;
          }
          for (int target = 1; target <= (problem == kProblemSpace ? 12 : 6); ++target)
            for (bool sameSigns : {true, false})
              for (bool criticalFirst : {false, true}) {
                SCOPED_TRACE(trace + " row " + std::to_string(target) + (sameSigns ? " same" : " mixed") +
                             (criticalFirst ? " first" : " last"));
                const int component = (target - 1) / 2;
                const double sign = target % 2 == 1 ? 1 : -1, other = sameSigns ? sign : -sign;
                Case critical = {0, float(other * 0.4 * perM33), float(other * 0.25 * perN), 0,
                                 float(other * 0.4 * perM22), 0};
                const double raised[6] = {2, 0.5 * perM33, 0.35 * perN, 1, 0.5 * perM22, 0.5};
                critical[static_cast<std::size_t>(component)] = float(sign * raised[component]);
                const bool space = problem == kProblemSpace;
                const double sigma = std::fabs(critical[kN]) / section.A + std::fabs(critical[kM33]) / section.Wx +
                                     (space ? std::fabs(critical[kM22]) / section.Wy : 0);
                std::vector<Case> all = others;
                all.insert(criticalFirst ? all.begin() : all.end(), critical);
                const double toModel = u.force() / (u.len() * u.len());

                CombinedMember member(u, problem, kind, section.make(u), 1.5);
                ASSERT_TRUE(member.Combine(all));
                Model& m = member.model;
                const Kpt& e = m.Elements[1];
                ASSERT_EQ(e.CombinedForces[1].size(), space ? 13u : 7u);
                // The combination wrote the critical case in the target row.
                const ForceRow& written = e.CombinedForces[1][static_cast<std::size_t>(target)];
                const double perMoment = u.force() * u.len();
                ASSERT_NEAR(written[kN], critical[kN] * u.force(), 1e-4 * perN * u.force());
                ASSERT_NEAR(written[kM33], critical[kM33] * perMoment, 1e-4 * perM33 * perMoment);
                if (space) {
                  ASSERT_NEAR(written[kM22], critical[kM22] * perMoment, 1e-4 * perM22 * perMoment);
                }
                notices.notices.clear();
                ASSERT_TRUE(CheckSteelMembers(m, t.tables));
                ++cases;
                for (int j = 1; j <= 3; ++j) {
                  ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma * toModel, 1e-4 * sigma * toModel) << j;
                  ASSERT_NEAR(e.SteelResults->SteelSigmaRow[j][kM33], written[kM33], 1e-6 * perM33 * perMoment) << j;
                  ASSERT_EQ(e.Sections[j].OKSTRENGTH, sigma > R ? 0 : 1) << j;
                  if (sigma > R) {
                    ASSERT_EQ(e.Sections[j].PASS, 0) << j;
                  }
                }
                failing += sigma > R;
                const FileRow file =
                    FirstStationRow(member.File(kind == kMemberColumn ? kSteelColumnResults : kSteelBeamResults));
                ASSERT_NEAR(file.sigma, sigma / 10, 1.0);
                ASSERT_EQ(file.strength, sigma > R ? "KoD" : "Dat");
                // The member report window's line of station 1: USPLN in
                // the nine characters after number (5), position (8) and
                // section (10).
                const std::vector<std::string> report = SteelReportLines(m, t.tables, 1, kind);
                ASSERT_EQ(report.size(), 3u);
                ASSERT_NEAR(std::stod(report[0].substr(23, 9)), sigma / 10, 1.0) << report[0];
              }
        }
  EXPECT_EQ(cases, 5 * 2 * 18 * 2 * 2 * 3);
  EXPECT_EQ(failing, 5 * 2 * 12 * 2 * 2 * 3);
}


KSection Pipe(double D, double t, const Units& u) {
  KSection s;
  s.Shape = kShapeRound;
  s.OuterDiameter = float(D * u.len());
  s.WallThickness = float(t * u.len());
  return s;
}

// A pipe 200 x 6 designed as a truss member of a space model, 3 m, pulled by
// N 20 T and bent by M33 and M22 1.5 T.m each (its ends held against
// turning): A = pi (0.2^2 - 0.188^2) / 4 = 3.6568e-3 m2, I = pi (0.2^4 -
// 0.188^4) / 64 = 1.7219e-5 m4, W = I / 0.1 = 1.7219e-4 m3. N / A + M33 / W
// + M22 / W = 5,469 + 8,711 + 8,711 = 22,892 T/m2 = 1.09 R: it fails, where
// N / A alone passed. With its moments released at both ends (rows of N
// alone) it passes at 5,469 as before.
TEST_F(CombinedRows, ATrussMemberIsCheckedWithTheBendingItsRowsCarry) {
  const double D = 0.2, tw = 0.006, d = D - 2 * tw;
  const double A = M_PI * (D * D - d * d) / 4, Wp = M_PI * (D * D * D * D - d * d * d * d) / 64 / (D / 2);
  ASSERT_NEAR(20 / A + 3 / Wp, 22892, 5);
  for (bool released : {false, true}) {
    SCOPED_TRACE(released ? "released" : "bent");
    const Units u;
    CombinedMember member(u, kProblemSpace, kMemberTruss, Pipe(D, tw, u), 3);
    const float M = released ? 0.0f : 1.5f;
    ASSERT_TRUE(member.Combine({{0, M, 20, 0, M, 0}}));
    Model& m = member.model;
    ASSERT_TRUE(CheckSteelMembers(m, t.tables));
    const Kpt& e = m.Elements[1];
    const double sigma = 20 / A + (released ? 0 : 3 / Wp);
    for (int j : {1, 3}) {
      EXPECT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma, 1e-4 * sigma) << j;
      EXPECT_EQ(e.Sections[j].OKSTRENGTH, released ? 1 : 0) << j;
      EXPECT_EQ(e.Sections[j].PASS, released ? 1 : 0) << j;
    }
    // The truss file: USPLN (kG/cm2) and KNCL of station 1.
    std::istringstream lines(member.File(kSteelTrussResults));
    bool seen = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("   7 ", 0) != 0) continue;
      seen = true;
      EXPECT_NE(line.find(released ? "Đạt" : "KoĐ"), std::string::npos) << line;
      std::istringstream fields(line.substr(11));
      std::vector<std::string> f;
      for (std::string w; fields >> w;) f.push_back(w);
      ASSERT_GE(f.size(), 3u) << line;  // "ống", "200,6", USPLN
      EXPECT_NEAR(std::stod(f[2]), sigma / 10, 1.0) << line;
    }
    EXPECT_TRUE(seen);
  }
}


// phi of the standard for slenderness lambda, worked here from its three
// ranges of lambda_bar = lambda sqrt(R / E).
double HandPhi(double lambda, double R, double E) {
  const double lb = lambda * std::sqrt(R / E);
  if (lb <= 2.5) return 1 - (0.073 - 5.53 * R / E) * lb * std::sqrt(lb);
  if (lb <= 4.5) return 1.47 - 13 * R / E - (0.371 - 27.3 * R / E) * lb + (0.0275 - 5.53 * R / E) * lb * lb;
  return 332 / (lb * lb * (51 - lb));
}

// The standard's check of a pressed member of closed section (a box, or a
// solid rectangle) bent about its stronger axis, out of the plane of that
// bending, worked here from its rule: N / (c phi_y A), phi_y of lambda_y
// about the weaker axis, mx = Ms / N x A / W of the stronger axis; c =
// beta / (1 + alpha mx) up to mx = 5 with alpha 0.6 up to 1 and 0.55 + 0.05
// mx above, beta 1 up to lambda_c = 3.14 sqrt(E / R) and sqrt(phi_c /
// phi_y) beyond; from mx = 10 on c = 1 / (1 + mx phi_y / phi_b), phi_b = 1
// for closed sections; between, c5 (2 - 0.2 mx) + c10 (0.2 mx - 1).
// The same rule for an I (an open section, `closed` false), worked from the
// standard: alpha 0.7 up to mx = 1 and 0.65 + 0.05 mx to 5; from mx = 10 on
// c = 1 / (1 + mx phi_y / phi_b), phi_b taken here as 1, the most the
// standard lets it be, so this c is the largest the rule can give and N / (c
// phi_y A) the least.
double HandC(double mx, double lambdaY, double R, double E, bool closed) {
  const double phiY = HandPhi(lambdaY, R, E), lc = 3.14 * std::sqrt(E / R);
  const double beta = lambdaY <= lc ? 1 : std::sqrt(HandPhi(lc, R, E) / phiY);
  const double a1 = closed ? 0.6 : 0.7, a0 = closed ? 0.55 : 0.65;
  const auto upToFive = [&](double m) { return beta / (1 + (m <= 1 ? a1 : a0 + 0.05 * m) * m); };
  const auto fromTen = [&](double m) { return 1 / (1 + m * phiY); };
  if (mx <= 5) return upToFive(mx);
  if (mx >= 10) return fromTen(mx);
  return upToFive(5) * (2 - 0.2 * mx) + fromTen(10) * (0.2 * mx - 1);
}
double HandClosedC(double mx, double lambdaY, double R, double E) { return HandC(mx, lambdaY, R, E, true); }

// eta of the standard's table for an I bent in the plane of its web, by its
// ratio of one flange's area to the web's (0.25, 0.5, 1 and straight lines
// between), at the reduced slenderness lambda_bar and m.
double HandIEta(double flangeToWeb, double lambdaBar, double m) {
  double e25, e50, e100;
  if (lambdaBar > 5) {
    e25 = 1.2, e50 = 1.25, e100 = 1.3;
  } else if (m > 5) {
    e25 = 1.2, e50 = 1.25, e100 = 1.4 - 0.02 * lambdaBar;
  } else {
    e25 = 1.45 - 0.05 * m - 0.01 * (5 - m) * lambdaBar;
    e50 = 1.75 - 0.1 * m - 0.02 * (5 - m) * lambdaBar;
    e100 = 1.9 - 0.1 * m - 0.02 * (6 - m) * lambdaBar;
  }
  const double r = std::clamp(flangeToWeb, 0.25, 1.0);
  return r <= 0.5 ? e25 + (e50 - e25) * (r - 0.25) / 0.25 : e50 + (e100 - e50) * (r - 0.5) / 0.5;
}

double HandClosedOutOfPlane(double N, double Ms, double A, double W, double lambdaY, double R, double E) {
  const double mx = Ms / N * A / W;
  return N / (HandClosedC(mx, lambdaY, R, E) * HandPhi(lambdaY, R, E) * A);
}

// Truss members of a space and a plane model, as the combination writes
// their rows, pulled or pressed (N 20 T) and bent by M33 and M22 of either
// sign, or with their moments released at both ends (0, or the noise of an
// analysis), in three unit systems.
// By hand, with the section's A, W33, W22 and its least radius i (3 m, R
// 21,000, E 2.1e7 T/m2): a pipe or a rectangle is checked for |N| / A (|N| /
// (phi A) pressed, phi from lambda = 3 / i) + |M33| / W33 + |M22| / W22
// (M22 only in a space model), failing above R; an I is checked as an I
// beam, whose strength N / A + |M33| / Wx + |M22| / Wy fails it above R (and
// N / (phi A) holds as before); a member of angles or a channel, whose
// section moduli the check does not know, is named and passes nothing. With
// the moments released every member is checked for N alone, as before.
TEST_F(CombinedRows, SweepOfTrussMembersWithTheBendingTheirRowsCarry) {
  struct Section {
    std::string name;
    std::function<KSection(const Units&)> make;
    enum { kSum, kIBeam, kUnjudged } rule;
    double A = 0, W33 = 0, W22 = 0, i = 0;
  };
  const double D = 0.2, tp = 0.006, d = D - 2 * tp;
  const double Ap = M_PI * (D * D - d * d) / 4, Ip = M_PI * (D * D * D * D - d * d * d * d) / 64;
  const double b = 0.08, h = 0.12;
  const double H = 0.3, BF = 0.15, tf = 0.01, tw = 0.008, hw = H - 2 * tf;
  const double Aw = 2 * BF * tf + hw * tw, IXw = (BF * H * H * H - (BF - tw) * hw * hw * hw) / 12;
  const double IYw = 2 * tf * BF * BF * BF / 12 + hw * tw * tw * tw / 12;
  const ktdtIdh& r = t.tables.ISectionTable[15];
  std::vector<Section> sections = {
      {"pipe", [&](const Units& u) { return Pipe(D, tp, u); }, Section::kSum, Ap, Ip / (D / 2), Ip / (D / 2),
       std::sqrt(Ip / Ap)},
      {"rectangle",
       [&](const Units& u) {
         KSection k;
         k.Shape = kShapeRectangle;
         k.Width = float(b * u.len());
         k.Depth = float(h * u.len());
         return k;
       },
       Section::kSum, b * h, b * h * h / 6, h * b * b / 6, b / std::sqrt(12.0)},
      {"welded I", [&](const Units& u) { return WeldedI(H, BF, tf, tw, u); }, Section::kIBeam, Aw, IXw / (H / 2),
       IYw / (BF / 2), std::sqrt(IYw / Aw)},
      {r.Name, [](const Units&) { return Rolled(15); }, Section::kIBeam, r.A * 1e-4, r.Wx * 1e-6, r.Wy * 1e-6,
       r.iy / 100},
      {"2 angles",
       [](const Units&) {
         KSection k;
         k.Shape = kShapeDoubleEqualAngle;
         k.TableRow = 20;
         k.ProfileCount = 2;
         return k;
       },
       Section::kUnjudged},
  };
  const double R = 21000, E = 2.1e7;
  int over = 0, judged = 0;
  for (const Section& section : sections)
    for (int problem : {kProblemSpace, kProblemPlane})
      for (float N : {20.0f, -20.0f})
        for (float M : {0.0f, 2e-6f, 0.5f, -3.0f, 6.0f})
          for (float M22 : {0.6f, -0.6f})
            for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
              SCOPED_TRACE(section.name + " problem " + std::to_string(problem) + " N " + std::to_string(N) +
                           " M " + std::to_string(M) + " M22 " + std::to_string(M22) + " unit " +
                           std::to_string(u.lengthUnit));
              // 2e-6 T.m is the noise an analysis leaves at a released end.
              const bool space = problem == kProblemSpace, released = std::fabs(M) < 1e-4;
              const float m22 = released ? 0.0f : M22;
              CombinedMember member(u, problem, kMemberTruss, section.make(u), 3);
              ASSERT_TRUE(member.Combine({{0, M, N, 0, m22, 0}}));
              Model& m = member.model;
              notices.notices.clear();
              ASSERT_TRUE(CheckSteelMembers(m, t.tables));
              const Kpt& e = m.Elements[1];
              bool named = false;
              for (const std::string& n : notices.notices)
                named = named || (n.find(kUncheckedMembersText) == 0 && n.find("phần tử 7 ") != std::string::npos);
              if (section.rule == Section::kUnjudged) {
                ASSERT_EQ(named, !released);
                if (!released) {
                  for (int j : {1, 3}) ASSERT_EQ(e.Sections[j].PASS + e.Sections[j].OKSTRENGTH, 0) << j;
                }
                continue;
              }
              ASSERT_FALSE(named);
              ++judged;
              const double phi = N < 0 ? HandPhi(3 / section.i, R, E) : 1;
              const double bending = std::fabs(M) / section.W33 + (space ? std::fabs(m22) / section.W22 : 0);
              const double axial = std::fabs(N) / (section.A * phi);
              double sigma = section.rule == Section::kSum
                                 ? axial + bending
                                 : std::max(axial, std::fabs(N) / section.A + bending);
              // The rectangle (depth 0.12 across M33, width 0.08) pressed and
              // bent about its stronger axis also buckles out of its plane,
              // lambda_y = 3 / (0.08 / sqrt(12)) = 129.9.
              if (section.name == "rectangle" && N < 0 && !released)
                sigma = std::max(sigma, HandClosedOutOfPlane(std::fabs(N), std::fabs(M), section.A, section.W33,
                                                             3 / section.i, R, E));
              const double toModel = u.force() / (u.len() * u.len());
              for (int j : {1, 3}) {
                ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma * toModel, 2e-4 * sigma * toModel) << j;
                if (sigma > R * 1.0001) {
                  ASSERT_EQ(e.Sections[j].OKSTRENGTH, 0) << j;
                  ASSERT_EQ(e.Sections[j].PASS, 0) << j;
                } else if (section.rule == Section::kSum || released) {
                  ASSERT_EQ(e.Sections[j].OKSTRENGTH, 1) << j;
                }
              }
              over += sigma > R;
              // The truss file: USPLN follows the section ("ống 200,6" is
              // two words, the others one) after the marker (11).
              std::istringstream lines(member.File(kSteelTrussResults));
              bool seen = false;
              for (std::string line; std::getline(lines, line);) {
                if (line.rfind("   7 ", 0) != 0) continue;
                seen = true;
                std::istringstream fields(line.substr(11));
                std::vector<std::string> f;
                for (std::string w; fields >> w;) f.push_back(w);
                const std::size_t at = !f.empty() && f[0] == "ống" ? 2 : 1;
                ASSERT_GT(f.size(), at) << line;
                ASSERT_NEAR(std::stod(f[at]), sigma / 10, 1.0) << line;
                if (sigma > R * 1.0001) {
                  ASSERT_NE(line.find("KoĐ"), std::string::npos) << line;
                }
              }
              ASSERT_TRUE(seen);
            }
  EXPECT_EQ(judged, 4 * 2 * 2 * 5 * 2 * 3);
  EXPECT_GT(over, 20);
}

// The lines of element 7 in a truss result file.
using TrussLine = steeltest::ResultLine;
std::vector<TrussLine> TrussLines(const std::string& text) { return steeltest::ElementLines(text, 7); }

// Truss members whose ends are released and that carry a load along their
// length, as the combination writes them: rows of N alone at both ends and,
// at mid-length, the span moment (M33 and, in a space model, M22) with the
// same N. By hand (3 m, R 21,000, E 2.1e7 T/m2), the mid-length station of
// a pipe or a rectangle is checked for |N| / A (|N| / (phi A) pressed) +
// |M33| / W33 + |M22| / W22; the pipe 200 x 6 pulled by 20 T under M33 3
// T.m: 20 / 3.6568e-3 + 3 / 1.7219e-4 = 5,469 + 17,422 = 22,891 T/m2 = 1.09
// R, failing where its ends (5,469) pass. The station is stored, flagged and
// written in the truss file; a member whose rows carry N alone everywhere
// keeps its two end lines.
TEST_F(CombinedRows, SweepOfTrussMembersBentBetweenReleasedEnds) {
  struct Section {
    std::string name;
    std::function<KSection(const Units&)> make;
    double A, W33, W22, i;
  };
  const double D = 0.2, tp = 0.006, d = D - 2 * tp;
  const double Ap = M_PI * (D * D - d * d) / 4, Ip = M_PI * (D * D * D * D - d * d * d * d) / 64;
  ASSERT_NEAR(20 / Ap + 3 / (Ip / (D / 2)), 22891, 5);
  const double b = 0.08, h = 0.12;
  const std::vector<Section> sections = {
      {"pipe", [&](const Units& u) { return Pipe(D, tp, u); }, Ap, Ip / (D / 2), Ip / (D / 2), std::sqrt(Ip / Ap)},
      {"rectangle",
       [&](const Units& u) {
         KSection k;
         k.Shape = kShapeRectangle;
         k.Width = float(b * u.len());
         k.Depth = float(h * u.len());
         return k;
       },
       b * h, b * h * h / 6, h * b * b / 6, b / std::sqrt(12.0)},
  };
  const double R = 21000, E = 2.1e7;
  int failing = 0, passing = 0;
  for (const Section& section : sections)
    for (int problem : {kProblemSpace, kProblemPlane})
      for (float N : {20.0f, -20.0f})
        for (float M : {0.0f, 0.3f, 3.0f, -3.0f})
          for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
            SCOPED_TRACE(section.name + " problem " + std::to_string(problem) + " N " + std::to_string(N) + " M " +
                         std::to_string(M) + " unit " + std::to_string(u.lengthUnit));
            const bool space = problem == kProblemSpace;
            CombinedMember member(u, problem, kMemberTruss, section.make(u), 3);
            ASSERT_TRUE(member.Combine({{0, M, N, 0, M / 4, 0}}, {0, 1, 0}));
            Model& m = member.model;
            ASSERT_TRUE(CheckSteelMembers(m, t.tables));
            const Kpt& e = m.Elements[1];
            const double phi = N < 0 ? HandPhi(3 / section.i, R, E) : 1;
            const double axial = std::fabs(N) / (section.A * phi);
            const double bending = std::fabs(M) / section.W33 + (space ? std::fabs(M) / 4 / section.W22 : 0);
            const double toModel = u.force() / (u.len() * u.len());
            const std::vector<TrussLine> lines = TrussLines(member.File(kSteelTrussResults));
            ASSERT_EQ(lines.size(), M == 0 ? 2u : 3u);
            // Pressed and bent about its stronger axis, the rectangle buckles
            // out of its plane under the span moment at every station.
            const double outOfPlane = section.name == "rectangle" && N < 0 && M != 0
                                          ? HandClosedOutOfPlane(std::fabs(N), std::fabs(M), section.A,
                                                                 section.W33, 3 / section.i, R, E)
                                          : 0;
            for (int j = 1; j <= 3; ++j) {
              if (M == 0 && j == 2) continue;
              const double sigma = std::max(axial + (j == 2 ? bending : 0), outOfPlane);
              ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma * toModel, 2e-4 * sigma * toModel) << j;
              ASSERT_EQ(e.Sections[j].OKSTRENGTH, sigma > R ? 0 : 1) << j << " " << sigma;
              ASSERT_EQ(e.Sections[j].PASS, sigma > R ? 0 : 1) << j << " " << sigma;
              const TrussLine& line = lines[static_cast<std::size_t>(M == 0 ? (j + 1) / 2 - 1 : j - 1)];
              ASSERT_NEAR(line.position, 1.5 * (j - 1), 1e-6) << j;
              const std::size_t at = !line.fields.empty() && line.fields[0] == "ống" ? 2 : 1;
              ASSERT_GT(line.fields.size(), at + 5) << j;
              ASSERT_NEAR(std::stod(line.fields[at]), sigma / 10, 1.0) << j;
              ASSERT_EQ(line.fields[at + 5], sigma > R ? "KoĐ" : "Đạt") << j;
              (sigma > R ? failing : passing) += 1;
            }
            // The result database holds the same stations, as the file does.
            if (u.lengthUnit != kLengthM) continue;
            const auto table = member.TrussTable(t.tables);
            ASSERT_EQ(table.size(), lines.size());
            for (std::size_t k = 0; k < table.size(); ++k) {
              const int j = M == 0 ? 2 * static_cast<int>(k) + 1 : static_cast<int>(k) + 1;
              const double sigma = std::max(axial + (j == 2 ? bending : 0), outOfPlane);
              ASSERT_NEAR(table[k].position, 1.5 * (j - 1), 1e-6) << j;
              ASSERT_NEAR(table[k].sigma, sigma / 10, 0.05) << j;
              ASSERT_EQ(table[k].strength, sigma > R ? "KoD" : "Dat") << j;
            }
          }
  EXPECT_GT(failing, 20);
  EXPECT_GT(passing, 20);
}

// A pressed truss member of a solid square bent in its plane is checked for
// |N| / (phi A) + |M| / W. The standard's rule for a member pressed and bent
// is N / (phi_e A) <= R, phi_e read from its table by the reduced
// slenderness lambda_bar = lambda sqrt(R / E) and m = M A / (N W) (the
// table's own section, eta 1). At table rows lambda_bar 1 to 4 and columns m
// 0.5 to 5 (R / E = 1 / 1000, square 0.1 m, N -20 T), the check's stress is
// never below the standard's: it passes no member the standard fails.
TEST_F(CombinedRows, APressedAndBentTrussSquareIsCheckedNoLessThanTheStandardsRule) {
  const double a = 0.1, A = a * a, W = a * a * a / 6, i = a / std::sqrt(12.0), N = 20;
  // phi_e of the standard's table, rows lambda_bar 1, 2, 3, 4; columns m
  // 0.5, 1, 2, 5.
  const double phiE[4][4] = {{0.778, 0.653, 0.484, 0.259},
                             {0.653, 0.536, 0.397, 0.222},
                             {0.52, 0.425, 0.32, 0.187},
                             {0.394, 0.33, 0.256, 0.158}};
  const double ms[4] = {0.5, 1, 2, 5};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      for (int problem : {kProblemPlane, kProblemSpace}) {
        const double lambdaBar = r + 1, L = lambdaBar * std::sqrt(1000.0) * i, M = ms[c] * N * W / A;
        SCOPED_TRACE("lambda_bar " + std::to_string(lambdaBar) + " m " + std::to_string(ms[c]));
        const Units u;
        KSection square;
        square.Shape = kShapeRectangle;
        square.Width = square.Depth = static_cast<float>(a);
        CombinedMember member(u, problem, kMemberTruss, square, L);
        ASSERT_TRUE(member.Combine({{0, static_cast<float>(M), static_cast<float>(-N), 0, 0, 0}}));
        ASSERT_TRUE(CheckSteelMembers(member.model, t.tables));
        const double standard = N / (phiE[r][c] * A);
        for (int j : {1, 3})
          EXPECT_GE(member.model.Elements[1].SteelResults->SteelMaxSigma[j], standard) << j;
      }
}

// phi_e of the standard's table (rows lambda_bar 0.5 to 14, columns m 0.1
// to 20), read here by straight lines between its entries, the inputs held
// to its range.
double HandPhiE(const PhiEArray& t, double lambdaBar, double m) {
  const double lb = std::clamp(lambdaBar, t[2][1], t[kPhiERows][1]);
  const double mm = std::clamp(m, t[1][2], t[1][kPhiEColumns]);
  const auto across = [&](int row) {
    for (int k = 3; k <= kPhiEColumns; ++k)
      if (t[1][k] >= mm)
        return t[row][k - 1] + (t[row][k] - t[row][k - 1]) * (mm - t[1][k - 1]) / (t[1][k] - t[1][k - 1]);
    return t[row][2];
  };
  for (int i = 3; i <= kPhiERows; ++i)
    if (t[i][1] >= lb) {
      const double a = across(i - 1), b = across(i);
      return a + (b - a) * (lb - t[i - 1][1]) / (t[i][1] - t[i - 1][1]);
    }
  return across(2);
}

// Pressed truss members of box, solid rectangle, square box, pipe, welded I
// and rolled I bent in either plane (M33 in a plane model, M22 alone in a
// space model), as the combination writes their rows, over slenderness 30 to
// 150 and more, m 0.1 to 20, out-of-plane length 1 to 2 times the in-plane
// one, in three unit systems. Each verdict is held to the standard's
// eccentric compression checks worked here (R 21,000, E 2.1e7 T/m2, limit
// 150):
//   in the plane of bending: N / (phi_e A) <= R, phi_e of the table at the
//   reduced slenderness of that plane and m1 = eta m, eta 1 for the closed
//   sections and pipe (the table's own section kind), an I bent in its
//   web's plane eta of its flange-to-web ratio (HandIEta: the welded I 300 x
//   200 x 10 x 12 has 200 x 12 / (276 x 10) = 0.87);
//   out of it, for a section bent about its stronger axis (none for the
//   pipe and the square box): N / (c phi_y A) <= R, c = beta / (1 + alpha
//   mx) with the closed sections' alpha (HandClosedC) or the I's 0.7, 0.65 +
//   0.05 mx (HandC, open); an I bent about its weaker axis, N / (phi_x A)
//   where lambda_x is the larger;
//   lambda_max <= 150.
// Wherever the standard fails the member, the run fails it. Wherever the run
// fails it, the standard does, or the sum the run has always taken (N /
// (phi(lambda_max) A) + M / W) or the out-of-plane stress within 5 % (c held
// to its value at mx = 5 beyond it, and to 5 c5 / mx just below 5) lies
// above R.
TEST_F(CombinedRows, SweepOfPressedTrussMembersBentInEitherPlaneAgainstTheStandard) {
  struct Section {
    std::string name;
    double depth, width, wall;  // wall 0: solid; width 0: pipe of diameter depth; an I: its web
    double flange = 0;           // a welded I's flange thickness (0: not a welded I)
    int tableRow = 0;            // a rolled I's row of the section table (0: not a rolled I)
  };
  const std::vector<Section> sections = {{"box 200 x 100", 0.2, 0.1, 0.006},
                                         {"box laid flat 100 x 200", 0.1, 0.2, 0.006},
                                         {"rectangle 120 x 80", 0.12, 0.08, 0},
                                         {"square box 150", 0.15, 0.15, 0.006},
                                         {"pipe 200 x 6", 0.2, 0, 0.006},
                                         {"welded I 300 x 200", 0.3, 0.2, 0.01, 0.012},
                                         {"rolled I of table row 20", 0, 0, 0, 0, 20}};
  const double R = 21000, E = 2.1e7, N = 20;
  const PhiEArray& table = t.tables.PhiETable;
  int standardFails = 0, outOfPlaneGoverns = 0, passes = 0, runs = 0;
  int iFails = 0, iPasses = 0, iOutOfPlaneGoverns = 0;
  for (const Section& sec : sections)
    for (double L : {1.5, 3.0, 5.0, 7.0})
      for (double muY : {1.0, 1.5, 2.0})
        for (double m : {0.1, 0.5, 1.0, 2.0, 3.0, 4.8, 5.0, 7.0, 10.0, 14.0, 20.0})
          for (bool major : {true, false})
            for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
              // Properties of the section by hand.
              double A, I33, I22, W33, W22;
              const double h = sec.depth, b = sec.width, w = sec.wall;
              KSection k;
              const double tf = sec.flange, hw = h - 2 * tf;
              const bool isI = tf > 0 || sec.tableRow > 0;
              double flangeToWeb = 0;  // one flange's area over the web's
              if (sec.tableRow > 0) {
                // The table's own properties (cm, cm2, cm4, cm3; plates mm).
                const ktdtIdh& r = t.tables.ISectionTable[static_cast<std::size_t>(sec.tableRow)];
                A = r.A * 1e-4, I33 = r.Jx * 1e-8, I22 = r.Jy * 1e-8, W33 = r.Wx * 1e-6, W22 = r.Wy * 1e-6;
                flangeToWeb = r.b * r.t / ((r.h - 2 * r.t) * r.d);
                k = Rolled(static_cast<std::uint8_t>(sec.tableRow));
              } else if (tf > 0) {
                A = 2 * b * tf + hw * w;
                I33 = (b * h * h * h - (b - w) * hw * hw * hw) / 12;
                I22 = 2 * tf * b * b * b / 12 + hw * w * w * w / 12;
                W33 = I33 / (h / 2), W22 = I22 / (b / 2);
                flangeToWeb = b * tf / (hw * w);
                k = WeldedI(h, b, tf, w, u);
              } else if (b == 0) {
                const double d = h - 2 * w;
                A = M_PI * (h * h - d * d) / 4;
                I33 = I22 = M_PI * (h * h * h * h - d * d * d * d) / 64;
                W33 = W22 = I33 / (h / 2);
                k.Shape = kShapeRound;
                k.OuterDiameter = float(h * u.len());
                k.WallThickness = float(w * u.len());
              } else if (w == 0) {
                A = b * h;
                I33 = b * h * h * h / 12, I22 = h * b * b * b / 12;
                W33 = I33 / (h / 2), W22 = I22 / (b / 2);
                k.Shape = kShapeRectangle;
                k.Depth = float(h * u.len());
                k.Width = float(b * u.len());
              } else {
                const double hi = h - 2 * w, bi = b - 2 * w;
                A = b * h - bi * hi;
                I33 = (b * h * h * h - bi * hi * hi * hi) / 12, I22 = (h * b * b * b - hi * bi * bi * bi) / 12;
                W33 = I33 / (h / 2), W22 = I22 / (b / 2);
                k.Shape = kShapeBox;
                k.Depth = float(h * u.len());
                k.Width = float(b * u.len());
                k.BoxWeb = k.BoxWeb2 = k.TopFlangeThickness = k.BottomFlangeThickness = float(w * u.len());
              }
              const double i33 = std::sqrt(I33 / A), i22 = std::sqrt(I22 / A);
              const double lx = L / i33, ly = muY * L / i22, lmax = std::max(lx, ly);
              const double W = major ? W33 : W22, M = m * N * W / A;
              SCOPED_TRACE(sec.name + " L " + std::to_string(L) + " muY " + std::to_string(muY) + " m " +
                           std::to_string(m) + (major ? " M33" : " M22") + " unit " + std::to_string(u.lengthUnit));
              // The standard.
              const double lambdaIn = major ? lx : ly, lambdaOut = major ? ly : lx;
              const double lambdaBarIn = lambdaIn * std::sqrt(R / E);
              // An I bent in the plane of its web reads the table at m1 = eta
              // m; in the plane of its flanges the hand takes eta 1, the
              // table's own section (the run takes more), so its stress is
              // the least the rule gives.
              const double eta = isI && major ? HandIEta(flangeToWeb, lambdaBarIn, m) : 1;
              const double inPlane = N / (HandPhiE(table, lambdaBarIn, eta * m) * A);
              const double bent = major ? I33 : I22, other = major ? I22 : I33;
              // An I bent about its stronger axis: N / (c phi_y A) with the
              // open section's alpha (HandC, open); bent about its weaker axis
              // it buckles about the stronger one as a plain strut where that
              // is the more slender, N / (phi_x A).
              const double outOfPlane =
                  isI ? (major ? N / (HandC(m, lambdaOut, R, E, false) * HandPhi(lambdaOut, R, E) * A)
                                  : (lx > ly ? N / (HandPhi(lx, R, E) * A) : 0))
                  : bent > other * (1 + 1e-9) ? HandClosedOutOfPlane(N, M, A, W, lambdaOut, R, E)
                                              : 0;
              const bool failsStandard = inPlane > R || outOfPlane > R || lmax > 150;
              // What the run has always taken, and the band it may add.
              const double sum = N / (HandPhi(lmax, R, E) * A) + M / W;
              const bool mayFail = failsStandard || sum > R || 1.05 * outOfPlane > R;
              // The run.
              CombinedMember member(u, major ? kProblemPlane : kProblemSpace, kMemberTruss, k, L);
              member.model.Elements[1].LengthFactorY = static_cast<float>(muY);
              const float mf = static_cast<float>(M);
              ASSERT_TRUE(member.Combine({{0, major ? mf : 0.0f, static_cast<float>(-N), 0, major ? 0.0f : mf, 0}}));
              ASSERT_TRUE(CheckSteelMembers(member.model, t.tables));
              ++runs;
              const Kpt& e = member.model.Elements[1];
              const bool fails = e.Sections[1].PASS == 0;
              ASSERT_EQ(e.Sections[3].PASS, e.Sections[1].PASS);
              if (failsStandard) {
                ASSERT_TRUE(fails) << inPlane << " " << outOfPlane << " " << lmax;
              }
              if (fails) {
                ASSERT_TRUE(mayFail) << sum << " " << outOfPlane;
              }
              // The file says what the flags say.
              const std::vector<TrussLine> lines = TrussLines(member.File(kSteelTrussResults));
              ASSERT_FALSE(lines.empty());
              const std::vector<std::string>& f = lines.front().fields;
              const std::size_t at = !f.empty() && (f[0] == "ống" || f[0] == "Hộp") ? 2 : 1;
              ASSERT_GT(f.size(), at + 5);
              ASSERT_EQ(f[at + 5], e.Sections[1].OKSTRENGTH != 0 ? "Đạt" : "KoĐ");
              standardFails += failsStandard;
              iFails += isI && failsStandard, iPasses += isI && !fails;
              iOutOfPlaneGoverns += isI && major && outOfPlane > R && inPlane <= R && lmax <= 150;
              outOfPlaneGoverns += outOfPlane > R && sum <= R && lmax <= 150;
              passes += !fails;
            }
  EXPECT_EQ(runs, 7 * 4 * 3 * 11 * 2 * 3);
  EXPECT_GT(standardFails, 100);
  EXPECT_GE(outOfPlaneGoverns, 5);
  EXPECT_GT(passes, 100);
  EXPECT_GT(iFails, 50);
  EXPECT_GT(iPasses, 50);
  EXPECT_GE(iOutOfPlaneGoverns, 5);
}

// Box 200 x 100 x 6 and solid rectangle 120 x 80 pressed by 20 T and bent
// about both axes at once (a space model's M33 and M22), 3 and 5 m, the
// out-of-plane length 1 and 2 times the in-plane one. The standard adds,
// beside the checks in each plane, N / (phi_exy A) <= R with phi_exy =
// phi_ey (0.6 c^(1/3) + 0.4 c^(1/4)), phi_ey of the table at lambda_bar_y
// and m_y (eta 1), c of the bending about the stronger axis (HandClosedC);
// wherever that fails the member, the run fails it.
TEST_F(CombinedRows, APressedClosedSectionBentAboutBothAxesIsNoMoreLenientThanTheStandard) {
  struct Section {
    const char* name;
    double h, b, wall;
  };
  const double R = 21000, E = 2.1e7, N = 20;
  const PhiEArray& table = t.tables.PhiETable;
  int fails = 0;
  for (const Section& sec : {Section{"box", 0.2, 0.1, 0.006}, Section{"rectangle", 0.12, 0.08, 0}})
    for (double L : {3.0, 5.0})
      for (double muY : {1.0, 2.0})
        for (double mx : {0.5, 2.0, 5.0, 10.0})
          for (double my : {0.5, 2.0}) {
            const double hi = sec.h - 2 * sec.wall, bi = sec.b - 2 * sec.wall;
            const double A = sec.b * sec.h - (sec.wall > 0 ? bi * hi : 0);
            const double I33 = (sec.b * std::pow(sec.h, 3) - (sec.wall > 0 ? bi * std::pow(hi, 3) : 0)) / 12;
            const double I22 = (sec.h * std::pow(sec.b, 3) - (sec.wall > 0 ? hi * std::pow(bi, 3) : 0)) / 12;
            const double W33 = I33 / (sec.h / 2), W22 = I22 / (sec.b / 2);
            const double ly = muY * L / std::sqrt(I22 / A);
            const double M33 = mx * N * W33 / A, M22 = my * N * W22 / A;
            const double c = HandClosedC(mx, ly, R, E);
            const double phiEY = std::min(HandPhiE(table, ly * std::sqrt(R / E), my), HandPhi(ly, R, E));
            const double phiEXY = phiEY * (0.6 * std::cbrt(c) + 0.4 * std::pow(c, 0.25));
            const bool standardFails = N / (phiEXY * A) > R;
            SCOPED_TRACE(std::string(sec.name) + " L " + std::to_string(L) + " muY " + std::to_string(muY) + " mx " +
                         std::to_string(mx) + " my " + std::to_string(my));
            KSection k;
            k.Shape = sec.wall > 0 ? kShapeBox : kShapeRectangle;
            k.Depth = float(sec.h), k.Width = float(sec.b);
            if (sec.wall > 0) k.BoxWeb = k.BoxWeb2 = k.TopFlangeThickness = k.BottomFlangeThickness = float(sec.wall);
            CombinedMember member(Units{}, kProblemSpace, kMemberTruss, k, L);
            member.model.Elements[1].LengthFactorY = float(muY);
            member.model.Elements[1].CompressionSlenderness = 400;
            ASSERT_TRUE(member.Combine({{0, float(M33), float(-N), 0, float(M22), 0}}));
            ASSERT_TRUE(CheckSteelMembers(member.model, t.tables));
            if (standardFails) {
              ASSERT_EQ(member.model.Elements[1].Sections[1].PASS, 0);
              ++fails;
            }
          }
  EXPECT_GT(fails, 10);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The fields of the result file's line of station 1 of element 7.
std::vector<std::string> FirstStationFields(const std::string& text) {
  std::istringstream lines(text);
  std::vector<std::string> out;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("   7 ", 0) != 0) continue;
    std::istringstream fields(line);
    for (std::string f; fields >> f;) out.push_back(f);
    break;
  }
  return out;
}

// A pressed welded I 200 x 100, flanges 8, web 6 mm, 4 m both ways, as a
// column, a beam and a truss member, its compression limit typed in the
// steel design data ("0" is taken by the dialog, as any limit not below 0),
// in three unit systems. By hand:
//   A = 2 x 0.1 x 0.008 + 0.184 x 0.006 = 2.704e-3 m2;
//   Iy = 2 x 0.008 x 0.1^3 / 12 + 0.184 x 0.006^3 / 12 = 1.33664e-6 m4,
//   iy = sqrt(1.33664e-6 / 2.704e-3) = 0.022234 m, lambda_y = 4 / 0.022234
//   = 179.9 (lambda_x = 4 / 0.08129 = 49.2): past every limit the standard
//   sets a pressed member (120 main columns, 150 other columns and
//   compressed members, ...);
//   the stresses are small: phi_y of lambda_bar 179.9 x sqrt(21000 /
//   2.1e7) = 5.689 is 332 / (5.689^2 (51 - 5.689)) = 0.2264, N / (phi_y A)
//   = 2 / (0.2264 x 2.704e-3) = 3,267 T/m2 = 0.16 R, M / Wx = 0.05 /
//   1.78689e-4 = 280 T/m2.
// A limit of 0 passes no slenderness, in the truss pass as in the I passes:
// the column and the pressed beam printed "Dat" for lambda 180 with it. Held
// to 200 the member passes; to 150 it fails.
TEST_F(CombinedRows, APressedIHeldToATypedLimitOfZeroPassesNoSlenderness) {
  for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}})
    for (std::uint8_t kind : {kMemberColumn, kMemberBeam, kMemberTruss})
      for (const char* limit : {"0", "150", "200"}) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(kind) + " limit " + limit + " unit " +
                     std::to_string(u.lengthUnit));
        SteelForm form;
        form.compressionSlenderness = limit;
        form.strength = "1", form.shearStrength = "1", form.modulus = "1";
        Kpt buffer;
        ASSERT_TRUE(ReadSteelForm(form, buffer).ok());
        CombinedMember member(u, kProblemPlane, kind, WeldedI(0.2, 0.1, 0.008, 0.006, u), 4);
        member.model.Elements[1].CompressionSlenderness = buffer.CompressionSlenderness;
        ASSERT_TRUE(member.Combine({{0, 0.05f, -2, 0, 0, 0}}));
        ASSERT_TRUE(CheckSteelMembers(member.model, t.tables));
        const KSection& s = member.model.Elements[1].Sections[1];
        const bool passes = std::string(limit) == "200";
        EXPECT_NEAR(s.LAMMAX, 179.9, 0.1);
        EXPECT_EQ(s.PASS, passes ? 1 : 0);
        if (kind == kMemberTruss) {
          EXPECT_EQ(s.OKSLENDER, passes ? 1 : 0);
          continue;
        }
        EXPECT_EQ(s.OKSTRENGTH, 1);
        EXPECT_EQ(s.OKSTABILITY, passes ? 1 : 0);
        const std::vector<std::string> f =
            FirstStationFields(member.File(kind == kMemberColumn ? kSteelColumnResults : kSteelBeamResults));
        ASSERT_GE(f.size(), 9u);
        EXPECT_EQ(f[1][0] == '*', !passes) << f[1];
        EXPECT_EQ(f[8], passes ? "Dat" : "KoD");
      }
}

}  // namespace
}  // namespace zeb
