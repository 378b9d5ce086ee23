/*
 * Builds the message of a failed print; an empty name means the printer.
 */
#include "core/print_texts.h"

namespace zeb {

std::string PrintFailureMessage(const std::string& outputFile) {
  return outputFile.empty() ? std::string("Không in được.") : "Không ghi được tệp tin " + outputFile;
}

}  // namespace zeb
