#pragma once

// The file dialogs' type lists: reading a filter text and matching file names against its masks.

#include <string>
#include <vector>

namespace zeb {

// One entry of a file dialog's type list: its text and its masks.
struct FileFilterEntry {
  std::string description;
  std::vector<std::string> masks;  // "*.STD", "*." (no extension), "*.*"
};

// Reads a filter text of description and mask pairs separated by "|"
// ("Tệp tin SL QIX (*.QIX)|*.QIX|Tất cả các tập tin (*.*)|*.*"); a mask part
// may hold several masks separated by ";". Blanks around parts are dropped;
// a description without its mask gets "*.*".
std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter);

// Whether a file name (without folder) matches a mask. Letters compare
// without regard to case, since the analysis programs' files come from
// Windows; "*" and "?" are wildcards; "*." matches a name without extension
// and "*.*" matches every name.
bool MatchesFileMask(const std::string& name, const std::string& mask);
bool MatchesAnyFileMask(const std::string& name, const std::vector<std::string>& masks);

// The path that the file dialog's OK produces: the folder, one "/" and the
// typed name; a typed absolute path stands as it is.
std::string JoinDialogPath(const std::string& folder, const std::string& name);

}  // namespace zeb
