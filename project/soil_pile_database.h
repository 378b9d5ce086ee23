#pragma once

// The boreholes with their soil layers and the pile types of a project live
// beside the model in the database `<model>_coly.sqlite`: table MuiKhoanCL,
// one row per soil layer (the borehole's own values repeated in each of its
// rows), and table Coc, one row per pile type. Names of soil kinds, states,
// shapes, installation methods, capacity methods, grades and steel groups
// are stored as texts; the readers turn them back into the records' codes.
//
// The model opening reads both after the project file's blocks:
//   ReadSoilLayers(model, SoilPileDatabaseToRead(model.ModelPath));
//   ReadPiles(model, SoilPileDatabaseToRead(model.ModelPath));

#include <array>
#include <filesystem>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "db/database.h"

namespace zeb {

// `<model>_coly.sqlite`: the model path without the extension of its file
// name, followed by "_coly.sqlite".
std::filesystem::path SoilPileDatabasePathFor(const std::filesystem::path& modelPath);

// The database the model opening reads: `<model>_coly.sqlite` when it is
// there, else the Access database `<model>_coly.mdb` of older projects when
// that is there (the save then writes the .sqlite beside it), else the
// .sqlite path, which reads as no soil data.
std::filesystem::path SoilPileDatabaseToRead(const std::filesystem::path& modelPath);

// Empties Boreholes, then refills it from the table MuiKhoanCL. False when
// the database or the table is missing (no message: a project without soil
// data has neither). A database that is there but cannot be read whole (not
// a database, or a damaged one) is told, and the next save asks before it
// replaces it. A value that cannot be read, or a name outside its list,
// keeps what the row before left (a row without a borehole name is left
// out): each is told with its row and field, every other row is read, and
// the next save asks first.
bool ReadSoilLayers(Model& model, const std::filesystem::path& database);

// Empties PileTypes, then refills it from the table Coc. False when the
// table is missing in a database that exists; a missing database is no
// failure. The database's lengths are the model's length unit (it keeps
// none of its own): read after ReadSoilLayers, a database whose depths
// cannot be in that unit (its deepest borehole under a metre or hundreds of
// metres deep, or every pile type longer than every borehole) but can in
// another is told with both units and the factor between them. Grades and steel groups are found among the tables' names. Every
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
