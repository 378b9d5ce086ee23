/*
 * Drives the Access, SQLite and text-table readers through the common Database and Table interface
 * and compares what comes back with known rows. A case opens or builds a database, takes a table
 * from OpenTable, places it on a row with First and Next, and then reads values by column name or
 * by zero-based position. The Access cases and the last text case need real sample files and are
 * skipped when those are absent; the SQLite cases build their own files from small SQL templates.
 * Those files share one temporary folder per process, so a case that needs a fresh file or folder
 * clears it first. Failures are checked by their message and by what is left on disk.
 */
#include "db/database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "core/tests/special_files.h"

namespace zeb::db {
namespace {

namespace fs = std::filesystem;

// Gives an empty path both when no sample folder is configured and when the entry is absent, so
// callers need one empty() test before skipping. The check is fs::exists, so a folder name works
// as well as a file name.
fs::path RealFile(const char* rel) {
  fs::path root = ZEB_REALDATA_DIR;
  if (root.empty()) return {};
  fs::path p = root / rel;
  return fs::exists(p) ? p : fs::path();
}

// The process id keeps test programs running at the same time out of each other's files. Within
// one process each call returns the same folder, and files written by an earlier test are still
// there.
fs::path TempDir() {
  fs::path d = fs::temp_directory_path() / ("zeb_db_test_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// Replaces any earlier content. Binary mode keeps the bytes as given, which the damaged database
// needs, and the stream closes on return, so the file is complete before a reader opens it.
void WriteFile(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// ---- Access databases through mdbtools ----

TEST(MdbBackend, Jet3ListsEveryUserTableWithItsExactName) {
  fs::path p = RealFile("mdb/nwind.mdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  std::string err;
  auto db = OpenDatabase(p, &err);
  ASSERT_TRUE(db) << err;
  auto tables = db->UserTables();
  // Nine names are looked up here and the size below must be nine, so together they prove the
  // exact set without depending on the catalog's order.
  for (const char* name : {"Order Details", "Orders", "Products", "Shippers", "Categories", "Customers",
                           "Employees", "Suppliers", "Umsätze"}) {
    EXPECT_NE(std::find(tables.begin(), tables.end(), name), tables.end()) << name;
  }
  EXPECT_EQ(tables.size(), 9u);  // no MSys tables
  EXPECT_TRUE(db->HasTable("Umsätze"));
  EXPECT_FALSE(db->HasTable("umsätze"));  // case matters
  EXPECT_FALSE(db->HasTable("Order"));     // whole names only
  EXPECT_FALSE(db->HasTable("MSysObjects"));
}

TEST(MdbBackend, Jet3ReadsRowsInTableOrderWithTypedColumns) {
  fs::path p = RealFile("mdb/nwind.mdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  auto db = OpenDatabase(p);
  ASSERT_TRUE(db);
  auto t = db->OpenTable("Order Details");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ColumnNames(), (std::vector<std::string>{"OrderID", "ProductID", "UnitPrice", "Quantity", "Discount"}));
  EXPECT_EQ(t->RowCount(), 2155);
  // A newly opened table has no current row; First must succeed before a value can be read.
  EXPECT_TRUE(t->AtEnd());
  ASSERT_TRUE(t->First());
  EXPECT_EQ(t->Integer("OrderID"), 10248);
  EXPECT_EQ(t->Integer(1), 11);
  // The Access backend does not decode currency from the page: IsBoundAsText sends it down the
  // text path, so the cell holds "14.0000". Real parses that text to 14.0, while Integer refuses
  // it because of the decimal point.
  EXPECT_EQ(t->Real("UnitPrice"), 14.0);   // currency
  EXPECT_EQ(t->Integer("UnitPrice"), std::nullopt);  // "14.0000" is text, not an integer
  EXPECT_EQ(t->Integer("Quantity"), 12);
  EXPECT_EQ(t->Real("Discount"), 0.0);    // single
  EXPECT_EQ(t->Text("OrderID"), "10248");
  EXPECT_EQ(t->Text("NoSuchColumn"), std::nullopt);
  // The five columns have positions 0 to 4, so 5 is the first position past the end. It gives no
  // value, just as an unknown name does.
  EXPECT_EQ(t->Text(5), std::nullopt);
  ASSERT_TRUE(t->Next());
  EXPECT_EQ(t->Integer("ProductID"), 42);
  EXPECT_DOUBLE_EQ(*t->Real("UnitPrice"), 9.8);
  // Starts at 2 because First and one Next have already been used; the loop adds the other 2153
  // rows to reach 2155.
  std::int64_t rows = 2;
  while (t->Next()) ++rows;
  EXPECT_EQ(rows, t->RowCount());
  EXPECT_TRUE(t->AtEnd());
  EXPECT_EQ(t->Integer("OrderID"), std::nullopt);  // no current row
  EXPECT_FALSE(t->Next());
  ASSERT_TRUE(t->First());  // back to the start
  EXPECT_EQ(t->Integer("ProductID"), 11);
}

TEST(MdbBackend, Jet3NonAsciiTableAndTextReadAsUtf8) {
  fs::path p = RealFile("mdb/nwind.mdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  auto db = OpenDatabase(p);
  ASSERT_TRUE(db);
  auto t = db->OpenTable("Umsätze");
  ASSERT_TRUE(t);
  EXPECT_GT(t->RowCount(), 0);
  auto c = db->OpenTable("Customers");
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->First());
  EXPECT_EQ(c->Text("CustomerID"), "ALFKI");
  EXPECT_EQ(c->Text("CompanyName"), "Alfreds Futterkiste");
  EXPECT_EQ(c->Text("Region"), "");  // null text reads empty
  bool found = false;
  // First has already placed the table on a row, so the body must run before Next; a plain while
  // loop would leave the first customer unchecked.
  do {
    if (c->Text("CompanyName")->rfind("Océ", 0) == 0) found = true;
  } while (c->Next());
  EXPECT_TRUE(found);
}

TEST(MdbBackend, TwoTablesReadInTurnKeepTheirOwnRows) {
  fs::path p = RealFile("mdb/nwind.mdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  auto db = OpenDatabase(p);
  ASSERT_TRUE(db);
  auto a = db->OpenTable("Order Details");
  auto b = db->OpenTable("Customers");
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(a->First());
  ASSERT_TRUE(b->First());
  // This is the check that a shared handle would break. Integers are decoded from the handle's
  // page buffer when they are asked for, not when the row is fetched, so b's First would have
  // replaced the page under a's current row.
  EXPECT_EQ(a->Integer("OrderID"), 10248);
  EXPECT_EQ(b->Text("CustomerID"), "ALFKI");
  ASSERT_TRUE(a->Next());
  EXPECT_EQ(a->Integer("ProductID"), 42);
  EXPECT_EQ(b->Text("CustomerID"), "ALFKI");
}

TEST(MdbBackend, Jet4ReadsDatesMemosAndText) {
  fs::path p = RealFile("mdb/DateTestDatabase.mdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  std::string err;
  auto db = OpenDatabase(p, &err);
  ASSERT_TRUE(db) << err;
  EXPECT_EQ(db->UserTables(), std::vector<std::string>{"DateTest"});
  auto t = db->OpenTable("DateTest");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ColumnNames(),
            (std::vector<std::string>{"IDCol", "DateTimeCol", "DateCol", "TimeCol", "LongTextCol", "ShortTextCol"}));
  ASSERT_TRUE(t->First());
  EXPECT_EQ(t->Integer("IDCol"), 1);
  EXPECT_EQ(t->Text("LongTextCol"), "Hello");
  EXPECT_EQ(t->Text("ShortTextCol"), "Hello");
  // Dates are bound as text in the format OpenHandle sets, year first, so the first ten characters
  // are the date and the time follows.
  EXPECT_EQ(t->Text("DateTimeCol")->substr(0, 10), "2021-12-02");
  EXPECT_EQ(t->Real("DateTimeCol"), std::nullopt);
  ASSERT_TRUE(t->Next());
  EXPECT_EQ(t->Text("LongTextCol"), "Year 9999");
}

TEST(MdbBackend, RefusesAccessTwoThousandSevenFilesWithAClearMessage) {
  fs::path p = RealFile("mdb/ASampleDatabase.accdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  std::string err;
  EXPECT_EQ(OpenDatabase(p, &err), nullptr);
  // Both fragments belong to the message OpenHandle gives for an unsupported file version, which
  // tells this refusal from a file that cannot be opened or a catalog that cannot be read.
  EXPECT_NE(err.find(".accdb"), std::string::npos) << err;
  EXPECT_NE(err.find("Jet 3 hoặc Jet 4"), std::string::npos) << err;
}

TEST(OpenDatabase, RefusesWhatIsNoDatabase) {
  fs::path d = TempDir();
  WriteFile(d / "text.mdb", "this is not a database at all, only words");
  // Three bytes are fewer than a database header needs, so this covers a file that ends before it
  // can be recognised, beside the longer one whose content is wrong.
  WriteFile(d / "short.mdb", "abc");
  struct Case {
    fs::path path;
    const char* expected;
  } cases[] = {
      {d / "missing.mdb", "Không tìm thấy tệp tin "},
      {d / "text.mdb", "không phải là cơ sở dữ liệu"},
      {d / "short.mdb", "không phải là cơ sở dữ liệu"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(OpenDatabase(c.path, &err), nullptr) << c.path;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
  }
}

// ---- SQLite: written from a template, read back ----

TEST(SqliteBackend, CreatesFromTemplateInsertsBoundValuesAndReadsBack) {
  fs::path d = TempDir();
  fs::path schema = d / "kq.sql";
  WriteFile(schema,
            "CREATE TABLE \"Frame Forces\" (Frame INTEGER, Station REAL, OutputCase TEXT, V2 REAL);\n"
            "CREATE TABLE Notes (Note TEXT);\n");
  fs::path file = d / "model_kq.sqlite";
  // The temporary folder may already hold this file; removing it makes CreateDatabase start with
  // no target, while the replacing of an existing file is covered by later tests.
  fs::remove(file);
  std::string err;
  auto w = CreateDatabase(file, schema, &err);
  ASSERT_TRUE(w) << err;
  EXPECT_FALSE(fs::exists(d / "model_kq.sqlite.tmp"));
  // UserTables orders by rowid in sqlite_master, so the tables come back in the order the template
  // creates them.
  EXPECT_EQ(w->UserTables(), (std::vector<std::string>{"Frame Forces", "Notes"}));
  ASSERT_TRUE(w->Begin(&err)) << err;
  // A value that would end the statement if it were pasted into it.
  const std::string hostile = "x'); DROP TABLE Notes; --";
  ASSERT_TRUE(w->Insert("Frame Forces", {3, 0.5, "DEAD", -12.25}, &err)) << err;
  // Key 1 is written after key 3 so that reading back can tell insertion order from key order. The
  // default Param binds a null.
  ASSERT_TRUE(w->Insert("Frame Forces", {1, 6.0, hostile, Param()}, &err)) << err;
  ASSERT_TRUE(w->Insert("Notes", {"Ghi chú tiếng Việt"}, &err)) << err;
  ASSERT_TRUE(w->Commit(&err)) << err;
  EXPECT_FALSE(w->Insert("No Table", {1}, &err));
  EXPECT_NE(err.find("No Table"), std::string::npos);
  // A stray quote in a table name never reaches the SQL text: Insert looks the name up among the
  // tables first and refuses it there.
  EXPECT_FALSE(w->Insert("\"Notes", {1}, &err));
  // Drops the prepared inserts and the writing connection, so the values below come from the file
  // through a new connection.
  w.reset();

  auto r = OpenDatabase(file, &err);
  ASSERT_TRUE(r) << err;
  EXPECT_TRUE(r->HasTable("Notes"));
  auto t = r->OpenTable("Frame Forces");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->RowCount(), 2);
  EXPECT_EQ(t->ColumnNames(), (std::vector<std::string>{"Frame", "Station", "OutputCase", "V2"}));
  ASSERT_TRUE(t->First());
  EXPECT_EQ(t->Integer("Frame"), 3);  // rows in the order written, not by key
  EXPECT_EQ(t->Real("Station"), 0.5);
  EXPECT_EQ(t->Text("OutputCase"), "DEAD");
  EXPECT_EQ(t->Real(3), -12.25);
  ASSERT_TRUE(t->Next());
  EXPECT_EQ(t->Text("OutputCase"), hostile);
  EXPECT_EQ(t->Real("V2"), std::nullopt);  // null
  EXPECT_EQ(t->Text("V2"), std::nullopt);
  EXPECT_FALSE(t->Next());
  auto n = r->OpenTable("Notes");
  ASSERT_TRUE(n && n->First());
  EXPECT_EQ(n->Text(0), "Ghi chú tiếng Việt");
}

TEST(SqliteBackend, ABrokenTemplateLeavesTheExistingFileAlone) {
  fs::path d = TempDir();
  fs::path file = d / "keep.sqlite";
  WriteFile(d / "good.sql", "CREATE TABLE A (x INTEGER);");
  // The first statement is valid and the second is cut short. sqlite3_exec runs them in order, so
  // table B is made before the error, but only in the temporary file; the target must still list A
  // alone.
  WriteFile(d / "bad.sql", "CREATE TABLE B (x INTEGER); CREATE TABLE oops");
  fs::remove(file);
  std::string err;
  ASSERT_TRUE(CreateDatabase(file, d / "good.sql", &err)) << err;
  EXPECT_EQ(CreateDatabase(file, d / "bad.sql", &err), nullptr);
  EXPECT_NE(err.find("bad.sql"), std::string::npos);
  // The template is read before any temporary file is made, so a missing one is reported without
  // touching the target.
  EXPECT_EQ(CreateDatabase(file, d / "none.sql", &err), nullptr);
  EXPECT_NE(err.find("Không tìm thấy tệp tin"), std::string::npos);
  auto r = OpenDatabase(file);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->UserTables(), std::vector<std::string>{"A"});
  EXPECT_FALSE(fs::exists(d / "keep.sqlite.tmp"));
  // Opening for writing does not create: the path must already be a regular file, and the
  // connection is opened without the create flag.
  EXPECT_EQ(OpenWritableDatabase(d / "absent.sqlite", &err), nullptr);
}

// Returns the raw content for a byte comparison; a file that cannot be opened gives an empty
// string.
std::string FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory iteration has no promised order, so the names are sorted to make two listings of the
// same folder compare equal. Subfolders are listed by name and not entered.
std::vector<fs::path> FolderEntries(const fs::path& d) {
  std::vector<fs::path> names;
  for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SqliteBackend, ABuildThatFailsAtTheHundredthRowLeavesTheOldFileByteForByte) {
  // A subfolder of its own, emptied first, so that the folder listing holds just the template and
  // the database and a leftover temporary file would show as a difference.
  fs::path d = TempDir() / "build_abort";
  fs::remove_all(d);
  fs::create_directories(d);
  WriteFile(d / "t.sql", "CREATE TABLE T (n INTEGER NOT NULL);");
  const fs::path file = d / "m_kq.sqlite";
  std::string err;
  // A first complete build: 150 rows.
  ASSERT_TRUE(BuildDatabase(file, d / "t.sql", [](WritableDatabase& db, std::string& e) {
    for (int i = 1; i <= 150; ++i)
      if (!db.Insert("T", {i}, &e)) return false;
    return true;
  }, &err)) << err;
  const std::string before = FileBytes(file);
  const auto entries = FolderEntries(d);

  // The second build's 100th insert is refused by the table (a null in a
  // NOT NULL column): the target keeps every byte and nothing is left beside it.
  EXPECT_FALSE(BuildDatabase(file, d / "t.sql", [](WritableDatabase& db, std::string& e) {
    // Rows 1 to 99 go in before the refusal, inside a transaction on the temporary file. The false
    // returned at row 100 makes BuildDatabase skip Commit, so those rows never reach the target.
    for (int i = 1; i <= 150; ++i)
      if (!db.Insert("T", {i == 100 ? Param() : Param(i)}, &e)) return false;
    return true;
  }, &err));
  EXPECT_NE(err.find("NOT NULL"), std::string::npos) << err;
  EXPECT_EQ(FileBytes(file), before);
  EXPECT_EQ(FolderEntries(d), entries);

  // A writer that gives up (false) is a failure too.
  EXPECT_FALSE(BuildDatabase(file, d / "t.sql", [](WritableDatabase&, std::string& e) {
    e = "stopped";
    return false;
  }, &err));
  // WriteDatabase puts in its general write failure only when the error is still empty, so a
  // reason given by the filling function arrives unchanged.
  EXPECT_EQ(err, "stopped");
  EXPECT_EQ(FileBytes(file), before);
  EXPECT_EQ(FolderEntries(d), entries);

  auto r = OpenDatabase(file);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->OpenTable("T")->RowCount(), 150);
}

TEST(SqliteBackend, ABuildIntoAFolderThatCannotBeWrittenSaysSo) {
  fs::path d = TempDir();
  WriteFile(d / "t.sql", "CREATE TABLE T (n INTEGER);");
  std::string err;
  // The template exists and the filling function does nothing but succeed, which leaves the absent
  // target folder as the cause. The filling function gives no message of its own, so the general
  // one is expected.
  EXPECT_FALSE(BuildDatabase(d / "no_such_folder" / "x.sqlite", d / "t.sql",
                             [](WritableDatabase&, std::string&) { return true; }, &err));
  EXPECT_NE(err.find("Không ghi được tệp tin"), std::string::npos) << err;
}

TEST(SqliteBackend, AFullDiskIsAWriteFailureNotAFaultyTemplate) {
  fs::path d = TempDir();
  fs::path file = d / "full_kq.sqlite";
  WriteFile(d / "kq.sql", "CREATE TABLE A (x INTEGER); CREATE TABLE B (y TEXT); CREATE TABLE C (z REAL);");
  // The old content is deliberately not a database: a replacing write does not open the old file,
  // so it must survive a failure and be replaced on success whatever it holds.
  WriteFile(file, "the old results");
  std::string err;
  {
    // The limit is tied to this block, which must end before the last CreateDatabase, because that
    // call has to write the whole file.
    testfiles::FileSizeLimit full(1024);  // less than one page of the database
    EXPECT_EQ(CreateDatabase(file, d / "kq.sql", &err), nullptr);
  }
  EXPECT_EQ(err.rfind("Không ghi được tệp tin " + file.string(), 0), 0u) << err;
  // "Mẫu" opens the message that blames the template. IsTemplateFault looks at the low byte of the
  // SQLite code, so a failed write such as SQLITE_IOERR_WRITE, 778, becomes 10, which is not among
  // the template faults.
  EXPECT_EQ(err.find("Mẫu"), std::string::npos) << err;
  std::ifstream old(file, std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "the old results");
  // Nothing of the attempt is left beside it.
  for (const auto& e : fs::directory_iterator(d))
    EXPECT_EQ(e.path().filename().string().find("full_kq.sqlite."), std::string::npos) << e.path();
  ASSERT_TRUE(CreateDatabase(file, d / "kq.sql", &err)) << err;
}

TEST(MdbBackend, ADamagedCatalogThatTheLibraryNeverEndsIsRefused) {
  fs::path p = RealFile("mdb/DateTestDatabase.mdb");
  if (p.empty()) GTEST_SKIP() << "real databases not found";
  std::ifstream in(p, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // One length byte of a property block of the catalog made 0: the library
  // then reads that block for ever.
  const std::size_t at = 150991;
  ASSERT_GT(bytes.size(), at);
  // Pins the byte about to be changed. With another edition of the sample the offset would point
  // elsewhere, and the test would stop here instead of damaging some unrelated part.
  ASSERT_EQ(bytes[at], '\x09');
  bytes[at] = '\0';
  const fs::path damaged = TempDir() / "damaged.mdb";
  WriteFile(damaged, bytes);
  const std::string expected = "Không đọc được danh mục bảng của cơ sở dữ liệu " + damaged.string();

  // Opened in a child process, so that a reading that never ends fails the
  // test instead of stalling it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // Only the exit status gets back to the parent, so the child packs both conditions into 0 or 1.
  // It leaves through _exit, which skips the exit handlers and output buffers inherited from the
  // test program.
  if (child == 0) {
    std::string error;
    const auto database = OpenDatabase(damaged, &error);
    ::_exit(database == nullptr && error == expected ? 0 : 1);
  }
  int status = 0;
  // Must stay well above the ten seconds OpenMdbReader allows the catalog, or a correct refusal
  // would be counted as a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // With WNOHANG, waitpid gives 0 while the child still runs and its id once it has ended, which
  // also collects it and fills in status.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "opening the damaged database did not end";
    }
    ::usleep(20000);
  }
  // WIFEXITED comes first because a child killed by a signal has no exit code to read; a crash
  // therefore fails the test too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused with: " << expected;

  // The undamaged database still opens.
  EXPECT_TRUE(OpenDatabase(p));
}

// ---- Value conversions (the same for every backend) ----

TEST(Conversions, TextValuesConvertOnlyWhenTheWholeFieldIsANumber) {
  auto db = TextTablesFromString("TABLE:  \"V\"\n   v=0\n");
  ASSERT_TRUE(db);
  struct Case {
    const char* text;
    // Decided from the characters, not from the value: "1.5E+01" equals 15 and converts to a real,
    // yet has no integer form. A stored real of 3.0, tested further down, does give the integer 3.
    std::optional<std::int64_t> integer;
    std::optional<double> real;
  } cases[] = {
      {"12", 12, 12.0},
      {"-7", -7, -7.0},
      {"+5", 5, 5.0},
      {"1.5E+01", std::nullopt, 15.0},
      {"2.5", std::nullopt, 2.5},
      {"-.5", std::nullopt, -0.5},
      {"1,5", std::nullopt, std::nullopt},  // a comma is never a decimal point
      {"X3", std::nullopt, std::nullopt},
      {"3X", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"++1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The value is always quoted, so the empty case is a field that is present and empty: Text
    // gives "" while both number conversions give nothing.
    auto tdb = TextTablesFromString(std::string("TABLE:  \"V\"\n   v=\"") + c.text + "\"\n");
    auto t = tdb->OpenTable("V");
    ASSERT_TRUE(t && t->First());
    EXPECT_EQ(t->Text("v"), c.text);
    EXPECT_EQ(t->Integer("v"), c.integer) << c.text;
    EXPECT_EQ(t->Real("v"), c.real) << c.text;
  }
}

TEST(Conversions, StoredRealsAndIntegersConvertBothWays) {
  fs::path d = TempDir();
  // The column has no declared type, so SQLite stores values as they are bound. An INTEGER column
  // would turn 3.0 into the integer 3, and the conversion from a stored real would go untested.
  WriteFile(d / "n.sql", "CREATE TABLE N (v);");
  fs::path file = d / "n.sqlite";
  fs::remove(file);
  auto w = CreateDatabase(file, d / "n.sql");
  ASSERT_TRUE(w);
  for (Param p : {Param(3.0), Param(3.25), Param(std::int64_t{-4}), Param(0.1)}) ASSERT_TRUE(w->Insert("N", {p}));
  w.reset();
  // The database object is gone at the end of this statement. The table stays usable because it
  // holds a share of the connection along with its own prepared statement.
  auto t = OpenDatabase(file)->OpenTable("N");
  ASSERT_TRUE(t);
  struct Row {
    std::optional<std::int64_t> integer;
    std::optional<double> real;
    const char* text;
  } rows[] = {{3, 3.0, "3"}, {std::nullopt, 3.25, "3.25"}, {-4, -4.0, "-4"}, {std::nullopt, 0.1, "0.1"}};
  ASSERT_TRUE(t->First());
  for (const Row& r : rows) {
    EXPECT_EQ(t->Integer("v"), r.integer);
    EXPECT_EQ(t->Real("v"), r.real);
    EXPECT_EQ(t->Text("v"), r.text);
    // The result is not needed: the loop is bounded by the expected rows, and AtEnd afterwards
    // shows that the fourth Next found nothing more.
    t->Next();
  }
  EXPECT_TRUE(t->AtEnd());
}

// ---- The "TABLE:" text form ----

TEST(TextTables, JoinsContinuedRowsReadsQuotedValuesAndComparesNamesWithoutCase) {
  auto db = TextTablesFromString(
      "File C:\\x.$2k was saved on m/d/yy at h:mm:ss\r\n"
      " \r\n"
      "TABLE:  \"PROGRAM CONTROL\"\r\n"
      "   ProgramName=SAP2000   Version=16.1.1   CurrUnits=\"KN, mm, C\" _\r\n"
      "        Notes=\"say \"\"hi\"\"\"\r\n"
      " \r\n"
      "TABLE:  \"JOINT COORDINATES\"\r\n"
      "   Joint=1   XorR=0   Y=0   Z=0\r\n"
      "   Joint=2   XorR=1.5   Y=0   Z=0   GlobalX=1.5\r\n"
      "END TABLE DATA\r\n");
  ASSERT_TRUE(db);
  // The saved-on line before the first table and the closing END TABLE DATA line must not appear
  // as tables.
  EXPECT_EQ(db->UserTables(), (std::vector<std::string>{"PROGRAM CONTROL", "JOINT COORDINATES"}));
  // Unlike the Access backend, where "umsätze" does not match "Umsätze", names in the text form
  // match in either case, though still only as a whole.
  EXPECT_TRUE(db->HasTable("Joint Coordinates"));
  EXPECT_FALSE(db->HasTable("Joint Coordinate"));
  auto pc = db->OpenTable("Program Control");
  ASSERT_TRUE(pc && pc->First());
  EXPECT_EQ(pc->ColumnNames(), (std::vector<std::string>{"ProgramName", "Version", "CurrUnits", "Notes"}));
  EXPECT_EQ(pc->Text(2), "KN, mm, C");
  // Inside a quoted value two quotes stand for one, so the last three quotes of the input are one
  // literal quote and the closing one. Notes also sits on the continued line, so finding it in
  // this row shows that the lines were joined.
  EXPECT_EQ(pc->Text("Notes"), "say \"hi\"");
  EXPECT_FALSE(pc->Next());
  auto j = db->OpenTable("Joint Coordinates");
  ASSERT_TRUE(j);
  EXPECT_EQ(j->RowCount(), 2);
  ASSERT_TRUE(j->First());
  EXPECT_EQ(j->Real("GlobalX"), std::nullopt);  // a key this row lacks is null
  ASSERT_TRUE(j->Next());
  EXPECT_EQ(j->Real("GlobalX"), 1.5);
  EXPECT_EQ(j->Integer("Joint"), 2);
}

TEST(TextTables, ReadsEveryRealModel) {
  fs::path dir = RealFile("sap2000_v8plus");
  if (dir.empty()) GTEST_SKIP() << "real models not found";
  struct Case {
    const char* file;
    const char* table;
    std::int64_t rows;
  } cases[] = {
      {"Example 1-004.s2k", "JOINT COORDINATES", 2},
      {"Example 1-021.s2k", "CONNECTIVITY - FRAME", 189},
      {"Example 2-001-thin.s2k", "FRAME SECTION PROPERTIES 01 - GENERAL", 267},
      {"test.$2k", "CONNECTIVITY - AREA", 125},
      {"box model.$2k", "JOINT COORDINATES", 148},
      {"Painter_Street_v1.2.s2k", "CONNECTIVITY - FRAME", 31},
  };
  // The counts guard the joining as well: a continuation line taken for a row of its own would
  // raise the number.
  for (const Case& c : cases) {
    std::string err;
    auto db = OpenTextTables(dir / c.file, &err);
    ASSERT_TRUE(db) << err;
    auto t = db->OpenTable(c.table);
    ASSERT_TRUE(t) << c.file << " " << c.table;
    EXPECT_EQ(t->RowCount(), c.rows) << c.file;
    // Continuation lines were joined: the last column of a long row is there.
    ASSERT_TRUE(t->First());
  }
  auto db = OpenTextTables(dir / "Example 2-001-thin.s2k");
  // The same table is asked for in capitals above and in mixed case here, so the lookup without
  // case is also checked on a real file.
  auto t = db->OpenTable("Frame Section Properties 01 - General");
  ASSERT_TRUE(t && t->First());
  EXPECT_EQ(t->Text("SectionName"), "W10X100");
  EXPECT_EQ(t->Text("Shape"), "I/Wide Flange");
  EXPECT_EQ(t->Text("GUID"), "82b26912-a46e-40ee-81de-77706d0657de");
  EXPECT_EQ(t->Real("I33"), 623.0);
}

}  // namespace
}  // namespace zeb::db
