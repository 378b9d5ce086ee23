// Access databases (Jet 3 and Jet 4 .mdb) through mdbtools' libmdb, read only.

#include "db/backends.h"

#include <fcntl.h>
#include <mdbtools.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace zeb::db {

namespace {

struct HandleCloser {
  void operator()(MdbHandle* h) const {
    if (h) mdb_close(h);
  }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;

// Each table reads through a handle of its own, since libmdb keeps the page
// being read in the handle: two tables read in turn must not share one.
Handle OpenHandle(const std::filesystem::path& path, std::string& error) {
  Handle h(mdb_open(path.c_str(), MDB_NOFLAGS));
  if (!h) {
    error = "Không mở được cơ sở dữ liệu " + path.string();
    return nullptr;
  }
  if (h->f->jet_version != MDB_VER_JET3 && h->f->jet_version != MDB_VER_JET4) {
    error = "Tệp tin " + path.string() +
            " là cơ sở dữ liệu Access 2007 trở lên (.accdb); chương trình chỉ đọc được cơ sở dữ liệu "
            "Access 97-2003 (.mdb, Jet 3 hoặc Jet 4). Hãy xuất lại dữ liệu ra tệp .mdb.";
    return nullptr;
  }
  mdb_set_date_fmt(h.get(), "%Y-%m-%d %H:%M:%S");
  mdb_set_shortdate_fmt(h.get(), "%Y-%m-%d");
  if (!mdb_read_catalog(h.get(), MDB_TABLE)) {
    error = "Không đọc được danh mục bảng của cơ sở dữ liệu " + path.string();
    return nullptr;
  }
  return h;
}

std::vector<std::string> ListUserTables(MdbHandle* h) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < h->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(h->catalog, i));
    if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) names.emplace_back(entry->object_name);
  }
  return names;
}

bool IsBoundAsText(int type) {
  switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_OLE:
    case MDB_BINARY:
      return false;
    default:
      return true;
  }
}

class MdbTable final : public Table {
 public:
  MdbTable(std::string name, std::vector<std::string> columns, Handle handle, MdbTableDef* def)
      : Table(std::move(name), std::move(columns)), handle_(std::move(handle)), def_(def) {
    bound_.resize(def_->num_cols);
    lengths_.resize(def_->num_cols);
    for (unsigned i = 0; i < def_->num_cols; ++i) {
      auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def_->columns, i));
      if (IsBoundAsText(col->col_type)) {
        bound_[i].assign(handle_->bind_size + 1, '\0');
        mdb_bind_column(def_, static_cast<int>(i) + 1, bound_[i].data(), &lengths_[i]);
      }
    }
  }
  ~MdbTable() override { mdb_free_tabledef(def_); }

  std::int64_t RowCount() const override { return def_->num_rows; }

 protected:
  bool Rewind() override {
    mdb_rewind_table(def_);
    return true;
  }
  bool Fetch() override { return mdb_fetch_row(def_) != 0; }

  Cell Get(int position) const override {
    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def_->columns, position));
    Cell c;
    const unsigned char* buf = handle_->pg_buf;
    int start = col->cur_value_start;
    // A boolean lives in the null mask: the library leaves "null" in the length.
    if (col->col_type == MDB_BOOL) {
      c.kind = Cell::Kind::Integer;
      c.integer = col->cur_value_len ? 0 : 1;
      return c;
    }
    if (IsBoundAsText(col->col_type)) {
      // libmdb cannot tell an empty text from a null one; both read as "".
      c.kind = Cell::Kind::Text;
      c.text.assign(bound_[position].c_str());
      return c;
    }
    if (col->cur_value_len == 0) return c;  // null
    switch (col->col_type) {
      case MDB_BYTE:
        c.kind = Cell::Kind::Integer;
        c.integer = buf[start];
        break;
      case MDB_INT:
        c.kind = Cell::Kind::Integer;
        c.integer = static_cast<std::int16_t>(mdb_get_int16(const_cast<unsigned char*>(buf), start));
        break;
      case MDB_LONGINT:
        c.kind = Cell::Kind::Integer;
        c.integer = static_cast<std::int32_t>(mdb_get_int32(const_cast<unsigned char*>(buf), start));
        break;
      case MDB_FLOAT:
        c.kind = Cell::Kind::Real;
        c.single = true;
        c.real = mdb_get_single(const_cast<unsigned char*>(buf), start);
        break;
      case MDB_DOUBLE:
        c.kind = Cell::Kind::Real;
        c.real = mdb_get_double(const_cast<unsigned char*>(buf), start);
        break;
      default:
        break;  // pictures and other binary values are not read
    }
    return c;
  }

 private:
  Handle handle_;
  MdbTableDef* def_;
  std::vector<std::string> bound_;
  std::vector<int> lengths_;
};

class MdbDatabase final : public Database {
 public:
  MdbDatabase(std::filesystem::path path, Handle handle) : path_(std::move(path)), handle_(std::move(handle)) {
    tables_ = ListUserTables(handle_.get());
  }

  std::vector<std::string> UserTables() const override { return tables_; }

  std::unique_ptr<Table> OpenTable(std::string_view name, std::string* error) override {
    std::string dummy;
    std::string& err = error ? *error : dummy;
    if (!HasTable(name)) {
      err = "Cơ sở dữ liệu " + path_.string() + " không có bảng " + std::string(name);
      return nullptr;
    }
    Handle h = OpenHandle(path_, err);
    if (!h) return nullptr;
    std::string n(name);
    MdbTableDef* def = mdb_read_table_by_name(h.get(), n.data(), MDB_TABLE);
    if (!def || !mdb_read_columns(def)) {
      if (def) mdb_free_tabledef(def);
      err = "Không đọc được bảng " + n + " của cơ sở dữ liệu " + path_.string();
      return nullptr;
    }
    std::vector<std::string> columns;
    for (unsigned i = 0; i < def->num_cols; ++i) {
      columns.emplace_back(static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i))->name);
    }
    mdb_rewind_table(def);
    return std::make_unique<MdbTable>(std::move(n), std::move(columns), std::move(h), def);
  }

 private:
  std::filesystem::path path_;
  Handle handle_;
  std::vector<std::string> tables_;
};

}  // namespace

namespace {

// Whether the library reads the database's catalog within `limit`. On some
// damaged property blocks (a chunk whose length is 0) it loops for ever, which
// would hang the program on a corrupt file, and a crash there would end it;
// the catalog is therefore read first in a child process that is ended when
// it takes too long. A child that cannot be started leaves the reading as it
// was.
bool CatalogReadsInTime(const std::filesystem::path& path, std::chrono::milliseconds limit) {
  const pid_t child = ::fork();
  if (child < 0) return true;
  if (child == 0) {
    // The library's warnings about the damage are not the user's business.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    if (MdbHandle* h = mdb_open(path.c_str(), MDB_NOFLAGS)) mdb_read_catalog(h, MDB_TABLE);
    ::_exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return !WIFSIGNALED(status);
    if (done < 0 && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGKILL);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return false;
}

}  // namespace

std::unique_ptr<Database> OpenMdbReader(const std::filesystem::path& path, std::string& error) {
  if (!CatalogReadsInTime(path, std::chrono::seconds(10))) {
    error = "Không đọc được danh mục bảng của cơ sở dữ liệu " + path.string();
    return nullptr;
  }
  Handle h = OpenHandle(path, error);
  if (!h) return nullptr;
  return std::make_unique<MdbDatabase>(path, std::move(h));
}

}  // namespace zeb::db
