#pragma once

// The unit words the analysis programs write (a SAP2000 SYSTEM line's
// LENGTH= and FORCE=, a database's "KN-M", "Tonf, m, C"), read in one place,
// and the telling of a model file whose units differ from those a project
// file or the model information gave.

#include <cstdint>
#include <string>

namespace zeb {

// The unit a word names: its code, 0 for a word the analysis programs write
// that this program cannot hold (FT, LB), -1 for no unit word at all.
int LengthUnitOfWord(const std::string& upperWord);
int ForceUnitOfWord(const std::string& upperWord);

// Cuts a database's units text, trimmed and upper-cased, into its force and
// length words: "KN-M" at its first "-", "KN, M, C" at its commas (the
// temperature after the second is dropped). False when the text holds
// neither cut ("TONM", "TON/M", empty): it cannot be taken apart.
bool SplitDatabaseUnits(const std::string& upperText, std::string& force, std::string& length);

// "m", "cm", "mm", "in"; "T", "kG", "g", "kN", "N", "kip".
std::string LengthUnitWord(int unit);
std::string ForceUnitWord(int unit);

// The units a model file declares are the model's. Where `unit` already
// holds another (the project file's or the model information's), the
// engineer is told both, with the file, and the file's is taken.
void TakeFileUnit(std::uint8_t& unit, int fileUnit, bool length, const std::string& path);

}  // namespace zeb
