#pragma once

// The inputs of the post-tensioned flat slab calculator: the form's 25
// fields with their labels and default texts, and the rules by which the
// typed texts become SlabInputs. Refusing what the computation cannot work
// with (a division by zero, the root of a negative number) keeps a half
// report from ever being written.

#include <array>
#include <string>
#include <vector>

#include "core/engineering_tables.h"

namespace zeb {

// One real per field, the number of spans as an integer. Units as typed:
// lengths L1, L2, Hct, Hcd in m; hs, a1, a2, c1, c2, d in mm; strengths and
// moduli in MPa except fc10 and fy10, which hold ten times the typed
// strength; loads in kg/m2; Ap in mm2; Muy in %.
struct SlabInputs {
  int n = 3;
  double L1 = 9, L2 = 9;
  double hs = 220, a1 = 30, a2 = 30, fc10 = 227.5, Eb = 28000;
  double qpt = 70, qtuong = 223.5, qht = 150;
  double c1 = 1000, c2 = 1000, Hct = 3.2, Hcd = 3.2, Ec = 28000;
  double Ap = 140.0, d = 20, fpu = 1860, Es = 1.9e5, fy10 = 3000;
  double hswb = 0.8, tlhus = 0.025, tlhus_khac = 0.18, dlta = 6, Muy = 0.075, hsthep = 1.2;
};

// The form's fields in their checking order (top to bottom, left groups
// first), by the names the form gives them.
enum class SlabField {
  edsonhip, edL1, edL2, edhs, eda1, eda2, edfc, edEb, edqpt, edqtuong, edqht,
  edc1, edc2, EDHCT, edhcd, edEc, cbAss, cbDkong, edfpu, edEs, edfytd,
  edhswb, edtlhus, edtlhus_khac, eddlta, edMuy, edhsthep
};
inline constexpr int kSlabFieldCount = 27;

struct SlabFieldInfo {
  SlabField field;
  const char* name;          // the widget's object name
  const char* label;         // the label beside it
  const char* defaultText;   // "" for the two lists
};

// The fields with their labels and default texts, in SlabField order.
const std::array<SlabFieldInfo, kSlabFieldCount>& SlabFields();

// The fixed entries of the tendon-area and duct lists, and the ones the form
// selects when it opens.
const std::array<const char*, 10>& TendonAreaEntries();
const std::array<const char*, 7>& DuctDiameterEntries();
inline constexpr int kDefaultTendonAreaEntry = 9;  // "140.0"
inline constexpr int kDefaultDuctEntry = 0;        // "20"

// The concrete list of the form under a design code: the grades of TCVN
// 5574:91 (codes 1 and 3) or the classes of TCXDVN 356:2005 (codes 4 and 5),
// the entry selected when the form opens and the list's label; no entries
// under any other code.
struct SlabConcreteList {
  std::vector<std::string> entries;
  int selected = -1;
  std::string label;
};
SlabConcreteList SlabConcreteListFor(int designCode);

// The strength text the form shows for entry `position` (from 0) of that
// list: the BS 8110 compressive strength of the table row in kG/cm2 divided
// by 10, with two decimals (grade 350 gives "22.75"); empty outside the list.
std::string SlabConcreteStrengthText(const EngineeringTables& tables, int designCode, int position);

// What the check found: the first failing field and its message; ok when
// every field is good.
struct SlabInputCheck {
  bool ok = true;
  SlabField field = SlabField::edsonhip;
  std::string message;
};

// Reads the texts (one per field, in SlabField order) into inputs. The first
// text that is no number gives "Sai kiểu dữ liệu" naming the field's label;
// the first value out of
// its range gives a message naming the field's label. Inputs keep the values
// read up to the failing field.
SlabInputCheck ReadSlabInputs(const std::array<std::string, kSlabFieldCount>& texts, SlabInputs& inputs);

}  // namespace zeb
