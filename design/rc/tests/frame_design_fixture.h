#pragma once

// A small frame model for the design-run tests: a model file in a private
// folder, the built-in material tables, and elements built from sizes in cm
// and forces in kG and kG·cm, stored in the model's own units.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/numbers.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb::frame_test {

// The built-in tables, loaded before any test: loading them installs and
// then removes a notice recorder of its own, which must not happen inside a
// test that records its notices.
inline const EngineeringTables& kFrameTables = rc_test::BuiltInTables();

// Rows of one station in cm-kG terms: Q22, M33, N, Q33, M22, M11.
using Rows = std::vector<ForceRow>;

class Frame {
 public:
  // A plane (1) or space (2) model in the given units and code.
  Frame(int lengthUnit, int forceUnit, int problemKind, int designCode, const std::string& name = "frame")
      : perCm_(LengthUnitFactor(kLengthCm, lengthUnit)), perKg_(ForceUnitFactor(kForceKg, forceUnit)) {
    GlobalEngineeringTables() = kFrameTables;
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zeb_frame_design_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
    model.ModelPath = (dir_ / (name + ".s2k")).string();
    std::ofstream(model.ModelPath) << "model\n";
    model.LengthUnit = static_cast<std::uint8_t>(lengthUnit);
    model.ForceUnit = static_cast<std::uint8_t>(forceUnit);
    model.ProblemKind = static_cast<std::uint8_t>(problemKind);
    model.DesignCode = static_cast<std::uint8_t>(designCode);
    model.CombinedColumnCount = problemKind == kProblemSpace ? 12 : 6;
    model.CombinedBendingColumnCount = problemKind == kProblemSpace ? 8 : 4;
  }
  ~Frame() {
    std::error_code e;
    std::filesystem::remove_all(dir_, e);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  double L(double cm) const { return cm * perCm_; }
  double F(double kg) const { return kg * perKg_; }
  double M(double kgcm) const { return kgcm * perCm_ * perKg_; }

  static KSection Rect(double b, double h) {
    KSection s;
    s.Shape = kShapeRectangle;
    s.Width = static_cast<float>(b);
    s.Depth = static_cast<float>(h);
    return s;
  }

  // A section in cm turned into the model's unit.
  KSection InUnits(KSection s) const {
    for (float* v : {&s.Width, &s.Depth, &s.BoxWeb, &s.BoxWeb2, &s.TopFlangeThickness, &s.BottomFlangeThickness,
                     &s.TopFlangeWidth, &s.BottomFlangeWidth, &s.OuterDiameter, &s.WallThickness})
      *v = static_cast<float>(L(*v));
    return s;
  }

  // Concrete design data on `e` as the member dialog gives it: covers
  // `coverA1Cm` and `coverA2Cm` cm, grade 250#, AII main bars, AI stirrups
  // 2 x 8 mm, `minSteelRatio` minimum steel, bars 10 to 25 mm, asymmetric,
  // mu 1.
  void GiveConcreteDesignData(Kpt& e, double coverA1Cm, double coverA2Cm, float minSteelRatio) const {
    e.DesignKind = kDesignConcrete;
    e.CoverA1 = static_cast<float>(L(coverA1Cm));
    e.CoverA2 = static_cast<float>(L(coverA2Cm));
    e.StirrupDiameter = 8;
    e.StirrupLegs = 2;
    e.ConcreteFactor = e.ConcreteFactor2 = 1;
    e.MainSteelGroup = 2;
    e.StirrupSteelGroup = 1;
    e.ConcreteGrade = 3;
    e.MinSteelRatio = minSteelRatio;
    e.MinBarIndex = 3;
    e.MaxBarIndex = 10;
    e.BarArrangement = 2;
    e.LengthFactorX = e.LengthFactorY = 1;
  }

  // An element of `kind` with concrete design data (covers 4 and 3 cm,
  // grade 250#, AII main bars, AI stirrups 2 x 8 mm, 0.1 % minimum steel,
  // bars 10 to 25 mm, asymmetric, mu 1), its section (cm) at every station,
  // stations evenly along `lengthCm`, and each station's rows (cm-kG).
  Kpt& Add(int kind, const KSection& sectionCm, double lengthCm, const std::vector<Rows>& stations,
           const ForceRow& longTerm = {}) {
    Kpt e;
    e.Number = static_cast<std::uint32_t>(model.ElementCount() + 1);
    e.MemberKind = static_cast<std::uint8_t>(kind);
    GiveConcreteDesignData(e, 4, 3, 0.001f);
    const int n = static_cast<int>(stations.size());
    e.StationCount = static_cast<std::uint8_t>(n);
    e.Length = static_cast<float>(L(lengthCm));
    e.Sections.assign(n + 1, InUnits(sectionCm));
    e.Positions.assign(n + 1, 0.0f);
    e.LongTermForces.assign(n + 1, Scaled(longTerm));
    e.CombinedForces.assign(n + 1, {});
    for (int j = 1; j <= n; ++j) {
      e.Positions[j] = static_cast<float>(n == 1 ? L(lengthCm) : L(lengthCm) * (j - 1) / (n - 1));
      e.CombinedForces[j].push_back(ForceRow{});
      for (const ForceRow& row : stations[j - 1]) e.CombinedForces[j].push_back(Scaled(row));
    }
    model.AppendElement(e, 0);
    return model.Elements.back();
  }

  // A row in cm-kG into the model's units.
  ForceRow Scaled(const ForceRow& r) const {
    return {static_cast<float>(F(r[0])), static_cast<float>(M(r[1])), static_cast<float>(F(r[2])),
            static_cast<float>(F(r[3])), static_cast<float>(M(r[4])), static_cast<float>(M(r[5]))};
  }

  std::filesystem::path File(const char* extension) const {
    std::filesystem::path p = std::filesystem::path(model.ModelPath).replace_extension(extension);
    return p;
  }
  const std::filesystem::path& Dir() const { return dir_; }

  Model model;

 private:
  double perCm_, perKg_;
  std::filesystem::path dir_;
};

}  // namespace zeb::frame_test
