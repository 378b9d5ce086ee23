#pragma once

// The reinforced-concrete design of the slab and wall shells of a whole
// model from their combined plate forces, under the concrete standard whose
// table the shells' concrete index is held in: TCXDVN 356:2005 classes under
// codes 4 and 5 (a change of code converts the shells with the frames, and
// the dialogs offer the code's own list), TCVN 5574-91 grades otherwise. Where a shell stands is
// read from its joints' coordinates, never from the order they are listed
// in. Slabs: every corner, a strip one metre wide in each local direction
// (M11, then M22) with face 1 (cover A1) at the bottom: a positive plate
// moment puts the -3 face in tension, which is the bottom where local 3
// points up and the top where it points down, so the moments are turned to
// sagging positive first; steel per metre in cm2. Walls: the foot and the
// top edge (by height, whatever the listing) as rectangles t x L under
// P22 = (F22_1 + F22_2) L/2 and, F22 varying linearly along the edge, the
// in-plane moment Me = (F22_1 - F22_2) L^2/12 about its middle (1 the
// edge's start, of lesser X, or Y along Y), with M22 across it the larger
// of M22_1 and M22_2 (by size, with its sign) times L, since its bars lie
// evenly along it and each metre must carry its own moment, positive
// putting in tension the face on the left looking from the start along
// the foot: by the biaxial method when P22
// compresses, and then at least the equal faces that carry, about the
// thickness, M22 with the edge's slenderness moment N t (le/t)^2/2000 with
// either face in tension (where the biaxial method finds no steel for a
// thin edge, the faces for M22 and, besides them, the spread bars of its
// in-plane moment, within the largest ratio), le the wall's storey between the floors that
// hold it (however the wall is meshed), at least the distance of the
// shell's corners 1 and 3; an edge in tension or without
// axial force (F22 tension positive) by its bars alone, spread evenly on its two faces, As = (P22 +
// 2 |M22| / (t - 2 A2) + 6 |Me| / (L - 2 A1)) / Ra; beside that, each of
// its two corners' metres carries its own F22 and M22 with the edge's bars
// (As / L a metre), by its bars alone where it pulls and as a compressed
// strip of the storey's slenderness where it presses, and the edge takes
// the larger; total steel in cm2, at
// least the minimum. An edge that no steel lets carry a row's forces gets 0
// with that row's forces. Forces and moments stay in the model's units (per
// unit length for slabs), ratios are fractions. Tables 1-based, entry 0
// unused.

#include <array>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/rc/rc_section.h"

namespace zeb {

// What the shell workers share with the run: the model's units and one
// scratch record per combined row, reused for every corner and shell.
struct ShellDesignWorkspace {
  static constexpr int kMaxRows = 28;

  ShellDesignWorkspace() = default;
  explicit ShellDesignWorkspace(const Model& model);

  int LengthUnit = kLengthCm;
  int ForceUnit = kForceKg;
  int RowCount = 0;        // the rows the combination left; 0: as many as a corner holds
  double LengthToCm = 1;   // model length unit -> cm
  // The standard the shells' concrete index is read and designed in.
  ConcreteStandard Standard = ConcreteStandard::k5574;
  // Whether the code designs columns by BS 8110: a wall's edges then take
  // its strengths.
  bool Bs8110Columns = false;
  const EngineeringTables* Tables = nullptr;  // null: the program's tables
  // [shell position] the storey of each wall shell (WallStoreyHeights),
  // read from the model's geometry when the workspace is made; empty: each
  // wall its own height.
  std::vector<double> StoreyHeights;

  std::array<ShellCornerResult, kMaxRows + 1> Rows{};  // [1..kMaxRows]
  // [1..kMaxRows]: the rows that leave a wall's bottom or top edge (a slab
  // corner's strip of direction 1 or 2) too small for any steel.
  std::array<bool, kMaxRows + 1> RefusedBot{};
  std::array<bool, kMaxRows + 1> RefusedTop{};
};

// What a worker did with a shell.
enum class ShellWorkerOutcome {
  kSkipped,      // no design data, no thickness or no combined forces: left as it was
  kNotFour,      // a wall with design data but fewer than four corners: no edge designed, both marked refused
  kNoForces,     // a wall with design data but no combined rows (the output lacks it): cleared, both marked refused
  kDesigned,
  kNoMaterials,  // its grade or a bar group is not in the tables: left as it was
  kUpright,      // a slab whose plane stands upright (or has none): no bottom face; no steel, every corner marked refused
};

// A slab shell: each of its corners (three or four; a three-corner shell's
// fourth record is not touched) over its combined rows, the moments kept
// sagging positive (bottom in tension); each area at least
// MinSteelRatio of its strip's effective section, and the governing row of
// each area kept with its moment (the earlier row on a tie). A direction
// whose strip a row's moment leaves too small for any steel (or whose
// covers leave no depth) is refused: both its faces 0 with the moments of
// the first such row, marked in RefusedStrips.
ShellWorkerOutcome DesignSlabShell(const Model& model, KShell& shell, ShellDesignWorkspace& work);

// A wall shell: its foot and top edge over its combined rows (AsBot1 and
// AsTop1 the foot's and the top's, each edge's forces from its own two
// corners), each edge's steel at
// least MinSteelRatio of t L (0 when the edge is too small, marked in
// RefusedStrips), into the first corner record. A wall with design data but
// fewer than four corners has no foot and top to design: both edges 0 and
// marked refused (kNotFour), never left looking designed; so is one
// whose forces the analysis output lacks (kNoForces).
ShellWorkerOutcome DesignWallShell(const Model& model, KShell& shell, ShellDesignWorkspace& work);

// Before the list of the shells (numbers, ", " between, "." after) that
// have a strip or edge no steel lets carry its forces.
inline constexpr char kShellsRefusedText[] =
    "Tiết diện không đủ khả năng chịu lực với mọi lượng thép (hãy tăng chiều dày hoặc mác bê tông), "
    "không thiết kế được các tấm: ";

// Before the list of the walls with design data that the wall worker
// cannot take, having fewer than four corners (no top edge).
inline constexpr char kWallsWithoutFourCornersText[] =
    "Vách phải có 4 nút (cạnh dưới và cạnh trên), không thiết kế được các tấm: ";

// Before the list of the walls with design data whose forces the analysis
// output lacks (no combined rows): nothing to design them for.
inline constexpr char kShellsWithoutForcesText[] =
    "Không có nội lực của tấm trong kết quả phân tích, không thiết kế được các tấm: ";

// Before the list of the slabs with design data whose plane stands upright
// (a wall) or has no area: no face of theirs is the bottom.
inline constexpr char kUprightSlabsText[] =
    "Tấm thẳng đứng là vách, không có mặt dưới và mặt trên để thiết kế như sàn, không thiết kế được các tấm: ";

// Design > Slabs and walls under the concrete codes (1, 3, 4, 5). When the
// model file cannot be found it says "Không tìm thấy tệp tin <path>" and
// returns false, designing and writing nothing. Otherwise it designs every
// wall and slab shell, reports its progress, writes <model>.tsn and
// <model>.tvc (a file that cannot be written is reported by its writer and
// the run goes on), names in one notice at the end the shells whose
// materials are not in the tables, in another those it refused, in a
// third the walls with fewer than four corners and in a fourth the slabs
// that stand upright, leaves the model's factors at kG and cm,
// and returns true. The caller redraws the view.
bool DesignConcreteShellMembers(Model& model);

}  // namespace zeb
