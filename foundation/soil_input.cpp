/*
 * Turns the text typed for soil layers and boreholes into records and back into text, and edits
 * the layer list of a profile. SoilLayerFormDefaults or SoilLayerFormOf fills a form and
 * ReadSoilLayerForm checks it into a layer, which AddSoilLayer or ChangeSoilLayer then puts into a
 * profile. Those edits touch the profile alone; ChangeBorehole stores a profile in the model and
 * calls SoilDataChanged for the foundations on it. Layers and boreholes are indexed from 1 with
 * entry 0 as a filler, so grid row r belongs to borehole r + 1. The readers work on copies and
 * store only after the last check has passed.
 */
#include "foundation/soil_input.h"

#include "core/kept_results.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "foundation/foundation_report.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

SoilLayerCheck NotANumber(SoilLayerField field, const char* label) {
  return {field, std::string("Sai kiểu dữ liệu ") + label + "."};
}

// Takes its argument by value because TrimBlanks works in place, so the caller's cell text stays
// as typed.
std::string Trimmed(std::string s) {
  TrimBlanks(s);
  return s;
}

// The cohesive name "Đất đắp".
constexpr int kFillName = 3;

}  // namespace

// Checks only that the position is a whole number; its range is tested by the function that edits
// the profile. Fields that do not apply keep what the incoming layer held: Density for a cohesive
// layer, LiquidityIndex for a granular one.
SoilLayerCheck ReadSoilLayerForm(const SoilLayerForm& form, int& position, KSoilLayer& layer) {
  int p = 0;
  if (!ParseInt(form.position, p)) return NotANumber(SoilLayerField::Position, "thứ tự lớp đất");
  // Work on a copy: the rules below write into it before they test the value, so a refused number
  // never reaches the caller's layer.
  KSoilLayer l = layer;
  struct Rule {
    const std::string& text;
    // Bound to a member of the copy l, so reading a rule's text fills the layer directly.
    float& value;
    SoilLayerField field;
    const char* label;
    // With this set only negative values are refused, otherwise zero is too: a cohesion of 0
    // passes, a thickness of 0 does not.
    bool zeroAllowed;
    const char* refusal;
  };
  const Rule rules[] = {
      {form.thickness, l.Thickness, SoilLayerField::Thickness, "chiều dày lớp đất", false,
       "Chiều dày lớp đất không thể nhỏ hơn 0"},
      {form.unitWeight, l.UnitWeight, SoilLayerField::UnitWeight, "dung trọng", false,
       "Dung trọng thiên nhiên của đất không thể nhỏ hơn 0"},
      {form.frictionAngle, l.FrictionAngle, SoilLayerField::FrictionAngle, "góc ma sát", false,
       "Góc ma sát trong của đất không thể nhỏ hơn 0"},
      {form.cohesion, l.Cohesion, SoilLayerField::Cohesion, "lực dính kết", true,
       "Lực dính của đất không thể nhỏ hơn 0"},
      {form.modulus, l.Modulus, SoilLayerField::Modulus, "modul biến dạng", false,
       "Modul biến dạng của đất không thể nhỏ hơn 0"},
      {form.coneResistance, l.ConeResistance, SoilLayerField::ConeResistance, "sức kháng mũi qc", true,
       "Sức kháng mũi qc trong thí nghiệm CPT không thể nhỏ hơn 0"},
      {form.sptBlows, l.SptBlows, SoilLayerField::SptBlows, "số nhát búa SPT", true,
       "Số nhát búa trong thí nghiệm SPT không thể nhỏ hơn 0"},
  };
  // The table order decides which message appears when several fields are bad, as the loop returns
  // at the first failure.
  for (const Rule& r : rules) {
    if (!ReadTypedSingle(r.text, r.value)) return NotANumber(r.field, r.label);
    if (r.zeroAllowed ? r.value < 0 : r.value <= 0) return {r.field, r.refusal};
  }
  // Lateral and liquidity stand outside the table because neither has a refusal for its range: a
  // negative lateral coefficient is raised to 0, and a liquidity index may have either sign.
  if (!ReadTypedSingle(form.lateral, l.LateralCoefficient)) return NotANumber(SoilLayerField::Lateral, "hệ số nở ngang");
  if (l.LateralCoefficient < 0) l.LateralCoefficient = 0;
  l.Granular = form.granular ? 1 : 0;
  if (form.granular) {
    l.SoilName = static_cast<std::uint8_t>(form.granularName);
    l.Density = form.density;
  } else {
    l.SoilName = static_cast<std::uint8_t>(form.cohesiveName);
    if (!ReadTypedSingle(form.liquidity, l.LiquidityIndex)) return NotANumber(SoilLayerField::Liquidity, "độ sệt");
  }
  position = p;
  layer = l;
  return {};
}

// The inverse of ReadSoilLayerForm. The name and state of the soil kind not in use keep the form's
// initial values, and the liquidity text stays empty for a granular layer.
SoilLayerForm SoilLayerFormOf(const KSoilLayer& l, int position) {
  SoilLayerForm f;
  f.position = std::to_string(position);
  f.thickness = SingleText(l.Thickness);
  f.granular = l.Granular != 0;
  if (f.granular) {
    f.granularName = l.SoilName;
    f.density = l.Density;
  } else {
    f.cohesiveName = l.SoilName;
    f.liquidity = SingleText(l.LiquidityIndex);
  }
  f.unitWeight = SingleText(l.UnitWeight);
  f.frictionAngle = SingleText(l.FrictionAngle);
  f.cohesion = SingleText(l.Cohesion);
  f.modulus = SingleText(l.Modulus);
  f.coneResistance = SingleText(l.ConeResistance);
  f.sptBlows = SingleText(l.SptBlows);
  f.lateral = SingleText(l.LateralCoefficient);
  return f;
}

std::vector<std::array<std::string, 12>> SoilLayerRows(const Kmkcl& profile) {
  // A code outside its name list gives an empty cell instead of indexing past the end.
  const auto name = [](const auto& names, int code) -> std::string {
    return code >= 0 && code < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(code)] : "";
  };
  std::vector<std::array<std::string, 12>> rows;
  for (std::size_t i = 1; i <= profile.LayerCount(); ++i) {
    const KSoilLayer& l = profile.Layers[i];
    const bool granular = l.Granular != 0;
    // The cell order must match SoilLayerHeaders; N30 comes before qc here, the reverse of the
    // order in the form.
    rows.push_back({std::to_string(i), granular ? name(kGranularSoils, l.SoilName) : name(kCohesiveSoils, l.SoilName),
                    FloatToFieldSingle(2, l.Thickness), granular ? name(kDensityStates, l.Density) : "",
                    granular ? "" : FloatToFieldSingle(2, l.LiquidityIndex), FloatToFieldSingle(2, l.UnitWeight),
                    FloatToFieldSingle(2, l.FrictionAngle), FloatToFieldSingle(2, l.Cohesion),
                    FloatToFieldSingle(2, l.Modulus), FloatToFieldSingle(2, l.SptBlows),
                    FloatToFieldSingle(2, l.ConeResistance), ""});
  }
  return rows;
}

std::array<std::string, 12> SoilLayerHeaders(const Model& model) {
  const std::string l = LengthUnitSymbol(model), f = ForceUnitSymbol(model);
  const std::string stress = " (" + f + "/" + l + "2)";
  return {"Thứ tự",         "Tên đất",           "Chiều dày (" + l + ")", "Trạng thái", "Độ sệt",
          "Dung trọng (" + f + "/" + l + "3)", "Góc m.sát (độ)", "Lực dính" + stress, "Eo" + stress,
          "N30 (SPT)",      "qc (CPT) (kG/cm2)", "Hs nở ngang"};
}

std::array<std::string, 5> ProfileHeaders(const Model& model) {
  const std::string l = " (" + LengthUnitSymbol(model) + ")";
  return {"Thứ tự", "Tên MK", "Số lớp đất", "Toạ độ MB" + l, "CĐ nước ngầm" + l};
}

bool IsFillLayer(const KSoilLayer& layer) { return !layer.Granular && layer.SoilName == kFillName; }

// The return value alone does not tell the two refusals apart: a position out of range leaves the
// message empty, a broken fill rule sets it. With 3 layers, positions 1 to 4 are accepted and 4
// appends below the last.
bool AddSoilLayer(Kmkcl& profile, int position, const KSoilLayer& layer, std::string& message) {
  message.clear();
  const int count = static_cast<int>(profile.LayerCount());
  if (position < 1 || position > count + 1) return false;
  // The second half stops a layer from pushing an existing fill down from the top, even when the
  // new layer is fill itself. The test position <= count comes first so that appending does not
  // read past the last layer.
  if ((IsFillLayer(layer) && position >= 2) || (position <= count && IsFillLayer(profile.Layers[position]))) {
    message = " Lớp đất đắp chỉ là lớp đất đầu tiên.";
    return false;
  }
  // An empty profile has no filler entry yet; without it, begin() + 1 would lie past the end and
  // the first layer would land at index 0.
  if (profile.Layers.empty()) profile.Layers.emplace_back();
  profile.Layers.insert(profile.Layers.begin() + position, layer);
  return true;
}

bool ChangeSoilLayer(Kmkcl& profile, int position, const KSoilLayer& layer) {
  if (position < 1 || std::size_t(position) > profile.LayerCount()) return false;
  profile.Layers[position] = layer;
  return true;
}

bool DeleteSoilLayer(Kmkcl& profile, int position) {
  if (position < 1 || std::size_t(position) > profile.LayerCount()) return false;
  profile.Layers.erase(profile.Layers.begin() + position);
  // When only the filler entry is left the vector is emptied, the same state AddSoilLayer starts
  // from.
  if (profile.Layers.size() == 1) profile.Layers.clear();
  return true;
}

// Only lengths and quantities holding a force are converted: a thickness of 5 m becomes 5000 in a
// model in mm. The friction angle stays in degrees and the cone resistance in kG/cm2, whatever the
// model's units.
SoilLayerForm SoilLayerFormDefaults(const Model& model) {
  SoilLayerForm form;
  form.thickness = DefaultInModelUnits(model, form.thickness, 0, 1);
  form.unitWeight = DefaultInModelUnits(model, form.unitWeight, 1, -3);
  form.cohesion = DefaultInModelUnits(model, form.cohesion, 1, -2);
  form.modulus = DefaultInModelUnits(model, form.modulus, 1, -2);
  return form;
}

// Cohesive names 0 to 2 share one set of values, while granular names 0 to 7 index their own rows.
// Any other name returns nullopt. The exponents passed on match the dimensions: 1, -3 for a unit
// weight and 1, -2 for a stress; the angle is not converted.
std::optional<std::array<std::string, 4>> SoilDefaults(const Model& model, bool granular, int name) {
  struct Values { double gamma, c, phi, e0; };
  static const Values granularValues[8] = {{2.0, 0.2, 43, 460},  {1.95, 0.1, 40, 400}, {1.9, 0.1, 38, 330},
                                           {1.85, 0.1, 38, 330}, {1.85, 0.3, 40, 460}, {1.85, 0.3, 40, 460},
                                           {1.8, 0.6, 38, 370},  {1.75, 0.8, 31, 140}};
  static const Values clay = {1.85, 2.0, 20, 350};
  const Values* v = nullptr;
  if (granular && name >= 0 && name < 8) v = &granularValues[name];
  if (!granular && name >= 0 && name <= 2) v = &clay;
  if (!v) return std::nullopt;
  return std::array<std::string, 4>{DefaultInModelUnits(model, FloatToField(7, v->gamma), 1, -3),
                                    DefaultInModelUnits(model, FloatToField(7, v->c), 1, -2), FloatToField(2, v->phi),
                                    DefaultInModelUnits(model, FloatToField(7, v->e0), 1, -2)};
}

// Takes the model as non-const because an unnamed borehole is given its name in the record itself,
// such as MK-2 for the second, and not just in the row shown.
std::vector<std::array<std::string, 5>> ProfileRows(Model& model) {
  std::vector<std::array<std::string, 5>> rows;
  for (std::size_t i = 1; i <= model.BoreholeCount(); ++i) {
    Kmkcl& p = model.Boreholes[i];
    if (p.Name.empty()) p.Name = "MK-" + std::to_string(i);
    rows.push_back({std::to_string(i), p.Name, std::to_string(p.LayerCount()),
                    FloatToFieldSingle(2, p.PlanX) + "," + FloatToFieldSingle(2, p.PlanY),
                    FloatToFieldSingle(2, p.GroundWaterLevel)});
  }
  return rows;
}

bool AcceptProfileRows(Model& model, const std::vector<std::array<std::string, 5>>& rows, int& badRow,
                       std::string& message, int* badColumn) {
  std::vector<Kmkcl> profiles = model.Boreholes;
  // Surplus rows are ignored, and boreholes beyond the last row keep their data.
  const std::size_t n = std::min(rows.size(), model.BoreholeCount());
  for (std::size_t r = 0; r < n; ++r) {
    Kmkcl& p = profiles[r + 1];
    const auto& row = rows[r];
    // Set before the cells are read, so that an early return already names the row; it goes back
    // to 0 once all rows have passed.
    badRow = static_cast<int>(r + 1);
    const std::string name = Trimmed(row[1]);
    p.Name = name.empty() ? "MK-" + std::to_string(r + 1) : name;
    if (!ReadTypedPair(row[3], p.PlanX, p.PlanY)) {
      message = "Sai kiểu dữ liệu toạ độ MB.";
      if (badColumn) *badColumn = 3;
      return false;
    }
    if (!ReadTypedSingle(row[4], p.GroundWaterLevel)) {
      message = "Sai kiểu dữ liệu cao độ nước ngầm.";
      if (badColumn) *badColumn = 4;
      return false;
    }
  }
  badRow = 0;
  message.clear();
  // The groundwater level enters the pile capacities and the soil run.
  std::vector<bool> changed(profiles.size(), false);
  bool any = false;
  for (std::size_t r = 1; r <= n; ++r) {
    // The old levels must be compared before the move below replaces them.
    changed[r] = model.Boreholes[r].GroundWaterLevel != profiles[r].GroundWaterLevel;
    any = any || changed[r];
  }
  model.Boreholes = std::move(profiles);
  if (any)
    SoilDataChanged(model, [&changed](const KMong& f) {
      // The bounds test keeps a foundation whose borehole index is 0 or beyond the list from
      // indexing outside the flags; such a foundation does not match.
      return f.BoreholeIndex >= 1 && f.BoreholeIndex < changed.size() && changed[f.BoreholeIndex];
    });
  return true;
}

// Calls SoilDataChanged even when the new profile equals the old one, since the two are not
// compared. Foundations on other boreholes do not match the predicate.
bool ChangeBorehole(Model& model, int row, const Kmkcl& profile) {
  if (row < 1 || static_cast<std::size_t>(row) > model.BoreholeCount()) return false;
  model.Boreholes[static_cast<std::size_t>(row)] = profile;
  SoilDataChanged(model, [row](const KMong& f) { return f.BoreholeIndex == row; });
  return true;
}

}  // namespace zeb
