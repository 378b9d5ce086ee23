/*
 * Turns a file dialog's filter text into descriptions with masks, tests file names against those
 * masks and joins a folder with a typed name. Parsing cuts the text at "|" and each mask part at
 * ";", trimming the pieces. Matching settles the special masks first and leaves the others to the
 * wildcard matcher. No state is kept between calls.
 */
#include "project/file_filter.h"

#include <cctype>

#include "core/text.h"

namespace zeb {
namespace {

std::string Trim(std::string text) {
  TrimBlanks(text);
  return text;
}

// Empty parts are kept ("a||b" gives three), so descriptions and masks stay paired by position.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Glob(const char* name, const char* mask) {
  // Iterative wildcard match with one back-track point for the last "*".
  const char* star = nullptr;
  const char* resume = nullptr;
  // On a mismatch the last "*" takes one more character and matching resumes behind it: with
  // "*.std", "A.B.STD" fails at "B" after the first dot, then matches from the second.
  while (*name) {
    if (*mask == '*') {
      star = mask++;
      resume = name;
    } else if (*mask == '?' || (*mask && Lower(*mask) == Lower(*name))) {
      ++mask;
      ++name;
    } else if (star) {
      mask = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*mask == '*') ++mask;
  return *mask == '\0';
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter) {
  std::vector<FileFilterEntry> entries;
  if (Trim(filter).empty()) return entries;
  const std::vector<std::string> parts = Split(filter, '|');
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    FileFilterEntry entry;
    entry.description = Trim(parts[i]);
    if (i + 1 < parts.size()) {
      for (const std::string& mask : Split(parts[i + 1], ';')) {
        const std::string trimmed = Trim(mask);
        if (!trimmed.empty()) entry.masks.push_back(trimmed);
      }
    }
    if (entry.masks.empty()) entry.masks.push_back("*.*");
    entries.push_back(entry);
  }
  return entries;
}

bool MatchesFileMask(const std::string& name, const std::string& mask) {
  // These masks must not reach Glob, where "*.*" would demand a dot and "*." a name ending in one.
  if (mask == "*.*" || mask == "*") return true;
  if (mask == "*.") return name.find('.') == std::string::npos;
  return Glob(name.c_str(), mask.c_str());
}

bool MatchesAnyFileMask(const std::string& name, const std::vector<std::string>& masks) {
  for (const std::string& mask : masks)
    if (MatchesFileMask(name, mask)) return true;
  return false;
}

std::string JoinDialogPath(const std::string& folder, const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace zeb
