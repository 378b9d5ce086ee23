#include "foundation/analysis/engine_output.h"

#include <climits>

#include "combination/reactions.h"
#include "core/notice.h"
#include "foundation/analysis/foundation_model_files.h"
#include "core/numbers.h"
#include "core/sap_output_landmarks.h"
#include "core/text.h"
#include "import/force_file.h"
#include "import/sap2000_text_output.h"

namespace zeb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReadFault = "Có lỗi khi đọc tệp ";

// Which list of ReactionLists a joint listing fills.
constexpr std::size_t kSpringList = 0;
constexpr std::size_t kDisplacementList = 1;

struct JointBlock {
  const char* banner;
  std::size_t list;
  const char* what;  // the values, in fault messages
  double pressed;    // the sign of a pressed spring's vertical value
};

// Multiplies the six values of a row into T and m: the first three are
// displacements (or forces), the last three rotations (or moments).
ReactionRow Converted(const ReactionRow& row, double first, double last) {
  ReactionRow out;
  for (int k = 0; k < 6; ++k) out[k] = static_cast<float>(row[k] * (k < 3 ? first : last));
  return out;
}

// The groups may name the load cases and, after them, the analysis
// program's own combinations, as in the combination run.
void CombineEntry(Model& model, Kpls& entry, int cases) {
  JointReactionRecord& record = model.JointReactionBuffer;
  record = JointReactionRecord{};
  record.JointLabel = std::to_string(entry.Key);
  for (int c = 1; c <= cases && c <= kMaxReactionLoadCases && std::size_t(c) < entry.Rows.size(); ++c)
    record.JointReactions[std::size_t(c)] = entry.Rows[std::size_t(c)];
  CombineNodeReactions(model);
  entry.Rows.assign(kFoundationSlots + 1, ReactionRow{});
  for (int r = 1; r <= kFoundationSlots; ++r) entry.Rows[std::size_t(r)] = record.ReactionRows[std::size_t(r)];
}

bool ReadJointBlock(Model& model, const fs::path& path, const JointBlock& block, int loadCases,
                    int combinations, bool combine, double first, double last, bool weightCase) {
  std::vector<Kpls>& list = model.ReactionLists[block.list];
  list.assign(1, Kpls{});
  if (combine && loadCases > kMaxReactionLoadCases) {
    ShowNotice("Mô hình có " + std::to_string(loadCases) + " trường hợp tải; chương trình chỉ tổ hợp được tối đa " +
               std::to_string(kMaxReactionLoadCases) + " trường hợp tải cho mỗi nút.");
    return false;
  }
  ForceFile file;
  if (!file.Open(path.string()) || !file.SeekLineWithKey(block.banner)) {
    ShowNotice(kReadFault + path.string());
    return false;
  }
  const std::size_t weight = weightCase ? std::size_t(std::max(0, loadCases)) + 1 : 0;  // its printed row
  const std::size_t cases = std::size_t(std::max(0, loadCases + combinations)) + (weightCase ? 2 : 0);
  const std::vector<double> selfWeight = weightCase ? GroupSelfWeightFactors(model) : std::vector<double>{};
  auto groupFactor = [&selfWeight](std::size_t g) { return g < selfWeight.size() ? selfWeight[g] : 0.0; };
  if (!ReadSap2000OutJointList(file, {cases, INT32_MAX, block.what}, list)) {
    list.assign(1, Kpls{});
    return false;
  }
  for (std::size_t i = 1; i < list.size(); ++i) {
    std::vector<ReactionRow>& rows = list[i].Rows;
    for (std::size_t r = 1; r < rows.size(); ++r) rows[r] = Converted(rows[r], first, last);
    // The weight of cap and fill is in no group: taken out before the
    // combination and added as it stands to every row it gives.
    // Next to it the caps' concrete alone: where the self weight of a
    // slot's group makes it heavier, it stands in for the block, so that a
    // pressed spring carries no less than either; a spring the block leaves
    // pulled keeps the block's weight alone, the tension its design gives.
    ReactionRow weighs{}, concrete{};
    if (weight != 0 && weight + 1 < rows.size()) {
      weighs = rows[weight];
      concrete = rows[weight + 1];
      rows.erase(rows.begin() + std::ptrdiff_t(weight), rows.begin() + std::ptrdiff_t(weight + 2));
    }
    if (combine) CombineEntry(model, list[i], loadCases + combinations);
    if (weight != 0)
      for (std::size_t r = 1; r < rows.size(); ++r) {
        const JointReactionRecord& b = model.JointReactionBuffer;
        const std::size_t k = (r - 1) / 2;
        const double s = !combine || k >= 6 ? 0.0
                         : groupFactor(r % 2 == 1 ? b.ReactionMaxGroups[k] : b.ReactionMinGroups[k]);
        const bool pressed = block.pressed * (double(rows[r][2]) + weighs[2]) > 0;
        const bool heavier = block.pressed * s * concrete[2] > block.pressed * weighs[2];
        for (int c = 0; c < 6; ++c)
          rows[r][c] += static_cast<float>(pressed && heavier ? s * concrete[c] : double(weighs[c]));
      }
  }
  return true;
}

}  // namespace

bool ReadJointDisplacements(Model& model, const fs::path& path, int loadCases, int combinations, bool combine,
                            EngineUnits units, bool weightCase) {
  const double length = LengthUnitFactor(units.Length, kLengthM);
  return ReadJointBlock(model, path, {sap_out::kJointDisplacementsBanner, kDisplacementList, "chuyển vị", -1},
                        loadCases, combinations, combine, length, 1.0, weightCase);
}

bool ReadSpringForces(Model& model, const fs::path& path, int loadCases, int combinations, bool combine,
                      EngineUnits units, bool weightCase) {
  const double force = ForceUnitFactor(units.Force, kForceT);
  const double length = LengthUnitFactor(units.Length, kLengthM);
  return ReadJointBlock(model, path, {sap_out::kSpringForcesBanner, kSpringList, "lực lò xo", 1}, loadCases,
                        combinations, combine, force, force * length, weightCase);
}

bool ReadSolidStresses(TextFile& file, Ksolid& solid, int cases, double stressFactor) {
  std::string line;
  do {
    if (!file.ReadLine(line)) return false;
  } while (line.find(sap_out::kElementWord) == std::string::npos);
  int number = 0;
  if (!ParseInt(SplitFields(line, ' ', 3)[2], number) || number == 0 || number != solid.Number) return false;
  const std::size_t rows = std::size_t(std::max(0, cases)) + 1;
  solid.S11.resize(rows);
  solid.S22.resize(rows);
  solid.S33.resize(rows);
  for (std::size_t i = 1; i < rows; ++i) {
    do {
      if (!file.ReadLine(line)) return false;
    } while (line.find(sap_out::kSolidColumns) == std::string::npos);
    for (int j = 1; j <= 8; ++j) {
      if (!file.ReadLine(line)) return false;
      const FixedFields fields = SplitFields(line, ' ', 7);
      int joint = 0;
      double s[3];
      if (!ParseInt(fields[1], joint) || joint != solid.Corners[j]) return false;
      for (int k = 0; k < 3; ++k)
        if (!ParseDouble(fields[2 + k], s[k])) return false;
      solid.S11[i][j] = static_cast<float>(s[0] * stressFactor);
      solid.S22[i][j] = static_cast<float>(s[1] * stressFactor);
      solid.S33[i][j] = static_cast<float>(s[2] * stressFactor);
    }
  }
  return true;
}

bool ReadFoundationStresses(Model& model, const fs::path& path, std::size_t foundation, int loadCases,
                            int combinations, EngineUnits units) {
  TextFile file(path);
  if (!file.Reset()) {
    ShowNotice(kReadFault + path.string());
    return false;
  }
  if (foundation < 1 || foundation > model.FoundationCount() || !SeekLineWithKey(sap_out::kSolidStressesBanner, file))
    return false;
  const double length = LengthUnitFactor(units.Length, kLengthM);
  const double factor = ForceUnitFactor(units.Force, kForceT) / (length * length);
  const int cases = loadCases + combinations;
  KMong& f = model.Foundations[foundation];
  bool whole = true;
  auto read = [&](std::vector<KLuoisolid>& groups) {
    for (std::size_t g = 1; g < groups.size(); ++g)
      for (std::size_t s = 1; s < groups[g].Solids.size(); ++s)
        whole = ReadSolidStresses(file, groups[g].Solids[s], cases, factor) && whole;
  };
  read(f.CapLayers);
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) read(f.ColumnBlocks[b].Layers);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) read(f.TieBeamModels[t].Layers);
  return whole;
}

}  // namespace zeb
