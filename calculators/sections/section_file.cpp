/*
 * Saves a calculator record as a text of four lines (member name, section, materials, forces) and
 * fills a record from such a text. The lines after the name hold words made of a key and
 * comma-separated values, which the Part and Line functions write and ReadSectionFile looks up by
 * key. Both sides share the token tables, whose positions are the record's codes. The writer is
 * told the kind of section and the reader is not, so the reader puts some values into the fields
 * of several kinds at once.
 */
#include "calculators/sections/section_file.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/text.h"

namespace zeb {

namespace {

// The position of a token is its code in the record, with 0 for none, so moving an entry changes
// what a stored code means.
constexpr std::array<const char*, 9> kGradeTokens{"", "150", "200", "250", "300", "350", "400", "500", "600"};
// Classes 9..15 of TCXDVN 356:2005 have no grade token; they are filed by
// their class name so that a B30 beam reopens as B30.
constexpr std::array<const char*, 16> kHighClassTokens{"", "", "", "", "", "", "", "", "",
                                                       "B30", "B35", "B40", "B45", "B50", "B55", "B60"};
constexpr std::array<const char*, 9> kGroupTokens{"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
// Must follow the values of CalculatorShape, because ReadSectionFile stores the position as the
// shape and switches on it.
constexpr std::array<const char*, 6> kShapeTokens{"", "CN", "CT", "CI", "HOP", "TR"};
// Column end restraints 1..4 and their effective-length factors.
constexpr std::array<const char*, 5> kColumnEnds{"", "N-N", "N-K", "K-K", "N-TD"};
constexpr std::array<float, 5> kColumnEndFactors{0, 0.5f, 0.7f, 1.0f, 2.0f};

std::string N(float x) { return SectionNumberText(x); }

template <std::size_t Size>
int TokenIndex(const std::array<const char*, Size>& tokens, std::string_view value) {
  // An empty text must stop here: kHighClassTokens holds empty entries at 1 to 8, and the first of
  // them would match. A result of 0 means no known token.
  if (value.empty()) return 0;
  for (std::size_t i = 1; i < Size; ++i)
    if (value == tokens[i]) return static_cast<int>(i);
  return 0;
}

bool IsBeam(SectionFileKind k) { return k >= kSectionRectBeam && k <= kSectionCrackWidth; }

// A box is filed by its FlangeWidth, and Width, the sum of its webs, is left out. An unknown shape
// gives an empty part, so SectionFileText then has a leading blank to drop.
std::string SectionPart(const CalculatorRecord& s) {
  switch (s.SectionShape) {
    case kCalcRectangle:
      return "TD=CN," + N(s.Width) + "," + N(s.Height);
    case kCalcT:
      return "TD=CT," + N(s.Width) + "," + N(s.Height) + "," + N(s.FlangeWidth) + "," + N(s.FlangeThickness);
    case kCalcI:
      return "TD=CI," + N(s.Width) + "," + N(s.Height) + "," + N(s.FlangeWidth) + "," + N(s.FlangeThickness) + "," +
             N(s.BottomFlangeWidth) + "," + N(s.BottomFlangeThickness);
    case kCalcBox:
      return "TD=HOP," + N(s.FlangeWidth) + "," + N(s.Height) + "," + N(s.FlangeThickness) + "," +
             N(s.BottomFlangeThickness) + "," + N(s.WebLeft) + "," + N(s.WebRight);
    case kCalcRound:
      return "TD=TR," + N(s.Diameter);
    default:
      return {};
  }
}

std::string LengthPart(SectionFileKind kind, const CalculatorRecord& s) {
  if (IsBeam(kind) && kind < kSectionDeflection) return {};
  std::string text = " L=" + N(s.MemberLength);
  const int end = s.EndRestraint;
  // The deflection and crack width kinds number the end conditions differently: 1 is N-TD here and
  // N-N for a column.
  if (kind == kSectionDeflection || kind == kSectionCrackWidth) {
    if (end == 1) text += " LK=N-TD";
    if (end == 2) text += " LK=K-K";
  } else if (end >= 1 && end <= 4) {
    text += std::string(" LK=") + kColumnEnds[end];
  } else if (end == 5) {
    text += " LK=" + N(s.EffectiveLengthFactor);
  }
  return text;
}

std::string PairPart(const char* key, float x, float y) { return std::string(" ") + key + N(x) + "," + N(y); }

std::string CoverPart(SectionFileKind kind, const CalculatorRecord& s) {
  if (IsBeam(kind)) return PairPart("ABV=", s.CoverBottom, s.CoverTop);
  if (kind == kSectionRoundColumn) return PairPart("ABV=", s.CoverRound, 0);
  if (kind == kSectionBiaxialColumn) return PairPart("ABV=", s.BiaxialCoverRight, s.BiaxialCoverLeft);
  return PairPart("ABV=", s.CoverLeft, s.CoverRight);
}

std::string SteelPart(SectionFileKind kind, const CalculatorRecord& s) {
  // The design problem has no given steel to file, but the deflection kind writes its areas in
  // either mode. Without this word ReadSectionFile sets the areas to 0.
  if (!s.CheckMode && kind != kSectionDeflection) return {};
  if (IsBeam(kind)) return PairPart("Fa=", s.SteelAreaBottom, s.SteelAreaTop);
  if (kind == kSectionRoundColumn) return PairPart("Fa=", s.RoundColumnSteel, 0);
  if (kind == kSectionBiaxialColumn) return PairPart("Fa=", s.BiaxialColumnSteel, 0);
  return PairPart("Fa=", s.ColumnSteelLeft, s.ColumnSteelRight);
}

std::string MaterialLine(SectionFileKind kind, const CalculatorRecord& s) {
  std::string text;
  const int grade = s.ConcreteGrade;
  // Codes 1 to 8 are filed by grade and 9 to 15 by class; a code outside both writes no BT= word,
  // and the reader then takes 2.
  if (grade >= 1 && grade <= 8) text = std::string("BT=") + kGradeTokens[grade];
  if (grade >= 9 && grade <= 15) text = std::string("BT=") + kHighClassTokens[grade];
  text += PairPart("HSDKLV=", s.ConcreteFactorRk, s.ConcreteFactorRn);
  if (s.MainSteelGroup >= 1 && s.MainSteelGroup <= 8) text += std::string(" CT=") + kGroupTokens[s.MainSteelGroup];
  // Written even without a group, so that the legs and the diameter stay second and third in the
  // list.
  text += " CD=";
  if (s.StirrupSteelGroup >= 1 && s.StirrupSteelGroup <= 8) text += kGroupTokens[s.StirrupSteelGroup];
  text += "," + std::to_string(s.StirrupLegs) + "," + N(s.StirrupDiameter);
  if (kind == kSectionRectColumn) {
    if (s.ReinforcementLayout == 1) text += " KDT=DX";
    if (s.ReinforcementLayout == 2) text += " KDT=KDX";
  }
  // The per cent is taken of the stored fraction in double precision, so
  // 0.05 % is filed as 0.0500000023748726 and reads back as the same single.
  text += " MUY=" + GeneralNumberText(static_cast<double>(s.MinRatio) * 100);
  // A leading blank appears when no BT= item was written; drop it.
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string ForceLine(SectionFileKind kind, const CalculatorRecord& s) {
  if (IsBeam(kind)) {
    // The 0 holds the place of the axial force, so the shear is third for beams as it is for
    // columns.
    std::string text = "NLTT=" + N(s.Moment) + ",0," + N(s.ShearForce);
    if (kind == kSectionDeflection || kind == kSectionCrackWidth) {
      if (s.LoadDuration == 1) text += " TACDONG=NH";
      if (s.LoadDuration == 2) text += " TACDONG=DH";
    }
    if (kind == kSectionDeflection)
      text += " QD=" + N(s.DistributedLoad) + PairPart("PT=", s.PointLoadDistance, s.PointLoad);
    return text;
  }
  if (kind == kSectionBiaxialColumn)
    return "NLTT=" + N(s.MomentX) + "," + N(s.AxialForce) + "," + N(s.ShearForce) + " NLNMP=" + N(s.MomentY);
  if (kind >= kSectionRectColumn && kind <= kSectionTensionColumn)
    return "NLTT=" + N(s.Moment) + "," + N(s.AxialForce) + "," + N(s.ShearForce) +
           PairPart("NLDH=", s.LongTermMoment, s.LongTermAxialForce);
  return {};
}

// A number of the file; empty and malformed texts read as 0.
float Number(std::string_view text) {
  float x = 0;
  return ParseSingle(text, x) ? x : 0.0f;
}

// The list after `key`, cut into `count` parts (1-based).
FixedFields List(std::string_view key, std::string_view line, int count) {
  return SplitFields(TakeWordAfterKey(key, line), ',', count);
}

}  // namespace

std::string SectionNumberText(float x) { return GeneralNumberText(static_cast<double>(x)); }

std::string SectionFileText(SectionFileKind kind, const CalculatorRecord& s) {
  std::string line2 = SectionPart(s) + LengthPart(kind, s) + CoverPart(kind, s) + SteelPart(kind, s);
  if (!line2.empty() && line2[0] == ' ') line2.erase(0, 1);
  const std::string crlf = "\r\n";
  return s.MemberName + crlf + line2 + crlf + MaterialLine(kind, s) + crlf + ForceLine(kind, s) + crlf;
}

bool WriteSectionFile(SectionFileKind kind, const std::filesystem::path& fileName, const CalculatorRecord& state) {
  return WriteFileReplacing(fileName, SectionFileText(kind, state));
}

// Works on a copy and hands it over at the end, so a false result leaves the caller's record
// untouched. It fails on an unreadable file, too few section sizes or a leg count outside 16 bits;
// a missing number elsewhere reads as 0.
bool ReadSectionFile(const std::filesystem::path& fileName, CalculatorRecord& state) {
  std::vector<std::string> lines;
  if (!ReadAllLines(fileName, lines)) return false;
  // A file shorter than four lines is padded with empty ones, so the indexes below are valid;
  // extra lines are ignored.
  lines.resize(std::max<std::size_t>(lines.size(), 4));
  const std::string& section = lines[1];
  const std::string& materials = lines[2];
  const std::string& forces = lines[3];

  CalculatorRecord s = state;
  s.MemberName = lines[0];

  const CountedFields td = SplitCountedFields(TakeWordAfterKey("TD=", section), ',');
  const int shape = td.size() > 1 ? TokenIndex(kShapeTokens, td[1]) : 0;
  // Without a known shape token the shape and sizes of the old record stay.
  if (shape != 0) {
    constexpr std::array<std::size_t, 6> kParts{0, 3, 5, 7, 7, 2};  // token and sizes
    // The minimum counts the token and its sizes: CT,20,40,60 has 4 parts where a T needs 5, so
    // the file is refused.
    if (td.size() - 1 < kParts[shape]) return false;
    const auto part = [&td](int i) { return Number(td[i]); };
    s.SectionShape = static_cast<std::uint8_t>(shape);
    switch (shape) {
      case kCalcRectangle:
        s.Width = part(2), s.Height = part(3);
        break;
      case kCalcT:
        s.Width = part(2), s.Height = part(3), s.FlangeWidth = part(4), s.FlangeThickness = part(5);
        break;
      case kCalcI:
        s.Width = part(2), s.Height = part(3), s.FlangeWidth = part(4), s.FlangeThickness = part(5);
        s.BottomFlangeWidth = part(6), s.BottomFlangeThickness = part(7);
        break;
      case kCalcBox:
        s.FlangeWidth = part(2), s.Height = part(3), s.FlangeThickness = part(4);
        s.BottomFlangeThickness = part(5), s.WebLeft = part(6), s.WebRight = part(7);
        break;
      default:
        s.Diameter = part(2);
        break;
    }
  }
  s.MemberLength = Number(TakeWordAfterKey("L=", section));

  const std::string lk = TakeWordAfterKey("LK=", section);
  double factor = 0;
  // A named restraint brings its factor from the table, a number becomes restraint 5 with that
  // factor, and anything else, a missing word included, becomes 3 with 1.0, the same as K-K.
  if (const int end = TokenIndex(kColumnEnds, lk); end != 0) {
    s.EndRestraint = end, s.EffectiveLengthFactor = kColumnEndFactors[end];
  } else if (!lk.empty() && ParseSingle(lk, factor)) {
    s.EndRestraint = 5, s.EffectiveLengthFactor = static_cast<float>(factor);
  } else {
    s.EndRestraint = 3, s.EffectiveLengthFactor = 1.0f;
  }

  const FixedFields fa = List("Fa=", section, 2);
  // The kind is not known here, so the first area goes into the beam's bottom steel, the column's
  // left face and both whole-section members alike.
  s.SteelAreaBottom = s.ColumnSteelLeft = s.RoundColumnSteel = s.BiaxialColumnSteel = Number(fa[1]);
  s.SteelAreaTop = s.ColumnSteelRight = Number(fa[2]);

  const std::string bt = TakeWordAfterKey("BT=", materials);
  // Grades are tried before classes, and the two tables share no token that TokenIndex can match.
  // An unknown or missing text falls back to code 2, grade 200.
  if (const int grade = TokenIndex(kGradeTokens, bt); grade != 0)
    s.ConcreteGrade = static_cast<std::uint8_t>(grade);
  else if (const int cls = TokenIndex(kHighClassTokens, bt); cls != 0)
    s.ConcreteGrade = static_cast<std::uint8_t>(cls);
  else
    s.ConcreteGrade = 2;

  const FixedFields factors = List("HSDKLV=", materials, 2);
  s.ConcreteFactorRk = Number(factors[1]);
  s.ConcreteFactorRn = Number(factors[2]);
  const int main = TokenIndex(kGroupTokens, TakeWordAfterKey("CT=", materials));
  // An unknown or missing group falls back to 2, AII, for the main steel and, below, to 1, AI, for
  // the stirrups.
  s.MainSteelGroup = static_cast<std::uint8_t>(main != 0 ? main : 2);
  const FixedFields cd = List("CD=", materials, 3);
  const int stirrup = TokenIndex(kGroupTokens, cd[1]);
  s.StirrupSteelGroup = static_cast<std::uint8_t>(stirrup != 0 ? stirrup : 1);
  int legs = 0;
  if (!cd[2].empty() && !ParseInt(cd[2], legs)) legs = 0;
  // A count that does not fit 16 bits would wrap into another count.
  if (legs < 0 || legs > 0xFFFF) return false;
  s.StirrupLegs = static_cast<std::uint16_t>(legs);
  s.StirrupDiameter = Number(cd[3]);
  // Anything but KDX, a missing word included, reads as layout 1, which is filed as DX.
  s.ReinforcementLayout = TakeWordAfterKey("KDT=", materials) == "KDX" ? 2 : 1;
  double percent = 0;
  if (!ParseDouble(TakeWordAfterKey("MUY=", materials), percent)) percent = 0;
  s.MinRatio = static_cast<float>(percent / 100);

  const FixedFields nltt = List("NLTT=", forces, 3);
  // MomentX is set too, since a biaxial file keeps its first moment in this place.
  s.Moment = s.MomentX = Number(nltt[1]);
  s.AxialForce = Number(nltt[2]);
  s.ShearForce = Number(nltt[3]);
  const FixedFields nldh = List("NLDH=", forces, 2);
  s.LongTermMoment = Number(nldh[1]);
  s.LongTermAxialForce = Number(nldh[2]);
  s.MomentY = Number(TakeWordAfterKey("NLNMP=", forces));
  s.DistributedLoad = Number(TakeWordAfterKey("QD=", forces));
  const FixedFields pt = List("PT=", forces, 2);
  s.PointLoadDistance = Number(pt[1]);
  s.PointLoad = Number(pt[2]);
  // A file without this word reads as 2, the same as DH.
  s.LoadDuration = TakeWordAfterKey("TACDONG=", forces) == "NH" ? 1 : 2;

  state = std::move(s);
  return true;
}

std::string SectionFileOpenError(const std::filesystem::path& fileName) {
  return "Không mở được tệp tin " + fileName.string();
}

std::string SectionFileWriteError(const std::filesystem::path& fileName) {
  return "Không ghi được tệp tin " + fileName.string();
}

std::filesystem::path SectionFileName(const std::filesystem::path& chosen) {
  // A dot anywhere in the last part of the path counts as an extension: D1.5 stays as it is and D1
  // becomes D1.ZEB. Dots in folder names do not count.
  if (chosen.filename().string().find('.') != std::string::npos) return chosen;
  std::filesystem::path named = chosen;
  named += ".ZEB";
  return named;
}

}  // namespace zeb
