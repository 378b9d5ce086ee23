#pragma once

// The boreholes with their soil layers and the pile types of a project live
// beside the model in the database `<model>_coly.sqlite`: table MuiKhoanCL,
// one row per soil layer (the borehole's own values repeated in each of its
// rows), and table Coc, one row per pile type. Names of soil kinds, states,
// shapes, installation methods, capacity methods, grades and steel groups
// are stored as texts; the readers turn them back into the records' codes.
// Table DonVi records, in one row, the length and force units the numbers
// were written in (the model's at the save); the readers convert them into
// the model's units, so a database written beside a model in kN and metres
// gives a model in tonnes and centimetres the same soil and piles. Cone
// resistance qc (kG/cm2), bar diameters (mm), angles, counts and ratios
// keep their own units.
//
// The model opening reads both after the project file's blocks:
//   ReadSoilLayers(model, SoilPileDatabaseToRead(model.ModelPath));
//   ReadPiles(model, SoilPileDatabaseToRead(model.ModelPath));

#include <array>
#include <filesystem>
#include <string>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "db/database.h"

namespace zeb {

// The units a database's numbers are in: length and force codes.
struct SoilPileUnits {
  int Length = kLengthM;
  int Force = kForceT;
};

// The model's units as the foundation design counts them: codes outside
// the lists as metres and tonnes.
SoilPileUnits SoilPileUnitsOf(const Model& model);

// Writes the one row of table DonVi; false with the reason when the
// database lacks the table or refuses the row (a database never goes out
// without the units of its numbers).
bool WriteSoilPileUnits(db::WritableDatabase& database, const SoilPileUnits& units, std::string& error);

// `<model>_coly.sqlite`: the model path without the extension of its file
// name, followed by "_coly.sqlite".
std::filesystem::path SoilPileDatabasePathFor(const std::filesystem::path& modelPath);

// The database the model opening reads: `<model>_coly.sqlite` when it is
// there, else the Access database `<model>_coly.mdb` of older projects when
// that is there (the save then writes the .sqlite beside it), else the
// .sqlite path, which reads as no soil data.
std::filesystem::path SoilPileDatabaseToRead(const std::filesystem::path& modelPath);

// Empties Boreholes, then refills it from the table MuiKhoanCL, its
// lengths, unit weights and strengths turned from the units DonVi records
// into the model's. False when
// the database or the table is missing (no message: a project without soil
// data has neither). A database that is there but cannot be read whole (not
// a database, or a damaged one) is told, and the next save asks before it
// replaces it. A value that cannot be read, or a name outside its list,
// keeps what the row before left (a row without a borehole name is left
// out): each is told with its row and field, every other row is read, and
// the next save asks first.
bool ReadSoilLayers(Model& model, const std::filesystem::path& database);

// Empties PileTypes, then refills it from the table Coc, sizes, lengths and
// capacities turned into the model's units as above. False when the
// table is missing in a database that exists; a missing database is no
// failure. A database that records no units (an older one, or an Access
// database of older projects) is read in the model's units and, once
// ReadSoilLayers has read it too, the engineer is told so once, naming the
// units; where its depths and pile sizes cannot be in the model's length
// unit (its deepest borehole under a metre or hundreds of metres deep, a
// pile section under 10 cm or over 3 m, or every pile type longer than
// every borehole) but can in another, the same notice names the unit they
// seem to be in and the factor. Grades and steel groups are found among the tables' names. Every
// row is a pile type: a value that cannot be read (taken as 0) or a name
// outside its list (taken as the default) is told with its row and field,
// and the next save asks first.
bool ReadPiles(Model& model, const std::filesystem::path& database,
               const EngineeringTables& tables = GlobalEngineeringTables());

// The same from a database that is open (or from another table source);
// `database` names it in the messages. False when the table is missing.
bool ReadSoilLayers(Model& model, db::Database& source, const std::filesystem::path& database);
bool ReadPiles(Model& model, db::Database& source, const std::filesystem::path& database,
               const EngineeringTables& tables = GlobalEngineeringTables());

}  // namespace zeb
