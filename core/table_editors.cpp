/*
 * Shows the engineering tables as grids of text and takes edited texts back into them. One kSpecs
 * entry describes each kind of table, and RowFields ties the grid columns to live table fields, so
 * showing, applying and naming refused cells share one column order. Edits pass through
 * ApplyGridTexts, which stores the acceptable cells and returns the others; saving and STAAD
 * export then run the table's handler, while finishing leaves the changes in memory only. Table
 * rows count from 1, but grid lines and columns count from 0.
 */
#include "core/table_editors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "core/text.h"

namespace zeb {

namespace {

namespace fs = std::filesystem;

// The unequal-angle headings are padded with blanks to three characters.
std::vector<std::string> Padded(std::vector<std::string> headings) {
  // Starts at 1, so the name heading in column 0 keeps its own width.
  for (std::size_t i = 1; i < headings.size(); ++i) headings[i] = PadRight(headings[i], 3);
  return headings;
}

// Indexed by the numeric value of TableEditorKind, so the entries must stay in the order of that
// enum. The headings of an entry must match the fields RowFields returns for the same kind, one
// for one. The number after the two flags is the index of the last column: 6 for the seven rebar
// headings, 14 for the fifteen of the equal angles.
const TableEditorSpec kSpecs[] = {
    {"Bảng vật liệu thép - Đơn vị kg-cm.",
     {"Nhóm cốt thép", "Cường độ nén", "Cường độ kéo", "Cường độ Đai", "Modul đàn hồi", "C.độ nén t.ch",
      "C.độ kéo t.ch"},
     kRebarGroupCount, 0, false, false, 6, "vlthep.dat", false},
    {"Bảng vật liệu bê tông theo TCVN5574-1991 (Đơn vị kg-cm).",
     {"Mác bê tông", "Cường độ nén", "Cường độ kéo", "Modul đàn hồi", "CĐ nén BS8110", "C.độ nén t.ch",
      "C.độ kéo t.ch"},
     kGradeCount5574, 1, false, false, 6, "vlbetong.dat", false},
    {"Bảng vật liệu bê tông theo TCVN356-2005 (Đơn vị kg-cm).",
     {"Cấp  độ bền nén", "Cường độ nén", "Cường độ kéo", "Modul đàn hồi", "CĐ nén BS8110", "C.độ nén t.ch",
      "C.độ kéo t.ch", "Mác tương đương"},
     kClassCount356, 1, false, false, 7, "vlbetong356.dat", false},
    {"Bảng vật liệu thép góc đều cạnh.",
     {"Số hiệu", "B", "d", "R", "r", "A", "TL", "Jx", "rx", "Jxo", "rxo", "Jyo", "ryo", "Jx1", "zo"},
     kEqualAngleCount, 2, true, true, 14, "thepL.dat", true},
    {"Bảng vật liệu thép góc không đều cạnh.",
     Padded({"Số hiệu", "H", "B", "d", "TL", "R", "r", "AL", "xo", "yo", "Jx", "Wx", "Wxn", "ix", "Jy", "iy", "Ju",
             "iu"}),
     kUnequalAngleCount, 2, true, true, 17, "thepLKD.dat", true},
    {"Bảng thép C định hình.",
     {"SHMC", "TL", "H", "b", "d", "t", "r", "r1", "Al", "Jx", "Wx", "Ix", "Sx", "Jy", "Wy", "iy", "zo"},
     kChannelCount, 2, true, false, 16, "thepC.dat", true},
    {"Bảng vật liệu thép tấm kg/cm2.",
     {"Nhóm thép", "Cường độ kéo nén", "Cường độ cắt", "Giới hạn chảy", "Modul đàn hồi"},
     kMaxPlateSteelGrades, 0, true, false, 4, "theptam.dat", false},
    {"Vật liệu thép I định hình.",
     {"Số hiệu", "N", "h", "b", "d", "t", "R", "r", "A", "Jx", "Wx", "ix", "Sx", "Jy", "Wy", "iy"},
     kISectionCount, 2, true, false, 15, "thepI.dat", true},
};

// One cell of a table row: a single or double number, or a word.
struct Field {
  // Exactly one of the three pointers is set. They point into the tables themselves, so a Field is
  // good only while its table is neither resized nor replaced.
  float* single = nullptr;
  double* real = nullptr;
  std::string* word = nullptr;
};

// The overloads pick the pointer from the member's declared type, so RowFields can list float,
// double and text members alike.
Field F(float& v) { return {&v, nullptr, nullptr}; }
Field F(double& v) { return {nullptr, &v, nullptr}; }
Field F(std::string& v) { return {nullptr, nullptr, &v}; }

// The fields of table entry `row` in the order of the editor's columns.
std::vector<Field> RowFields(EngineeringTables& t, TableEditorKind kind, int row) {
  // The position in each list is the grid column. A field added, dropped or moved here needs the
  // same change in the kSpecs headings and last-column number.
  switch (kind) {
    case TableEditorKind::kRebar: {
      // Strengths, service strengths and names lie in separate tables joined by the row number.
      // RowCount measures only the main table, so the others must reach at least as far.
      KRebar& r = t.RebarTable[row];
      KServiceStrength& s = t.RebarServiceTable[row];
      return {F(t.RebarGroupNames[row]), F(r.Compressive), F(r.Tensile), F(r.Stirrup), F(r.Ea),
              F(s.Compressive), F(s.Tensile)};
    }
    case TableEditorKind::kConcrete5574: {
      KConcrete& c = t.ConcreteTable5574[row];
      KServiceStrength& s = t.ConcreteServiceTable5574[row];
      return {F(t.GradeNames5574[row]), F(c.Rn), F(c.Rk), F(c.Eb), F(c.Fcu), F(s.Compressive), F(s.Tensile)};
    }
    case TableEditorKind::kConcrete356: {
      KConcrete& c = t.ConcreteTable356[row];
      KServiceStrength& s = t.ConcreteServiceTable356[row];
      return {F(t.ClassNames356[row]), F(c.Rn),          F(c.Rk),         F(c.Eb),
              F(c.Fcu),                F(s.Compressive), F(s.Tensile),    F(t.EquivalentGradeNames[row])};
    }
    case TableEditorKind::kEqualAngle: {
      ktdtL& x = t.EqualAngleTable[row];
      return {F(x.Name), F(x.B),   F(x.d),  F(x.R),   F(x.r),  F(x.A),   F(x.TL), F(x.Jx),
              F(x.rx),   F(x.Jxo), F(x.rxo), F(x.Jyo), F(x.ryo), F(x.Jx1), F(x.zo)};
    }
    case TableEditorKind::kUnequalAngle: {
      ktdtL1& x = t.UnequalAngleTable[row];
      return {F(x.Name), F(x.H),  F(x.B),  F(x.d),   F(x.TL), F(x.R),  F(x.r),  F(x.AL), F(x.xo),
              F(x.yo),   F(x.Jx), F(x.Wx), F(x.Wxn), F(x.ix), F(x.Jy), F(x.iy), F(x.Ju), F(x.iu)};
    }
    case TableEditorKind::kChannel: {
      ktdtC& x = t.ChannelTable[row];
      return {F(x.Name), F(x.TL), F(x.H),  F(x.b),  F(x.d),  F(x.t),  F(x.r),  F(x.r1), F(x.Al),
              F(x.Jx),   F(x.Wx), F(x.Ix), F(x.Sx), F(x.Jy), F(x.Wy), F(x.iy), F(x.zo)};
    }
    case TableEditorKind::kPlateSteel: {
      KThep& g = t.PlateSteelGrades[row];
      return {F(g.Name), F(g.Rkn), F(g.Rc), F(g.Fy), F(g.E)};
    }
    case TableEditorKind::kISection: {
      ktdtIdh& x = t.ISectionTable[row];
      return {F(x.Name), F(x.N), F(x.h),  F(x.b),  F(x.d),  F(x.t),  F(x.R),  F(x.r),
              F(x.A),    F(x.Jx), F(x.Wx), F(x.ix), F(x.Sx), F(x.Jy), F(x.Wy), F(x.iy)};
    }
  }
  return {};
}

// Entries the table holds, at most the editor's row count.
int RowCount(const EngineeringTables& t, TableEditorKind kind) {
  std::size_t size = 0;
  switch (kind) {
    case TableEditorKind::kRebar: size = t.RebarTable.size(); break;
    case TableEditorKind::kConcrete5574: size = t.ConcreteTable5574.size(); break;
    case TableEditorKind::kConcrete356: size = t.ConcreteTable356.size(); break;
    case TableEditorKind::kEqualAngle: size = t.EqualAngleTable.size(); break;
    case TableEditorKind::kUnequalAngle: size = t.UnequalAngleTable.size(); break;
    case TableEditorKind::kChannel: size = t.ChannelTable.size(); break;
    case TableEditorKind::kPlateSteel: size = t.PlateSteelGrades.size(); break;
    case TableEditorKind::kISection: size = t.ISectionTable.size(); break;
  }
  // Entry 0 is not an editable row, so a table of 4 entries holds 3 rows. An empty table gives 0
  // rather than -1.
  const int held = size > 0 ? static_cast<int>(size) - 1 : 0;
  return std::min(held, EditorSpec(kind).rows);
}

// ApplyGridTexts compares cells with this same text to detect edits, so the grid must be filled
// through it as well. Names ignore `decimals`.
std::string Shown(const Field& f, int decimals) {
  if (f.single) return FloatToFieldSingle(decimals, *f.single);
  if (f.real) return FloatToField(decimals, *f.real);
  return *f.word;
}

// Empty text is refused too. Bytes above ASCII pass, so accented letters in a name are accepted.
bool IsOneWord(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return false;
  return true;
}

// Takes a changed cell into its field; false (the field untouched) when the
// text is not acceptable.
bool Take(const Field& f, const std::string& text) {
  if (f.word) {
    if (!IsOneWord(text)) return false;
    *f.word = text;
    return true;
  }
  double v = 0;
  // Zero and negative numbers are refused, as are infinity and NaN. A zero already in the table
  // still survives, because an unedited cell never gets here.
  if (!ParseDouble(text, v) || !std::isfinite(v) || v <= 0) return false;
  if (f.single) {
    // The range is tested before the cast, since converting a double beyond float's range is
    // undefined. The second test catches tiny values: 1e-60 is positive as a double but becomes 0
    // as a float.
    if (v > FLT_MAX || static_cast<float>(v) <= 0) return false;
    *f.single = static_cast<float>(v);
  } else {
    *f.real = v;
  }
  return true;
}

bool ShowRefusals(const EngineeringTables& t, TableEditorKind kind, const std::vector<RefusedCell>& refused) {
  if (refused.empty()) return false;
  ShowNotice(RefusedCellsText(t, kind, refused));
  return true;
}

// Applies the columns and names the refused cells in a notice.
std::vector<RefusedCell> Apply(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts, int first,
                               int last) {
  std::vector<RefusedCell> refused = ApplyGridTexts(t, kind, texts, first, last);
  ShowRefusals(t, kind, refused);
  return refused;
}

// The columns "&Ghi" applies: the four design values of a material, every
// column of a section.
std::vector<RefusedCell> ApplyForSave(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts) {
  const TableEditorSpec& spec = EditorSpec(kind);
  // For a material, edits to the name and to the columns after 4, such as the service strengths,
  // are not taken here; ApplyOnFinish takes the latter.
  return spec.sections ? Apply(t, kind, texts, 0, spec.finishColumns) : Apply(t, kind, texts, 1, 4);
}

bool Dispatch(EngineeringTables& t, TableEditorKind kind, int mode) {
  switch (kind) {
    case TableEditorKind::kRebar: return HandleRebarTable(t, mode);
    case TableEditorKind::kConcrete5574: return HandleConcrete5574Table(t, mode);
    case TableEditorKind::kConcrete356: return HandleConcrete356Table(t, mode);
    case TableEditorKind::kEqualAngle: return HandleEqualAngleTable(t, mode);
    case TableEditorKind::kUnequalAngle: return HandleUnequalAngleTable(t, mode);
    case TableEditorKind::kChannel: return HandleChannelTable(t, mode);
    case TableEditorKind::kPlateSteel: return HandlePlateSteelTable(t, mode);
    case TableEditorKind::kISection: return HandleISectionTable(t, mode);
  }
  return false;
}

}  // namespace

const TableEditorSpec& EditorSpec(TableEditorKind kind) { return kSpecs[static_cast<int>(kind)]; }

GridTexts TableGridTexts(const EngineeringTables& t, TableEditorKind kind) {
  const int decimals = EditorSpec(kind).decimals;
  // RowFields hands out writable fields; they are only read here.
  auto& tables = const_cast<EngineeringTables&>(t);
  GridTexts texts;
  for (int row = 1; row <= RowCount(t, kind); ++row) {
    std::vector<std::string> line;
    for (const Field& f : RowFields(tables, kind, row)) line.push_back(Shown(f, decimals));
    texts.push_back(std::move(line));
  }
  return texts;
}

std::vector<RefusedCell> ApplyGridTexts(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts,
                                        int firstColumn, int lastColumn) {
  const int decimals = EditorSpec(kind).decimals;
  std::vector<RefusedCell> refused;
  // Lines beyond the rows held are ignored, and rows without a line stay as they are.
  const int rows = std::min(RowCount(t, kind), static_cast<int>(texts.size()));
  for (int row = 1; row <= rows; ++row) {
    const std::vector<std::string>& line = texts[static_cast<std::size_t>(row - 1)];
    const std::vector<Field> fields = RowFields(t, kind, row);
    // The last column is cut to the fields and to the cells the line really has, so a short line
    // leaves its remaining fields alone.
    const int last = std::min({lastColumn, static_cast<int>(fields.size()) - 1, static_cast<int>(line.size()) - 1});
    for (int column = std::max(firstColumn, 0); column <= last; ++column) {
      std::string text = line[static_cast<std::size_t>(column)];
      TrimBlanks(text);
      const Field& f = fields[static_cast<std::size_t>(column)];
      // If 1.234 is shown as 1.23 and the cell still reads 1.23, the stored 1.234 stays. The
      // comparison is with the table as it is now, so a value changed since the grid was filled
      // makes the old text count as an edit.
      if (text == Shown(f, decimals)) continue;  // not edited: the value keeps all its digits
      // A refusal stops nothing: the old value stays in that cell and the other cells are still
      // applied.
      if (!Take(f, text)) refused.push_back({row, column});
    }
    // The second copy follows the strength, as the file reader keeps it.
    if (kind == TableEditorKind::kPlateSteel) t.PlateSteelGrades[row].Rkn2 = t.PlateSteelGrades[row].Rkn;
  }
  return refused;
}

std::string RefusedCellsText(const EngineeringTables& t, TableEditorKind kind,
                             const std::vector<RefusedCell>& refused) {
  if (refused.empty()) return {};
  const TableEditorSpec& spec = EditorSpec(kind);
  auto& tables = const_cast<EngineeringTables&>(t);  // names are only read
  std::string text = kRefusedCellsHeader;
  for (const RefusedCell& cell : refused) {
    // The unequal-angle headings carry padding, which is trimmed off for the notice.
    std::string heading = spec.headings[static_cast<std::size_t>(cell.column)];
    TrimBlanks(heading);
    // Gives lines such as "AII - Cường độ nén" for column 1 of a rebar row named AII. The name is
    // read after the edits were applied, so a renamed row appears under its new name.
    text += "\n" + *RowFields(tables, kind, cell.row)[0].word + " - " + heading;
  }
  return text;
}

std::vector<RefusedCell> SaveTableEdits(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts) {
  std::vector<RefusedCell> refused = ApplyForSave(t, kind, texts);
  // Runs even when cells were refused; those go to the file with their old values.
  Dispatch(t, kind, kTableWrite);
  return refused;
}

std::vector<RefusedCell> ExportTableForStaad(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts,
                                             double gapMm) {
  std::vector<RefusedCell> refused = ApplyForSave(t, kind, texts);
  // Must come before the dispatch, because the handler receives only the tables and the mode.
  // Where the kind offers no gap choice, `gapMm` is ignored and the stored gap stays.
  if (EditorSpec(kind).gapChoice) t.GussetGap = gapMm;
  Dispatch(t, kind, kTableStaad);
  return refused;
}

std::vector<RefusedCell> ApplyOnFinish(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts) {
  const TableEditorSpec& spec = EditorSpec(kind);
  // Material names in column 0 are never taken. For rebar this applies columns 1 to 6, where
  // saving applies 1 to 4.
  return Apply(t, kind, texts, spec.sections ? 0 : 1, spec.finishColumns);
}

// The editing functions here have no Model to work on, so the caller must make this call after
// changing a material.
void MaterialTablesChanged(Model& model) {
  ResultChanged(model, KeptResult::DesignData);
  ResultChanged(model, KeptResult::ShellData);
}

// Returns the last row and last column that the grid must show anew.
GridRange RestoreTableDefaults(EngineeringTables& t, TableEditorKind kind) {
  const TableEditorSpec& spec = EditorSpec(kind);
  switch (kind) {
    case TableEditorKind::kRebar: {
      // Compressive, tensile, stirrup strength and modulus of AI, AII, AIII.
      const KRebar fixed[3] = {{2200, 2100, 1700, 2100000}, {2700, 2700, 2200, 2100000}, {3600, 3600, 2800, 2100000}};
      // Names and service strengths are left untouched, hence the returned range of 3 rows up to
      // column 4.
      for (int i = 1; i <= 3; ++i) t.RebarTable[i] = fixed[i - 1];
      return {3, 4};
    }
    case TableEditorKind::kConcrete5574:
    case TableEditorKind::kConcrete356:
      // Concrete goes through the load mode, not the built-in defaults used for the section
      // tables.
      Dispatch(t, kind, kTableLoad);
      return {spec.rows, 4};  // the service columns are not shown anew
    default:
      Dispatch(t, kind, kTableDefaults);
      return {spec.rows, static_cast<int>(spec.headings.size()) - 1};
  }
}

bool ReadTableFileForPrint(const EngineeringTables& t, const char* fileName, std::string& text) {
  // The names in kSpecs may differ in case from those on disk, as thepL.dat from THEPL.DAT. The
  // text comes from the saved file, so edits not yet written do not appear in it.
  const fs::path path = FindFileIgnoringCase(t.Folder, fileName);
  std::error_code ec;
  // With the error code, a failed check does not throw; it returns false and is reported as a
  // missing file.
  if (!fs::exists(path, ec)) {
    ShowNotice(kTableFileMissingText + path.string());
    return false;
  }
  if (!ReadFileText(path, text)) {
    ShowNotice(kTableFileUnreadableText);
    return false;
  }
  return true;
}

}  // namespace zeb
