#include "membersheet/export_driver.h"

#include <cmath>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "membersheet/column_geometry.h"
#include "membersheet/drawing_file.h"
#include "membersheet/member_reader.h"
#include "membersheet/schedule_rows.h"

namespace zeb {

namespace fs = std::filesystem;

std::string MemberDrawingBase(const std::string& memberFilePath) { return StripExtension(memberFilePath); }

std::string SettingsFilePathFor(const std::string& memberFilePath) {
  const std::string base = StripExtension(memberFilePath);
  return base == memberFilePath ? memberFilePath + ".ts" : base + ".tso";
}

std::vector<int> ProgressStepPositions(int share, int members, int offset) {
  std::vector<int> positions;
  if (members <= 0) return positions;
  const int steps = static_cast<int>(std::nearbyint(static_cast<double>(share) / members));
  for (int k = 1; k <= steps; ++k) positions.push_back(offset + 10 * k);
  return positions;
}

namespace {

void Step(int share, int members, int offset) {
  for (const int p : ProgressStepPositions(share, members, offset)) Progress().SetPosition(p);
}

enum class DrawingKind { kBeams, kColumns, kCombined };

// Builds one drawing in memory and writes it whole.
bool WriteDrawing(MemberSheetRun& run, const std::string& file, DrawingKind kind, int share, int members,
                  int offset) {
  std::string out;
  run.DimensionBlockCount = 0;
  WriteDxfHeader(out);
  WriteDxfTables(out, run.tables);
  Step(share, members, offset);
  switch (kind) {
    case DrawingKind::kBeams:
      WriteBeamBlocks(out, run);
      WriteBeamEntities(out, run);
      break;
    case DrawingKind::kColumns:
      WriteColumnBlocks(out, run);
      WriteColumnEntities(out, run);
      break;
    case DrawingKind::kCombined:
      WriteCombinedBlocks(out, run);
      WriteCombinedEntities(out, run);
      break;
  }
  SetDrawnExtents(out);
  if (!WriteFileReplacing(file, out)) {
    ShowNotice("Không ghi được tệp tin " + file);
    return false;
  }
  Step(share, members, offset + share);
  return true;
}

// The schedule rows renumber the marks that every drawing of the file prints,
// so they are built before anything is drawn.
bool BuildAllBeamScheduleRows(MemberSheetRun& run) {
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    if (!BuildBeamScheduleRows(run, b)) return false;
  }
  return true;
}

// The column file's marks: runs first, then the schedule rows; and the
// checks that stop a drawing which would mislead.
bool PrepareColumnDrawing(MemberSheetRun& run) {
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    MarkColumnBarRuns(run.MemberColumns[c]);
    if (!BuildColumnScheduleRows(run, c)) return false;
  }
  return CheckColumnDrawing(run);
}

// The one-file drawing: the schedule comes from the segments as read, the
// drawing from the joined ones.
bool PrepareCombinedDrawing(MemberSheetRun& run) {
  for (int c = 1; c <= run.MemberColumnCount; ++c) MarkColumnBarRuns(run.MemberColumns[c]);
  if (!BuildCombinedScheduleRows(run)) return false;
  JoinColumnSegments(run.MemberColumns, run.MemberColumnCount);
  return CheckColumnDrawing(run);
}

bool WriteAll(MemberSheetRun& run) {
  const std::string base = MemberDrawingBase(run.MemberFilePath);
  const int beams = run.MemberBeamCount, columns = run.MemberColumnCount;
  if (beams > 0 && columns == 0) {
    return ReadMemberBeams(run) && BuildAllBeamScheduleRows(run) &&
           WriteDrawing(run, base + "_dam.dxf", DrawingKind::kBeams, 50, beams, 0);
  }
  if (beams == 0 && columns > 0) {
    return ReadMemberColumns(run) && PrepareColumnDrawing(run) &&
           WriteDrawing(run, base + "_cot.dxf", DrawingKind::kColumns, 50, columns, 0);
  }
  if (beams == 0 && columns == 0) return true;
  if (run.MemberDrawMode == 0) {
    if (!ReadMemberBeamsAndColumns(run) || !BuildAllBeamScheduleRows(run)) return false;
    // The beam drawing sees beams only, the column drawing columns only.
    run.MemberColumnCount = 0;
    if (!WriteDrawing(run, base + "_dam.dxf", DrawingKind::kBeams, 25, beams, 0)) return false;
    run.MemberColumnCount = columns;
    run.MemberBeamCount = 0;
    const bool ok = PrepareColumnDrawing(run) && WriteDrawing(run, base + "_cot.dxf", DrawingKind::kColumns, 25, columns, 50);
    run.MemberBeamCount = beams;
    return ok;
  }
  if (run.MemberDrawMode == 1) {
    return ReadMemberBeamsAndColumns(run) && PrepareCombinedDrawing(run) &&
           WriteDrawing(run, base + "_damcot.dxf", DrawingKind::kCombined, 50, beams + columns, 0);
  }
  ShowNotice("Tệp tin " + run.MemberFilePath + ", dòng 2: chế độ vẽ " + std::to_string(run.MemberDrawMode) +
             " (chỉ có 0 hoặc 1).");
  return false;
}

}  // namespace

bool WriteMemberDrawings(MemberSheetRun& run) {
  Progress().Begin(kMemberSheetCaption);
  Progress().SetLine(1, kMemberSheetProgressText);
  Progress().SetPosition(0);
  const bool ok = WriteAll(run);
  if (ok) Progress().SetPosition(100);
  Progress().Finish();
  return ok;
}

int Chay(MemberSheetRun& run, const fs::path& folder) {
  std::vector<std::string> lines;
  const fs::path sys = folder / "zeb.sys";
  std::error_code ec;
  if (!fs::is_regular_file(sys, ec) || !ReadAllLines(sys, lines)) {
    ShowNotice("Không thấy tệp tin zeb.sys");
    return 1;
  }
  fs::path member = lines.empty() ? fs::path() : fs::path(lines.front());
  if (member.is_relative() && !member.empty()) member = folder / member;
  run.MemberFilePath = member.string();
  run.SettingsFilePath = SettingsFilePathFor(run.MemberFilePath);
  // Member files left beside a model whose design or data changed after
  // them would be drawn as its design: the model's kept marks say so.
  if (const std::string stale = KeptFileStaleText(StripExtension(run.MemberFilePath), KeptResult::FrameDrawingData);
      !stale.empty()) {
    ShowNotice(stale);
    return 1;
  }
  if (!ReadMemberFileHeader(run)) return 1;
  return WriteMemberDrawings(run) ? 0 : 1;
}

}  // namespace zeb
