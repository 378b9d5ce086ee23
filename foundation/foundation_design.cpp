#include "foundation/foundation_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/foundation_steel.h"
#include "foundation/pad_footing.h"
#include "foundation/pile_cap.h"
#include "foundation/pile_type_capacity.h"

namespace zeb {

namespace {

constexpr std::uint32_t kMaxPileNumber = std::numeric_limits<std::uint16_t>::max();

bool HasSoil(const Model& model, const KMong& f) {
  return f.BoreholeIndex >= 1 && f.BoreholeIndex <= model.BoreholeCount() &&
         model.Boreholes[f.BoreholeIndex].LayerCount() > 0;
}

// Why a foundation cannot be designed, or nothing when it can.
std::optional<std::string> SkipReason(const Model& model, const KMong& f) {
  if (!HasSoil(model, f)) return "không có mũi khoan cơ lý.";
  if (f.FoundationKind != kFoundationPileCap) return std::nullopt;
  if (f.PileTypeIndex < 1 || f.PileTypeIndex > model.PileTypeCount()) return "không có loại cọc.";
  const Kcoc& pile = model.PileTypes[f.PileTypeIndex];
  // Typed capacities as typed; others by the type's method on this profile.
  const PileTypeCapacity capacity =
      CapacityOfPileType(pile, model.Boreholes[f.BoreholeIndex], f.Depth, UnitsOf(model), GlobalEngineeringTables());
  if (!capacity.ok()) return capacity.Missing;
  if (std::fabs(pile.Size) < 0.00001f || std::fabs(capacity.Compression) < 0.00001 ||
      std::fabs(capacity.Uplift) < 0.00001) {
    return "loại cọc không có kích thước hoặc sức chịu tải.";
  }
  return std::nullopt;
}


// Why a design's steel cannot be placed, or nothing.
std::string SteelNote(const KMong& f) {
  if (SteelIsPlaced(f)) return {};
  return " Không đường kính thép nào từ Ø" + GeneralNumberText(f.MinBarDiameter) + " đến Ø" +
         GeneralNumberText(f.MaxBarDiameter) + " đặt ở khoảng cách 50 mm đủ diện tích thép yêu cầu.";
}

}  // namespace

namespace {

const KNode* JointOf(const Model& model, const KMong& f) {
  if (f.Joint < 1 || std::size_t(f.Joint) > model.NodeCount()) return nullptr;
  return &model.Nodes[f.Joint];
}

}  // namespace

std::string FoundationLabel(const Model& model, std::size_t i) {
  const KNode* joint = JointOf(model, model.Foundations[i]);
  return std::to_string(i) + (joint ? " (nút " + std::to_string(joint->Number) + ")" : std::string());
}

std::string FoundationName(const Model& model, std::size_t i) { return "Móng " + FoundationLabel(model, i); }

void DesignFoundations(Model& model, int mode) {
  const std::size_t count = model.FoundationCount();
  if (count == 0) return;
  // Foundations designed on reactions of other groups or of another output,
  // or of a model analysed again outside would pass for this one's.
  if (!KeptResultCurrent(model, KeptResult::Reactions)) return;
  ResultBuilt(model, KeptResult::FoundationDesign);
  ProgressSink& progress = Progress();
  progress.Begin("");
  progress.SetPosition(5);
  std::string skipped, lifted, tied, leaningTied;
  // The foundations that fail, each with its text; a cap's reason waits
  // for the numbering of the piles, by which it names them.
  std::vector<std::pair<std::size_t, std::string>> failed;
  for (std::size_t i = 1; i <= count; ++i) {
    KMong& f = model.Foundations[i];
    progress.SetLine(1, "Đang phân tích thiết kế móng " + std::to_string(i));
    progress.SetLine(2, "");
    progress.SetLine(3, "");
    const bool kind_designed = f.FoundationKind == kFoundationPileCap || f.FoundationKind == kFoundationPad;
    if (mode == 1 && kind_designed) {
      const std::optional<std::string> reason = SkipReason(model, f);
      // A pile cap that cannot be designed keeps its previous results; a pad
      // footing has its flags cleared all the same.
      if (f.FoundationKind == kFoundationPad || !reason) f.PileCapOk = f.PadFootingOk = 0;
      if (reason) {
        skipped += "\n" + FoundationName(model, i) + ": " + *reason;
      } else if (f.FoundationKind == kFoundationPileCap) {
        if (f.DesignMode == 1) f.PlanSizeX = f.PlanSizeY = 0;
        DesignPileCap(model, f);
        const Kcoc& pile = model.PileTypes[f.PileTypeIndex];
        const std::string line = TieBeamMomentNote(model, f);
        if (!line.empty()) tied += "\n" + FoundationName(model, i) + ": " + line;
        const std::string leaning = EccentricMomentNote(model, f);
        if (!leaning.empty()) leaningTied += "\n" + FoundationName(model, i) + ": " + leaning;
        if (PilesOutrunTheSoil(model.Boreholes[f.BoreholeIndex], f.Depth, pile.Length)) {
          // The group's settlement and the block at the tips would stand on
          // soil that no layer describes, whatever capacity the type was given.
          f.PileCapOk = 0;
          failed.emplace_back(i, ": loại cọc " + std::to_string(f.PileTypeIndex) +
                                     (pile.Name.empty() ? "" : " (" + pile.Name + ")") +
                                     " dài vượt quá các lớp đất, mũi cọc nằm dưới lớp đất cuối của mũi khoan.");
        } else if (f.PileCapOk != 1) {
          failed.emplace_back(i, std::string());
        }
      } else {
        DesignPadFooting(model, f);
        const std::string line = EccentricMomentNote(model, f);
        if (!line.empty()) leaningTied += "\n" + FoundationName(model, i) + ": " + line;
        if (f.PadFootingOk != 1) {
          const std::string lift = PadFootingLift(model, f);
          if (!lift.empty()) lifted += "\n" + FoundationName(model, i) + ": " + lift;
          else {
            const std::string reason = PadFootingRefusal(model, f);
            failed.emplace_back(i, ": móng đơn." + (reason.empty() ? std::string() : " " + reason) + SteelNote(f));
          }
        }
      }
    }
    f.CombinedAnalysisDone = 0;
    // Spread over 5..95 so that many foundations never push the bar past 100.
    progress.SetPosition(5 + static_cast<int>(std::lround(90.0 * double(i) / double(count))));
  }
  NumberPiles(model, 1);
  std::string refused;
  for (const auto& [i, text] : failed) {
    const KMong& f = model.Foundations[i];
    std::string why = text;
    if (why.empty()) {
      const std::string reason = PileCapRefusal(model, f);
      why = ": đài cọc." + (reason.empty() ? std::string() : " " + reason) + SteelNote(f);
    }
    refused += "\n" + FoundationName(model, i) + why;
  }
  progress.SetLine(2, "Tổng số móng tính toán: " + std::to_string(count));
  progress.SetLine(3, "Ghi các kết quả tính toán.");
  progress.SetPosition(100);
  progress.Finish();
  if (!skipped.empty()) ShowNotice("Các móng sau không được tính toán:" + skipped);
  if (!lifted.empty()) ShowNotice("Các móng sau bị nhổ hoặc lật, không đạt:" + lifted);
  // A cap on one line of piles stands only where tie beams carry the
  // moment about that line: say which and how much.
  if (!tied.empty()) ShowNotice(std::string(kTieBeamMomentsTitle) + tied);
  // A pad or cap sized for its column's load at its centre stands only
  // where tie beams carry the load's eccentric moment: say which and how much.
  if (!leaningTied.empty()) ShowNotice(std::string(kEccentricMomentsTitle) + leaningTied);
  // A foundation the design could not make good is drawn with its last
  // trial: say so, so that it is not taken for a designed one.
  if (!refused.empty()) ShowNotice("Các móng sau không đạt yêu cầu, kết quả thiết kế không dùng được:" + refused);
}

bool NumberPiles(Model& model, std::uint32_t first) {
  struct Entry {
    double x, y;
    std::uint32_t foundation, pile;
  };
  std::vector<Entry> entries;
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    const KNode* joint = JointOf(model, f);
    for (std::size_t p = 1; p <= f.PileCount(); ++p) {
      entries.push_back({(joint ? double(joint->X) : 0.0) + f.Piles[p].X,
                         (joint ? double(joint->Y) : 0.0) + f.Piles[p].Y, std::uint32_t(i), std::uint32_t(p)});
    }
  }
  if (entries.empty()) return true;
  if (first < 1 || first - 1 + entries.size() > kMaxPileNumber) {
    ShowNotice("Công trình có " + std::to_string(entries.size()) +
               " cọc, vượt quá 65535 cọc: các cọc không được đánh số.");
    return false;
  }
  // Rows of piles by plan Y; within a row (Y within 0.1 mm of its first
  // pile) by plan X. Equal places keep the order of foundations and piles.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.y < b.y; });
  const double tolerance = 0.0001 * LengthUnitFactor(kLengthM, model.LengthUnit);
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && entries[j].y - entries[i].y <= tolerance) ++j;
    std::stable_sort(entries.begin() + i, entries.begin() + j,
                     [](const Entry& a, const Entry& b) { return a.x < b.x; });
    i = j;
  }
  for (std::size_t p = 0; p < entries.size(); ++p) {
    model.Foundations[entries[p].foundation].Piles[entries[p].pile].Number =
        static_cast<std::uint16_t>(first + p);
  }
  return true;
}

}  // namespace zeb
