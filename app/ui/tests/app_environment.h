#pragma once

#include <QString>

namespace zeb::testing_support {

// What "%.2f" of 1.5 gave under the German locale before the program's
// number conventions were applied ("1,50" when that locale is installed).
QString NumberBeforeConventions();
bool GermanLocaleInstalled();

// A fresh empty folder under the system's temporary folder.
QString FreshFolder(const char* name);

}  // namespace zeb::testing_support
