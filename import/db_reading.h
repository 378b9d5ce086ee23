#pragma once

// What the readers of analysis databases share: opening the model's database
// and one of its tables, and taking values of the current row so that a value
// that does not convert is reported with its table, row and column and the
// reading of that table stops cleanly.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "db/database.h"

namespace zeb {

// Opens the analysis program's database; on failure shows why and gives nullptr.
std::unique_ptr<db::Database> OpenModelDatabase(const std::filesystem::path& path);

// Opens a table the caller has found in the table list; on failure shows why.
std::unique_ptr<db::Table> OpenDbTable(db::Database& database, std::string_view name);

// The notice for a value of the current row that does not convert.
std::string BadValueText(const db::Table& table, const db::Column& column);

// The notice for a connectivity row (the current one) whose element names
// a joint the joint table lacks: the reading of the table ends there, the
// element and the rows after it unread.
std::string MissingJointText(const db::Table& table, std::uint32_t element, std::int64_t joint);

// Values of the current row. On failure each shows BadValueText and returns
// false; the caller then stops reading the table.
bool GetInteger(const db::Table& table, const db::Column& column, std::int64_t& value);
bool GetReal(const db::Table& table, const db::Column& column, double& value);
bool GetText(const db::Table& table, const db::Column& column, std::string& value);

// An object number of the analysis program (joint, frame, area): a whole
// number from 0 to 4294967295. False without a notice otherwise.
bool ToObjectNumber(std::int64_t value, std::uint32_t& number);

// The materials of an analysis database that are designed as steel: those
// its material tables ("Material Properties ...") give a steel type, and
// the programs' own material STEEL unless a table gives it another type.
// A member whose section is of such a material is a steel member.
std::set<std::string> SteelMaterialsOf(db::Database& database);

// A progress-bar position from 5 to 95 for row i of n.
int RowProgress(std::int64_t i, std::int64_t n);

}  // namespace zeb
