#pragma once

// The engineering tables of design: concrete grades (TCVN 5574-91) and
// classes (TCXDVN 356:2005), reinforcement groups, plate-steel grades, rolled
// I sections, equal and unequal angles, channels and the phi_e table of
// TCVN 5575-91.
//
// Each table has built-in values and a text file in the working directory:
// the main window loads all nine at its first showing with
// LoadEngineeringTables(workingDir). A table file that cannot be read is
// kept as "<name>.bak", the table takes its built-in values, the file is
// written anew and a notice says so. Every write replaces its file through a
// temporary file in the same folder.
//
// Tables are 1-based (entry 0 unused). Strengths and moduli are in kG/cm2;
// section dimensions in mm, areas in cm2, second moments in cm4, moduli in
// cm3, radii and centroid distances in cm.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zeb {

// Modes of the table dispatchers.
enum TableMode : int {
  kTableLoad = 1,      // read the file; when it cannot be read, built-in values and a new file
  kTableDefaults = 2,  // built-in values
  kTableWrite = 3,     // write the file from the table
  kTableStaad = 4,     // write the STAAD user tables (section tables only)
};

// Design values of one concrete grade or class.
struct KConcrete {
  float Rn = 0;   // compressive design strength (Rb for a class)
  float Rk = 0;   // tensile design strength (Rbt for a class)
  float Eb = 0;   // modulus
  float Fcu = 0;  // compressive strength of the BS 8110 column design
};

// Characteristic (service) strengths of a grade, class or group.
struct KServiceStrength {
  float Compressive = 0;
  float Tensile = 0;
};

// Design values of one reinforcement group.
struct KRebar {
  float Compressive = 0;
  float Tensile = 0;
  float Stirrup = 0;
  float Ea = 0;
};

// One plate-steel grade.
struct KThep {
  std::string Name;
  double Rkn = 0;   // design strength in tension and compression
  double Rkn2 = 0;  // a second copy of Rkn (not in the file)
  double Rc = 0;    // design shear strength
  double E = 0;
  double Fy = 0;    // yield limit
};

// One rolled I section.
struct ktdtIdh {
  std::string Name;
  double N = 0;  // mass, kg/m
  double h = 0, b = 0, d = 0, t = 0, R = 0, r = 0;
  double A = 0, Jx = 0, Wx = 0, ix = 0, Sx = 0, Jy = 0, Wy = 0, iy = 0;
};

// One equal-leg angle.
struct ktdtL {
  std::string Name;
  double TL = 0;  // mass, kg/m
  double B = 0, d = 0, R = 0, r = 0;
  double A = 0, Jx = 0, rx = 0, Jxo = 0, rxo = 0, Jyo = 0, ryo = 0;
  double Jx1 = 0;  // about the axis through the outer face of a leg
  double zo = 0;   // centroid from the outer face of a leg
};

// One unequal-leg angle.
struct ktdtL1 {
  std::string Name;
  double TL = 0;  // mass, kg/m
  double H = 0, B = 0, d = 0, R = 0, r = 0;
  double AL = 0, Jx = 0;
  double Wx = 0;   // the larger section modulus about x, Jx / yo
  double Wxn = 0;  // the smaller one
  double ix = 0, Jy = 0, iy = 0;
  double xo = 0, yo = 0;  // centroid from the outer faces of the long and short leg
  double Ju = 0, iu = 0;  // minor principal axis
};

// One channel.
struct ktdtC {
  std::string Name;
  double TL = 0;  // ten times the mass in kg/m
  double H = 0, b = 0, d = 0, t = 0, r = 0, r1 = 0;
  double Al = 0, Jx = 0, Wx = 0;
  double Ix = 0;  // radius of gyration about x
  double Sx = 0, Jy = 0, Wy = 0, iy = 0, zo = 0;
};

inline constexpr int kGradeCount5574 = 8;
inline constexpr int kClassCount356 = 15;
inline constexpr int kRebarGroupCount = 8;
inline constexpr int kMaxPlateSteelGrades = 20;
inline constexpr int kISectionCount = 23;
inline constexpr int kEqualAngleCount = 84;
inline constexpr int kUnequalAngleCount = 53;
inline constexpr int kChannelCount = 22;
inline constexpr int kPhiERows = 22;     // row 1: m; rows 2..22: lambda 0.5..14
inline constexpr int kPhiEColumns = 27;  // column 1: lambda; columns 2..27: m 0.1..20

// phi_e of TCVN 5575-91: PhiETable[1][2..27] are the reduced eccentricities
// m, PhiETable[2..22][1] the reduced slendernesses lambda, and
// PhiETable[row][col] for row, col >= 2 the coefficient for that lambda and
// m. Both axes ascend; every row and column falls.
using PhiEArray = std::array<std::array<double, kPhiEColumns + 1>, kPhiERows + 1>;

struct EngineeringTables {
  EngineeringTables();

  // The folder of the table files (the working directory).
  std::filesystem::path Folder;

  std::vector<std::string> GradeNames5574;                 // [1..8]
  std::vector<KConcrete> ConcreteTable5574;                // [1..8]
  std::vector<KServiceStrength> ConcreteServiceTable5574;  // [1..8]

  std::vector<std::string> ClassNames356;                 // [1..15]
  std::vector<KConcrete> ConcreteTable356;                // [1..15]
  std::vector<KServiceStrength> ConcreteServiceTable356;  // [1..15]
  std::vector<std::string> EquivalentGradeNames;          // [1..15], "M150"...

  std::vector<std::string> RebarGroupNames;         // [1..8]
  std::vector<KRebar> RebarTable;                   // [1..8]
  std::vector<KServiceStrength> RebarServiceTable;  // [1..8]

  std::vector<KThep> PlateSteelGrades;  // [1..PlateSteelCount()], at most 20
  int PlateSteelCount() const { return static_cast<int>(PlateSteelGrades.size()) - 1; }

  std::vector<ktdtIdh> ISectionTable;     // [1..23]
  std::vector<ktdtL> EqualAngleTable;     // [1..84]
  std::vector<ktdtL1> UnequalAngleTable;  // [1..53]
  std::vector<ktdtC> ChannelTable;        // [1..22]

  PhiEArray PhiETable{};

  // Gap between the two members of a double section in the STAAD user
  // tables, mm; 0 until an angle editor's export sets it.
  double GussetGap = 0;
};

// The tables of the running program.
EngineeringTables& GlobalEngineeringTables();

// Loads all nine tables of the program from their files in workingDir (the
// main window's first showing): concrete 5574, concrete 356, reinforcement,
// plate steel, I sections, equal angles, unequal angles, channels, phi_e.
// Files that are missing are written with the built-in values; unreadable
// ones are kept as ".bak" and replaced, with a notice.
void LoadEngineeringTables(const std::filesystem::path& workingDir,
                           EngineeringTables& tables = GlobalEngineeringTables());

// Sets all nine tables to their built-in values, reading and writing no file:
// the tables a load from a folder without table files gives.
void SetEngineeringTableDefaults(EngineeringTables& tables);

// File names of the tables, as the program writes them when none exists.
inline constexpr const char* kConcrete5574File = "vlbetong.dat";
inline constexpr const char* kConcrete356File = "vlbetong356.dat";
inline constexpr const char* kRebarFile = "VLThep.dat";
inline constexpr const char* kPlateSteelFile = "ThepTam.dat";
inline constexpr const char* kISectionFile = "thepI.dat";
inline constexpr const char* kEqualAngleFile = "THEPL.DAT";
inline constexpr const char* kUnequalAngleFile = "THEPLKD.DAT";
inline constexpr const char* kChannelFile = "THEPC.DAT";
inline constexpr const char* kPhiEFile = "ldfilt.dat";

// ----------------------------------------------------------------------
// Shared by the table modules: how a table file is read, kept and written.

namespace table_files {

// The path of a table file in the tables' folder, found ignoring letter case.
std::filesystem::path PathOf(const EngineeringTables& t, const char* name);

// What a load does after its reader ran. readOk false: when the file
// existed, it is renamed "<name>.bak" (a free name), the table takes its
// built-in values through setDefaults, the file is written anew through
// write, and a notice tells the user; a missing file is written silently.
// Returns readOk.
template <class SetDefaults, class Write>
bool FinishLoad(const std::filesystem::path& path, bool readOk, SetDefaults setDefaults, Write write);

// Writes text to path through a temporary file; shows a notice when it
// cannot. Returns whether it was written.
bool WriteTable(const std::filesystem::path& path, const std::string& text);

// Keeps an unreadable table file as "<name>.bak" and says so. False when the
// file could not be kept (it must then not be overwritten).
bool KeepUnreadableFile(const std::filesystem::path& path);

// A number with `decimals` decimals right-aligned in `width` characters; a
// longer number is written whole after one blank, so fields never run
// together.
std::string Field(double value, int width, int decimals);
// A text right-aligned in `width` characters, with one blank before it when
// it does not fit.
std::string TextField(const std::string& text, int width);

}  // namespace table_files

template <class SetDefaults, class Write>
bool table_files::FinishLoad(const std::filesystem::path& path, bool readOk, SetDefaults setDefaults, Write write) {
  if (readOk) return true;
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  setDefaults();
  if (existed && !KeepUnreadableFile(path)) return false;
  write();
  return false;
}

}  // namespace zeb
