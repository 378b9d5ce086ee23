#pragma once

// The rules of the slab panel calculator window and of its result viewer:
// reading the typed inputs (in the window's own units, never the open
// model's), designing the panel, and the texts the viewer shows and
// prints. The windows only move these values in and out of their controls.

#include <array>
#include <string>
#include <vector>

#include "core/calculator_record.h"
#include "core/engineering_tables.h"

namespace zeb {

// Item lists of the window's drop-down lists.
std::vector<std::string> SlabEdgeItems();          // "Ngàm", "Khớp", "Tự do": code = item + 1
std::vector<std::string> SlabBarDiameterItems();   // "6" .. "14"
std::vector<std::string> SlabForceUnitItems();     // "Tấn", "Kg", "Gam", "KN", "N"
std::vector<std::string> SlabLengthUnitItems();    // "Mét", "Cm", "Mm"
// The concrete list under the design code: the grades or classes of the
// section dialogs, none under code 2; and the item first selected (-1 none).
std::vector<std::string> SlabConcreteItems(int designCode);
int SlabConcreteDefaultItem(int designCode);

// What the window's controls hold; list choices are 0-based item positions.
struct SlabPanelTexts {
  std::string memberName = "Ô sàn OS1";
  std::string side12 = "1.5", side23 = "2.5", thickness = "0.08";
  std::array<int, 4> edgeItems{0, 0, 0, 0};  // edges 1-2, 2-3, 3-4, 4-1
  std::string load = "0.8";
  std::string minRatio = "0.05";
  std::string coverTop = "0.015", coverBottom = "0.015";
  int concreteItem = -1;
  std::string factor = "1.00";
  std::string diameter = "8";
  int groupItem = 0;
  int forceItem = 0, lengthItem = 0;
};

// The field a refused input points at.
enum class SlabPanelField { None, Side12, Side23, Thickness, Load, MinRatio, CoverBottom, CoverTop, Diameter, Factor };

// Ok, or the field to focus and the message to show (empty: a text that is
// not a number, refused without a message).
struct SlabPanelCheck {
  SlabPanelField field = SlabPanelField::None;
  std::string message;
  bool ok() const { return field == SlabPanelField::None; }
};

// Reads the texts in the window's order into `state` (member name, slab
// fields, concrete, group, working-condition factors). On a refusal `state`
// is left as it was.
SlabPanelCheck ReadSlabPanelInputs(const SlabPanelTexts& texts, CalculatorRecord& state);

// The panel's moments, then the steel of the four edges (top cover) and the
// two spans (bottom cover) under the design code's concrete standard, and
// the all-areas-set flag: 0 there says that the slab is too thin for one of
// its moments (every position it can carry gets at least the minimum steel),
// which the viewer and the report then say. Under a code with no concrete standard (2) the
// moments are computed and the areas and spacings cleared, so that no
// earlier panel's steel is shown beside them. True when the scheme was found.
bool DesignSlabPanel(CalculatorRecord& state, int designCode, const EngineeringTables& tables);

inline constexpr char kSlabNoScheme[] = "Sơ đồ sàn bất biến hình hay không có trong thư viện của chương trình.";
// In place of the steel of a moment that no steel of this thickness carries,
// and the report's last line then.
inline constexpr char kSlabNoSteel[] = "Chưa xác định.";
inline constexpr char kSlabTooThin[] = "Sàn không đủ khả năng chịu lực: hãy tăng chiều dày sàn.";

// ---- The result viewer ----

// The value labels beside the viewer's static labels.
struct SlabResultTexts {
  std::string kind, units, sizes, concreteCaption, concrete, group, load, covers;
  // Edges 1-2, 2-3, 3-4, 4-1, spans 1-2, 2-3; empty: the label is hidden.
  std::array<std::string, 6> results;
};

SlabResultTexts SlabResultLabels(const CalculatorRecord& state, int designCode, const EngineeringTables& tables);

// The lines of the printed report, which is also kept as `kqsan.txt`.
std::vector<std::string> SlabReportLines(const CalculatorRecord& state, int designCode,
                                         const EngineeringTables& tables);

inline constexpr char kSlabReportFile[] = "kqsan.txt";

}  // namespace zeb
