// The tables of the soil and pile database: the boreholes' layers and the
// pile types.
#include "project/access_export_detail.h"

#include <array>
#include <cstddef>
#include <string>

namespace zeb::access_export_detail {

// The name of a 0-based code in a list, empty where the code names nothing.
template <std::size_t N>
std::string Export::ListName(const std::array<const char*, N>& list, int code) {
  // The range is tested before the cast, so a negative code gives the empty name and never becomes
  // a huge index.
  return code >= 0 && code < static_cast<int>(N) ? list[static_cast<std::size_t>(code)] : "";
}

// A layer or a pile type whose code names nothing in its list is left out:
// the readers could not take it back.
bool Export::WriteSoilLayersTable() {
  TableRun t(db, error);
  // When Open gives false the table is passed over and the method still returns true; only a
  // failed Insert makes it return false.
  if (!t.Open("MuiKhoanCL", "MuiKhoanCL", "Chuẩn bị ghi số liệu cơ lý.", false)) return true;
  const std::size_t n = model.BoreholeCount();
  // Boreholes and their layers both count from 1, so the loops include the last number.
  for (std::size_t b = 1; b <= n; ++b) {
    const Kmkcl& hole = model.Boreholes[b];
    for (std::size_t l = 1; l <= hole.LayerCount(); ++l) {
      const KSoilLayer& layer = hole.Layers[l];
      const bool granular = layer.Granular != 0;
      const std::string kind = granular ? ListName(kGranularSoils, layer.SoilName)
                                        : ListName(kCohesiveSoils, layer.SoilName);
      // A cohesive layer gets one blank instead of an empty text, because the test below drops any
      // layer whose state is empty.
      const std::string state = granular ? ListName(kDensityStates, layer.Density) : " ";
      if (kind.empty() || state.empty()) continue;
      // Each layer becomes one row that repeats its borehole's name, position and water level, so
      // a borehole without layers leaves no row. A granular layer gets 0 in place of its liquidity
      // index.
      if (!t.Insert({hole.Name, kind, static_cast<double>(layer.Thickness), state,
                     granular ? Param(0) : Param(static_cast<double>(layer.LiquidityIndex)),
                     static_cast<double>(layer.UnitWeight), static_cast<double>(layer.FrictionAngle),
                     static_cast<double>(layer.Cohesion), static_cast<double>(layer.Modulus),
                     static_cast<double>(layer.SptBlows), static_cast<double>(layer.ConeResistance),
                     static_cast<double>(layer.LateralCoefficient), static_cast<double>(hole.PlanX),
                     static_cast<double>(hole.PlanY), static_cast<double>(hole.GroundWaterLevel)}))
        return false;
    }
    t.Item("Ghi dữ liệu lớp đất: " + hole.Name, ItemPercent(b, n));
  }
  t.End(true);
  return true;
}

bool Export::WritePileTypesTable() {
  TableRun t(db, error);
  if (!t.Open("Coc", "Cọc", "Chuẩn bị ghi số liệu cơ lý.", false)) return true;
  const std::size_t n = model.PileTypeCount();
  for (std::size_t p = 1; p <= n; ++p) {
    const Kcoc& pile = model.PileTypes[p];
    const std::string shape = ListName(kPileShapes, pile.PileShape);
    const std::string installation = ListName(kInstallations, pile.Installation);
    const std::string grade = NameAt(tables.GradeNames5574, pile.ConcreteGrade);
    const std::string group = NameAt(tables.RebarGroupNames, pile.SteelGroup);
    // The capacity method counts from 1 while the list counts from 0: method 1 reads element 0,
    // and method 0 becomes -1, which gives an empty name and leaves the pile out.
    const std::string method = ListName(kCapacityMethods, pile.CapacityMethod - 1);
    // Insert stands last in the chain, so it runs only when all five names were found. A pile with
    // a missing name skips it and goes on to the progress line; false is returned only when Insert
    // itself fails.
    if (!shape.empty() && !installation.empty() && !grade.empty() && !group.empty() && !method.empty() &&
        !t.Insert({pile.Name, shape, static_cast<double>(pile.Size), static_cast<double>(pile.Length),
                   static_cast<int>(pile.BarCount), static_cast<double>(pile.BarDiameter), installation, grade,
                   group, method, static_cast<double>(pile.CompressionCapacity),
                   static_cast<double>(pile.UpliftCapacity)}))
      return false;
    t.Item("Ghi dữ liệu cọc : " + pile.Name, ItemPercent(p, n));
  }
  t.End(true);
  return true;
}

}  // namespace zeb::access_export_detail
