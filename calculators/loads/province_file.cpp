/*
 * Converts the province and district list between its text form, its binary records and the
 * 1-based table in memory. ReadWindZoneList parses the text, while WriteProvinceFile and
 * ReadProvinceFile pass each record through the encode and decode pair, which share the offsets
 * below. Both readers start by resetting the table to its unused entry 0 and return to that state
 * when they refuse a file, so a caller never sees half a list.
 */
#include "calculators/loads/province_file.h"

#include <cstdint>
#include <cstring>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

namespace {

constexpr int kNameBytes = 21;
// The offsets follow from the field sizes: 21 + 3 = 24, 24 + 4 = 28, 28 + 30·21 + 2 = 660, 660 +
// 30·4 = 780, and 780 + 30·4 = 900, the record size. Changing one moves all that follow and makes
// existing files unreadable.
constexpr int kCountOffset = 24;
constexpr int kDistrictNamesOffset = 28;
constexpr int kZonesOffset = 660;
constexpr int kSubZonesOffset = 780;

// The name as a length byte and 20 bytes: one byte a character, "?" for a
// character the code page has no single byte for, cut at 20 characters.
void PutName(std::string& bytes, std::size_t offset, const std::string& name) {
  std::string coded;
  const std::size_t chars = std::min<std::size_t>(CharCount(name), kMaxProvinceNameChars);
  for (std::size_t i = 0; i < chars; ++i) {
    std::string one;
    // Characters are converted one at a time so that a single failure costs one "?" and not the
    // whole name. Accepting only one-byte results keeps coded within 20 bytes, so the copy below
    // cannot run past the 21-byte slot.
    coded += ConvertCodePage("TCVN5712-1", "UTF-8", CharSlice(name, i, 1), one) && one.size() == 1 ? one : "?";
  }
  bytes[offset] = static_cast<char>(coded.size());
  std::memcpy(&bytes[offset + 1], coded.data(), coded.size());
}

bool GetName(std::string_view bytes, std::size_t offset, std::string& name) {
  // Read as unsigned, so that a byte of 128 or more counts as too long and not as a negative
  // length.
  const auto length = static_cast<unsigned char>(bytes[offset]);
  if (length > kMaxProvinceNameChars) return false;
  // A name that does not convert becomes "?" as a whole, and the record is still accepted.
  if (!ConvertCodePage("UTF-8", "TCVN5712-1", bytes.substr(offset + 1, length), name)) name = "?";
  return true;
}

void PutInt(std::string& bytes, std::size_t offset, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  // Lowest byte first, whatever the machine's own order: 258 is stored as 02 01 00 00.
  for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

std::int32_t GetInt(std::string_view bytes, std::size_t offset) {
  std::uint32_t u = 0;
  // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + k])) << (8 * k);
  return static_cast<std::int32_t>(u);
}

void RefuseList(const std::filesystem::path& path, const std::string& where, const std::string& what) {
  ShowNotice("Tệp tin " + path.filename().string() + ", " + where + ": " + what +
             ". Danh sách tỉnh, huyện không được dùng; chọn vùng gió bằng tay.");
}

// Only an exact match counts; "ii" or an empty text gives 0.
int ZoneCode(const std::string& s) {
  static const char* const kZones[] = {"I", "II", "III", "IV", "V"};
  for (int k = 0; k < 5; ++k)
    if (s == kZones[k]) return k + 1;
  return 0;
}

int SubZoneCode(const std::string& s) {
  if (s == "A") return 1;
  if (s == "B") return 2;
  if (s == "C") return 3;
  return 0;
}

}  // namespace

std::string EncodeProvinceRecord(const ProvinceRecord& record) {
  // Starting from zeros fills the gaps, the tails of short names and the unused district slots.
  std::string bytes(kProvinceRecordSize, '\0');
  PutName(bytes, 0, record.name);
  const int count = std::min(record.DistrictCount(), kMaxDistricts);
  PutInt(bytes, kCountOffset, count);
  for (int i = 1; i <= count; ++i) {
    const DistrictEntry& d = record.districts[i];
    // District 2, for example, has its name at 28 + 21 = 49, its zone at 664 and its sub-zone at
    // 784.
    PutName(bytes, kDistrictNamesOffset + (i - 1) * kNameBytes, d.name);
    PutInt(bytes, kZonesOffset + (i - 1) * 4, d.zone);
    PutInt(bytes, kSubZonesOffset + (i - 1) * 4, d.subZone);
  }
  return bytes;
}

bool DecodeProvinceRecord(std::string_view bytes, ProvinceRecord& record, std::string& what) {
  record = ProvinceRecord{};
  if (bytes.size() < static_cast<std::size_t>(kProvinceRecordSize)) {
    what = "bản ghi không đủ 900 byte";
    return false;
  }
  if (!GetName(bytes, 0, record.name)) {
    what = "tên tỉnh dài quá 20 ký tự";
    return false;
  }
  const std::int32_t count = GetInt(bytes, kCountOffset);
  // Checked before the loop, since the count comes from the file and decides how far the district
  // offsets reach.
  if (count < 0 || count > kMaxDistricts) {
    what = "số huyện " + std::to_string(count) + " ngoài khoảng 0..30";
    return false;
  }
  for (int i = 1; i <= count; ++i) {
    DistrictEntry d;
    if (!GetName(bytes, kDistrictNamesOffset + (i - 1) * kNameBytes, d.name)) {
      what = "tên huyện " + std::to_string(i) + " dài quá 20 ký tự";
      return false;
    }
    d.zone = GetInt(bytes, kZonesOffset + (i - 1) * 4);
    d.subZone = GetInt(bytes, kSubZonesOffset + (i - 1) * 4);
    record.districts.push_back(std::move(d));
  }
  return true;
}

bool ReadProvinceFile(const std::filesystem::path& path, ProvinceTable& table) {
  table.assign(1, ProvinceRecord{});
  std::string bytes;
  if (!ReadFileText(path, bytes)) return false;
  const std::size_t records = bytes.size() / kProvinceRecordSize;
  // With 1850 bytes there are 2 whole records and 50 bytes over, so the notice names record 3.
  if (bytes.size() % kProvinceRecordSize != 0) {
    RefuseList(path, "bản ghi " + std::to_string(records + 1), "bản ghi không đủ 900 byte");
    return false;
  }
  if (records > static_cast<std::size_t>(kMaxProvinces)) {
    RefuseList(path, "bản ghi " + std::to_string(kMaxProvinces + 1), "quá 65 tỉnh");
    return false;
  }
  for (std::size_t k = 0; k < records; ++k) {
    ProvinceRecord record;
    std::string what;
    if (!DecodeProvinceRecord(std::string_view(bytes).substr(k * kProvinceRecordSize, kProvinceRecordSize), record,
                              what)) {
      // Drops the records already decoded, so one bad record discards the whole list.
      table.assign(1, ProvinceRecord{});
      RefuseList(path, "bản ghi " + std::to_string(k + 1), what);
      return false;
    }
    table.push_back(std::move(record));
  }
  return true;
}

bool WriteProvinceFile(const std::filesystem::path& path, const ProvinceTable& table) {
  std::string bytes;
  for (std::size_t k = 1; k < table.size(); ++k) bytes += EncodeProvinceRecord(table[k]);
  if (WriteFileReplacing(path, bytes)) return true;
  ShowNotice("Không ghi được tệp tin " + path.string());
  return false;
}

bool ReadWindZoneList(const std::filesystem::path& path, ProvinceTable& table) {
  table.assign(1, ProvinceRecord{});
  TextFile f(path);
  if (!f.Reset()) return false;
  std::string line;
  // Returns false so that each check can leave the function with one return statement; the line
  // number is that of the line just read.
  auto refuse = [&](const std::string& what) {
    table.assign(1, ProvinceRecord{});
    RefuseList(path, "dòng " + std::to_string(f.LineNumber()), what);
    return false;
  };
  while (f.ReadLine(line)) {
    TrimBlanks(line);
    if (line.empty()) continue;
    if (line[0] == '-') {
      // A size of 1 means that only the unused entry 0 is there.
      if (table.size() < 2) return refuse("huyện đứng trước tỉnh đầu tiên");
      ProvinceRecord& province = table.back();
      // Tested before the district is added, so the 30th is accepted and the 31st refused.
      if (province.DistrictCount() >= kMaxDistricts) return refuse("tỉnh có quá 30 huyện");
      DistrictEntry d;
      d.name = CharSlice(line, 2, kMaxProvinceNameChars);
      std::string rest = CharSlice(line, 31, std::string::npos);
      TrimBlanks(rest);
      // The parts are counted from 1: "II.B" gives codes[1] "II" and codes[2] "B", stored as zone
      // 2 and sub-zone 2.
      const FixedFields codes = SplitFields(rest, '.', 2);
      d.zone = ZoneCode(codes[1]);
      d.subZone = SubZoneCode(codes[2]);
      province.districts.push_back(std::move(d));
    } else {
      // The size includes entry 0, so it is 66 once 65 provinces are in, and the next one is
      // refused.
      if (table.size() > static_cast<std::size_t>(kMaxProvinces)) return refuse("quá 65 tỉnh");
      ProvinceRecord province;
      province.name = CharSlice(line, 0, kMaxProvinceNameChars);
      table.push_back(std::move(province));
    }
  }
  return true;
}

void CopyMissingProvinceFiles(const std::filesystem::path& programDir, const std::filesystem::path& workDir) {
  std::error_code ec;
  for (const char* name : {kWindZoneListFile, kEarthquakeProvinceFile}) {
    const std::filesystem::path source = programDir / name;
    const std::filesystem::path dest = workDir / name;
    // With ec, a check that fails yields false instead of throwing, so a source that cannot be
    // examined is skipped.
    if (std::filesystem::exists(dest, ec) || !std::filesystem::exists(source, ec)) continue;
    // A failed copy is reported, and the loop still goes on to the other file.
    if (!CopyFileStream(dest, source)) ShowNotice("Không ghi được tệp tin " + dest.string());
  }
}

}  // namespace zeb
