#include "calculators/loads/earthquake_ubc.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace zeb {

void RebuildUbcGrid(GridCells& grid, int storeys) {
  grid = MakeGrid(storeys + 1, 4);
  grid[0] = {"Tầng", "Chiều cao (m)", "T.lượng Wi (T)", "Fi (T)"};
  for (int j = 1; j <= storeys; ++j) grid[j] = {std::to_string(j), "3.7", "11246.3802", ""};
}

std::string UbcCtText(int kind) { return kind == 2 ? "0.035" : kind == 3 ? "0.020" : "0.030"; }

bool ReadUbcInput(const UbcTexts& t, UbcInput& in) {
  int count = 0;
  return ReadCountField(t.storeys, "Số tầng", count) && ReadField(t.D, "Chiều rộng (m)", in.D) &&
         ReadField(t.L, "Chiều sâu (m)", in.L) &&
         ReadField(t.Ct, in.userPeriod ? "Chu kỳ" : "Ct", in.Ct) && ReadField(t.Rw, "Rw", in.Rw) &&
         ReadField(t.Z, "Hệ số vùng Z", in.Z) && ReadField(t.S, "Hệ số loại đất S", in.S) &&
         ReadField(t.I, "Hệ số tầm quan trọng I", in.I);
}

bool ComputeUbcForces(const UbcInput& in, GridCells& grid, const std::filesystem::path& report, UbcResult* result) {
  const int n = static_cast<int>(grid.size()) - 1;
  double hn = 0, W = 0, sumWH = 0;
  std::vector<double> h(n + 1), H(n + 1), w(n + 1);
  for (int j = 1; j <= n; ++j) {
    if (!ReadCell(grid, j, 1, h[j]) || !ReadCell(grid, j, 2, w[j])) return false;
    hn += h[j];
    H[j] = hn;
    W += w[j];
    sumWH += w[j] * H[j];
  }
  // No height, factor or period typed can be below 0.
  for (int j = 1; j <= n; ++j)
    if (!NotNegative(h[j], "chiều cao tầng " + std::to_string(j))) return false;
  if (!NotNegative(in.Ct, in.userPeriod ? "chu kỳ dao động T" : "hệ số Ct") ||
      !NotNegative(in.Z, "hệ số vùng Z") || !NotNegative(in.S, "hệ số loại đất S") ||
      !NotNegative(in.I, "hệ số tầm quan trọng I") || !NotNegative(in.D, "chiều rộng") ||
      !NotNegative(in.L, "chiều sâu"))
    return false;
  UbcResult r;
  r.T = in.userPeriod ? in.Ct : in.Ct * std::pow(hn / 0.3048, 0.75);
  if (!(r.T > 0)) {
    RefuseZero("chu kỳ dao động T");
    return false;
  }
  if (in.Rw == 0) {
    RefuseZero("hệ số Rw");
    return false;
  }
  if (!(in.Rw > 0)) {
    RefuseNegative("hệ số Rw");
    return false;
  }
  for (int j = 1; j <= n; ++j)
    if (w[j] < 0) {
      RefuseNegative("trọng lượng tầng " + std::to_string(j));
      return false;
    }
  if (sumWH == 0) {
    RefuseZero("tổng Wi·Hi");
    return false;
  }
  r.C = std::max(std::min(1.25 * in.S / std::pow(r.T, 2.0 / 3.0), 2.75), 0.075 * in.Rw);
  r.V = in.Z * in.I * r.C * W / in.Rw;
  r.Ft = r.T > 0.7 ? std::min(0.07 * r.T * r.V, 0.25 * r.V) : 0.0;
  // Every storey force before any is written: each is a single, and one
  // beyond its range is refused.
  std::vector<float> F(n + 1);
  for (int x = 1; x <= n; ++x) {
    F[x] = static_cast<float>((r.V - r.Ft) * w[x] * H[x] / sumWH + (x == n ? r.Ft : 0.0));
    if (!std::isfinite(F[x])) {
      RefuseOverflow();
      return false;
    }
  }
  for (int x = 1; x <= n; ++x) grid[x][3] = FloatToFieldSingle(2, F[x]);
  if (result) *result = r;

  auto f3 = [](double v) { return FloatToField(3, v); };
  std::vector<std::string> l = {
      "   ZEB -Chương trình tổ hợp nội lực và thiết kế theo Tiêu chuẩn Việt nam",
      "Tính toán tải trọng động đất theo tiêu chuẩn Mỹ Uniform Building Code UBC94",
      "                                ooo000ooo",
      "",
      "",
      "",
      "1.Thông tin về công trình",
      "  - Số tầng               : " + std::to_string(n),
      "  - Chiều rộng            : " + f3(in.D) + " m",
      "  - Chiều sâu             : " + f3(in.L) + " m",
      "  - Loại kết cấu          : " + in.kindText,
      "  - Cấp động đất          : " + in.zoneText,
      "",
      "2.Kết quả tính toán tải trọng động đất",
      "  - Hệ số                    Ct: " + f3(in.Ct),
      "  - Hệ số                    Rw: " + f3(in.Rw),
      "  - Hệ số vùng động đất      Z : " + f3(in.Z),
      "  - Hệ số loại đất           S : " + f3(in.S),
      "  - Hệ số tầm quan trọng CT  S : " + f3(in.I),
      "  - Chu kỳ dao động          T : " + f3(r.T) + " s",
      "  - Hệ số động đất           C : " + f3(r.C),
      "  - Tổng lực cắt             V : " + f3(r.V) + " tấn",
      "",
      "  Tầng  H tầng      Wi        Ft ",
      "         (Mét)     (Tấn)    (Tấn)"};
  for (int j = 1; j <= n; ++j)
    l.push_back(PadLeft(grid[j][0], 5) + PadLeft(grid[j][1], 8) + PadLeft(grid[j][2], 10) + PadLeft(grid[j][3], 10));
  return WriteReportLines(report, l);
}

}  // namespace zeb
