#pragma once

// Texts of printing that every window shares: the captions that Qt's own
// print, preview, page set-up and file dialogs take (Qt's translations come
// with no Vietnamese, so the program gives these captions itself), and the
// message of a print that could not start.

#include <string>

namespace zeb {

inline constexpr char kPrintDialogCaption[] = "In ấn";
inline constexpr char kPrintPreviewCaption[] = "Xem trước khi in";
inline constexpr char kPageSetupCaption[] = "Định dạng trang in";
inline constexpr char kFileChooserCaption[] = "Chọn tệp tin";

// What a print that could not start says: "Không in được." for a printer
// (none is installed, or it cannot be opened), or that the output file (a
// PDF file chosen in the print dialog) could not be written.
std::string PrintFailureMessage(const std::string& outputFile);

}  // namespace zeb
