#pragma once

// The rules of the steel design-data dialog of beams, columns and truss
// members, kept apart from the window so that they can be tested headless.
// The form holds the fields as typed; reading it checks them and fills the
// model's ElementBuffer, from which ApplyElementDesignData copies into the
// selected elements. Strengths and the modulus are in the model's force and
// length units (the plate-steel table holds kG/cm2).

#include <string>

#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

struct SteelForm {
  std::string factor = "1.00";         // working-condition factor Gm
  std::string lengthFactorX = "1.00";  // in-plane effective-length factor
  std::string lengthFactorY = "1.00";  // out-of-plane factor
  std::string tensionSlenderness = "400";
  std::string compressionSlenderness = "120";
  std::string strength;       // R, tension and compression
  std::string shearStrength;  // Rc
  std::string modulus;        // E
};

// The three strength fields of a plate-steel grade in the model's units:
// value x ForceUnitFactor(kG, forceUnit) / LengthUnitFactor(cm, lengthUnit)^2
// with 2 decimals (a kG and cm model shows the table's figures, a T and m
// model ten times them), or with as many more as the value needs to read
// back as the single it is (0.21574630 kN/mm2, never 0.22).
struct SteelGradeTexts {
  std::string strength, shearStrength, modulus;
};
SteelGradeTexts SteelGradeFields(const KThep& grade, int lengthUnit, int forceUnit);

// What the out-of-plane factor is taken over, said under its edit and as its
// tooltip: LY = MuyY x the element's own length, so an element that is only
// part of a length unbraced sideways (a haunch modelled as its own member, a
// rafter cut at a joint with no brace) needs MuyY = the unbraced length over
// its own length.
inline constexpr char kLengthFactorYNote[] =
    "LY = MuyY x chiều dài của chính phần tử. Phần tử chỉ là một đoạn của đoạn không có giằng ngoài mặt phẳng "
    "(nách khung mô hình thành phần tử riêng, xà cắt tại nút không có giằng): MuyY = chiều dài không giằng / "
    "chiều dài phần tử.";

// The grade chosen when the dialog opens: the table's second.
inline constexpr int kDefaultSteelGrade = 2;

// Caption of the dialog by member kind (1 column, 2 beam, 3 truss member).
std::string SteelDialogCaption(int memberKind);

enum class SteelField {
  None,
  Factor,
  LengthFactorX,
  LengthFactorY,
  TensionSlenderness,
  CompressionSlenderness,
  Modulus,
  Strength,
  ShearStrength,
};

// The outcome of reading the form: ok, or the field to focus and the message
// (empty: a text that is not a number, the dialog stays open silently).
struct SteelFormCheck {
  SteelField field = SteelField::None;
  std::string message;
  bool ok() const { return field == SteelField::None; }
};

// OK of the dialog: reads Gm, MuyX, MuyY, the two slenderness limits, E, R
// and Rc in that order; the factors and strengths must be above 0, the
// limits not below 0. On the first failure nothing is stored; otherwise the
// eight values go into the buffer.
SteelFormCheck ReadSteelForm(const SteelForm& form, Kpt& buffer);

}  // namespace zeb
