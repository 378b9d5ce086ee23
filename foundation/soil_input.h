#pragma once

// The rules of the soil profile and layer windows, kept apart from the
// windows so that they can be tested headless: the layer editors' defaults
// and checks, adding, changing and deleting layers, the soil defaults by
// name, and the profile list's rows and their reading back.
//
// Lengths in the model's unit, γ in T/m3, c and E0 in T/m2, φ in degrees.
// Names and density states are the 0-based codes the records keep.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"

namespace zeb {

// The layer editors as typed.
struct SoilLayerForm {
  std::string position = "1";
  std::string thickness = "5";
  bool granular = true;
  int granularName = 6;  // "Cát nhỏ"
  int density = 1;       // "Chặt vừa"
  int cohesiveName = 1;  // "á sét"
  std::string liquidity;  // cohesive layers only
  std::string unitWeight = "1.80";
  std::string frictionAngle = "10";
  std::string cohesion = "2";
  std::string modulus = "500";
  std::string coneResistance = "0";
  std::string sptBlows = "0";
  std::string lateral = "0.35";
};

enum class SoilLayerField {
  None, Position, Thickness, UnitWeight, FrictionAngle, Cohesion, Modulus, ConeResistance, SptBlows,
  Lateral, Liquidity
};

struct SoilLayerCheck {
  SoilLayerField field = SoilLayerField::None;
  std::string message;
  bool ok() const { return field == SoilLayerField::None; }
};

// Reads the editors in their order; the first failure gives its message
// and leaves layer and position as they were. A text that is not a number
// gives "Sai kiểu dữ liệu " and the field's label; a thickness, unit weight,
// friction angle or modulus not above 0, or a cohesion, qc or N30 below 0,
// the field's own message. A negative lateral coefficient becomes 0.
SoilLayerCheck ReadSoilLayerForm(const SoilLayerForm& form, int& position, KSoilLayer& layer);

// The editors showing a layer (reals in the general format).
SoilLayerForm SoilLayerFormOf(const KSoilLayer& layer, int position);

// The layer grid's 12 cells per layer: position, name, thickness, density
// state (granular) or liquidity index (cohesive), γ, φ, c, E0, N30, qc
// (reals with two decimals) and an empty lateral coefficient.
std::vector<std::array<std::string, 12>> SoilLayerRows(const Kmkcl& profile);

// The layer grid's and the profile list's headers, each length, unit weight
// and stress with the unit it is held in: the model's length and force
// (lengths, γ force/length3, c and E0 force/length2), qc in kG/cm2 as the
// capacity routines read it. The soil database records the units it was
// written in and is read into the model's.
std::array<std::string, 12> SoilLayerHeaders(const Model& model);
std::array<std::string, 5> ProfileHeaders(const Model& model);

// True for a fill layer ("Đất đắp"), which may only be the first.
bool IsFillLayer(const KSoilLayer& layer);

// Inserts layer at position (1..count + 1); the layers from there move down.
// Nothing happens for another position (false, no message); a fill layer
// below the first, or any layer at the place of a fill layer, is refused
// with " Lớp đất đắp chỉ là lớp đất đầu tiên.".
bool AddSoilLayer(Kmkcl& profile, int position, const KSoilLayer& layer, std::string& message);
// Replaces the layer at position 1..count; false for another position.
bool ChangeSoilLayer(Kmkcl& profile, int position, const KSoilLayer& layer);
// Deletes the layer at position 1..count; false for another position.
bool DeleteSoilLayer(Kmkcl& profile, int position);

// The defaults of a soil name: γ, c and E0 with 7 decimals and φ with 2, in
// the order unit weight, cohesion, friction angle, modulus, held in tonnes
// and metres and given in the model's units. None for fill and peat, which
// have no defaults.
std::optional<std::array<std::string, 4>> SoilDefaults(const Model& model, bool granular, int name);

// The layer editors as the window first shows them, in the model's units.
SoilLayerForm SoilLayerFormDefaults(const Model& model);

// Soil profile `row` (1..count) given again: it replaces the profile, and
// whatever was designed or analysed on the soil is stale. False for another
// row.
bool ChangeBorehole(Model& model, int row, const Kmkcl& profile);

// The profile list's rows: position, name, layer count, "X,Y" and the
// groundwater level (two decimals). An empty name is first set to "MK-" and
// the position in the profile itself.
std::vector<std::array<std::string, 5>> ProfileRows(Model& model);

// Reads the name, "X,Y" and groundwater cells of the profile rows back
// (row r = profile r + 1). An empty name becomes "MK-" and the position. A
// text that is not a number is refused with "Sai kiểu dữ liệu " and the
// column's label; the row is then given (1-based), with the column (0-based)
// when asked for, and nothing is stored. A groundwater level or place that
// changes makes what was built on the soil stale.
bool AcceptProfileRows(Model& model, const std::vector<std::array<std::string, 5>>& rows, int& badRow,
                       std::string& message, int* badColumn = nullptr);

}  // namespace zeb
