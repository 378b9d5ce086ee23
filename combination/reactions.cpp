/*
 * Turns the analysis program's support reactions into governing rows per joint, two text reports,
 * and the foundations, column blocks and tie beams built on them. Run arranges and checks the load
 * groups, then ReactionRun reads one joint at a time into model.JointReactionBuffer.
 * CombineNodeReactions combines the joint there, and its rows go to the reports and a foundation
 * before the next joint overwrites the buffer. The new foundations are held apart from the model
 * until the whole reading has succeeded. Column blocks come after the model has taken the
 * foundations, and before the foundation load text, which prints their sections.
 */
#include "combination/reactions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "combination/load_groups.h"
#include "combination/report_file.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/sap_output_landmarks.h"
#include "core/text.h"
#include "import/etabs_db.h"
#include "import/force_file.h"
#include "import/information.h"
#include "import/sap2000_db.h"
#include "import/sap2000_text_output.h"
#include "import/staad_output.h"

namespace zeb {
namespace {

constexpr const char* kEnd = "\r\n";
// The stand-in block of a joint without a column, in metres: the foundation
// takes it in the model's own length unit, so a cap gives the same forces
// whatever unit its model is in.
constexpr double kNoColumnSize = 0.22;
constexpr double kNoColumnHeight = 3.0;

void Line(std::string& out, const std::string& text) {
  out += text;
  out += kEnd;
}

std::string F3(float v) { return FloatToFieldSingle(3, v); }

// A single-precision value with the digits of its exact value, up to 15
// significant digits and no trailing zeros.
std::string General(float v) {
  // The widest text, a sign, 15 digits, a point and an exponent, stays far below 64 characters.
  // The digits are those of the stored single value, so 0.1 held as a float prints as
  // 0.100000001490116.
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", static_cast<double>(v));
  return text;
}

// Indexed like ReactionRows, from 1: odd entries are the largest and even ones the smallest value
// of component (e - 1) / 2. Entry 5, FZLN, is the largest value of component 2, FZ.
constexpr const char* kCodes[13] = {"",     "FXLN", "FXNN", "FYLN", "FYNN", "FZLN", "FZNN",
                                    "MXLN", "MXNN", "MYLN", "MYNN", "MZLN", "MZNN"};

// Gives the joint's position in the model, or 0 when the label is no whole number or the model has
// no such joint. Positions start at 1, so 0 cannot be mistaken for a joint.
std::uint32_t JointOfLabel(const Model& model, std::string label) {
  TrimBlanks(label);
  char* end = nullptr;
  const long long number = std::strtoll(label.c_str(), &end, 10);
  // The whole label must be a number: "12A" stops the conversion at "A" and gives 0. An empty
  // label needs its own test, since it also ends at the terminator and would pass as number 0. A
  // number too long for strtoll comes back as its limit and fails the range test.
  if (label.empty() || *end != '\0' || number < INT32_MIN || number > INT32_MAX) return 0;
  const NodeLookup found = FindNodeIndex(model, number);
  return found.found ? static_cast<std::uint32_t>(found.index) : 0;
}

// A support whose joint the model lacks (a joint block cut short, a point
// the export left out) gets no foundation: it is told with its label, as
// the database reader tells the rows it passes over.
void TellReactionsOfUnknownJoints(const std::vector<std::string>& labels) {
  // Called once after the reading, so all such joints share a single notice.
  if (labels.empty()) return;
  ShowNotice("Kết quả có phản lực của " + std::to_string(labels.size()) + " nút không có trong sơ đồ (" +
             LabelList(labels) +
             "); các phản lực này không được đọc và không có móng.");
}

// The state of one reading. `earlier` refers to the model's own foundation table, which therefore
// must not change until the last joint is done; the new foundations gather here, so a failed
// reading can be dropped without touching the model.
struct ReactionRun {
  Model& model;
  const std::vector<KMong>& earlier;
  // Entry 0 is a placeholder: foundations are numbered from 1.
  std::vector<KMong> foundations = std::vector<KMong>(1);
  ReportFile thn, tp1;
  std::size_t joints = 0;  // read from the output
  std::vector<std::string> unknown;  // labels of reactions at joints the model lacks

  // Finishes the joint whose reactions are in JointReactionBuffer. `position` is its place in the
  // model, 0 when unknown.
  void Joint(std::uint32_t position) {
    ++joints;
    // Must come before both reports: they print the extreme rows and the group results that this
    // call leaves in the model.
    CombineNodeReactions(model);
    thn.Write(NodeReactionRows(model));
    tp1.Write(NodeGroupRows(model));
    // The reports are already written at this point, so a joint the model lacks still appears in
    // them and only goes without a foundation.
    if (position == 0 || position > model.NodeCount()) {
      unknown.push_back(model.JointReactionBuffer.JointLabel);
      return;
    }
    // With the placeholder counted, this allows 65535 foundations; later joints are still combined
    // and reported.
    if (foundations.size() > 65535) return;
    KMong foundation;
    foundation.SubgradeModulus = DefaultSubgradeModulus(model);
    foundation.CoverA1 = foundation.CoverA2 = DefaultFoundationCover(model);
    for (std::size_t i = 1; i < earlier.size(); ++i) {
      if (earlier[i].Joint == static_cast<std::int32_t>(position)) {
        foundation = earlier[i];  // the engineer's parameters stay
        break;
      }
    }
    // Set after the copy above, which brought along the earlier run's joint and rows. Only the
    // engineer's parameters are meant to survive from it.
    foundation.Joint = static_cast<std::int32_t>(position);
    for (int e = 1; e <= 12; ++e) {
      foundation.ReactionRows[static_cast<std::size_t>(e)] = model.JointReactionBuffer.ReactionRows[static_cast<std::size_t>(e)];
    }
    foundations.push_back(std::move(foundation));
  }

  // Every source lists the load cases and then the analysis program's own
  // combinations; a group may name either.
  void FromRows(const std::string& label, const std::vector<ReactionRow>& rows, std::uint32_t position) {
    JointReactionRecord& b = model.JointReactionBuffer;
    b.JointLabel = label;
    // Emptied first, so a case that `rows` does not hold counts as zero instead of keeping the
    // previous joint's reactions.
    b.JointReactions = {};
    const int cases = model.LoadCaseCount + model.CombinationCount;
    // Entry 0 of `rows` is unused: a list of size 4 holds cases 1 to 3. Entries beyond the
    // record's capacity are dropped, which is sound only because GroupsFitTheReactions has already
    // refused groups that name them.
    for (int c = 1; c <= cases && c <= kMaxReactionCases && static_cast<std::size_t>(c) < rows.size(); ++c) {
      b.JointReactions[static_cast<std::size_t>(c)] = rows[static_cast<std::size_t>(c)];
    }
    Joint(position);
  }

  // The joint loop of each source; false when the output could not be read.
  bool ReadJoints() {
    // Each branch brings one joint after another into the buffer and calls Joint for it. An output
    // without a reaction table is not a failure here: it yields no joints, and Run tells the user.
    switch (model.SourceProgram) {
      case kSourceStaad: {
        ForceFile file;
        if (!file.Open(model.AnalysisDataPath)) return CannotOpen();
        StaadForceOutput output;
        DetectStaadVersion(file, output);
        bool found = false;
        // These two versions head the table with a different key, and one more line has to be
        // passed before the first joint.
        if (output.StaadVersion == 5 || output.StaadVersion == 6) {
          found = file.SeekLineWithKey("PRINT SUPPORT REACTION ALL");
          std::string skipped;
          if (found) file.ReadLine(skipped);
        } else {
          found = file.SeekLineWithKey("PRINT SUPPORT REACTIONS");
        }
        while (found && ReadStaadJointReactions(model, file, output)) {
          Joint(JointOfLabel(model, model.JointReactionBuffer.JointLabel));
        }
        // The loop ends in the same way at the end of the table and on a read fault; this tells
        // the two apart.
        return !file.Faulted();
      }
      case kSourceSap2000Text: {
        ForceFile file;
        if (!file.Open(model.AnalysisDataPath)) return CannotOpen();
        if (file.SeekLineWithKey(sap_out::kReactionsBanner)) {
          // Here the whole table is read into ReactionLists[0] first and then combined joint by
          // joint, entry 0 being unused.
          if (!ReadSap2000OutJointReactions(model, file)) return false;
          for (std::size_t i = 1; i < model.ReactionLists[0].size(); ++i) {
            const Kpls& entry = model.ReactionLists[0][i];
            const std::string label = std::to_string(entry.Key);
            FromRows(label, entry.Rows, JointOfLabel(model, label));
          }
        }
        return !file.Faulted();
      }
      case kSourceSap2000V8:
      case kSourceSap2000V9: {
        Sap2000DbResultReader reader{std::filesystem::path(model.AnalysisDataPath)};
        bool end = false;
        std::uint32_t position = 0;
        if (!ReadSap2000DbJointReactions(reader, 1, model, end, position)) return false;
        // Reset so that whatever the first call left in it cannot end the loop before its first
        // joint.
        end = false;
        while (!end && ReadSap2000DbJointReactions(reader, 2, model, end, position)) Joint(position);
        return true;
      }
      case kSourceEtabs: {
        const EtabsTables& tables = GlobalEtabsTables();
        // These tables are already in memory, so no file is opened. Each entry carries its joint
        // position, and the label, made of storey name and point label, serves only for the
        // reports and notices.
        for (std::size_t i = 1; i <= tables.ReactionCount(); ++i) {
          const Kple& entry = tables.Reactions[i];
          FromRows(entry.StoreyName + " " + entry.PointLabel, entry.Rows, entry.Joint);
        }
        return true;
      }
      default:
        return true;  // the other sources give no support reactions
    }
  }

  bool CannotOpen() {
    ShowNotice("Có lỗi khi mở tệp tin kết quả" + model.AnalysisDataPath);
    return false;
  }
};

// Tells the user and returns false when a group names a case that the output
// does not hold (as the element combination does), or one beyond the
// reaction record.
// The sources whose output lists support reactions.
bool GivesReactions(int source) {
  // Must agree with the branches of ReadJoints: for these sources a run without any joint is an
  // error, for the others it is the normal result.
  return source == kSourceStaad || source == kSourceSap2000Text || source == kSourceSap2000V8 ||
         source == kSourceSap2000V9 || source == kSourceEtabs;
}

// More load cases than the record holds are refused outright. Combinations are listed after the
// load cases and may run past the limit as long as no group names them: with a limit of 30, 28
// cases and 5 combinations pass unless a group uses entry 31, 32 or 33.
bool GroupsFitTheReactions(const Model& model) {
  const auto refuse = [](int cases) {
    ShowNotice("Mô hình có " + std::to_string(cases) + " trường hợp tải; chỉ tổ hợp được phản lực của tối đa " +
               std::to_string(kMaxReactionCases) + " trường hợp tải.");
    return false;
  };
  if (model.LoadCaseCount > kMaxReactionCases) return refuse(model.LoadCaseCount);
  return LoadGroupsFitHeldCases(model, model.LoadCaseCount + model.CombinationCount, kMaxReactionCases,
                                "phản lực");
}

bool Run(Model& model) {
  ProgressSink& progress = Progress();
  progress.SetLine(1, "Chuẩn bị số liệu tính toán. ");
  if (model.AnalysisDataPath.empty()) {
    ShowNotice("Không mở được tệp tin số liệu.");
    return false;
  }
  SetComponentCount(model);
  progress.SetPosition(30);
  progress.SetLine(2, "Xử lý các phương án tải và nhóm tải. ");
  if (!ArrangeLoadGroups(model)) return false;
  if (model.LoadGroupCount() == 0) {
    ShowNotice("Chưa có nhóm tải nào để tổ hợp.");
    return false;
  }
  // Despite its name this is a group number: it indexes LoadGroups. 0 means none was chosen, and
  // group 1 is taken. It has to be set before GroupsFitTheReactions, whose check includes that the
  // long-term group exists.
  if (model.LongTermLoadCase == 0) model.LongTermLoadCase = 1;
  if (!TellIdleLoadGroups(model)) return false;
  if (!GroupsFitTheReactions(model)) return false;
  progress.SetPosition(60);
  progress.SetLine(3, "Tổ hợp nội lực và ghi kết quả tính toán. ");

  std::string base = StripExtension(model.ModelPath);
  if (base.empty()) base = model.ModelPath;
  ReactionRun run{model, model.Foundations, std::vector<KMong>(1), ReportFile(base + ".thn"),
                  ReportFile(base + ".tp1"), 0, {}};
  run.thn.Write(ReactionReportHead(model));
  // Rows left by an earlier reading would otherwise be taken for this one's.
  model.ReactionLists[0].clear();
  const bool read = run.ReadJoints();
  // Told even when the reading failed part way, before the result is looked at.
  TellReactionsOfUnknownJoints(run.unknown);
  model.ReactionLists[0].clear();
  model.ReactionLists[1].clear();
  // The reports and the foundation table of the previous run stay unless
  // this one came through.
  if (!read) return false;
  if (run.joints == 0 && GivesReactions(model.SourceProgram)) {
    ShowNotice("Tệp tin kết quả " + model.AnalysisDataPath + " không có phản lực liên kết nào.");
    return false;
  }

  bool ok = run.thn.Replace();
  // Replace stands on the left of && so that the second report is put in place even when the first
  // could not be; the other order would skip it.
  ok = run.tp1.Replace() && ok;
  // The foundations are taken over even if a report could not be written; that failure shows only
  // in the returned value.
  model.Foundations = std::move(run.foundations);
  // A design made on the earlier reactions is cleared, and said so.
  ResultBuilt(model, KeptResult::Reactions);
  // Works on the table just moved into the model, and fills the column sections that
  // FoundationLoadText prints below.
  BuildFoundationColumns(model);
  BuildTieBeams(model);
  if (model.FoundationCount() != 0) {
    ReportFile mong(base + ".mong");
    mong.Write(FoundationLoadText(model));
    ok = mong.Replace() && ok;
  }
  return ok;
}

}  // namespace

bool CombineSupportReactions(Model& model) {
  // Checked before the progress display begins, so this early return has nothing to close.
  if (ModelFileChangedSinceOpening(model)) return false;
  ProgressSink& progress = Progress();
  progress.Begin("ZEB - Tổ hợp nội lực theo TCVN2737-95");
  // The result is kept instead of returned at once, so that Finish answers Begin on failure too.
  const bool ok = Run(model);
  progress.SetPosition(100);
  progress.Finish();
  return ok;
}

// Combines the joint in JointReactionBuffer. Every group is evaluated first; then for each of the
// six components the groups giving the largest and the smallest value are found, and the full row
// of each is stored, so the other five components are those acting together with the extreme.
// Without groups the buffer's results stay as they were.
void CombineNodeReactions(Model& model) {
  JointReactionRecord& b = model.JointReactionBuffer;
  const std::size_t groups = model.LoadGroupCount();
  if (groups == 0) return;
  if (model.LongTermLoadCase == 0) model.LongTermLoadCase = 1;
  // A null row counts as zero forces in the evaluation, so a case outside the record adds nothing.
  const auto rowOf = [&b](int c) -> const float* {
    return c >= 1 && c <= kMaxReactionCases ? b.JointReactions[static_cast<std::size_t>(c)].data() : nullptr;
  };
  const std::vector<std::uint8_t> perExtreme = GroupsReadPerExtreme(model);
  // Filled only for groups read per extreme. The others keep default readings, which the helpers
  // below ignore.
  std::vector<GroupBounds<6>> bounds(groups + 1);
  for (std::size_t g = 1; g <= groups; ++g) {
    Knhomtai& group = model.LoadGroups[g];
    // Computed for per-extreme groups as well: the long-term row and NodeGroupRows use the group
    // as it stands.
    const auto v = LoadGroupValues<6>(group, 6, rowOf);
    for (std::size_t k = 0; k < 6; ++k) group.GroupResult[k] = static_cast<float>(v[k]);
    if (perExtreme[g] != 0) bounds[g] = LoadGroupBounds<6>(group, 6, rowOf);
  }
  // A group read per extreme gives each component its own largest and
  // smallest value.
  const auto up = [&](std::size_t g, std::size_t k) {
    return perExtreme[g] != 0 ? static_cast<float>(bounds[g].high[k]) : model.LoadGroups[g].GroupResult[k];
  };
  const auto down = [&](std::size_t g, std::size_t k) {
    return perExtreme[g] != 0 ? static_cast<float>(bounds[g].low[k]) : model.LoadGroups[g].GroupResult[k];
  };
  const auto rowOfExtreme = [&](std::size_t g, const GroupReading& reading) {
    return perExtreme[g] != 0 ? LoadGroupRow<ForceRow>(model.LoadGroups[g], 6, rowOf, reading)
                              : model.LoadGroups[g].GroupResult;
  };
  const auto nameOfExtreme = [&](std::size_t g, const GroupReading& reading) {
    return perExtreme[g] != 0 ? ReadingName(model.LoadGroups[g], reading) : model.LoadGroups[g].Name;
  };
  // Groups of factors 0 only take no part.
  const std::vector<std::uint8_t> acts = GroupsInTheExtremes(model);
  // The search ends because GroupsInTheExtremes marks every group when none acts.
  std::size_t firstActing = 1;
  while (acts[firstActing] == 0) ++firstActing;
  for (std::size_t k = 0; k < 6; ++k) {
    // Starting from a real group, not from 0, keeps the extremes right when all values have one
    // sign: of -8 and -3 the largest is -3, with its own group. Of 10, 25 and 25 the second group
    // governs.
    std::size_t high = firstActing, low = firstActing;
    for (std::size_t g = firstActing + 1; g <= groups; ++g) {
      if (acts[g] == 0) continue;
      // Strict: of equal values the lower group stays.
      if (up(g, k) > up(high, k)) high = g;
      if (down(g, k) < down(low, k)) low = g;
    }
    // The reading belongs to component k, so evaluating the row with it gives back the extreme at
    // k and the matching values of the other components.
    const ForceRow highRow = rowOfExtreme(high, bounds[high].highReading[k]);
    const ForceRow lowRow = rowOfExtreme(low, bounds[low].lowReading[k]);
    b.ReactionMax[k] = highRow[k];
    b.ReactionMin[k] = lowRow[k];
    // A byte is enough because group numbers stay within kMaxLoadGroups, 255.
    b.ReactionMaxGroups[k] = static_cast<std::uint8_t>(high);
    b.ReactionMinGroups[k] = static_cast<std::uint8_t>(low);
    // Component k fills rows 2k + 1 and 2k + 2: FZ, k = 2, goes to rows 5 and 6, the order of
    // kCodes.
    b.ReactionRows[2 * k + 1] = highRow;
    b.ReactionRows[2 * k + 2] = lowRow;
    b.ReactionCombinationNames[2 * k + 1] = nameOfExtreme(high, bounds[high].highReading[k]);
    b.ReactionCombinationNames[2 * k + 2] = nameOfExtreme(low, bounds[low].lowReading[k]);
  }
  // Takes the group with its terms at their own factors, not an extreme reading.
  if (model.LongTermLoadCase <= groups) b.ReactionLongTerm = model.LoadGroups[model.LongTermLoadCase].GroupResult;
}

void BuildFoundationColumns(Model& model) {
  const double metre = LengthUnitFactor(kLengthM, model.LengthUnit);
  // Converted from metres to the model's unit: with a factor of 1000, for millimetres, 0.22
  // becomes 220.
  const auto noColumnSize = static_cast<float>(kNoColumnSize * metre);
  const auto noColumnHeight = static_cast<float>(kNoColumnHeight * metre);
  for (std::size_t f = 1; f <= model.FoundationCount(); ++f) {
    KMong& foundation = model.Foundations[f];
    foundation.Picked = 0;
    const auto joint = static_cast<std::uint32_t>(foundation.Joint);
    const Kpt* column = nullptr;
    for (std::size_t e = 1; e <= model.ElementCount() && column == nullptr; ++e) {
      const Kpt& element = model.Elements[e];
      if (element.JointI != joint && element.JointJ != joint) continue;
      // Both ends are checked before Nodes is indexed with them, and the length before it divides
      // below.
      if (element.JointI == 0 || element.JointJ == 0 || element.JointI > model.NodeCount() ||
          element.JointJ > model.NodeCount() || element.Length <= 0) {
        continue;
      }
      const KNode& a = model.Nodes[element.JointI];
      const KNode& b = model.Nodes[element.JointJ];
      // The ends may differ in X and in Y by less than 1% of the length each: over 4 m, an offset
      // of 3 cm (0.0075) passes and one of 5 cm (0.0125) does not.
      if (std::fabs(b.X - a.X) / element.Length < 0.01f && std::fabs(b.Y - a.Y) / element.Length < 0.01f) {
        column = &element;
      }
    }
    Kcotmong block;
    // Read now because the block list is replaced at the end of the loop. Blocks count from 1, so
    // a size above 1 means there is one to take from.
    if (foundation.ColumnBlocks.size() > 1) {
      // Where the engineer placed the block on the cap stays.
      block.BlockOffsetX = foundation.ColumnBlocks[1].BlockOffsetX;
      block.BlockOffsetY = foundation.ColumnBlocks[1].BlockOffsetY;
    }
    block.BlockLoads = foundation.ReactionRows;
    if (column != nullptr) {
      // The station at the foundation's end: the first when the column starts at this joint,
      // otherwise the last. With no sections, size() - 1 wraps to a huge number, fails the next
      // test and leaves a blank section.
      const std::size_t station = column->JointI == joint ? 1 : column->Sections.size() - 1;
      foundation.ColumnSection = station < column->Sections.size() ? column->Sections[station] : KSection{};
      KSection& section = foundation.ColumnSection;
      if (section.Shape == kShapeRectangle) {
        block.BlockShape = 0;
        block.BlockSize1 = section.Width;
        block.BlockSize2 = section.Depth;
      } else if (section.Shape == kShapeRound) {
        // A round block carries its diameter in BlockSize2.
        block.BlockShape = 4;
        block.BlockSize2 = section.OuterDiameter;
      } else {
        section.Shape = kShapeRectangle;
        block.BlockShape = 0;
        block.BlockSize1 = noColumnSize;
        block.BlockSize2 = noColumnSize;
      }
      block.BlockHeight = column->Length;
      block.BlockRotation = column->AxisAngle;
    } else {
      // Clears the section that a foundation kept from an earlier run may still carry.
      foundation.ColumnSection = KSection{};
      block.BlockShape = 0;
      block.BlockSize1 = noColumnSize;
      block.BlockSize2 = noColumnSize;
      block.BlockHeight = noColumnHeight;
    }
    // Entry 0 is the placeholder; the column's block becomes number 1, and blocks from earlier
    // runs are gone.
    foundation.ColumnBlocks.assign(1, Kcotmong{});
    foundation.ColumnBlocks.push_back(std::move(block));
  }
}

// Finds the lowest foundation level, collects the joints lying at it, and turns every element with
// both ends among them into a tie beam. The table is rebuilt whole, keeping the parameters of
// elements that had an entry before.
void BuildTieBeams(Model& model) {
  // A tie beam joins two foundations: supports at the foundations' level,
  // the lowest supported joints. A joint held higher up (a basement wall's
  // lateral hold, say) carries no foundation, and the columns and beams
  // reaching it stay what the engineer designed them as.
  float level = 0;
  // The first valid joint sets the level. A minimum started from 0 would stay at 0 when all
  // supports lie above it.
  bool anyLevel = false;
  for (std::size_t f = 1; f <= model.FoundationCount(); ++f) {
    const auto joint = static_cast<std::size_t>(model.Foundations[f].Joint);
    if (joint < 1 || joint > model.NodeCount()) continue;
    level = anyLevel ? std::min(level, model.Nodes[joint].Z) : model.Nodes[joint].Z;
    anyLevel = true;
  }
  // Grows with the level but never falls to zero: at level -3 it is 0.0004, so a joint at -2.9998
  // counts and one at -2.99 does not.
  const float tolerance = 1e-4f * (1 + std::fabs(level));
  std::vector<std::uint32_t> supported;
  for (std::size_t f = 1; f <= model.FoundationCount(); ++f) {
    const auto joint = static_cast<std::size_t>(model.Foundations[f].Joint);
    if (joint >= 1 && joint <= model.NodeCount() && model.Nodes[joint].Z <= level + tolerance)
      supported.push_back(model.Nodes[joint].Number);
  }
  // binary_search below needs the numbers in order.
  std::sort(supported.begin(), supported.end());
  const auto isSupported = [&](std::uint32_t position) {
    return position >= 1 && position <= model.NodeCount() &&
           std::binary_search(supported.begin(), supported.end(), model.Nodes[position].Number);
  };
  std::vector<KDamGiang> beams(1);
  std::string designed;
  bool framed = false;  // a frame beam or column became a tie beam
  // As with the foundations, at most 65535 beams beside the placeholder.
  for (std::size_t e = 1; e <= model.ElementCount() && beams.size() <= 65535; ++e) {
    Kpt& element = model.Elements[e];
    if (!isSupported(element.JointI) || !isSupported(element.JointJ)) continue;
    // A member given design data is designed with the foundations from now
    // on: the engineer is told which.
    if (element.MemberKind != kMemberTieBeam && element.DesignKind != kDesignNone)
      designed += " " + std::to_string(element.Number);
    KDamGiang beam;
    beam.SubgradeModulus = DefaultSubgradeModulus(model);
    for (std::size_t t = 1; t <= model.TieBeamCount(); ++t) {
      // An earlier beam is recognised by its element's position in the model.
      if (model.TieBeams[t].Element == e) {
        beam = model.TieBeams[t];  // its parameters stay
        break;
      }
    }
    beam.Element = static_cast<std::uint32_t>(e);
    beam.Picked = 0;
    beams.push_back(beam);
    // Designed with the foundations, not as a beam or a column.
    framed = framed || element.MemberKind == kMemberBeam || element.MemberKind == kMemberColumn;
    // Set last, because the tests for `designed` and `framed` need the kind the element had
    // before. On a later run it is already a tie beam, so it is not reported again.
    element.MemberKind = kMemberTieBeam;
  }
  model.TieBeams = std::move(beams);
  // Frame drawing data taken before would draw it as the frame member it no
  // longer is: they are taken again first.
  if (framed) ResultChanged(model, KeptResult::FrameDesign);
  if (!designed.empty())
    ShowNotice("Các phần tử sau nối hai móng ở cao độ móng và được chuyển thành giằng móng, số liệu thiết kế "
               "cấu kiện của chúng không còn dùng:" + designed);
}

// The legend explains the codes from kCodes that end each row's combination name.
std::string ReactionReportHead(const Model& model) {
  std::string out;
  Line(out, "Kết quả   : " + PadLeft("Tổ hợp phản lực nút", 30));
  Line(out, "Tiêu chuẩn: " + PadLeft("TCVN 2737-95 Tải trọng tác động", 30));
  Line(out, "-----------------");
  Line(out, "Số trường hợp tải trọng  : " + std::to_string(model.LoadCaseCount));
  Line(out, "Thành phần nội lực tổ hợp: ");
  for (const char* legend :
       {"-FX lớn nhất    :FXLN", "-FX nhỏ nhất    :FXNN", "-FY lớn nhất    :FYLN", "-FY nhỏ nhất    :FYNN",
        "-FZ lớn nhất    :FZLN", "-FZ nhỏ nhất    :FZNN", "-Mô men lớn nhất:MXLN", "-Mô men nhỏ nhất:MXNN",
        "-Mô men lớn nhất:MYLN", "-Mô men nhỏ nhất:MYNN", "-Mô men lớn nhất:MZLN", "-Mô men nhỏ nhất:MZNN"}) {
    Line(out, legend);
  }
  Line(out, "");
  Line(out, "NUT     FX        FY        FZ        MX        MY        MZ         Tổ hợp");
  return out;
}

// Text for the joint last combined: up to twelve rows, each with the combination name and code
// that produced it.
std::string NodeReactionRows(const Model& model) {
  const JointReactionRecord& b = model.JointReactionBuffer;
  std::string out = b.JointLabel + "---";
  bool any = false;
  for (std::size_t e = 1; e <= 12; ++e) {
    const ReactionRow& row = b.ReactionRows[e];
    // Only the component the row is the extreme of decides: row 8, MXNN, is left out when its MX,
    // component (8 - 1) / 2 = 3, is below 0.001 in size, however large the other five are.
    if (std::fabs(row[(e - 1) / 2]) < 0.001f) continue;
    any = true;
    for (float v : row) out += PadLeft(F3(v), 10);
    out += PadLeft(" " + b.ReactionCombinationNames[e] + "-" + kCodes[e], 14);
    out += kEnd;
    out += kEnd;
  }
  // A joint without a row still ends its line, so the next one starts anew.
  if (!any) out += kEnd;
  return out;
}

// GroupResult holds only the joint last combined, so this must run before the next one. The values
// are the groups as they stand; an extreme read with relieved terms need not appear among them.
std::string NodeGroupRows(const Model& model) {
  std::string out;
  Line(out, model.JointReactionBuffer.JointLabel + "---");
  for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    std::string row;
    for (float v : group.GroupResult) row += PadLeft(F3(v), 10);
    Line(out, row + PadLeft(group.Name, 15));
  }
  Line(out, "");
  return out;
}

std::string FoundationLoadText(const Model& model) {
  // Two rows, largest and smallest, for each force component of the problem kind: six components
  // give all twelve.
  const int rows = 2 * ComponentCountOf(model.ProblemKind);
  std::string out;
  Line(out, "     SOMONG=" + std::to_string(model.FoundationCount()) + "," + std::to_string(rows));
  for (std::size_t f = 1; f <= model.FoundationCount(); ++f) {
    const KMong& foundation = model.Foundations[f];
    const auto joint = static_cast<std::size_t>(foundation.Joint);
    // A joint outside the model prints as a blank node, so the number of entries still matches the
    // count in the heading.
    const KNode node = joint >= 1 && joint <= model.NodeCount() ? model.Nodes[joint] : KNode{};
    std::string line = PadLeft(std::to_string(node.Number), 5) + " TDO=" + General(node.X) + "," + General(node.Y) +
                       "," + General(node.Z);
    const KSection& s = foundation.ColumnSection;
    if (s.Shape == kShapeRound) {
      line += " TDIEN=TR," + General(s.OuterDiameter) + "," + General(s.WallThickness);
    } else {
      line += " TDIEN=CN," + General(s.Width) + "," + General(s.Depth);
    }
    Line(out, line);
    for (int e = 1; e <= rows; ++e) {
      std::string values;
      for (float v : foundation.ReactionRows[static_cast<std::size_t>(e)]) values += PadLeft(F3(v), 10) + " ";
      Line(out, values);
    }
  }
  return out;
}

}  // namespace zeb
