// The model database's steel tables, which drawings made elsewhere read,
// as a run over a column the engine analysed gives them: each column end
// carries the steel its bars need anywhere along the column, and a member
// the design refused is left out and named, never written as plain steel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "db/database.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/column_check_by_hand.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using engine_column::ColumnCase;
using engine_column::ColumnRun;

const fs::path kTemplates = fs::path(ZEB_SOURCE_DIR) / "template";

// The rows of a table, each its columns as numbers.
std::vector<std::vector<double>> Rows(const fs::path& file, const std::string& table) {
  std::vector<std::vector<double>> rows;
  auto db = db::OpenDatabase(file);
  if (!db) return rows;
  auto t = db->OpenTable(table);
  if (!t) return rows;
  for (bool row = t->First(); row; row = t->Next()) {
    std::vector<double> values;
    for (int c = 0; c < t->ColumnCount(); ++c) {
      const db::Cell v = t->Value(c);
      values.push_back(v.kind == db::Cell::Kind::Integer ? double(v.integer)
                       : v.kind == db::Cell::Kind::Real  ? v.real
                                                          : NAN);
    }
    rows.push_back(values);
  }
  return rows;
}

// The model database as the export command writes it, every element.
fs::path ExportModel(const ColumnRun& run, std::vector<std::string>& notices) {
  const fs::path file = run.folder.path() / "COT_slv.sqlite";
  AccessExportOptions o;
  o.TargetPath = file;
  ScopedNoticeRecorder recorder;
  ScopedProgressRecorder progress;
  EXPECT_TRUE(ExportToAccess(run.model, kExportModel, o, kTemplates, rc_test::BuiltInTables()));
  notices = recorder.notices;
  return file;
}

// 250# (grade 3) under the TCVN 5574-91 codes, B20 (class 7) under the
// TCXDVN 356:2005 ones; AII bars, AI ties, covers 4 cm, bars pinned at both
// ends (effective length 1.0 L), symmetric faces, minimum 0.1 %.
void ColumnData(RcFrameForm& f, int code, const char* unit) {
  f.grade = code == kCode356 || code == kCode356Bs8110 ? 7 : 3;
  f.mainGroup = 2;
  f.stirrupGroup = 1;
  f.minRatio = "0.1";
  f.restraint = 3;
  f.lengthFactor = "1.00";
  const std::string cover = std::string(unit) == "cm" ? "4" : std::string(unit) == "mm" ? "40" : "0.04";
  f.coverA1 = f.coverA2 = cover;
}

// A column 30 x 30 cm, 3.6 m, pinned at both ends, 20 T down at its head and
// 4 T across it at mid-height (stations every 0.9 m). By statics N = -20 T
// all along; M = P L / 4 = 4 x 3.6 / 4 = 3.6 T.m at mid-height, falling
// straight to 0 at both ends (1.8 T.m at 0.9 and 2.7 m). In the space model
// the column is also pushed 2 T along Y at mid-height: the other moment is
// 2 x 3.6 / 4 = 1.8 T.m there, 0 at the ends.
//
// The steel the ends must carry for the bars that run the column: that of
// mid-height, worked by hand in the judge.
//  - Codes 1 and 4: the face areas of each plane (the axis-2 design, the
//    plane of M33 that the result file of the steel along axis 2 shows, in
//    columns 3 and 4; the axis-3 design, of M22, in 5 and 6: they were
//    written the other way round, 3.6 T.m's faces where 1.8 T.m's stand),
//    each checked by the standard's equilibrium (column_check_by_hand.h)
//    at N 20,000 kG and its plane's M (360,000 or 180,000 kG.cm), l0 = 360
//    cm, covers 4 cm, all of it long-term (the one case is dead load). The
//    ends alone ask the minimum, 0.1 % x 30 x (30 - 4) = 0.78 cm2 a face,
//    which the table gave before; at mid-height e0 = 360000 / 20000 + 30/25
//    = 19.2 cm and equal faces leave x = N / (Rn b) = 20000 / (110 x 30) =
//    6.06 cm: the faces must carry N (eta e0 + 11) - Rn b x (26 - x/2) over
//    Ra (26 - 4), about 2.5 cm2 each, and the judge refuses 0.78.
//  - Codes 3 and 5: the total area (column 3), held by a strain analysis of
//    BS 8110's block with the standard's additional moments (le = 360 cm,
//    le/h = 12: au = 144/2000 x 30 = 2.16 cm K), fcu 0.65 x 250 (code 3) or
//    0.65 x 256.9 (code 5, B20), fy 3000: it must carry Mh 360,000 kG.cm
//    (and Mb 180,000 in the space model) with N 20,000 kG.
// And no stricter than that: each end carries exactly the largest the run
// gave any station.
TEST(ColumnSteelsExport, EachEndCarriesTheLargestSteelAlongTheColumn) {
  for (bool space : {false, true}) {
    for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
      for (const char* unit : {"m", "cm", "mm"}) {
        SCOPED_TRACE(std::string(space ? "space " : "plane ") + std::to_string(code) + " " + unit);
        ColumnCase c;
        c.headZ = -20;
        c.midX = 4;
        c.space = space;
        c.midY = space ? 2 : 0;
        c.unit = unit;
        ColumnRun run;
        engine_column::AnalyseAndCombine(c, run);
        ASSERT_TRUE(run.ok);
        engine_column::Design(run, code, [&](RcFrameForm& f) { ColumnData(f, code, unit); });
        // A space column under BS 8110 is designed for its face bars on either pair of faces, as the frames of
        // both its planes draw them; this one is refused there, and a refused column is left out of the table
        // (RefusedMembersAreLeftOutAndNamed).
        if (space && (code == kCode5574Bs8110 || code == kCode356Bs8110) && !run.notices.empty()) continue;
        ASSERT_TRUE(run.notices.empty()) << run.notices[0];
        const Kpt& e = run.model.Elements[1];
        ASSERT_EQ(e.StationCount, 5);
        std::vector<std::string> notices;
        const fs::path file = ExportModel(run, notices);
        EXPECT_TRUE(notices.empty());
        const auto rows = Rows(file, "ColumnSteels");
        ASSERT_EQ(rows.size(), 2u);
        const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
        const bool is356 = code == kCode356 || code == kCode356Bs8110;
        // The run's largest over the stations (mid-height, station 3).
        float largest33 = 0, largest22 = 0, largestTotal = 0;
        for (std::size_t s = 1; s <= 5; ++s) {
          const StationDesignResult &r = e.RcResults->StationResults[s], &r2 = e.RcResults->StationResults2[s];
          largest33 = std::max({largest33, r.ColAsA1, r.ColAsA2});
          largest22 = std::max({largest22, r2.ColAsA1, r2.ColAsA2});
          largestTotal = std::max(largestTotal, r.AsTotal);
        }
        const double N = 20000, M33 = 360000, M22 = space ? 180000 : 0;
        for (const auto& row : rows) {
          ASSERT_EQ(row.size(), 9u);
          if (bs) {
            const double As = row[2] / 100;
            EXPECT_NEAR(As, largestTotal, 1e-3);
            const double fcu = code == kCode356Bs8110 ? 0.65 * 256.9 : 0.65 * 250;
            EXPECT_GE(rc_test::StandardMomentsMargin(30, 30, 4, 360, N, M22, M33, As, fcu, 3000), 1 - 1e-4) << As;
            continue;
          }
          DesignMaterials m;
          RcMaterialsChoice choice = is356 ? rc_test::ClassB20AII() : rc_test::Grade250AII();
          ASSERT_TRUE(LookUpRcMaterials(is356 ? ConcreteStandard::k356 : ConcreteStandard::k5574, choice, m));
          const double f1 = row[2] / 100, f2 = row[3] / 100;
          EXPECT_NEAR(std::max(f1, f2), largest33, 1e-3);
          EXPECT_TRUE(rc_test::ColumnCarriesByHand(is356, m, 30, 30, 360, 4, 4, N, M33, N, M33, f1, f2))
              << f1 << " " << f2;
          EXPECT_FALSE(rc_test::ColumnCarriesByHand(is356, m, 30, 30, 360, 4, 4, N, M33, N, M33, 0.78, 0.78));
          if (space) {
            const double g1 = row[4] / 100, g2 = row[5] / 100;
            EXPECT_NEAR(std::max(g1, g2), largest22, 1e-3);
            EXPECT_TRUE(rc_test::ColumnCarriesByHand(is356, m, 30, 30, 360, 4, 4, N, M22, N, M22, g1, g2))
                << g1 << " " << g2;
          } else {
            // A plane model's column is designed in the plane of M33 alone.
            EXPECT_EQ(row[4], 0);
            EXPECT_EQ(row[5], 0);
          }
        }
      }
    }
  }
}

// A member the design refused is left out of its table and named; a designed
// one beside it (another run) is written. A 30 x 30 cm column of 3.6 m
// under 1,000 T: the concrete alone would need 1e6 / 110 = 9,091 cm2, ten
// times its 900 cm2, so no steel carries it (codes 1, 3, 4, 5). The same
// member given beam data under 40 T across its middle: M = 40 x 3.6 / 4 =
// 36 T.m = 3.6e6 kG.cm, while 30 x 30 of 250# with its most steel (x =
// alpha0 h0, compression steel up to the limit) carries far less: A0 Rn b h0^2
// = 0.428 x 110 x 30 x 26^2 = 954,769 kG.cm for the concrete, and the limit
// areas the beam routine states are below what 36 T.m asks (codes 1, 4).
TEST(ColumnSteelsExport, RefusedMembersAreLeftOutAndNamed) {
  struct Case {
    int code;
    bool beam;
  } cases[] = {{kCode5574, false}, {kCode5574Bs8110, false}, {kCode356, false}, {kCode356Bs8110, false},
               {kCode5574, true},  {kCode356, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.code) + (k.beam ? " beam" : " column"));
    ColumnCase c;
    if (k.beam) {
      c.midX = 40;
    } else {
      c.headZ = -1000;
      c.midX = 1;
    }
    ColumnRun run;
    engine_column::AnalyseAndCombine(c, run);
    ASSERT_TRUE(run.ok);
    engine_column::Design(run, k.code, [&](RcFrameForm& f) { ColumnData(f, k.code, "m"); }, k.beam);
    ASSERT_EQ(run.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1."});
    std::vector<std::string> notices;
    const fs::path file = ExportModel(run, notices);
    EXPECT_TRUE(Rows(file, "ColumnSteels").empty());
    EXPECT_TRUE(Rows(file, "BeamSteels").empty());
    EXPECT_EQ(Rows(file, "Frames").size(), 1u);
    EXPECT_EQ(notices, std::vector<std::string>{std::string(kSteelLeftOutText) + "1."});
  }
}

}  // namespace
}  // namespace zeb
