#pragma once

// The member drawing program's run: reads the hand-over file "zeb.sys" in the
// working folder, the member file its first line names, and writes the
// drawings beside that file:
//   beams only                   <base>_dam.dxf
//   columns only                 <base>_cot.dxf
//   beams and columns, mode 0    <base>_dam.dxf, then <base>_cot.dxf
//   beams and columns, mode 1    <base>_damcot.dxf
//   nothing                      no file
// where <base> is the member path without its file name's extension. Each
// drawing is built whole in memory and written through a temporary file
// beside its target, so a failure never leaves a partial drawing.

#include <filesystem>
#include <string>
#include <vector>

#include "membersheet/member_records.h"

namespace zeb {

// The progress window's caption and text.
inline constexpr const char* kMemberSheetCaption = "Xuất ra bản vẽ thiết kế kỹ thuật";
inline constexpr const char* kMemberSheetProgressText = "Tạo tệp tin bản vẽ dưới dạng *.dxf";

// The name of the drawing-settings file for a member path: "<base>.tso" when
// the file name has an extension, else the path followed by ".ts". The file is
// never read: the default tables are always written.
std::string SettingsFilePathFor(const std::string& memberFilePath);

// The output base: the member path without its file name's extension.
std::string MemberDrawingBase(const std::string& memberFilePath);

// The bar positions of one progress step with share s over n members after
// offset o: o + 10k for k = 1 .. round(s / n) (halves to even); none for n <= 0.
std::vector<int> ProgressStepPositions(int share, int members, int offset);

// Writes the drawings of the run's member file (its counts already read) and
// shows the progress from 0 to 100. False after a message (a reader's, a
// write failure "Không ghi được tệp tin <file>", or a mode other than 0 and 1
// for a file of beams and columns); a drawing that failed is not left behind.
bool WriteMemberDrawings(MemberSheetRun& run);

// The whole run from the working folder `folder`: reads zeb.sys (missing:
// "Không thấy tệp tin zeb.sys"), takes a relative member path from `folder`,
// reads the counts and writes the drawings. Returns the exit status: 0 when
// the run ended normally, 1 after a message that ended it.
int Chay(MemberSheetRun& run, const std::filesystem::path& folder);

}  // namespace zeb
