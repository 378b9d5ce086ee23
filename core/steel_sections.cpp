/*
 * Fills, loads, saves and searches the tables of rolled sections, plate-steel strengths and phi_e
 * factors kept in EngineeringTables. A dispatcher picks the work by mode: a load reads the file
 * into a local copy and passes the outcome to FinishLoad with the means to set and write the
 * defaults; the other modes set the built-in rows, write the file or write STAAD user tables. One
 * column layout per rolled shape drives both the writing and the reading of its file. Table rows
 * count from 1, slot 0 being a placeholder.
 */
#include "core/steel_sections.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <vector>

#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zeb {

namespace fs = std::filesystem;
using table_files::Field;
using table_files::FinishLoad;
using table_files::PathOf;
using table_files::TextField;
using table_files::WriteTable;

namespace {

// Holds just the values in which the built-in grades differ; SetPlateDefaults adds the two numbers
// they share and passes rkn twice, since a grade carries a second copy of it.
struct PlateGradeRow {
  const char* name;
  double rkn;
  double rc;
};

// Angle rows as their sources give them; the marked cells are filled when
// the built-in table is set (SetAngleDefaults).
constexpr double kComputed = std::numeric_limits<double>::quiet_NaN();
// A negative number can mark these cells because neither an inertia nor a section modulus is below
// zero. Unlike kComputed it is an ordinary value, so a plain == finds it.
constexpr double kDerived = -1;
// The values stand in the order of the ktdtL members after the name, because SetEqualAngleDefaults
// copies them by position: v[0] is TL, v[5] is A, v[12] is Jx1 and v[13] is zo. A change of order
// here has to be made in the rows and in that copy too.
struct EqualAngleSource {
  const char* name;
  double v[14];
};
// Same scheme as EqualAngleSource with 17 values, copied by position into ktdtL1: v[1] and v[2]
// are the legs H and B, v[6] is AL, v[8] is the Wx that may be marked kDerived, and v[16] is iu.
struct UnequalAngleSource {
  const char* name;
  double v[17];
};

// Rows marked "as the standard gives it" are the standard's printed rows.
// The others come from public copies of GOST 8509-86 and 8510-86 (hot-rolled
// angles, the standard the table follows), rounded to two decimals; cells
// that differ from their own row's other columns are corrected, as noted.
// Rows without a source (equal 36x3, 36x4, 56x3.5; unequal 56x36x3.5,
// 70x45x4.5, 110x70x7, 250x160x12/16/18) carry only their dimensions and
// the root and toe radii of their leg size; their properties are worked out
// from these. Row 180x110x11 carries the properties of the 200x125x11 size.
// Rolled I-beams No 10 to 60 with the "a" variants; cells that disagreed
// with their own row's other columns are corrected, as noted.
const ktdtIdh kISections[] = {
    {"10", 9.46, 100, 55, 4.5, 7.2, 7, 2.5, 12, 198, 39.7, 4.06, 23, 17.9, 6.49, 1.22},
    {"12", 11.5, 120, 64, 4.8, 7.3, 7.5, 3, 14.7, 350, 58.4, 4.88, 33.7, 27.9, 8.72, 1.38},
    {"14", 13.7, 140, 73, 4.9, 7.5, 8, 3, 17.4, 572, 81.7, 5.73, 46.8, 41.9, 11.5, 1.55},
    {"16", 15.9, 160, 81, 5, 7.8, 8.5, 3.5, 20.2, 873, 109, 6.57, 62.3, 58.6, 14.5, 1.7},
    {"18", 18.4, 180, 90, 5.1, 8.1, 9, 3.5, 23.4, 1290, 143, 7.42, 81.4, 82.6, 18.4, 1.88},
    {"18a", 19.9, 180, 100, 5.1, 8.3, 9, 3.5, 25.4, 1430, 159, 7.51, 89.8, 114, 22.8, 2.12},  // Wy 22.8, not 23.8: Jy / (b / 2)
    {"20", 21, 200, 100, 5.2, 8.4, 9.5, 4, 26.8, 1840, 184, 8.28, 104, 115, 23.1, 2.07},  // Jx 1840, not 1890: Wx h / 2 and ix^2 A; Jy 115, not 114: Wy b / 2 and iy^2 A
    {"20a", 22.7, 200, 110, 5.2, 8.6, 9.5, 4, 28.9, 2030, 203, 8.37, 114, 155, 28.2, 2.32},
    {"22", 24, 220, 110, 5.4, 8.7, 10, 4, 30.6, 2550, 232, 9.13, 131, 157, 28.6, 2.27},
    {"22a", 25.8, 220, 120, 5.4, 8.9, 10, 4, 32.8, 2790, 254, 9.22, 143, 206, 34.3, 2.5},
    {"24", 27.3, 240, 115, 5.6, 9.5, 10.5, 4, 34.8, 3460, 289, 9.97, 163, 198, 34.5, 2.37},
    {"24a", 29.4, 240, 125, 5.6, 9.8, 10.5, 4, 37.5, 3800, 317, 10.1, 178, 260, 41.6, 2.63},
    {"27", 31.5, 270, 125, 6, 9.8, 11, 4.5, 40.2, 5010, 371.9, 11.2, 210, 260, 41.6, 2.54},
    {"27a", 33.9, 270, 135, 6, 10.2, 11, 4.5, 43.2, 5500, 407, 11.3, 229, 337, 50, 2.8},
    {"30", 36.5, 300, 135, 6.5, 10.2, 12, 5, 46.5, 7080, 472, 12.3, 268, 337, 49.9, 2.69},  // Sx 268, not 260: below its plates' own
    {"30a", 39.2, 300, 145, 6.5, 10.7, 12, 5, 49.9, 7780, 518, 12.5, 292, 436, 60.1, 2.95},
    {"33", 42.2, 330, 140, 7, 11.2, 13, 5, 53.8, 9840, 597, 13.5, 339, 419, 59.9, 2.79},
    {"36", 48.6, 360, 145, 7.5, 12.3, 14, 6, 61.9, 13380, 743, 14.7, 423, 516, 71.1, 2.89},  // A 61.9, not 61.4: the mass, ix and iy
    {"40", 57, 400, 155, 8.3, 13, 15, 6, 72.6, 19062, 953, 16.2, 545, 667, 86.1, 3.03},
    {"45", 66.5, 450, 160, 9, 14.2, 16, 7, 84.7, 27696, 1231, 18.1, 708, 808, 101, 3.09},
    {"50", 78.5, 500, 170, 10, 15.2, 17, 7, 100, 39727, 1589, 19.9, 919, 1043, 123, 3.23},
    {"55", 92.6, 550, 180, 11, 16.5, 18, 7, 118, 55962, 2035, 21.8, 1181, 1356, 151, 3.39},
    {"60", 108, 600, 190, 12, 17.8, 20, 8, 138, 76806, 2560, 23.6, 1491, 1725, 182, 3.54},  // Jx 76806, not 75806: Wx h / 2 and ix^2 A
};
// Channels No 5 to 40; TL is ten times the mass in kg/m.
const ktdtC kChannels[] = {
    {"5", 54.2, 50, 37, 4.5, 7, 6, 2.5, 6.9, 26.1, 10.4, 1.94, 6.36, 8.41, 3.59, 1.1, 1.36},
    {"6.5", 65, 65, 40, 4.5, 7.4, 6, 2.5, 8.28, 54.5, 16.8, 2.57, 10, 11.9, 4.58, 1.2, 1.4},
    {"8", 77.8, 80, 45, 4.8, 7.4, 6.5, 2.5, 9.91, 99.9, 25, 3.17, 14.8, 17.8, 5.89, 1.34, 1.48},
    {"10", 92, 100, 50, 4.8, 7.5, 7, 3, 11.7, 187, 37.3, 3.99, 21.9, 25.6, 7.42, 1.48, 1.55},
    {"12", 108, 120, 54, 5, 7.7, 7.5, 3, 13.7, 313, 52.2, 4.78, 30.5, 34.4, 9.01, 1.58, 1.59},
    {"14", 123, 140, 58, 5, 8, 8, 3, 15.7, 489, 69.8, 5.59, 40.7, 45.1, 10.9, 1.7, 1.66},
    {"14a", 132, 140, 62, 5, 8.5, 8, 3, 16.9, 538, 76.8, 5.65, 44.6, 56.6, 13, 1.83, 1.84},
    {"16", 141, 160, 64, 5, 8.3, 8.5, 3.5, 18, 741, 92.6, 6.42, 53.7, 62.6, 13.6, 1.87, 1.79},
    {"16a", 151, 160, 68, 5, 8.8, 8.5, 3.5, 19.3, 811, 101, 6.48, 58.5, 77.3, 16, 2, 1.98},
    {"18", 161, 180, 70, 5, 8.7, 9, 3.5, 20.5, 1080, 120, 7.26, 69.4, 85.6, 16.9, 2.04, 1.95},
    {"18a", 172, 180, 74, 5, 9.2, 9, 3.5, 21.9, 1180, 131, 7.33, 75.2, 104, 19.7, 2.18, 2.13},
    {"20", 184, 200, 76, 5.2, 9, 9.5, 4, 23.4, 1520, 152, 8.07, 87.8, 113, 20.5, 2.2, 2.07},
    {"20a", 196, 200, 80, 5.2, 9.6, 9.5, 4, 25, 1660, 166, 8.15, 95.2, 137, 24, 2.34, 2.27},
    {"22", 209, 220, 82, 5.3, 9.6, 10, 4, 26.7, 2120, 193, 8.91, 111, 151, 25.4, 2.38, 2.24},
    {"22a", 225, 220, 87, 5.3, 10.2, 10, 4, 28.6, 2320, 211, 9.01, 121, 186, 29.9, 2.55, 2.47},
    {"24", 240, 240, 90, 5.6, 10, 10.5, 4, 30.6, 2900, 242, 9.73, 139, 208, 31.6, 2.6, 2.42},
    {"24a", 258, 240, 95, 5.6, 10.7, 10.5, 4, 32.9, 3180, 265, 9.84, 151, 254, 37.2, 2.78, 2.67},
    {"27", 277, 270, 95, 6, 10.5, 11, 4.5, 35.2, 4160, 308, 10.9, 178, 262, 37.3, 2.73, 2.47},
    {"30", 318, 300, 100, 6.5, 11, 12, 5, 40.5, 5810, 387, 12, 224, 327, 43.6, 2.84, 2.52},
    {"33", 365, 330, 105, 7, 11.7, 13, 5, 46.5, 7980, 484, 13.1, 281, 410, 51.8, 2.97, 2.59},
    {"36", 419, 360, 110, 7.5, 12.6, 14, 6, 53.4, 10820, 601, 14.2, 350, 513, 61.7, 3.1, 2.68},
    {"40", 483, 400, 115, 8, 13.5, 15, 6, 61.5, 15220, 761, 15.7, 444, 642, 73.4, 3.23, 2.75},
};
// These 13 grades are as many as PlateFileText writes. Their names hold no blank, which matters
// because ReadPlateFile splits a line at blanks, and the longest, such as BCT3KPC61-T, have 11
// characters, the full width of the file's name column.
const PlateGradeRow kPlateGrades[] = {
    {"BCT3KP2-G", 2150, 1250},
    {"BCT3KP2-T", 2200, 1250},
    {"BCT3KPC61-T", 2300, 1300},
    {"BCT3KPC62-T", 2700, 1550},
    {"BCT3KPC51-T", 2400, 1400},
    {"BCT3KPC52-T", 2700, 1550},
    {"09G2-G", 2900, 1700},
    {"18KP-G", 2200, 1250},
    {"2CGp1-T", 3350, 1950},
    {"G2CGp2-T", 3350, 2050},
    {"14G2-G", 3200, 1850},
    {"15XCHD-G", 3300, 1900},
    {"10XCHD-G", 3350, 2050},
};
// Equal-leg angles (TL, B, d, R, r, A, Jx, rx, Jxo, rxo, Jyo, ryo, Jx1, zo).
// kDerived: Jx1 = Jx + A zo^2. kComputed: worked out from the dimensions.
const EqualAngleSource kEqualAngles[] = {
    {"20x3", {0.89, 20, 3, 3.5, 1.2, 1.13, 0.4, 0.59, 0.63, 0.75, 0.17, 0.39, 0.81, 0.6}},  // as the standard gives it
    {"20x4", {1.15, 20, 4, 3.5, 1.2, 1.46, 0.5, 0.58, 0.78, 0.73, 0.22, 0.38, kDerived, 0.64}},
    {"25x3", {1.12, 25, 3, 3.5, 1.2, 1.43, 0.81, 0.75, 1.29, 0.95, 0.34, 0.49, kDerived, 0.73}},
    {"25x4", {1.46, 25, 4, 3.5, 1.2, 1.86, 1.03, 0.74, 1.62, 0.93, 0.44, 0.48, kDerived, 0.76}},
    {"28x3", {1.27, 28, 3, 4, 1.3, 1.62, 1.16, 0.85, 1.84, 1.07, 0.48, 0.55, kDerived, 0.8}},
    {"32x3", {1.46, 32, 3, 4.5, 1.5, 1.86, 1.77, 0.97, 2.8, 1.23, 0.74, 0.63, kDerived, 0.89}},
    {"32x4", {1.91, 32, 4, 4.5, 1.5, 2.43, 2.26, 0.96, 3.58, 1.21, 0.94, 0.62, kDerived, 0.94}},
    {"36x3", {kComputed, 36, 3, 4.5, 1.5, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kDerived, kComputed}},
    {"36x4", {kComputed, 36, 4, 4.5, 1.5, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kDerived, kComputed}},
    {"40x3", {1.85, 40, 3, 5, 1.7, 2.36, 3.55, 1.23, 5.63, 1.55, 1.47, 0.79, kDerived, 1.09}},
    {"40x4", {2.42, 40, 4, 5, 1.7, 3.08, 4.58, 1.22, 7.26, 1.53, 1.9, 0.78, kDerived, 1.13}},
    {"45x3", {2.08, 45, 3, 5, 1.7, 2.65, 5.13, 1.39, 8.13, 1.75, 2.12, 0.89, kDerived, 1.21}},
    {"45x4", {2.73, 45, 4, 5, 1.7, 3.48, 6.63, 1.38, 10.5, 1.74, 2.74, 0.89, kDerived, 1.26}},
    {"45x5", {3.37, 45, 5, 5, 1.7, 4.29, 8.03, 1.37, 12.7, 1.72, 3.33, 0.88, kDerived, 1.3}},
    {"50x3", {2.32, 50, 3, 5.5, 1.8, 2.95, 7.11, 1.55, 11.3, 1.95, 2.95, 1, kDerived, 1.33}},
    {"50x4", {3.05, 50, 4, 5.5, 1.8, 3.88, 9.21, 1.54, 14.6, 1.94, 3.8, 0.99, kDerived, 1.38}},
    {"50x5", {3.77, 50, 5, 5.5, 1.8, 4.8, 11.2, 1.53, 17.8, 1.92, 4.63, 0.98, 20.9, 1.42}},  // as the standard gives it
    {"56x3.5", {kComputed, 56, 3.5, 6, 2, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kDerived, kComputed}},
    {"56x4", {3.44, 56, 4, 6, 2, 4.38, 13.1, 1.73, 20.8, 2.18, 5.41, 1.11, kDerived, 1.52}},
    {"56x5", {4.25, 56, 5, 6, 2, 5.41, 15.97, 1.72, 25.4, 2.16, 6.59, 1.1, kDerived, 1.57}},
    {"63x4", {3.9, 63, 4, 7, 2.3, 4.96, 18.9, 1.95, 29.9, 2.45, 7.81, 1.25, kDerived, 1.69}},
    {"63x5", {4.81, 63, 5, 7, 2.3, 6.13, 23.1, 1.94, 36.6, 2.44, 9.52, 1.25, kDerived, 1.74}},
    {"63x6", {5.72, 63, 6, 7, 2.3, 7.28, 27.1, 1.93, 42.9, 2.43, 11.2, 1.24, kDerived, 1.78}},
    {"70x4.5", {4.87, 70, 4.5, 8, 2.7, 6.2, 29, 2.16, 46, 2.72, 12.04, 1.39, kDerived, 1.88}},
    {"70x5", {5.38, 70, 5, 8, 2.7, 6.86, 31.9, 2.16, 50.7, 2.72, 13.22, 1.39, kDerived, 1.9}},
    {"70x6", {6.39, 70, 6, 8, 2.7, 8.15, 37.6, 2.15, 59.6, 2.71, 15.52, 1.38, kDerived, 1.94}},
    {"70x7", {7.39, 70, 7, 8, 2.7, 9.41, 43, 2.14, 68.2, 2.69, 17.77, 1.37, kDerived, 1.99}},
    {"70x8", {8.37, 70, 8, 8, 2.7, 10.66, 48.2, 2.12, 76.4, 2.68, 19.97, 1.37, kDerived, 2.02}},
    {"75x5", {5.8, 75, 5, 9, 3, 7.39, 39.5, 2.31, 62.6, 2.91, 16.41, 1.49, kDerived, 2.02}},
    {"75x6", {6.89, 75, 6, 9, 3, 8.78, 46.6, 2.3, 73.9, 2.9, 19.28, 1.48, kDerived, 2.06}},
    {"75x7", {7.96, 75, 7, 9, 3, 10.14, 53.3, 2.29, 84.6, 2.89, 22.07, 1.47, kDerived, 2.1}},
    {"75x8", {9.02, 75, 8, 9, 3, 11.49, 59.8, 2.28, 94.9, 2.87, 24.8, 1.47, kDerived, 2.15}},
    {"75x9", {10.1, 75, 9, 9, 3, 12.86, 66.1, 2.27, 104.7, 2.86, 27.48, 1.46, kDerived, 2.18}},
    {"80x5.5", {6.78, 80, 5.5, 9, 3, 8.63, 52.7, 2.47, 83.6, 3.11, 21.8, 1.59, kDerived, 2.17}},
    {"80x6", {7.36, 80, 6, 9, 3, 9.38, 57, 2.47, 90.4, 3.11, 23.5, 1.58, kDerived, 2.19}},
    {"80x7", {8.51, 80, 7, 9, 3, 10.8, 65.3, 2.45, 103.6, 3.09, 27, 1.58, kDerived, 2.23}},
    {"80x8", {9.65, 80, 8, 9, 3, 12.29, 73.4, 2.44, 116.4, 3.08, 30.3, 1.57, kDerived, 2.27}},
    {"90x6", {8.33, 90, 6, 10, 3.3, 10.6, 82.1, 2.78, 130, 3.5, 34, 1.79, kDerived, 2.43}},
    {"90x7", {9.64, 90, 7, 10, 3.3, 12.3, 94.3, 2.77, 150, 3.49, 38.9, 1.78, kDerived, 2.47}},
    {"90x8", {10.9, 90, 8, 10, 3.3, 13.88, 106, 2.76, 168, 3.48, 43.8, 1.77, kDerived, 2.51}},
    {"90x9", {12.2, 90, 9, 10, 3.3, 15.54, 118, 2.75, 186, 3.46, 48.6, 1.77, kDerived, 2.55}},
    {"100x6.5", {10.1, 100, 6.5, 12, 4, 12.86, 122, 3.09, 193, 3.88, 50.73, 1.99, kDerived, 2.68}},
    {"100x7", {10.8, 100, 7, 12, 4, 13.75, 131, 3.08, 207, 3.88, 54.16, 1.98, kDerived, 2.71}},
    {"100x8", {12.2, 100, 8, 12, 4, 15.6, 147, 3.07, 233, 3.87, 60.92, 1.98, kDerived, 2.75}},
    {"100x10", {15.1, 100, 10, 12, 4, 19.2, 179, 3.05, 284, 3.84, 74.1, 1.96, 333, 2.83}},  // as the standard gives it
    {"100x12", {17.9, 100, 12, 12, 4, 22.8, 209, 3.03, 331, 3.81, 86.84, 1.95, kDerived, 2.91}},
    {"100x14", {20.6, 100, 14, 12, 4, 26.23, 237, 3, 375, 3.78, 99.32, 1.94, kDerived, 2.99}},
    {"100x16", {23.3, 100, 16, 12, 4, 29.67, 264, 2.98, 416, 3.74, 111.6, 1.94, kDerived, 3.06}},
    {"110x7", {11.9, 110, 7, 12, 4, 15.15, 175.6, 3.4, 279, 4.29, 72.68, 2.19, kDerived, 2.96}},
    {"110x8", {13.5, 110, 8, 12, 4, 17.2, 198.2, 3.39, 315, 4.28, 81.83, 2.18, kDerived, 3}},
    {"125x8", {15.5, 125, 8, 14, 4.6, 19.74, 294.4, 3.87, 467, 4.87, 122, 2.49, kDerived, 3.36}},
    {"125x9", {17.3, 125, 9, 14, 4.6, 22, 327.5, 3.86, 520, 4.86, 135.9, 2.48, kDerived, 3.4}},
    {"125x10", {19.1, 125, 10, 14, 4.6, 24.3, 359.8, 3.85, 571, 4.84, 148.6, 2.47, kDerived, 3.45}},
    {"125x12", {22.7, 125, 12, 14, 4.6, 28.91, 422.2, 3.82, 670, 4.82, 174.4, 2.46, kDerived, 3.53}},
    {"125x14", {26.2, 125, 14, 14, 4.6, 33.37, 481.8, 3.8, 764, 4.78, 199.6, 2.45, kDerived, 3.61}},
    {"125x16", {29.6, 125, 16, 14, 4.6, 37.7, 538.6, 3.78, 853, 4.75, 224.3, 2.44, kDerived, 3.68}},
    {"140x9", {19.4, 140, 9, 14, 4.6, 24.72, 465.7, 4.34, 739, 5.47, 192, 2.79, kDerived, 3.78}},
    {"140x10", {21.5, 140, 10, 14, 4.6, 27.33, 512.3, 4.33, 814, 5.46, 211, 2.78, kDerived, 3.82}},
    {"140x12", {25.5, 140, 12, 14, 4.6, 32.49, 602.5, 4.31, 957, 5.43, 248, 2.76, kDerived, 3.9}},
    {"160x10", {24.7, 160, 10, 16, 5.3, 31.4, 774.2, 4.96, 1229, 6.25, 319, 3.19, kDerived, 4.3}},
    {"160x11", {27, 160, 11, 16, 5.3, 34.39, 844.2, 4.95, 1341, 6.24, 348, 3.18, kDerived, 4.35}},
    {"160x12", {29.4, 160, 12, 16, 5.3, 37.4, 912.9, 4.94, 1450, 6.23, 376, 3.17, kDerived, 4.39}},
    {"160x14", {34, 160, 14, 16, 5.3, 43.3, 1046.5, 4.92, 1662, 6.2, 431, 3.16, kDerived, 4.47}},
    {"160x16", {38.5, 160, 16, 16, 5.3, 49.03, 1175.2, 4.89, 1866, 6.17, 485, 3.14, kDerived, 4.55}},
    {"160x18", {43, 160, 18, 16, 5.3, 54.76, 1299.2, 4.87, 2061, 6.13, 537, 3.13, kDerived, 4.63}},  // Jx 1299.2, not 1290.2: (Jxo + Jyo) / 2 and rx give 1299
    {"160x20", {47.7, 160, 20, 16, 5.3, 60.75, 1418.9, 4.85, 2248, 6.1, 589, 3.12, kDerived, 4.7}},
    {"180x11", {30.5, 180, 11, 16, 5.3, 38.8, 1216, 5.6, 1933, 7.06, 500, 3.59, kDerived, 4.85}},
    {"180x12", {33.1, 180, 12, 16, 5.3, 42.2, 1317, 5.59, 2093, 7.04, 540, 3.58, kDerived, 4.89}},
    {"200x12", {37, 200, 12, 18, 6, 47.1, 1822.8, 6.22, 2896, 7.84, 749.4, 3.99, kDerived, 5.37}},
    {"200x13", {39.9, 200, 13, 18, 6, 50.85, 1960.8, 6.21, 3116, 7.83, 805.4, 3.98, kDerived, 5.42}},
    {"200x14", {42.8, 200, 14, 18, 6, 54.6, 2097, 6.2, 3333, 7.81, 861, 3.97, kDerived, 5.46}},
    {"200x16", {48.7, 200, 16, 18, 6, 61.98, 2362.6, 6.17, 3755, 7.78, 969.7, 3.96, kDerived, 5.54}},
    {"200x20", {60.1, 200, 20, 18, 6, 76.54, 2871.5, 6.12, 4560, 7.72, 1181.9, 3.93, kDerived, 5.7}},
    {"200x25", {74, 200, 25, 18, 6, 94.29, 3466.2, 6.06, 5494, 7.63, 1438.4, 3.91, kDerived, 5.89}},
    {"200x30", {87.6, 200, 30, 18, 6, 111.54, 4019.6, 6, 6351, 7.55, 1698.2, 3.89, kDerived, 6.07}},
    {"220x14", {47.4, 220, 14, 21, 7, 60.37, 2814, 6.83, 4470, 8.6, 1159, 4.38, kDerived, 5.91}},
    {"220x16", {53.8, 220, 16, 21, 7, 68.58, 3175, 6.81, 5045, 8.58, 1306, 4.36, kDerived, 6.02}},
    {"250x16", {61.5, 250, 16, 24, 8, 78.32, 4717, 7.76, 7492, 9.78, 1942, 4.98, kDerived, 6.75}},
    {"250x18", {68.9, 250, 18, 24, 8, 87.75, 5247, 7.73, 8337, 9.75, 2158, 4.96, kDerived, 6.83}},
    {"250x20", {76.1, 250, 20, 24, 8, 96.92, 5765, 7.71, 9160, 9.72, 2370, 4.94, kDerived, 6.91}},
    {"250x22", {83.3, 250, 22, 24, 8, 106.08, 6270, 7.69, 9961, 9.69, 2579, 4.93, kDerived, 7}},
    {"250x25", {94, 250, 25, 24, 8, 119.71, 7006, 7.65, 11125, 9.64, 2887, 4.91, kDerived, 7.11}},
    {"250x28", {104.5, 250, 28, 24, 8, 133.08, 7717, 7.61, 12244, 9.59, 3190, 4.89, kDerived, 7.23}},
    {"250x30", {111.4, 250, 30, 24, 8, 142, 8177, 7.59, 12965, 9.56, 3389, 4.89, 15753, 7.31}},  // as the standard gives it (Jx 8177: consistent with Jxo, Jyo and rx)
};
// Unequal-leg angles (TL, H, B, d, R, r, AL, Jx, Wx, Wxn, ix, Jy, iy, xo, yo, Ju, iu).
// kDerived: Wx = Jx / yo. kComputed: worked out from the dimensions.
const UnequalAngleSource kUnequalAngles[] = {
    {"25x16x3", {0.91, 25, 16, 3, 3.5, 1.2, 1.16, 0.7, 0.82, 0.43, 0.78, 0.22, 0.44, 0.42, 0.86, 0.13, 0.34}},  // as the standard gives it
    {"32x20x3", {1.17, 32, 20, 3, 3.5, 1.2, 1.49, 1.52, kDerived, 0.72, 1.01, 0.46, 0.55, 0.49, 1.08, 0.28, 0.43}},
    {"32x20x4", {1.52, 32, 20, 4, 3.5, 1.2, 1.94, 1.93, kDerived, 0.93, 1, 0.57, 0.54, 0.53, 1.12, 0.35, 0.43}},
    {"40x25x3", {1.48, 40, 25, 3, 4, 1.3, 1.88, 3.06, kDerived, 1.14, 1.27, 0.93, 0.7, 0.59, 1.33, 0.56, 0.54}},
    {"40x25x4", {1.94, 40, 25, 4, 4, 1.3, 2.47, 3.93, kDerived, 1.49, 1.26, 1.18, 0.69, 0.62, 1.36, 0.71, 0.54}},
    {"45x28x3", {1.68, 45, 28, 3, 5, 1.7, 2.14, 4.41, kDerived, 1.45, 1.44, 1.32, 0.79, 0.64, 1.47, 0.79, 0.61}},  // ix 1.44, not 1.48: sqrt(Jx / AL)
    {"45x28x4", {2.2, 45, 28, 4, 5, 1.7, 2.8, 5.68, kDerived, 1.9, 1.42, 1.69, 0.78, 0.68, 1.52, 1.02, 0.6}},
    {"50x32x3", {1.9, 50, 32, 3, 5.5, 1.8, 2.42, 6.18, kDerived, 1.82, 1.6, 1.99, 0.91, 0.72, 1.6, 1.18, 0.7}},
    {"50x32x4", {2.49, 50, 32, 4, 5.5, 1.8, 3.17, 7.98, kDerived, 2.38, 1.59, 2.56, 0.9, 0.76, 1.65, 1.52, 0.69}},
    {"56x36x3.5", {kComputed, 56, 36, 3.5, 6, 2, kComputed, kComputed, kDerived, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed}},
    {"56x36x4", {2.81, 56, 36, 4, 6, 2, 3.58, 11.37, kDerived, 3.01, 1.78, 3.7, 1.02, 0.84, 1.82, 2.19, 0.78}},
    {"56x36x5", {3.46, 56, 36, 5, 6, 2, 4.41, 13.82, kDerived, 3.7, 1.77, 4.48, 1.01, 0.88, 1.87, 2.65, 0.78}},
    {"63x40x4", {3.17, 63, 40, 4, 7, 2.3, 4.04, 16.33, kDerived, 3.83, 2.01, 5.16, 1.13, 0.91, 2.04, 3.07, 0.87}},
    {"63x40x5", {3.91, 63, 40, 5, 7, 2.3, 4.98, 19.91, kDerived, 4.72, 2, 6.26, 1.12, 0.95, 2.08, 3.73, 0.86}},  // Jx 19.91, not 19.01: agrees with ix and the dimensions
    {"63x40x6", {4.63, 63, 40, 6, 7, 2.3, 5.9, 23.31, kDerived, 5.58, 1.99, 7.29, 1.11, 0.99, 2.12, 4.36, 0.86}},
    {"63x40x8", {6.03, 63, 40, 8, 7, 2.3, 7.68, 29.6, kDerived, 7.22, 1.96, 9.15, 1.09, 1.06, 2.2, 5.58, 0.85}},
    {"70x45x4.5", {kComputed, 70, 45, 4.5, 7.5, 2.5, kComputed, kComputed, kDerived, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed}},
    {"70x45x5", {4.39, 70, 45, 5, 7.5, 2.5, 5.59, 27.76, kDerived, 5.88, 2.23, 9.05, 1.27, 1.05, 2.28, 5.34, 0.98}},
    {"75x50x5", {4.79, 75, 50, 5, 8, 2.7, 6.1, 34.81, kDerived, 6.81, 2.39, 12.47, 1.43, 1.17, 2.39, 7.24, 1.09}},
    {"75x50x6", {5.69, 75, 50, 6, 8, 2.7, 7.25, 40.92, kDerived, 8.08, 2.38, 14.6, 1.42, 1.21, 2.44, 8.48, 1.08}},
    {"75x50x8", {7.43, 75, 50, 8, 8, 2.7, 9.46, 52.38, kDerived, 10.52, 2.35, 18.52, 1.4, 1.29, 2.52, 10.87, 1.07}},
    {"80x50x5", {4.99, 80, 50, 5, 8, 2.7, 6.35, 41.64, kDerived, 7.71, 2.56, 12.68, 1.41, 1.13, 2.61, 7.57, 1.09}},  // iu 1.09, not 1.00: sqrt(Ju / AL)
    {"80x50x6", {5.92, 80, 50, 6, 8, 2.7, 7.54, 48.98, kDerived, 9.15, 2.55, 14.85, 1.4, 1.17, 2.65, 8.88, 1.08}},
    {"90x56x5.5", {6.17, 90, 56, 5.5, 9, 3, 7.86, 65.28, kDerived, 10.74, 2.88, 19.67, 1.58, 1.26, 2.93, 11.77, 1.22}},
    {"90x56x6", {6.7, 90, 56, 6, 9, 3, 8.53, 70.58, kDerived, 11.66, 2.88, 21.22, 1.58, 1.28, 2.95, 12.7, 1.22}},
    {"90x56x8", {8.77, 90, 56, 8, 9, 3, 11.17, 90.87, kDerived, 15.24, 2.85, 27.08, 1.56, 1.36, 3.04, 16.29, 1.21}},
    {"100x63x6", {7.53, 100, 63, 6, 10, 3.3, 9.59, 98.3, 30.4, 14.5, 3.2, 30.6, 1.79, 1.42, 3.23, 18.2, 1.38}},  // as the standard gives it
    {"100x63x7", {8.7, 100, 63, 7, 10, 3.3, 11.08, 112.86, kDerived, 16.78, 3.19, 34.99, 1.78, 1.46, 3.28, 20.83, 1.37}},
    {"100x63x8", {9.87, 100, 63, 8, 10, 3.3, 12.57, 126.96, kDerived, 19.01, 3.18, 39.21, 1.77, 1.5, 3.32, 23.38, 1.36}},
    {"100x63x10", {12.14, 100, 63, 10, 10, 3.3, 15.47, 153.95, kDerived, 23.32, 3.15, 47.18, 1.75, 1.57, 3.4, 28.34, 1.35}},
    {"110x70x6.5", {8.98, 110, 70, 6.5, 10, 3.3, 11.44, 142.42, kDerived, 19.11, 3.53, 45.61, 2, 1.58, 3.55, 26.94, 1.53}},
    {"110x70x7", {kComputed, 110, 70, 7, 10, 3.3, kComputed, kComputed, kDerived, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed}},
    {"110x70x8", {10.93, 110, 70, 8, 10, 3.3, 13.92, 171.54, kDerived, 23.22, 3.51, 54.64, 1.98, 1.64, 3.62, 32.31, 1.52}},
    {"125x80x7", {11.04, 125, 80, 7, 11, 3.7, 14.06, 226.53, kDerived, 26.67, 4.01, 73.73, 2.29, 1.8, 4.02, 43.4, 1.76}},
    {"125x80x8", {12.58, 125, 80, 8, 11, 3.7, 15.98, 255.62, kDerived, 30.26, 4, 82.95, 2.28, 1.84, 4.06, 48.82, 1.75}},  // Jx 255.62, not 225.62: agrees with ix and the dimensions; Jy 82.95, not 80.95: agrees with iy and the dimensions
    {"125x80x10", {15.47, 125, 80, 10, 11, 3.7, 19.7, 311.61, kDerived, 37.27, 3.98, 100.47, 2.26, 1.92, 4.14, 59.33, 1.74}},
    {"125x80x12", {18.34, 125, 80, 12, 11, 3.7, 23.36, 364.79, kDerived, 44.07, 3.95, 116.84, 2.24, 1.99, 4.22, 69.47, 1.72}},
    {"140x90x8", {14.13, 140, 90, 8, 12, 4, 17.99, 363.68, kDerived, 38.25, 4.49, 119.79, 2.58, 2.04, 4.5, 70.27, 1.98}},  // iu 1.98, not 1.58: sqrt(Ju / AL)
    {"140x90x10", {17.46, 140, 90, 10, 12, 4, 22.24, 444.45, kDerived, 47.19, 4.47, 145.54, 2.56, 2.11, 4.59, 85.51, 1.96}},  // iy 2.56, not 2.58: sqrt(Jy / AL)
    {"160x100x9", {17.96, 160, 100, 9, 13, 4.3, 22.87, 605.97, kDerived, 56.04, 5.15, 186.03, 2.85, 2.24, 5.2, 110.4, 2.2}},
    {"160x100x10", {19.85, 160, 100, 10, 13, 4.3, 25.28, 666.59, kDerived, 61.91, 5.13, 204.09, 2.84, 2.27, 5.24, 121.16, 2.19}},
    {"160x100x12", {23.58, 160, 100, 12, 13, 4.3, 30.03, 784.22, kDerived, 73.42, 5.11, 238.75, 2.82, 2.35, 5.33, 142.14, 2.18}},
    {"160x100x14", {27.26, 160, 100, 14, 13, 4.3, 34.79, 897.1, kDerived, 84.65, 5.08, 271.6, 2.8, 2.42, 5.39, 162.49, 2.16}},
    {"180x110x10", {22.2, 180, 110, 10, 14, 4.7, 28.33, 952.28, kDerived, 78.59, 5.8, 276.37, 3.12, 2.44, 5.89, 165.44, 2.42}},
    {"180x110x12", {26.4, 180, 110, 12, 14, 4.7, 33.69, 1122.56, kDerived, 93.33, 5.77, 324.09, 3.1, 2.51, 5.98, 194.28, 2.4}},
    {"180x110x11", {27.37, 180, 110, 11, 14, 4.7, 34.86, 1449.02, kDerived, 107.31, 6.45, 446.36, 3.58, 2.79, 6.51, 263.84, 2.75}},
    {"200x125x12", {29.74, 200, 125, 12, 14, 4.7, 37.87, 1568.19, kDerived, 116.51, 6.43, 481.93, 3.57, 2.83, 6.55, 285.04, 2.74}},
    {"200x125x14", {34.43, 200, 125, 14, 14, 4.7, 43.85, 1800.83, kDerived, 134.64, 6.41, 550.77, 3.54, 2.91, 6.63, 326.54, 2.73}},
    {"200x125x16", {39.07, 200, 125, 16, 14, 4.7, 49.76, 2026.08, kDerived, 152.41, 6.38, 616.66, 3.52, 2.99, 6.71, 366.99, 2.72}},
    {"250x160x12", {kComputed, 250, 160, 12, 18, 6, kComputed, kComputed, kDerived, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed}},
    {"250x160x16", {kComputed, 250, 160, 16, 18, 6, kComputed, kComputed, kDerived, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed}},
    {"250x160x18", {kComputed, 250, 160, 18, 18, 6, kComputed, kComputed, kDerived, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed, kComputed}},
    {"250x160x20", {61.7, 250, 160, 20, 18, 6, 78.5, 4987, 600, 299, 7.97, 1613, 4.53, 3.85, 8.31, 949, 3.48}},  // as the standard gives it
};
// The relative eccentricities that head the phi_e columns, in rising order and unevenly spaced
// (0.25 apart from 0.25 to 2, then 0.5, later 1 to 3). Entry k here belongs to entry k + 1 of a
// row of kPhiEValues, whose entry 0 is lambda.
const double kPhiEEccentricities[26] = {0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 8, 9, 10, 12, 14, 17, 20};
// Lambda rises by 0.5 up to 7 and by 1 from there to 14, so a row can't be found from lambda by
// one fixed step. For lambda 2 and m 1, the fourth row and the fifth eccentricity, the value is
// 0.536.
const double kPhiEValues[21][27] = {  // lambda, then phi_e for each m
    {0.5, 0.967, 0.922, 0.85, 0.782, 0.722, 0.669, 0.62, 0.577, 0.538, 0.469, 0.417, 0.37, 0.337, 0.307, 0.28, 0.26, 0.237, 0.222, 0.21, 0.183, 0.164, 0.15, 0.125, 0.106, 0.09, 0.077},
    {1, 0.925, 0.854, 0.778, 0.711, 0.653, 0.6, 0.563, 0.52, 0.484, 0.427, 0.382, 0.341, 0.307, 0.283, 0.259, 0.24, 0.225, 0.209, 0.196, 0.175, 0.157, 0.142, 0.121, 0.103, 0.086, 0.074},
    {1.5, 0.875, 0.804, 0.716, 0.647, 0.593, 0.548, 0.507, 0.47, 0.439, 0.388, 0.347, 0.312, 0.283, 0.262, 0.24, 0.223, 0.207, 0.195, 0.182, 0.163, 0.148, 0.134, 0.114, 0.099, 0.082, 0.07},
    {2, 0.813, 0.742, 0.653, 0.587, 0.536, 0.496, 0.457, 0.425, 0.397, 0.352, 0.315, 0.286, 0.26, 0.24, 0.222, 0.206, 0.193, 0.182, 0.17, 0.153, 0.138, 0.125, 0.107, 0.094, 0.079, 0.067},
    {2.5, 0.742, 0.672, 0.587, 0.526, 0.48, 0.442, 0.41, 0.383, 0.357, 0.317, 0.287, 0.262, 0.238, 0.22, 0.204, 0.19, 0.178, 0.168, 0.158, 0.144, 0.13, 0.118, 0.101, 0.09, 0.076, 0.065},
    {3, 0.667, 0.597, 0.52, 0.465, 0.425, 0.395, 0.365, 0.342, 0.32, 0.287, 0.26, 0.238, 0.217, 0.202, 0.187, 0.175, 0.166, 0.156, 0.147, 0.135, 0.123, 0.112, 0.097, 0.086, 0.073, 0.063},
    {3.5, 0.587, 0.522, 0.455, 0.408, 0.375, 0.35, 0.325, 0.303, 0.287, 0.258, 0.233, 0.216, 0.198, 0.183, 0.172, 0.162, 0.153, 0.145, 0.137, 0.125, 0.115, 0.106, 0.092, 0.082, 0.069, 0.06},
    {4, 0.505, 0.447, 0.394, 0.356, 0.33, 0.309, 0.289, 0.27, 0.256, 0.232, 0.212, 0.197, 0.181, 0.168, 0.158, 0.149, 0.14, 0.135, 0.127, 0.118, 0.108, 0.098, 0.088, 0.078, 0.066, 0.057},
    {4.5, 0.418, 0.382, 0.342, 0.31, 0.288, 0.272, 0.257, 0.242, 0.229, 0.208, 0.192, 0.178, 0.165, 0.155, 0.146, 0.137, 0.13, 0.125, 0.118, 0.11, 0.101, 0.093, 0.083, 0.075, 0.064, 0.055},
    {5, 0.354, 0.326, 0.295, 0.273, 0.253, 0.239, 0.225, 0.215, 0.205, 0.188, 0.175, 0.162, 0.15, 0.143, 0.135, 0.126, 0.12, 0.117, 0.111, 0.103, 0.095, 0.088, 0.079, 0.072, 0.062, 0.053},
    {5.5, 0.302, 0.28, 0.256, 0.24, 0.224, 0.212, 0.2, 0.192, 0.184, 0.17, 0.158, 0.148, 0.138, 0.132, 0.124, 0.117, 0.112, 0.108, 0.104, 0.095, 0.089, 0.084, 0.075, 0.069, 0.06, 0.051},
    {6, 0.258, 0.244, 0.223, 0.21, 0.198, 0.19, 0.178, 0.172, 0.166, 0.153, 0.145, 0.137, 0.128, 0.12, 0.115, 0.109, 0.104, 0.1, 0.096, 0.089, 0.084, 0.079, 0.072, 0.066, 0.057, 0.049},
    {6.5, 0.223, 0.213, 0.196, 0.185, 0.176, 0.17, 0.16, 0.155, 0.149, 0.14, 0.132, 0.125, 0.117, 0.112, 0.106, 0.101, 0.097, 0.094, 0.089, 0.083, 0.08, 0.074, 0.068, 0.062, 0.054, 0.047},
    {7, 0.194, 0.186, 0.173, 0.163, 0.157, 0.152, 0.145, 0.141, 0.136, 0.127, 0.121, 0.115, 0.108, 0.102, 0.098, 0.094, 0.091, 0.087, 0.083, 0.078, 0.074, 0.07, 0.064, 0.059, 0.052, 0.045},
    {8, 0.152, 0.146, 0.138, 0.133, 0.128, 0.121, 0.117, 0.115, 0.113, 0.106, 0.1, 0.095, 0.091, 0.087, 0.083, 0.081, 0.078, 0.076, 0.074, 0.068, 0.065, 0.062, 0.057, 0.053, 0.047, 0.041},
    {9, 0.122, 0.117, 0.112, 0.107, 0.103, 0.1, 0.098, 0.096, 0.093, 0.088, 0.085, 0.082, 0.079, 0.075, 0.072, 0.069, 0.066, 0.065, 0.064, 0.061, 0.058, 0.055, 0.051, 0.048, 0.043, 0.038},
    {10, 0.1, 0.097, 0.093, 0.091, 0.09, 0.085, 0.081, 0.08, 0.079, 0.075, 0.072, 0.07, 0.069, 0.065, 0.062, 0.06, 0.059, 0.058, 0.057, 0.055, 0.052, 0.049, 0.046, 0.043, 0.039, 0.035},
    {11, 0.083, 0.079, 0.077, 0.076, 0.075, 0.073, 0.071, 0.069, 0.068, 0.063, 0.062, 0.061, 0.06, 0.057, 0.055, 0.053, 0.052, 0.051, 0.05, 0.048, 0.046, 0.044, 0.04, 0.038, 0.035, 0.032},
    {12, 0.069, 0.067, 0.064, 0.063, 0.062, 0.06, 0.059, 0.059, 0.058, 0.055, 0.054, 0.053, 0.052, 0.051, 0.05, 0.049, 0.048, 0.047, 0.046, 0.044, 0.042, 0.04, 0.037, 0.035, 0.032, 0.029},
    {13, 0.062, 0.061, 0.054, 0.053, 0.052, 0.051, 0.051, 0.05, 0.049, 0.049, 0.048, 0.048, 0.047, 0.045, 0.044, 0.043, 0.042, 0.041, 0.041, 0.039, 0.038, 0.037, 0.035, 0.033, 0.03, 0.027},
    {14, 0.052, 0.049, 0.049, 0.048, 0.048, 0.047, 0.047, 0.046, 0.045, 0.044, 0.043, 0.043, 0.042, 0.041, 0.04, 0.04, 0.039, 0.039, 0.038, 0.037, 0.036, 0.036, 0.034, 0.032, 0.029, 0.026},
};

// Rounds halves away from zero. 1.572047 becomes 157.2047, then 157, then 1.57.
double Round2(double x) { return std::round(x * 100.0) / 100.0; }

// NaN compares unequal even to itself, so a test with == kComputed would never be true; isnan is
// the way to find the marked cells.
bool Missing(double v) { return std::isnan(v); }

// The assign drops whatever grades were there and leaves one blank grade in slot 0, so the first
// real grade gets index 1 and a repeated call doesn't append the list twice.
void SetPlateDefaults(EngineeringTables& t) {
  t.PlateSteelGrades.assign(1, KThep{});
  for (const PlateGradeRow& g : kPlateGrades) {
    t.PlateSteelGrades.push_back(KThep{g.name, g.rkn, g.rkn, g.rc, 2100000, 3000});
  }
}

// Source row i - 1 goes to table row i. The table must already have kISectionCount + 1 slots,
// since indexing neither grows nor checks it, and kISections must hold at least kISectionCount
// rows; a new section therefore needs the count changed with it.
void SetISectionDefaults(EngineeringTables& t) {
  for (int i = 1; i <= kISectionCount; ++i) t.ISectionTable[i] = kISections[i - 1];
}

// Works as SetISectionDefaults does, with the same demand on the size of ChannelTable and on the
// number of rows in kChannels. Slot 0 isn't touched.
void SetChannelDefaults(EngineeringTables& t) {
  for (int i = 1; i <= kChannelCount; ++i) t.ChannelTable[i] = kChannels[i - 1];
}

// Turns the source rows into table rows in two steps: rows with dimensions only get their
// properties from the outline, then a marked Jx1 is derived. The source array stays as it is, so
// the defaults can be set again at any time.
void SetEqualAngleDefaults(EngineeringTables& t) {
  for (int i = 1; i <= kEqualAngleCount; ++i) {
    const EqualAngleSource& s = kEqualAngles[i - 1];
    const double* v = s.v;
    ktdtL row{s.name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]};
    // The area stands for the whole row: in the source rows the kComputed cells come together, so
    // where A is marked the other eight properties are as well. A new row with just some of them
    // marked would keep NaN in those cells if its A were given.
    if (Missing(row.A)) {
      // Both legs are B here. For 36x3 with radii 4.5 and 1.5 the outline has 207 mm2 of legs,
      // plus 4.35 for the root fillet, less 0.97 for the two toes: 210.38 mm2, stored as an A of
      // 2.1 and a TL of 1.65.
      const AngleProperties p = ComputeAngleProperties(row.B, row.B, row.d, row.R, row.r);
      row.A = Round2(p.A);
      row.TL = Round2(p.Mass);
      row.Jx = Round2(p.Jx);
      // The radii of gyration come from the unrounded inertia and area, so the rounding of the
      // stored cells doesn't carry over into them.
      row.rx = Round2(std::sqrt(p.Jx / p.A));
      // Jxo takes the greater principal inertia and Jyo the lesser, as in the source rows, where
      // 50x5 has 17.8 and 4.63.
      row.Jxo = Round2(p.Jmax);
      row.rxo = Round2(std::sqrt(p.Jmax / p.A));
      row.Jyo = Round2(p.Jmin);
      row.ryo = Round2(std::sqrt(p.Jmin / p.A));
      // With equal legs the centroid lies as far from one outer face as from the other, so xo
      // alone gives zo.
      row.zo = Round2(p.xo);
    }
    // Has to follow the block above, which fills Jx, A and zo for the computed rows. It moves the
    // inertia from the centroid to the outer face: 25x3 gives 0.81 + 1.43 x 0.73 x 0.73 = 1.57.
    // The stored, rounded cells are used, so the result agrees with what the table shows.
    if (row.Jx1 == kDerived) row.Jx1 = Round2(row.Jx + row.A * row.zo * row.zo);
    t.EqualAngleTable[i] = row;
  }
}

// The counterpart of SetEqualAngleDefaults for two different legs. A computed row is filled first
// and its Wx derived afterwards, since that needs Jx and yo.
void SetUnequalAngleDefaults(EngineeringTables& t) {
  for (int i = 1; i <= kUnequalAngleCount; ++i) {
    const UnequalAngleSource& s = kUnequalAngles[i - 1];
    const double* v = s.v;
    ktdtL1 row{s.name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
               v[9],   v[10], v[11], v[12], v[13], v[14], v[15], v[16]};
    // As with the equal angles, a marked AL means that the other properties, apart from the
    // derived Wx, are marked too and get filled here.
    if (Missing(row.AL)) {
      const AngleProperties p = ComputeAngleProperties(row.H, row.B, row.d, row.R, row.r);
      row.AL = Round2(p.A);
      row.TL = Round2(p.Mass);
      row.Jx = Round2(p.Jx);
      // The modulus at the tip of leg H, which lies H - yo from the centroid; H is in mm and yo in
      // cm, hence the division by 10. Wx below is the modulus at the opposite face, at distance
      // yo.
      row.Wxn = Round2(p.Jx / (row.H / 10 - p.yo));
      row.ix = Round2(std::sqrt(p.Jx / p.A));
      row.Jy = Round2(p.Jy);
      row.iy = Round2(std::sqrt(p.Jy / p.A));
      row.xo = Round2(p.xo);
      row.yo = Round2(p.yo);
      // Ju is the least principal inertia, about an inclined axis, so it is smaller than both Jx
      // and Jy; for 32x20x3 the table has 0.28 against 1.52 and 0.46.
      row.Ju = Round2(p.Jmin);
      row.iu = Round2(std::sqrt(p.Jmin / p.A));
    }
    // For 32x20x3 this gives 1.52 / 1.08 = 1.41. Rows that bring their own Wx, such as 100x63x6,
    // keep it.
    if (row.Wx == kDerived) row.Wx = Round2(row.Jx / row.yo);
    t.UnequalAngleTable[i] = row;
  }
}

// Lays the two source arrays into one grid: row 1 holds the eccentricities from column 2 on,
// column 1 holds lambda from row 2 on, and the corner [1][1] stays 0. Thus [2][1] is 0.5, [1][2]
// is 0.1 and [2][2] is their phi_e, 0.967.
void SetPhiEDefaults(EngineeringTables& t) {
  t.PhiETable = PhiEArray{};
  for (int c = 2; c <= kPhiEColumns; ++c) t.PhiETable[1][c] = kPhiEEccentricities[c - 2];
  // Here the column shift is one and the row shift two, because a source row already starts with
  // its lambda while the row of eccentricities sits in an array of its own.
  for (int r = 2; r <= kPhiERows; ++r) {
    for (int c = 1; c <= kPhiEColumns; ++c) t.PhiETable[r][c] = kPhiEValues[r - 2][c - 1];
  }
}

// ------------------------------------------------------------ section files

// One column of a section file: its heading, width and decimals, and the
// field of the row it holds.
template <class Row>
struct Column {
  // Serves the heading line when the layout brings no lines of its own. Nothing compares it on
  // loading.
  const char* heading;
  // Matters for writing alone; the reader splits at blanks. The value must be narrower than the
  // column, as a number that fills it would run into the one before and the two would be read as
  // one.
  int width;
  // Sets what survives a save and a load: a value with more decimals than this doesn't come back
  // as it was. The built-in rows fit their columns. For the name column it has no use.
  int decimals;
  // A pointer to the member lets one loop serve both ways: the writer reads the row through it and
  // the reader stores through the same pointer, so a column can't be written from one member and
  // read into another.
  double Row::*field;  // nullptr: the name
};

// The order of the columns is the order in the file and need not be that of the row's members.
// Changing it makes files written before load into the wrong members without an error, since the
// headings aren't checked.
template <class Row>
struct SectionFile {
  const char* title;
  std::vector<Column<Row>> columns;
  // Lines 2 and 3 written as they stand (empty: made from the columns).
  const char* headings = "";
  // Written only together with headings; a layout that sets one has to set the other, or the third
  // line comes out empty.
  const char* numbers = "";
};

// The name comes first in this layout as in the others, and N follows it as in the built-in rows.
// The decimals match those rows: Jx is whole there, A and Sx have at most one decimal and ix has
// two.
const SectionFile<ktdtIdh> kISectionFileLayout = {
    "     THEP DAT DINH HINH MAT CAT CHU I",
    {{"SH", 5, 0, nullptr},
     {"N", 8, 2, &ktdtIdh::N},
     {"h", 8, 0, &ktdtIdh::h},
     {"b", 8, 0, &ktdtIdh::b},
     {"d", 8, 1, &ktdtIdh::d},
     {"t", 8, 1, &ktdtIdh::t},
     {"R", 8, 1, &ktdtIdh::R},
     {"r", 8, 1, &ktdtIdh::r},
     {"A", 8, 1, &ktdtIdh::A},
     {"Jx", 10, 0, &ktdtIdh::Jx},
     {"Wx", 10, 1, &ktdtIdh::Wx},
     {"ix", 8, 2, &ktdtIdh::ix},
     {"Sx", 8, 1, &ktdtIdh::Sx},
     {"Jy", 8, 1, &ktdtIdh::Jy},
     {"Wy", 8, 2, &ktdtIdh::Wy},
     {"iy", 8, 2, &ktdtIdh::iy}},
};

// TL stands after A here, although it opens the built-in rows; the member pointers take care of
// that. The inertias get 12 characters, as they reach five digits before the point (15753.00 for
// 250x30).
const SectionFile<ktdtL> kEqualAngleFileLayout = {
    "     THEP DAT DINH HINH MAT CAT CHU L",
    {{"SH", 8, 0, nullptr},
     {"B", 8, 0, &ktdtL::B},
     {"d", 8, 1, &ktdtL::d},
     {"R", 8, 2, &ktdtL::R},
     {"r", 8, 1, &ktdtL::r},
     {"A", 8, 2, &ktdtL::A},
     {"TL", 8, 2, &ktdtL::TL},
     {"Jx", 12, 2, &ktdtL::Jx},
     {"rx", 8, 2, &ktdtL::rx},
     {"Jxo", 12, 2, &ktdtL::Jxo},
     {"rxo", 8, 2, &ktdtL::rxo},
     {"Jyo", 12, 2, &ktdtL::Jyo},
     {"ryo", 8, 2, &ktdtL::ryo},
     {"Jx1", 12, 2, &ktdtL::Jx1},
     {"zo", 8, 2, &ktdtL::zo}},
};

// TL comes after the thickness, and xo and yo come before the inertias, unlike in the built-in
// rows. The name column has 10 characters to take names such as 250x160x20 in full.
const SectionFile<ktdtL1> kUnequalAngleFileLayout = {
    "     THEP DAT DINH HINH MAT CAT CHU L KHONG DEU CANH",
    {{"SH", 10, 0, nullptr},
     {"H", 8, 0, &ktdtL1::H},
     {"B", 8, 0, &ktdtL1::B},
     {"d", 8, 1, &ktdtL1::d},
     {"TL", 8, 2, &ktdtL1::TL},
     {"R", 8, 1, &ktdtL1::R},
     {"r", 8, 1, &ktdtL1::r},
     {"AL", 8, 2, &ktdtL1::AL},
     {"xo", 8, 2, &ktdtL1::xo},
     {"yo", 8, 2, &ktdtL1::yo},
     {"Jx", 12, 2, &ktdtL1::Jx},
     {"Wx", 8, 2, &ktdtL1::Wx},
     {"Wxn", 12, 2, &ktdtL1::Wxn},
     {"ix", 8, 2, &ktdtL1::ix},
     {"Jy", 12, 2, &ktdtL1::Jy},
     {"iy", 8, 2, &ktdtL1::iy},
     {"Ju", 12, 2, &ktdtL1::Ju},
     {"iu", 8, 2, &ktdtL1::iu}},
};

// This layout brings its own heading lines, as their spacing doesn't follow the column widths; the
// neighbouring string pieces join into one line each. The data rows still go by the columns, so a
// new column needs both lines extended by hand.
const SectionFile<ktdtC> kChannelFileLayout = {
    "     THEP DAT DINH HINH MAT CAT CHU U",
    {{"SHMC", 6, 0, nullptr},
     {"TL", 10, 2, &ktdtC::TL},
     {"H", 10, 2, &ktdtC::H},
     {"b", 10, 2, &ktdtC::b},
     {"d", 10, 2, &ktdtC::d},
     {"t", 10, 2, &ktdtC::t},
     {"r", 10, 2, &ktdtC::r},
     {"r1", 10, 2, &ktdtC::r1},
     {"Al", 10, 2, &ktdtC::Al},
     {"Jx", 10, 2, &ktdtC::Jx},
     {"Wx", 10, 2, &ktdtC::Wx},
     {"Ix", 10, 2, &ktdtC::Ix},
     {"Sx", 10, 2, &ktdtC::Sx},
     {"Jy", 10, 2, &ktdtC::Jy},
     {"Wy", 10, 2, &ktdtC::Wy},
     {"iy", 10, 2, &ktdtC::iy},
     {"zo", 10, 2, &ktdtC::zo}},
    "  SHMC      TL         H         b          d         t        r         r1        Al        Jx        Wx"
    "        Ix        Sx        Jy        Wy        iy        zo",
    "    1        2         3         4          5         6        7          8         9        10        11"
    "        12        13        14        15        16        17",
};

// Builds the text of the file in memory: title, two heading lines, then a line per row. The
// heading must stay at three lines in either branch, because ReadSectionFile takes row 1 from the
// fourth.
template <class Row>
std::string SectionFileText(const SectionFile<Row>& layout, const std::vector<Row>& table) {
  std::string s = std::string(layout.title) + "\n";
  // An empty headings string is the sign that both lines are to be made from the columns.
  if (*layout.headings != '\0') {
    s += std::string(layout.headings) + "\n" + layout.numbers + "\n";
  } else {
    std::string names, numbers;
    int n = 1;
    for (const Column<Row>& c : layout.columns) {
      names += TextField(c.heading, c.width);
      // The second heading line numbers the columns from 1, the name being column 1.
      numbers += TextField(std::to_string(n++), c.width);
    }
    s += names + "\n" + numbers + "\n";
  }
  // Starts at 1 to leave out the placeholder in slot 0, which would otherwise shift the rows by
  // one line on loading.
  for (std::size_t i = 1; i < table.size(); ++i) {
    const Row& row = table[i];
    for (const Column<Row>& c : layout.columns) {
      // The name column has no member pointer, so it must be told apart before the pointer is
      // used.
      s += c.field == nullptr ? TextField(row.Name, c.width) : Field(row.*(c.field), c.width, c.decimals);
    }
    s += "\n";
  }
  return s;
}

// Reads the rows of a section file: three lines skipped unread, then one
// line per row, split at blanks into the file's columns; every value must be
// a number as a whole (a missing line fails on its empty fields).
template <class Row>
bool ReadSectionFile(const SectionFile<Row>& layout, const fs::path& path, std::vector<Row>& table) {
  std::vector<std::string> lines;
  if (!ReadAllLines(path, lines)) return false;
  // The table's present size decides how many rows are read, so it must have been sized
  // beforehand. Lines beyond that number are ignored, and too few lines make the load fail.
  std::vector<Row> rows(table.size());
  const int fields = static_cast<int>(layout.columns.size());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Row 1 is lines[3], the fourth line. For a row past the end an empty line stands in, which
    // keeps the index in range and lets the number check below reject the file.
    std::string line = i + 2 < lines.size() ? lines[i + 2] : "";
    TrimBlanks(line);
    // The fields are counted from 1, so column k of the file goes with entry k - 1 of the layout.
    FixedFields f = SplitFields(line, ' ', fields);
    for (int k = 1; k <= fields; ++k) {
      const Column<Row>& c = layout.columns[static_cast<std::size_t>(k - 1)];
      if (c.field == nullptr) {
        // The name is taken as it stands, with its upper or lower case; the lookups even that out
        // later.
        rows[i].Name = f[static_cast<std::size_t>(k)];
      } else if (!ParseDouble(f[static_cast<std::size_t>(k)], rows[i].*(c.field))) {
        return false;
      }
    }
  }
  // The table is replaced only after the last row has been read, so a failed load leaves the
  // earlier contents whole for the caller.
  table = std::move(rows);
  return true;
}

// ------------------------------------------------------- plate-steel file

const char* const kPlateTitle = "          CUONG DO TINH TOAN CUA THEP TAM";

// Like SectionFileText it writes three lines before the first grade, as ReadPlateFile expects.
// Rkn2 has no column; the reader restores it from Rkn.
std::string PlateFileText(const EngineeringTables& t) {
  std::string s = std::string(kPlateTitle) + "\n";
  s += TextField("MAC THEP", 11) + TextField("Rkn", 10) + TextField("Rc", 10) + TextField("Fy", 10) +
       TextField("E", 15) + "\n";
  s += TextField("1", 11) + TextField("2", 10) + TextField("3", 10) + TextField("4", 10) + TextField("5", 15) + "\n";
  // A table with more than 13 grades is cut here without notice, one with fewer gives a shorter
  // file.
  const int rows = std::min(t.PlateSteelCount(), 13);
  for (int i = 1; i <= rows; ++i) {
    const KThep& g = t.PlateSteelGrades[i];
    s += TextField(g.Name, 11) + Field(g.Rkn, 10, 2) + Field(g.Rc, 10, 2) + Field(g.Fy, 10, 2) + Field(g.E, 15, 2) +
         "\n";
  }
  return s;
}

// Every line after the three heading lines is a grade; the table holds at
// most 20, so a longer file is refused rather than cut.
bool ReadPlateFile(const fs::path& path, EngineeringTables& t) {
  std::vector<std::string> lines;
  if (!ReadAllLines(path, lines)) return false;
  // Three heading lines and 20 grades make 23 lines, the most that is accepted; the 24th causes
  // the refusal.
  if (lines.size() > 3 + static_cast<std::size_t>(kMaxPlateSteelGrades)) return false;
  // Begins with the blank grade for slot 0, so that the grade on the fourth line gets index 1.
  std::vector<KThep> grades(1);
  // The number of grades follows from the file, unlike in ReadSectionFile. An empty line among
  // them has no numbers and makes the whole file fail; a file with nothing after its headings
  // gives a table without grades.
  for (std::size_t i = 3; i < lines.size(); ++i) {
    std::string line = lines[i];
    TrimBlanks(line);
    FixedFields f = SplitFields(line, ' ', 5);
    KThep g;
    g.Name = f[1];
    if (!ParseDouble(f[2], g.Rkn) || !ParseDouble(f[3], g.Rc) || !ParseDouble(f[4], g.Fy) ||
        !ParseDouble(f[5], g.E)) {
      return false;
    }
    // The file does not carry the second copy of Rkn; it is Rkn again
    // rather than the 0 of a table never filled.
    g.Rkn2 = g.Rkn;
    grades.push_back(g);
  }
  // As in the section files, the old grades stay in place until the new list is complete.
  t.PlateSteelGrades = std::move(grades);
  return true;
}

// --------------------------------------------------------------- phi_e file

std::string PhiEFileText(const EngineeringTables& t) {
  std::string s;
  // The first line has 26 numbers, the eccentricities. The corner [1][1] has no meaning and isn't
  // written.
  for (int c = 2; c <= kPhiEColumns; ++c) s += Field(t.PhiETable[1][c], 8, 3);
  s += "\n";
  for (int r = 2; r <= kPhiERows; ++r) {
    for (int c = 2; c <= kPhiEColumns; ++c) s += Field(t.PhiETable[r][c], 8, 3);
    // Lambda ends its line although it is column 1 of the table. ReadPhiEFile reads it in that
    // place; writing it first would shift the whole row by one column on loading.
    s += Field(t.PhiETable[r][1], 8, 3);
    s += "\n";
  }
  return s;
}

// Numbers are read one after another, separated by blanks, tabs or line
// ends: 26 into row 1, then 26 values and lambda for each further row, the
// rest of the line after each row skipped. A file that ends before the last
// number, or a token that is not a number, makes the file unreadable.
bool ReadPhiEFile(const fs::path& path, PhiEArray& table) {
  std::vector<std::string> lines;
  if (!ReadAllLines(path, lines)) return false;
  // The three variables line, tokens and next are the reading position shared by the two lambdas
  // below: the next line to fetch, the fields of the current one and the next field to hand out.
  std::size_t line = 0;
  std::vector<std::string> tokens;  // the rest of the current line
  std::size_t next = 0;
  auto readNumber = [&](double& v) {
    // A loop rather than a single test, so that lines without any field are passed over. A row may
    // thus be spread over several lines.
    while (next >= tokens.size()) {
      if (line >= lines.size()) return false;
      std::string l = lines[line++];
      for (char& ch : l) {
        // The splitter gets a blank as its one separator, so tabs have to be turned into blanks
        // first.
        if (ch == '\t') ch = ' ';
      }
      CountedFields f = SplitCountedFields(l, ' ');
      // The splitter's fields count from 1; entry 0 isn't a field and is left out.
      tokens.assign(f.begin() + 1, f.end());
      next = 0;
    }
    return ParseDouble(tokens[next++], v);
  };
  // Marks the current fields as used up, so the next readNumber fetches a new line. If the row
  // ended exactly at the end of its line, nothing is lost.
  auto skipRestOfLine = [&] { next = tokens.size(); };
  // Starts zeroed, so the corner [1][1], which the file doesn't carry, ends as 0 just as in the
  // built-in table.
  PhiEArray read{};
  for (int c = 2; c <= kPhiEColumns; ++c) {
    if (!readNumber(read[1][c])) return false;
  }
  // Without this a 27th number on the first line would be taken as the first phi_e of the next row
  // and shift what follows.
  skipRestOfLine();
  for (int r = 2; r <= kPhiERows; ++r) {
    for (int c = 2; c <= kPhiEColumns; ++c) {
      if (!readNumber(read[r][c])) return false;
    }
    // Lambda is read last, in the order PhiEFileText writes it, and goes to column 1.
    if (!readNumber(read[r][1])) return false;
    skipRestOfLine();
  }
  // Reached only when the last number has been read; until then the caller's table is untouched.
  table = read;
  return true;
}

// ------------------------------------------------------ STAAD user tables

// One section of a user table: the name line, then eight numbers with two
// decimals in 8 characters, each followed by a blank.
void AddStaadSection(std::string& s, const std::string& name, double v1, double v2, double v3, double v7,
                     double v8) {
  // The fourth number isn't passed in but made from the two inertias. For the I-beam 10, with 198
  // and 17.9, it is 0.33 x 198.81 = 65.61.
  const double v4 = 0.33 * std::sqrt(v2 * v2 + v3 * v3);
  s += name + "\n";
  // The fifth and sixth numbers are written as zeros to keep the seventh and eighth, the overall
  // sizes in cm, in their places. The largest number that fits the 8 characters with two decimals
  // is 99999.99.
  for (double v : {v1, v2, v3, v4, 0.0, 0.0, v7, v8}) s += PadLeft(FloatToField(2, v), 8) + " ";
  s += "\n";
}

// Starts each user table, single and twin. It names centimetres as the unit, so the sizes kept in
// millimetres go through Cm before they are written, while areas and inertias are already in cm2
// and cm4.
const char* const kStaadHeader = "UNIT CM\nPRISMATIC\n";

// A null twin means that the shape has no table of doubled sections, as with the I-beams; twinText
// is then ignored.
bool WriteStaadTables(const EngineeringTables& t, const char* single, const std::string& singleText,
                      const char* twin, const std::string& twinText) {
  bool ok = WriteTable(PathOf(t, single), singleText);
  // The write stands before && ok so that the second file is written even when the first has
  // failed. The result is true only if both succeeded.
  if (twin != nullptr) ok = WriteTable(PathOf(t, twin), twinText) && ok;
  return ok;
}

// Millimetres of the tables to the centimetres of the user tables.
double Cm(double mm) { return mm * LengthUnitFactor(3, 2); }

template <class Read, class SetDefaults, class Text>
bool HandleSectionTable(EngineeringTables& t, int mode, const char* file, Read read, SetDefaults setDefaults,
                        Text text) {
  // The part common to the rolled sections and phi_e: the callers supply the file name and three
  // callables bound to their own table. STAAD export isn't among these modes; the sections deal
  // with it before they come here.
  switch (mode) {
    case kTableLoad: {
      const fs::path path = PathOf(t, file);
      // The file is read before FinishLoad is entered, as an argument of the call. The text is
      // made inside the lambda, not beforehand, so if it is written after the defaults were set it
      // shows them and not the earlier table.
      return FinishLoad(path, read(path), setDefaults, [&] { WriteTable(path, text()); });
    }
    case kTableDefaults:
      setDefaults();
      return true;
    case kTableWrite:
      return WriteTable(PathOf(t, file), text());
    default:
      // A mode not named above changes nothing and reports failure. For phi_e this includes
      // kTableStaad, as that table has no STAAD form.
      return false;
  }
}

}  // namespace

// ----------------------------------------------------------------- geometry

namespace {

// A corner of the outline, in the unit of the dimensions given to ComputeAngleProperties.
struct Point {
  double x, y;
};

// Appends 1001 points from one angle to the other, both ends included, so the arc meets the
// straight edges next to it without a gap. With to less than from it runs clockwise, which the
// root fillet needs. A radius of 0 puts the points on one spot, and these add nothing to the sums.
void AddArc(std::vector<Point>& pts, double cx, double cy, double radius, double from, double to) {
  // Over a quarter circle a step is 0.00157 rad, and the chords miss less than a millionth of the
  // sector's area, far below the two decimals kept in the tables.
  constexpr int kSteps = 1000;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = from + (to - from) * i / kSteps;
    pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
}

}  // namespace

// Takes millimetres and returns cm, cm2 and cm4. It builds the outline as a closed polygon, sums
// area and moments over its edges, moves them to the centroid and finds the principal inertias.
// The dimensions must enclose an area, since the centroid is divided by it, and nothing is checked
// here.
AngleProperties ComputeAngleProperties(double H, double B, double d, double R, double r) {
  constexpr double kPi = std::numbers::pi;
  // The outline, outer faces on the axes: leg B along x, leg H along y; the
  // toes rounded with r, the root filled with R.
  std::vector<Point> pts{{0, 0}, {B, 0}};
  // The corners must run counterclockwise, or the area turns negative. This toe goes from (B, d -
  // r) to (B - r, d).
  AddArc(pts, B - r, d - r, r, 0, kPi / 2);
  // The fillet's centre lies outside the steel, at (d + R, d + R), so its arc runs backwards from
  // (d + R, d) to (d, d + R) and adds material in the inner corner.
  AddArc(pts, d + R, d + R, R, -kPi / 2, -kPi);
  // The toe of leg H, from (d, H - r) to (d - r, H); the corner pushed next takes the outline back
  // to the y axis.
  AddArc(pts, d - r, H - r, r, 0, kPi / 2);
  pts.push_back({0, H});

  // These sums gather whole multiples of the real quantities, divided out below: twice the area, 6
  // times the first moments, 12 times ixx and iyy, 24 times ixy.
  double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point p = pts[i];
    // The remainder joins the last point to the first and so closes the outline.
    const Point q = pts[(i + 1) % pts.size()];
    const double c = p.x * q.y - q.x * p.y;
    // Twice the signed area of the triangle from the origin to this edge. The two outer faces lie
    // on lines through the origin, so their edges give 0.
    a += c;
    sx += (p.x + q.x) * c;
    sy += (p.y + q.y) * c;
    ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * c;
    iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * c;
    ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c;
  }
  // Must come before the centroid and the shifts below, which use the true area.
  a /= 2;
  const double cx = sx / (6 * a);
  const double cy = sy / (6 * a);
  // Parallel axis theorem: the sums refer to the outer faces, and taking off area times squared
  // distance brings them to the centroid.
  ixx = ixx / 12 - a * cy * cy;
  iyy = iyy / 12 - a * cx * cx;
  // The product of inertia isn't 0 for an angle, as both legs lie to one side of the centroid in
  // opposite quarters. It is what turns the principal axes away from the legs.
  ixy = ixy / 24 - a * cx * cy;

  AngleProperties p;
  p.A = a / 100;  // mm2 -> cm2
  // Steel at 7850 kg/m3: 1 cm2 over a length of 1 m weighs 0.785 kg. The 1.13 cm2 of 20x3 make
  // 0.89 kg/m, as its row says.
  p.Mass = p.A * 0.785;
  p.xo = cx / 10;
  p.yo = cy / 10;
  p.Jx = ixx / 1e4;  // mm4 -> cm4
  p.Jy = iyy / 1e4;
  const double mean = (p.Jx + p.Jy) / 2;
  // The radius of Mohr's circle. The principal inertias lie this far above and below the mean, so
  // their sum stays Jx + Jy. With equal legs the first part is 0 and the radius is the size of the
  // product of inertia alone.
  const double radius = std::hypot((p.Jx - p.Jy) / 2, ixy / 1e4);
  p.Jmax = mean + radius;
  p.Jmin = mean - radius;
  return p;
}

// The least inertia of an angle with sharp corners, in the fourth power of whatever unit the
// dimensions have.
double AngleMinorInertia(double H, double B, double d) {
  // Both legs must be longer than the thickness. The tests are written as negations so that NaN is
  // turned away too, and the 0 returned keeps the division by a zero area from being reached.
  if (!(d > 0) || !(H > d) || !(B > d)) return 0;
  // The outline works in any unit; its results come back divided by 1e4.
  return ComputeAngleProperties(H, B, d, 0, 0).Jmin * 1e4;
}

// Gives a single angle its least inertia in both directions, overwriting the two values of the
// section.
void TakeLoneAngleInertia(KSection& s, double minor) {
  // The section's own values count as well, so neither is ever raised: with 11.2 in both and a
  // minor of 4.63 both become 4.63. A minor of 0, as AngleMinorInertia returns for dimensions it
  // refuses, makes both 0. The casts give std::min one type to compare.
  const double least = minor > 0 ? std::min({minor, double(s.InertiaMajor), double(s.InertiaMinor)}) : 0.0;
  s.InertiaMajor = s.InertiaMinor = static_cast<float>(least);
}

// -------------------------------------------------------------- dispatchers

bool HandlePlateSteelTable(EngineeringTables& t, int mode) {
  switch (mode) {
    case kTableLoad: {
      const fs::path path = PathOf(t, kPlateSteelFile);
      // ReadPlateFile replaces the grades only on success, so FinishLoad gets either a new table
      // with true or the old one with false.
      return FinishLoad(path, ReadPlateFile(path, t), [&] { SetPlateDefaults(t); },
                        [&] { WriteTable(path, PlateFileText(t)); });
    }
    case kTableDefaults:
      SetPlateDefaults(t);
      return true;
    case kTableWrite: {
      // The file holds the first 13 grades, and the table keeps as many.
      const bool ok = WriteTable(PathOf(t, kPlateSteelFile), PlateFileText(t));
      // 14 slots are the placeholder and 13 grades. The cut is made whether or not the write
      // succeeded. A load doesn't cut, so up to 20 grades can be in use until the next write.
      if (t.PlateSteelCount() > 13) t.PlateSteelGrades.resize(14);
      return ok;
    }
    default:
      return false;
  }
}

// The STAAD export is settled first, because HandleSectionTable answers that mode with false. It
// uses the table as it stands and doesn't load it.
bool HandleISectionTable(EngineeringTables& t, int mode) {
  if (mode == kTableStaad) {
    std::string s = kStaadHeader;
    // Runs over the fixed count, not the table's size, so the table must have its full number of
    // rows.
    for (int i = 1; i <= kISectionCount; ++i) {
      const ktdtIdh& x = t.ISectionTable[i];
      AddStaadSection(s, "I" + x.Name, x.A, x.Jx, x.Jy, Cm(x.h), Cm(x.b));
    }
    return WriteStaadTables(t, "THEPI.ST1", s, nullptr, "");
  }
  return HandleSectionTable(
      t, mode, kISectionFile, [&](const fs::path& p) { return ReadSectionFile(kISectionFileLayout, p, t.ISectionTable); },
      [&] { SetISectionDefaults(t); }, [&] { return SectionFileText(kISectionFileLayout, t.ISectionTable); });
}

bool HandleEqualAngleTable(EngineeringTables& t, int mode) {
  if (mode == kTableStaad) {
    // The double angles stand 0.6 cm apart whatever gap was chosen.
    std::string single = kStaadHeader, twin = kStaadHeader;
    for (int i = 1; i <= kEqualAngleCount; ++i) {
      const ktdtL& x = t.EqualAngleTable[i];
      // The inertia about an axis zo + 0.6 cm from the centroid. For 20x3 it is 0.4 + 1.13 x 1.2 x
      // 1.2 = 2.03.
      const double jy = x.Jx + x.A * (x.zo + 0.6) * (x.zo + 0.6);
      AddStaadSection(single, "L" + x.Name, x.A, x.Jx, jy, Cm(x.B), Cm(x.B));
      AddStaadSection(twin, "2L" + x.Name, 2 * x.A, 2 * x.Jx, 2 * jy, 2 * Cm(x.B), 2 * Cm(x.B));
    }
    return WriteStaadTables(t, "THEPL.ST1", single, "THEPL.ST2", twin);
  }
  return HandleSectionTable(
      t, mode, kEqualAngleFile,
      [&](const fs::path& p) { return ReadSectionFile(kEqualAngleFileLayout, p, t.EqualAngleTable); },
      [&] { SetEqualAngleDefaults(t); }, [&] { return SectionFileText(kEqualAngleFileLayout, t.EqualAngleTable); });
}

bool HandleUnequalAngleTable(EngineeringTables& t, int mode) {
  if (mode == kTableStaad) {
    // GussetGap is in millimetres, the areas and inertias in centimetre units. The gap enters the
    // twin table alone; the single one is figured with a fixed 0.6.
    const double g = t.GussetGap / 10;  // cm
    std::string single = kStaadHeader, twin = kStaadHeader;
    for (int i = 1; i <= kUnequalAngleCount; ++i) {
      const ktdtL1& x = t.UnequalAngleTable[i];
      AddStaadSection(single, "L" + x.Name, x.AL, x.Jx, x.Jx + x.AL * 0.6 * 0.6, Cm(x.H), Cm(x.B));
      AddStaadSection(twin, "2L" + x.Name, 2 * x.AL, 2 * x.Jx, 2 * (x.Jx + x.AL * g * g), Cm(x.H), 2 * Cm(x.B));
    }
    return WriteStaadTables(t, "THEPLKD.ST1", single, "THEPLKD.ST2", twin);
  }
  return HandleSectionTable(
      t, mode, kUnequalAngleFile,
      [&](const fs::path& p) { return ReadSectionFile(kUnequalAngleFileLayout, p, t.UnequalAngleTable); },
      [&] { SetUnequalAngleDefaults(t); },
      [&] { return SectionFileText(kUnequalAngleFileLayout, t.UnequalAngleTable); });
}

bool HandleChannelTable(EngineeringTables& t, int mode) {
  if (mode == kTableStaad) {
    // Converted to centimetres so that it can be added to zo. As with the unequal angles, it
    // affects only the twin table.
    const double g = t.GussetGap / 10;  // cm
    std::string single = kStaadHeader, twin = kStaadHeader;
    for (int i = 1; i <= kChannelCount; ++i) {
      const ktdtC& x = t.ChannelTable[i];
      AddStaadSection(single, "C" + x.Name, x.Al, x.Jx, x.Jx + x.Al * (x.zo + 0.6) * (x.zo + 0.6), Cm(x.H), Cm(x.b));
      AddStaadSection(twin, "2C" + x.Name, 2 * x.Al, 2 * x.Jx, 2 * (x.Jx + x.Al * (g + x.zo) * (g + x.zo)), Cm(x.H),
                      2 * Cm(x.b));
    }
    return WriteStaadTables(t, "THEPC.ST1", single, "THEPC.ST2", twin);
  }
  return HandleSectionTable(
      t, mode, kChannelFile, [&](const fs::path& p) { return ReadSectionFile(kChannelFileLayout, p, t.ChannelTable); },
      [&] { SetChannelDefaults(t); }, [&] { return SectionFileText(kChannelFileLayout, t.ChannelTable); });
}

// Passes straight to the common handler, with its own reader and text in place of a column layout,
// since the table is a grid and not a list of named rows.
bool HandlePhiETable(EngineeringTables& t, int mode) {
  return HandleSectionTable(
      t, mode, kPhiEFile, [&](const fs::path& p) { return ReadPhiEFile(p, t.PhiETable); }, [&] { SetPhiEDefaults(t); },
      [&] { return PhiEFileText(t); });
}

// ------------------------------------------------------------------ lookups

namespace {
// Searches from row 1 for the first row of that name, whatever the case of its letters, and gives
// row 0 with false when there is none. The table can't be const, because the names are turned to
// upper case in place as the search passes them.
template <class Row>
SectionRow FindRow(std::vector<Row>& table, std::string_view name) {
  std::string wanted(name);
  UpperText(wanted);
  for (std::size_t i = 1; i < table.size(); ++i) {
    // The changed names stay in the table: after a search for 20a the rows up to it read 18A and
    // 20A, and a file written later shows them so.
    UpperText(table[i].Name);
    if (table[i].Name == wanted) return {static_cast<int>(i), true};
  }
  return {0, false};
}
}  // namespace

SectionRow FindISectionRow(EngineeringTables& t, std::string_view name) { return FindRow(t.ISectionTable, name); }
// An equal angle is named by its leg and thickness ("100x10"); the analysis
// programs also write both legs ("100X100X10"), which names the same row.
SectionRow FindEqualAngleRow(EngineeringTables& t, std::string_view name) {
  // The short form is tried first, so a name that stands in the table as written is never taken
  // apart.
  const SectionRow found = FindRow(t.EqualAngleTable, name);
  if (found.found) return found;
  std::string upper(name);
  UpperText(upper);
  const std::size_t first = upper.find('X');
  // Without a first X the second search is skipped; the npos carried over then leads to the
  // not-found return below.
  const std::size_t second = first == std::string::npos ? first : upper.find('X', first + 1);
  // The legs are compared as text. 100X100X10 has its X at 3 and 7, and both pieces are 100;
  // 100X63X10 has different legs, names no equal angle and stays unfound.
  if (second == std::string::npos || upper.substr(0, first) != upper.substr(first + 1, second - first - 1)) {
    return found;
  }
  // Joins the first leg with the rest from the second X on: 100 and X10 give 100X10.
  return FindRow(t.EqualAngleTable, upper.substr(0, first) + upper.substr(second));
}
// Needs both legs and the thickness in the order of the table, for the built-in rows the longer
// leg first: 100x63x8 is found, 63x100x8 is not.
SectionRow FindUnequalAngleRow(EngineeringTables& t, std::string_view name) {
  return FindRow(t.UnequalAngleTable, name);
}

}  // namespace zeb
