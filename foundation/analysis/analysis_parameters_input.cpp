/*
 * Carries the soil analysis settings from the model to editable texts and back.
 * AnalysisParametersOf and AnalysisParameterTextsOf lead out to the texts; ReadAnalysisParameters
 * parses them, replacing values that are too small and stopping at the first field it refuses. The
 * model changes only in SetAnalysisParameters, which first reports any difference.
 */
#include "foundation/analysis/analysis_parameters_input.h"

#include <algorithm>

#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

namespace {

// This threshold lies below its replacement: 0.000005 becomes 0.0001, but 0.00005 stays as typed.
constexpr float kSmallestTolerance = 0.00001f;
constexpr float kToleranceFloor = 0.0001f;
constexpr int kMostDivisions = 255;  // kept in 8 bits

bool ReadWhole(const std::string& text, int& value) {
  std::string t = text;
  TrimBlanks(t);
  return ParseInt(t, value);
}

}  // namespace

AnalysisParameters AnalysisParametersOf(const Model& model) {
  AnalysisParameters p;
  p.MaxIterations = model.FoundationIterations;
  p.IterationTolerance = model.FoundationTolerance;
  p.DivisionsX = model.MeshDivisionsX;
  p.DivisionsY = model.MeshDivisionsY;
  p.DivisionsZ = model.MeshDivisionsZ;
  return p;
}

void SetAnalysisParameters(Model& model, const AnalysisParameters& p) {
  const AnalysisParameters was = AnalysisParametersOf(model);
  // Without this comparison, committing untouched values would count as a change. The call is made
  // while the model still holds the old settings.
  if (was.MaxIterations != p.MaxIterations || was.IterationTolerance != p.IterationTolerance ||
      was.DivisionsX != p.DivisionsX || was.DivisionsY != p.DivisionsY || was.DivisionsZ != p.DivisionsZ)
    SoilRunSettingsChanged(model);
  model.FoundationIterations = p.MaxIterations;
  model.FoundationTolerance = p.IterationTolerance;
  model.MeshDivisionsX = p.DivisionsX;
  model.MeshDivisionsY = p.DivisionsY;
  model.MeshDivisionsZ = p.DivisionsZ;
}

AnalysisParameterTexts AnalysisParameterTextsOf(const AnalysisParameters& p) {
  // The values follow the member order of AnalysisParameterTexts. std::to_string takes the 8-bit
  // counts as int, so 6 gives the digit, not a character.
  return {std::to_string(p.MaxIterations), FloatToFieldSingle(5, p.IterationTolerance),
          std::to_string(p.DivisionsX), std::to_string(p.DivisionsY), std::to_string(p.DivisionsZ)};
}

const char* AnalysisParameterLabel(AnalysisParameterField field) {
  switch (field) {
    case AnalysisParameterField::Iterations: return "Số lần lặp";
    case AnalysisParameterField::Tolerance: return "Sai số ";
    case AnalysisParameterField::DivisionsX: return "Số lưới theo X";
    case AnalysisParameterField::DivisionsY: return "Số lưới theo Y";
    case AnalysisParameterField::DivisionsZ: return "Số lưới theo Z";
    case AnalysisParameterField::None: break;
  }
  return "";
}

AnalysisParameterField ReadAnalysisParameters(const AnalysisParameterTexts& texts, AnalysisParameters& p) {
  auto refuse = [](AnalysisParameterField field) {
    std::string label = AnalysisParameterLabel(field);
    // The tolerance label ends in a blank, which would otherwise stand before the full stop.
    TrimBlanks(label);
    ShowNotice("Sai kiểu dữ liệu: " + label + ".");
    return field;
  };
  int iterations = 0;
  if (!ReadWhole(texts.Iterations, iterations)) return refuse(AnalysisParameterField::Iterations);
  p.MaxIterations = std::max(1, iterations);
  float tolerance = 0;
  if (!ReadTypedSingle(texts.Tolerance, tolerance)) return refuse(AnalysisParameterField::Tolerance);
  p.IterationTolerance = tolerance <= kSmallestTolerance ? kToleranceFloor : tolerance;
  // Each row refers to a byte of p, so assigning d.value writes into p although the table is
  // const.
  const struct {
    AnalysisParameterField field;
    const std::string& text;
    std::uint8_t& value;
    std::uint8_t fallback;
  } divisions[] = {{AnalysisParameterField::DivisionsX, texts.DivisionsX, p.DivisionsX, 6},
                   {AnalysisParameterField::DivisionsY, texts.DivisionsY, p.DivisionsY, 6},
                   {AnalysisParameterField::DivisionsZ, texts.DivisionsZ, p.DivisionsZ, 4}};
  for (const auto& d : divisions) {
    int n = 0;
    // Above 255 the count would wrap in its 8 bits (300 would mesh 44).
    if (!ReadWhole(d.text, n) || n > kMostDivisions) return refuse(d.field);
    // n is at most 255 here, so the cast loses nothing; -2 typed for Z gives 4.
    d.value = n <= 0 ? d.fallback : static_cast<std::uint8_t>(n);
  }
  return AnalysisParameterField::None;
}

std::string StepIterations(const std::string& text, int step) {
  int n = 0;
  // Drops whatever a failed parse left in n: "abc" stepped by +1 gives 1.
  if (!ReadWhole(text, n)) n = 0;
  return std::to_string(std::max(1, n + step));
}

}  // namespace zeb
