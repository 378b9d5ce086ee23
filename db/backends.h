#pragma once

// The backends behind OpenDatabase; not for readers.

#include "db/database.h"

namespace zeb::db {

std::unique_ptr<Database> OpenMdbReader(const std::filesystem::path& path, std::string& error);
std::unique_ptr<Database> OpenSqliteReader(const std::filesystem::path& path, std::string& error);

}  // namespace zeb::db
