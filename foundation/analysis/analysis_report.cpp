#include "foundation/analysis/analysis_report.h"

#include <cmath>
#include <unordered_map>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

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

std::string Field(double v) { return PadLeft(FloatToField(3, v), 10); }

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

void ComputeFoundationMoments(const Model& model, KMong& f) {
  const double h = f.FootingHeight, lx = f.PlanSizeX, by = f.PlanSizeY;
  f.MomentsX = FaceMoments(f, f.CapLayers, f.SectionsX, SectionAxis::X, StressKind::S11, 0, h, by, h);
  f.MomentsY = FaceMoments(f, f.CapLayers, f.SectionsY, SectionAxis::Y, StressKind::S22, 0, h, lx, h);
  const std::size_t levels = f.BaseLevels.empty() ? 0 : f.BaseLevels.size() - 1;
  f.BaseMoments = SlotSized(levels);
  f.BaseStressMax.assign(kSlots + 1, 0.0f);
  f.BaseStressMin.assign(kSlots + 1, 0.0f);
  for (std::size_t l = 1; l <= levels; ++l) {
    const std::vector<SectionNode> nodes =
        GatherSectionNodes(f, f.CapLayers, SectionAxis::Z, f.BaseLevels[l], StressKind::S33);
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!nodes.empty()) {
        double hi = nodes.front().Value(slot), lo = hi;
        for (const SectionNode& n : nodes) {
          hi = std::max(hi, n.Value(slot));
          lo = std::min(lo, n.Value(slot));
        }
        f.BaseStressMax[slot] = static_cast<float>(hi);
        f.BaseStressMin[slot] = static_cast<float>(lo);
      }
      const double s1 = LevelValueAt(nodes, slot, SectionAxis::Y, -by / 2);
      const double s2 = LevelValueAt(nodes, slot, SectionAxis::Y, by / 2);
      f.BaseMoments[slot][l] = static_cast<float>(SectionMoment(s1, s2, lx, by));
    }
  }
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) TieBeamMoments(model, f, f.TieBeamModels[t]);
  f.CombinedAnalysisDone = 1;
}

fs::path FoundationAnalysisReportPath(const std::string& modelPath) {
  return fs::path(StripExtension(modelPath) + ".nlm");
}

bool WriteFoundationAnalysisReport(const Model& model) {
  std::string text;
  auto line = [&text](const std::string& s) { text += s + "\r\n"; };
  // Lines of (position, slot-1 value) pairs; nothing when the foundation was
  // never analysed or the moments do not cover the positions.
  auto pairs = [&](bool analysed, const std::vector<float>& positions, const SlotTable& values) {
    if (!analysed || values.size() < 2) return;
    for (std::size_t s = 1; s < positions.size() && s < values[1].size(); ++s)
      line(Field(positions[s]) + Field(values[1][s]));
  };
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    const bool analysed = f.CombinedAnalysisDone != 0;
    line("Dai coc: " + std::to_string(i));
    line("1. Mo men song song X");
    line("Truong hop tai: 1");
    pairs(analysed, f.SectionsX, f.MomentsX);
    line("2. Mo men song song Y");
    line("Truong hop tai: 1");
    pairs(analysed, f.SectionsY, f.MomentsY);
    line("3. Mo men day mong");
    line("Truong hop tai: 1");
    pairs(analysed, f.BaseLevels, f.BaseMoments);
    line("4. Ung suat day mong lon nhat va nho nhat");
    if (analysed && f.BaseStressMax.size() > 1 && f.BaseStressMin.size() > 1)
      line(Field(f.BaseStressMax[1]) + Field(f.BaseStressMin[1]));
    line("5. He giang");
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
