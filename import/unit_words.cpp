/*
 * Turns unit words into the program's unit codes and back, and settles which unit a model file is
 * read in. A units text is first cut into its force and length words, each word is then looked up
 * as a code, and a positive code replaces the unit held so far. The lookups compare exactly, so
 * their input must already be upper-cased.
 */
#include "import/unit_words.h"

#include "core/model.h"
#include "core/notice.h"
#include "core/text.h"
#include "import/information.h"

namespace zeb {

int LengthUnitOfWord(const std::string& w) {
  if (w == "M") return kLengthM;
  if (w == "CM") return kLengthCm;
  if (w == "MM") return kLengthMm;
  if (w == "IN") return kLengthInch;
  if (w == "FT") return 0;
  return -1;
}

int ForceUnitOfWord(const std::string& w) {
  if (w == "TON" || w == "TONF" || w == "T") return kForceT;
  if (w == "KG" || w == "KGF") return kForceKg;
  if (w == "G") return kForceG;
  if (w == "KN") return kForceKn;
  if (w == "N") return kForceN;
  if (w == "KIP") return kForceKip;
  if (w == "LB") return 0;
  return -1;
}

// A dash wins over a comma when the text holds both.
bool SplitDatabaseUnits(const std::string& text, std::string& force, std::string& length) {
  const bool dash = text.find('-') != std::string::npos;
  if (!dash && text.find(',') == std::string::npos) return false;
  const char cut = dash ? '-' : ',';
  FixedFields parts = SplitFields(text, cut, 2);
  force = parts[1];
  length = parts[2];
  // "KN, M" has no second comma: find gives npos and substr then keeps the whole word.
  if (cut == ',') length = length.substr(0, length.find(','));  // "M, C": the temperature follows
  TrimBlanks(force);
  TrimBlanks(length);
  return true;
}

std::string LengthUnitWord(int unit) {
  switch (unit) {
    case kLengthM: return "m";
    case kLengthCm: return "cm";
    case kLengthMm: return "mm";
    case kLengthInch: return "in";
    default: return "?";
  }
}

std::string ForceUnitWord(int unit) {
  switch (unit) {
    case kForceT: return "T";
    case kForceKg: return "kG";
    case kForceG: return "g";
    case kForceKn: return "kN";
    case kForceN: return "N";
    case kForceKip: return "kip";
    default: return "?";
  }
}

void TakeFileUnit(std::uint8_t& unit, int fileUnit, bool length, const std::string& path) {
  // The lookups' 0 and -1 both stop here, so a unit that cannot be held leaves the earlier one
  // standing.
  if (fileUnit <= 0) return;
  // A unit still 0 has not been given yet, so it is filled without a notice.
  if (unit != 0 && unit != fileUnit) {
    const std::string given = length ? LengthUnitWord(unit) : ForceUnitWord(unit);
    const std::string declared = length ? LengthUnitWord(fileUnit) : ForceUnitWord(fileUnit);
    TellInformation("Tệp tin " + path + " khai báo đơn vị " + (length ? "chiều dài " : "lực ") + declared +
               ", khác đơn vị " + given + " của tệp tin dự án hoặc thông tin mô hình. Mô hình được đọc theo đơn vị "
               "của tệp tin (" + declared + "); hãy kiểm tra các số liệu của tệp tin dự án lập theo đơn vị " + given +
               ".");
  }
  // Comes after the notice, which still needs the old code for its wording.
  unit = static_cast<std::uint8_t>(fileUnit);
}

}  // namespace zeb
