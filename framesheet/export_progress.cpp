/*
 * Passes a step's text and percentage on to the shared progress window.
 */
#include "framesheet/export_progress.h"

#include "core/progress.h"

namespace zeb {

void ShowProgress(const std::string& text, int percent) {
  Progress().SetLine(1, text);
  Progress().SetPosition(percent);
}

}  // namespace zeb
