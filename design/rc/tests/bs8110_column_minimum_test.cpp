// A column designed by BS 8110 holds that standard's least steel when the
// engineer takes the column dialog as it opens, and a smaller minimum typed
// is shown in the column file as below the standard's.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "design/rc/tests/engine_column_fixture.h"

namespace zeb {
namespace {

using engine_column::ColumnCase;
using engine_column::ColumnRun;

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The column of both tests: 40 cm (square, or round with `round`), 3 m,
// pinned at both ends, 10 T down at its head, analysed by our engine,
// combined and designed under `code` with the column dialog's form (a
// minimum typed when `typed` is not empty).
void DesignLoadedColumn(ColumnRun& run, bool round, int code, const char* typed, const char* unit) {
  ColumnCase c;
  c.round = round;
  c.b = c.h = 0.4;
  c.length = 3;
  c.segments = 2;
  c.headZ = -10;
  c.unit = unit;
  engine_column::AnalyseAndCombine(c, run);
  ASSERT_TRUE(run.ok);
  engine_column::Design(run, code, [&](RcFrameForm& f) {
    if (*typed) f.minRatio = typed;
  });
  ASSERT_TRUE(run.notices.empty()) << run.notices[0];
}

// A column 40 x 40 cm, 3 m, pinned at both ends, 10 T down at its head and
// nothing across it (N = -10 T all along). BS 8110 3.12.5.3: at least 0.4 %
// of the gross section, 0.004 x 40 x 40 = 6.40 cm2; the section asks less
// (N emin = 10 T x 2 cm is 0.2 T.m, against 0.45 fcu Ac = 0.45 x 162.5 x
// 1600 = 117 T of concrete alone), so each station holds exactly 6.40 (the
// dialog's old default 0.05 % gave 0.80). Typed 0.05 the design keeps the
// engineer's 0.80 and the file says it is below the standard's. Under code 1
// the default stays 0.05 % (0.05 % x 40 x 36 = 0.72 cm2 a face) and no note.
TEST(Bs8110ColumnMinimum, TheDialogsDefaultIsTheStandardsAndLessIsShown) {
  const std::string note = "Hàm lượng thép tối thiểu 0.05 % nhỏ hơn 0.4 % của BS 8110.";
  for (int code : {kCode5574Bs8110, kCode356Bs8110, kCode5574}) {
    for (const char* typed : {"", "0.05"}) {
      for (const char* unit : {"m", "cm", "mm"}) {
        SCOPED_TRACE(std::to_string(code) + " '" + typed + "' " + unit);
        ColumnRun run;
        DesignLoadedColumn(run, false, code, typed, unit);
        if (HasFatalFailure()) return;
        const Kpt& e = run.model.Elements[1];
        const bool bs = code != kCode5574;
        const std::string tct = FileText(run.folder.path() / "COT.tct");
        for (std::size_t s = 1; s <= e.StationCount; ++s) {
          const StationDesignResult& r = e.RcResults->StationResults[s];
          if (bs) {
            EXPECT_NEAR(r.AsTotal, *typed ? 0.80 : 6.40, 1e-3) << s;
          } else {
            EXPECT_NEAR(r.ColAsA1, 0.72, 1e-3) << s;
          }
        }
        EXPECT_EQ(tct.find(note) != std::string::npos, bs && *typed);
        if (bs) {
          EXPECT_NE(tct.find(*typed ? "   0.80" : "   6.40"), std::string::npos);
        }
      }
    }
  }
}

// A round column of 40 cm diameter, 3 m, pinned at both ends, 10 T down at
// its head. BS 8110 3.12.5.3 takes the least steel of the gross section:
// 0.004 x pi x 40^2 / 4 = 0.004 x 1256.6 = 5.03 cm2 (the section asks less:
// 0.45 fcu Ac = 0.45 x 162.5 x 1257 = 92 T of concrete alone for 10 T). The
// ratio of the core inside the 4 cm cover, pi x 16^2 = 804.2 cm2, gave
// 0.004 x 804.2 = 3.22 cm2, below the standard. Under code 1 the ratio stays
// the core's: 0.05 % x 804.2 = 0.40 cm2.
TEST(Bs8110ColumnMinimum, ARoundColumnHoldsTheStandardsShareOfItsGrossSection) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110, kCode5574}) {
    for (const char* unit : {"m", "cm", "mm"}) {
      SCOPED_TRACE(std::to_string(code) + " " + unit);
      ColumnRun run;
      DesignLoadedColumn(run, true, code, "", unit);
      if (HasFatalFailure()) return;
      const Kpt& e = run.model.Elements[1];
      const double least = code == kCode5574 ? 0.0005 * 804.25 : 0.004 * 1256.64;
      for (std::size_t s = 1; s <= e.StationCount; ++s) {
        const StationDesignResult& r = e.RcResults->StationResults[s];
        EXPECT_NEAR(r.AsTotalMin, least, 0.01) << s;
        EXPECT_NEAR(r.AsTotal, least, 0.01) << s;
      }
    }
  }
}

}  // namespace
}  // namespace zeb
