#include "design/rc/shell_result_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "design/rc/slab_panel.h"
#include "design/rc/rc_section.h"
#include "design/rc/slab_panel_calculator.h"

namespace zeb {
namespace {

constexpr std::string_view kEol = "\r\n";

constexpr const char* kSlabHeading[] = {
    "Cấu kiện sàn BTCT",
    "Cấu    Tên         Fa     Hàm       Fa         Hàm     Mô men    Mô men    Phương",
    "Kiện   Nút       dưới   lượng      trên      lượng       dưới      trên      tính",
    "                cm2/m     %        cm2/m       %         Tm/m      Tm/m      thép",
    ""};
constexpr const char* kWallHeading[] = {
    "Cấu kiện Vách BTCT",
    "",
    "Cấu     Vi       Fa        Hàm      P22         Me       M22",
    "Kiện   Tri               lượng",
    "                cm2        %         T          Tm       Tm",
    ""};

std::string Col(std::string_view text, std::size_t width) { return PadLeft(text, width); }
std::string Num(double x) { return FloatToField(2, x); }
std::string Percent(float ratio) { return Num(static_cast<double>(ratio) * 100.0); }

// A diameter as the dialogs hold it, in its shortest form ("8", "12.5").
std::string DiameterText(float d) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
  return std::string(buffer, end);
}

class ShellWriter {
 public:
  // The headings print forces in T and moments in T.m (a slab's moment
  // per unit length, a force, in T.m/m): the model's units are turned into
  // them.
  explicit ShellWriter(const Model& model, int firstPosition)
      : model_(model),
        first_(firstPosition),
        force_(ForceUnitFactor(model.ForceUnit, kForceT)),
        moment_(force_ * LengthUnitFactor(model.LengthUnit, kLengthM)) {}

  void Line(std::string_view s) {
    out_ += s;
    out_ += kEol;
  }

  // The bar of the writer after shell i.
  void Step(std::size_t i) const {
    const double count = static_cast<double>(model_.ShellCount());
    Progress().SetPosition(first_ + static_cast<int>(std::lround(10.0 * static_cast<double>(i) / count)));
  }

  std::string JointNumber(const KShell& shell, int c) const {
    const std::size_t p = shell.Corners[static_cast<std::size_t>(c)];
    return p >= 1 && p < model_.Nodes.size() ? std::to_string(model_.Nodes[p].Number) : "";
  }

  // The shell and joint numbers of a corner line, each right-aligned in 5
  // characters; a joint number that fills its 5 takes a blank from the
  // shell's, so the two never run together ("110001" would be neither shell
  // 1 on joint 10001 nor shell 11 on joint 1) and the line keeps the
  // headings' 10 characters while both fit.
  static std::string Label(const std::string& shell, const std::string& joint) {
    if (joint.size() < 5) return Col(shell, 5) + Col(joint, 5);
    return Col(shell.empty() ? joint : shell + " " + joint, 10);
  }

  void Slab(const KShell& shell) {
    const int corners = std::min<int>(shell.CornerCount, 4);
    double b1 = 0, t1 = 0, b2 = 0, t2 = 0;
    std::uint8_t refused = 0;  // the directions refused at any corner
    for (int c = 1; c <= corners; ++c) {
      const ShellCornerResult& r = shell.CornerResults[static_cast<std::size_t>(c)];
      const std::uint8_t bits = shell.RefusedStrips[static_cast<std::size_t>(c)];
      refused |= bits;
      Line(Label(c == 1 ? std::to_string(shell.Number) : "", JointNumber(shell, c)) +
           Faces(r.AsBot1, r.RatioBot1, r.AsTop1, r.RatioTop1, r.MomentBot1 * force_, r.MomentTop1 * force_,
                 Marked("1-1", bits & kRefusedDirection1)));
      Line(Col("", 10) + Faces(r.AsBot2, r.RatioBot2, r.AsTop2, r.RatioTop2, r.MomentBot2 * force_,
                               r.MomentTop2 * force_, Marked("2-2", bits & kRefusedDirection2)));
      b1 += r.AsBot1;
      t1 += r.AsTop1;
      b2 += r.AsBot2;
      t2 += r.AsTop2;
    }
    // The mean of the corners the shell has: a three-corner shell's fourth
    // record holds nothing of it. A direction refused at a corner has no
    // bars to call out: the other corners' mean would pass for its detail.
    const double n = corners > 0 ? corners : 1;
    const bool one = (refused & kRefusedDirection1) == 0, two = (refused & kRefusedDirection2) == 0;
    Line(Col("TB", 10) + Col(one ? SlabBarCallout(b1 / n, shell.BarDiameter1) : "", 15) +
         Col(one ? SlabBarCallout(t1 / n, shell.BarDiameter1) : "", 15));
    Line(Col("", 10) + Col(two ? SlabBarCallout(b2 / n, shell.BarDiameter2) : "", 15) +
         Col(two ? SlabBarCallout(t2 / n, shell.BarDiameter2) : "", 15));
    if (refused != 0) Line(kSlabTooThin);
    Line("");
  }

  // A refused strip's or edge's line carries "*" before its direction.
  static std::string Marked(const char* direction, int refused) {
    return refused ? std::string("*") + direction : std::string(direction);
  }

  // Moments print on the face they put in tension: a sagging moment under
  // the bottom steel, a hogging one under the top.
  static std::string Faces(float bot, float ratioBot, float top, float ratioTop, double momentBot,
                           double momentTop, const std::string& direction) {
    return Col(Num(bot), 10) + Col(Percent(ratioBot), 10) + Col(Num(top), 10) + Col(Percent(ratioTop), 10) +
           Col(momentBot > 0 ? Num(momentBot) : "", 10) + Col(momentTop < 0 ? Num(momentTop) : "", 10) +
           Col(direction, 10);
  }

  void Wall(const KShell& shell) {
    const ShellCornerResult& r = shell.CornerResults[1];
    const std::uint8_t bits = shell.RefusedStrips[1];
    Line(Col(std::to_string(shell.Number), 5) + Col(Marked("D", bits & kRefusedDirection1), 4) +
         Edge(r.AsBot1, r.RatioBot1, r.AxialBot * force_, r.MomentBot1 * moment_, r.MomentBot2 * moment_));
    Line(Col("", 5) + Col(Marked("T", bits & kRefusedDirection2), 4) +
         Edge(r.AsTop1, r.RatioTop1, r.AxialTop * force_, r.MomentTop1 * moment_, r.MomentTop2 * moment_));
    if (bits != 0) Line(shell.CornerCount < 4 ? kWallWithoutFourCorners : kWallTooThin);
    Line("");
  }

  static std::string Edge(float area, float ratio, double axial, double me, double m22) {
    return Col(Num(area), 10) + Col(Percent(ratio), 10) + Col(Num(axial), 10) + Col(Num(me), 10) +
           Col(Num(m22), 10);
  }

  template <std::size_t N>
  void Heading(const char* const (&lines)[N]) {
    for (const char* line : lines) Line(line);
  }

  // Every shell of the kind through `write`, then the file.
  template <class Fn>
  bool Write(std::uint8_t kind, const std::filesystem::path& path, Fn write) {
    for (std::size_t i = 1; i <= model_.ShellCount(); ++i) {
      if (model_.Shells[i].ShellKind == kind) write(model_.Shells[i]);
      Step(i);
    }
    if (!WriteFileReplacing(path, out_)) {
      ShowNotice("Không ghi được tệp tin " + path.string());
      return false;
    }
    return true;
  }

 private:
  const Model& model_;
  int first_;
  double force_, moment_;  // model units -> T, T.m
  std::string out_;
};

}  // namespace

std::string SlabBarCallout(double areaPerMetre, double diameterMm) {
  if (!(diameterMm > 0) || !(areaPerMetre > 0)) return "";
  const double spacing = SlabBarSpacing(areaPerMetre, diameterMm, 1);  // whole mm
  return "T" + DiameterText(static_cast<float>(diameterMm)) + "a" + FloatToField(0, spacing);
}

bool WriteSlabDesignResults(const Model& model, const std::filesystem::path& path) {
  ShellWriter w(model, 80);
  w.Heading(kSlabHeading);
  return w.Write(kShellSlab, path, [&w](const KShell& s) { w.Slab(s); });
}

bool WriteWallDesignResults(const Model& model, const std::filesystem::path& path) {
  ShellWriter w(model, 90);
  w.Heading(kWallHeading);
  return w.Write(kShellWall, path, [&w](const KShell& s) { w.Wall(s); });
}

}  // namespace zeb
