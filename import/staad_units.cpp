#include "import/staad_units.h"

#include <algorithm>

#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "import/text_reading.h"

namespace zeb {

namespace {

struct UnitWord {
  std::string_view word;
  bool isLength;
  int code;
  double size;
};

// The unit words of the command language and of the output's headers, which
// cut them to four letters. Units the model cannot hold are read as a
// multiple of one it can.
constexpr UnitWord kUnitWords[] = {
    {"METER", true, kLengthM, 1},       {"METRES", true, kLengthM, 1},     {"M", true, kLengthM, 1},
    {"CM", true, kLengthCm, 1},         {"MMS", true, kLengthMm, 1},       {"MM", true, kLengthMm, 1},
    {"KM", true, kLengthM, 1000},       {"DME", true, kLengthCm, 10},      {"INCHES", true, kLengthInch, 1},
    {"IN", true, kLengthInch, 1},       {"FEET", true, kLengthInch, 12},   {"FT", true, kLengthInch, 12},
    {"MTON", false, kForceT, 1},        {"KG", false, kForceKg, 1},        {"KGS", false, kForceKg, 1},
    {"KNS", false, kForceKn, 1},        {"KN", false, kForceKn, 1},        {"NEWTON", false, kForceN, 1},
    {"N", false, kForceN, 1},           {"KIP", false, kForceKip, 1},      {"KIPS", false, kForceKip, 1},
    {"POUND", false, kForceKip, 0.001}, {"LBS", false, kForceKip, 0.001},  {"MNS", false, kForceKn, 1000},
};

// A word matches a known word when their first four letters agree (the
// whole words when either is shorter).
bool Matches(std::string_view word, std::string_view known) {
  if (word.size() < 4 || known.size() < 4) return word == known;
  return word.substr(0, 4) == known.substr(0, 4);
}

}  // namespace

void ReadStaadUnitWords(std::string_view words, StaadUnits& units, std::vector<std::string>& unknown) {
  const CountedFields pieces = SplitCountedFields(TrimmedUpper(words), ' ');
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    const std::string& word = pieces[k];
    if (word.empty()) continue;
    const UnitWord* found = nullptr;
    for (const UnitWord& u : kUnitWords) {
      if (Matches(word, u.word)) {
        found = &u;
        break;
      }
    }
    if (found == nullptr) {
      unknown.push_back(word);
    } else if (found->isLength) {
      units.length = found->code;
      units.lengthSize = found->size;
    } else {
      units.force = found->code;
      units.forceSize = found->size;
    }
  }
}

double StaadLengthFactor(const StaadUnits& units, const Model& model) {
  if (units.length == 0 || model.LengthUnit == 0) return 1;
  return units.lengthSize * LengthUnitFactor(units.length, model.LengthUnit);
}

double StaadForceFactor(const StaadUnits& units, const Model& model) {
  if (units.force == 0 || model.ForceUnit == 0) return 1;
  return units.forceSize * ForceUnitFactor(units.force, model.ForceUnit);
}

StaadUnitTrack::StaadUnitTrack(const std::filesystem::path& path, bool tell) {
  TextFile f(path);
  if (!f.Reset()) return;
  StaadUnits now;
  std::string line;
  while (f.ReadLine(line)) {
    // A tab typed between the words parts them as a blank does: a UNIT line
    // passed over would leave the values after it in the units before.
    std::replace(line.begin(), line.end(), '\t', ' ');
    line = TrimmedUpper(line);
    if (!line.starts_with("UNIT") || (line.size() > 4 && line[4] != ' ')) continue;
    std::vector<std::string> unknown;
    ReadStaadUnitWords(std::string_view(line).substr(4), now, unknown);
    if (tell) {
      // A UNIT line without a word, as a cut line leaves it, changes
      // nothing: the values after it would be taken in the units before.
      if (TrimView(std::string_view(line).substr(4)).empty()) {
        ReportBadLine(path, f.LineNumber(), "dòng UNIT không có đơn vị, các số sau dòng được đọc theo đơn vị trước đó");
      }
      for (const std::string& word : unknown) {
        ReportBadLine(path, f.LineNumber(),
                      "không đọc được đơn vị \"" + word + "\", các số sau dòng được đọc theo đơn vị trước đó");
      }
    }
    lines_.emplace_back(f.LineNumber(), now);
  }
}

StaadUnits StaadUnitTrack::At(long line) const {
  StaadUnits units;
  for (const auto& [at, u] : lines_) {
    if (at >= line) break;
    units = u;
  }
  return units;
}

bool StaadUnitTrack::First(StaadUnits& units) const {
  if (lines_.empty()) return false;
  units = lines_.front().second;
  return true;
}

}  // namespace zeb
