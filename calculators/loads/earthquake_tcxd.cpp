/*
 * Turns a building's storey heights, weights and vibration modes into one horizontal earthquake
 * force per storey. Form texts are checked into a TcxdInput, while the storey and mode data live
 * in two text grids, either typed or filled from a storey file. The computation takes its storey
 * and mode counts from the grid sizes, so the grids must be rebuilt before it runs. It finishes
 * its refusals before changing a cell, then writes the results into the same grids and prints the
 * report from them. Tables are 1-based, with slot 0 left for headers or unused.
 */
#include "calculators/loads/earthquake_tcxd.h"

#include <algorithm>
#include <cmath>

#include "calculators/loads/wind_load.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

namespace {

constexpr int kMaxStoreys = 32767;
// A storey line carries three words (label, height, weight) ahead of its s ordinates, and the
// highest word index read is s + 3. This limit keeps that index within kWordTableSize.
constexpr int kMaxModes = kWordTableSize - 3;

// Parses a trimmed copy, so the message quotes the text just as it was typed.
bool ReadWhole(const std::string& text, const char* box, int& value) {
  std::string s = text;
  TrimBlanks(s);
  if (ParseInt(s, value)) return true;
  ShowNotice("\"" + text + "\" không phải là số nguyên (" + box + "): chưa tính.");
  return false;
}

}  // namespace

// Soil 1 at T = 0.5 s gives 1.0 / 0.5 = 2.0; at 0.25 s the quotient 4.0 is cut to 3.0, and at 2 s
// 0.5 is raised to 0.8. Clamping the soil number keeps the table index within 0..2 whatever is
// passed.
double SpectrumFactor(int soil, double period) {
  static const double kK[] = {1.0, 1.1, 1.5};
  static const double kUpper[] = {3.0, 2.7, 2.0};
  const int c = std::clamp(soil, 1, 3) - 1;
  return std::clamp(kK[c] / period, 0.8, kUpper[c]);
}

// The scale of the ordinates cancels out: doubling them all, or reversing their sign, gives the
// same factors. For two storeys of equal weight with ordinates 0.5 and 1, top / bottom is 1.5 /
// 1.25 = 1.2, so the factors are 0.6 and 1.2. The ordinates must be at least as long as the
// weights.
std::vector<double> ModeShapeFactors(const std::vector<double>& weights, const std::vector<double>& ordinates) {
  double top = 0, bottom = 0;
  for (std::size_t k = 1; k < weights.size(); ++k) {
    top += weights[k] * ordinates[k];
    bottom += weights[k] * ordinates[k] * ordinates[k];
  }
  std::vector<double> eta(weights.size(), 0.0);
  if (bottom == 0) return eta;
  for (std::size_t j = 1; j < weights.size(); ++j) eta[j] = ordinates[j] * top / bottom;
  return eta;
}

// Column 0 is the storey number, 1 to 3 are height, stiffness and weight, 4 to modeCount + 3 the
// ordinates, and modeCount + 4 the force. With 3 modes that is 8 columns with the force in column
// 7; the other functions here rely on these positions.
void RebuildTcxdGrids(GridCells& grid, GridCells& modes, int storeys, int modeCount) {
  grid = MakeGrid(storeys + 1, modeCount + 5);
  grid[0][0] = "Tầng";
  grid[0][1] = "Chiều cao (m)";
  grid[0][2] = "Độ cứng KNm2";
  grid[0][3] = "T.lượng Wi (T)";
  for (int i = 1; i <= modeCount; ++i) grid[0][3 + i] = "Biên độ " + std::to_string(i);
  grid[0][modeCount + 4] = "Fi (T)";
  for (int j = 1; j <= storeys; ++j) grid[j][0] = std::to_string(j);
  RebuildModeGrid(modes, modeCount);
}

// The checks are chained, so the first bad box gives its message and the later ones are not read.
// After a false return the input may be partly filled and must not be computed with.
bool ReadTcxdInput(const TcxdTexts& t, bool uniformModel, TcxdInput& in) {
  in = TcxdInput{};
  in.kindText = t.kind;
  in.intensityText = t.intensity;
  in.uniformModel = uniformModel;
  // Both numbers are parsed just to validate their boxes and then dropped: the computation counts
  // storeys from the grid, and the report prints the intensity as its text.
  int intensity = 0, count = 0;
  if (!ReadCountField(t.storeys, "Số tầng", count) || !ReadField(t.D, "Chiều rộng (m)", in.D) ||
      !ReadField(t.L, "Chiều sâu (m)", in.L) || !ReadWhole(t.intensity, "cấp động đất", intensity) ||
      !ReadWhole(t.soil, "loại đất", in.soil) || !ReadField(t.K0, "K0", in.K0) || !ReadField(t.K1, "K1", in.K1) ||
      !ReadField(t.K2, "K2", in.K2) || !ReadField(t.Kxi, "Kxi (giảm chấn)", in.Kxi) ||
      !ReadField(t.limitPeriod, "Chu kỳ giới hạn (s)", in.limitPeriod))
    return false;
  if (in.soil < 1 || in.soil > 3) {
    ShowNotice("Loại đất phải là 1, 2 hoặc 3: chưa tính.");
    return false;
  }
  // Zero passes here; a factor of 0 simply makes every storey force 0.
  return NotNegative(in.D, "chiều rộng") && NotNegative(in.L, "chiều sâu") && NotNegative(in.K0, "K0") &&
         NotNegative(in.K1, "K1") && NotNegative(in.K2, "K2") && NotNegative(in.Kxi, "Kxi") &&
         NotNegative(in.limitPeriod, "chu kỳ giới hạn");
}

std::string TcxdK0ForIntensity(int intensity) {
  switch (intensity) {
    case 7: return "0.10";
    case 8: return "0.20";
    case 9: return "0.40";
    default: return "";
  }
}

// Works in stages: read and check the cells, obtain the modes, choose which to combine, sum the
// squares, check the range, and then write. A new check belongs before the writing stage, or a
// refusal would leave the grids half updated.
bool ComputeTcxdForces(const TcxdInput& in, GridCells& grid, GridCells& modes, const std::filesystem::path& report,
                       int* modesUsed) {
  const int n = static_cast<int>(grid.size()) - 1;
  const int s = static_cast<int>(modes.size()) - 1;
  // The model below fills modes 1 to 3 by fixed index, in tables and columns sized by s, so
  // another count would not match them.
  if (in.uniformModel && s != 3) {
    ShowNotice("Mô hình khối lượng phân bố đều tính đúng 3 dạng dao động: hãy đặt số dạng là 3.");
    return false;
  }
  std::vector<double> h(n + 1), EI(n + 1), W(n + 1), F2(n + 1, 0.0);
  std::vector<std::vector<double>> y(s + 1, std::vector<double>(n + 1));
  double H = 0, sumW = 0;
  // Every cell the computation uses must hold a number: heights and weights
  // always, the stiffness of storey 1 under the uniform-mass model (the
  // others may be left empty, but hold no text that is no number), the typed
  // ordinates and frequencies otherwise.
  const auto optional = [&](int j, int col, double& value) {
    // An empty cell is accepted without touching the value, which stays at the 0 its table was
    // created with.
    return TrimView(grid[j][col]).empty() || ReadCell(grid, j, col, value);
  };
  for (int j = 1; j <= n; ++j) {
    if (!ReadCell(grid, j, 1, h[j]) || !ReadCell(grid, j, 3, W[j])) return false;
    // The cantilever model receives the stiffness of storey 1 for the whole building, so that one
    // cell is mandatory under it.
    if (!(in.uniformModel && j == 1 ? ReadCell(grid, j, 2, EI[j]) : optional(j, 2, EI[j]))) return false;
    H += h[j];
    sumW += W[j];
    for (int i = 1; i <= s; ++i)
      if (!(in.uniformModel ? optional(j, 3 + i, y[i][j]) : ReadCell(grid, j, 3 + i, y[i][j]))) return false;
  }
  // Heights, stiffnesses, weights and typed frequencies cannot be below 0.
  for (int j = 1; j <= n; ++j)
    for (const auto& [col, values] : {std::pair{1, &h}, std::pair{2, &EI}, std::pair{3, &W}})
      if (!NotNegative((*values)[j], GridField(grid, j, col))) return false;
  std::vector<double> f(s + 1);
  if (!in.uniformModel)
    for (int i = 1; i <= s; ++i)
      if (!ReadCell(modes, i, 1, f[i], "dạng") || !NotNegative(f[i], GridField(modes, i, 1, "dạng"))) return false;
  if (in.uniformModel) {
    // H divides the total weight in the call below, so it is refused at 0 first.
    if (n < 1 || H == 0) {
      RefuseZero("tổng chiều cao các tầng H");
      return false;
    }
    if (sumW == 0) {
      RefuseZero("tổng trọng lượng các tầng ΣW");
      return false;
    }
    // The third argument is the weight per metre of height: 10 storeys of 3 m and 900 t give 9000
    // / 30 = 300. The model's ordinates are indexed storey first and are turned here to mode
    // first.
    const CantileverModes cm = UniformCantileverModel(h, EI[1], sumW / H, kUniformCantilever);
    for (int i = 1; i <= 3; ++i) {
      // Narrowed to single before use, so the forces are computed from the same values that are
      // later formatted into the grids.
      f[i] = static_cast<float>(cm.f[i]);
      for (int j = 1; j <= n; ++j) y[i][j] = static_cast<float>(cm.y[j][i]);
    }
  }
  // Which modes are combined, and every refusal, before anything is written.
  int used = 0;
  // With a limit of 0.4 s, f1 = 2 Hz is a period of 0.5 s and all modes are used. With f1 = 4 and
  // f2 = 10 Hz the first period is 0.25 s, the second is below the limit too, and the loop stops
  // with mode 1 alone. The zero test has to come first because the period test divides by the
  // frequency.
  for (int i = 1; i <= s; ++i) {
    if (f[i] == 0) {
      RefuseZero("tần số dạng " + std::to_string(i));
      return false;
    }
    // A first period above the limit (0.4 s in the standard) asks for at
    // least three modes: every mode given is combined then, the short ones
    // too, whose spectrum stands highest. Otherwise modes are added while
    // their own period reaches the limit, which is the first mode alone
    // when the periods fall.
    if (i > 1 && !(1 / f[1] > in.limitPeriod) && 1 / f[i] < in.limitPeriod) break;
    used = i;
  }
  const double K = in.K0 * in.K1 * in.K2 * in.Kxi;
  for (int i = 1; i <= used; ++i) {
    const std::vector<double> eta = ModeShapeFactors(W, y[i]);
    // ModeShapeFactors returns zeros when this sum is 0, which would quietly drop the mode from
    // the result. The sum is formed again here so that such a mode is refused by number.
    double bottom = 0;
    for (int j = 1; j <= n; ++j) bottom += W[j] * y[i][j] * y[i][j];
    if (bottom == 0) {
      RefuseZero("tổng W·y² của dạng " + std::to_string(i));
      return false;
    }
    const double beta = SpectrumFactor(in.soil, 1 / f[i]);
    for (int j = 1; j <= n; ++j) {
      // With K = 0.006, beta = 2.5, eta = 1.2 and W = 1000 t the force is 18 t. Squares are added
      // across the modes, so signs drop out: modal forces of 3 and -4 t combine to 5 t.
      const double Fji = K * beta * eta[j] * W[j];
      F2[j] += Fji * Fji;
    }
  }
  // Every value written is a single: one beyond its range is refused.
  const auto fits = [](double x) { return std::isfinite(static_cast<float>(x)); };
  // The test also fails for a value that is not a number, so an infinity or NaN arising in the
  // sums is caught here as well.
  bool finite = true;
  for (int j = 1; j <= n; ++j) finite = finite && fits(std::sqrt(F2[j]));
  if (in.uniformModel)
    for (int i = 1; i <= 3; ++i) {
      // All three modes are checked, even those not combined, because all three are written to the
      // grids.
      finite = finite && fits(f[i]);
      for (int j = 1; j <= n; ++j) finite = finite && fits(y[i][j]);
    }
  if (!finite) {
    RefuseOverflow();
    return false;
  }
  // Set after the last refusal; a refused computation leaves the caller's count as it was.
  if (modesUsed) *modesUsed = used;

  if (in.uniformModel)
    for (int i = 1; i <= 3; ++i) {
      modes[i][1] = FloatToFieldSingle(3, static_cast<float>(f[i]));
      for (int j = 1; j <= n; ++j) grid[j][3 + i] = FloatToFieldSingle(3, static_cast<float>(y[i][j]));
    }
  for (int j = 1; j <= n; ++j) grid[j][s + 4] = FloatToFieldSingle(2, static_cast<float>(std::sqrt(F2[j])));

  auto f3 = [](double v) { return FloatToField(3, v); };
  std::vector<std::string> l = {"   ZEB -Chương trình tổ hợp nội lực và thiết kế theo Tiêu chuẩn Việt nam",
                                "               Tính toán tải trọng động đất theo TCXD 198:1997 ",
                                "                                ooo000ooo",
                                "",
                                "",
                                "",
                                "1.Thông tin về công trình",
                                "  - Số tầng               : " + std::to_string(n),
                                "  - Chiều rộng            : " + f3(in.D) + " m",
                                "  - Chiều sâu             : " + f3(in.L) + " m",
                                "  - Loại kết cấu          : " + in.kindText,
                                "  - Cấp động đất          : " + in.intensityText,
                                "",
                                "2.Kết quả tính toán tải trọng động đất",
                                "  - Hệ số                    K0 : " + f3(in.K0),
                                "  - Hệ số                    K1 : " + f3(in.K1),
                                "  - Hệ số vùng động đất      K2 : " + f3(in.K2),
                                "  - Hệ số giảm chấn          Kxi: " + f3(in.Kxi),
                                "  - Loại đất                    : " + std::to_string(in.soil),
                                "",
                                "  Tầng  H tầng      EI          W        B.Độ 1    B.Độ 2    B.Độ 3      Ft",
                                "         (Mét)     (KNm2)     (Tấn)                                    (Tấn)",
                                ""};
  // The rows are built from the grid texts, so the report shows the same rounded figures as the
  // form. This must follow the writing of the forces.
  for (int j = 1; j <= n; ++j) {
    std::string line = PadLeft(grid[j][0], 5) + PadLeft(grid[j][1], 8) + PadLeft(grid[j][2], 13) +
                       PadLeft(grid[j][3], 13) + PadLeft(s >= 1 ? grid[j][4] : "", 7);
    for (int c = 5; c <= s + 3; ++c) line += PadLeft(grid[j][c], 10);
    line += PadLeft(grid[j][s + 4], 10);
    l.push_back(line);
  }
  // By now the grids hold the new results, so false from here concerns the report alone.
  return WriteReportLines(report, l);
}

// Expects a file that ReadStoreyFile accepted: the mode count is the frequency list's size less
// its unused slot 0, so an empty list would give -1.
void StoreyFileToGrids(const StoreyFile& file, GridCells& grid, GridCells& modes) {
  const int s = file.ModeCount();
  // Rebuilding empties the storey cells, so it must come before the copying. Column 2 then stays
  // empty, and the uniform-mass model needs storey 1's stiffness typed in.
  RebuildTcxdGrids(grid, modes, file.storeys, s);
  for (int i = 1; i <= s; ++i) modes[i][1] = file.frequencies[i];
  for (int j = 1; j <= file.storeys; ++j) {
    grid[j][1] = file.rows[j][0];
    grid[j][3] = file.rows[j][1];
    for (int i = 1; i <= s; ++i) grid[j][3 + i] = file.rows[j][1 + i];
  }
}

// Only the two counts are parsed; other values stay as text, and a bad number among them is
// reported when the grids are computed.
bool ReadStoreyFile(const std::filesystem::path& path, StoreyFile& file) {
  file = StoreyFile{};
  const std::string name = path.filename().string();
  TextFile f(path);
  if (!f.Reset()) {
    ShowNotice("Không mở được tệp tin " + path.string());
    return false;
  }
  std::string line;
  // Clears whatever was read so far, so a caller never sees a partial file, and returns false for
  // the caller to pass on.
  auto refuse = [&](const std::string& what) {
    ShowNotice("Tệp tin " + name + ": " + what + ". Tệp không được đọc.");
    file = StoreyFile{};
    return false;
  };
  // Leaves in `line` the line that follows the block's heading, which is where the values stand.
  auto dataLine = [&](const char* key) {
    if (!SeekLineWithKey(key, f)) return false;
    line.clear();
    return f.ReadLine(line);
  };
  if (!dataLine("CONGTRINH")) return refuse("thiếu khối CONGTRINH hoặc dòng số liệu sau nó");
  const long buildingLine = f.LineNumber();
  const std::string N = TakeTrimmedWordAfterKey("N=", line);
  if (!ParseInt(N, file.storeys) || file.storeys < 1 || file.storeys > kMaxStoreys)
    return refuse("dòng " + std::to_string(buildingLine) + ": số tầng N=\"" + N + "\" không hợp lệ");
  file.B = TakeTrimmedWordAfterKey("B=", line);
  file.L = TakeTrimmedWordAfterKey("L=", line);
  file.KC = TakeTrimmedWordAfterKey("KC=", line);
  file.CDD = TakeTrimmedWordAfterKey("CDD=", line);

  if (!dataLine("DAODONG")) return refuse("thiếu khối DAODONG hoặc dòng số liệu sau nó");
  const long modeLine = f.LineNumber();
  const std::string NF = TakeTrimmedWordAfterKey("NF=", line);
  int s = 0;
  if (!ParseInt(NF, s) || s < 1 || s > kMaxModes)
    return refuse("dòng " + std::to_string(modeLine) + ": số dạng NF=\"" + NF + "\" không hợp lệ (1.." +
                  std::to_string(kMaxModes) + ")");
  std::string modeText = line;
  TrimBlanks(modeText);
  const WordTable modeWords = SplitToWordTable(modeText, ' ', s + 1);
  // Slot 0 is a filler that keeps modes 1-based. Word 1 of the line is "NF=s", hence frequency i
  // is word i + 1.
  file.frequencies.assign(1, "");
  for (int i = 1; i <= s; ++i) file.frequencies.push_back(modeWords[i + 1]);

  if (!SeekLineWithKey("BANGSL", f)) return refuse("thiếu khối BANGSL");
  file.rows.assign(1, {});
  for (int j = 1; j <= file.storeys; ++j) {
    if (!f.ReadLine(line))
      return refuse("khối BANGSL có " + std::to_string(j - 1) + " dòng tầng, cần " + std::to_string(file.storeys) +
                    " (hết tệp sau dòng " + std::to_string(f.LineNumber()) + ")");
    // Word 1, the label, is dropped, since the grid numbers its storeys itself. Ordinate i is word
    // 3 + i here and lands at index 1 + i of the row.
    const WordTable words = SplitToWordTable(line, ' ', s + 3);
    std::vector<std::string> row = {words[2], words[3]};
    for (int i = 1; i <= s; ++i) row.push_back(words[3 + i]);
    file.rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace zeb
