// A pile cap that the design run refuses says why, with the numbers: the
// pile, its force and the capacity it passes, the height it lacks, or a
// moment on a single pile, the block at the tips; a pad footing the
// pressure its soil cannot bear or the punching its height cannot; and the
// construction sheet carries the mark that the design failed. Hand values
// are worked here from statics, in m/T, cm/kG and mm/kN.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cad/document.h"
#include "cad/draw.h"
#include "cad/dxf.h"
#include "combination/reactions.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/foundation_report.h"
#include "foundation/pile_cap.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
  const char* lengthSymbol;
  const char* forceSymbol;
  double l() const { return LengthUnitFactor(kLengthM, length); }
  double f() const { return ForceUnitFactor(kForceT, force); }
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT, "m", "T"},
                             {"cm/kG", kLengthCm, kForceKg, "cm", "kG"},
                             {"mm/kN", kLengthMm, kForceKn, "mm", "kN"}};
// Each unit system with the words STAAD's input names it by and those its
// output prints it with.
struct StaadUnits {
  UnitSystem u;
  const char* unit;
  const char* printed;
};
const StaadUnits kStaadUnits[] = {
    {kUnits[0], "METER MTON", "MTON METE"}, {kUnits[1], "CM KG", "KG   CM  "}, {kUnits[2], "MMS KN", "KN   MMS "}};

constexpr const char* kFailedTitle = "Các móng sau không đạt yêu cầu, kết quả thiết kế không dùng được:";

// A cap checked as it stands (DesignMode 0): 1.5 x 1.5 m, `h` thick, 1.5 m
// deep, its piles at `piles` (m from the centre, in this order), every row
// FZ, MX, MY (T, T.m); all turned into the units u, in SmallModel (0.3 m
// piles of 60 T in compression and 20 T in uplift).
Model CheckedCap(const UnitSystem& u, std::vector<std::pair<float, float>> piles, float h, float fz, float mx,
                 float my) {
  Model m = test::SmallModel();
  const double l = u.l(), f = u.f();
  test::ScaleIntoUnits(m, u.length, u.force, l, f);
  KMong cap = test::PileCapData();
  cap.DesignMode = 0;
  cap.PlanSizeX = cap.PlanSizeY = float(1.5 * l);
  cap.FootingHeight = float(h * l);
  cap.Depth = float(1.5 * l);
  cap.ColumnSizeX = cap.ColumnSizeY = float(0.4 * l);
  cap.Piles.assign(1, PileRow{});
  for (auto [x, y] : piles) {
    PileRow p;
    p.X = float(x * l);
    p.Y = float(y * l);
    cap.Piles.push_back(p);
  }
  cap.MinPileCount = static_cast<std::uint8_t>(piles.size());
  test::SetAllRows(cap, 0, 0, float(fz * f), float(mx * f * l), float(my * f * l));
  m.Foundations = {KMong{}, cap};
  return m;
}

std::string FailedNotice(const ScopedNoticeRecorder& notices) {
  for (const std::string& n : notices.notices)
    if (n.rfind(kFailedTitle, 0) == 0) return n;
  return {};
}

// Every text of the construction sheet of foundation 1 as the report
// window exports it to a DXF file and a drawing program reads it back, one
// a line.
std::string SheetTexts(const Model& m) {
  CadDocument doc;
  SetupDetailDrawingStyles(doc);
  DrawFoundationDetail(doc, m, m.Foundations[1], true, 0, 0, kDetailConstruction, test::BuiltInTables());
  readertest::TempFolder dir;
  const std::filesystem::path file = dir.path() / "MONG.DXF";
  CadDocument exported;
  if (!WriteDxf(doc, file) || !ReadDxf(file.string(), exported)) {
    ADD_FAILURE() << "the sheet is not exported";
    return {};
  }
  std::string texts;
  for (const CadEntity& e : exported.Entities())
    if (!e.text.empty()) texts += e.text + "\n";
  return texts;
}

// The four piles of a 1.5 m cap at (+-0.45, +-0.45), the pressed corner
// (0.45, 0.45) first: numbered across the plan it is pile 4. Rigid-cap
// statics (the cap and fill 1.5 x 1.5 x 1.5 x 2 = 6.75 T at the centre, the
// lever 1.0 m below the 1.5 m depth): (200 + 6.75) / 4 = 51.6875, MX 30 on
// four piles at 0.45 m: 30 x 0.45 / (4 x 0.45^2) = 16.667, MY -20 turned on
// the base to +20: 11.111; pile 4 carries 79.47 T against 60 T.
TEST(RefusedCap, TheDesignRunNamesThePileItsForceAndTheCapacity) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Model m = CheckedCap(kUnits[0], {{0.45f, 0.45f}, {-0.45f, 0.45f}, {0.45f, -0.45f}, {-0.45f, -0.45f}}, 1.0f, 200,
                       30, -20);
  const double force = (200 + 1.5 * 1.5 * 1.5 * 2) / 4 + 30 * 0.45 / (4 * 0.45 * 0.45) + 20 * 0.45 / (4 * 0.45 * 0.45);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  DesignFoundations(m, 1);
  ASSERT_EQ(m.Foundations[1].PileCapOk, 0);
  ASSERT_EQ(m.Foundations[1].Piles[1].Number, 4);
  const std::string told = FailedNotice(notices);
  EXPECT_NE(told.find("\nMóng 1 (nút 1): đài cọc. Cọc 4 chịu nén " + FloatToField(2, force) +
                      " T lớn hơn sức chịu nén 60.00 T (tổ hợp 1)."),
            std::string::npos)
      << told;
  const std::string sheet = SheetTexts(m);
  EXPECT_NE(sheet.find("MÓNG KHÔNG ĐẠT YÊU CẦU"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("Cọc 4 chịu nén " + FloatToField(2, force) + " T lớn hơn sức chịu nén 60.00 T"),
            std::string::npos)
      << sheet;
}

// The number written after `prefix` in `text`, NaN when the prefix is not there.
double NumberAfter(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return std::nan("");
  return std::stod(text.substr(at + prefix.size()));
}

// Every way a checked cap is refused, and one that passes, in m/T, cm/kG and
// mm/kN, the failing row in any slot of the twelve (the others FZ 100 T,
// which four piles carry at (100 + 6.75) / 4 = 26.69 T), moments of either
// sign: the design run names the pile by its number across the plan, its
// force and the capacity by rigid-cap statics worked here, the height
// against the least one (10 cm of head, 20 bars of 12 mm, the cover), or a
// moment on a single pile; the construction sheet carries the mark and the
// same reason; a cap that passes is named nowhere and its sheet unmarked.
TEST(RefusedCap, SweepEveryRefusalIsNamedWithItsNumbersInEveryUnitSystem) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const std::vector<std::pair<float, float>> four = {
      {0.45f, 0.45f}, {-0.45f, 0.45f}, {0.45f, -0.45f}, {-0.45f, -0.45f}};  // numbered 4, 3, 2, 1
  const double w = 1.5 * 1.5 * 1.5 * 2, arm = 0.45 / (4 * 0.45 * 0.45);
  enum Kind { Pressed, Pulled, Thin, Single, Passes };
  struct Case {
    const char* name;
    Kind kind;
    std::vector<std::pair<float, float>> piles;
    float h, fz, mx, my;
    int row;
    int pile;      // the number of the pile named
    double force;  // its force in T by statics (pressed or pulled)
  };
  const Case cases[] = {
      {"pressed +x +y", Pressed, four, 1.0f, 200, 30, -20, 1, 4, (200 + w) / 4 + 30 * arm + 20 * arm},
      {"pressed -x -y", Pressed, four, 1.0f, 200, -30, 20, 7, 1, (200 + w) / 4 + 30 * arm + 20 * arm},
      {"pressed -x +y", Pressed, four, 1.0f, 220, 25, 15, 12, 3, (220 + w) / 4 + 25 * arm + 15 * arm},
      {"pulled -x -y", Pulled, four, 1.0f, 20, 60, -2, 1, 1, -((20 + w) / 4 - 60 * arm - 2 * arm)},
      {"pulled +x +y", Pulled, four, 1.0f, 20, -60, 2, 5, 4, -((20 + w) / 4 - 60 * arm - 2 * arm)},
      {"too thin", Thin, four, 0.30f, 100, 0, 0, 3, 0, 0},
      {"one pile, a moment", Single, {{0, 0}}, 1.0f, 30, 5, 0, 9, 0, 0},
      {"passes", Passes, four, 1.0f, 100, 10, -10, 2, 0, 0},
  };
  for (const UnitSystem& u : kUnits)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << u.name << ", " << c.name);
      // The other rows: FZ 100 T on four piles, 30 T on one (36.75 T with the cap).
      Model m = CheckedCap(u, c.piles, c.h, c.piles.size() == 1 ? 30 : 100, 0, 0);
      KMong& cap = m.Foundations[1];
      cap.ReactionRows[c.row] = {0, 0, float(c.fz * u.f()), float(c.mx * u.f() * u.l()), float(c.my * u.f() * u.l()),
                                 0};
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      DesignFoundations(m, 1);
      const std::string told = FailedNotice(notices);
      const std::string sheet = SheetTexts(m);
      const std::string unit = std::string(" ") + u.forceSymbol;
      if (c.kind == Passes) {
        EXPECT_EQ(cap.PileCapOk, 1);
        EXPECT_TRUE(told.empty()) << told;
        EXPECT_EQ(sheet.find(kFailedDesignMark), std::string::npos) << sheet;
        continue;
      }
      ASSERT_EQ(cap.PileCapOk, 0);
      const std::string head = "\nMóng 1 (nút 1): đài cọc. ";
      ASSERT_NE(told.find(head), std::string::npos) << told;
      std::string reason;
      if (c.kind == Pressed || c.kind == Pulled) {
        const bool pressed = c.kind == Pressed;
        const std::string lead = "Cọc " + std::to_string(c.pile) + (pressed ? " chịu nén " : " chịu nhổ ");
        const double capacity = (pressed ? 60 : 20) * u.f();
        EXPECT_NEAR(NumberAfter(told, head + lead), c.force * u.f(), 0.006 * u.f()) << told;
        reason = unit + (pressed ? " lớn hơn sức chịu nén " : " lớn hơn sức chịu nhổ ") + FloatToField(2, capacity) +
                 unit + " (tổ hợp " + std::to_string(c.row) + ").";
        EXPECT_NE(told.find(reason), std::string::npos) << told;
        EXPECT_NEAR(NumberAfter(sheet, lead), c.force * u.f(), 0.006 * u.f()) << sheet;
        // Nothing else is said of a cap whose height passes.
        EXPECT_EQ(told.find("Chiều cao"), std::string::npos) << told;
      } else if (c.kind == Thin) {
        const double least = (0.10 + 20 * 12 / 1000.0) * u.l() + cap.CoverA2;
        reason = std::string("Chiều cao đài ") + FloatToField(2, 0.30 * u.l()) + " " + u.lengthSymbol +
                 " nhỏ hơn chiều cao tối thiểu " + FloatToField(2, least) + " " + u.lengthSymbol + ".";
        EXPECT_NE(told.find(head + reason), std::string::npos) << told;
      } else {
        reason = "Một cọc không chịu được mô men (tổ hợp " + std::to_string(c.row) + ").";
        EXPECT_NE(told.find(head + reason), std::string::npos) << told;
      }
      EXPECT_NE(sheet.find(kFailedDesignMark), std::string::npos) << sheet;
      EXPECT_NE(sheet.find(reason), std::string::npos) << sheet;
    }
}

// A column of `down` T standing on joint 1 as STAAD prints its support
// reaction (its second axis up) in `unit` ("METER MTON", "CM KG", "MMS KN"),
// read by the program's reader and combined with the load case alone: the
// model in STAAD's units with foundation 1 under the joint.
bool ReadStaadColumn(Model& model, const readertest::TempFolder& dir, const char* unit, const char* printed,
                     double down) {
  const std::filesystem::path input = dir.path() / "COT.STD";
  std::ofstream(input, std::ios::binary) << "STAAD SPACE COLUMN\nUNIT " << unit
                                          << "\nJOINT COORDINATES\n1 0 0 0; 2 0 3 0\nMEMBER INCIDENCES\n1 1 2\n"
                                             "MEMBER PROPERTY\n1 PRI YD 0.4 ZD 0.4\nSUPPORTS\n1 FIXED\nLOAD 1 "
                                             "DOWN\nJOINT LOAD\n2 FY "
                                          << -down << "\nPERFORM ANALYSIS\nPRINT SUPPORT REACTIONS\nFINISH\n";
  char row[128];
  std::snprintf(row, sizeof row, "      1    1%12.3f%12.3f%12.3f%12.3f%12.3f%12.3f", 0.0, down, 0.0, 0.0, 0.0, 0.0);
  std::ofstream(dir.path() / "COT.ANL", std::ios::binary)
      << "\f                                                 PAGE NO.    1\r\n\r\n"
      << "             ****************************************************\r\n"
      << "             *                                                  *\r\n"
      << "             *           STAAD-III                              *\r\n"
      << "             *           REVISION 21.1W                        *\r\n"
      << "             *                                                  *\r\n"
      << "             ****************************************************\r\n\r\n     1. STAAD SPACE COLUMN\r\n"
      << "     2. UNIT " << unit << "\r\n    14. PRINT SUPPORT REACTIONS\r\n"
      << "\f    COLUMN                                      -- PAGE NO.    2\r\n    COLUMN\r\n\r\n"
      << "   SUPPORT REACTIONS -UNIT " << printed << "    STRUCTURE TYPE = SPACE\r\n   -----------------\r\n"
      << "   ALL UNITS ARE -- " << printed << "\r\n"
      << "  JOINT  LOAD   FORCE-X   FORCE-Y   FORCE-Z     MOM-X     MOM-Y     MOM Z\r\n"
      << "   -----------------------------------------------------------------------\r\n\r\n"
      << row << "\r\n\r\n          ************** END OF LATEST ANALYSIS RESULT **************\r\n\r\n"
      << "    15. FINISH\r\n";
  model.AnalysisDataPath = AnalysisDataPathFor(kSourceStaad, input.string());
  model.ModelPath = input.string();
  if (!RunReaderChain(model, kSourceStaad, input.string()) || !model.ReaderOk) return false;
  model.SourceProgram = kSourceStaad;
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, 1.0f, 1};
  model.LoadGroups = {Knhomtai{}, g};
  model.CombinationInputMode = kInputDirectGroups;
  return CombineSupportReactions(model) && model.FoundationCount() == 1;
}

// A checked four-pile cap whose piles hold but whose block of cap, piles and
// soil presses the soft soil at the tips beyond what it bears, in m/T, cm/kG
// and mm/kN, the column's 900 T read from STAAD's output: the reason gives
// the block's pressures in the model's units with their figures, so that
// 0.0032 kN/mm2 is not written 0.00. By statics at the tips (13.5 m): the
// piles' friction angle over their 12 m, (1.5 x 12 + 10.5 x 4) / 12 = 5
// degrees, widens the block to 1.5 - 0.3 + 2 x 12 tan(1.25) m a side; it
// carries the column, the cap with its fill (1.5^2 x 1.5 x 2 T/m3), the
// soil between the piles down to the tips and the piles' excess weight
// (2.5 T/m3 less the soil's): their sum over its area, the same at its
// centre and edges without moments; the resistances the same in every
// unit system.
TEST(RefusedCap, ABlockPressingTheTipsIsNamedWithItsPressuresReadableInEveryUnitSystem) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double side = 1.5 - 0.3 + 2 * 12 * std::tan(1.25 * std::acos(-1.0) / 180);
  const double weight = 1.5 * 1.5 * 1.5 * 2 + side * side * (1.5 * 1.8 + 10.5 * 1.7) +
                        4 * 0.3 * 0.3 * (1.5 * (2.5 - 1.8) + 10.5 * (2.5 - 1.7));
  const double centre = (900 + weight) / (side * side);  // T/m2
  std::vector<double> allowed;  // 1.2 R and R in T/m2, from the first system
  for (const StaadUnits& s : kStaadUnits) {
    const UnitSystem& u = s.u;
    SCOPED_TRACE(u.name);
    const double l = u.l(), f = u.f(), stress = f / (l * l);
    readertest::TempFolder dir;
    Model m;
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_TRUE(ReadStaadColumn(m, dir, s.unit, s.printed, 900 * f)) << (notices.notices.empty() ? "" : notices.notices[0]);
    ASSERT_EQ(m.LengthUnit, u.length);
    ASSERT_EQ(m.ForceUnit, u.force);
    ASSERT_NEAR(m.Foundations[1].ReactionRows[1][2], 900 * f, 0.001 * f);
    // The soil, the pile type and the cap as the dialogs take them.
    Model typed = test::SmallModel();
    typed.Boreholes[1] = test::Profile({test::Layer(3, 1.8f, 12, 1.5f, 800), test::Layer(30, 1.7f, 4, 0.5f, 300)});
    typed.PileTypes[1].CompressionCapacity = typed.PileTypes[1].UpliftCapacity = 1000;
    test::ScaleIntoUnits(typed, u.length, u.force, l, f);
    m.Boreholes = typed.Boreholes;
    m.PileTypes = typed.PileTypes;
    KMong& cap = m.Foundations[1];
    const KMong dialog = test::PileCapData();
    cap.FoundationKind = kFoundationPileCap;
    cap.DesignMode = 0;
    cap.BoreholeIndex = cap.PileTypeIndex = 1;
    cap.ConcreteGrade = dialog.ConcreteGrade;
    cap.MainSteelGroup = dialog.MainSteelGroup;
    cap.MinSteelRatio = dialog.MinSteelRatio;
    cap.MinBarDiameter = dialog.MinBarDiameter;
    cap.MaxBarDiameter = dialog.MaxBarDiameter;
    cap.PlanSizeX = cap.PlanSizeY = float(1.5 * l);
    cap.FootingHeight = float(1.0 * l);
    cap.Depth = float(1.5 * l);
    cap.ColumnSizeX = cap.ColumnSizeY = float(0.4 * l);
    cap.MinPileCount = 4;
    const float a = float(0.45 * l);
    test::SetPiles(cap, {{a, a}, {-a, a}, {a, -a}, {-a, -a}});
    DesignFoundations(m, 1);
    ASSERT_EQ(cap.PileCapOk, 0);
    const std::string told = FailedNotice(notices);
    const std::string unit = std::string(" ") + u.forceSymbol + "/" + u.lengthSymbol + "2";
    const std::string lead = "Khối móng quy ước ép đất ở mũi cọc: lớn nhất ";
    const double edge = NumberAfter(told, lead);
    const std::size_t at = told.find(lead);
    ASSERT_NE(at, std::string::npos) << told;
    const std::string text = told.substr(at);
    const double edgeAllowed = NumberAfter(text, "(cho phép 1.2 R = "), atCentre = NumberAfter(text, "), ở tâm ");
    const double centreAllowed = NumberAfter(text, "(cho phép R = ");
    // Every pressure to a thousandth of itself, in the model's units.
    EXPECT_NEAR(edge / stress, centre, 0.001 * centre) << text;
    EXPECT_NEAR(atCentre / stress, centre, 0.001 * centre) << text;
    EXPECT_NE(text.find(unit), std::string::npos) << text;
    if (allowed.empty()) {
      ASSERT_GT(centreAllowed, 0) << text;
      allowed = {edgeAllowed, centreAllowed};
      EXPECT_NEAR(edgeAllowed, 1.2 * centreAllowed, 0.01) << text;
    } else {
      EXPECT_NEAR(edgeAllowed / stress, allowed[0], 0.001 * allowed[0]) << text;
      EXPECT_NEAR(centreAllowed / stress, allowed[1], 0.001 * allowed[1]) << text;
    }
    // The construction sheet gives the same reason.
    const std::string sheet = SheetTexts(m);
    EXPECT_NE(sheet.find(kFailedDesignMark), std::string::npos) << sheet;
    EXPECT_NEAR(NumberAfter(sheet, lead) / stress, centre, 0.001 * centre) << sheet;
    // And the report window's check of the cap as its form shows it.
    KMong shown = cap;
    ScopedNoticeRecorder checked;
    ASSERT_TRUE(CheckReportPileCap(m, ReportFormOf(shown), shown).ok());
    std::string window;
    for (const std::string& n : checked.notices) window += n + "\n";
    EXPECT_NEAR(NumberAfter(window, lead) / stress, centre, 0.001 * centre) << window;
  }
}

// Pad footings checked as typed (DesignMode 0) on the column's load read
// from STAAD's output, 1.5 m deep, 0.4 m column at the centre, in m/T, cm/kG
// and mm/kN: one whose base the soil cannot bear, one too thin for
// punching, one that passes. A refused pad says why with its numbers, in
// the design run's notice and on its construction sheet under the mark; by
// statics the base carries the column with the footing and its fill
// (b l 1.5 x 2 T/m3) spread over b l, 1.6 x 1.6 under 300 T:
// (300 + 7.68) / 2.56 = 120.19 T/m2; the thin pad's punching load is the
// column's 60 T. The soil's resistance and the punching capacity are the
// same in every unit system, turned by hand.
TEST(RefusedPad, ARefusedPadIsNamedWithItsNumbersInEveryUnitSystem) {
  GlobalEngineeringTables() = test::BuiltInTables();
  enum Kind { Bearing, Punching, Passes };
  const struct Case {
    const char* name;
    Kind kind;
    double b, h, fz;
  } cases[] = {{"the soil cannot bear it", Bearing, 1.6, 0.5, 300},
               {"too thin to punch", Punching, 3.0, 0.2, 60},
               {"passes", Passes, 2.0, 0.5, 30}};
  for (const Case& c : cases) {
    std::vector<double> first;  // the numbers of the first system, in T and m
    for (const StaadUnits& s : kStaadUnits) {
      const UnitSystem& u = s.u;
      SCOPED_TRACE(testing::Message() << c.name << ", " << u.name);
      const double l = u.l(), f = u.f(), stress = f / (l * l);
      readertest::TempFolder dir;
      Model m;
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      ASSERT_TRUE(ReadStaadColumn(m, dir, s.unit, s.printed, c.fz * f));
      Model typed = test::SmallModel();
      test::ScaleIntoUnits(typed, u.length, u.force, l, f);
      m.Boreholes = typed.Boreholes;
      const KMong dialog = test::PadFootingData();
      KMong& pad = m.Foundations[1];
      pad.FoundationKind = kFoundationPad;
      pad.DesignMode = 0;
      pad.BoreholeIndex = 1;
      pad.ConcreteGrade = dialog.ConcreteGrade;
      pad.MainSteelGroup = dialog.MainSteelGroup;
      pad.MinSteelRatio = dialog.MinSteelRatio;
      pad.MinBarDiameter = dialog.MinBarDiameter;
      pad.MaxBarDiameter = dialog.MaxBarDiameter;
      pad.EccentricityKindX = pad.EccentricityKindY = 1;
      pad.PlanSizeX = pad.PlanSizeY = float(c.b * l);
      pad.FootingHeight = float(c.h * l);
      pad.Depth = float(1.5 * l);
      pad.ColumnSizeX = pad.ColumnSizeY = float(0.4 * l);
      DesignFoundations(m, 1);
      const std::string told = FailedNotice(notices);
      const std::string sheet = SheetTexts(m);
      if (c.kind == Passes) {
        EXPECT_EQ(pad.PadFootingOk, 1);
        EXPECT_TRUE(told.empty()) << told;
        EXPECT_EQ(sheet.find(kFailedDesignMark), std::string::npos) << sheet;
        continue;
      }
      ASSERT_EQ(pad.PadFootingOk, 0);
      const std::string head = "\nMóng 1 (nút 1): móng đơn. ";
      ASSERT_NE(told.find(head), std::string::npos) << told;
      const std::string why = told.substr(told.find(head) + head.size());
      EXPECT_NE(sheet.find(kFailedDesignMark), std::string::npos) << sheet;
      std::vector<double> numbers;
      if (c.kind == Bearing) {
        const double centre = (300 + 1.6 * 1.6 * 1.5 * 2) / (1.6 * 1.6);
        const std::string lead = "Áp lực ở tâm đáy móng ";
        EXPECT_NEAR(NumberAfter(why, lead) / stress, centre, 0.001 * centre) << why;
        EXPECT_NEAR(NumberAfter(sheet, lead) / stress, centre, 0.001 * centre) << sheet;
        const std::size_t at = why.find(lead);
        ASSERT_NE(at, std::string::npos) << why;
        const double r = NumberAfter(why.substr(at), " lớn hơn R = ") / stress;
        EXPECT_GT(r, 0) << why;
        EXPECT_LT(r, centre) << why;
        EXPECT_NE(why.find(std::string(" ") + u.forceSymbol + "/" + u.lengthSymbol + "2"), std::string::npos) << why;
        numbers = {r};
      } else {
        const std::string lead = std::string("Chiều cao móng ") + FloatToField(2, 0.2 * l) + " " + u.lengthSymbol +
                                 " không đủ chống chọc thủng: lực dọc ";
        EXPECT_NEAR(NumberAfter(why, lead) / f, 60, 0.006) << why;
        EXPECT_NEAR(NumberAfter(sheet, lead) / f, 60, 0.006) << sheet;
        const std::size_t at = why.find(lead);
        ASSERT_NE(at, std::string::npos) << why;
        const double resists = NumberAfter(why.substr(at + lead.size()), FloatToField(2, 60 * f) + " " +
                                                                              u.forceSymbol + " lớn hơn ") / f;
        EXPECT_GT(resists, 0) << why;
        EXPECT_LT(resists, 60) << why;
        numbers = {resists};
      }
      if (first.empty()) {
        first = numbers;
      } else {
        for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_NEAR(numbers[i], first[i], 0.001 * first[i]) << why;
      }
    }
  }
}

// A pad the design widens to its last trial, 1.0 + 100 x 0.1 = 11.0 m by
// 1.2 x 11.0 = 13.2 m, and whose soil still cannot bear it: refused for the
// pressure alone, never for punching at the dialog's 0.30 m, a height no
// trial reached. By statics the base at 11.0 x 13.2 carries the column's
// 9000 T with the footing and its fill (11.0 x 13.2 x 1.5 x 2 = 435.6 T):
// (9000 + 435.6) / 145.2 = 64.98 T/m2 at the centre. In m/T, cm/kG and
// mm/kN, in the design run's notice and under the sheet's mark.
TEST(RefusedPad, APadRefusedAtItsWidestIsNamedForItsPressureAlone) {
  GlobalEngineeringTables() = test::BuiltInTables();
  for (const StaadUnits& s : kStaadUnits) {
    const UnitSystem& u = s.u;
    SCOPED_TRACE(u.name);
    const double l = u.l(), f = u.f(), stress = f / (l * l);
    readertest::TempFolder dir;
    Model m;
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_TRUE(ReadStaadColumn(m, dir, s.unit, s.printed, 9000 * f));
    Model typed = test::SmallModel();
    test::ScaleIntoUnits(typed, u.length, u.force, l, f);
    m.Boreholes = typed.Boreholes;
    // The pad-design dialog's data, its lengths in the model's units.
    KMong dialog = test::PadFootingData();
    dialog.InitialHeight = float(0.3 * l);
    dialog.InitialWidth = float(1.0 * l);
    dialog.Depth = float(1.5 * l);
    m.CurrentFoundation = dialog;
    m.Foundations[1].Picked = 1;
    ApplyPadFootingDesignData(m);
    DesignFoundations(m, 1);
    const KMong& pad = m.Foundations[1];
    ASSERT_EQ(pad.PadFootingOk, 0);
    EXPECT_NEAR(pad.PlanSizeX / l, 11.0, 1e-4);
    EXPECT_NEAR(pad.PlanSizeY / l, 13.2, 1e-4);
    const std::string told = FailedNotice(notices);
    const std::string sheet = SheetTexts(m);
    const double centre = (9000 + 11.0 * 13.2 * 1.5 * 2) / (11.0 * 13.2);
    for (const std::string& text : {told, sheet}) {
      EXPECT_NEAR(NumberAfter(text, "Áp lực ở tâm đáy móng ") / stress, centre, 0.001 * centre) << text;
      EXPECT_EQ(text.find("chọc thủng"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace zeb
