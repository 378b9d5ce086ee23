#pragma once

// What the table writers of the export share: the progress percentages, the
// value of an empty text, the run of one table and the export's state with
// every table's writer. Private to project/; the one public header is
// project/access_export.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "db/database.h"
#include "project/access_export.h"

namespace zeb::access_export_detail {

using db::Param;

// The progress position of item i of n, spread over [from, from + span].
int ItemPercent(std::size_t i, std::size_t n, int from = 10, int span = 90);

// An empty text stores no value.
Param TextOrNull(const std::string& text);

// The name at a 1-based index of a name list, empty where the index names
// nothing.
std::string NameAt(const std::vector<std::string>& names, std::size_t index);

// What every table writer shares: the database being filled, the table's
// check and its row counter. A refused row is a database error: it stops the
// export (the old file stays), so the counter counts rows written.
class TableRun {
 public:
  // `total`, when given, counts the rows of every table of the run.
  TableRun(db::WritableDatabase& db, std::string& error, std::uint32_t* total = nullptr)
      : db_(db), error_(error), total_(total) {}

  // Shows the preparing text and checks the table; false (with the message
  // shown) when the template lacks it, and the export goes on.
  bool Open(const std::string& table, const std::string& messageName, const std::string& firstLine,
            bool clearLines);
  bool Insert(const std::vector<Param>& values);
  void Item(const std::string& text, int percent);
  void End(bool showTotal);

 private:
  db::WritableDatabase& db_;
  std::string& error_;
  std::uint32_t* total_;
  std::string table_;
  std::uint32_t count_ = 0;
};

// One export run: the model, the options and the database, with a writer per
// table. A writer returns false only on a database error, which stops the
// export.
struct Export {
  const Model& model;
  const AccessExportOptions& options;
  const EngineeringTables& tables;
  db::WritableDatabase& db;
  std::string& error;
  float f = 1;  // model length unit to mm, in single precision as the model holds lengths
  std::uint32_t rowsWritten = 0;  // rows of the result tables, so an empty database is told
  std::vector<std::uint32_t> steelLeftOut;  // members the steel tables leave out as refused, so the export names them

  static bool Chosen(const AccessExportOptions& options, const Kpt& e) {
    return options.AllElements || e.Selected != 0;
  }
  bool Chosen(const Kpt& e) const { return Chosen(options, e); }
  std::uint32_t JointNumber(std::uint32_t position) const {
    return position >= 1 && position < model.Nodes.size() ? model.Nodes[position].Number : 0;
  }
  static bool BarsCombined(const Model& model) { return model.ReadFramesSwitch && model.ForcesCombined; }
  bool BarsCombined() const { return BarsCombined(model); }

  // The tables of the model database and of the result database, in their
  // order (access_export.cpp).
  bool WriteModelTables();
  bool WriteResultTables();

  // The model database: joints, grid lines, frames and the designed beam and
  // column steel (access_export_model.cpp).
  bool WriteJointsTable();
  bool WriteGridLines(TableRun& t, const std::vector<Kluoi>& lines, const char* axis, int from);
  bool WriteGridLinesTable();
  bool WriteFramesTable();
  static bool SteelTablesApply(const Model& model);
  bool SteelTablesApply() const { return SteelTablesApply(model); }
  static bool HasRcResults(const Kpt& e);
  // Whether the model tables would carry steel the design left: the steel
  // tables apply and a chosen beam or column holds concrete results.
  static bool CarriesDesignedSteel(const Model& model, const AccessExportOptions& options);
  bool WriteBeamSteelsTable();
  bool WriteColumnSteelsTable();
  bool AnyStationRefused(const Kpt& e) const;

  // The result database: the combination's bar forces and reactions, the
  // concrete and steel design of bars, slabs and walls
  // (access_export_results.cpp).
  bool BarRowsApply() const;
  bool SpaceComponents() const;
  static std::vector<std::size_t> ReportStations(const Kpt& e);
  void PutComponents(std::vector<Param>& row, const ForceRow& values) const;
  bool WriteCombinedBarForcesTable();
  bool WriteLongTermBarForcesTable();
  bool WriteCombinedReactionsTable();
  double MomentFactor() const;
  double ForceFactor() const;
  double MmFactor() const;
  std::string Mm(float size) const;
  std::string ElementLabel(const Kpt& e) const;
  std::string RowLabel(const Kpt& e, std::size_t s, bool failing) const;
  std::string ConcreteName(std::uint8_t grade) const;
  static const KSection& SectionAt(const Kpt& e, std::size_t s);
  std::string BeamSectionText(const KSection& c) const;
  std::string ColumnSectionText(const KSection& c) const;
  bool ConcreteTablesApply() const;
  bool ChosenOfKind(const Kpt& e, std::uint8_t kind, std::uint8_t material) const;
  bool WriteRcBeamTable();
  static std::vector<std::size_t> EndStations(const Kpt& e);
  static std::vector<std::size_t> TrussStations(const Kpt& e);
  double ColumnSlenderness(const Kpt& e) const;
  bool WriteRcColumnTable(int direction);
  static bool HasSteelCheck(const Kpt& e, std::size_t s);
  static const char* PassText(std::uint8_t flag);
  static Param Ratio(float stress, float strength);
  template <class Row>
  static std::string RowName(const std::vector<Row>& table, std::uint8_t row);
  std::string SteelSectionText(const KSection& c) const;
  std::string TrussSectionText(const KSection& c) const;
  bool WriteSteelTable(std::uint8_t kind);
  static Param Spacing(float as, float d);
  bool ChosenShell(const KShell& shell, std::uint8_t kind) const;
  bool WriteSlabTable();
  bool WriteWallTable();

  // The soil and pile database: the boreholes' layers and the pile types
  // (access_export_soil_pile.cpp).
  template <std::size_t N>
  static std::string ListName(const std::array<const char*, N>& list, int code);
  bool WriteSoilLayersTable();
  bool WritePileTypesTable();
};

}  // namespace zeb::access_export_detail
