#pragma once

// The crack-width and the deflection calculators of one rectangular beam:
// their bar-layer lists and inputs, the moment and deflection coefficient
// of the support scheme, the computations by the serviceability routines of
// the design code's concrete standard, and their reports (DAMNUT.TXT, the
// deflection preview).

#include <string>
#include <vector>

#include "calculators/sections/section_checks.h"
#include "core/calculator_record.h"
#include "core/engineering_tables.h"

namespace zeb {

// ---- Bar-layer lists ----

// One entry: layer (1..), number of bars, diameter in mm.
struct BarEntry {
  int layer = 0, count = 0, diameter = 0;
};
using BarList = std::vector<BarEntry>;  // in the order added, at most kBarListLimit

inline constexpr std::size_t kBarListLimit = 10;
inline constexpr char kBarListFull[] = "Số thanh thép vượt quá giới hạn của chương trình";

// The entry fields of a list.
enum class BarField { None, Layer, Count, Diameter };

struct BarAddResult {
  bool added = false;
  BarField focus = BarField::None;
  std::string message;  // empty: nothing to say
};

// Adds the typed entry: refused when the list is full (with its message),
// when a text is not a whole number from 1 to 255 (named, the focus there),
// or, silently, when the layer is more than one above the highest layer of
// the list.
BarAddResult AddBarEntry(BarList& list, const std::string& layer, const std::string& count,
                         const std::string& diameter);

// " 1   3 Ø20": layer in 2, bars in 4, the diameter sign and diameter in 5.
std::string BarListLine(const BarEntry& e);

// The sums of a list with its cover c and layer spacing s (mm): a layer k
// bar of diameter d has its centre at c + d/2 + s (k - 1) from the face.
struct BarSums {
  double areaMm2 = 0;
  double centroidMm = 0;  // face to the centroid of the bars; 0 for no bars
  double equivalentDiameter = 0;  // sum n d^2 / sum n d, mm; 0 for no bars
  double AreaCm2() const { return areaMm2 / 100; }
};
BarSums SumBars(const BarList& list, double coverMm, double spacingMm);

// ---- Crack width ----

struct CrackWidthTexts {
  std::string memberName, width, height, moment, factor;
  std::string tensionCover, tensionSpacing, compressionCover, compressionSpacing;
  int forceItem = 0, lengthItem = 0, concreteItem = -1, groupItem = -1, durationItem = 0;
};

enum class CrackField {
  None, TensionCover, TensionSpacing, TensionList, CompressionCover, CompressionSpacing, Width, Height, Factor, Moment
};

struct CrackCheck {
  bool ok = true;
  CrackField focus = CrackField::None;
  std::string message;
};

// Reads the form into the record (covers from the bar lists, in the length
// unit; areas cm2) and the tension bars' equivalent diameter. Every refusal
// names its field; an empty tension list is refused.
CrackCheck ReadCrackWidthInputs(const CrackWidthTexts& texts, const BarList& tension, const BarList& compression,
                                CalculatorRecord& state, double& equivalentDiameter);

// The crack width (mm) by the design code's standard; false with a message
// under a code with no concrete standard.
struct ServiceComputation {
  bool done = false;
  std::string refusal;
  double crackWidth = 0;  // mm
  double mainStrength = 0;  // kG/cm2, as the report prints it
};
ServiceComputation ComputeCrackWidth(const CalculatorRecord& s, double equivalentDiameter, int designCode,
                                     const EngineeringTables& tables);

std::vector<std::string> CrackWidthReportLines(const CalculatorRecord& s, int designCode,
                                               const EngineeringTables& tables, const ServiceComputation& r);

inline constexpr char kCrackReportFile[] = "DAMNUT.TXT";

// ---- Deflection ----

enum DeflectionScheme : int { kCantilever = 1, kSimplySupported = 2 };

struct DeflectionLoads {
  double moment = 0, factor = 0;
  std::string refusal;  // span 0 or a point load off the span
};
// M and s of the scheme under q and P at a (from the fixed end or the left
// support). Loads acting against each other take the larger of their two
// moments and the factor that gives their two deflections summed, never
// less than the summed factor times the net moment.
DeflectionLoads DeflectionMomentAndFactor(int scheme, double q, double P, double a, double L);

struct DeflectionTexts {
  std::string memberName, width, height, span, coverBottom, coverTop, steelBottom, steelTop, factor;
  std::string distributedLoad, pointDistance, pointLoad;
  int forceItem = 0, lengthItem = 0, concreteItem = -1, groupItem = -1, durationItem = 0, schemeItem = 1;
};

enum class DeflectionField {
  None, Width, Height, Span, CoverBottom, CoverTop, SteelBottom, SteelTop, Factor, DistributedLoad, PointDistance,
  PointLoad
};

struct DeflectionCheck {
  bool ok = true;
  DeflectionField focus = DeflectionField::None;
  std::string message;
};

// Reads the form and derives the moment and the coefficient.
DeflectionCheck ReadDeflectionInputs(const DeflectionTexts& texts, CalculatorRecord& state);

// Fills Deflection (cm) and FlexuralStiffness (kG.cm2).
ServiceComputation ComputeDeflection(CalculatorRecord& s, int designCode, const EngineeringTables& tables);

std::vector<std::string> DeflectionReportLines(const CalculatorRecord& s, int designCode,
                                               const EngineeringTables& tables, const ServiceComputation& r);

inline constexpr char kOffSpanLoad[] = "Khoảng cách lực tập trung phải nằm trong nhịp dầm (từ 0 đến chiều dài nhịp).";
inline constexpr char kZeroSpan[] = "Chiều dài nhịp phải lớn hơn 0.";

}  // namespace zeb
