#pragma once

// The province and district list of the load calculators: the wind zone and
// sub-zone of each district. Read from the text list giovung.txt (UTF-8, one
// province a line, its districts on "-" lines below it) and kept in the
// binary files bdgio.dat (wind calculator) and bddongdat.dat (earthquake
// calculators, which use the names only).
//
// A binary file is nothing but 900-byte little-endian records one after
// another: name (a length byte and 20 bytes), 3 zero bytes, the district
// count (int32, 0..30), 30 district names of 21 bytes, 2 zero bytes, 30 zone
// codes (int32: 1..5 for I..V, 0 none) and 30 sub-zone codes (int32: 1 A,
// 2 B, 3 C, 0 none). Names are in the single-byte TCVN 5712 code page so that
// 20 Vietnamese characters fit 20 bytes. Tables here are 1-based, entry 0
// unused.

#include <filesystem>
#include <string>
#include <vector>

namespace zeb {

inline constexpr int kProvinceRecordSize = 900;
inline constexpr int kMaxProvinces = 65;
inline constexpr int kMaxDistricts = 30;
inline constexpr int kMaxProvinceNameChars = 20;

inline constexpr const char* kWindZoneListFile = "giovung.txt";
inline constexpr const char* kWindProvinceFile = "bdgio.dat";
inline constexpr const char* kEarthquakeProvinceFile = "bddongdat.dat";

// One district: its name (UTF-8, at most 20 characters), wind zone code
// (1..5 for I..V, 0 none) and sub-zone code (1 A, 2 B, 3 C, 0 none).
struct DistrictEntry {
  std::string name;
  int zone = 0;
  int subZone = 0;
};

// One province with its districts (1-based, entry 0 unused; at most 30).
struct ProvinceRecord {
  std::string name;
  std::vector<DistrictEntry> districts{1};
  int DistrictCount() const { return static_cast<int>(districts.size()) - 1; }
};

// The province table, 1-based (entry 0 unused), at most 65 provinces.
using ProvinceTable = std::vector<ProvinceRecord>;

// The 900 bytes of one record. A name that does not fit 20 bytes in the code
// page is cut at 20 characters; a character the code page lacks becomes "?".
std::string EncodeProvinceRecord(const ProvinceRecord& record);

// Reads one record from 900 bytes. False, leaving what, when the record
// cannot be right: a name length over 20 or a district count outside 0..30.
bool DecodeProvinceRecord(std::string_view bytes, ProvinceRecord& record, std::string& what);

// Reads a province file into table (emptied first). False when the file
// cannot be opened (no message: the caller goes on without the list) or,
// with a message naming the record, when it is not a whole number of
// records, holds more than 65 records or a record that cannot be right; the
// table is then left empty.
bool ReadProvinceFile(const std::filesystem::path& path, ProvinceTable& table);

// Writes the table's records 1..count as a province file, through a
// temporary file renamed when complete. False, with a message, on failure.
bool WriteProvinceFile(const std::filesystem::path& path, const ProvinceTable& table);

// Reads the text list (giovung.txt) into table (emptied first). Each line is
// trimmed and empty lines skipped. A line starting with "-" is a district of
// the last province: its name is characters 3 to 22; from character 32 on
// the zone and sub-zone are written as "II.B" (no point: both 0). Any other
// line starts a province named by its first 20 characters. False when the
// file cannot be opened (no message), and, with a message naming the line
// and the table left empty, for a district before any province, a 31st
// district or a 66th province.
bool ReadWindZoneList(const std::filesystem::path& path, ProvinceTable& table);

// Copies giovung.txt and bddongdat.dat from the program's folder into the
// working folder when they are missing there; files already there are
// never replaced.
void CopyMissingProvinceFiles(const std::filesystem::path& programDir, const std::filesystem::path& workDir);

}  // namespace zeb
