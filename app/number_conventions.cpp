#include "app/number_conventions.h"

#include <clocale>

namespace zeb {

void UseDecimalPointEverywhere() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace zeb
