#pragma once

// Concrete and reinforcement tables: their files, the material constants one
// member's design asks for, and the conversion of concrete between the two
// concrete standards.

#include <string>
#include <vector>

#include "core/engineering_tables.h"

namespace zeb {

// Table dispatchers (TableMode). kTableLoad reads the file (vlbetong.dat,
// vlbetong356.dat, VLThep.dat) and then sets the service table to its
// built-in values, whatever the file held; kTableDefaults sets the built-in
// names and values (the service table keeps its values); kTableWrite writes
// the file. Other modes do nothing. True when the mode's work succeeded
// (for a load: the file was read).
bool HandleConcrete5574Table(EngineeringTables& t, int mode);
bool HandleConcrete356Table(EngineeringTables& t, int mode);
bool HandleRebarTable(EngineeringTables& t, int mode);

// The three service tables (concrete 5574, concrete 356, reinforcement) at
// their built-in values, as every load leaves them.
void SetBuiltInServiceTables(EngineeringTables& t);

// The material constants of one member section, kG/cm2.
struct DesignMaterials {
  float Ra = 0;      // design strength of the main bars (Rs), their compressive value
  float Ea = 0;      // modulus of the main bars (Es)
  float Rad = 0;     // design strength of the stirrups (Rsw)
  float Rn = 0;      // concrete compressive design strength times its factor (Rb)
  float Rk = 0;      // concrete tensile design strength times its factor (Rbt)
  float Eb = 0;      // concrete modulus
  float Alpha0 = 0;  // limit of the relative depth of the compression zone (xiR)
  float K0 = 0;      // coefficient of the upper limit on the shear force
  float Ead = 0;     // modulus of the stirrups (Esw)
};

// TCVN 5574-91: groups 1..8, grade 1..8. A grade outside 1..8 or a group
// outside 1..8 sets nothing and gives false.
bool GetDesignMaterials5574(const EngineeringTables& t, int mainGroup, int stirrupGroup, int grade,
                            float rnFactor, float rkFactor, DesignMaterials& out);

// TCXDVN 356:2005: the same for a class 1..15, with xiR in Alpha0. For
// classes 1..4 (B3.5..B10) xiR is not set and keeps the caller's value.
bool GetDesignMaterials356(const EngineeringTables& t, int mainGroup, int stirrupGroup, int concreteClass,
                           float rbFactor, float rbtFactor, DesignMaterials& out);

// The characteristic values of TCVN 5574-91 that the crack and deflection
// checks of both concrete standards use.
struct ServiceMaterials {
  float Ra = 0;  // characteristic strength of the bars
  float Ea = 0;
  float Rn = 0;  // characteristic compressive strength of the concrete
  float Rk = 0;  // characteristic tensile strength of the concrete
  float Eb = 0;
};

// group and grade 1..8; false (nothing set) outside.
bool GetServiceMaterials5574(const EngineeringTables& t, int group, int grade, ServiceMaterials& out);

// Whether, under this design code (4 or 5), a member's concrete index is a
// TCXDVN 356:2005 class (1..15) rather than a TCVN 5574-91 grade (1..8). A
// change of code converts every index held in the model (frames, tie beams,
// slabs and walls) to the table of the new code.
bool CodeHoldsConcreteClasses(int designCode);

// The design row of a member's concrete index in the table of the code it
// is held under; null when the index lies outside that table.
const KConcrete* ConcreteOfCode(const EngineeringTables& t, int designCode, int index);

// How a concrete index found its counterpart in the other standard.
enum class ConcreteMatch {
  kEqual,      // the same grade number
  kWeaker,     // no equal entry: the nearest weaker one
  kUnmatched,  // weaker than every entry: the weakest entry
};

struct ConcreteConversion {
  int index = 0;
  ConcreteMatch match = ConcreteMatch::kEqual;
};

// A TCVN 5574-91 grade (1..8) to the TCXDVN 356:2005 class whose equivalent
// grade carries the same number ("300#" and "M300"), the first such class;
// with none, the nearest weaker class: never a stronger concrete. A grade
// outside 1..8 gives index 0.
ConcreteConversion ConvertGradeTo356Class(const EngineeringTables& t, int grade);

// A TCXDVN 356:2005 class (1..15) to the first TCVN 5574-91 grade whose name
// carries the number of the class's equivalent grade; with none, the nearest
// weaker grade. A class outside 1..15 gives index 0.
ConcreteConversion ConvertClassTo5574Grade(const EngineeringTables& t, int concreteClass);

// The number a grade name or an equivalent grade carries ("150#" and "M150"
// give 150); -1 when it carries none.
double GradeNumber(const std::string& name);

inline constexpr const char* kConcreteConvertedText = "Bê tông được quy đổi theo mác tương đương.";

// One change of the design code, as the Standards menu makes it: converts
// the concrete indexes of the elements and tells the user once.
//   ConcreteCodeChange change(tables, oldCode, newCode);
//   for (each element with a concrete index) index = change.Convert(index);
//   change.ShowNotice();
class ConcreteCodeChange {
 public:
  // `gradeCode` is the code the indexes were given under when it is not the
  // code in force (0: fromCode), as when the steel code is in force.
  ConcreteCodeChange(const EngineeringTables& t, int fromCode, int toCode, int gradeCode = 0);

  // Whether the indexes change standard (TCVN 5574-91 codes 1 and 3,
  // TCXDVN 356:2005 codes 4 and 5; the steel code 2 converts nothing).
  bool Converts() const { return toClasses_ || toGrades_; }

  // The index under the new code; 0 stays 0.
  int Convert(int index);

  // The notice of this change: empty when the code stays; otherwise
  // kConcreteConvertedText, followed by one line for each concrete that had
  // no equal counterpart, and one for each concrete converted that other
  // concretes of the new standard also become on the way there, so that a
  // model changed back does not get them back: "B20 thành 250#: cấu kiện
  // mác 300# trước khi đổi tiêu chuẩn nay là mác 250#."
  std::string NoticeText() const;

  // Shows NoticeText() when it is not empty.
  void ShowNotice() const;

 private:
  const EngineeringTables& t_;
  bool changed_ = false;
  bool toClasses_ = false;
  bool toGrades_ = false;
  std::vector<std::string> lines_;
  std::vector<int> noted_;
};

}  // namespace zeb
