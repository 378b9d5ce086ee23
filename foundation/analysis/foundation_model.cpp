#include "foundation/analysis/foundation_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "foundation/foundation_parameters.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"

namespace zeb {

namespace {

constexpr float kLineTolerance = 1e-4f;   // two mesh lines closer are one
constexpr double kMatch = 0.00001;        // same joint line, same face
constexpr double kEdge = 0.0001;          // block and tie-beam edges

template <class T>
void ResetTable(std::vector<T>& table) {
  table.assign(1, T{});
}

// Bottom and top corners of a brick, by the corner order of Ksolid.
constexpr int kBottomCorners[4] = {1, 3, 5, 7};
constexpr int kTopCorners[4] = {2, 4, 6, 8};

struct CornerPlan {
  double X = 0, Y = 0;
};

CornerPlan CornerAt(const KMong& f, const Ksolid& s, int c) {
  CornerPlan p;
  if (s.CornerGridX[c] < f.MeshX.size()) p.X = f.MeshX[s.CornerGridX[c]];
  if (s.CornerGridY[c] < f.MeshY.size()) p.Y = f.MeshY[s.CornerGridY[c]];
  return p;
}

// The plan size of a brick: from corner 1 to 3 along X, 3 to 5 along Y.
double SolidDx(const KMong& f, const Ksolid& s) {
  return CornerAt(f, s, 3).X - CornerAt(f, s, 1).X;
}
double SolidDy(const KMong& f, const Ksolid& s) {
  return CornerAt(f, s, 5).Y - CornerAt(f, s, 3).Y;
}

// A column block's plan sizes along X and along Y, as the column stands in
// the model (0 for a block without sides: no solids, no loads).
struct BlockPlan {
  float x = 0, y = 0;
};

BlockPlan PlanOf(const Kcotmong& block) {
  BlockPlan p;
  ColumnBlockPlanSizes(block, p.x, p.y);
  return p;
}

void AddTieBeamLines(std::vector<float>& lines, Kgiang& beam, float start,
                     float end, float half_length) {
  const float w = beam.Width / 2;
  AddMeshLine(lines, start - w);
  AddMeshLine(lines, start + w);
  AddMeshLine(lines, end);
  if (end < -half_length) {
    const float m = (-half_length + end) / 2;
    AddMeshLine(lines, m);
    beam.SectionPositions = {0, end, m, -half_length};
  } else if (end > half_length) {
    const float m = (half_length + end) / 2;
    AddMeshLine(lines, m);
    beam.SectionPositions = {0, half_length, m, end};
  }
}

std::vector<float> FinishPlanLines(std::vector<float>& lines, float length,
                                   float column_axis, float spacing,
                                   std::vector<float>& sections) {
  AddMeshLine(lines, -length / 2);
  AddMeshLine(lines, length / 2);
  // A line taken for an edge lies on it: a column block flush with a face
  // reaches it only to round-off (0.8 + 0.3 / 2 in single precision passes
  // 1.9 / 2), and the cap's cells and sections end at the edge itself.
  for (std::size_t i = 1; i < lines.size(); ++i)
    for (const float edge : {-length / 2, length / 2})
      if (std::abs(lines[i] - edge) < kLineTolerance) lines[i] = edge;
  AddMeshLine(lines, column_axis);
  AddMeshLine(lines, 0);
  std::sort(lines.begin() + 1, lines.end());
  std::vector<float> mesh = FillMeshGaps(lines, spacing);
  ResetTable(sections);
  for (std::size_t i = 1; i < mesh.size(); ++i)
    if (mesh[i] >= -length / 2 && mesh[i] <= length / 2)
      sections.push_back(mesh[i]);
  return mesh;
}

// The node of a layer at grid crossing (x, y). A crossing holds one node at
// most, so the grid position, right while the layer is whole, is tried first.
MeshNode* FindLayerNode(KBK& layer, std::size_t y_count, std::uint32_t x,
                        std::uint32_t y) {
  auto& nodes = layer.LayerNodes;
  if (x >= 1 && y >= 1 && y <= y_count) {
    const std::size_t at = (std::size_t(x) - 1) * y_count + y;
    if (at < nodes.size() && nodes[at].GridX == x && nodes[at].GridY == y)
      return &nodes[at];
  }
  for (std::size_t n = 1; n < nodes.size(); ++n)
    if (nodes[n].GridX == x && nodes[n].GridY == y) return &nodes[n];
  return nullptr;
}

void MakeSolid(KMong& f, KLuoisolid& group, std::uint32_t k, std::uint32_t j,
               std::uint32_t i, FoundationRun& run) {
  Ksolid s;
  s.Number = ++run.SolidElementCounter;
  const std::size_t y_count = f.MeshYCount();
  for (int c = 1; c <= 8; ++c) {
    // Corners 1..8 run Z fastest, then X, then Y.
    const std::uint32_t z = (c % 2 == 1) ? i - 1 : i;
    const std::uint32_t x = ((c - 1) / 2 % 2 == 0) ? k - 1 : k;
    const std::uint32_t y = (c <= 4) ? j - 1 : j;
    if (z >= f.NodeLayers.size()) continue;
    KBK& layer = f.NodeLayers[z];
    MeshNode* found = FindLayerNode(layer, y_count, x, y);
    if (!found) continue;
    MeshNode& node = *found;
    s.Corners[c] = node.Number;
    s.CornerGridX[c] = x;
    s.CornerGridY[c] = y;
    s.CornerGridZ[c] = z;
    node.Used = true;
  }
  group.Solids.push_back(std::move(s));
}

// Walks the cells level by level (Z outer, then Y, then X) and makes a
// solid of every cell that `takes`; a group per level that `level` keeps.
template <class LevelTest, class CellTest>
void FillSolidGroups(KMong& f, FoundationRun& run,
                     std::vector<KLuoisolid>& groups, LevelTest level,
                     CellTest takes) {
  ResetTable(groups);
  for (std::uint32_t i = 2; i <= f.MeshZCount(); ++i) {
    if (!level(double(f.MeshZ[i]))) continue;
    KLuoisolid group;
    ResetTable(group.Solids);
    for (std::uint32_t j = 2; j <= f.MeshYCount(); ++j)
      for (std::uint32_t k = 2; k <= f.MeshXCount(); ++k)
        if (takes(k, j)) MakeSolid(f, group, k, j, i, run);
    groups.push_back(std::move(group));
  }
}

// Placement of a tie beam across its axis from its alignment with the
// joint: d is the near joint from the support joint. The kinds are the
// tie-beam dialog's; a beam never given one (0) lies on the joint's axis.
float AcrossAxis(const KDamGiang& beam, float d, float cap_size,
                 float column_axis, float width) {
  switch (beam.EccentricityKind) {
    case 0:
    case 1: return column_axis + d;                      // axis on the joint
    case 2: return d + cap_size / 2 - width / 2;         // flush with + face
    case 3: return d - cap_size / 2 + width / 2;         // flush with - face
    case 4: return column_axis + d + beam.Eccentricity;  // given offset
    default: return 0;
  }
}

std::unordered_map<std::int32_t, const MeshNode*> NodesByNumber(
    const KMong& f) {
  std::unordered_map<std::int32_t, const MeshNode*> index;
  for (std::size_t i = 1; i < f.NodeLayers.size(); ++i)
    for (std::size_t n = 1; n < f.NodeLayers[i].LayerNodes.size(); ++n) {
      const MeshNode& node = f.NodeLayers[i].LayerNodes[n];
      index.emplace(node.Number, &node);
    }
  return index;
}

KDKbien& FindOrAddRestraint(std::vector<KDKbien>& rows, std::int32_t node) {
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (rows[r].Kind == 0 && rows[r].Node == node) return rows[r];
  KDKbien row;
  row.Node = node;
  rows.push_back(row);
  return rows.back();
}

// Holds the plan directions that the user's restraints leave free, at the
// base under the column axis (and, for rotation about Z, at the base node
// on the same Y line farthest from it), on the first block's rows.
void HoldPlanMechanism(KMong& f) {
  if (f.ColumnBlockCount() == 0 || f.NodeLayers.size() < 2) return;
  const auto nodes = NodesByNumber(f);
  bool held_x = false, held_y = false;
  std::vector<double> ux_y, uy_x;  // where the held directions act
  auto look = [&](const KDKbien& row) {
    const auto it = nodes.find(row.Node);
    if (it == nodes.end()) return;
    if (row.Dof[0] != 0) { held_x = true; ux_y.push_back(it->second->Y); }
    if (row.Dof[1] != 0) { held_y = true; uy_x.push_back(it->second->X); }
  };
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    for (std::size_t r = 1; r <= f.ColumnBlocks[b].ConditionCount(); ++r)
      look(f.ColumnBlocks[b].Conditions[r]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t r = 1; r <= f.TieBeamModels[t].ConditionCount(); ++r)
      if (f.TieBeamModels[t].Conditions[r].Kind == 0)
        look(f.TieBeamModels[t].Conditions[r]);
  auto spread = [](const std::vector<double>& v) {
    if (v.empty()) return false;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return *hi - *lo > kMatch;
  };
  const bool held_rz = spread(ux_y) || spread(uy_x);
  if (held_x && held_y && held_rz) return;

  // The base layer is the first Z line, the cap bottom.
  const MeshNode* centre = nullptr;
  const MeshNode* far = nullptr;
  for (const MeshNode& n : f.NodeLayers[1].LayerNodes) {
    if (n.Number == 0 || std::abs(n.Y - f.ColumnOffsetY) > kEdge) continue;
    if (std::abs(n.X - f.ColumnOffsetX) <= kEdge) centre = &n;
    if (!far || std::abs(n.X - f.ColumnOffsetX) > std::abs(far->X - f.ColumnOffsetX))
      far = &n;
  }
  if (!centre) return;
  auto& rows = f.ColumnBlocks[1].Conditions;
  if (!held_x || !held_y) {
    KDKbien& row = FindOrAddRestraint(rows, centre->Number);
    if (!held_x) row.Dof[0] = 1;
    if (!held_y) row.Dof[1] = 1;
  }
  if (!held_rz && far && far != centre) {
    KDKbien& row = FindOrAddRestraint(rows, far->Number);
    row.Dof[1] = 1;
  }
}

}  // namespace

void AddMeshLine(std::vector<float>& lines, float v) {
  if (lines.empty()) lines.push_back(0);
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (std::abs(lines[i] - v) < kLineTolerance) return;
  lines.push_back(v);
}

std::vector<float> FillMeshGaps(const std::vector<float>& sorted, float spacing,
                                float upper_from, float upper_spacing) {
  std::vector<float> out(1, 0.0f);
  bool upper = false;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const float line = sorted[i];
    out.push_back(line);
    if (upper_spacing > 0 && std::abs(line - upper_from) < kLineTolerance)
      upper = true;
    const float s = upper ? upper_spacing : spacing;
    if (i + 1 >= sorted.size() || !(s > 0)) continue;
    const float next = sorted[i + 1];
    if (next - line <= s) continue;
    // Equal parts no longer than s (a hundredth over is let pass): a gap
    // filled in steps of s from one side would leave a sliver at the other,
    // whose stresses are worthless and which makes a symmetric cap's mesh
    // lopsided.
    const double gap = double(next) - line;
    const int parts = std::max(1, int(std::ceil(gap / s - 0.01)));
    for (int k = 1; k < parts; ++k) out.push_back(static_cast<float>(line + gap * k / parts));
  }
  return out;
}

void BuildTieBeamModels(const Model& model, KMong& f) {
  ResetTable(f.TieBeamModels);
  if (f.Joint < 1 || std::size_t(f.Joint) > model.NodeCount()) return;
  const KNode& s = model.Nodes[f.Joint];
  for (std::size_t t = 1; t <= model.TieBeamCount(); ++t) {
    const KDamGiang& beam = model.TieBeams[t];
    if (beam.Element < 1 || beam.Element > model.ElementCount()) continue;
    const Kpt& bar = model.Elements[beam.Element];
    if (bar.JointI < 1 || bar.JointI > model.NodeCount() || bar.JointJ < 1 ||
        bar.JointJ > model.NodeCount())
      continue;
    const KNode& j1 = model.Nodes[bar.JointI];
    const KNode& j2 = model.Nodes[bar.JointJ];
    const KNode* near = nullptr;
    const KNode* far = nullptr;
    if (j1.Number == s.Number) {
      near = &j1;
      far = &j2;
    } else if (j2.Number == s.Number) {
      near = &j2;
      far = &j1;
    } else {
      continue;
    }
    Kgiang m;
    if (bar.Sections.size() > 1) {
      m.Width = bar.Sections[1].Width;
      m.Depth = bar.Sections[1].Depth;
    }
    m.SubgradeModulus = beam.SubgradeModulus;
    m.TopLevel = beam.TopLevel;
    m.EndTopLevel = beam.TopLevel;
    m.TieBeamIndex = static_cast<std::uint32_t>(t);
    if (std::abs(near->Y - far->Y) <= kMatch) {
      m.StartX = near->X < far->X ? f.PlanSizeX / 2 : -f.PlanSizeX / 2;
      m.EndX = far->X - s.X + f.ColumnOffsetX;
      m.StartY = m.EndY = AcrossAxis(beam, near->Y - s.Y, f.PlanSizeY,
                                     f.ColumnOffsetY, m.Width);
    } else if (std::abs(near->X - far->X) <= kMatch) {
      m.StartY = near->Y < far->Y ? f.PlanSizeY / 2 : -f.PlanSizeY / 2;
      m.EndY = far->Y - s.Y + f.ColumnOffsetY;
      m.StartX = m.EndX = AcrossAxis(beam, near->X - s.X, f.PlanSizeX,
                                     f.ColumnOffsetX, m.Width);
    }
    f.TieBeamModels.push_back(std::move(m));
  }
}

double PileHeadSide(const Model& model, const KMong& f) {
  if (f.PileTypeIndex < 1 || f.PileTypeIndex > model.PileTypeCount()) return 0;
  const Kcoc& pile = model.PileTypes[f.PileTypeIndex];
  return pile.PileShape == 1 ? pile.Size * std::sqrt(std::numbers::pi) / 2 : double(pile.Size);
}

void PhatSinhLuoiX(KMong& f, const FoundationRun& run) {
  std::vector<float> lines(1, 0.0f);
  for (std::size_t p = 1; p <= f.PileCount(); ++p) {
    AddMeshLine(lines, f.Piles[p].X);
    if (run.PileHeadSide > 0) {
      AddMeshLine(lines, f.Piles[p].X - run.PileHeadSide / 2);
      AddMeshLine(lines, f.Piles[p].X + run.PileHeadSide / 2);
    }
  }
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    const Kcotmong& block = f.ColumnBlocks[b];
    const float size = PlanOf(block).x;
    AddMeshLine(lines, block.BlockOffsetX - size / 2);
    AddMeshLine(lines, block.BlockOffsetX);
    AddMeshLine(lines, block.BlockOffsetX + size / 2);
  }
  if (!run.WithFrame)
    for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
      Kgiang& beam = f.TieBeamModels[t];
      AddTieBeamLines(lines, beam, beam.StartX, beam.EndX, f.PlanSizeX / 2);
    }
  f.MeshX = FinishPlanLines(lines, f.PlanSizeX, f.ColumnOffsetX, run.MeshSpacing,
                            f.SectionsX);
}

void PhatSinhLuoiY(KMong& f, const FoundationRun& run) {
  std::vector<float> lines(1, 0.0f);
  for (std::size_t p = 1; p <= f.PileCount(); ++p) {
    AddMeshLine(lines, f.Piles[p].Y);
    if (run.PileHeadSide > 0) {
      AddMeshLine(lines, f.Piles[p].Y - run.PileHeadSide / 2);
      AddMeshLine(lines, f.Piles[p].Y + run.PileHeadSide / 2);
    }
  }
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    const Kcotmong& block = f.ColumnBlocks[b];
    const float size = PlanOf(block).y;
    AddMeshLine(lines, block.BlockOffsetY - size / 2);
    AddMeshLine(lines, block.BlockOffsetY);
    AddMeshLine(lines, block.BlockOffsetY + size / 2);
  }
  if (!run.WithFrame)
    for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
      Kgiang& beam = f.TieBeamModels[t];
      AddTieBeamLines(lines, beam, beam.StartY, beam.EndY, f.PlanSizeY / 2);
    }
  f.MeshY = FinishPlanLines(lines, f.PlanSizeY, f.ColumnOffsetY, run.MeshSpacing,
                            f.SectionsY);
}

void PhatSinhLuoiZ(KMong& f, const FoundationRun& run) {
  const float h = f.FootingHeight;
  std::vector<float> lines(1, 0.0f);
  AddMeshLine(lines, 0);
  AddMeshLine(lines, h);
  if (!run.WithFrame) {
    for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
      const Kgiang& beam = f.TieBeamModels[t];
      AddMeshLine(lines, beam.TopLevel - beam.Depth);
      AddMeshLine(lines, beam.TopLevel);
    }
    for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
      AddMeshLine(lines, h + f.ColumnBlocks[b].BlockHeight);
      AddMeshLine(lines, h + f.ColumnBlocks[b].BlockHeight / 2);
    }
  }
  std::sort(lines.begin() + 1, lines.end());
  // The cap is always divided through its depth: its section moments come
  // from the stresses inside its solids.
  if (!run.WithFrame && f.ColumnBlockCount() > 0)
    f.MeshZ = FillMeshGaps(lines, run.MeshSpacing, h,
                           f.ColumnBlocks[1].BlockHeight / 4);
  else
    f.MeshZ = FillMeshGaps(lines, run.MeshSpacing);
  // The base is the cap's bottom, where its springs hold it.
  f.BaseLevels = {0, 0.0f};
}

namespace {

// How far the rigid statics of the moments on f's base spread its piles (a
// pad: its four corners) from their mean, at the most.
double Spread(const KMong& f, const ColumnMoments& m) {
  std::vector<std::pair<double, double>> points;
  for (std::size_t p = 1; p <= f.PileCount(); ++p) points.emplace_back(f.Piles[p].X, f.Piles[p].Y);
  if (points.empty())
    for (double x : {-0.5, 0.5})
      for (double y : {-0.5, 0.5}) points.emplace_back(x * f.PlanSizeX, y * f.PlanSizeY);
  const RigidCapReactions r = RigidCapStatics(points, 0, m.mx, m.my, 0);
  double spread = 0;
  for (double reaction : r.Reactions) spread = std::max(spread, std::fabs(reaction));
  return spread;
}

// The moments on f's base of its column in `slot` over `lever`: its blocks'
// loads at their places where it has blocks, else its reaction row.
ColumnMoments SlotMoments(const KMong& f, int slot, double lever) {
  if (f.ColumnBlockCount() == 0) return ColumnMomentsOnBase(f, f.ReactionRows[slot], lever);
  ColumnMoments sum{0, 0};
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    const Kcotmong& block = f.ColumnBlocks[b];
    if (std::size_t(slot) >= block.BlockLoads.size()) continue;
    const ColumnMoments m = ColumnMomentsOnBase(block.BlockLoads[slot], lever, block.BlockOffsetX, block.BlockOffsetY);
    sum.mx += m.mx;
    sum.my += m.my;
  }
  return sum;
}

// Of f's levers, the one whose spread over `slots` is the largest; the
// first (FootingLever) unless another spreads clearly more.
template <typename Slots>
double WorseLever(const KMong& f, const Slots& slots) {
  const std::vector<double> levers = FootingLevers(f, f.FootingHeight);
  double worse = levers.front(), most = -1;
  for (double lever : levers) {
    double spread = 0;
    for (int slot : slots) spread = std::max(spread, Spread(f, SlotMoments(f, slot, lever)));
    if (spread > most * (1 + 1e-9) + 1e-12) most = spread, worse = lever;
  }
  return worse;
}

bool Footing(const KMong& f) { return f.FoundationKind == kFoundationPad || f.FoundationKind == kFoundationPileCap; }

}  // namespace

double SlotLever(const KMong& f, int slot) {
  if (!Footing(f) || FootingLevers(f, f.FootingHeight).size() < 2) return FootingLever(f);
  return WorseLever(f, std::array<int, 1>{slot});
}

ColumnMoments OtherLeverMoments(const KMong& f, int slot, double lever) {
  const std::vector<double> levers = FootingLevers(f, f.FootingHeight);
  if (!Footing(f) || levers.size() < 2) return {0, 0};
  const double other = std::fabs(levers[0] - lever) > std::fabs(levers[1] - lever) ? levers[0] : levers[1];
  // The moments on the base are linear in the lever.
  const ColumnMoments at = SlotMoments(f, slot, lever), there = SlotMoments(f, slot, other);
  return {there.mx - at.mx, there.my - at.my};
}

double FrameLever(const KMong& f) {
  if (!Footing(f) || FootingLevers(f, f.FootingHeight).size() < 2) return FootingLever(f);
  std::array<int, kFoundationSlots> slots{};
  for (int s = 1; s <= kFoundationSlots; ++s) slots[s - 1] = s;
  return WorseLever(f, slots);
}

double SupportRise(const KMong& f) { return Footing(f) ? FrameLever(f) - f.FootingHeight : 0.0; }

bool SupportOnFootingTop(const KMong& f, const FoundationRun& run) {
  return !run.WithFrame || std::abs(SupportRise(f)) <= kEdge;
}

void GenerateFoundationNodes(const Model& model, KMong& f, FoundationRun& run) {
  std::int32_t joint_number = 0;
  bool has_joint = SupportOnFootingTop(f, run) && f.Joint >= 1 && std::size_t(f.Joint) <= model.NodeCount();
  if (has_joint) joint_number = static_cast<std::int32_t>(model.Nodes[f.Joint].Number);
  const double h = f.FootingHeight;
  ResetTable(f.NodeLayers);
  for (std::uint32_t i = 1; i <= f.MeshZCount(); ++i) {
    KBK layer;
    layer.LayerNodes.reserve(1 + f.MeshXCount() * f.MeshYCount());
    layer.LayerNodes.emplace_back();
    const bool top = std::abs(f.MeshZ[i] - h) <= kMatch;
    for (std::uint32_t j = 1; j <= f.MeshXCount(); ++j) {
      const bool on_x = std::abs(double(f.MeshX[j]) - f.ColumnOffsetX) <= kMatch;
      for (std::uint32_t k = 1; k <= f.MeshYCount(); ++k) {
        MeshNode n;
        ++run.NextNodeNumber;
        const bool joint = has_joint && top && on_x &&
                           std::abs(double(f.MeshY[k]) - f.ColumnOffsetY) <= kMatch;
        n.Number = joint ? joint_number : run.NextNodeNumber;
        n.X = f.MeshX[j];
        n.Y = f.MeshY[k];
        n.Z = f.MeshZ[i];
        n.GridX = j;
        n.GridY = k;
        n.GridZ = i;
        layer.LayerNodes.push_back(n);
      }
    }
    f.NodeLayers.push_back(std::move(layer));
  }
}

void GenerateCapSolids(KMong& f, FoundationRun& run) {
  const double h = f.FootingHeight;
  const float hx = f.PlanSizeX / 2, hy = f.PlanSizeY / 2;
  FillSolidGroups(
      f, run, f.CapLayers, [&](double z) { return z <= h; },
      [&](std::uint32_t k, std::uint32_t j) {
        return -hy < f.MeshY[j] && f.MeshY[j] <= hy && -hx < f.MeshX[k] &&
               f.MeshX[k] <= hx;
      });
}

void GenerateColumnBlockSolids(KMong& f, FoundationRun& run) {
  const double h = f.FootingHeight;
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    Kcotmong& block = f.ColumnBlocks[b];
    const BlockPlan plan = PlanOf(block);
    const double x_lo = double(block.BlockOffsetX) - plan.x / 2.0;
    const double x_hi = double(block.BlockOffsetX) + plan.x / 2.0;
    const double y_lo = double(block.BlockOffsetY) - plan.y / 2.0;
    const double y_hi = double(block.BlockOffsetY) + plan.y / 2.0;
    FillSolidGroups(
        f, run, block.Layers, [&](double z) { return z > h; },
        [&](std::uint32_t k, std::uint32_t j) {
          const double x = f.MeshX[k], y = f.MeshY[j];
          return y - y_lo > kEdge && y - y_hi < kEdge && x - x_lo > kEdge &&
                 x - x_hi < kEdge;
        });
  }
}

void GenerateTieBeamSolids(KMong& f, FoundationRun& run) {
  const float hx = f.PlanSizeX / 2, hy = f.PlanSizeY / 2;
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    Kgiang& m = f.TieBeamModels[t];
    const float w = m.Width / 2;
    auto level = [&](double z) {
      return z - (double(m.TopLevel) - m.Depth) > kEdge && z <= m.TopLevel;
    };
    // Beams along Y outside the Y faces, then beams along X outside the X
    // faces; the part inside the cap's plan is cap solid.
    auto outside = [](float v, float end, float half) {
      return (end < v && v <= -half) || (half < v && v <= end);
    };
    auto across = [w](float lo, float hi, float start, float half) {
      return lo >= -half && lo <= half && start - w < hi && hi <= start + w &&
             lo >= start - w;
    };
    ResetTable(m.Layers);
    for (std::uint32_t i = 2; i <= f.MeshZCount(); ++i) {
      if (!level(double(f.MeshZ[i]))) continue;
      KLuoisolid group;
      ResetTable(group.Solids);
      for (std::uint32_t j = 2; j <= f.MeshYCount(); ++j)
        for (std::uint32_t k = 2; k <= f.MeshXCount(); ++k)
          if (outside(f.MeshY[j], m.EndY, hy) &&
              across(f.MeshX[k - 1], f.MeshX[k], m.StartX, hx))
            MakeSolid(f, group, k, j, i, run);
      for (std::uint32_t j = 2; j <= f.MeshYCount(); ++j)
        for (std::uint32_t k = 2; k <= f.MeshXCount(); ++k)
          if (across(f.MeshY[j - 1], f.MeshY[j], m.StartY, hy) &&
              outside(f.MeshX[k], m.EndX, hx))
            MakeSolid(f, group, k, j, i, run);
      m.Layers.push_back(std::move(group));
    }
  }
}

void CompactFoundationNodes(KMong& f) {
  for (std::size_t i = 1; i < f.NodeLayers.size(); ++i) {
    auto& nodes = f.NodeLayers[i].LayerNodes;
    if (nodes.empty()) continue;
    const auto kept = std::stable_partition(
        nodes.begin() + 1, nodes.end(), [](const MeshNode& n) { return n.Used; });
    nodes.erase(kept, nodes.end());
  }
}

void ApplyColumnFootLoads(const KMong& f, FoundationRun& run) {
  ResetTable(run.NodeLoads);
  std::unordered_map<std::int32_t, std::size_t> entry_of;
  auto entry = [&](std::int32_t node) -> KtaiNut& {
    const auto [it, fresh] = entry_of.emplace(node, run.NodeLoads.size());
    if (fresh) {
      KtaiNut added;
      added.Node = node;
      run.NodeLoads.push_back(added);
    }
    return run.NodeLoads[it->second];
  };
  bool loaded = false;  // some block's foot takes the column
  // A footing's column, pad or cap, stands on its support at +0.0, the
  // footing's top lying the rise below it (SlotLever less its height, a
  // rise below 0 where the support may stand inside a footing taller than
  // its depth): the sideways forces there turn the footing over that rise
  // as well as over its height, as its design takes them.
  std::array<double, kFoundationSlots + 1> rise{};
  for (int slot = 1; slot <= kFoundationSlots; ++slot)
    rise[slot] = Footing(f) ? SlotLever(f, slot) - f.FootingHeight : 0.0;
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    const Kcotmong& block = f.ColumnBlocks[b];
    if (block.LayerCount() < 1) continue;
    const BlockPlan plan = PlanOf(block);
    const double foot = double(plan.x) * plan.y;
    if (!(foot > 0)) continue;
    // Each foot node's share of the foot area, in order of first meeting.
    struct Share {
      std::int32_t Node;
      double A, X, Y;
    };
    std::vector<Share> shares;
    std::unordered_map<std::int32_t, std::size_t> share_of;
    for (const Ksolid& s : block.Layers[1].Solids) {
      if (s.Number == 0) continue;  // entry 0
      const double a = SolidDx(f, s) * SolidDy(f, s) / 4 / foot;
      for (int c : kBottomCorners) {
        if (s.Corners[c] == 0) continue;
        const auto [it, fresh] = share_of.emplace(s.Corners[c], shares.size());
        if (fresh) {
          const CornerPlan p = CornerAt(f, s, c);
          shares.push_back({s.Corners[c], 0, p.X, p.Y});
        }
        shares[it->second].A += a;
      }
    }
    double sa = 0, sx = 0, sy = 0;
    for (const Share& s : shares) {
      sa += s.A;
      sx += s.A * s.X;
      sy += s.A * s.Y;
    }
    if (!(sa > 0)) continue;
    loaded = true;
    const double xc = sx / sa, yc = sy / sa;
    double sxx = 0, syy = 0;
    for (const Share& s : shares) {
      sxx += s.A * (s.X - xc) * (s.X - xc);
      syy += s.A * (s.Y - yc) * (s.Y - yc);
    }
    for (const Share& s : shares) {
      KtaiNut& load = entry(s.Node);
      for (int slot = 1; slot <= kFoundationSlots; ++slot) {
        // The block's loads are the support reactions of the column: it
        // pushes the cap with their opposites, FZ down, and its foot moments
        // become vertical couples pressing the side they turn the cap to.
        const ForceRow& F = block.BlockLoads[slot];
        const ColumnMoments m = ColumnMomentsOnBase(F, rise[slot], 0, 0);
        const double couple = (sxx > 0 ? m.my * s.A * (s.X - xc) / sxx : 0.0) +
                              (syy > 0 ? m.mx * s.A * (s.Y - yc) / syy : 0.0);
        ForceRow& row = load.Loads[slot];
        row[0] -= static_cast<float>(F[0] * s.A);
        row[1] -= static_cast<float>(F[1] * s.A);
        row[2] += static_cast<float>(F[2] * s.A + couple);
      }
    }
  }
  // The weight of the cap and its backfill lies over the whole cap, not on
  // the column. A cap without a column is not loaded at all.
  if (!loaded) return;
  for (const auto& [node, share] : CapWeightOnTop(f)) {
    KtaiNut& load = entry(node);
    for (int slot = 1; slot <= kFoundationSlots; ++slot) load.Loads[slot][2] += static_cast<float>(share);
  }
}

std::vector<std::pair<std::int32_t, double>> CapWeightOnTop(const KMong& f) {
  std::vector<std::pair<std::int32_t, double>> loads;
  if (f.CapLayerCount() == 0) return loads;
  const double w = CapAndFillWeight(f, FoundationUnits{});
  const KLuoisolid& top = f.CapLayers[f.CapLayerCount()];
  double area = 0;
  for (std::size_t n = 1; n <= top.Count(); ++n) area += SolidDx(f, top.Solids[n]) * SolidDy(f, top.Solids[n]);
  if (!(area > 0)) return loads;
  for (std::size_t n = 1; n <= top.Count(); ++n) {
    const Ksolid& s = top.Solids[n];
    const double share = w * SolidDx(f, s) * SolidDy(f, s) / area / 4;
    for (int c : kTopCorners)
      if (s.Corners[c] != 0) loads.emplace_back(s.Corners[c], share);
  }
  return loads;
}

void SetColumnBlockBoundary(KMong& f) {
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    Kcotmong& block = f.ColumnBlocks[b];
    ResetTable(block.Conditions);
    if (block.LayerCount() < 1) continue;
    std::unordered_set<std::int32_t> seen;
    for (const Ksolid& s : block.Layers[block.LayerCount()].Solids) {
      if (s.Number == 0) continue;
      for (int c : kTopCorners) {
        if (s.Corners[c] == 0 || !seen.insert(s.Corners[c]).second) continue;
        KDKbien row;
        row.Node = s.Corners[c];
        row.Dof = block.TopConditions.Dof;
        block.Conditions.push_back(row);
      }
    }
  }
}

void SetTieBeamSprings(KMong& f, const FoundationRun& run) {
  const double hx = f.PlanSizeX / 2.0, hy = f.PlanSizeY / 2.0;
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    Kgiang& m = f.TieBeamModels[t];
    if (run.IterationNo >= 2) {
      // Switched off: the engine model leaves out springs this small.
      for (std::size_t r = 1; r <= m.ConditionCount(); ++r)
        if (m.Conditions[r].Kind == 1) m.Conditions[r].Dof[2] = 0.000001;
      continue;
    }
    ResetTable(m.Conditions);
    if (m.LayerCount() < 1) continue;
    std::unordered_map<std::int32_t, std::size_t> spring_of;
    for (const Ksolid& s : m.Layers[1].Solids) {
      if (s.Number == 0) continue;
      const double share = SolidDx(f, s) * SolidDy(f, s) * m.SubgradeModulus / 4;
      for (int c : kBottomCorners) {
        if (s.Corners[c] == 0) continue;
        const auto it = spring_of.find(s.Corners[c]);
        if (it != spring_of.end()) {
          m.Conditions[it->second].Dof[2] += share;
          continue;
        }
        // On or outside the cap's plan, the same on every face.
        const CornerPlan p = CornerAt(f, s, c);
        const bool outside = p.X <= -hx + kMatch || p.X >= hx - kMatch ||
                             p.Y <= -hy + kMatch || p.Y >= hy - kMatch;
        if (!outside) continue;
        KDKbien row;
        row.Kind = 1;
        row.Node = s.Corners[c];
        row.Dof[2] = static_cast<float>(share);
        spring_of.emplace(row.Node, m.Conditions.size());
        m.Conditions.push_back(row);
      }
    }
  }
}

void SetTieBeamEndRestraints(const Model& model, KMong& f) {
  const double hx = f.PlanSizeX / 2.0, hy = f.PlanSizeY / 2.0;
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    Kgiang& m = f.TieBeamModels[t];
    if (m.Conditions.empty()) ResetTable(m.Conditions);
    if (m.TieBeamIndex < 1 || m.TieBeamIndex > model.TieBeamCount()) continue;
    const auto& dof = model.TieBeams[m.TieBeamIndex].EndConditions.Dof;
    std::unordered_set<std::int32_t> restrained;
    for (std::size_t r = 1; r <= m.ConditionCount(); ++r)
      if (m.Conditions[r].Kind == 0) restrained.insert(m.Conditions[r].Node);
    for (std::size_t l = 1; l <= m.LayerCount(); ++l)
      for (const Ksolid& s : m.Layers[l].Solids) {
        if (s.Number == 0) continue;
        for (int c = 1; c <= 8; ++c) {
          if (s.Corners[c] == 0) continue;
          const CornerPlan p = CornerAt(f, s, c);
          // The far end face, on or outside the cap face it leaves.
          const bool end_x = std::abs(p.X - m.EndX) <= kMatch &&
                             std::abs(p.X) >= hx - kEdge &&
                             std::abs(p.Y) <= hy + kEdge;
          const bool end_y = std::abs(p.Y - m.EndY) <= kMatch &&
                             std::abs(p.Y) >= hy - kEdge &&
                             std::abs(p.X) <= hx + kEdge;
          if (!(end_x || end_y) || !restrained.insert(s.Corners[c]).second)
            continue;
          KDKbien row;
          row.Node = s.Corners[c];
          row.Dof = dof;
          m.Conditions.push_back(row);
        }
      }
  }
  HoldPlanMechanism(f);
}

}  // namespace zeb
