/*
 * Takes the load-case count from a QIX file and passes success or failure on through ReaderOk.
 */
#include "import/qix.h"

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "import/text_reading.h"

namespace zeb {

bool ReadQixLoadCount(int /*mode*/, const std::filesystem::path& path, Model& model) {
  model.CombinationCount = 0;
  TextFile f(path);
  if (!f.Reset()) {
    ReportMissingModelFile(path);
    return false;
  }
  model.StationCount = 9;
  const std::string line = SeekLineStartingWith("TAI TRONG", f);
  int count = 0;
  // The two words of the key are fields 1 and 2, so "TAI TRONG 4" gives 4.
  if (!ParseIntIn(SplitFields(line, ' ', 3)[3], 1, kMaxByteCount, count)) {
    ShowNotice("Không đọc được số trường hợp tải trọng.");
    return false;
  }
  model.LoadCaseCount = count;
  // One entry more than the count, for numbering from 1: 3 cases make 4 entries.
  model.LoadCaseNames.assign(count + 1, TLCom{});
  return true;
}

void ReadQixChain(Model& model, const std::string& path) {
  model.ReaderOk = ReadQixLoadCount(1, path, model);
}

}  // namespace zeb
