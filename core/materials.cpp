/*
 * Fills the concrete and reinforcement tables of two design standards from text files or built-in
 * constants, picks from them the values a design needs, and translates concrete indices when the
 * design code changes. A file is parsed into temporary lines first and reaches the tables only
 * when it is accepted whole; service strengths come from the constants alone. A row's position,
 * counted from 1, is its identity for lookups and stored indices, while the number inside a name
 * matches grades to classes. The tables must therefore be filled before a lookup or conversion,
 * and a code change gathers its messages during the conversions, to be shown after the last one.
 */
#include "core/materials.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

namespace fs = std::filesystem;
using table_files::Field;
using table_files::FinishLoad;
using table_files::PathOf;
using table_files::TextField;
using table_files::WriteTable;

namespace {

// The braces fill `design` by position, in the order Rn, Rk, Eb, Fcu, so the order of KConcrete's
// fields is part of this data. A service strength has compression first, then tension.
struct ConcreteDefault {
  const char* name;
  KConcrete design;
  KServiceStrength service;
};

// TCVN 5574-91 grades; fcu is 0.65 times the grade number.
const ConcreteDefault kGrades5574[kGradeCount5574] = {
    {"150#", {65, 6, 210000, 97.5f}, {85, 9.5f}},      {"200#", {90, 7.5f, 240000, 130}, {112, 11.5f}},
    {"250#", {110, 8.8f, 265000, 162.5f}, {140, 13}},  {"300#", {130, 11, 290000, 195}, {167, 15}},
    {"350#", {155, 11, 310000, 227.5f}, {193, 16.5f}}, {"400#", {170, 12, 330000, 260}, {220, 18}},
    {"500#", {215, 13.4f, 360000, 325}, {260, 20}},    {"600#", {250, 14.5f, 380000, 390}, {310, 22}},
};

// An fcu of 0 read from the grade file stands for these strengths.
const float kMissingFcu5574[kGradeCount5574] = {142, 190, 240, 285, 338, 380, 469, 545};

// `equivalent` is the 5574 grade by which a class is converted. Two classes may share one (B10 and
// B12.5 are both M150), so the way from class to grade and back need not return to the same class.
struct ClassDefault {
  const char* name;
  KConcrete design;
  const char* equivalent;
  KServiceStrength service;
};

// TCXDVN 356:2005 classes; fcu is 0.65 times the class's mean strength.
const ClassDefault kClasses356[kClassCount356] = {
    {"B3.5", {21, 2.6f, 95000, 29.25f}, "M50", {27, 3.9f}},
    {"B5", {28, 3.7f, 130000, 41.73f}, "M75", {36, 5.5f}},
    {"B7.5", {45, 4.8f, 160000, 62.595f}, "M100", {55, 7}},
    {"B10", {60, 5.7f, 180000, 83.46f}, "M150", {75, 8.5f}},
    {"B12.5", {75, 6.6f, 210000, 104.325f}, "M150", {95, 10}},
    {"B15", {85, 7.5f, 230000, 125.255f}, "M200", {110, 11.5f}},
    {"B20", {115, 9, 270000, 166.985f}, "M250", {150, 14}},
    {"B25", {145, 10.5f, 300000, 208.715f}, "M350", {185, 16}},
    {"B30", {170, 12, 325000, 250.445f}, "M400", {220, 18}},
    {"B35", {195, 13, 345000, 292.175f}, "M450", {255, 19.5f}},
    {"B40", {220, 14, 360000, 333.905f}, "M500", {290, 21}},
    {"B45", {250, 14.5f, 375000, 375.7f}, "M600", {320, 22}},
    {"B50", {275, 15.5f, 390000, 417.43f}, "M700", {360, 23}},
    {"B55", {300, 16, 395000, 459.16f}, "M700", {395, 24}},
    {"B60", {330, 16.5f, 400000, 500.89f}, "M800", {430, 25}},
};

// The strengths stand in the order compressive, tensile, stirrup, and the modulus last, as
// RebarText writes them.
struct RebarDefault {
  const char* name;
  KRebar design;
  float service;  // compressive and tensile alike
};

// The order matters beyond display: groups 1 to 4 and 5 to 8 run in parallel, and
// GetDesignMaterials356 folds them onto four columns by (group - 1) % 4. A group inserted or moved
// would take another group's xiR.
const RebarDefault kRebarGroups[kRebarGroupCount] = {
    {"AI", {2300, 2300, 1800, 2100000}, 2400},   {"AII", {2800, 2800, 2200, 2100000}, 3000},
    {"AIII", {3600, 3600, 2800, 2100000}, 4000}, {"AIV", {5000, 5000, 4000, 2000000}, 6000},
    {"CI", {2000, 2000, 1600, 2100000}, 2200},   {"CII", {2600, 2600, 2100, 2100000}, 3000},
    {"CIII", {3400, 3400, 2700, 2000000}, 4000}, {"CIV", {5000, 5000, 4000, 2000000}, 6000},
};

// ---------------------------------------------------------------- defaults

void SetConcrete5574Defaults(EngineeringTables& t) {
  // The tables count from 1 and the constants from 0, hence i - 1. Entries are assigned in place,
  // so the tables must already have room for index kGradeCount5574; entry 0 is left as it is.
  for (int i = 1; i <= kGradeCount5574; ++i) {
    t.GradeNames5574[i] = kGrades5574[i - 1].name;
    t.ConcreteTable5574[i] = kGrades5574[i - 1].design;
  }
}

// Kept apart from the design defaults because a load needs these even when the design strengths
// came from the file.
void SetConcrete5574Service(EngineeringTables& t) {
  for (int i = 1; i <= kGradeCount5574; ++i) t.ConcreteServiceTable5574[i] = kGrades5574[i - 1].service;
}

void SetConcrete356Defaults(EngineeringTables& t) {
  for (int i = 1; i <= kClassCount356; ++i) {
    t.ClassNames356[i] = kClasses356[i - 1].name;
    t.ConcreteTable356[i] = kClasses356[i - 1].design;
    // The equivalent grade belongs to the defaults, unlike the service strengths, because the file
    // has a column for it and an engineer's edit of it changes the conversions.
    t.EquivalentGradeNames[i] = kClasses356[i - 1].equivalent;
  }
}

void SetConcrete356Service(EngineeringTables& t) {
  for (int i = 1; i <= kClassCount356; ++i) t.ConcreteServiceTable356[i] = kClasses356[i - 1].service;
}

void SetRebarDefaults(EngineeringTables& t) {
  for (int i = 1; i <= kRebarGroupCount; ++i) {
    t.RebarGroupNames[i] = kRebarGroups[i - 1].name;
    t.RebarTable[i] = kRebarGroups[i - 1].design;
  }
}

void SetRebarService(EngineeringTables& t) {
  for (int i = 1; i <= kRebarGroupCount; ++i) {
    // The one service figure goes to both compression and tension: group 2 gets 3000 and 3000.
    t.RebarServiceTable[i] = {kRebarGroups[i - 1].service, kRebarGroups[i - 1].service};
  }
}

// ------------------------------------------------------------------ files

// Reads `rows` lines of `fields` blank-separated fields each: the name, four
// numbers and, with six fields, a last text. A missing line reads as empty
// and fails, like any field that is not a number as a whole.
struct MaterialLine {
  // With five fields to a line `last` stays empty; with six it holds the equivalent grade.
  std::string name;
  float values[4] = {0, 0, 0, 0};
  std::string last;
};

// Rows are taken by position and the name is not compared with the built-in one, so lines put in
// another order give their strengths to other indices. Lines after the first `rows` are ignored.
// On failure `out` may be partly filled, which is harmless as long as callers drop it.
bool ReadMaterialLines(const fs::path& path, int rows, int fields, std::vector<MaterialLine>& out) {
  std::vector<std::string> lines;
  if (!ReadAllLines(path, lines)) return false;
  // One entry more than the rows, so that entry i is line i and the callers can copy with the
  // tables' own index.
  out.assign(static_cast<std::size_t>(rows) + 1, MaterialLine{});
  for (int i = 1; i <= rows; ++i) {
    std::string line = i <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : "";
    TrimBlanks(line);
    // Fields count from 1: the name is field 1, the numbers 2 to 5, the last text 6. A blank
    // inside a name would push its second half into the first number and fail the read.
    FixedFields f = SplitFields(line, ' ', fields);
    MaterialLine& m = out[static_cast<std::size_t>(i)];
    m.name = f[1];
    for (int k = 0; k < 4; ++k) {
      double v = 0;
      if (!ParseDouble(f[static_cast<std::size_t>(k + 2)], v)) return false;
      m.values[k] = static_cast<float>(v);
    }
    if (fields == 6) m.last = f[6];
  }
  return true;
}

// Relies on the file's columns and KConcrete's fields having the same order: Rn, Rk, Eb, Fcu.
KConcrete ConcreteOf(const MaterialLine& m) { return {m.values[0], m.values[1], m.values[2], m.values[3]}; }

// The tables are touched only after every line has parsed, so a bad file leaves them as they were.
bool ReadConcrete5574(EngineeringTables& t, const fs::path& path) {
  std::vector<MaterialLine> lines;
  if (!ReadMaterialLines(path, kGradeCount5574, 5, lines)) return false;
  for (int i = 1; i <= kGradeCount5574; ++i) {
    t.GradeNames5574[i] = lines[i].name;
    t.ConcreteTable5574[i] = ConcreteOf(lines[i]);
    // The substitute is not the built-in default: a 200# line with 0 in this column gets 190,
    // where the default row has 130.
    if (t.ConcreteTable5574[i].Fcu == 0) t.ConcreteTable5574[i].Fcu = kMissingFcu5574[i - 1];
  }
  return true;
}

// Two passes, so that a missing last field in any line is found before the first table entry is
// overwritten. Otherwise a failed read would leave a mix of old and new classes.
bool ReadConcrete356(EngineeringTables& t, const fs::path& path) {
  std::vector<MaterialLine> lines;
  if (!ReadMaterialLines(path, kClassCount356, 6, lines)) return false;
  // A line without its equivalent grade fails the whole file.
  for (int i = 1; i <= kClassCount356; ++i) {
    if (lines[i].last.empty()) return false;
  }
  for (int i = 1; i <= kClassCount356; ++i) {
    t.ClassNames356[i] = lines[i].name;
    t.ConcreteTable356[i] = ConcreteOf(lines[i]);
    t.EquivalentGradeNames[i] = lines[i].last;
  }
  return true;
}

// The four numbers go to the compressive, tensile and stirrup strengths and the modulus, the
// column order of RebarText.
bool ReadRebar(EngineeringTables& t, const fs::path& path) {
  std::vector<MaterialLine> lines;
  if (!ReadMaterialLines(path, kRebarGroupCount, 5, lines)) return false;
  for (int i = 1; i <= kRebarGroupCount; ++i) {
    t.RebarGroupNames[i] = lines[i].name;
    const float* v = lines[i].values;
    t.RebarTable[i] = {v[0], v[1], v[2], v[3]};
  }
  return true;
}

// Column order must match what ReadMaterialLines expects, since this text is read back by it. The
// widths only line the columns up; the separate blank before each keeps two numbers apart even
// when one fills its width.
std::string Concrete5574Text(const EngineeringTables& t) {
  std::string s;
  for (int i = 1; i <= kGradeCount5574; ++i) {
    const KConcrete& c = t.ConcreteTable5574[i];
    s += t.GradeNames5574[i];
    s += " " + PadLeft(FloatToFieldSingle(2, c.Rn), 8);
    s += " " + PadLeft(FloatToFieldSingle(2, c.Rk), 8);
    s += " " + PadLeft(FloatToFieldSingle(2, c.Eb), 8);
    s += " " + PadLeft(" " + FloatToFieldSingle(2, c.Fcu), 12);
    s += "\n";
  }
  return s;
}

std::string Concrete356Text(const EngineeringTables& t) {
  std::string s;
  for (int i = 1; i <= kClassCount356; ++i) {
    const KConcrete& c = t.ConcreteTable356[i];
    s += t.ClassNames356[i];
    s += " " + PadLeft(FloatToFieldSingle(2, c.Rn), 12);
    s += " " + PadLeft(FloatToFieldSingle(2, c.Rk), 12);
    s += " " + PadLeft(FloatToFieldSingle(2, c.Eb), 12);
    s += " " + PadLeft(" " + FloatToFieldSingle(2, c.Fcu), 12);
    // The equivalent grade has to be written: ReadConcrete356 refuses a file in which a line lacks
    // it.
    s += " " + PadLeft(" " + t.EquivalentGradeNames[i], 12);
    s += "\n";
  }
  return s;
}

std::string RebarText(const EngineeringTables& t) {
  std::string s;
  for (int i = 1; i <= kRebarGroupCount; ++i) {
    const KRebar& r = t.RebarTable[i];
    s += PadLeft(t.RebarGroupNames[i], 4);
    // Here the blank is inside the padded text instead of before it, so it counts towards the
    // width and still divides the columns. The blanks put before a short name such as AI are
    // trimmed when the line is read.
    s += PadLeft(" " + FloatToFieldSingle(2, r.Compressive), 10);
    s += PadLeft(" " + FloatToFieldSingle(2, r.Tensile), 10);
    s += PadLeft(" " + FloatToFieldSingle(2, r.Stirrup), 10);
    s += PadLeft(" " + FloatToFieldSingle(2, r.Ea), 20);
    s += "\n";
  }
  return s;
}

// The sequence shared by the three tables; they differ in the file name and the four functions
// passed in. Loading sets design and service strengths, defaults set the design strengths only,
// writing changes no table, and an unknown mode returns false.
template <class Read, class SetDefaults, class SetService, class Text>
bool HandleMaterialTable(EngineeringTables& t, int mode, const char* file, Read read, SetDefaults setDefaults,
                         SetService setService, Text text) {
  switch (mode) {
    case kTableLoad: {
      const fs::path path = PathOf(t, file);
      // `read` has finished before FinishLoad starts, as its result is an argument. The two
      // actions are passed unevaluated, so the text is composed from what the tables hold when the
      // write is called, not from what they held before.
      const bool ok = FinishLoad(path, read(t, path), [&] { setDefaults(t); }, [&] { WriteTable(path, text(t)); });
      // Done whatever the outcome of the read, because the file has no service columns. The
      // outcome is held in `ok` so that this step cannot change what is returned.
      setService(t);
      return ok;
    }
    case kTableDefaults:
      setDefaults(t);
      return true;
    case kTableWrite:
      return WriteTable(PathOf(t, file), text(t));
    default:
      return false;
  }
}

}  // namespace

// The same `mode` values apply here as to the other two tables; each handler touches its own table
// and file.
bool HandleConcrete5574Table(EngineeringTables& t, int mode) {
  return HandleMaterialTable(t, mode, kConcrete5574File, ReadConcrete5574, SetConcrete5574Defaults,
                             SetConcrete5574Service, Concrete5574Text);
}

bool HandleConcrete356Table(EngineeringTables& t, int mode) {
  return HandleMaterialTable(t, mode, kConcrete356File, ReadConcrete356, SetConcrete356Defaults,
                             SetConcrete356Service, Concrete356Text);
}

bool HandleRebarTable(EngineeringTables& t, int mode) {
  return HandleMaterialTable(t, mode, kRebarFile, ReadRebar, SetRebarDefaults, SetRebarService, RebarText);
}

// Gives the service strengths without reading or writing a file and without altering the design
// strengths. Needed where the tables are filled by kTableDefaults, which leaves the service ones
// alone.
void SetBuiltInServiceTables(EngineeringTables& t) {
  SetConcrete5574Service(t);
  SetConcrete356Service(t);
  SetRebarService(t);
}

// ---------------------------------------------------------------- lookups

namespace {

// Index 0 is refused as well: it is the unused entry of the tables, not a material.
bool InRange(int i, int last) { return i >= 1 && i <= last; }

// Does no range check, so callers test both groups first. Main bars and stirrups may differ in
// group: with the built-in rows, main group 7 and stirrup group 5 give Ra 3400 and Ea 2000000, but
// Rad 1600 and Ead 2100000.
void TakeBars(const EngineeringTables& t, int mainGroup, int stirrupGroup, DesignMaterials& out) {
  out.Ra = t.RebarTable[mainGroup].Compressive;
  out.Ea = t.RebarTable[mainGroup].Ea;
  out.Rad = t.RebarTable[stirrupGroup].Stirrup;
  out.Ead = t.RebarTable[stirrupGroup].Ea;
}

// xiR of TCXDVN 356:2005 for classes B12.5..B60 (5..15), by band of the Rb
// factor (<= 0.9, <= 1.0, above) and bar column (groups 1 and 5, 2 and 6,
// 3 and 7; groups 4 and 8 give w of the formula). In the third band the
// standard's table has no B35 and B40; those cells are interpolated on the
// class strength between B30 and B45, which keeps every row falling.
const float kXiR[3][4][11] = {
    {
        {0.708f, 0.700f, 0.675f, 0.651f, 0.631f, 0.612f, 0.593f, 0.570f, 0.551f, 0.532f, 0.511f},
        {0.689f, 0.681f, 0.656f, 0.632f, 0.612f, 0.592f, 0.573f, 0.550f, 0.531f, 0.512f, 0.491f},
        {0.662f, 0.654f, 0.628f, 0.604f, 0.583f, 0.564f, 0.544f, 0.521f, 0.503f, 0.484f, 0.463f},
        {0.796f, 0.789f, 0.767f, 0.746f, 0.728f, 0.710f, 0.692f, 0.670f, 0.652f, 0.634f, 0.612f},
    },
    {
        {0.682f, 0.673f, 0.645f, 0.618f, 0.596f, 0.575f, 0.553f, 0.528f, 0.508f, 0.488f, 0.464f},
        {0.660f, 0.650f, 0.623f, 0.595f, 0.573f, 0.552f, 0.530f, 0.505f, 0.485f, 0.465f, 0.442f},
        {0.628f, 0.619f, 0.590f, 0.563f, 0.541f, 0.519f, 0.498f, 0.473f, 0.453f, 0.434f, 0.411f},
        {0.790f, 0.782f, 0.758f, 0.734f, 0.714f, 0.694f, 0.674f, 0.650f, 0.630f, 0.610f, 0.586f},
    },
    {
        {0.675f, 0.665f, 0.635f, 0.605f, 0.582f, 0.557f, 0.533f, 0.508f, 0.486f, 0.464f, 0.438f},
        {0.653f, 0.642f, 0.612f, 0.582f, 0.558f, 0.534f, 0.509f, 0.485f, 0.463f, 0.442f, 0.416f},
        {0.621f, 0.611f, 0.580f, 0.550f, 0.526f, 0.502f, 0.477f, 0.453f, 0.432f, 0.411f, 0.386f},
        {0.784f, 0.775f, 0.749f, 0.722f, 0.700f, 0.677f, 0.653f, 0.630f, 0.608f, 0.586f, 0.560f},
    },
};

}  // namespace

bool GetDesignMaterials5574(const EngineeringTables& t, int mainGroup, int stirrupGroup, int grade,
                            float rnFactor, float rkFactor, DesignMaterials& out) {
  // All three indices are tested before anything is written, so `out` is unchanged when the result
  // is false.
  if (!InRange(grade, kGradeCount5574) || !InRange(mainGroup, kRebarGroupCount) ||
      !InRange(stirrupGroup, kRebarGroupCount)) {
    return false;
  }
  TakeBars(t, mainGroup, stirrupGroup, out);
  const KConcrete& c = t.ConcreteTable5574[grade];
  // The factors scale the strengths alone; the modulus is taken as tabulated.
  out.Rn = c.Rn * rnFactor;
  out.Rk = c.Rk * rkFactor;
  out.Eb = c.Eb;
  // Chosen by the strength in the table, not by group number, so an edited file can move a group
  // to another step. Built-in AII at 2800 takes 0.62, AIII at 3600 takes 0.58 and AIV at exactly
  // 5000 takes 0.55.
  if (out.Ra <= 3000) {
    out.Alpha0 = 0.62f;
  } else if (out.Ra <= 4000) {
    out.Alpha0 = 0.58f;
  } else if (out.Ra <= 5000) {
    out.Alpha0 = 0.55f;
  } else {
    out.Alpha0 = 0.62f;
  }
  // Grade 8 is 600#, the last row; the test is on position, so it depends on the order of the
  // grades.
  out.K0 = grade == 8 ? 0.2f : 0.35f;
  return true;
}

// Fills the same fields as the 5574 lookup, with Rb in Rn and Rbt in Rk, so that code using the
// result need not know the standard.
bool GetDesignMaterials356(const EngineeringTables& t, int mainGroup, int stirrupGroup, int concreteClass,
                           float rbFactor, float rbtFactor, DesignMaterials& out) {
  if (!InRange(concreteClass, kClassCount356) || !InRange(mainGroup, kRebarGroupCount) ||
      !InRange(stirrupGroup, kRebarGroupCount)) {
    return false;
  }
  TakeBars(t, mainGroup, stirrupGroup, out);
  const KConcrete& c = t.ConcreteTable356[concreteClass];
  out.Rn = c.Rn * rbFactor;
  out.Rk = c.Rk * rbtFactor;
  out.Eb = c.Eb;
  // The xiR table starts at class 5 (B12.5). For classes 1 to 4 Alpha0 is not written and keeps
  // the value the caller passed in.
  if (concreteClass >= 5) {
    // The bounds belong to the lower band: a factor of exactly 0.9 reads the first and exactly 1.0
    // the second.
    const int band = rbFactor <= 0.9f ? 0 : (rbFactor <= 1.0f ? 1 : 2);
    const int column = (mainGroup - 1) % 4;  // 1,5 -> 0; 2,6 -> 1; 3,7 -> 2; 4,8 -> 3
    // Group 6, class 7 (B20) and a factor of 1.0 give band 1, column 1, cell 2: 0.623.
    const float v = kXiR[band][column][concreteClass - 5];
    // Columns 0 to 2 hold the finished value, so editing those groups' strengths does not move it;
    // only column 3 depends on Ra. For group 4 at Ra 5000 with B20 and factor 1.0, v is 0.758 and
    // the result 0.758 / (1 + 1 * (1 - 0.758 / 1.1)), about 0.578.
    out.Alpha0 = column == 3 ? v / (1 + out.Ra / 5000 * (1 - v / 1.1f)) : v;
  }
  // The high-strength classes (B45, equivalent to 600#, and above) take the
  // lower coefficient, as grade 600# does.
  out.K0 = concreteClass >= 12 ? 0.2f : 0.35f;
  return true;
}

// Strengths come from the service tables and both moduli from the design tables, as the service
// records carry none. Both sets must be filled beforehand. No working factors are applied.
bool GetServiceMaterials5574(const EngineeringTables& t, int group, int grade, ServiceMaterials& out) {
  if (!InRange(group, kRebarGroupCount) || !InRange(grade, kGradeCount5574)) return false;
  out.Ra = t.RebarServiceTable[group].Compressive;
  out.Ea = t.RebarTable[group].Ea;
  out.Rn = t.ConcreteServiceTable5574[grade].Compressive;
  out.Rk = t.ConcreteServiceTable5574[grade].Tensile;
  out.Eb = t.ConcreteTable5574[grade].Eb;
  return true;
}

// ------------------------------------------------------------ conversions

double GradeNumber(const std::string& name) {
  // Skips to the first digit, then takes digits and points: "150#" gives 150 and "M350" gives 350.
  // A name without a digit gives -1, which Match passes over.
  std::size_t i = 0;
  while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
  std::size_t j = i;
  while (j < name.size() && (std::isdigit(static_cast<unsigned char>(name[j])) || name[j] == '.')) ++j;
  if (i == j) return -1;
  double v = -1;
  // from_chars always reads a point as the decimal mark, whatever the locale, so names read alike
  // on every machine.
  auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + j, v);
  if (ec != std::errc()) return -1;
  (void)ptr;
  return v;
}

namespace {

// The entry of `numbers` (1-based) for the wanted number: the first equal
// one; else the strongest weaker one (its first entry); else the weakest.
ConcreteConversion Match(const std::vector<double>& numbers, double wanted) {
  // Zero means "none found yet", which works because entry 0 is never a candidate.
  int equal = 0, weaker = 0, weakest = 0;
  for (int i = 1; i < static_cast<int>(numbers.size()); ++i) {
    const double n = numbers[static_cast<std::size_t>(i)];
    if (n < 0) continue;
    if (n == wanted && equal == 0) equal = i;
    // The strict comparison keeps the first of equal entries: with M700 at classes 13 and 14, a
    // search that falls back to 700 returns 13.
    if (n < wanted && (weaker == 0 || n > numbers[static_cast<std::size_t>(weaker)])) weaker = i;
    if (weakest == 0 || n < numbers[static_cast<std::size_t>(weakest)]) weakest = i;
  }
  // With the built-in names, 150# finds M150 at class 4 (B10) although B12.5 has it too; 300# has
  // no equal and takes M250, class 7 (B20), as weaker; M50 lies below every 5574 grade and gets
  // 150# as unmatched. The index is 0 when no name held a number.
  if (wanted >= 0 && equal != 0) return {equal, ConcreteMatch::kEqual};
  if (wanted >= 0 && weaker != 0) return {weaker, ConcreteMatch::kWeaker};
  return {weakest, ConcreteMatch::kUnmatched};
}

}  // namespace

ConcreteConversion ConvertGradeTo356Class(const EngineeringTables& t, int grade) {
  if (!InRange(grade, kGradeCount5574)) return {0, ConcreteMatch::kUnmatched};
  std::vector<double> numbers(kClassCount356 + 1, -1);
  // The numbers come from the names now in the table, so equivalents edited in the file decide the
  // conversion.
  for (int k = 1; k <= kClassCount356; ++k) numbers[k] = GradeNumber(t.EquivalentGradeNames[k]);
  return Match(numbers, GradeNumber(t.GradeNames5574[grade]));
}

// Stronger classes gather on the last grade: B50 to B60 (M700, M800) all become 600#, marked as
// weaker.
ConcreteConversion ConvertClassTo5574Grade(const EngineeringTables& t, int concreteClass) {
  if (!InRange(concreteClass, kClassCount356)) return {0, ConcreteMatch::kUnmatched};
  std::vector<double> numbers(kGradeCount5574 + 1, -1);
  for (int g = 1; g <= kGradeCount5574; ++g) numbers[g] = GradeNumber(t.GradeNames5574[g]);
  return Match(numbers, GradeNumber(t.EquivalentGradeNames[concreteClass]));
}

bool CodeHoldsConcreteClasses(int designCode) { return designCode == 4 || designCode == 5; }

// Codes that do not hold classes all read the 5574 table. The pointer leads into `t`, so it is
// good only while that table lives and is not resized. Index 0 and indices past the end give null.
const KConcrete* ConcreteOfCode(const EngineeringTables& t, int designCode, int index) {
  const std::vector<KConcrete>& table = CodeHoldsConcreteClasses(designCode) ? t.ConcreteTable356 : t.ConcreteTable5574;
  const auto at = static_cast<std::size_t>(index);
  return index >= 1 && at < table.size() ? &table[at] : nullptr;
}

namespace {
bool Is5574Code(int code) { return code == 1 || code == 3; }
}  // namespace

// A nonzero `gradeCode` says under which code the stored indices were chosen, in place of
// `fromCode`. From 2 to 4 with gradeCode 1 the indices are still grades and are converted; with
// gradeCode 0 they are not, code 2 being in neither set. The two directions exclude each other,
// since `toCode` cannot be in both.
ConcreteCodeChange::ConcreteCodeChange(const EngineeringTables& t, int fromCode, int toCode, int gradeCode)
    : t_(t),
      changed_(fromCode != toCode),
      toClasses_(Is5574Code(gradeCode != 0 ? gradeCode : fromCode) && CodeHoldsConcreteClasses(toCode)),
      toGrades_(CodeHoldsConcreteClasses(gradeCode != 0 ? gradeCode : fromCode) && Is5574Code(toCode)) {}

// Call once for each stored index: the result counts in the other table, and converting it again
// would read a class as a grade. Index 0 passes through unchanged.
int ConcreteCodeChange::Convert(int index) {
  if (index == 0 || !Converts()) return index;
  const ConcreteConversion c = toClasses_ ? ConvertGradeTo356Class(t_, index) : ConvertClassTo5574Grade(t_, index);
  if (c.index == 0) return index;  // not an index of the table: left alone
  // Many members share a concrete, so its messages are made at the first one only; later calls
  // still return the converted index.
  if (std::find(noted_.begin(), noted_.end(), index) != noted_.end()) return c.index;
  noted_.push_back(index);
  const std::vector<std::string>& fromNames = toClasses_ ? t_.GradeNames5574 : t_.ClassNames356;
  const std::vector<std::string>& toNames = toClasses_ ? t_.ClassNames356 : t_.GradeNames5574;
  const std::string& from = fromNames[static_cast<std::size_t>(index)];
  const std::string& to = toNames[static_cast<std::size_t>(c.index)];
  const std::string kind = toClasses_ ? "cấp độ bền" : "mác";
  if (c.match == ConcreteMatch::kWeaker) {
    lines_.push_back(from + ": không có " + kind + " tương đương, lấy " + kind + " thấp hơn gần nhất " + to + ".");
  } else if (c.match == ConcreteMatch::kUnmatched) {
    lines_.push_back(from + ": không quy đổi được bê tông, lấy " + kind + " thấp nhất " + to + ".");
  }
  // When this change goes back to the standard the model came from, the
  // members of every other concrete that the way there turned into this
  // one come back as `to`, not as what they were: name them.
  std::string others;
  const int count = toClasses_ ? kClassCount356 : kGradeCount5574;
  for (int k = 1; k <= count; ++k) {
    if (k == c.index) continue;
    // Converts each entry of the target table the opposite way and keeps those landing on `index`.
    // Going to classes with 150#, which becomes B10, this names B3.5, B5, B7.5 and B12.5, since
    // all four turn into 150#.
    const ConcreteConversion there = toClasses_ ? ConvertClassTo5574Grade(t_, k) : ConvertGradeTo356Class(t_, k);
    if (there.index == index) others += (others.empty() ? "" : ", ") + toNames[static_cast<std::size_t>(k)];
  }
  if (!others.empty())
    lines_.push_back(from + " thành " + to + ": cấu kiện " + kind + " " + others +
                     " trước khi đổi tiêu chuẩn nay là " + kind + " " + to + ".");
  return c.index;
}

// Complete only after the last Convert, which adds the lines. A change of code that converted
// nothing still gives the general sentence; an unchanged code gives an empty text.
std::string ConcreteCodeChange::NoticeText() const {
  if (!changed_) return {};
  std::string text = kConcreteConvertedText;
  for (const std::string& line : lines_) text += "\n" + line;
  return text;
}

void ConcreteCodeChange::ShowNotice() const {
  const std::string text = NoticeText();
  // The zeb:: is needed: inside the class the plain name finds this method, which takes no
  // argument, and hides the free function.
  if (!text.empty()) zeb::ShowNotice(text);
}

}  // namespace zeb
