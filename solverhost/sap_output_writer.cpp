#include "solverhost/sap_output_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/sap_output_landmarks.h"
#include "solverhost/stiffness_assembly.h"

namespace zeb {
namespace {

using namespace sap_out;

// One printed case: a load case, or one side of a combination.
struct PrintedCase {
  int loadCase = 0;
  int combo = 0;
  bool max = false;
  std::string caption;
};

std::vector<PrintedCase> PrintedCases(const SapModel& m) {
  std::vector<PrintedCase> out;
  for (size_t c = 1; c < m.loadCases.size(); ++c)
    if (m.output.loadCase[c])
      out.push_back({static_cast<int>(c), 0, false, "LOAD CASE " + m.loadCases[c].name});
  for (size_t c = 1; c < m.combos.size(); ++c) {
    if (!m.output.combo[c]) continue;
    for (bool mx : {false, true})
      out.push_back({0, static_cast<int>(c), mx,
                     std::string("LOAD COMBINATION ") + m.combos[c].name + " " +
                         (mx ? kComboMax : kComboMin)});
  }
  return out;
}

// Values of one printed case, from the values of the load cases that
// `perCase(lc, out)` gives (n values each).
void CaseValues(const SapModel& m, const PrintedCase& pc, int n,
                const std::function<void(int, double*)>& perCase, double* out) {
  if (pc.loadCase) {
    perCase(pc.loadCase, out);
    return;
  }
  const SapCombo& co = m.combos[pc.combo];
  std::vector<double> one(n);
  bool first = true;
  std::fill(out, out + n, 0.0);
  for (const auto& [lc, sf] : co.terms) {
    perCase(lc, one.data());
    for (int i = 0; i < n; ++i) {
      double v = sf * one[i];
      switch (co.kind) {
        case SapComboKind::kAdd: out[i] += v; break;
        case SapComboKind::kEnvelope: out[i] = first ? v : pc.max ? std::max(out[i], v) : std::min(out[i], v); break;
        case SapComboKind::kSrss: out[i] += v * v; break;
        case SapComboKind::kAbs: out[i] += std::abs(v); break;
      }
    }
    first = false;
  }
  if (co.kind == SapComboKind::kSrss || co.kind == SapComboKind::kAbs) {
    for (int i = 0; i < n; ++i) {
      double v = co.kind == SapComboKind::kSrss ? std::sqrt(out[i]) : out[i];
      out[i] = pc.max ? v : -v;
    }
  }
}

class Writer {
 public:
  Writer(std::ostream& o) : o_(o) {}
  void Line(const std::string& s = {}) { o_ << s << '\n'; }
  void Values(const std::string& first, const double* v, int n) {
    std::string s = first;
    s.insert(0, first.size() < 10 ? 10 - first.size() : 0, ' ');
    for (int i = 0; i < n; ++i) {
      std::string t = SapNumber(v[i]);
      s += std::string(std::max<size_t>(2, 24 - t.size()), ' ');
      s += t;
    }
    o_ << s << '\n';
  }

 private:
  std::ostream& o_;
};

const char* const kJointColumns = "     JOINT                      U1                      U2"
                                  "                      U3                      R1"
                                  "                      R2                      R3";
const char* const kForceColumns = "     JOINT                      F1                      F2"
                                  "                      F3                      M1"
                                  "                      M2                      M3";

// Banner, six lines (the first case's caption among them), then per case the
// joint lines; later cases open with a caption and the column heading.
void JointBlock(Writer& w, const SapModel& m, const std::vector<PrintedCase>& cases,
                const char* banner, const char* columns, const std::vector<int>& joints,
                const std::vector<std::vector<Dof6>>& values) {
  w.Line(std::string(" ") + banner);
  for (size_t c = 0; c < cases.size(); ++c) {
    if (c == 0) {
      w.Line();
      w.Line("  " + cases[c].caption);
      w.Line();
      w.Line(columns);
      w.Line();
      w.Line();
    } else {
      w.Line();
      w.Line("  " + cases[c].caption);
      w.Line(columns);
    }
    for (int j : joints) {
      double v[kJointDofs];
      CaseValues(m, cases[c], kJointDofs,
                 [&](int lc, double* out) { std::copy_n(values[lc][j].data(), kJointDofs, out); },
                 v);
      w.Values(std::to_string(m.joints[j].number), v, kJointDofs);
    }
  }
  if (cases.empty()) {
    for (int i = 0; i < kReactionHeadLines; ++i) w.Line();
  }
  w.Line();
  w.Line(std::string(" ") + kBlockEnd);
  w.Line();
}

// The printed values of one shell corner from its forces F11 F22 F12 M11 M22
// M12 V13 V23: six groups (forces, moments, shears, top and bottom face
// stresses, average transverse shear stresses), each with its principal
// values and angle in degrees from local 1.
constexpr int kShellGroupValues[6] = {6, 6, 4, 6, 6, 4};
using ShellPrinted = std::array<std::array<double, 6>, 6>;

void Principal(double a, double b, double c, double* out) {
  const double centre = (a + b) / 2, radius = std::hypot((a - b) / 2, c);
  out[0] = centre + radius;
  out[1] = centre - radius;
  out[2] = (a == b && c == 0) ? 0.0 : 0.5 * std::atan2(2 * c, a - b) * 180.0 / std::numbers::pi;
}

ShellPrinted ShellPrintedValues(const std::array<double, 8>& f, double tm, double tb) {
  ShellPrinted p{};
  auto plane = [&](std::array<double, 6>& g, double a, double b, double c) {
    g[0] = a;
    g[1] = b;
    g[2] = c;
    Principal(a, b, c, &g[3]);
  };
  auto shear = [&](std::array<double, 6>& g, double a, double b) {
    g[0] = a;
    g[1] = b;
    g[2] = std::hypot(a, b);
    g[3] = (a == 0 && b == 0) ? 0.0 : std::atan2(b, a) * 180.0 / std::numbers::pi;
  };
  plane(p[0], f[0], f[1], f[2]);
  plane(p[1], f[3], f[4], f[5]);
  shear(p[2], f[6], f[7]);
  // Face stresses: F/t -+ 6 M / t^2 on the +3 (top) and -3 (bottom) faces.
  const double sm = tm > 0 ? 1 / tm : 0, sb = tb > 0 ? 6 / (tb * tb) : 0;
  for (int face = 0; face < 2; ++face) {
    const double sign = face == 0 ? -1 : 1;
    plane(p[3 + face], f[0] * sm + sign * f[3] * sb, f[1] * sm + sign * f[4] * sb, f[2] * sm + sign * f[5] * sb);
  }
  const double t = tb > 0 ? tb : tm;
  shear(p[5], f[6] / t, f[7] / t);
  return p;
}

const char* const kShellGroupHeadings[6] = {
    "     JOINT       F11       F22       F12      FMAX      FMIN      FANGLE",
    "     JOINT       M11       M22       M12      MMAX      MMIN      MANGLE",
    "     JOINT       V13       V23      VMAX      VANGLE",
    "     JOINT   S11-TOP   S22-TOP   S12-TOP  SMAX-TOP  SMIN-TOP  SANGLE-TOP",
    "     JOINT   S11-BOT   S22-BOT   S12-BOT  SMAX-BOT  SMIN-BOT  SANGLE-BOT",
    "     JOINT   S13-AVG   S23-AVG  SMAX-AVG  SANGLE-AVG"};

}  // namespace

std::string SapNumber(double v) {
  if (v == 0) return "0";  // no "-0"
  char buf[40];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, ec == std::errc() ? p : buf);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

bool WriteSapOutput(const SapModel& m, const SapResults& r, const std::string& title,
                    std::ostream& out) {
  Writer w(out);
  std::vector<PrintedCase> cases = PrintedCases(m);
  const int nj = static_cast<int>(m.joints.size()) - 1;
  w.Line(" " + title);
  w.Line(" Units: length " + (m.lengthUnit.empty() ? std::string("-") : m.lengthUnit) +
         ", force " + (m.forceUnit.empty() ? std::string("-") : m.forceUnit));
  w.Line();

  if (m.output.jointDisp) {
    std::vector<int> all(nj);
    for (int j = 1; j <= nj; ++j) all[j - 1] = j;
    JointBlock(w, m, cases, kJointDisplacementsBanner, kJointColumns, all, r.displacement);
  }
  if (m.output.jointReac) {
    std::vector<int> sprung, held;
    for (int j = 1; j <= nj; ++j) {
      bool s = false, h = false;
      for (int d = 0; d < kJointDofs; ++d) {
        s = s || (m.joints[j].spring[d] != 0 && m.activeDofs[d]);
        h = h || (m.joints[j].restrained[d] && m.activeDofs[d]);
      }
      if (s) sprung.push_back(j);
      if (h) held.push_back(j);
    }
    JointBlock(w, m, cases, kSpringForcesBanner, kForceColumns, sprung, r.springForce);
    JointBlock(w, m, cases, kReactionsBanner, kForceColumns, held, r.reaction);
  }
  const int nf = static_cast<int>(m.frames.size()) - 1;
  if (m.output.frameForce && nf > 0) {
    w.Line(std::string(" ") + kFrameForcesBanner);
    w.Line();
    w.Line("  LOAD CASE, then per station: LOC (distance from the first joint)  P  V2  V3  T  M2  M3");
    for (int i = 0; i < 4; ++i) w.Line();
    const int nc = static_cast<int>(m.loadCases.size()) - 1;
    for (int f = 1; f <= nf; ++f) {
      FrameAxes axes;
      FrameProperties props;
      FrameSetup(m, f, axes, props);
      const int ns = m.frames[f].nseg + 1;
      // Station forces of every load case: [case][station*6 + component].
      std::vector<std::vector<double>> st(nc + 1, std::vector<double>(ns * 6, 0.0));
      for (int c = 1; c <= nc; ++c) {
        std::vector<LocalSpanLoad> loads = FrameLocalLoads(m, f, c);
        for (int k = 0; k < ns; ++k) {
          double x = axes.length * k / (ns - 1);
          auto v = FrameStationForces(r.frameEndForces[c][f], x, loads);
          std::copy(v.begin(), v.end(), st[c].begin() + k * 6);
        }
      }
      w.Line(" " + std::string(kElementWord) + " " + std::to_string(m.frames[f].number) + " " +
             kElementRule + "  " + kFrameHeaderMark + "= " + SapNumber(axes.length));
      for (const PrintedCase& pc : cases) {
        w.Line("  " + pc.caption);
        std::vector<double> v(ns * 6);
        CaseValues(m, pc, ns * 6, [&](int lc, double* o) { std::copy(st[lc].begin(), st[lc].end(), o); },
                   v.data());
        for (int k = 0; k < ns; ++k) {
          double x = axes.length * k / (ns - 1);
          w.Values(SapNumber(x), v.data() + k * 6, 6);
        }
      }
      w.Line();
    }
    w.Line(std::string(" ") + kBlockEnd);
    w.Line();
  }
  const int nsh = static_cast<int>(m.shells.size()) - 1;
  if (m.output.shellForce && nsh > 0) {
    w.Line(std::string(" ") + kShellForcesBanner);
    w.Line();
    w.Line("  Forces per unit length at the corners, local axes; positive M puts the -3 face in tension");
    for (int i = 0; i < 4; ++i) w.Line();
    for (int s = 1; s <= nsh; ++s) {
      const SapShell& sh = m.shells[s];
      const SapShellSection& sec = m.shellSections[sh.section];
      w.Line(" " + std::string(kElementWord) + " " + std::to_string(sh.number) + " " + kElementRule + "  " +
             kShellHeaderMark);
      for (const PrintedCase& pc : cases) {
        // Sums are formed from the forces and then printed with their
        // derived values; the other kinds join each printed value.
        std::array<ShellPrinted, 4> corner{};
        const SapCombo* co = pc.combo ? &m.combos[pc.combo] : nullptr;
        if (!co || co->kind == SapComboKind::kAdd) {
          double f[32];
          CaseValues(m, pc, 32,
                     [&](int lc, double* o) {
                       for (int q = 0; q < 4; ++q) std::copy_n(r.shellForces[lc][s][q].data(), 8, o + 8 * q);
                     },
                     f);
          for (int q = 0; q < sh.corners; ++q) {
            std::array<double, 8> one;
            std::copy_n(f + 8 * q, 8, one.data());
            corner[q] = ShellPrintedValues(one, sec.membrane, sec.bending);
          }
        } else {
          double v[4 * 36];
          CaseValues(m, pc, 4 * 36,
                     [&](int lc, double* o) {
                       for (int q = 0; q < 4; ++q) {
                         ShellPrinted pv = ShellPrintedValues(r.shellForces[lc][s][q], sec.membrane, sec.bending);
                         for (int g = 0; g < 6; ++g) std::copy_n(pv[g].data(), 6, o + 36 * q + 6 * g);
                       }
                     },
                     v);
          for (int q = 0; q < 4; ++q)
            for (int g = 0; g < 6; ++g) std::copy_n(v + 36 * q + 6 * g, 6, corner[q][g].data());
        }
        w.Line("  " + pc.caption);
        for (int g = 0; g < 6; ++g) {
          w.Line(kShellGroupHeadings[g]);
          for (int q = 0; q < sh.corners; ++q)
            w.Values(std::to_string(m.joints[sh.joints[q]].number), corner[q][g].data(), kShellGroupValues[g]);
        }
      }
    }
    w.Line();
    w.Line(std::string(" ") + kBlockEnd);
    w.Line();
  }
  const int nsol = static_cast<int>(m.solids.size()) - 1;
  if (m.output.solidStress && nsol > 0) {
    w.Line(std::string(" ") + kSolidStressesBanner);
    w.Line();
    w.Line("  Stresses at the corners, global axes: S11 S22 S33 S12 S13 S23");
    for (int i = 0; i < 4; ++i) w.Line();
    const int nc = static_cast<int>(m.loadCases.size()) - 1;
    const std::string head = std::string(" ") + kSolidColumns +
                             "                     S22                     S33"
                             "                     S12                     S13"
                             "                     S23";
    for (int s = 1; s <= nsol; ++s) {
      const SapSolid& so = m.solids[s];
      const SapMaterial& mat = m.materials[so.material];
      SolidGeometry g = SolidSetup(m, s);
      std::vector<std::vector<double>> st(nc + 1, std::vector<double>(48, 0.0));
      for (int c = 1; c <= nc; ++c) {
        Vec24 u;
        for (int q = 0; q < 8; ++q)
          for (int d = 0; d < 3; ++d) u(3 * q + d) = r.displacement[c][so.corners[q]][d];
        auto cs = SolidCornerStresses(g, mat.e, mat.u, so.incompatible, u);
        for (int q = 0; q < 8; ++q) std::copy(cs[q].begin(), cs[q].end(), st[c].begin() + q * 6);
      }
      w.Line(" " + std::string(kElementWord) + " " + std::to_string(so.number) + " " + kElementRule);
      for (const PrintedCase& pc : cases) {
        w.Line("  " + pc.caption);
        w.Line(head);
        double v[48];
        CaseValues(m, pc, 48, [&](int lc, double* o) { std::copy(st[lc].begin(), st[lc].end(), o); }, v);
        for (int q = 0; q < 8; ++q) w.Values(std::to_string(m.joints[so.corners[q]].number), v + q * 6, 6);
      }
    }
    w.Line();
    w.Line(std::string(" ") + kBlockEnd);
    w.Line();
  }
  w.Line(std::string(" ") + kEndOfResults);
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace zeb
