#pragma once

// The rules of the analysis parameters dialog, so that they can be tested
// headless: the texts it shows for the run settings of the model, the reading
// of its five fields in their order, and its spin button. The dialog edits
// these texts and only OK commits them to the model.

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zeb {

// The settings of the soil-foundation analysis run.
struct AnalysisParameters {
  std::int32_t MaxIterations = 3;
  float IterationTolerance = 0.01f;
  std::uint8_t DivisionsX = 6, DivisionsY = 6, DivisionsZ = 4;
};

AnalysisParameters AnalysisParametersOf(const Model& model);
// Commits p to the model; settings other than the model's make the soil
// analysis made with them stale (SoilRunSettingsChanged).
void SetAnalysisParameters(Model& model, const AnalysisParameters& p);

// The fields in the order OK reads them.
enum class AnalysisParameterField { Iterations, Tolerance, DivisionsX, DivisionsY, DivisionsZ, None };

struct AnalysisParameterTexts {
  std::string Iterations;  // edsolanchay
  std::string Tolerance;   // edSaiso, 5 decimals
  std::string DivisionsX, DivisionsY, DivisionsZ;  // edslx, edsly, edslz
};

AnalysisParameterTexts AnalysisParameterTextsOf(const AnalysisParameters& p);

// Reads the fields in order into p: iterations of 0 or less become 1; a
// tolerance not above 0.00001 becomes 0.0001; divisions of 0 or less become
// 6, 6 and 4. A field that is not a number, or divisions above 255, stop the
// reading with "Sai kiểu dữ liệu: <label>." and return that field (p is then
// partly read and must not be committed); None when every field was read.
AnalysisParameterField ReadAnalysisParameters(const AnalysisParameterTexts& texts, AnalysisParameters& p);

// The label of a field, as the dialog shows it.
const char* AnalysisParameterLabel(AnalysisParameterField field);

// The spin button on the iterations field: its whole number stepped by
// `step` (+1 or -1), never below 1; a text that is not a number counts as 0.
std::string StepIterations(const std::string& text, int step);

}  // namespace zeb
