#pragma once

// The reports of the two steel calculators: DAMTHEP.KQ (an I beam),
// COTTHEP.KQ (an I column) and DANTHEP.KQ (a truss member), fixed-width
// UTF-8 text with "\r\n" line ends, pass and fail written "Đạt"/"KoĐ".
// The section holds the calculator's results in its own units
// (lengthUnit, forceUnit: T and m); stresses are printed in kG/cm2, section
// sizes in mm.

#include <filesystem>
#include <string>

#include "core/engineering_tables.h"
#include "core/model_records.h"

namespace zeb {

inline constexpr const char* kBeamCalculatorReport = "DAMTHEP.KQ";
inline constexpr const char* kColumnCalculatorReport = "COTTHEP.KQ";
inline constexpr const char* kTrussCalculatorReport = "DANTHEP.KQ";

// Member kinds of the I-section calculator.
enum SteelMemberKind : int { kSteelBeam = 1, kSteelColumn = 2 };

// The report of one I beam or column: header, parameters (length or L0,
// the two length factors, GM, R, RC, FY, E, M, Q, N), the result line
// (section, SIGMA, TAU, their ratios to R and RC, and the words of
// OKSTRENGTH, OKSTABILITY, OKWEB, OKFLANGE) and the legend. Nz is the axial
// force as typed (compression positive; the checks keep its magnitude), and
// a line under the parameters says how it was read; a pressed member's line
// beside it gives its largest slenderness against its limit.
std::string IMemberReportText(const KSection& s, int memberKind, float factorX, float factorY,
                              const EngineeringTables& tables, int lengthUnit, int forceUnit, float axialAsTyped);

// The report of one truss member: parameters (length, factors, GM, R, E,
// N), the result line (section with its gusset, SIGMA, gross and net area in
// cm2, LAMMAX, SIGMA / R, the words of OKSTRENGTH and OKSLENDER) and the
// legend.
std::string TrussReportText(const KSection& s, float factorX, float factorY, const EngineeringTables& tables,
                            int lengthUnit, int forceUnit);

// Where each report goes: the beam's in the current folder, the column's
// and the truss member's in the working folder.
std::filesystem::path CalculatorReportPath(const char* name, const std::filesystem::path& workingDir);

// Writes a report through a temporary file in its folder; on failure tells
// the user "Không thể tạo ra tệp tin kết quả thiết kế kiểm tra " and the path
// and returns false (nothing is left half written).
bool WriteCalculatorReport(const std::filesystem::path& path, const std::string& text);

}  // namespace zeb
