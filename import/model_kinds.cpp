// The table of model kinds: each family of readers plugs its chain in here.

#include "import/model_kinds.h"

#include <filesystem>

#include "core/files.h"
#include "core/notice.h"
#include "import/etabs_db.h"
#include "import/information.h"
#include "import/qix.h"
#include "import/sap2000_db.h"
#include "import/sap2000_text_model.h"
#include "import/sap90.h"
#include "import/staad.h"

namespace zeb {

namespace {

// kind, source, force file, chain (nullptr until the kind's readers exist),
// whether a failed control-data reader drops the model.
const ModelKindEntry kModelKinds[] = {
    {kSourceSap90, "SAP90", ".F3F", ReadSap90Chain, true},
    {kSourceStaad, "STAAD-III", ".ANL", ReadStaadChain, true},
    {kSourceQix, "QIX", ".VUS", ReadQixChain, true},
    {kSourceSap2000Text, "SAP2000 7.42", ".OUT", ReadSap2000TextChain, true},
    {kSourceSap2000V8, "SAP2000 V8", ".MDB", ReadSap2000V8DatabaseChain, false},
    {kSourceEtabs, "ETABS V8/9", ".MDB", ReadEtabsChain, false},
    {kSourceSap2000V9, "SAP2000 V9/10", ".MDB", ReadSap2000V9DatabaseChain, false},
};

}  // namespace

std::string AnalysisDataPathFor(int kind, const std::string& modelPath) {
  const ModelKindEntry* entry = FindModelKind(kind);
  if (entry == nullptr || entry->outputExtension == nullptr || *entry->outputExtension == '\0') {
    return {};
  }
  const std::filesystem::path base = StripExtension(std::filesystem::path(modelPath));
  const std::string name = base.filename().string() + entry->outputExtension;
  const std::filesystem::path folder = base.parent_path();
  const std::filesystem::path found = FindFileIgnoringCase(folder.empty() ? "." : folder, name);
  if (folder.empty()) return found.filename().string();
  return found.string();
}

bool RunReaderChain(Model& model, int kind, const std::string& modelPath) {
  const ModelKindEntry* entry = FindModelKind(kind);
  if (entry == nullptr || entry->chain == nullptr) return false;
  model.AnalysisDataPath = AnalysisDataPathFor(kind, modelPath);
  // Whatever a reader tells of a model that opens is something of the file
  // it did not take as written (a line left out, a value it could not read),
  // so the save asks before a project thinner than its file is written.
  // What they tell only as information (how a case is read, the file's own
  // units, a table the export does not hold) is no loss.
  const std::size_t toldBefore = NoticesToldSoFar();
  const std::size_t informationBefore = InformationToldSoFar();
  entry->chain(model, modelPath);
  const bool opens = model.ReaderOk || !entry->stopsWhenReaderFails;
  const std::size_t lost = (NoticesToldSoFar() - toldBefore) - (InformationToldSoFar() - informationBefore);
  if (opens && lost != 0) model.ModelLinesLeftOut = true;
  return opens;
}

const ModelKindEntry* FindModelKind(int kind) {
  for (const ModelKindEntry& entry : kModelKinds) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

}  // namespace zeb
