#pragma once

// The reader of the engine's text models, inside solverhost: one table of
// blocks (Parser::kBlocks), one handler per block. Its sources split by
// block family: sap_model_reader.cpp (the run, joint conditions, materials,
// name resolution), sap_model_reader_elements.cpp (joints with their
// generation, frame and shell sections, frames, solids, shells) and
// sap_model_reader_loads.cpp (load cases, combinations, output requests).
// Tables 1-based, entry 0 unused, as in SapModel.

#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Dense>

#include "solverhost/sap_model.h"

namespace zeb::sap_text {

std::string Upper(std::string s);
std::string Trim(const std::string& s);
// Reads a real in any form the model files use: "1E-6", ".0000117", "-2.500",
// "+3", "2.00000000000000E-0001". The whole text must be the number.
bool ReadReal(const std::string& text, double& value);
bool ReadInt(const std::string& text, long& value);
std::vector<std::string> SplitList(const std::string& value);
// Index of a DOF name (U1..R3 or UX..RZ), or -1.
int DofIndex(const std::string& name);

// One data line: an optional leading number and KEY=VALUE items. A value may
// stand after a blank ("E= 2.4E+0006"), as the system's scientific notation
// writes it.
struct DataLine {
  std::string number;  // the leading bare token, if any
  std::vector<std::pair<std::string, std::string>> items;
  std::vector<std::string> stray;  // bare tokens that are not the leading number
  const std::string* Find(const std::string& key) const {
    for (const auto& [k, v] : items) {
      if (k == key) return &v;
    }
    return nullptr;
  }
};

DataLine SplitDataLine(const std::string& line);

class Parser {
 public:
  Parser(SapModel& model, std::vector<std::string>& errors) : m_(model), errors_(errors) {}

  void Run(const std::string& text);

 private:
  void Error(const std::string& what) {
    errors_.push_back(block_ + ", line " + std::to_string(line_) + ": " + what);
  }
  void DataLineIn(const std::string& line);
  bool CheckKeys(const DataLine& d, std::initializer_list<const char*> allowed, bool numberAllowed);
  bool Real(const DataLine& d, const char* key, double& v, bool required);
  int Joint(const std::string& text);
  bool AddJoint(const SapJoint& j);
  bool AddGeneratedJoint(long number, const Eigen::Vector3d& at);
  bool Integers(const std::string& key, const std::string& text, size_t required, std::vector<long> defaults,
                std::vector<long>& out);
  int Steps(const std::string& what, long from, long to, long step);
  Eigen::Vector3d JointAt(long number);
  void GenerateJointLine(const std::string& text, const DataLine& d);
  void GenerateJointQuadrilateral(const std::string& text);
  int FindMaterial(const std::string& name) const;

  void System(const DataLine& d);
  void JointLine(const DataLine& d);
  void Restraint(const DataLine& d);
  void Spring(const DataLine& d);
  void Material(const DataLine& d);
  void Section(const DataLine& d);
  void Frame(const DataLine& d);
  void Solid(const DataLine& d);
  void ShellSection(const DataLine& d);
  void Local(const DataLine& d);
  void Constraint(const DataLine& d);
  void Pattern(const DataLine& d) { CheckKeys(d, {"NAME"}, false); }
  void Shell(const DataLine& d);
  void Load(const DataLine& d);
  void Combo(const DataLine& d);
  void NonprismaticEnds(const DataLine& d);
  int FrameOf(const DataLine& d);
  int ShellOf(const DataLine& d);
  void Output(const DataLine& d);
  void ResolveNames();

  SapModel& m_;
  std::vector<std::string>& errors_;
  std::string block_ = "(before the first block)";
  int line_ = 0;
  bool ended_ = false;
  std::string loadType_;  // the TYPE= of the current load lines
  bool outputBlock_ = false;
  // Names are resolved after the whole file is read, since blocks may stand in
  // any order.
  struct NameRef {
    std::string name;
    int line;
    std::string block;
  };
  std::vector<NameRef> materialRefs_;
  struct SectionRef {
    std::string name;
    int line;
    size_t frame;
  };
  std::vector<SectionRef> sectionRefs_;
  struct CaseRef {
    std::string name;
    int line;
    std::string block;
    size_t combo;   // combo index for COMBO terms
    double factor;
  };
  std::vector<CaseRef> caseRefs_;
  struct OutputRef {
    std::string name;
    bool combo;
    int line;
  };
  std::vector<OutputRef> outputRefs_;
  std::unordered_map<long, size_t> frameIndex_;
  std::unordered_map<long, bool> solidNumbers_;
  std::unordered_map<long, size_t> shellIndex_;
  struct ShellRef {
    std::string name;
    int line;
    size_t shell;
  };
  std::vector<ShellRef> shellSectionRefs_;
  std::set<std::string> passedOver_;
  bool nonprismatic_ = false;  // the FRAME SECTION lines that follow give the segments
  struct NonprismaticRef {
    std::string start, end;
    int line;
    size_t section;
    int segments = 1;  // SEC= lines of the section
  };
  std::vector<NonprismaticRef> nonprismaticRefs_;
  // Joint loads along the joint's local axes (U1 ... R3), turned into global
  // axes once the LOCAL block, wherever it stands, has been read.
  struct LocalJointLoad {
    size_t loadCase, load;
    Dof6 value;
  };
  std::vector<LocalJointLoad> localJointLoads_;

  using Handler = void (Parser::*)(const DataLine&);
  struct BlockKind {
    const char* name;
    Handler handler;  // null: passed over, it cannot change a linear static answer
  };
  // Every block the reader knows, in one place.
  static constexpr BlockKind kBlocks[] = {
      {"SYSTEM", &Parser::System},
      {"JOINT", &Parser::JointLine},
      {"RESTRAINT", &Parser::Restraint},
      {"SPRING", &Parser::Spring},
      {"LOCAL", &Parser::Local},
      {"CONSTRAINT", &Parser::Constraint},
      {"PATTERN", &Parser::Pattern},
      {"MATERIAL", &Parser::Material},
      {"FRAME SECTION", &Parser::Section},
      {"FRAME", &Parser::Frame},
      {"SHELL SECTION", &Parser::ShellSection},
      {"SHELL", &Parser::Shell},
      {"SOLID", &Parser::Solid},
      {"LOAD", &Parser::Load},
      {"COMBO", &Parser::Combo},
      {"OUTPUT", &Parser::Output},
      {"END", nullptr},
      {"MASS", nullptr},
      {"MODE", nullptr},
      {"SPEC", nullptr},
      {"HISTORY", nullptr},
      {"FUNCTION", nullptr},
      {"GROUP", nullptr},
  };
  Handler handler_ = nullptr;
};


}  // namespace zeb::sap_text
