/*
 * Holds the rules for one structural model's tables: appending to and clearing them, copying and
 * defaulting design settings, ordering grid lines and naming load cases. Tables are one-based:
 * entry 0 is a filler, so loops here run from 1 up to and including the count, and 0 can mean "not
 * found". Design settings are copied between elements or shells by the copy functions, and the
 * setting rules then fill in gaps and derive the bar indexes from the diameters. Unit-dependent
 * defaults are worked out from the model's current units, so those must be set first.
 */
#include "core/model.h"

#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeb {

// The model is built on the first call and shared by every caller through the reference, so a
// change made by one is seen by all.
Model& GlobalModel() {
  static Model model;
  return model;
}

// The table holds centimetres and the argument is in millimetres, hence the factor 10: an entry of
// 1.6 matches 16. The tolerance of 0.1 mm absorbs float rounding; 0 means no match.
int FindBarDiameterIndex(double diameterMm) {
  for (int i = 1; i < static_cast<int>(BarDiameters.size()); ++i) {
    if (std::fabs(10.0 * BarDiameters[i] - diameterMm) < 0.1) return i;
  }
  return 0;
}

std::size_t Model::AppendNode(KNode node, int progressLine) {
  // The index catches up with appended entries on the next lookup.
  return AppendToTable(Nodes, std::move(node), progressLine);
}

std::size_t Model::AppendElement(Kpt element, int progressLine) {
  return AppendToTable(Elements, std::move(element), progressLine);
}

std::size_t Model::AppendShell(KShell shell, int progressLine) {
  return AppendToTable(Shells, std::move(shell), progressLine);
}

namespace {

// Exchange sort by strictly greater coordinate, as the model opening has
// always ordered the lines; equal coordinates may change places.
void SortLines(std::vector<Kluoi>& lines) {
  const std::size_t n = TableCount(lines);
  for (std::size_t i = 1; i < n; ++i) {
    // Each pass leaves the smallest remaining coordinate at i: 6, 0, 3 becomes 0, 6, 3 and then 0,
    // 3, 6. The bound is inclusive because n is the last valid index.
    for (std::size_t j = i + 1; j <= n; ++j) {
      if (lines[i].Coordinate > lines[j].Coordinate) std::swap(lines[i], lines[j]);
    }
  }
}

}  // namespace

void SortGridLines(Model& model) {
  SortLines(model.GridLinesX);
  SortLines(model.GridLinesY);
  SortLines(model.GridLinesZ);
}

// The stations receive copies, not references, so this has to run again after an element's length,
// length factors or steel settings change. Under other design codes the stations are left
// untouched.
void CopySectionToStations(Model& model) {
  if (model.DesignCode != kCodeSteel) return;
  for (std::size_t e = 1; e <= model.ElementCount(); ++e) {
    Kpt& element = model.Elements[e];
    // StationCount can exceed the entries actually held; the smaller of the two keeps the loop
    // inside the table.
    const std::size_t last =
        std::min<std::size_t>(element.StationCount, TableCount(element.Sections));
    for (std::size_t k = 1; k <= last; ++k) {
      KSection& s = element.Sections[k];
      s.SteelFactorAt = element.SteelFactor;
      s.SteelStrengthAt = element.SteelStrength;
      s.SteelShearStrengthAt = element.SteelShearStrength;
      s.SteelModulusAt = element.SteelModulus;
      s.TensionSlendernessAt = element.TensionSlenderness;
      s.CompressionSlendernessAt = element.CompressionSlenderness;
      s.EffectiveLengthX = element.LengthFactorX * element.Length;
      s.EffectiveLengthY = element.LengthFactorY * element.Length;
    }
  }
}

double ReturnUnsetValue(const KSection& section, std::uint8_t selector) {
  return selector == 0 ? section.WebThicknessC : section.FlangeThicknessC;
}

// Grid lines and load cases survive. Lookups are invalidated last, since they describe the entries
// just removed.
void ClearModelTables(Model& model) {
  model.CombinationInputMode = kInputNone;
  model.Elements.clear();
  model.Elements.shrink_to_fit();
  model.Shells.clear();
  model.Shells.shrink_to_fit();
  model.Nodes.clear();
  model.Nodes.shrink_to_fit();
  model.Foundations.clear();
  model.Foundations.shrink_to_fit();
  model.InvalidateLookups();
}

// Elements stay, with joint numbers that no longer point to a node until the nodes are filled
// again.
void ClearNodesAndGridLines(Model& model) {
  model.Nodes.clear();
  model.Nodes.shrink_to_fit();
  model.GridLinesX.clear();
  model.GridLinesY.clear();
  model.GridLinesZ.clear();
  model.InvalidateLookups();
}

int ComponentCountOf(int problemKind) { return problemKind == kProblemSpace ? 6 : 3; }

// The design code itself counts unless it is steel or unset; then the code remembered for concrete
// grades is used, and TCVN 5574 when none was remembered.
int ConcreteCodeInForce(const Model& model) {
  if (model.DesignCode != kCodeSteel && model.DesignCode != 0) return model.DesignCode;
  return model.GradeCodeUnderSteel != 0 ? model.GradeCodeUnderSteel : static_cast<int>(kCode5574);
}

// The value is 0.1 tonne-force per cubic metre in model units. For kG and cm that is 0.1 * 1000 /
// 100^3 = 0.0001.
float DefaultSubgradeModulus(const Model& model) {
  const double metre = LengthUnitFactor(kLengthM, model.LengthUnit);
  return static_cast<float>(0.1 * ForceUnitFactor(kForceT, model.ForceUnit) / (metre * metre * metre));
}

float DefaultFoundationCover(const Model& model) {
  return static_cast<float>(0.04 * LengthUnitFactor(kLengthM, model.LengthUnit));
}

void SetComponentCount(Model& model) { model.ComponentCount = ComponentCountOf(model.ProblemKind); }

// Both counts must be set beforehand. Three cases and two combinations give six entries, 1 to 5
// being usable. Existing contents of both tables are discarded.
void SizeLoadCases(Model& model) {
  const std::size_t size =
      static_cast<std::size_t>(model.LoadCaseCount + model.CombinationCount) + 1;
  model.LoadCases.assign(size, KLoadCase{});
  model.LoadCasesEdit.assign(size, KLoadCase{});
}

void OfferGridCoordinate(std::vector<Kluoi>& lines, double coordinate) {
  // Whichever line takes it, nothing changes: the search runs from the
  // newest line, which joints listed level by level meet first.
  for (std::size_t i = TableCount(lines); i >= 1; --i) {
    if (std::fabs(static_cast<double>(lines[i].Coordinate) - coordinate) < 0.001) return;
  }
  Kluoi line;
  line.Coordinate = static_cast<float>(coordinate);
  // An empty table first gets its filler entry, so that the new line lands at index 1.
  if (lines.empty()) lines.resize(1);
  lines.push_back(std::move(line));
}

// Each bit of the mask selects a group, and unselected groups keep the target's values. The
// stirrup diameter travels with the concrete settings but its index has a separate bit, so copying
// only the former leaves the old index until ApplyDesignSettingRules derives it again.
void CopyElementDesignFields(const Kpt& from, Kpt& to, unsigned fields) {
  if (fields & kConcreteSettingFields) {
    to.CoverA1 = from.CoverA1;
    to.CoverA2 = from.CoverA2;
    to.StirrupDiameter = from.StirrupDiameter;
    to.ConcreteFactor = from.ConcreteFactor;
    to.ConcreteFactor2 = from.ConcreteFactor2;
    to.MainSteelGroup = from.MainSteelGroup;
    to.StirrupSteelGroup = from.StirrupSteelGroup;
    to.ConcreteGrade = from.ConcreteGrade;
    to.MinSteelRatio = from.MinSteelRatio;
    to.MinBarDiameter = from.MinBarDiameter;
    to.MaxBarDiameter = from.MaxBarDiameter;
    to.StirrupLegs = from.StirrupLegs;
    to.MinBarIndex = from.MinBarIndex;
    to.MaxBarIndex = from.MaxBarIndex;
  }
  if (fields & kStirrupListField) to.StirrupIndex = from.StirrupIndex;
  if (fields & kArrangementField) to.BarArrangement = from.BarArrangement;
  if (fields & kLengthFactorXField) to.LengthFactorX = from.LengthFactorX;
  if (fields & kLengthFactorYField) to.LengthFactorY = from.LengthFactorY;
  if (fields & kSlendernessFields) {
    to.TensionSlenderness = from.TensionSlenderness;
    to.CompressionSlenderness = from.CompressionSlenderness;
  }
  if (fields & kSteelSettingFields) {
    to.SteelFactor = from.SteelFactor;
    to.SteelStrength = from.SteelStrength;
    to.SteelShearStrength = from.SteelShearStrength;
    to.SteelModulus = from.SteelModulus;
  }
}

void CopyShellDesignSettings(const KShell& from, KShell& to) {
  to.CoverA1 = from.CoverA1;
  to.CoverA2 = from.CoverA2;
  to.StirrupDiameter = from.StirrupDiameter;
  to.ConcreteFactor = from.ConcreteFactor;
  to.ConcreteFactor2 = from.ConcreteFactor2;
  to.MainSteelGroup = from.MainSteelGroup;
  to.StirrupSteelGroup = from.StirrupSteelGroup;
  to.ConcreteGrade = from.ConcreteGrade;
  to.MinSteelRatio = from.MinSteelRatio;
  to.BarDiameter1 = from.BarDiameter1;
  to.BarValue1 = from.BarValue1;
  to.BarDiameter2 = from.BarDiameter2;
  to.BarValue2 = from.BarValue2;
  to.StirrupLegs = from.StirrupLegs;
}

// Codes are matched after trimming and upper-casing, so " n-k " gives 0.7. Other text is read as a
// number and returned as given; text that does not parse gives 1.0.
float ColumnLengthFactor(std::string_view text) {
  const std::string t = TrimmedUpper(text);
  if (t == "N-N") return 0.5f;
  if (t == "K-K") return 1.0f;
  if (t == "N-TD") return 2.0f;
  if (t == "N-K") return 0.7f;
  double value = 0;
  if (ParseDouble(t, value)) return static_cast<float>(value);
  return 1.0f;
}

namespace {

std::uint8_t BarIndexOrFirst(float diameterMm) {
  const int index = FindBarDiameterIndex(diameterMm);
  return static_cast<std::uint8_t>(index == 0 ? 1 : index);
}

}  // namespace

// The negated comparisons also catch NaN, which a plain "<= 0" would let through. The second
// concrete factor always follows the first, overwriting any value of its own.
void ApplyDesignSettingRules(Kpt& e) {
  if (!(e.ConcreteFactor > 0)) e.ConcreteFactor = 1.0f;
  e.ConcreteFactor2 = e.ConcreteFactor;
  if (e.StirrupLegs == 0 || e.StirrupLegs > kMaxStirrupLegs) e.StirrupLegs = kDefaultStirrupLegs;
  if (!(e.StirrupDiameter > 0)) e.StirrupDiameter = kDefaultStirrupDiameter;
  if (!(e.TensionSlenderness > 0.0001f)) e.TensionSlenderness = 400;
  if (!(e.CompressionSlenderness > 0.0001f)) e.CompressionSlenderness = 120;
  // Indexes come from the diameters, so an index set by hand is lost here. The stirrup lookup must
  // follow the diameter default above. An unlisted diameter gets index 1 while the diameter itself
  // stays as it was.
  e.MinBarIndex = BarIndexOrFirst(e.MinBarDiameter);
  e.MaxBarIndex = BarIndexOrFirst(e.MaxBarDiameter);
  e.StirrupIndex = BarIndexOrFirst(e.StirrupDiameter);
}

void ApplyDesignSettingRules(KShell& s) {
  if (!(s.ConcreteFactor > 0)) s.ConcreteFactor = 1.0f;
  s.ConcreteFactor2 = s.ConcreteFactor;
  if (s.StirrupLegs == 0 || s.StirrupLegs > kMaxStirrupLegs) s.StirrupLegs = kDefaultStirrupLegs;
  if (!(s.StirrupDiameter > 0)) s.StirrupDiameter = kDefaultStirrupDiameter;
}

// Parallel means the other two coordinates agree within 0.001: joints (0, 0, 0) and (0, 0, 3.6)
// match axis 3 only. Coincident joints match all three axes; a joint number outside the node table
// gives false.
bool ElementParallelToAxis(const Model& model, const Kpt& element, int axis) {
  if (element.JointI < 1 || element.JointI > model.NodeCount() ||
      element.JointJ < 1 || element.JointJ > model.NodeCount()) {
    return false;
  }
  const KNode& a = model.Nodes[element.JointI];
  const KNode& b = model.Nodes[element.JointJ];
  auto same = [](float u, float v) { return std::fabs(u - v) < 0.001f; };
  switch (axis) {
    case 1: return same(a.Y, b.Y) && same(a.Z, b.Z);
    case 2: return same(a.X, b.X) && same(a.Z, b.Z);
    case 3: return same(a.X, b.X) && same(a.Y, b.Y);
    default: return false;
  }
}

// ---- Load-case types ----

namespace {

struct LoadCaseType {
  const char* keyword;
  const char* name;
};

// The position is the type code, so reordering entries changes what existing codes mean. The array
// size is fixed by kLoadCaseTypeCount: with too few entries the rest would hold null pointers,
// which the keyword search would then compare.
constexpr LoadCaseType kLoadCaseTypes[kLoadCaseTypeCount] = {
    {"", "Không tên"},
    {"TT", "Tĩnh tải"},
    {"HT1", "Hoạt tải 1"},
    {"HT2", "Hoạt tải 2"},
    {"GX1", "Gió phương X+"},
    {"GX2", "Gió phương X-"},
    {"GY1", "Gió phương Y+"},
    {"GY2", "Gió phương Y-"},
    {"GDX1", "Gió động phương X dạng 1"},
    {"GDX2", "Gió động phương X dạng 2"},
    {"GDX3", "Gió động phương X dạng 3"},
    {"GDY1", "Gió động phương Y dạng 1"},
    {"GDY2", "Gió động phương Y dạng 2"},
    {"GDY3", "Gió động phương Y dạng 3"},
    {"DDX1", "ĐĐ phương X dạng 1"},
    {"DDX2", "ĐĐ phương X dạng 2"},
    {"DDX3", "ĐĐ phương X dạng 3"},
    {"DDY1", "ĐĐ phương Y dạng 1"},
    {"DDY2", "ĐĐ phương Y dạng 2"},
    {"DDY3", "ĐĐ phương Y dạng 3"},
    {"DDZ", "ĐĐ phương Z^"},
    {"THT", "Tổ hợp tải"},
    {"DMAX1", "Dmax Cầu trục 1"},
    {"DMIN1", "Dmin Cầu trục 1"},
    {"THAMD1", "T=>  Cầu trục 1"},
    {"THAMA1", "T<=  Cầu trục 1"},
    {"DMAX2", "Dmax Cầu trục 2"},
    {"DMIN2", "Dmin Cầu trục 2"},
    {"THAMD2", "T=>  Cầu trục 2"},
    {"THAMA2", "T<=  Cầu trục 2"},
};

}  // namespace

const char* LoadCaseTypeKeyword(int typeCode) {
  if (typeCode < 0 || typeCode >= kLoadCaseTypeCount) return "";
  return kLoadCaseTypes[typeCode].keyword;
}

const char* LoadCaseTypeName(int typeCode) {
  if (typeCode < 0 || typeCode >= kLoadCaseTypeCount) return "";
  return kLoadCaseTypes[typeCode].name;
}

// The match is exact and case-sensitive: "GX1" gives 4. Type 0 has an empty keyword and is never
// returned; empty or unknown text gives -1.
int LoadCaseTypeFromKeyword(const std::string& keyword) {
  if (keyword.empty()) return -1;
  for (int i = 1; i < kLoadCaseTypeCount; ++i) {
    if (keyword == kLoadCaseTypes[i].keyword) return i;
  }
  return -1;
}

}  // namespace zeb
