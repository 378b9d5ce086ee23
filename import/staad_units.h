#pragma once

// The units of a STAAD-III file: each UNIT line sets the units of the values
// after it until the next, and the output prints the units of each force
// table in the line "ALL UNITS ARE -- <force> <length>" of its page header.
// Values are turned into the model's units, the units of the first UNIT line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zeb {

// Units named by a line: a model unit code and how many of it one unit of
// the line makes (a foot is 12 inches); code 0 where the line names none.
struct StaadUnits {
  int length = 0;
  double lengthSize = 1;
  int force = 0;
  double forceSize = 1;
};

// Reads the words of a unit line (the words after UNIT, or after "ALL UNITS
// ARE --") into units, in any order; a word that names no unit is added to
// unknown. A word is known by its first four letters ("METE", "NEWT").
void ReadStaadUnitWords(std::string_view words, StaadUnits& units, std::vector<std::string>& unknown);

// The factor that turns a length of the given units into the model's length
// unit; 1 where either is not known.
double StaadLengthFactor(const StaadUnits& units, const Model& model);

// The factor that turns a force of the given units into the model's force
// unit; 1 where either is not known.
double StaadForceFactor(const StaadUnits& units, const Model& model);

// The UNIT lines of an input file, in order, with the units in force after
// each (a line naming only a length keeps the force before it).
class StaadUnitTrack {
 public:
  // Reads the file's UNIT lines. With tell, a word that names no unit is
  // told with the file and the line.
  StaadUnitTrack(const std::filesystem::path& path, bool tell);
  // The units in force at a line (1-based): those of the last UNIT line
  // before it.
  StaadUnits At(long line) const;
  // The units of the first UNIT line; false without one.
  bool First(StaadUnits& units) const;

 private:
  std::vector<std::pair<long, StaadUnits>> lines_;
};

}  // namespace zeb
