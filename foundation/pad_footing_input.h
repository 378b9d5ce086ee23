#pragma once

// The rules of the two pad-footing data dialogs, kept apart from the
// windows so that they can be tested headless: their defaults, the checks
// of OK that fill a working copy of CurrentFoundation, and the copy of the
// accepted data into the picked foundations.
//
// Depth, sizes, heights, covers and eccentricities in the model's length
// unit, the minimum steel ratio in percent, diameters and bar spacings
// in mm. Tables 1-based, entry 0 unused.

#include <string>

#include "core/model.h"

namespace zeb {

// "Nhập số liệu thiết kế móng đơn.": the footing sizes are designed.
// Lists are 1-based positions; 0 for an empty soil-profile list.
struct PadFootingDesignForm {
  std::string depth = "2";
  int borehole = 1;
  std::string ratio = "1.5";
  std::string initialWidth = "1";
  std::string initialHeight = "1.0";
  int grade = 2;  // "200"
  int group = 6;  // "CII"
  std::string factor = "1.00";
  std::string coverA1 = "0.04";
  std::string coverA2 = "0.04";
  std::string minRatio = "0.01";
  std::string minDiameter = "12";
  std::string maxDiameter = "22";
  int eccentricityX = 1;  // "Đúng tâm"
  std::string offsetX = "0.05";
  int eccentricityY = 1;
  std::string offsetY = "0.75";
  bool eccentricMoment = true;
};

// "Nhập số liệu kiểm tra móng đơn.": footings of given sizes are checked.
struct PadFootingCheckForm {
  std::string depth = "2";
  int borehole = 1;
  std::string sizeX = "1.5";
  std::string sizeY = "1";
  std::string height = "1.0";
  std::string stepHeight = "1.0";  // shown, not read
  int grade = 2;
  int group = 6;
  std::string factor = "1.00";
  std::string coverA1 = "0.04";
  std::string coverA2 = "0.04";
  std::string diameterX = "12";
  std::string spacingX = "100";
  std::string diameterY = "12";
  std::string spacingY = "100";
  std::string offsetX = "0";
  std::string offsetY = "0";
  bool eccentricMoment = true;
};

// The forms as the dialogs show them for this model: the first soil
// profile, or none when the model has none; the lengths above given in the
// model's length unit (2 m is "200" in a cm model).
PadFootingDesignForm PadFootingDesignDefaults(const Model& model);
PadFootingCheckForm PadFootingCheckDefaults(const Model& model);

// Which edit a failed check points at, so that the dialog can focus it.
enum class PadFootingField {
  None, Depth, Ratio, InitialWidth, InitialHeight, SizeX, SizeY, Height, Factor, CoverA1, CoverA2, MinRatio,
  MinDiameter, MaxDiameter, OffsetX, OffsetY, DiameterX, SpacingX, DiameterY, SpacingY, Borehole
};

struct PadFootingCheck {
  PadFootingField field = PadFootingField::None;
  std::string message;
  bool ok() const { return field == PadFootingField::None; }
};

// Every field is read as engineers type numbers (ReadTypedNumber: a
// decimal comma, blanks around the number).
// OK of the design dialog: depth and ratio numbers not below 0, initial
// width and height above 0, each with its own message; every other field
// a number ("Sai kiểu dữ liệu " and its label). The first failure leaves
// record as it was. Otherwise record becomes a pad footing in design; a
// working-condition factor not above 0 becomes 1 and a minimum steel ratio
// not above 0 becomes 0.05.
PadFootingCheck ReadPadFootingDesignForm(const PadFootingDesignForm& form, KMong& record);

// OK of the check dialog: depth not below 0, sizes and height above 0, the
// rest numbers; otherwise record becomes a pad footing in check, with its
// bottom bars as the first entry of BarsX and BarsY.
PadFootingCheck ReadPadFootingCheckForm(const PadFootingCheckForm& form, KMong& record);

}  // namespace zeb
