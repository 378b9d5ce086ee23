#include "foundation/mong_report.h"

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "foundation/pile_calculator_input.h"

namespace zeb {

namespace {

constexpr const char* kEol = "\r\n";

std::string F(int decimals, double x) { return FloatToField(decimals, x); }
std::string Fs(int decimals, float x) { return FloatToFieldSingle(decimals, x); }

void Line(std::string& out, const std::string& text) { out += text + kEol; }

std::string SectionText(const Kieu_coc& p) {
  static const char* const kCodes[] = {"CN1=", "CN2=", "TR1=", "TR2=", "TR3=", "TR4=", "V1=", "V2="};
  const std::string code = p.SectionType >= 1 && p.SectionType <= 8 ? kCodes[p.SectionType - 1] : "";
  return code + Fs(2, p.X) + "x" + Fs(2, p.Y) + "x" + Fs(2, p.L);
}

void PileSection(std::string& out, const KMongCoc& c) {
  const Kieu_coc& p = c.Pile;
  const std::string rule(76, '-');
  Line(out, "3.Số liệu cọc");
  Line(out, rule);
  Line(out, "|  Rnbt|  Rkbt|    Rnct|    Rkct|     Tiết diện    |Số TT|  ĐKính  |Thi công|");
  Line(out, rule);
  const std::string install =
      p.Installation >= 1 && p.Installation <= 3 ? InstallationNames()[p.Installation - 1] : "";
  Line(out, "|" + PadLeft(Fs(0, p.Rn), 5) + PadLeft(Fs(0, p.Rk), 8) + PadLeft(Fs(0, p.Rsc), 9) +
                PadLeft(Fs(0, p.Rs), 9) + PadLeft(SectionText(p), 20) + PadLeft(std::to_string(p.BarCount), 4) +
                PadLeft(Fs(3, p.BarDiameter), 10) + PadLeft(install, 10) + "|");
  Line(out, rule);
  Line(out, "");
  Line(out, "B. Kết quả tính toán");
  Line(out, "1. Sức chịu tải nén theo vật liệu: " + Fs(2, p.MaterialCompression));
  Line(out, "2. Sức chịu tải nhổ theo vật liệu: " + Fs(2, p.MaterialTension));
  Line(out, "3. Sức chịu tải nén theo đất nền : " + Fs(2, p.CodeCompression));
  Line(out, "    LĐ        Qs        Qp");
  for (int f = c.HeadLayer; f >= 1 && f <= c.TipLayer && f <= kCalcMaxLayers; ++f) {
    std::string l = PadLeft(std::to_string(f), 6) + PadLeft(Fs(2, c.CodeSide[f]), 10);
    if (f == c.TipLayer) l += PadLeft(Fs(2, c.CodeTip[f]), 10);
    Line(out, l);
  }
  Line(out, "4. Sức chịu tải nhổ theo đất nền : " + Fs(2, p.CodeUplift));
}

void FootingSection(std::string& out, const KMongCoc& c) {
  Line(out, "2. Kích thước cột: " + Fs(2, c.bc) + "x" + Fs(2, c.hc));
  Line(out, "3. Tải trọng tác động");
  Line(out, "   THT     Nztt   Mxtt   Mytt   Qxtt  Qytt    nc");
  for (int i = 1; i <= c.LoadCount(); ++i) {
    const FootingLoad& r = c.DesignLoads[i];
    Line(out, PadLeft(std::to_string(i), 5) + PadLeft(Fs(1, r.Nz), 10) + PadLeft(Fs(1, r.Mx), 7) +
                  PadLeft(Fs(1, r.My), 7) + PadLeft(Fs(1, r.Qx), 7) + PadLeft(Fs(1, r.Qy), 6) +
                  PadLeft(Fs(2, r.nc), 6));
  }
  Line(out, "");
  Line(out, "B. Kết quả tính toán");
  Line(out, "1.Kích thước móng: " + Fs(2, c.Bx) + "x" + Fs(2, c.By) + "x" + Fs(2, c.h));
  Line(out, "2.áp lực tiêu chuẩn: " + Fs(2, c.R) + "T/m2");
  Line(out, "3.áp lực cho phép: " + Fs(2, c.Rgh) + "T/m2");
  Line(out, "4.Diện tích thép Fx: " + F(2, c.Fx * 10000.0) + "cm2");
  Line(out, "5.Diện tích thép Fy: " + F(2, c.Fy * 10000.0) + "cm2");
  Line(out, "PAT     Pmax     Pmin     Lún    Phạm vi");
  Line(out, "PAT     T/m2     T/m2      Cm          m ");
  for (int i = 1; i <= c.LoadCount() && i < static_cast<int>(c.Cases.size()); ++i) {
    const FootingCaseResult& r = c.Cases[i];
    const double cm = r.Settlement * 100.0;
    // Marked where the design would refuse the size, the average above the
    // allowable pressure included.
    const bool marked = cm > 8 || 1.2 * c.R < r.Pmax || r.Pmin < 0 || r.Pavg > c.Rgh;
    Line(out, PadLeft((marked ? "*" : "") + std::to_string(i), 3) + PadLeft(Fs(2, r.Pmax), 9) +
                  PadLeft(Fs(2, r.Pmin), 9) + PadLeft(F(2, cm), 8) + PadLeft(Fs(2, r.ActiveDepth), 11));
  }
}

}  // namespace

std::string MongReportText(const KMongCoc& c, int problem) {
  std::string out;
  if (problem == kFootingProblem) {
    Line(out, "Kết quả   : Phân tích tính toán móng đơn");
    Line(out, "Tiêu chuẩn: TCVN 5574-91");
  } else {
    Line(out, "Kết quả   : Xác định sức chịu tải của cọc");
    Line(out, "Tiêu chuẩn: TCXD 205-98");
  }
  Line(out, "-----------------");
  Line(out, "A.Các số liệu vào");
  Line(out, "1.Đơn vị sử dụng là Tấn Mét");
  const std::string rule(65, '-');
  Line(out, "2.Số liệu cơ lý đất");
  Line(out, rule);
  Line(out, "| TT|   h     |Dtrọng|Góc Ms|LDính| Modul BD|Tên đất | Chặt/Sệt |");
  Line(out, rule);
  for (int n = 1; n <= c.LayerCount(); ++n) {
    Line(out, "|" + PadLeft(std::to_string(n), 3) + SoilLayerText(c.Layers[n]) + " |");
  }
  Line(out, rule);
  if (problem == kFootingProblem) FootingSection(out, c);
  else PileSection(out, c);
  return out;
}

std::filesystem::path MongReportPath(const std::string& workingDir) {
  return (workingDir.empty() ? std::filesystem::path(".") : std::filesystem::path(workingDir)) / kMongReportName;
}

bool WriteMongReport(const std::filesystem::path& path, const std::string& text) {
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không ghi được tệp tin " + path.string());
  return false;
}

}  // namespace zeb
