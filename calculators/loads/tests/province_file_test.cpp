/*
 * Checks how provinces and their districts, each with a wind zone and sub-zone, are stored and
 * read back, both as fixed 900-byte binary records and as a text list. Both readers fill a
 * ProvinceTable whose real entries start at index 1, as do the districts inside a province, so a
 * table of three provinces has size 4. Content that breaks a rule makes the read return false,
 * leaves only entry 0 and raises one notice naming the record or line. A file that does not exist
 * also returns false, but silently. The last test covers copying the data files into a working
 * folder.
 */
#include <gtest/gtest.h>

#include "calculators/loads/province_file.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {
namespace {

using combinationtest::ReadText;
using combinationtest::TempFolder;
namespace fs = std::filesystem;

// Appends the districts instead of assigning them, so the entry a new record already holds at
// index 0 stays and the first real district lands at index 1.
ProvinceRecord Province(const std::string& name, std::initializer_list<DistrictEntry> districts) {
  ProvinceRecord p;
  p.name = name;
  p.districts.insert(p.districts.end(), districts);
  return p;
}

TEST(ProvinceRecordFile, RecordLayoutIsKept) {
  const std::string bytes = EncodeProvinceRecord(Province("Đà Nẵng", {{"Hải Châu", 2, 1}, {"Sơn Trà", 3, 2}}));
  ASSERT_EQ(bytes.size(), 900u);
  EXPECT_EQ(bytes[0], 7);  // seven characters, one byte each
  EXPECT_EQ(bytes[24], 2);  // district count at offset 24
  EXPECT_EQ(bytes[28], 8);  // first district name at 28
  EXPECT_EQ(bytes[49], 7);  // the second 21 bytes on
  // The 30 name slots of 21 bytes end at 28 + 30·21 = 658, and the zones start at the next
  // multiple of four, 660. Thirty four-byte zones lead to the sub-zones at 780, and thirty of
  // those end the record at 900.
  EXPECT_EQ(bytes[660], 2);
  EXPECT_EQ(bytes[664], 3);
  EXPECT_EQ(bytes[780], 1);
  EXPECT_EQ(bytes[784], 2);
  // A name slot is one length byte and 20 characters, so bytes 21 to 23 are the gap before the
  // count and must be zero.
  EXPECT_EQ(bytes.substr(21, 3), std::string(3, '\0'));
}

TEST(ProvinceRecordFile, RoundTripKeepsNamesAndCodes) {
  TempFolder t;
  ProvinceTable table(1);
  ProvinceRecord full;
  full.name = "Thừa Thiên Huế";
  // Fills the record to its limit of 30 districts, with zones running through 1 to 5 and sub-zones
  // through 0 to 3.
  for (int i = 1; i <= 30; ++i) full.districts.push_back({"Huyện Số " + std::to_string(i), (i % 5) + 1, i % 4});
  table.push_back(full);
  table.push_back(Province("Thủ đô Hà Nội", {{"Quận Ứng Hòa Đông Ấp", 2, 2}}));  // 20 characters exactly
  table.push_back(Province("Tỉnh không huyện", {}));
  ASSERT_TRUE(WriteProvinceFile(t.path() / "bdgio.dat", table));
  // Entry 0 of the table is not written: four entries give three records.
  EXPECT_EQ(fs::file_size(t.path() / "bdgio.dat"), 3u * 900u);
  ProvinceTable back;
  ASSERT_TRUE(ReadProvinceFile(t.path() / "bdgio.dat", back));
  ASSERT_EQ(back.size(), 4u);
  for (std::size_t k = 1; k < 4; ++k) {
    EXPECT_EQ(back[k].name, table[k].name);
    ASSERT_EQ(back[k].DistrictCount(), table[k].DistrictCount());
    for (int i = 1; i <= back[k].DistrictCount(); ++i) {
      EXPECT_EQ(back[k].districts[i].name, table[k].districts[i].name);
      EXPECT_EQ(back[k].districts[i].zone, table[k].districts[i].zone);
      EXPECT_EQ(back[k].districts[i].subZone, table[k].districts[i].subZone);
    }
  }
}

TEST(ProvinceRecordFile, BadFilesAreRefusedNamingTheRecord) {
  auto overlong = [] {
    std::string r = EncodeProvinceRecord(Province("A", {}));
    // The length byte claims 21 characters where the slot holds 20.
    r[0] = 21;
    return r;
  };
  auto badCount = [](int count) {
    std::string r = EncodeProvinceRecord(Province("A", {}));
    // Writes the count as a four-byte little-endian integer: 31 becomes 1F 00 00 00, and −1
    // becomes FF FF FF FF, so the sign has to fill the upper three bytes.
    r[24] = static_cast<char>(count & 0xFF);
    r[25] = r[26] = r[27] = static_cast<char>(count < 0 ? 0xFF : 0);
    return r;
  };
  const std::string good = EncodeProvinceRecord(Province("A", {{"B", 1, 1}}));
  std::string many;
  // One record more than the 65 allowed, each valid in itself, so only the number of records can
  // cause the refusal.
  for (int k = 0; k < 66; ++k) many += good;
  struct Case {
    std::string bytes;
    const char* notice;
  } const cases[] = {
      {good + overlong(), "Tệp tin bdgio.dat, bản ghi 2: tên tỉnh dài quá 20 ký tự."},
      {badCount(31), "Tệp tin bdgio.dat, bản ghi 1: số huyện 31 ngoài khoảng 0..30."},
      {good + badCount(-1), "Tệp tin bdgio.dat, bản ghi 2: số huyện -1 ngoài khoảng 0..30."},
      {many, "Tệp tin bdgio.dat, bản ghi 66: quá 65 tỉnh."},
      {good + "abc", "Tệp tin bdgio.dat, bản ghi 2: bản ghi không đủ 900 byte."},
  };
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    ProvinceTable table;
    EXPECT_FALSE(ReadProvinceFile(t.Write("bdgio.dat", c.bytes), table));
    // Records read before the bad one are dropped too: in the first case record 1 is valid, yet
    // only entry 0 remains.
    EXPECT_EQ(table.size(), 1u);
    ASSERT_EQ(notices.notices.size(), 1u);
    // The closing full stop of the case's text is cut off, a single byte even in UTF-8, because
    // the shared ending brings its own.
    EXPECT_EQ(notices.notices[0],
              std::string(c.notice).substr(0, std::string(c.notice).size() - 1) +
                  ". Danh sách tỉnh, huyện không được dùng; chọn vùng gió bằng tay.");
  }
}

TEST(ProvinceRecordFile, AMissingFileIsNotAnError) {
  TempFolder t;
  ScopedNoticeRecorder notices;
  ProvinceTable table;
  EXPECT_FALSE(ReadProvinceFile(t.path() / "bddongdat.dat", table));
  EXPECT_FALSE(ReadWindZoneList(t.path() / "giovung.txt", table));
  EXPECT_TRUE(notices.notices.empty());
}

// A line starting with "- " is a district of the province above it, blank lines are skipped, and
// both CRLF and LF endings are accepted. Names are cut by characters, not bytes: "Thành phố Hạ
// Long" has 17, so three blanks of the column follow it.
TEST(WindZoneList, ParsesProvincesDistrictsAndCodes) {
  TempFolder t;
  const auto path = t.Write("giovung.txt",
                            "  Tỉnh Quảng Ninh có tên rất dài  \r\n"
                            "\r\n"
                            "- Thành phố Hạ Long             IV.B\r\n"
                            "- Huyện Vân Đồn                 III.A\r\n"
                            "- Huyện Không Điểm              IIB\r\n"
                            "- Huyện Lạ                      VI.D\r\n"
                            "Thủ đô Hà Nội\n"
                            "- Quận Ba Đình                 II.C\n");
  ProvinceTable table;
  ASSERT_TRUE(ReadWindZoneList(path, table));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].name, "Tỉnh Quảng Ninh có t");  // first 20 characters
  ASSERT_EQ(table[1].DistrictCount(), 4);
  EXPECT_EQ(table[1].districts[1].name, "Thành phố Hạ Long   ");  // characters 3 to 22, untrimmed
  EXPECT_EQ(table[1].districts[1].zone, 4);
  EXPECT_EQ(table[1].districts[1].subZone, 2);
  EXPECT_EQ(table[1].districts[2].zone, 3);
  EXPECT_EQ(table[1].districts[2].subZone, 1);
  EXPECT_EQ(table[1].districts[3].zone, 0);  // no point: both 0
  EXPECT_EQ(table[1].districts[3].subZone, 0);
  // "VI.D" has its point but still gives 0 and 0, so a point alone does not make a code valid.
  EXPECT_EQ(table[1].districts[4].zone, 0);
  EXPECT_EQ(table[1].districts[4].subZone, 0);
  EXPECT_EQ(table[2].districts[1].subZone, 3);
}

TEST(WindZoneList, BadListsAreRefusedNamingTheLine) {
  std::string tooManyDistricts = "Tỉnh\n";
  for (int i = 0; i < 31; ++i) tooManyDistricts += "- Huyện                        II.B\n";
  std::string tooManyProvinces;
  for (int i = 0; i < 66; ++i) tooManyProvinces += "Tỉnh " + std::to_string(i) + "\n";
  struct Case {
    std::string text;
    const char* where;
    const char* what;
  } const cases[] = {{"\n- Huyện                        II.B\nTỉnh\n", "dòng 2", "huyện đứng trước tỉnh đầu tiên"},
                     {tooManyDistricts, "dòng 32", "tỉnh có quá 30 huyện"},
                     {tooManyProvinces, "dòng 66", "quá 65 tỉnh"}};
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    ProvinceTable table;
    EXPECT_FALSE(ReadWindZoneList(t.Write("giovung.txt", c.text), table));
    EXPECT_EQ(table.size(), 1u);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], std::string("Tệp tin giovung.txt, ") + c.where + ": " + c.what +
                                      ". Danh sách tỉnh, huyện không được dùng; chọn vùng gió bằng tay.");
  }
}

TEST(WindZoneList, TheShippedListHoldsHanoiAndPartOfHoChiMinhCity) {
  ProvinceTable table;
  ASSERT_TRUE(ReadWindZoneList(fs::path(ZEB_SOURCE_DIR) / "calculators/loads/data/giovung.txt", table));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].name, "Thủ đô Hà Nội");
  EXPECT_EQ(table[1].DistrictCount(), 29);
  EXPECT_EQ(table[2].name, "TP. Hồ Chí Minh");
  EXPECT_EQ(table[2].DistrictCount(), 17);
  // Zone and sub-zone are joined into one number: 22 is II.B here, and 21 is II.A in the next
  // loop.
  for (int i = 1; i <= 29; ++i) EXPECT_EQ(table[1].districts[i].zone * 10 + table[1].districts[i].subZone, 22);
  for (int i = 1; i <= 17; ++i) EXPECT_EQ(table[2].districts[i].zone * 10 + table[2].districts[i].subZone, 21);
  std::string first = table[1].districts[1].name;
  // The list reader keeps the blanks that pad a district's name, so they are removed before
  // comparing.
  TrimBlanks(first);
  EXPECT_EQ(first, "Quận Ba Đình");
}

// One file is absent from the working folder and must be copied; the other exists there with
// different content, so an overwrite would show as "x" in place of "mine".
TEST(ProvinceFiles, MissingFilesAreCopiedIntoTheWorkingFolderAndNeverReplaced) {
  TempFolder program, work;
  program.Write("giovung.txt", "Tỉnh A\n");
  program.Write("bddongdat.dat", "x");
  work.Write("bddongdat.dat", "mine");
  CopyMissingProvinceFiles(program.path(), work.path());
  EXPECT_EQ(ReadText(work.path() / "giovung.txt"), "Tỉnh A\n");
  EXPECT_EQ(ReadText(work.path() / "bddongdat.dat"), "mine");
}

}  // namespace
}  // namespace zeb
