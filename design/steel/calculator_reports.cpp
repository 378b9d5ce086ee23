/*
 * Builds the text reports of the I-section and truss calculators and writes them to disk. Each
 * report is one string made of the shared header, the input data, a row of results and a closing
 * legend. The input row prints values as the record holds them, while the results are converted to
 * kilograms and centimetres and the section sizes to millimetres. Column widths are fixed by hand,
 * so a title line and the row beneath it must be changed together. The caller asks for the path
 * first, then passes it with the finished text to the writer.
 */
#include "design/steel/calculator_reports.h"

#include <charconv>
#include <cstring>

#include "core/files.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "design/steel/axial_check.h"

namespace zeb {
namespace {

constexpr const char* kEnd = "\r\n";

std::string Num(double x, int decimals, std::size_t width) { return PadLeft(FloatToField(decimals, x), width); }

std::string PassWord(std::uint8_t flag) { return flag ? "Đạt" : "KoĐ"; }

// The header both calculators share.
std::string Header() {
  return std::string("Kết quả   : Thiết kế kiểm tra tiết diện") + kEnd + "Tiêu chuẩn: TCVN 5575-91" + kEnd +
         "-----------------" + kEnd;
}

// The shortest text that reads back as the same single-precision number.
std::string ShortestText(float x) {
  // The shortest form of a float is well under 32 characters, so the conversion cannot run out of
  // room. No terminator is written, which is why the end is taken from r.ptr.
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

const char* const kILegend[] = {
    "Các ký hiệu",
    "+ USPLN    : ứng suất pháp lớn nhất",
    "+ USTLN    : ứng suất tiếp lớn nhất",
    "+ TSXM     : tỉ số ứng suất pháp lớn nhất và cường độ kéo nén của thép",
    "+ TSTO     : tỉ số ứng suất tiếp lớn nhất và cường độ cắt của thép",
    "+ KNCL     : Khả năng chịu lực của tiết diện",
    "+ ODTT     : ổn định tổng thể",
    "+ ODBB     : ổn định bản bụng",
    "+ ODBC     : ổn định bản cánh",
    "+ Tiết diện: h x b x dtb x dtc",
};
const char* const kTrussLegend[] = {
    "Các ký hiệu",
    "+USPLN: ứng suất pháp lớn nhất",
    "+Ang  : Diện tích tiết diện nguyên",
    "+Ath  : Diện tích tiết diện thực",
    "+ld   : Độ mảnh của cấu kiện",
    "+TSXM : Tỉ số ứng suất pháp lớn nhất và cường độ kéo nén của thép",
    "+KNCL : Khả năng chịu lực của tiết diện",
    "+DMCP : Độ mảnh cho phép",
};

// The array length is deduced from the argument, so a legend line can be added without updating a
// count.
template <std::size_t n>
std::string Closing(const char* const (&legend)[n]) {
  std::string out = std::string(kEnd) + "-----------------" + kEnd + "Ghi chú" + kEnd;
  for (const char* line : legend) out += std::string(line) + kEnd;
  return out;
}

// fcm turns the length into centimetres and the 10 turns those into millimetres: 0.25 m x 100 x 10
// prints as "250".
std::string Mm(double length, double fcm) { return FloatToField(0, length * fcm * 10); }

}  // namespace

std::string IMemberReportText(const KSection& s, int memberKind, float factorX, float factorY,
                              const EngineeringTables& tables, int lengthUnit, int forceUnit, float axialAsTyped) {
  const bool beam = memberKind == kSteelBeam;
  std::string out = Header();
  if (beam) out += kEnd;
  out += std::string("1.Thông số cấu kiên (Tấn- Mét)") + kEnd;
  out += std::string(" CK      lo   MuyX   MuyY  Gama    Rkn     Rc     Fy         E     Mx     Qy     Nz") + kEnd;
  // The widths add up to the titles above: 4 + 7 ends under "lo", and the 10 for the modulus
  // matches its wider gap. The axial force comes from the separate argument, not from s.N, so the
  // sign is the one typed.
  out += PadLeft(beam ? "DầmI" : "CộtI", 4) + Num(s.L0, 2, 7) + Num(factorX, 2, 7) + Num(factorY, 2, 7) +
         Num(s.SteelFactorAt, 2, 6) + Num(s.SteelStrengthAt, 0, 7) + Num(s.SteelShearStrengthAt, 0, 7) +
         Num(s.FY, 0, 7) + Num(s.SteelModulusAt, 0, 10) + Num(s.M, 2, 7) + Num(s.Q, 2, 7) +
         Num(axialAsTyped, 2, 7) + kEnd;
  // How the axial force was read, and what a pressed member's slenderness
  // was held to.
  if (axialAsTyped != 0)
    out += " Nz = " + FloatToField(2, axialAsTyped) + (axialAsTyped > 0 ? " T: lực nén." : " T: lực kéo.") + kEnd;
  // Only a compression gets the slenderness line; a pull or a zero force has none. The verdict
  // comes from WithinCompressionSlenderness rather than from comparing the two rounded numbers
  // printed here.
  if (axialAsTyped > 0) {
    const double limit = s.CompressionSlendernessAt;
    out += " Độ mảnh lớn nhất: " + FloatToField(0, s.LAMMAX) + " - Độ mảnh giới hạn nén: " +
           FloatToField(0, limit) + " - " + PassWord(WithinCompressionSlenderness(s) ? 1 : 0) + kEnd;
  }
  out += kEnd;
  out += std::string("2.Kết quả tính toán (KG-CM)") + kEnd;
  out += std::string(beam ? "       Tiết diện(mm)    USPLN USTLN  TSXM  TSTO KNCL ODTT ODBB ODBC"
                          : "       Tiết diện(mm)    USPLN  USTLN  TSXM  TSTO KNCL ODTT ODBB ODBC") +
         kEnd;
  const double fcm = LengthUnitFactor(lengthUnit, kLengthCm), fkg = ForceUnitFactor(forceUnit, kForceKg);
  std::string section;
  // A table name is printed only for a row from 1 up to the table's end; otherwise the plate sizes
  // are listed. Depth 0.25, width 0.15, web 0.006 and flange 0.01 m give "Ith(250x150x6x10)".
  if (s.Shape == kShapeRolledI && s.TableRow >= 1 && s.TableRow < tables.ISectionTable.size()) {
    section = "I" + tables.ISectionTable[s.TableRow].Name + std::string(10, ' ');
  } else {
    section = "Ith(" + Mm(s.Depth, fcm) + "x" + Mm(s.TopFlangeWidth, fcm) + "x" + Mm(s.WebThicknessC, fcm) + "x" +
              Mm(s.FlangeThicknessC, fcm) + ")";
  }
  // For tonnes and metres this is 1000 / (100 x 100) = 0.1, so 21000 T/m2 prints as 2100 kg/cm2.
  // The two ratios below need no factor, since stress and strength share the record's units.
  const double stress = fkg / (fcm * fcm);
  out += " " + PadLeft(section, 20) + " " + Num(s.SIGMA * stress, 0, 7) + " " + Num(s.TAU * stress, 0, 5) + " " +
         Num(double(s.SIGMA) / s.SteelStrengthAt, 2, 5) + " " + Num(double(s.TAU) / s.SteelShearStrengthAt, 2, 5);
  // The order must match the titles KNCL, ODTT, ODBB and ODBC, as nothing else ties a verdict to
  // its column.
  for (std::uint8_t flag : {s.OKSTRENGTH, s.OKSTABILITY, s.OKWEB, s.OKFLANGE}) out += " " + PadLeft(PassWord(flag), 4);
  out += kEnd;
  return out + Closing(kILegend);
}

std::string TrussReportText(const KSection& s, float factorX, float factorY, const EngineeringTables& tables,
                            int lengthUnit, int forceUnit) {
  std::string out = Header();
  out += std::string("1.Thông số cấu kiên (Tấn- Mét)") + kEnd;
  out += std::string(" CK      lo   MuyX   MuyY  Gama    Rkn         E     Nz") + kEnd;
  // N is printed without fixed decimals, so 15 appears as "15" and 15.25 keeps both digits.
  out += PadLeft("DanL", 4) + Num(s.L0, 2, 7) + Num(factorX, 2, 7) + Num(factorY, 2, 7) + Num(s.SteelFactorAt, 2, 6) +
         Num(s.SteelStrengthAt, 0, 7) + Num(s.SteelModulusAt, 0, 10) + PadLeft(ShortestText(s.N), 7) + kEnd;
  out += kEnd;
  out += std::string("2.Kết quả tính toán (KG-CM)") + kEnd;
  out += std::string("       Tiết diện(mm)     USPLN     Ang    Ath     ld     TSXM     KNCL     DMCP") + kEnd;
  const double fcm = LengthUnitFactor(lengthUnit, kLengthCm), fkg = ForceUnitFactor(forceUnit, kForceKg);
  // Generic because the angle and channel tables can have different row types. A row of 0 or past
  // the end yields the user-defined wording instead of an index out of bounds.
  auto rowName = [&](const auto& table) {
    return s.TableRow >= 1 && s.TableRow < table.size() ? table[s.TableRow].Name : std::string(" người dùng");
  };
  std::string section;
  switch (s.Shape) {
    case kShapeBox:
      // The order is web, flange, width, height: a 100 mm box with 10 mm walls reads "Hộp
      // 10,10,100,100".
      section = "Hộp " + Mm(s.BoxWeb, fcm) + "," + Mm(s.TopFlangeThickness, fcm) + "," + Mm(s.Width, fcm) + "," +
                Mm(s.Depth, fcm);
      break;
    case kShapeRound:
      section = "ống " + Mm(s.OuterDiameter, fcm) + "," + Mm(s.WallThickness, fcm);
      break;
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle:
      section = std::to_string(s.ProfileCount) + "L" + rowName(tables.EqualAngleTable);
      break;
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle:
      section = std::to_string(s.ProfileCount) + "L" + rowName(tables.UnequalAngleTable);
      break;
    case kShapeChannel:
      section = "C" + rowName(tables.ChannelTable);
      break;
    case kShapeDoubleChannel:
      section = "2C" + rowName(tables.ChannelTable);
      break;
    default:
      section = "Người dùng";
      break;
  }
  // Added for every shape, including pipes and typed sections.
  section += "+BM=" + std::to_string(s.ProfileGap);
  // Areas are multiplied by this and stresses divided by it. With metres it is 10000, so 0.005 m2
  // prints as 50.00; a deduction of 0.0005 m2 leaves a net area of 45.00.
  const double area = fcm * fcm;
  out += PadLeft(section, 20) + " " + Num(s.SIGMA * fkg / area, 0, 9) + " " + Num(s.Area * area, 2, 7) + " " +
         Num((double(s.Area) - s.AGY) * area, 2, 6) + " " + Num(s.LAMMAX, 0, 6) + " " +
         Num(double(s.SIGMA) / s.SteelStrengthAt, 2, 8) + " " + PadLeft(PassWord(s.OKSTRENGTH), 8) + " " +
         PadLeft(PassWord(s.OKSLENDER), 8) + kEnd;
  return out + Closing(kTrussLegend);
}

std::filesystem::path CalculatorReportPath(const char* name, const std::filesystem::path& workingDir) {
  // Compares the characters, not the pointers, so an equal name held elsewhere also matches. The
  // beam report goes to the process's current directory, and the other names go under workingDir.
  if (std::strcmp(name, kBeamCalculatorReport) == 0) {
    // With an error code the call does not throw; if the directory cannot be found it returns an
    // empty path, and the result is the bare file name.
    std::error_code ec;
    return std::filesystem::current_path(ec) / name;
  }
  return workingDir / name;
}

// A failed write is reported here with its path, so callers only pass the false on.
bool WriteCalculatorReport(const std::filesystem::path& path, const std::string& text) {
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không thể tạo ra tệp tin kết quả thiết kế kiểm tra " + path.string());
  return false;
}

}  // namespace zeb
