#include "foundation/analysis/analysis_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"
#include "foundation/analysis/analysis_units.h"
#include "foundation/analysis/cap_springs.h"
#include "foundation/base_contact.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/pile_group_settlement.h"
#include "foundation/pile_cap.h"
#include "foundation/pile_type_capacity.h"
#include "foundation/soil.h"

namespace zeb {

namespace fs = std::filesystem;

namespace {

constexpr double kOnSection = 1e-4;
constexpr int kSlots = kFoundationSlots;
constexpr double kSameLine = 1e-4;  // tie-beam end joints on one X line

double Along(const SectionNode& n, SectionAxis axis) {
  return axis == SectionAxis::X ? n.X : axis == SectionAxis::Y ? n.Y : n.Z;
}

double GridAt(const std::vector<float>& lines, std::uint32_t g) {
  return g < lines.size() ? double(lines[g]) : 0.0;
}

const std::vector<std::array<float, 9>>& StressList(const Ksolid& s, StressKind kind) {
  return kind == StressKind::S11 ? s.S11 : kind == StressKind::S22 ? s.S22 : s.S33;
}

using SlotTable = std::vector<std::vector<float>>;

SlotTable SlotSized(std::size_t count) { return SlotTable(kSlots + 1, std::vector<float>(count + 1, 0.0f)); }

// Moments of sections at `positions` along `axis`, grouped along Z with
// faces at z = bottom and z = top, of a section width by depth.
SlotTable FaceMoments(const KMong& f, const std::vector<KLuoisolid>& layers, const std::vector<float>& positions,
                      SectionAxis axis, StressKind stress, double bottom, double top, double width,
                      double depth) {
  const std::size_t count = positions.empty() ? 0 : positions.size() - 1;
  SlotTable m = SlotSized(count);
  for (std::size_t s = 1; s <= count; ++s) {
    const std::vector<SectionNode> nodes = GatherSectionNodes(f, layers, axis, positions[s], stress);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const double s1 = LevelValueAt(nodes, slot, SectionAxis::Z, bottom);
      const double s2 = LevelValueAt(nodes, slot, SectionAxis::Z, top);
      m[slot][s] = static_cast<float>(SectionMoment(s1, s2, width, depth));
    }
  }
  return m;
}

void TieBeamMoments(const Model& model, const KMong& f, Kgiang& beam) {
  bool alongY = false;
  KSection section;
  if (beam.TieBeamIndex >= 1 && beam.TieBeamIndex <= model.TieBeamCount()) {
    const std::uint32_t e = model.TieBeams[beam.TieBeamIndex].Element;
    if (e >= 1 && e <= model.ElementCount()) {
      const Kpt& bar = model.Elements[e];
      if (bar.JointI >= 1 && bar.JointI <= model.NodeCount() && bar.JointJ >= 1 && bar.JointJ <= model.NodeCount())
        alongY = std::fabs(double(model.Nodes[bar.JointI].X) - model.Nodes[bar.JointJ].X) <= kSameLine;
      if (bar.Sections.size() > 1) section = bar.Sections[1];
    }
  }
  beam.Moments = FaceMoments(f, beam.Layers, beam.SectionPositions, alongY ? SectionAxis::Y : SectionAxis::X,
                             alongY ? StressKind::S22 : StressKind::S11, beam.TopLevel - beam.Depth, beam.TopLevel,
                             section.Width, section.Depth);
}

// A real in its 10 characters, 3 decimals; one wider than its field (large
// numbers in small units, N and mm) takes the room it needs, and a blank
// always stands before it, so that it never runs into the value before.
std::string Field(double v) { return PadLeft(" " + FloatToField(3, v), 10); }

// A solid's extent along X, Y and Z, from its corners' mesh lines.
struct SolidBox {
  std::array<double, 3> lo{}, hi{};
  double Centre(int a) const { return (lo[a] + hi[a]) / 2; }
  double Size(int a) const { return hi[a] - lo[a]; }
  double Volume() const { return Size(0) * Size(1) * Size(2); }
};

std::array<double, 3> CornerAt(const KMong& f, const Ksolid& s, int corner) {
  return {GridAt(f.MeshX, s.CornerGridX[corner]), GridAt(f.MeshY, s.CornerGridY[corner]),
          GridAt(f.MeshZ, s.CornerGridZ[corner])};
}

SolidBox BoxOf(const KMong& f, const Ksolid& s) {
  SolidBox b;
  b.lo = b.hi = CornerAt(f, s, 1);
  for (int corner = 2; corner <= 8; ++corner) {
    const std::array<double, 3> p = CornerAt(f, s, corner);
    for (int a = 0; a < 3; ++a) {
      b.lo[a] = std::min(b.lo[a], p[a]);
      b.hi[a] = std::max(b.hi[a], p[a]);
    }
  }
  return b;
}

// The integral of stress × (t − ref) over a solid, t its coordinate along
// `lever`. The engine's corner stresses extrapolate the solid's Gauss-point
// stresses trilinearly, so the mean of the corners is the solid's mean
// stress and the difference of its two faces' means along `lever` is its
// gradient there; with them the integral is exact for that field and never
// leans on one extrapolated corner.
double LeverIntegral(const KMong& f, const Ksolid& s, const SolidBox& box, StressKind kind, int slot, int lever,
                     double ref) {
  const auto& values = StressList(s, kind);
  if (std::size_t(slot) >= values.size()) return 0;
  double mean = 0, plus = 0, minus = 0;
  for (int corner = 1; corner <= 8; ++corner) {
    const double v = values[slot][corner];
    mean += v / 8;
    (CornerAt(f, s, corner)[lever] > box.Centre(lever) ? plus : minus) += v / 4;
  }
  const double d = box.Size(lever);
  return box.Volume() * (mean * (box.Centre(lever) - ref) + (plus - minus) * d / 12);
}

// Whether a tie beam of solids runs from the cap face at `at` along axis a
// (0 X, 1 Y): that face then carries the beam's moment. (With the frame the
// tie beams are bars at the column joint and every face is free.)
bool TieBeamAtFace(const KMong& f, int a, double at) {
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    const Kgiang& beam = f.TieBeamModels[t];
    if (beam.LayerCount() == 0) continue;
    const double start = a == 0 ? beam.StartX : beam.StartY, end = a == 0 ? beam.EndX : beam.EndY;
    if (std::fabs(start - end) > kOnSection && std::fabs(start - at) <= kOnSection) return true;
  }
  return false;
}

// What a free body of the cap can be closed with: the forces the model
// knows, each with where it acts (the base springs' forces that the engine
// reports, the column-foot loads it was given), and the places of what it
// does not know (the reactions of restraints, the tie beams with their
// springs and ends).
struct CapForces {
  struct Force {
    std::array<double, 3> at{};
    std::array<std::array<double, 3>, kSlots + 1> slot{};  // FX FY FZ on the cap, Z up
  };
  std::vector<Force> forces;
  bool reported = false;  // some spring carries the engine's forces
  // Places along X and Y of unknown forces that bend a section across
  // that axis.
  std::array<std::vector<double>, 2> unknown;
};

CapForces CapForcesOf(const KMong& f, const std::vector<KtaiNut>& loads) {
  CapForces known;
  std::unordered_map<std::int32_t, std::array<double, 3>> place;
  for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
    for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n) {
      const MeshNode& node = f.NodeLayers[l].LayerNodes[n];
      place.emplace(node.Number, std::array<double, 3>{node.X, node.Y, node.Z});
    }
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    const auto at = place.find(row.Node);
    if (row.Kind != 1 || at == place.end()) continue;
    CapForces::Force& force = known.forces.emplace_back();
    force.at = at->second;
    for (int slot = 1; slot <= kSlots && std::size_t(slot) < row.SpringForces.size(); ++slot)
      for (int d = 0; d < 3; ++d) force.slot[slot][d] = row.SpringForces[slot][d];
    known.reported = known.reported || !row.SpringForces.empty();
  }
  // The engine takes a load's third component downwards.
  for (std::size_t n = 1; n < loads.size(); ++n) {
    const auto at = place.find(loads[n].Node);
    if (at == place.end()) continue;
    CapForces::Force& force = known.forces.emplace_back();
    force.at = at->second;
    for (int slot = 1; slot <= kSlots; ++slot)
      force.slot[slot] = {loads[n].Loads[slot][0], loads[n].Loads[slot][1], -double(loads[n].Loads[slot][2])};
  }
  // A restraint's reaction bends a section through the vertical and the
  // direction across it.
  auto restraints = [&](const std::vector<KDKbien>& rows) {
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const auto at = place.find(rows[r].Node);
      if (rows[r].Kind != 0 || at == place.end()) continue;
      for (int a = 0; a < 2; ++a)
        if (rows[r].Dof[a] != 0 || rows[r].Dof[2] != 0) known.unknown[a].push_back(at->second[a]);
    }
  };
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) restraints(f.ColumnBlocks[b].Conditions);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    const std::vector<KLuoisolid>& layers = f.TieBeamModels[t].Layers;
    for (std::size_t l = 1; l < layers.size(); ++l)
      for (std::size_t n = 1; n <= layers[l].Count(); ++n)
        for (int corner = 1; corner <= 8; ++corner) {
          const std::array<double, 3> p = CornerAt(f, layers[l].Solids[n], corner);
          known.unknown[0].push_back(p[0]);
          known.unknown[1].push_back(p[1]);
        }
  }
  return known;
}

// The moment of the section at c across axis a (0 X, 1 Y) by the
// equilibrium of the part of the cap beyond it on `side` (+1 or −1), about
// the section's mid-depth, positive with the bottom in tension. Each force
// F on the cap (Z up) at t along a and level z gives
// side·((t − c)·Fz − (z − h/2)·Fa); one on the section has no lever.
double FreeBodyMoment(const CapForces& known, int a, double c, int side, int slot, double h) {
  double m = 0;
  for (const CapForces::Force& force : known.forces) {
    const double t = force.at[a];
    if (side * (t - c) <= kOnSection) continue;
    m += side * ((t - c) * force.slot[slot][2] - (force.at[2] - h / 2) * force.slot[slot][a]);
  }
  return m;
}

// The side of the section at c whose free body holds only known forces:
// +1 beyond it, −1 before it, 0 when neither does.
int ClosedSide(const CapForces& known, int a, double c) {
  bool before = true, beyond = true;
  for (double t : known.unknown[a]) {
    if (t < c - kOnSection) before = false;
    if (t > c + kOnSection) beyond = false;
  }
  return beyond ? 1 : before ? -1 : 0;
}

// Moments of the cap at `positions` along axis a (0 X with S11, 1 Y with
// S22), about the cap's mid-depth, positive with the bottom in tension.
// Where the part of the cap on one side of a section carries only forces
// the model knows (its springs and the column's loads, no restraint or tie
// beam), they give the moment by statics, exactly as the model holds it.
// Elsewhere (beside a tie beam or a restraint) the stresses give it: each column of solids gives the section resultant
// −∫σ (z − h/2) dA, the mean over its length, which stands for the section
// at its centre; a section between two columns takes the straight line
// between their centres. A free face carries nothing, so a section on it
// is 0; a face where a tie beam starts takes the nearest column's moment.
SlotTable CapSectionMoments(const KMong& f, const std::vector<KtaiNut>& loads, const std::vector<float>& positions,
                            int a) {
  const StressKind kind = a == 0 ? StressKind::S11 : StressKind::S22;
  const double h = f.FootingHeight;
  const CapForces forces = CapForcesOf(f, loads);
  std::vector<std::pair<double, std::array<double, kSlots + 1>>> columns;  // centre, moment per slot
  for (std::size_t l = 1; l < f.CapLayers.size(); ++l)
    for (std::size_t n = 1; n <= f.CapLayers[l].Count(); ++n) {
      const Ksolid& s = f.CapLayers[l].Solids[n];
      const SolidBox box = BoxOf(f, s);
      if (!(box.Size(a) > 0)) continue;
      const double c = box.Centre(a);
      auto it = std::find_if(columns.begin(), columns.end(),
                             [c](const auto& col) { return std::fabs(col.first - c) <= kOnSection; });
      if (it == columns.end()) it = columns.insert(columns.end(), {c, {}});
      for (int slot = 1; slot <= kSlots; ++slot)
        it->second[slot] -= LeverIntegral(f, s, box, kind, slot, 2, h / 2) / box.Size(a);
    }
  std::sort(columns.begin(), columns.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  const std::size_t count = positions.empty() ? 0 : positions.size() - 1;
  SlotTable m = SlotSized(count);
  if (columns.empty()) return m;
  for (std::size_t i = 1; i <= count; ++i) {
    const double x = positions[i];
    const int side = forces.reported ? ClosedSide(forces, a, x) : 0;
    const auto right = std::find_if(columns.begin(), columns.end(), [x](const auto& col) { return col.first > x; });
    for (int slot = 1; slot <= kSlots; ++slot) {
      double v = 0;
      if (side != 0) {
        v = FreeBodyMoment(forces, a, x, side, slot, h);
      } else if (right != columns.begin() && right != columns.end()) {
        const auto left = std::prev(right);
        const double t = (x - left->first) / (right->first - left->first);
        v = left->second[slot] + t * (right->second[slot] - left->second[slot]);
      } else if (TieBeamAtFace(f, a, x)) {
        v = (right == columns.end() ? columns.back() : columns.front()).second[slot];
      }
      m[slot][i] = static_cast<float>(v);
    }
  }
  return m;
}

}  // namespace

std::vector<SectionNode> GatherSectionNodes(const KMong& f, const std::vector<KLuoisolid>& layers,
                                            SectionAxis axis, double c, StressKind stress) {
  std::vector<SectionNode> nodes;
  std::unordered_map<std::int32_t, std::size_t> at;
  for (std::size_t l = 1; l < layers.size(); ++l) {
    for (std::size_t n = 1; n <= layers[l].Count(); ++n) {
      const Ksolid& s = layers[l].Solids[n];
      const auto& values = StressList(s, stress);
      for (int corner = 1; corner <= 8; ++corner) {
        const double x = GridAt(f.MeshX, s.CornerGridX[corner]);
        const double y = GridAt(f.MeshY, s.CornerGridY[corner]);
        const double z = GridAt(f.MeshZ, s.CornerGridZ[corner]);
        const double along = axis == SectionAxis::X ? x : axis == SectionAxis::Y ? y : z;
        if (std::fabs(along - c) > kOnSection) continue;
        auto [it, added] = at.emplace(s.Corners[corner], nodes.size());
        if (added) {
          SectionNode node;
          node.Node = s.Corners[corner];
          node.X = x;
          node.Y = y;
          node.Z = z;
          nodes.push_back(node);
        }
        SectionNode& node = nodes[it->second];
        for (int slot = 1; slot <= kSlots; ++slot) {
          node.Sum[slot] += std::size_t(slot) < values.size() ? double(values[slot][corner]) : 0.0;
          node.Count[slot] += 1;
        }
      }
    }
  }
  return nodes;
}

double LevelValueAt(const std::vector<SectionNode>& nodes, int slot, SectionAxis group, double t) {
  struct Level {
    double at = 0, sum = 0;
    int count = 0;
  };
  std::vector<Level> levels;
  for (const SectionNode& n : nodes) {
    const double c = Along(n, group);
    Level* level = nullptr;
    for (Level& l : levels)
      if (std::fabs(l.at - c) <= kOnSection) {
        level = &l;
        break;
      }
    if (level == nullptr) level = &levels.emplace_back(Level{c, 0, 0});
    level->sum += n.Value(slot);
    level->count += 1;
  }
  double value = 0;
  for (const Level& l : levels)
    if (std::fabs(l.at - t) <= kOnSection) value = l.sum / l.count;
  return value;
}

double SectionMoment(double s1, double s2, double w, double d) {
  if (d == 0) return 0;
  return (s1 - s2) * (w * d * d * d / 12) / d;
}

namespace {

// The pile whose head of `side` (its edge included, within `near`) holds
// the plan point (x, y); 0 when none does.
std::size_t PileHolding(const KMong& f, double side, double near, double x, double y) {
  for (std::size_t p = 1; p <= f.PileCount(); ++p)
    if (std::fabs(x - f.Piles[p].X) <= side / 2 + near && std::fabs(y - f.Piles[p].Y) <= side / 2 + near) return p;
  return 0;
}

}  // namespace

void ComputeFoundationMoments(const Model& model, KMong& f, const std::vector<KtaiNut>& loads) {
  f.MomentsX = CapSectionMoments(f, loads, f.SectionsX, 0);
  f.MomentsY = CapSectionMoments(f, loads, f.SectionsY, 1);
  // The base is the cap's bottom, where the springs hold it: each base
  // node's spring force over the node's share of the bottom is the pressure
  // there, negative in compression as the solids' stresses are, and these
  // pressures carry the cap's whole load; their moment about the X axis
  // through the cap centre is Σ F·y. (The solids' own vertical stresses at
  // a level inside the cap do neither: beside a pile they are many times
  // the mean.) The soil and the piles are told apart: a node on a pile's
  // head (its edge included) is the pile's, and a pile's pressure is its
  // force over its head, the area of its nodes for a pile without one.
  std::unordered_map<std::int32_t, double> share;
  if (f.CapLayerCount() > 0)
    for (std::size_t n = 1; n <= f.CapLayers[1].Count(); ++n) {
      const Ksolid& s = f.CapLayers[1].Solids[n];
      const SolidBox box = BoxOf(f, s);
      for (int corner = 1; corner <= 8; ++corner)
        if (std::fabs(CornerAt(f, s, corner)[2] - box.lo[2]) <= kOnSection)
          share[s.Corners[corner]] += box.Size(0) * box.Size(1) / 4;
    }
  const double side = f.FoundationKind == kFoundationPad ? 0.0 : PileHeadSide(model, f);
  auto pileAt = [&](double x, double y) { return PileHolding(f, side, kOnSection, x, y); };
  struct BaseNode {
    const KDKbien* row;
    double area;
    std::size_t pile;
  };
  std::vector<BaseNode> base;
  std::vector<double> headArea(f.PileCount() + 1, side > 0 ? side * side : 0.0);
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    const auto area = share.find(row.Node);
    if (row.Kind != 1 || area == share.end() || !(area->second > 0)) continue;
    const std::size_t pile = pileAt(GridAt(f.MeshX, row.GridX), GridAt(f.MeshY, row.GridY));
    base.push_back({&row, area->second, pile});
    if (pile != 0 && !(side > 0)) headArea[pile] += area->second;
  }
  const std::size_t levels = f.BaseLevels.empty() ? 0 : f.BaseLevels.size() - 1;
  f.BaseMoments = SlotSized(levels);
  for (auto* list : {&f.BaseStressMax, &f.BaseStressMin, &f.PileHeadStressMax, &f.PileHeadStressMin})
    list->assign(kSlots + 1, 0.0f);
  f.PileForceMax.assign(f.PileCount() + 1, 0.0f);
  f.PileForceMin.assign(f.PileCount() + 1, 0.0f);
  // A footing taller than its depth was loaded over the worse of its two
  // levers for each slot as a whole (SlotLever); a pile or a node of the
  // soil the other lever loads the more takes, as well, its force with what
  // that lever adds by the statics of a rigid base: the piles sharing the
  // moment as the cap's design shares it, a pad's soil as a linear
  // pressure over its nodes' areas.
  std::vector<std::pair<double, double>> piles;
  for (std::size_t p = 1; p <= f.PileCount(); ++p) piles.emplace_back(f.Piles[p].X, f.Piles[p].Y);
  double soilArea = 0, soilX = 0, soilY = 0;
  for (const BaseNode& node : base)
    if (node.pile == 0) {
      soilArea += node.area;
      soilX += node.area * GridAt(f.MeshX, node.row->GridX);
      soilY += node.area * GridAt(f.MeshY, node.row->GridY);
    }
  if (soilArea > 0) soilX /= soilArea, soilY /= soilArea;
  double soilXX = 0, soilYY = 0;
  for (const BaseNode& node : base)
    if (node.pile == 0) {
      soilXX += node.area * std::pow(GridAt(f.MeshX, node.row->GridX) - soilX, 2);
      soilYY += node.area * std::pow(GridAt(f.MeshY, node.row->GridY) - soilY, 2);
    }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const ColumnMoments other = OtherLeverMoments(f, slot, SlotLever(f, slot));
    const bool twoLevers = other.mx != 0 || other.my != 0;
    // A pad's soil alone takes the other lever's moments; under a cap its
    // piles do.
    const bool soilTakes = twoLevers && f.PileCount() == 0;
    auto soilShift = [&](const BaseNode& node) {
      const double x = GridAt(f.MeshX, node.row->GridX) - soilX, y = GridAt(f.MeshY, node.row->GridY) - soilY;
      return node.area * ((soilXX > 0 ? other.my * x / soilXX : 0.0) + (soilYY > 0 ? other.mx * y / soilYY : 0.0));
    };
    const std::vector<double> pileShift =
        twoLevers && !piles.empty() ? RigidCapStatics(piles, 0, other.mx, other.my, 0).Reactions
                                    : std::vector<double>();
    auto extremes = [slot](double stress, bool& first, std::vector<float>& max, std::vector<float>& min) {
      if (first || stress > max[slot]) max[slot] = static_cast<float>(stress);
      if (first || stress < min[slot]) min[slot] = static_cast<float>(stress);
      first = false;
    };
    bool first_soil = true;
    double moment = 0;
    std::vector<double> pileForce(f.PileCount() + 1, 0.0);
    for (const BaseNode& node : base) {
      const KDKbien& row = *node.row;
      const double force = std::size_t(slot) < row.SpringForces.size() ? double(row.SpringForces[slot][2]) : 0.0;
      moment += force * GridAt(f.MeshY, row.GridY);
      if (node.pile != 0) {
        pileForce[node.pile] += force;
        continue;
      }
      extremes(-force / node.area, first_soil, f.BaseStressMax, f.BaseStressMin);
      if (soilTakes) extremes(-(force + soilShift(node)) / node.area, first_soil, f.BaseStressMax, f.BaseStressMin);
    }
    bool first_pile = true;
    for (std::size_t p = 1; p <= f.PileCount(); ++p) {
      const float force = static_cast<float>(pileForce[p]);
      const float shifted = p - 1 < pileShift.size() ? static_cast<float>(pileForce[p] + pileShift[p - 1]) : force;
      f.PileForceMax[p] = slot == 1 ? std::max(force, shifted) : std::max({f.PileForceMax[p], force, shifted});
      f.PileForceMin[p] = slot == 1 ? std::min(force, shifted) : std::min({f.PileForceMin[p], force, shifted});
    }
    for (std::size_t p = 1; p <= f.PileCount(); ++p)
      if (headArea[p] > 0) {
        extremes(-pileForce[p] / headArea[p], first_pile, f.PileHeadStressMax, f.PileHeadStressMin);
        if (p - 1 < pileShift.size())
          extremes(-(pileForce[p] + pileShift[p - 1]) / headArea[p], first_pile, f.PileHeadStressMax,
                   f.PileHeadStressMin);
      }
    for (std::size_t l = 1; l <= levels; ++l) f.BaseMoments[slot][l] = static_cast<float>(moment);
  }
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) TieBeamMoments(model, f, f.TieBeamModels[t]);
  f.CombinedAnalysisDone = 1;
}

fs::path FoundationAnalysisReportToShow(const Model& model) {
  if (!KeptResultCurrent(model, KeptResult::SoilAnalysis)) return {};
  return FoundationAnalysisReportPath(model.ModelPath);
}

fs::path FoundationAnalysisReportPath(const std::string& modelPath) {
  return SoilReportPath(modelPath);
}

namespace {

// The piles of analysed foundation i that hold their capacities only
// because its tie beams take part of the load or moments: for each, the
// first slot where its force without them passes a capacity it holds in
// the run, a line each.
std::string PilesHeldByTieBeams(const Model& model, std::size_t i, const Kcoc& pile, double noise) {
  const KMong& f = model.Foundations[i];
  if (!TieBeamsModelled(f)) return {};
  std::string text;
  std::vector<bool> told(f.PileCount() + 1, false);
  for (int slot = 1; slot <= kFoundationSlots; ++slot) {
    const TieBeamLoadShare share = TieBeamLoads(model, i, slot);
    for (std::size_t p = 1; p < share.PileForces.size() && p < f.PileForceMax.size(); ++p) {
      // Only where the ties take some of this pile's force off it.
      const double without = share.PileForcesWithoutTies[p], taken = share.PileForcesTiesTake[p];
      const bool pressed = without > pile.CompressionCapacity && without > noise && taken > noise &&
                           !(f.PileForceMax[p] > pile.CompressionCapacity);
      const bool pulled = -without > pile.UpliftCapacity && -without > noise && -taken > noise &&
                          !(-f.PileForceMin[p] > pile.UpliftCapacity);
      if (told[p] || !(pressed || pulled)) continue;
      told[p] = true;
      // The force in the run as it is: the ties may turn a pull into a press.
      const double run = share.PileForces[p];
      text += "\nMóng " + std::to_string(i) + ", cọc " + std::to_string(p) + ", trường hợp tải " +
              std::to_string(slot) + ": chịu " + (run >= 0 ? "nén " : "nhổ ") + FloatToField(2, std::fabs(run)) +
              ", không kể giằng (đài cứng) chịu " +
              (pressed ? "nén " : "nhổ ") + FloatToField(2, std::fabs(without)) + " lớn hơn sức chịu " +
              (pressed ? "nén " : "nhổ ") +
              FloatToField(2, pressed ? pile.CompressionCapacity : pile.UpliftCapacity) +
              ": cọc chỉ đủ sức chịu tải nhờ giằng móng gánh bớt tải trọng và mô men.";
    }
  }
  return text;
}

}  // namespace

namespace {

// The pile type's capacities for foundation i, when it has a pile type and
// a soil profile to weigh them on.
std::optional<Kcoc> CapacitiesOf(const Model& model, const KMong& f) {
  if (f.PileCount() == 0 || f.PileTypeIndex < 1 || f.PileTypeIndex > model.PileTypeCount() || f.BoreholeIndex < 1 ||
      f.BoreholeIndex > model.BoreholeCount())
    return std::nullopt;
  return PileTypeFor(model, f);
}

// The piles of f whose forces pass the capacities of `pile`: a line each.
std::string ForcesBeyondCapacity(std::size_t i, const KMong& f, const Kcoc& pile, double& noise) {
  double largest = 0;
  for (std::size_t p = 1; p < f.PileForceMax.size() && p < f.PileForceMin.size(); ++p)
    largest = std::max({largest, std::fabs(double(f.PileForceMax[p])), std::fabs(double(f.PileForceMin[p]))});
  noise = 1e-3 * largest;
  std::string text;
  for (std::size_t p = 1; p < f.PileForceMax.size() && p < f.PileForceMin.size(); ++p) {
    const std::string name = "\nMóng " + std::to_string(i) + ", cọc " + std::to_string(p);
    if (f.PileForceMax[p] > pile.CompressionCapacity && f.PileForceMax[p] > noise)
      text += name + ": chịu nén " + FloatToField(2, f.PileForceMax[p]) + " lớn hơn sức chịu nén " +
              FloatToField(2, pile.CompressionCapacity) + ".";
    if (-f.PileForceMin[p] > pile.UpliftCapacity && -f.PileForceMin[p] > noise)
      text += name + ": chịu nhổ " + FloatToField(2, -f.PileForceMin[p]) + " lớn hơn sức chịu nhổ " +
              FloatToField(2, pile.UpliftCapacity) + ": đất không giữ được cọc.";
  }
  return text;
}

}  // namespace

void StoreSpringPileForces(const Model& model, KMong& f) {
  const double side = PileHeadSide(model, f), near = kOnSection / AnalysisScaleOf(model).Length;
  f.PileForceMax.assign(f.PileCount() + 1, 0.0f);
  f.PileForceMin.assign(f.PileCount() + 1, 0.0f);
  for (int slot = 1; slot <= kSlots; ++slot) {
    std::vector<double> force(f.PileCount() + 1, 0.0);
    std::unordered_set<std::int32_t> seen;
    for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
      const KDKbien& row = f.BaseSprings[n];
      if (row.Kind != 1 || std::size_t(slot) >= row.SpringForces.size() || !seen.insert(row.Node).second) continue;
      force[PileHolding(f, side, near, GridAt(f.MeshX, row.GridX), GridAt(f.MeshY, row.GridY))] +=
          row.SpringForces[slot][2];
    }
    for (std::size_t p = 1; p <= f.PileCount(); ++p) {
      const float v = static_cast<float>(force[p]);
      f.PileForceMax[p] = slot == 1 ? v : std::max(f.PileForceMax[p], v);
      f.PileForceMin[p] = slot == 1 ? v : std::min(f.PileForceMin[p], v);
    }
  }
  // A cap taller than its depth stands in the frame on one lever for every
  // case (FrameLever), and which reaction row a slot of the frame's springs
  // answers is not known: each pile takes, as well, the most the other
  // lever adds to it (and takes from it) in any row by the statics of a
  // rigid cap, so that it is weighed at least as over the worse lever.
  std::vector<std::pair<double, double>> piles;
  for (std::size_t p = 1; p <= f.PileCount(); ++p) piles.emplace_back(f.Piles[p].X, f.Piles[p].Y);
  std::vector<double> adds(f.PileCount() + 1, 0.0), takes(f.PileCount() + 1, 0.0);
  const double lever = FrameLever(f);
  for (int slot = 1; slot <= kSlots && !piles.empty(); ++slot) {
    const ColumnMoments other = OtherLeverMoments(f, slot, lever);
    if (other.mx == 0 && other.my == 0) continue;
    const std::vector<double> shift = RigidCapStatics(piles, 0, other.mx, other.my, 0).Reactions;
    for (std::size_t p = 1; p <= f.PileCount() && p - 1 < shift.size(); ++p) {
      adds[p] = std::max(adds[p], shift[p - 1]);
      takes[p] = std::min(takes[p], shift[p - 1]);
    }
  }
  for (std::size_t p = 1; p <= f.PileCount(); ++p) {
    f.PileForceMax[p] = static_cast<float>(f.PileForceMax[p] + adds[p]);
    f.PileForceMin[p] = static_cast<float>(f.PileForceMin[p] + takes[p]);
  }
}

std::string SpringPilesBeyondCapacity(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  const std::optional<Kcoc> pile = CapacitiesOf(model, f);
  if (!pile || (!(pile->CompressionCapacity > 0) && !(pile->UpliftCapacity > 0))) return {};
  double noise = 0;
  return ForcesBeyondCapacity(i, f, *pile, noise);
}

std::vector<std::string> SpringPileForceLines(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  const std::optional<Kcoc> pile = CapacitiesOf(model, f);
  if (!pile || f.PileForceMax.size() < 2) return {};
  const bool weighed = pile->CompressionCapacity > 0 || pile->UpliftCapacity > 0;
  std::vector<std::string> lines = {"Luc dau coc tu lo xo lon nhat, nho nhat; suc chiu nen, suc chiu nho (" +
                                    ForceUnitSymbol(model) + ")"};
  for (std::size_t p = 1; p < f.PileForceMax.size() && p < f.PileForceMin.size(); ++p) {
    const bool beyond = weighed && (f.PileForceMax[p] > pile->CompressionCapacity ||
                                    -f.PileForceMin[p] > pile->UpliftCapacity);
    lines.push_back(PadLeft(std::to_string(p), 5) + Field(f.PileForceMax[p]) + Field(f.PileForceMin[p]) +
                    Field(pile->CompressionCapacity) + Field(pile->UpliftCapacity) +
                    (beyond ? " VUOT SUC CHIU TAI" : ""));
  }
  return lines;
}

std::string PilesBeyondCapacity(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  if (f.CombinedAnalysisDone == 0 || f.PileCount() == 0 || f.PileTypeIndex < 1 ||
      f.PileTypeIndex > model.PileTypeCount() || f.BoreholeIndex < 1 || f.BoreholeIndex > model.BoreholeCount())
    return {};
  const Kcoc pile = PileTypeFor(model, f);
  // A pile type that gives no capacity at all has nothing to weigh; once it
  // gives one, a capacity of 0 holds nothing, as the cap design takes it (a
  // pile without an uplift capacity holds no pull). A force within a
  // thousandth of the cap's largest is the engine's round-off, not a pull.
  if (!(pile.CompressionCapacity > 0) && !(pile.UpliftCapacity > 0)) return {};
  double noise = 0;
  const std::string text = ForcesBeyondCapacity(i, f, pile, noise);
  return text + PilesHeldByTieBeams(model, i, pile, noise);
}

namespace {

// The pull a pad footing's springs carry in a slot beyond a thousandth of
// the largest force they carry in any (the springs of a soil that cannot
// pull are all but gone where it would, so a pull beyond that is one the
// footing hangs on, lifted or turned over); 0 otherwise.
double FootingPullInSlot(const KMong& f, int slot) {
  if (f.FoundationKind != kFoundationPad) return 0;
  double largest = 0;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n)
    for (std::size_t s = 1; s < f.BaseSprings[n].SpringForces.size(); ++s)
      largest = std::max(largest, std::fabs(double(f.BaseSprings[n].SpringForces[s][2])));
  double pull = 0;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.Kind == 1 && std::size_t(slot) < row.SpringForces.size())
      pull += std::min(0.0, double(row.SpringForces[slot][2]));
  }
  return -pull > 1e-3 * largest ? -pull : 0;
}

// The share of a pad footing's base that stays pressed in a slot under the
// resultant its springs carry (sum F and its moments about the base's
// centre) on a base that cannot pull, as the design sizes it; 0 where that
// resultant lifts the whole base, 1 for any other foundation.
double FootingContactInSlot(const KMong& f, int slot) {
  if (f.FoundationKind != kFoundationPad || f.MeshX.size() < 2 || f.MeshY.size() < 2) return 1;
  const double x0 = (double(f.MeshX[1]) + f.MeshX.back()) / 2, y0 = (double(f.MeshY[1]) + f.MeshY.back()) / 2;
  double n = 0, mx = 0, my = 0;
  bool any = false;
  for (std::size_t i = 1; i <= f.BaseSpringCount(); ++i) {
    const KDKbien& row = f.BaseSprings[i];
    if (row.Kind != 1 || std::size_t(slot) >= row.SpringForces.size()) continue;
    const double force = row.SpringForces[slot][2];
    any = any || force != 0;
    n += force;
    mx += force * (f.MeshY.at(row.GridY) - y0);
    my += force * (f.MeshX.at(row.GridX) - x0);
  }
  if (!any) return 1;
  const BaseContact c = ContactPressure(n, mx, my, f.PlanSizeX, f.PlanSizeY);
  return c.Holds ? c.Share : 0;
}

bool FootingLiftsOverHalf(const KMong& f, int slot) { return FootingContactInSlot(f, slot) < kLeastContactShare - 1e-9; }

}  // namespace

namespace {

// The pull the soil springs under foundation f's tie beams carry in a slot
// beyond a thousandth of the largest force a spring of the foundation or
// of its ties' soil carries in any: the soil under a tie beam cannot pull
// either, so a tie that lifts hangs on springs that are not there; 0
// otherwise.
double TieBeamSoilPullInSlot(const KMong& f, int slot) {
  double largest = 0, pull = 0;
  auto look = [&largest](const KDKbien& row) {
    for (std::size_t s = 1; s < row.SpringForces.size(); ++s)
      largest = std::max(largest, std::fabs(double(row.SpringForces[s][2])));
  };
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) look(f.BaseSprings[n]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t n = 1; n <= f.TieBeamModels[t].ConditionCount(); ++n) {
      const KDKbien& row = f.TieBeamModels[t].Conditions[n];
      if (row.Kind != 1) continue;
      look(row);
      if (std::size_t(slot) < row.SpringForces.size()) pull += std::min(0.0, double(row.SpringForces[slot][2]));
    }
  return -pull > 1e-3 * largest ? -pull : 0;
}

}  // namespace

std::string TieBeamSoilPulled(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  for (int slot = 1; slot <= kFoundationSlots; ++slot) {
    const double pull = TieBeamSoilPullInSlot(f, slot);
    if (pull > 0)
      return "Móng " + std::to_string(i) + ", trường hợp tải " + std::to_string(slot) +
             ": nền dưới giằng phải chịu kéo " + FloatToField(2, pull) +
             " mà đất nền không chịu kéo: kết quả phân tích móng này không dùng được.";
  }
  return {};
}

std::string FootingPulledFromTheSoil(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  for (int slot = 1; slot <= kFoundationSlots; ++slot) {
    const double pull = FootingPullInSlot(f, slot);
    if (pull > 0)
      return "Móng " + std::to_string(i) + ", trường hợp tải " + std::to_string(slot) +
             ": đế móng bị nhấc lên hoặc lật, nền phải chịu kéo " + FloatToField(2, pull) +
             " mà đất nền không chịu kéo: kết quả phân tích móng này không dùng được.";
    if (FootingLiftsOverHalf(f, slot))
      return "Móng " + std::to_string(i) + ", trường hợp tải " + std::to_string(slot) +
             ": đế móng bị nhấc lên quá nửa diện tích, phần còn tiếp xúc với nền chỉ " +
             FloatToField(0, 100 * FootingContactInSlot(f, slot)) +
             "%: kết quả phân tích móng này không dùng được.";
  }
  return {};
}

namespace {

// Whether pile cap f, its piles all on one line, turns about that line in
// the slot (see CapTurnsAboutItsPileLine).
bool CapTurnsInSlot(const KMong& f, int slot) {
  if (f.FoundationKind != kFoundationPileCap || f.PileCount() == 0) return false;
  // The line of the piles: from the first to the one farthest from it; a
  // single pile stands on every line through its axis.
  std::size_t far = 1;
  auto gap = [&f](std::size_t p) { return std::hypot(f.Piles[p].X - f.Piles[1].X, f.Piles[p].Y - f.Piles[1].Y); };
  for (std::size_t p = 2; p <= f.PileCount(); ++p)
    if (gap(p) > gap(far)) far = p;
  const double length = gap(far), tolerance = 1e-4 * std::max(1.0, length);
  const double ux = length > 0 ? (f.Piles[far].X - f.Piles[1].X) / length : 1;
  const double uy = length > 0 ? (f.Piles[far].Y - f.Piles[1].Y) / length : 0;
  for (std::size_t p = 2; p <= f.PileCount(); ++p)
    if (std::fabs((f.Piles[p].X - f.Piles[1].X) * uy - (f.Piles[p].Y - f.Piles[1].Y) * ux) > tolerance) return false;
  // The pile rows' movement fitted by a plane w = a + b s + c d, s along
  // the line and d across it: the cap turns about the line by c (a single
  // pile's cap about its axis by the slope of both). It is told where the
  // turn moves the head's rows farthest off the line by more than the
  // piles settle or rise along it.
  {
    std::array<std::array<double, 4>, 3> m{};
    double across = 0, first = 1e300, last = -1e300;
    for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
      const KDKbien& row = f.BaseSprings[n];
      if (row.PileNo == 0 || std::size_t(slot) >= row.Displacements.size()) continue;
      const double x = f.MeshX.at(row.GridX) - f.Piles[1].X, y = f.MeshY.at(row.GridY) - f.Piles[1].Y;
      const double s = x * ux + y * uy, d = y * ux - x * uy;
      const std::array<double, 3> v{1, s, d};
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m[r][c] += v[r] * v[c];
        m[r][3] += v[r] * row.Displacements[slot][2];
      }
      across = std::max(across, std::fabs(d));
      first = std::min(first, s);
      last = std::max(last, s);
    }
    if (!(across > 0) || !(last > first)) return false;
    for (int p = 0; p < 2; ++p)
      for (int r = p + 1; r < 3; ++r) {
        const double k = m[r][p] / m[p][p];
        for (int c = p; c < 4; ++c) m[r][c] -= k * m[p][c];
      }
    if (!(std::fabs(m[2][2]) > 1e-12 * m[0][0] * across * across)) return false;
    const double c = m[2][3] / m[2][2], b = (m[1][3] - m[1][2] * c) / m[1][1];
    const double a = (m[0][3] - m[0][1] * b - m[0][2] * c) / m[0][0];
    const double turn = length > 0 ? std::fabs(c) : std::hypot(b, c);
    const double along = std::max(std::fabs(a + b * first), std::fabs(a + b * last));
    return turn * across > along;
  }
}

}  // namespace

std::string CapTurnsAboutItsPileLine(const Model& model, std::size_t i) {
  for (int slot = 1; slot <= kFoundationSlots; ++slot)
    if (CapTurnsInSlot(model.Foundations[i], slot))
      return "Móng " + std::to_string(i) + ", trường hợp tải " + std::to_string(slot) +
             ": các cọc của đài nằm trên một đường thẳng, không chịu được mô men quanh đường đó, đài xoay "
             "tự do quanh nó: kết quả phân tích móng này không dùng được.";
  return {};
}

bool PilesOutrunTheSoil(const Model& model, const KMong& f) {
  if (f.FoundationKind != kFoundationPileCap || f.PileCount() == 0 || f.PileTypeIndex < 1 ||
      f.PileTypeIndex > model.PileTypeCount() || f.BoreholeIndex < 1 || f.BoreholeIndex > model.BoreholeCount())
    return false;
  return PilesOutrunTheSoil(model.Boreholes[f.BoreholeIndex], f.Depth, model.PileTypes[f.PileTypeIndex].Length);
}

std::vector<int> UnusableSlots(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  std::vector<int> slots;
  const bool all = PilesOutrunTheSoil(model, f);
  for (int slot = 1; slot <= kFoundationSlots; ++slot)
    if (all || FootingPullInSlot(f, slot) > 0 || FootingLiftsOverHalf(f, slot) || TieBeamSoilPullInSlot(f, slot) > 0 || CapTurnsInSlot(f, slot))
      slots.push_back(slot);
  return slots;
}

std::string UnusableSlotsMark(const std::vector<int>& slots) {
  if (slots.empty()) return {};
  std::string text = "KHONG DUNG DUOC (ket qua phan tich khong dung duoc), truong hop tai:";
  for (int s : slots) text += " " + std::to_string(s);
  return text;
}

namespace {

// A spring of a cap's base: its place and pile (0 for the soil).
struct CapSpring {
  double x = 0, y = 0;
  std::size_t pile = 0;
  double force = 0;  // in the slot
};

}  // namespace

bool TieBeamsModelled(const KMong& f) {
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    if (f.TieBeamModels[t].LayerCount() > 0) return true;
  return false;
}

TieBeamLoadShare TieBeamLoads(const Model& model, std::size_t i, int slot) {
  const KMong& f = model.Foundations[i];
  TieBeamLoadShare share;
  // The column's loads, and the cap and fill at 2 T/m3 in the model's
  // units, as the foundation model puts them on the cap.
  const AnalysisScale scale = AnalysisScaleOf(model);
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    if (std::size_t(slot) < f.ColumnBlocks[b].BlockLoads.size()) share.Load += f.ColumnBlocks[b].BlockLoads[slot][2];
  if (f.ColumnBlockCount() > 0)
    share.Load += CapAndFillWeight(f, UnitsOf(model));
  // The column's moments about the cap centre at its base, its sideways
  // forces at its support (SlotLever above the base), as the run loads it.
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    const Kcotmong& block = f.ColumnBlocks[b];
    if (std::size_t(slot) >= block.BlockLoads.size()) continue;
    const ColumnMoments m =
        ColumnMomentsOnBase(block.BlockLoads[slot], SlotLever(f, slot), block.BlockOffsetX, block.BlockOffsetY);
    share.MomentX += m.mx;
    share.MomentY -= m.my;
  }
  std::unordered_set<std::int32_t> seen;
  auto force = [slot](const KDKbien& row) {
    return std::size_t(slot) < row.SpringForces.size() ? double(row.SpringForces[slot][2]) : 0.0;
  };
  // A pile with a stiffness of its own (typed, or drawn) leaves its springs
  // unnumbered: they are its by the head that holds them.
  const double side = PileHeadSide(model, f);
  auto pileUnder = [&](double x, double y) { return PileHolding(f, side, kOnSection / scale.Length, x, y); };
  std::vector<CapSpring> springs;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.Kind != 1 || !seen.insert(row.Node).second) continue;
    CapSpring& spring = springs.emplace_back();
    spring.x = GridAt(f.MeshX, row.GridX);
    spring.y = GridAt(f.MeshY, row.GridY);
    spring.pile = row.PileNo != 0 && row.PileNo <= f.PileCount() ? row.PileNo : pileUnder(spring.x, spring.y);
    spring.force = force(row);
    share.Cap += spring.force;
    share.CapMomentX += spring.force * spring.y;
    share.CapMomentY -= spring.force * spring.x;
  }
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    const Kgiang& beam = f.TieBeamModels[t];
    for (std::size_t r = 1; r <= beam.ConditionCount(); ++r) {
      const KDKbien& row = beam.Conditions[r];
      if (row.Kind == 1 && seen.insert(row.Node).second) share.UnderTies += force(row);
      // A far end held in Z.
      if (row.Kind == 0 && row.Dof[2] != 0 &&
          std::find(share.HeldTies.begin(), share.HeldTies.end(), t) == share.HeldTies.end())
        share.HeldTies.push_back(t);
    }
  }
  share.AtHeldEnds = share.HeldTies.empty() ? 0.0 : share.Load - share.Cap - share.UnderTies;
  if (f.PileCount() > 0) {
    share.PileForces.assign(f.PileCount() + 1, 0.0);
    share.PileForcesWithoutTies.assign(f.PileCount() + 1, 0.0);
    for (const CapSpring& spring : springs)
      if (spring.pile != 0) share.PileForces[spring.pile] += spring.force;
    // Without the ties a pile carries at least the design's rigid-cap
    // statics of the column's load, and at least its force in the run with
    // what the ties take put back on the piles by those statics (a moment on
    // a single pile, or about a line of piles, stays off them as the design
    // leaves it), whichever is the more in compression or in pull.
    std::vector<std::pair<double, double>> piles;
    for (std::size_t p = 1; p <= f.PileCount(); ++p) piles.emplace_back(f.Piles[p].X, f.Piles[p].Y);
    const double none = 1e-6 * std::fabs(share.Load) / scale.Length;
    const RigidCapReactions whole = RigidCapStatics(piles, share.Load, share.MomentX, -share.MomentY, none);
    const RigidCapReactions back = RigidCapStatics(piles, share.OffLoad(), share.OffMomentX(), -share.OffMomentY(), none);
    // Where the run shares a group's load by the group rule, a pressed pile
    // carries at least what that rule gives it under the whole load: its
    // force in the run is raised to the rule's, and without the ties it
    // would be the same.
    std::vector<double> wholeForces(f.PileCount() + 1, 0.0);
    for (std::size_t p = 1; p <= f.PileCount(); ++p) wholeForces[p] = whole.Reactions[p - 1];
    const std::vector<double> rule = GroupRulePileForces(model, f, wholeForces);
    share.PileForcesTiesTake.assign(f.PileCount() + 1, 0.0);
    for (std::size_t p = 1; p <= f.PileCount(); ++p) {
      share.PileForcesTiesTake[p] = back.Reactions[p - 1];
      const double statics = whole.Reactions[p - 1], run = share.PileForces[p] + back.Reactions[p - 1];
      double& without = share.PileForcesWithoutTies[p];
      without = std::fabs(statics) > std::fabs(run) ? statics : run;
      // The rule raises a press; a pile the cap without its ties pulls
      // stays pulled, its pull weighed against the uplift capacity.
      if (p < rule.size() && without >= 0 && rule[p] > without) without = rule[p];
    }
  }
  return share;
}

namespace {

// The pile whose force grows the most without the ties, and by how much
// (0 for none).
std::pair<std::size_t, double> MostRelievedPile(const TieBeamLoadShare& share) {
  std::pair<std::size_t, double> most{0, 0.0};
  for (std::size_t p = 1; p < share.PileForcesTiesTake.size(); ++p) {
    const double grows = std::fabs(share.PileForcesTiesTake[p]);
    if (grows > most.second) most = {p, grows};
  }
  return most;
}

// The pile with the largest force without the ties.
std::size_t HeaviestWithoutTies(const TieBeamLoadShare& share) {
  std::size_t heaviest = 0;
  for (std::size_t p = 1; p < share.PileForcesWithoutTies.size(); ++p)
    if (heaviest == 0 || share.PileForcesWithoutTies[p] > share.PileForcesWithoutTies[heaviest]) heaviest = p;
  return heaviest;
}

double LargestPileForce(const TieBeamLoadShare& share) {
  double largest = 0;
  for (std::size_t p = 1; p < share.PileForces.size(); ++p) largest = std::max(largest, std::fabs(share.PileForces[p]));
  return largest;
}

// How much of a moment the ties take: "mô men Mx 30.00, cọc và nền dưới
// đài chịu 9.00, giằng chịu 21.00 (70.0%)".
std::string MomentTaken(const char* name, double moment, double cap) {
  std::string text = std::string("mô men ") + name + " " + FloatToField(2, moment) + ", cọc và nền dưới đài chịu " +
                     FloatToField(2, cap) + ", giằng chịu " + FloatToField(2, moment - cap);
  if (std::fabs(moment) > 0) text += " (" + FloatToField(1, 100 * (moment - cap) / moment) + "%)";
  return text;
}

}  // namespace

std::string LoadTakenByTieBeams(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  if (f.CombinedAnalysisDone == 0 || f.TieBeamModelCount() == 0) return {};
  // The slot where a pile's force would grow the most without the ties;
  // without piles, where the most of the load leaves the cap's springs.
  int worst = 0;
  double most = 0;
  bool told = false;
  TieBeamLoadShare at;
  for (int slot = 1; slot <= kFoundationSlots; ++slot) {
    const TieBeamLoadShare share = TieBeamLoads(model, i, slot);
    const double off = std::fabs(share.UnderTies) + std::fabs(share.AtHeldEnds);
    const double grows = MostRelievedPile(share).second;
    // A thousandth of the load, or of the heaviest pile, is the engine's
    // round-off.
    const bool leaves = off > 1e-3 * std::fabs(share.Load) || grows > 1e-3 * LargestPileForce(share);
    const double measure = f.PileCount() > 0 ? grows : off;
    if (leaves && (!told || measure > most)) most = measure, worst = slot, at = share, told = true;
  }
  if (!told) return {};
  std::string ties;
  for (std::size_t t : at.HeldTies) ties += (ties.empty() ? " " : ", ") + std::to_string(t);
  std::string text = "Móng " + std::to_string(i) + ", trường hợp tải " + std::to_string(worst) + ": tải trọng " +
                     FloatToField(2, at.Load) + ", cọc và nền dưới đài chịu " + FloatToField(2, at.Cap) +
                     ", nền dưới giằng chịu " + FloatToField(2, at.UnderTies);
  if (!at.HeldTies.empty())
    text += ", đầu giằng giữ cố định (giằng" + ties + ") chịu " + FloatToField(2, at.AtHeldEnds);
  const double percent = at.Load != 0 ? 100 * (at.Load - at.Cap) / at.Load : 0;
  text += ": " + FloatToField(1, percent) + "% tải trọng không qua cọc; " +
          MomentTaken("Mx", at.MomentX, at.CapMomentX) + "; " + MomentTaken("My", at.MomentY, at.CapMomentY);
  const std::size_t heaviest = HeaviestWithoutTies(at);
  if (heaviest == 0) return text + ".";
  return text + "; không kể giằng (đài cứng), cọc " + std::to_string(heaviest) + " chịu " +
         FloatToField(2, at.PileForcesWithoutTies[heaviest]) + " thay cho " + FloatToField(2, at.PileForces[heaviest]) +
         ".";
}

bool WriteFoundationAnalysisReport(const Model& model, const std::vector<std::vector<std::string>>& marks) {
  std::string text;
  auto line = [&text](const std::string& s) { text += s + "\r\n"; };
  if (!marks.empty())
    for (const std::string& mark : marks[0]) line(mark);
  // Lines of (position, slot-1 value) pairs; nothing when the foundation was
  // never analysed or the moments do not cover the positions.
  auto pairs = [&](bool analysed, const std::vector<float>& positions, const SlotTable& values) {
    if (!analysed || values.size() < 2) return;
    for (std::size_t s = 1; s < positions.size() && s < values[1].size(); ++s)
      line(Field(positions[s]) + Field(values[1][s]));
  };
  // Each value is labelled in the model's own units, in which it is held.
  const std::string length = LengthUnitSymbol(model), force = ForceUnitSymbol(model);
  const std::string at = " (" + length + "), M (" + force + "." + length + ")";
  const std::string stress = " (" + force + "/" + length + "2)";
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    const bool analysed = f.CombinedAnalysisDone != 0;
    line("Dai coc: " + std::to_string(i));
    // A foundation whose results the run named unusable says so before them.
    if (i < marks.size()) {
      for (const std::string& mark : marks[i]) line(mark);
    } else if (analysed) {
      const std::string mark = UnusableSlotsMark(UnusableSlots(model, i));
      if (!mark.empty()) line(mark);
    }
    line("1. Mo men song song X: x" + at);
    line("Truong hop tai: 1");
    pairs(analysed, f.SectionsX, f.MomentsX);
    line("2. Mo men song song Y: y" + at);
    line("Truong hop tai: 1");
    pairs(analysed, f.SectionsY, f.MomentsY);
    line("3. Mo men day mong: z" + at);
    line("Truong hop tai: 1");
    pairs(analysed, f.BaseLevels, f.BaseMoments);
    // The soil under the cap and the pile heads apart: a pile's head
    // presses many times what the soil beside it does.
    line("4. Ung suat dat nen duoi day dai lon nhat va nho nhat" + stress);
    if (analysed && f.BaseStressMax.size() > 1 && f.BaseStressMin.size() > 1)
      line(Field(f.BaseStressMax[1]) + Field(f.BaseStressMin[1]));
    line("   Ung suat dau coc lon nhat va nho nhat" + stress);
    if (analysed && f.PileCount() > 0 && f.PileHeadStressMax.size() > 1 && f.PileHeadStressMin.size() > 1)
      line(Field(f.PileHeadStressMax[1]) + Field(f.PileHeadStressMin[1]));
    // Every pile's head force against its capacities, the pulled ones
    // against their uplift capacity.
    if (f.PileCount() > 0) {
      line("   Luc dau coc lon nhat, nho nhat; suc chiu nen, suc chiu nho (" + force + ")");
      const bool typed = f.PileTypeIndex >= 1 && f.PileTypeIndex <= model.PileTypeCount() &&
                         f.BoreholeIndex >= 1 && f.BoreholeIndex <= model.BoreholeCount();
      const Kcoc pile = typed ? PileTypeFor(model, f) : Kcoc{};
      for (std::size_t p = 1; analysed && p < f.PileForceMax.size() && p < f.PileForceMin.size(); ++p)
        line(PadLeft(std::to_string(p), 5) + Field(f.PileForceMax[p]) + Field(f.PileForceMin[p]) +
             Field(pile.CompressionCapacity) + Field(pile.UpliftCapacity));
    }
    line("5. He giang: vi tri" + at);
    // Where the load goes that does not reach the piles: the soil under the
    // tie beams and their held far ends.
    if (analysed && f.TieBeamModelCount() > 0) {
      const TieBeamLoadShare share = TieBeamLoads(model, i, 1);
      line("   Tai trong; coc va nen duoi dai; nen duoi giang; dau giang giu co dinh (" + force + ")");
      line(Field(share.Load) + Field(share.Cap) + Field(share.UnderTies) + Field(share.AtHeldEnds));
      // Slot by slot, what leaves the cap's springs through the ties of its
      // own model: the load and the moments, and the heaviest pile without
      // the ties.
      if (TieBeamsModelled(f)) line("   Qua giang theo truong hop tai: tai trong (" + force + "), Mx, My (" + force + "." + length +
           "); coc chiu lon nhat khi khong ke giang (" + force + ")");
      for (int slot = 1; TieBeamsModelled(f) && slot <= kFoundationSlots; ++slot) {
        const TieBeamLoadShare s = TieBeamLoads(model, i, slot);
        const std::size_t heaviest = HeaviestWithoutTies(s);
        line(PadLeft(std::to_string(slot), 5) + Field(s.OffLoad()) + Field(s.OffMomentX()) + Field(s.OffMomentY()) +
             (heaviest == 0 ? std::string() : PadLeft(std::to_string(heaviest), 5) +
                                                  Field(s.PileForcesWithoutTies[heaviest])));
      }
    }
    for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
      const Kgiang& beam = f.TieBeamModels[t];
      line("Giang mong: " + std::to_string(t));
      line("Truong hop tai: 1");
      pairs(analysed, beam.SectionPositions, beam.Moments);
    }
  }
  const fs::path path = FoundationAnalysisReportPath(model.ModelPath);
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không ghi được tệp tin: " + path.string());
  return false;
}

}  // namespace zeb
