#pragma once

// A small shell model for the slab and wall design tests: a model file in a
// private folder, the built-in material tables, joints given in metres and
// shells whose design data and combined plate forces are given in m and T,
// stored in the model's own units.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/numbers.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb::shell_test {

inline const EngineeringTables& kShellTables = rc_test::BuiltInTables();

// One combined row of a corner, in T/m and T.m/m.
struct PlateRow {
  double F22 = 0, M11 = 0, M22 = 0;
};
using Corner = std::vector<PlateRow>;

class Shells {
 public:
  Shells(int lengthUnit, int forceUnit, int designCode = kCode5574, const std::string& name = "shells")
      : perM_(LengthUnitFactor(kLengthM, lengthUnit)), perT_(ForceUnitFactor(kForceT, forceUnit)) {
    GlobalEngineeringTables() = kShellTables;
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zeb_shell_design_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
    model.ModelPath = (dir_ / (name + ".s2k")).string();
    std::ofstream(model.ModelPath) << "model\n";
    model.LengthUnit = static_cast<std::uint8_t>(lengthUnit);
    model.ForceUnit = static_cast<std::uint8_t>(forceUnit);
    model.DesignCode = static_cast<std::uint8_t>(designCode);
  }
  ~Shells() {
    std::error_code e;
    std::filesystem::remove_all(dir_, e);
  }
  Shells(const Shells&) = delete;
  Shells& operator=(const Shells&) = delete;

  // A joint at (x, y, z) m; its position in Nodes.
  std::uint32_t Joint(std::uint32_t number, double x, double y, double z) {
    KNode n;
    n.Number = number;
    n.X = static_cast<float>(x * perM_);
    n.Y = static_cast<float>(y * perM_);
    n.Z = static_cast<float>(z * perM_);
    return static_cast<std::uint32_t>(model.AppendNode(n, 0));
  }

  // A shell of that kind on those joint positions with design data: t m,
  // covers 0.02 (A1) and 0.015 m (A2), grade 250#, AII main bars, AI
  // stirrups, 0.1 % minimum steel, bars of 8 and 10 mm; each corner's rows.
  KShell& Add(std::uint32_t number, int kind, const std::vector<std::uint32_t>& joints, double t,
              const std::vector<Corner>& corners) {
    KShell s;
    s.Number = number;
    s.ShellKind = static_cast<std::uint8_t>(kind);
    s.CornerCount = static_cast<std::uint8_t>(joints.size());
    for (std::size_t c = 0; c < joints.size(); ++c) s.Corners[c + 1] = joints[c];
    s.HasDesignData = 1;
    s.BendingThickness = s.Thickness = static_cast<float>(t * perM_);
    s.CoverA1 = static_cast<float>(0.02 * perM_);
    s.CoverA2 = static_cast<float>(0.015 * perM_);
    s.ConcreteFactor = s.ConcreteFactor2 = 1;
    s.MainSteelGroup = 2;
    s.StirrupSteelGroup = 1;
    s.ConcreteGrade = 3;
    s.MinSteelRatio = 0.001f;
    s.BarDiameter1 = 8;
    s.BarDiameter2 = 10;
    std::size_t rows = 0;
    for (const Corner& c : corners) rows = std::max(rows, c.size());
    s.CombinedForces.assign(5, std::vector<ShellComponents>(rows + 1, ShellComponents{}));
    for (std::size_t c = 0; c < corners.size(); ++c) {
      for (std::size_t k = 0; k < corners[c].size(); ++k) {
        ShellComponents& f = s.CombinedForces[c + 1][k + 1];
        f[1] = static_cast<float>(corners[c][k].F22 * perT_ / perM_);
        f[3] = static_cast<float>(corners[c][k].M11 * perT_);
        f[4] = static_cast<float>(corners[c][k].M22 * perT_);
      }
    }
    model.AppendShell(s, 0);
    return model.Shells.back();
  }

  // A force (T), or a moment per unit length (T.m/m), in the model's units.
  double F(double tonnes) const { return tonnes * perT_; }
  double M(double tonneMetres) const { return tonneMetres * perT_ * perM_; }

  std::filesystem::path File(const char* extension) const {
    return std::filesystem::path(model.ModelPath).replace_extension(extension);
  }
  const std::filesystem::path& Dir() const { return dir_; }

  Model model;

 private:
  double perM_, perT_;
  std::filesystem::path dir_;
};

// The design strengths a hand check works with, kG/cm2: the concrete's
// compressive strength, the bars' and the limit of the compressed zone.
struct HandMaterials {
  double Rn = 110, Ra = 2800, alpha0 = 0.62;  // 250#, AII
};

// The moment about a compressed strip's bars that equal faces F (cm2 each)
// carry, by the standard's two ways below 2 a' (moments about the
// compression bars, or the block without them) and by the block with both
// faces yielding above it: whether they carry N at eccentricity e0 (its
// accidental part included) with the tension face at cover at and the
// compressed one at ac. cm, kG; 250# Rn 110, AII Ra 2800, alpha0 0.62 unless
// other materials are given.
inline bool EqualFacesCarryByHand(double b, double t, double at, double ac, double F, double N, double e0,
                                  const HandMaterials& m = {}) {
  const double Rn = m.Rn, Ra = m.Ra, alpha0 = m.alpha0, h0 = t - at;
  const double e = e0 + t / 2 - at, eAboutBars = e0 - t / 2 + ac, x = N / (Rn * b);
  if (x >= 2 * ac) return x <= alpha0 * h0 && Rn * b * x * (h0 - x / 2) + Ra * F * (h0 - ac) >= N * e * (1 - 1e-6);
  if (Ra * F * (h0 - ac) >= N * eAboutBars * (1 - 1e-6)) return true;
  const double without = (N + Ra * F) / (Rn * b);
  return without <= alpha0 * h0 && Rn * b * without * (h0 - without / 2) >= N * e * (1 - 1e-6);
}

}  // namespace zeb::shell_test
