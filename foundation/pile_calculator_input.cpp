/*
 * Turns the calculator's typed text into checked numbers and its stored results back into text
 * lines. The readers take fields one at a time through Num and Int and stop at the first refusal;
 * the row number they return then goes to the add, change and delete functions, which check it
 * against the lists in KMongCoc. A code is a list position plus one, so the order of the name
 * lists fixes the meaning of stored kinds, sections and methods. The result functions compute
 * little themselves: they format what a calculation has left in KMongCoc, so they are meaningful
 * after a run.
 */
#include "foundation/pile_calculator_input.h"

#include <algorithm>

#include "core/foundation_records.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "foundation/pile_capacity.h"

namespace zeb {

namespace {

// Reads a field as typed ("18,5" is 18.5); refused naming the field.
bool Num(const std::string& text, const std::string& field, float& value) {
  // The text is read twice: as a double to establish that it is a number, then as the float that
  // is stored. A number that passes the first reading but not the second is reported as too large
  // ("quá lớn").
  double v = 0;
  if (!ReadField(text, field, v)) return false;
  return ReadTypedSingle(text, value) || RefuseField(field, "quá lớn");
}

// Goes through a local, so value keeps its earlier content when the text is refused.
bool Int(const std::string& text, const std::string& field, int& value) {
  int v = 0;
  if (!ReadWholeField(text, field, v)) return false;
  value = v;
  return true;
}

// A value out of range: tells why and ends the reading.
bool Refuse(const char* message) {
  ShowNotice(message);
  return false;
}

// Short form for float members; values that are already double, such as a settlement times 100.0,
// go to FloatToField instead.
std::string F(int decimals, float x) { return FloatToFieldSingle(decimals, x); }

// Maps a 1-based code to its name. Code 0 (nothing chosen) or a code past the end gives an empty
// text; that text is static because the function returns a reference, which must outlive the call.
const std::string& NameAt(const std::vector<std::string>& names, int code) {
  static const std::string none;
  return code >= 1 && code <= static_cast<int>(names.size()) ? names[code - 1] : none;
}

// Appends one line per layer the pile passes through, from HeadLayer to TipLayer: number, side
// share, and on the last layer the tip share. With HeadLayer 2 and TipLayer 4 it adds three lines,
// and only the line of layer 4 has a third column.
void AddShareLines(std::vector<std::string>& lines, const KMongCoc& calc, const std::array<float, 11>& side,
                   const std::array<float, 11>& tip) {
  // HeadLayer 0, its value before any calculation, fails f >= 1 at once and adds nothing. The
  // bound by kCalcMaxLayers keeps f within the share arrays, whose last index is 10.
  for (int f = calc.HeadLayer; f >= 1 && f <= calc.TipLayer && f <= kCalcMaxLayers; ++f) {
    std::string line = PadLeft(std::to_string(f), 3) + PadLeft(F(2, side[f]), 10);
    if (f == calc.TipLayer) line += PadLeft(F(2, tip[f]), 10);
    lines.push_back(line);
  }
}

}  // namespace

// The state is built on the first call and lives until the program ends. Callers get a reference
// to the one object, so what they change is seen by every later caller.
PileCalculatorState& GlobalPileCalculator() {
  static PileCalculatorState state;
  return state;
}

const std::vector<std::string>& GranularKindNames() {
  static const std::vector<std::string> v(kGranularSoils.begin(), kGranularSoils.end());
  return v;
}
const std::vector<std::string>& CohesiveKindNames() {
  static const std::vector<std::string> v(kCohesiveSoils.begin(), kCohesiveSoils.end());
  return v;
}
// The order has to agree with CalcDensity, since ReadSoilLayer stores the position plus one as
// Density and SoilLayerText looks the name up again by that code.
const std::vector<std::string>& DensityNames() {
  static const std::vector<std::string> v(kDensityStates.begin(), kDensityStates.end());
  return v;
}
// Positions 0 to 7 become section types 1 to 8 in ReadPile. PileSizeNamesOf and the round-section
// tests compare those numbers, so moving an entry here would give a section the wrong size fields.
const std::vector<std::string>& PileSectionNames() {
  static const std::vector<std::string> v = {"Cọc chữ nhật mũi nhọn", "Cọc chữ nhật mũi phẳng",
                                             "Cọc tròn đặc mũi nhọn", "Cọc tròn đặc mũi phẳng",
                                             "Cọc tròn rỗng mũi kín", "Cọc tròn rỗng mũi hở",
                                             "Cọc vuông rỗng mũi kín", "Cọc vuông rỗng mũi hở"};
  return v;
}
// Same order as PileInstallation: the position plus one is stored as Installation.
const std::vector<std::string>& InstallationNames() {
  static const std::vector<std::string> v = {"Cọc đóng", "Cọc ép", "Cọc nhồi"};
  return v;
}
const std::vector<std::string>& WorkingTypeNames() {
  static const std::vector<std::string> v = {"Máy tính tự xác định", "Cọc chống", "Cọc ma sát"};
  return v;
}
// Returned by value because the content depends on the argument, unlike the other lists, which are
// built once and shared.
std::vector<std::string> DrivenSubMethodNames(bool hollowRound) {
  std::vector<std::string> v = {
      "Búa treo, búa máy",
      "Búa Diezen ống",
      "Búa Diezen cần",
      "Hố khoan dẫn, đóng sâu hơn 1 m, khi ĐK bằng cạnh cọc tiết diện vuông",
      "Hố khoan dẫn, đóng sâu hơn 1m,  khi ĐK < 5 cm so với cạnh cọc vuông",
      "Hố khoan dẫn, đóng sâu hơn 1m  khi ĐK < 15 cm so với cạnh cọc vuông",
      "Hạ vào cát có dùng nước xói, mét cuối cùng hạ không dùng nước  xói"};
  // The two extra entries go at the end so that the first seven keep sub-method codes 1 to 7 for
  // every section; codes 8 and 9 exist for hollow round piles only.
  if (hollowRound) {
    v.push_back("Hạ cọc tròn rỗng tới độ sâu hơn 10 m, mở rộng mũi cọc ĐK bằng 1 m");
    v.push_back("Hạ cọc tròn rỗng tới độ sâu hơn 10 m, mở rộng mũi cọc ĐK bằng 1.5 m");
  }
  return v;
}
const std::vector<std::string>& PressedSubMethodNames() {
  // The vibrator force list: the pressed method does not read it.
  static const std::vector<std::string> v = {"Lực rung < 20 T", "Lực rung 20 - 40 T", "Lực rung > 40 T"};
  return v;
}
const std::vector<std::string>& BoredSubMethodNames() {
  static const std::vector<std::string> v = {
      "Cọc nhồi khi đóng thiết bị mũi được bịt nắp sau đó rút ống ra dần", "Cọc nhồi nén rung",
      "Cọc khoan nhồi kể cả mở rộng đế đổ BT theo phương pháp khô",
      "Cọc khoan nhồi kể cả mở rộng đế đổ BT dưới nước hay nước sét"};
  return v;
}
// Diameters in mm, as PileFields::BarDiameterMm expects them; ReadPile converts to metres.
const std::vector<std::string>& BarDiameterNames() {
  static const std::vector<std::string> v = {"8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "30", "32"};
  return v;
}
bool IsHollowRoundSection(int t) { return t == 5 || t == 6; }
bool IsSolidRoundSection(int t) { return t == 3 || t == 4; }

// Writes straight into l and number, so a refusal halfway leaves a mix of new and old values; pass
// a layer being edited, not one already in the list. The number is only parsed here: its range
// depends on the operation and is checked by AddSoilLayer, ChangeSoilLayer or DeleteSoilLayer.
bool ReadSoilLayer(const SoilLayerFields& in, CalcSoilLayer& l, int& number) {
  if (!Int(in.Number, "Thứ tự", number)) return false;
  if (!Num(in.Thickness, "Chiều dày", l.Thickness)) return false;
  // The tests are written as !(x > 0) rather than x <= 0 so that a NaN, for which every comparison
  // is false, is refused as well. Zero is refused here, while cohesion, qc and N30 below accept
  // it.
  if (!(l.Thickness > 0)) return Refuse("Chiều dày lớp đất không thể nhỏ hơn 0");
  if (!Num(in.UnitWeight, "Dung trọng", l.UnitWeight)) return false;
  if (!(l.UnitWeight > 0)) return Refuse("Dung trọng thiên nhiên của đất không thể nhỏ hơn 0");
  if (!Num(in.FrictionAngle, "Góc ma sát", l.FrictionAngle)) return false;
  if (!(l.FrictionAngle > 0)) return Refuse("Góc ma sát trong của đất không thể nhỏ hơn 0");
  if (!Num(in.Cohesion, "Lực dính kết", l.Cohesion)) return false;
  if (!(l.Cohesion >= 0)) return Refuse("Lực dính của đất không thể nhỏ hơn 0");
  if (!Num(in.Modulus, "Modul biến dạng", l.Modulus)) return false;
  if (!(l.Modulus > 0)) return Refuse("Modul biến dạng của đất không thể nhỏ hơn 0");
  if (!Num(in.Qc, "Sức kháng mũi qc", l.Qc)) return false;
  if (!(l.Qc >= 0)) return Refuse("Sức kháng mũi qc trong thí nghiệm CPT không thể nhỏ hơn 0");
  if (!Num(in.N30, "Số nhát búa N30", l.N30)) return false;
  if (!(l.N30 >= 0)) return Refuse("Số nhát búa trong thí nghiệm SPT không thể nhỏ hơn 0");
  // IL is read for cohesive layers only, so a granular layer is accepted whatever its IL field
  // holds. With Group -1 neither branch runs, and l keeps its earlier group, kind and density.
  if (in.Group == kGranular) {
    l.Group = kGranular;
    l.Kind = in.KindIndex + 1;
    l.Density = in.DensityIndex + 1;
  } else if (in.Group == kCohesive) {
    l.Group = kCohesive;
    l.Kind = in.KindIndex + 1;
    if (!Num(in.IL, "Độ sệt", l.IL)) return false;
  }
  return true;
}

// Inserting keeps the layers in order from the top: with 3 layers and n = 2 the new one becomes
// layer 2 and the old 2 and 3 become 3 and 4. Earlier results (shares, HeadLayer, TipLayer) are
// not renumbered, so they describe the old profile until the next calculation.
bool AddSoilLayer(KMongCoc& calc, const CalcSoilLayer& layer, int n) {
  const int count = calc.LayerCount();
  if (n < 1 || n > count + 1) return false;
  // The first half stops fill from going below another layer, the second stops a layer from
  // pushing existing fill down. The test n <= count comes first because at n = count + 1 there is
  // no Layers[n] to look at.
  if ((IsFill(layer) && n >= 2) || (n <= count && IsFill(calc.Layers[n]))) {
    ShowNotice(" Lớp đất đắp chỉ là lớp đất đầu tiên.");
    return false;
  }
  if (count >= kCalcMaxLayers) {
    ShowNotice("Chỉ nhập được tối đa 10 lớp đất.");
    return false;
  }
  // begin() + n skips the unused entry 0; at n = count + 1 it equals end() and the layer is
  // appended.
  calc.Layers.insert(calc.Layers.begin() + n, layer);
  return true;
}

bool ChangeSoilLayer(KMongCoc& calc, const CalcSoilLayer& layer, int n) {
  if (n < 1 || n > calc.LayerCount()) return false;
  calc.Layers[n] = layer;
  return true;
}

// Because n is at least 1, the unused entry 0 stays, and LayerCount, the size less one, goes down
// to 0 at the lowest.
bool DeleteSoilLayer(KMongCoc& calc, int n) {
  if (n < 1 || n > calc.LayerCount()) return false;
  calc.Layers.erase(calc.Layers.begin() + n);
  return true;
}

// Builds fixed-width columns. The last two are 9 wide in both groups, so granular and cohesive
// rows line up although one ends in a density name and the other in IL. An unknown kind or density
// code gives a blank column.
std::string SoilLayerText(const CalcSoilLayer& l) {
  std::string s = PadLeft(F(2, l.Thickness), 6) + PadLeft(F(2, l.UnitWeight), 10) +
                  PadLeft(F(1, l.FrictionAngle), 7) + PadLeft(F(2, l.Cohesion), 8) + PadLeft(F(0, l.Modulus), 10);
  if (l.Group == kGranular) {
    return s + PadLeft(NameAt(GranularKindNames(), l.Kind), 9) + PadLeft(NameAt(DensityNames(), l.Density), 9);
  }
  return s + PadLeft(NameAt(CohesiveKindNames(), l.Kind), 9) + PadLeft(F(2, l.IL), 9);
}

// Values stand in the order of SoilDefaults: unit weight, cohesion, friction angle, modulus.
// Granular kind 8 thus gives 1.75, 0.8, 31 degrees and 140.
std::optional<SoilDefaults> DefaultSoilValues(int group, int kind) {
  if (group == kGranular) {
    static constexpr SoilDefaults kGranularDefaults[8] = {
        {2.0, 0.2, 43, 460},  {1.95, 0.1, 40, 400}, {1.9, 0.1, 38, 330}, {1.85, 0.1, 38, 330},
        {1.85, 0.3, 40, 460}, {1.85, 0.3, 40, 460}, {1.8, 0.6, 38, 370}, {1.75, 0.8, 31, 140}};
    // The clamp keeps the index inside the eight rows: kind 0, from a list with nothing chosen,
    // gets the values of kind 1.
    return kGranularDefaults[std::clamp(kind, 1, 8) - 1];
  }
  if (group == kCohesive && kind >= 1 && kind <= kClay) return SoilDefaults{1.85, 2, 20, 350};
  return std::nullopt;
}

// Selected is a 0-based position in Names. ReadFooting adds one to the chosen position and uses it
// as a row of the strength table, so the names must stay in the order of that table's rows.
GradeList ConcreteGradeList(int designCode) {
  if (designCode == 4 || designCode == 5) {
    return {{"3.5", "5.0", "7.5", "10", "12.5", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0", "50.0",
             "55.0", "60.0"},
            5,
            "C.đ bền nén"};
  }
  return {{"150", "200", "250", "300", "350", "400", "500", "600"}, 1, "Bê tông mác"};
}

// A grade outside the table gives zero strengths rather than an error. The test on designCode must
// match the one in ConcreteGradeList, or a position from one list would be looked up in the other
// table.
Strengths ConcreteStrengths(const EngineeringTables& t, int designCode, int grade) {
  const std::vector<KConcrete>& table = (designCode == 4 || designCode == 5) ? t.ConcreteTable356 : t.ConcreteTable5574;
  if (grade < 1 || grade >= static_cast<int>(table.size())) return {};
  return {table[grade].Rn * 10.0, table[grade].Rk * 10.0};
}

Strengths RebarStrengths(const EngineeringTables& t, int group) {
  if (group < 1 || group >= static_cast<int>(t.RebarTable.size())) return {};
  return {t.RebarTable[group].Compressive * 10.0, t.RebarTable[group].Tensile * 10.0};
}

// Works on a copy that starts from the present pile, so members without a field, such as the
// computed capacities, carry over unchanged, and a refusal at any point leaves pile as it was.
bool ReadPile(const PileFields& in, Kieu_coc& pile) {
  Kieu_coc p = pile;
  p.Name = in.Name;
  if (!Num(in.HeadDepth, "KC đầu cọc", p.HeadDepth)) return false;
  if (!(p.HeadDepth >= 0)) return RefuseField("KC đầu cọc", "không thể nhỏ hơn 0");
  if (!Num(in.Rn, "Cường độ nén của bê tông", p.Rn)) return false;
  if (!(p.Rn > 0)) return Refuse("Cường độ nén của bê tông không thể nhỏ hơn 0");
  if (!Num(in.Rk, "Cường độ kéo của bê tông", p.Rk)) return false;
  if (!(p.Rk > 0)) return Refuse("Cường độ kéo của bê tông không thể nhỏ hơn 0");
  if (!Num(in.Rs, "Cường độ kéo của cốt thép", p.Rs)) return false;
  if (!(p.Rs > 0)) return Refuse("Cường độ kéo nén của cốt thép không thể nhỏ hơn 0");
  if (!Num(in.Rsc, "Cường độ nén của cốt thép", p.Rsc)) return false;
  if (!(p.Rsc > 0)) return Refuse("Cường độ nén của cốt thép không thể nhỏ hơn 0");
  // The section type has to be set before the sizes are read, because both the field names in the
  // messages and PileMaterialArea depend on it.
  p.SectionType = in.SectionIndex + 1;
  const PileSizeNames names = PileSizeNamesOf(p.SectionType);
  if (!Num(in.X, names.X, p.X)) return false;
  if (!(p.X > 0)) return RefuseField(names.X, "phải lớn hơn 0");
  // Y must be a number for every section, even a solid round one, where 0 is accepted.
  if (!Num(in.Y, names.Y, p.Y)) return false;
  // A rectangle needs its second side; a hollow pile a hole inside it.
  if (p.SectionType <= 2 && !(p.Y > 0)) return RefuseField(names.Y, "phải lớn hơn 0");
  if (!(p.Y >= 0)) return RefuseField(names.Y, "không thể nhỏ hơn 0");
  if (!(PileMaterialArea(p) > 0)) return RefuseField(names.Y, "phải nhỏ hơn " + names.X);
  if (!Num(in.L, "Chiều dài cọc", p.L)) return false;
  if (!(p.L > 0)) return Refuse("Chiều dài cọc không thể nhỏ hơn 0");
  if (!Int(in.BarCount, "Số thanh thép", p.BarCount)) return false;
  if (p.BarCount < 0) return RefuseField("Số thanh thép", "không thể nhỏ hơn 0");
  float d = 0;
  if (!Num(in.BarDiameterMm, "Đường kính thép", d)) return false;
  if (!(d > 0)) return Refuse("Đường kính thép trong cọc không thể nhỏ hơn 0.");
  // Typed in mm, stored in m: 18 becomes 0.018.
  p.BarDiameter = d / 1000;
  p.Installation = in.InstallationIndex + 1;
  // An index of -1, nothing chosen, would give code 0; the lower bound turns it into 1, the first
  // entry of the list.
  p.SubMethod = std::max(in.SubMethodIndex + 1, 1);
  p.WorkingType = std::max(in.WorkingTypeIndex + 1, 1);
  pile = p;
  return true;
}

// Types 1 and 2 have two sides, 3 to 6 a diameter and a hole diameter, 7 and 8 a side and a hole
// diameter. ReadPile uses the same names in its messages, so they match the labels of the window.
PileSizeNames PileSizeNamesOf(int sectionType) {
  const bool rectangular = sectionType <= 2, square = sectionType >= 7;
  return {rectangular || square ? "Kích thước phương X" : "Đường kính cọc",
          rectangular ? "Kích thước phương Y" : "Đường kính lỗ rỗng"};
}

// Fields are parsed into locals, and the || chain ends at the first refusal, so one message is
// shown and row and number change only together. The loads may be negative or zero; only nc has a
// range.
bool ReadLoadRow(const LoadFields& in, FootingLoad& row, int& number) {
  FootingLoad r;
  int n = 0;
  if (!Int(in.Number, "Thứ tự p/án tải", n) || !Num(in.Nz, "Nz", r.Nz) || !Num(in.Mx, "Mx", r.Mx) ||
      !Num(in.My, "My", r.My) || !Num(in.Qx, "Qx", r.Qx) || !Num(in.Qy, "Qy", r.Qy) || !Num(in.nc, "nc", r.nc)) {
    return false;
  }
  if (!(r.nc > 0)) return RefuseField("nc", "phải lớn hơn 0");
  number = n;
  row = r;
  return true;
}

// Edits DesignLoads alone. NormativeLoads and Cases keep their length until a calculation, which
// is why the footing result functions limit their loops by the size of Cases too.
bool AddLoadRow(KMongCoc& calc, const FootingLoad& row, int n) {
  if (n < 1 || n > calc.LoadCount() + 1) return false;
  if (calc.LoadCount() >= kCalcMaxLoads) {
    ShowNotice("Chỉ nhập được tối đa 12 phương án tải.");
    return false;
  }
  calc.DesignLoads.insert(calc.DesignLoads.begin() + n, row);
  return true;
}

bool ChangeLoadRow(KMongCoc& calc, const FootingLoad& row, int n) {
  if (n < 1 || n > calc.LoadCount()) return false;
  calc.DesignLoads[n] = row;
  return true;
}

bool DeleteLoadRow(KMongCoc& calc, int n) {
  if (n < 1 || n > calc.LoadCount()) return false;
  calc.DesignLoads.erase(calc.DesignLoads.begin() + n);
  return true;
}

// Keeps the unused entry 0, so LoadCount becomes 0 and not -1.
void ClearLoadRows(KMongCoc& calc) { calc.DesignLoads.resize(1); }

std::string LoadRowText(int number, const FootingLoad& r) {
  return PadLeft(std::to_string(number), 3) + PadLeft(F(1, r.Nz), 9) + PadLeft(F(1, r.Mx), 7) +
         PadLeft(F(1, r.My), 6) + PadLeft(F(1, r.Qx), 7) + PadLeft(F(1, r.Qy), 6);
}

// Fills a copy of the whole calculator state and assigns it at the end, so soil layers, pile and
// earlier results carry over and a refusal changes nothing.
bool ReadFooting(const FootingFields& in, const EngineeringTables& tables, int designCode, KMongCoc& calc) {
  KMongCoc c = calc;
  c.Name = in.Name;
  if (!Num(in.Df, "Độ sâu đặt móng", c.Df)) return false;
  if (!(c.Df >= 0)) return Refuse("Độ sâu đặt móng không thể nhỏ hơn 0");
  c.Grade = in.GradeIndex + 1;
  c.BarGroup = in.GroupIndex + 1;
  const Strengths concrete = ConcreteStrengths(tables, designCode, c.Grade);
  c.Rn = static_cast<float>(concrete.Compressive);
  c.Rk = static_cast<float>(concrete.Tensile);
  c.Ra = static_cast<float>(RebarStrengths(tables, c.BarGroup).Compressive);
  c.DesignFlag = in.Check ? 0 : 1;
  c.h = 0;
  // An empty or blank height is allowed and leaves the 0 set just before; without this test Num
  // would be given a blank text to read as a number.
  if (!TrimView(in.h).empty() && !Num(in.h, "Chiều cao móng", c.h)) return false;
  if (!(c.h >= 0)) return Refuse("Chiều cao móng không thể nhỏ hơn 0");
  if (!Num(in.bc, "Kích thước cột phương X", c.bc)) return false;
  if (!(c.bc > 0)) return Refuse("Kích thước cột phương X phải lớn hơn 0");
  if (!Num(in.hc, "Kích thước cột phương Y", c.hc)) return false;
  if (!(c.hc > 0)) return Refuse("Kích thước cột phương Y phải lớn hơn 0");
  // Only the fields of the chosen problem are read: a design ignores what stands in Bx and By, and
  // a check ignores the ratio. The members not read keep their earlier values.
  if (in.Check) {
    if (!Num(in.Bx, "Kích thước móng phương X", c.Bx)) return false;
    if (!(c.Bx > 0)) return Refuse("Kích thước móng phương X phải lớn hơn 0");
    if (!Num(in.By, "Kích thước móng phương Y", c.By)) return false;
    if (!(c.By > 0)) return Refuse("Kích thước móng phương Y phải lớn hơn 0");
  } else {
    if (!Num(in.Ratio, "Tỉ lệ B/L", c.Ratio)) return false;
    if (!(c.Ratio > 0)) return Refuse("Tỉ lệ B/L phải lớn hơn 0");
  }
  calc = c;
  return true;
}

// Any problem code other than kFootingProblem gets the captions of the pile.
ResultCaptions ProblemCaptions(int problem) {
  if (problem == kFootingProblem) {
    return {{"PA Tải", "Pdm max", "Lún(cm)"},
            {"1.Kích thước móng   : ", "2.áp lực tiêu chuẩn : ", "3.Lún lớn nhất      : ", "4.Diện tích cốt thép: ",
             "5.Ks=Pdm/độ lún    : "}};
  }
  return {{"Lớp đất", "Ma sát", "Kháng mũi"},
          {"1.Sức chịu tải theo Vật liệu", "2.Sức chịu tải theo quy phạm", "3.Sức chịu tải theo SPT     ",
           "4.Sức chịu tải theo CPT     ", "5.Sức chịu tải chọn        "}};
}

// Formats stored capacities, except the chosen one, which ChooseCapacity derives from them at each
// call. If it reports that the soil cannot hold the pile, that remark follows the values in the
// fifth label.
std::vector<std::string> PileResultLabels(const KMongCoc& c) {
  const Kieu_coc& p = c.Pile;
  const ChosenCapacity chosen = ChooseCapacity(c);
  const std::string material = "1.Sức chịu tải theo Vật liệu: Nén " + F(2, p.MaterialCompression) + " - Kéo " +
                               F(2, p.MaterialTension) + " Tấn";
  // Without soil a capacity of 0 would read as a result; say what is missing.
  if (c.LayerCount() < 1) {
    // The material capacity does not depend on the soil, so it is shown with its value here too.
    return {material, "2.Sức chịu tải theo quy phạm: " + std::string(kNoSoilLayer),
            "3.Sức chịu tải theo CPT     : " + std::string(kNoSoilLayer),
            "4.Sức chịu tải theo SPT     : " + std::string(kNoSoilLayer),
            "5.Sức chịu tải chọn         : " + std::string(kNoSoilLayer)};
  }
  return {material,
          "2.Sức chịu tải theo quy phạm: Nén " + F(2, p.CodeCompression) + " - Kéo " + F(2, p.CodeUplift) + " Tấn",
          "3.Sức chịu tải theo CPT     : Nén " + F(2, c.CptCapacity) + " Tấn",
          "4.Sức chịu tải theo SPT     : Nén " + F(2, c.SptCapacity) + " Tấn",
          "5.Sức chịu tải chọn         : Nén " + FloatToField(2, chosen.Compression) + " - Kéo " +
              FloatToField(2, chosen.Tension) + " Tấn" +
              (chosen.SoilCannotHold ? " (" + std::string(kSoilCannotHoldPile) + ")" : std::string())};
}

// The part by the code is listed in any case; the CPT and SPT parts appear only with a capacity
// above 0.
std::vector<std::string> PileResultList(const KMongCoc& c) {
  std::vector<std::string> lines = {"Theo đất nền:" + F(2, c.Pile.CodeUplift) + " " + F(2, c.Pile.CodeCompression) +
                                    " Tấn"};
  AddShareLines(lines, c, c.CodeSide, c.CodeTip);
  if (c.CptCapacity > 0) {
    lines.push_back("Theo CPT:" + F(2, c.CptCapacity) + " Tấn");
    AddShareLines(lines, c, c.CptSide, c.CptTip);
  }
  if (c.SptCapacity > 0) {
    lines.push_back("Theo SPT:" + F(2, c.SptCapacity) + " Tấn");
    AddShareLines(lines, c, c.SptSide, c.SptTip);
  }
  return lines;
}

std::vector<std::string> FootingResultLabels(const KMongCoc& c) {
  double ks = 0;
  // Takes the largest ratio of average pressure to settlement over the load cases. Settlement is
  // in m, so 20 T/m2 over 0.04 m gives 500 T/m3. Cases without a positive settlement are passed
  // over, which avoids dividing by zero; if none is left, ks stays 0.
  for (int i = 1; i <= c.LoadCount() && i < static_cast<int>(c.Cases.size()); ++i) {
    if (c.Cases[i].Settlement > 0) ks = std::max(ks, double(c.Cases[i].Pavg) / c.Cases[i].Settlement);
  }
  // Results are stored in metres and converted for display: a settlement of 0.035 m shows as 3.50
  // cm, a steel area of 0.0012 m2 as 12.00 cm2.
  std::vector<std::string> labels = {
      "1.Kích thước móng   : " + F(2, c.Bx) + "x" + F(2, c.By) + "x" + F(2, c.h) + "(m)",
      "2.áp lực tiêu chuẩn : " + F(2, c.R) + "(T/m2)",
      "3.Lún lớn nhất      : " + FloatToField(2, c.MaxSettlement * 100.0) + "(cm)",
      "4.Diện tích cốt thép: " + FloatToField(2, c.Fx * 10000.0) + "x" + FloatToField(2, c.Fy * 10000.0) + "(cm2)",
      "5.Ks=Pdm/độ lún     : " + FloatToField(2, ks)};
  // Without soil only a check's sizes stand; what the soil gives is missing.
  if (c.LayerCount() < 1) {
    // Cuts each label just after its first ": " and puts the remark in place of the value, so the
    // label texts above must keep that separator.
    for (std::size_t i : {1u, 2u, 4u}) labels[i] = labels[i].substr(0, labels[i].find(": ") + 2) + kNoSoilLayer;
    // In a design the size and the steel area are results as well, so they are replaced too.
    if (c.DesignFlag == 1)
      for (std::size_t i : {0u, 3u}) labels[i] = labels[i].substr(0, labels[i].find(": ") + 2) + kNoSoilLayer;
  }
  return labels;
}

// One line per load case that has a result: number, largest pressure in T/m2 and settlement in cm,
// matching the three titles of ProblemCaptions.
std::vector<std::string> FootingResultList(const KMongCoc& c) {
  std::vector<std::string> lines;
  for (int i = 1; i <= c.LoadCount() && i < static_cast<int>(c.Cases.size()); ++i) {
    lines.push_back(PadLeft(std::to_string(i), 3) + PadLeft(F(2, c.Cases[i].Pmax), 10) +
                    PadLeft(FloatToField(2, c.Cases[i].Settlement * 100.0), 10));
  }
  return lines;
}

}  // namespace zeb
