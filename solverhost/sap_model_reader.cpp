/*
 * Turns model text into a SapModel in one pass over the lines and a closing step that settles
 * names. Run upper-cases each line; a keyword line selects a handler from the block table, and a
 * data line goes through DataLineIn and SplitDataLine to that handler, which writes into the
 * model. Joint numbers are looked up at once, so a joint must be defined above the line that uses
 * it, while material, section and load case names wait for ResolveNames. Errors are collected and
 * reading goes on; ParseSapModel succeeds only if none was added. The current block and line
 * number are shared state that Error puts before its messages.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "core/files.h"
#include "solverhost/joint_dofs.h"
#include "solverhost/sap_model_parser.h"

namespace zeb {
namespace sap_text {

// Changes only the ASCII letters a to z, whatever the locale; other bytes pass through as they
// are.
std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n\f\v");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n\f\v");
  return s.substr(b, e - b + 1);
}

// std::from_chars takes no leading plus sign, so it is removed first. The end pointer check
// refuses trailing text such as "2.5M", and the finite check refuses "INF" and "NAN", which
// from_chars itself accepts. After a false return, value may already have been overwritten.
bool ReadReal(const std::string& text, double& value) {
  std::string_view t = text;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto [p, ec] = std::from_chars(t.data(), end, value, std::chars_format::general);
  return ec == std::errc() && p == end && std::isfinite(value);
}

// Whole numbers only: "3.0" fails because parsing stops at the point, before the end of the text.
// A number too large for long fails through the error code.
bool ReadInt(const std::string& text, long& value) {
  std::string_view t = text;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto [p, ec] = std::from_chars(t.data(), end, value);
  return ec == std::errc() && p == end;
}

// Empty parts are kept: "1,,2" gives three parts and "1," gives two. An empty text gives one empty
// part, so callers may read the first part without checking the size.
std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : value) {
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

DataLine SplitDataLine(const std::string& line) {
  std::vector<std::string> tokens;
  std::istringstream in(line);
  std::string tok;
  while (in >> tok) tokens.push_back(tok);
  DataLine out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    // Tokens are parted by blanks only, so a list must be written without them: "J=1, 2" leaves
    // the 2 as a stray token, and DataLineIn then refuses the line.
    const std::string& t = tokens[i];
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      if (i == 0) {
        out.number = t;
      } else {
        out.stray.push_back(t);
      }
      continue;
    }
    std::string key = t.substr(0, eq);
    std::string value = t.substr(eq + 1);
    // "E= 2.4E+0006" arrives as the tokens "E=" and "2.4E+0006"; the second is taken as the value
    // and skipped. If the next token has its own "=", the value stays empty and the reader of that
    // item decides what to do with it.
    if (value.empty() && i + 1 < tokens.size() && tokens[i + 1].find('=') == std::string::npos) {
      value = tokens[++i];
    }
    out.items.emplace_back(key, value);
  }
  return out;
}

// Both naming families give the same positions, translations 0 to 2 and rotations 3 to 5, which
// index the six-entry arrays of joints and constraints. The names must already be upper case.
int DofIndex(const std::string& name) {
  static const std::map<std::string, int> dofs = {
      {"U1", 0}, {"U2", 1}, {"U3", 2}, {"R1", 3}, {"R2", 4}, {"R3", 5},
      {"UX", 0}, {"UY", 1}, {"UZ", 2}, {"RX", 3}, {"RY", 4}, {"RZ", 5}};
  auto it = dofs.find(name);
  return it == dofs.end() ? -1 : it->second;
}

void Parser::Run(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    ++line_;
    if (ended_) continue;
    // Upper-casing the whole line makes keys and names independent of case: a material written
    // "Steel" is found by "STEEL", and messages show the upper-case form.
    std::string line = Upper(Trim(raw));
    if (line.empty() || line[0] == ';') continue;
    // A keyword line has no "=" and does not start like a number. A bare "12" therefore counts as
    // data and reaches the handler, which can report what is missing.
    bool keyword = line.find('=') == std::string::npos &&
                   !(std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-' ||
                     line[0] == '+' || line[0] == '.');
    if (keyword) {
      // Runs of blanks inside a keyword count as one.
      std::istringstream words(line);
      std::string w, kw;
      while (words >> w) kw += (kw.empty() ? "" : " ") + w;
      // A load type holds only within its block, so each keyword line clears it.
      block_ = kw;
      loadType_.clear();
      const BlockKind* kind = nullptr;
      for (const BlockKind& b : kBlocks)
        if (kw == b.name) kind = &b;
      if (!kind) {
        Error("the block " + kw + " is not analysed by this engine");
        // The opening parenthesis is a mark that DataLineIn tests for. The handler of the block
        // before is still set at this point, and only this mark keeps the unsupported block's
        // lines from reaching it.
        block_ = "(unsupported block " + kw + ")";
        continue;
      }
      handler_ = kind->handler;
      if (kw == "END") ended_ = true;
      if (kw == "OUTPUT") outputBlock_ = true;
      if (!handler_ && kw != "END") {
        // The set holds the keywords already warned of, so a block that comes back gives one
        // warning, with the line of its first appearance.
        if (passedOver_.insert(kw).second)
          m_.warnings.push_back(kw + ", line " + std::to_string(line_) +
                                ": passed over, it does not change a linear static analysis");
        block_ = "(passed over " + kw + ")";
      }
      continue;
    }
    DataLineIn(line);
  }
  ResolveNames();
}

void Parser::DataLineIn(const std::string& line) {
  // A block text starting with "(" means that the data has no handler. Only the starting value,
  // before any keyword, is an error here, and it is reported for each such line.
  if (block_.rfind("(", 0) == 0) {
    if (block_.rfind("(before", 0) == 0) Error("data outside any block");
    return;  // the unsupported block was reported once; a passed-over one is warned of
  }
  std::string text = line;
  // The two words are joined with an underscore before splitting, so "TYPE=DISTRIBUTED SPAN"
  // becomes "TYPE=DISTRIBUTED_SPAN". Otherwise SPAN would be a stray token and the line would be
  // refused. A second token that contains "=" is left alone.
  if (block_ == "LOAD") {
    // A load type is two words: "TYPE=DISTRIBUTED SPAN".
    std::istringstream words(line);
    std::vector<std::string> tokens;
    std::string w;
    while (words >> w) tokens.push_back(w);
    std::string joined;
    for (size_t i = 0; i < tokens.size(); ++i) {
      std::string t = tokens[i];
      if (t.rfind("TYPE=", 0) == 0 && i + 1 < tokens.size() &&
          tokens[i + 1].find('=') == std::string::npos) {
        t += "_" + tokens[++i];
      }
      joined += (joined.empty() ? "" : " ") + t;
    }
    text = joined;
  }
  DataLine d = SplitDataLine(text);
  if (!d.stray.empty()) {
    Error("unexpected text \"" + d.stray.front() + "\"");
    return;
  }
  if (handler_) (this->*handler_)(d);
}

// Handlers call this first, so that an item they do not read is reported instead of silently
// dropped. It stops at the first unknown item, which gives one error for the line.
bool Parser::CheckKeys(const DataLine& d, std::initializer_list<const char*> allowed,
                       bool numberAllowed) {
  if (!d.number.empty() && !numberAllowed) {
    Error("unexpected text \"" + d.number + "\"");
    return false;
  }
  for (const auto& [k, v] : d.items) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || k == a;
    if (!ok) {
      Error("the item " + k + "= is not analysed by this engine");
      return false;
    }
  }
  return true;
}

// An absent optional item returns true and leaves v as it was, so callers set their default
// beforehand. False means that an error has been reported and the caller need only return.
bool Parser::Real(const DataLine& d, const char* key, double& v, bool required) {
  const std::string* s = d.Find(key);
  if (!s) {
    if (required) Error(std::string("the item ") + key + "= is missing");
    return !required;
  }
  if (!ReadReal(*s, v)) {
    Error(std::string("bad number ") + key + "=" + *s);
    return false;
  }
  return true;
}

// Returns the index into the joint table, not the joint's number. 0 is the unused entry and serves
// as the failure value, with the error already reported.
int Parser::Joint(const std::string& text) {
  long n = 0;
  if (!ReadInt(text, n)) {
    Error("bad joint number \"" + text + "\"");
    return 0;
  }
  auto it = m_.jointIndex.find(n);
  if (it == m_.jointIndex.end()) {
    Error("joint " + text + " is not defined");
    return 0;
  }
  return it->second;
}

void Parser::System(const DataLine& d) {
  if (!CheckKeys(d, {"DOF", "LENGTH", "FORCE", "PAGE"}, false)) return;
  if (const std::string* dof = d.Find("DOF")) {
    // A DOF= list replaces the active set as a whole: after "DOF=UX,UZ" only entries 0 and 2 are
    // active. Without the item the model's own default stands.
    m_.activeDofs.fill(false);
    for (const std::string& name : SplitList(*dof)) {
      int k = DofIndex(name);
      if (k < 0) {
        Error("unknown degree of freedom " + name);
        return;
      }
      m_.activeDofs[k] = true;
    }
  }
  if (const std::string* v = d.Find("LENGTH")) m_.lengthUnit = *v;
  if (const std::string* v = d.Find("FORCE")) m_.forceUnit = *v;
}

// "<n> X= Y= Z=" defines a joint; "LGEN=j1,j2[,i[,r]]" (or "R=r") puts joints
// j1+i, j1+2i ... on the line from j1 to j2, each spacing r^(1/(n-1)) times
// the one before (r the last spacing over the first, 1 by default);
// "QGEN=j1,j2,i1,j3,j4,i2" fills the quadrilateral j1 j2 j4 j3: joint
// j1 + a*i1 + b*i2 at the bilinear point of a/n1 along j1-j2 and b/n2 along
// j1-j3. A generated joint that is already defined must stand where the
// generation puts it.

void Parser::Restraint(const DataLine& d) {
  if (!CheckKeys(d, {"ADD", "DOF"}, false)) return;
  const std::string* add = d.Find("ADD");
  const std::string* dof = d.Find("DOF");
  if (!add || !dof) {
    Error("a restraint needs ADD= and DOF=");
    return;
  }
  int j = Joint(*add);
  if (!j) return;
  // Restraints only add up: a second line for the same joint fixes further directions and frees
  // none.
  for (const std::string& name : SplitList(*dof)) {
    int k = DofIndex(name);
    if (k < 0) {
      Error("unknown degree of freedom " + name);
      return;
    }
    m_.joints[j].restrained[k] = true;
  }
}

void Parser::Spring(const DataLine& d) {
  if (!CheckKeys(d, {"ADD", "U1", "U2", "U3", "R1", "R2", "R3"}, false)) return;
  const std::string* add = d.Find("ADD");
  if (!add) {
    Error("a spring needs ADD=");
    return;
  }
  int j = Joint(*add);
  if (!j) return;
  static const char* keys[kJointDofs] = {"U1", "U2", "U3", "R1", "R2", "R3"};
  for (int k = 0; k < kJointDofs; ++k) {
    double v = 0;
    if (!Real(d, keys[k], v, false)) return;
    // Stiffnesses are summed, so two lines with U3=100 and U3=50 on one joint give 150.
    m_.joints[j].spring[k] += v;
  }
}

// "ADD=<joint> ANG=a[,b[,c]]": the joint's local axes.
void Parser::Local(const DataLine& d) {
  if (!CheckKeys(d, {"ADD", "ANG"}, false)) return;
  const std::string* add = d.Find("ADD");
  const std::string* ang = d.Find("ANG");
  if (!add || !ang) {
    Error("local axes need ADD= and ANG=");
    return;
  }
  int j = Joint(*add);
  if (!j) return;
  auto parts = SplitList(*ang);
  // Angles left off at the end stay 0, so "ANG=30" means 30, 0, 0. A later line for the same joint
  // replaces all three.
  std::array<double, 3> a{};
  if (parts.size() > 3) {
    Error("bad angles ANG=" + *ang);
    return;
  }
  for (size_t k = 0; k < parts.size(); ++k) {
    if (!ReadReal(parts[k], a[k])) {
      Error("bad angles ANG=" + *ang);
      return;
    }
  }
  m_.joints[j].hasLocalAxes = true;
  m_.joints[j].localAngles = a;
}

// "NAME=<name> TYPE=BODY [DOF=...]" or "NAME=<name> TYPE=DIAPH [AXIS=Z]",
// then "ADD=<joint>[,<joint>...]" lines.
void Parser::Constraint(const DataLine& d) {
  if (const std::string* name = d.Find("NAME")) {
    if (!CheckKeys(d, {"NAME", "TYPE", "DOF", "AXIS", "CSYS"}, false)) return;
    SapConstraint c;
    c.name = *name;
    // Entry 0 is the unused one, so the search starts at 1. For the same reason a size below 2,
    // tested further down, means that no constraint exists yet.
    for (size_t i = 1; i < m_.constraints.size(); ++i) {
      if (m_.constraints[i].name == c.name) {
        Error("constraint " + c.name + " is defined twice");
        return;
      }
    }
    double csys = 0;
    if (!Real(d, "CSYS", csys, false)) return;
    if (csys != 0) {
      Error("constraints in a coordinate system other than CSYS=0 are not analysed");
      return;
    }
    const std::string* type = d.Find("TYPE");
    const std::string kind = type ? *type : "BODY";
    if (kind == "BODY") {
      if (d.Find("AXIS")) {
        Error("a body constraint takes no AXIS=");
        return;
      }
      if (const std::string* dof = d.Find("DOF")) {
        for (const std::string& n : SplitList(*dof)) {
          int k = DofIndex(n);
          if (k < 0) {
            Error("unknown degree of freedom " + n);
            return;
          }
          c.dofs[k] = true;
        }
      } else {
        c.dofs.fill(true);
      }
    } else if (kind == "DIAPH") {
      if (d.Find("DOF")) {
        Error("a diaphragm takes no DOF=");
        return;
      }
      const std::string* axis = d.Find("AXIS");
      const std::string a = axis ? *axis : "Z";
      int k = a == "X" ? 0 : a == "Y" ? 1 : a == "Z" ? 2 : -1;
      if (k < 0) {
        Error("bad axis AXIS=" + a);
        return;
      }
      // A diaphragm ties the two translations in its plane and the rotation about its normal. For
      // AXIS=Z, k is 2 and the entries are 0, 1 and 5 (U1, U2, R3); for AXIS=X they are 1, 2 and
      // 3.
      c.dofs[(k + 1) % 3] = c.dofs[(k + 2) % 3] = c.dofs[3 + k] = true;
    } else {
      Error("the constraint type TYPE=" + kind + " is not analysed by this engine");
      return;
    }
    m_.constraints.push_back(c);
    return;
  }
  if (!CheckKeys(d, {"ADD"}, false)) return;
  if (m_.constraints.size() < 2) {
    Error("constraint joints before any NAME=");
    return;
  }
  const std::string* add = d.Find("ADD");
  if (!add) {
    Error("a constraint line needs ADD=");
    return;
  }
  // The joints go to the constraint defined last, so the order of lines matters here. Several ADD=
  // lines extend the same list.
  for (const std::string& n : SplitList(*add)) {
    int j = Joint(n);
    if (!j) return;
    m_.constraints.back().joints.push_back(j);
  }
}

void Parser::Material(const DataLine& d) {
  if (!CheckKeys(d, {"NAME", "IDES", "M", "W", "T", "E", "U", "A"}, false)) return;
  // A NAME= line adds a material and then falls through to the value reading below, so its own E=,
  // U= and A= count too. A line without NAME= fills in the material added last.
  if (const std::string* name = d.Find("NAME")) {
    SapMaterial mat;
    mat.name = *name;
    if (FindMaterial(*name)) {
      Error("material " + *name + " is defined twice");
      return;
    }
    if (!Real(d, "W", mat.weight, false)) return;
    // M= is checked to be a number and then dropped.
    double dummy = 0;
    if (!Real(d, "M", dummy, false)) return;
    m_.materials.push_back(mat);
  } else if (m_.materials.size() < 2) {
    Error("material values before any NAME=");
    return;
  }
  SapMaterial& mat = m_.materials.back();
  double t = 0;
  if (!Real(d, "T", t, false) || !Real(d, "A", mat.alpha, false)) return;
  if (d.Find("E") && !Real(d, "E", mat.e, true)) return;
  if (d.Find("U") && !Real(d, "U", mat.u, true)) return;
  // On a line without NAME=, a temperature other than 0 means values that vary with temperature,
  // which is refused. T=0 passes.
  if (!d.Find("NAME") && t != 0) Error("temperature-dependent material values are not analysed");
}

int Parser::FindMaterial(const std::string& name) const {
  for (size_t i = 1; i < m_.materials.size(); ++i) {
    if (m_.materials[i].name == name) return static_cast<int>(i);
  }
  return 0;
}

void Parser::ResolveNames() {
  // Materials of sections and solids, in file order.
  size_t sectionNo = 1, solidNo = 1, shellSectionNo = 1;
  // The references carry no index. Each family has its own counter, which pairs its n-th reference
  // with its n-th table entry, so handlers must add entries and references in the same order.
  for (const NameRef& r : materialRefs_) {
    int mat = FindMaterial(r.name);
    // Restores the place where the name was read, so that the error points there and not at the
    // end of the file.
    block_ = r.block;
    line_ = r.line;
    if (!mat) Error("material " + r.name + " is not defined");
    if (r.block == "FRAME SECTION") {
      if (sectionNo < m_.sections.size()) m_.sections[sectionNo++].material = mat;
    } else if (r.block == "SHELL SECTION") {
      if (shellSectionNo < m_.shellSections.size()) m_.shellSections[shellSectionNo++].material = mat;
    } else if (solidNo < m_.solids.size()) {
      m_.solids[solidNo++].material = mat;
    }
  }
  // Non-prismatic sections are left out, so the ends of one cannot be non-prismatic themselves.
  auto findSection = [&](const std::string& name) {
    for (size_t i = 1; i < m_.sections.size(); ++i)
      if (m_.sections[i].name == name && !m_.sections[i].nonprismatic) return static_cast<int>(i);
    return 0;
  };
  for (const NonprismaticRef& r : nonprismaticRefs_) {
    block_ = "FRAME SECTION";
    line_ = r.line;
    SapSection& s = m_.sections[r.section];
    s.startSection = findSection(r.start);
    s.endSection = findSection(r.end);
    for (const std::string* n : {&r.start, &r.end})
      if (!findSection(*n)) Error("frame section " + *n + " is not defined (or is itself non-prismatic)");
    if (r.segments > 1)
      Error("non-prismatic section " + s.name + " has " + std::to_string(r.segments) +
            " segments (SEC= lines): a section of several segments is not analysed by this engine");
  }
  for (size_t i = 1; i < m_.sections.size(); ++i) {
    // A start section of 0 has two causes: no SEC= line, or a name that was not found. The search
    // through the references tells them apart, since the second case was reported above.
    if (m_.sections[i].nonprismatic && !m_.sections[i].startSection && m_.sections[i].name.size()) {
      bool referenced = false;
      for (const NonprismaticRef& r : nonprismaticRefs_) referenced = referenced || r.section == i;
      if (!referenced) {
        block_ = "FRAME SECTION";
        Error("non-prismatic section " + m_.sections[i].name + " has no SEC= line");
      }
    }
  }
  for (const SectionRef& r : sectionRefs_) {
    block_ = "FRAME";
    line_ = r.line;
    int found = 0;
    // Unlike findSection, this search accepts non-prismatic sections, since a frame may use one.
    for (size_t i = 1; i < m_.sections.size(); ++i) {
      if (m_.sections[i].name == r.name) found = static_cast<int>(i);
    }
    if (!found) Error("frame section " + r.name + " is not defined");
    m_.frames[r.frame].section = found;
  }
  for (const ShellRef& r : shellSectionRefs_) {
    block_ = "SHELL";
    line_ = r.line;
    int found = 0;
    for (size_t i = 1; i < m_.shellSections.size(); ++i) {
      if (m_.shellSections[i].name == r.name) found = static_cast<int>(i);
    }
    if (!found) Error("shell section " + r.name + " is not defined");
    m_.shells[r.shell].section = found;
  }
  auto findCase = [&](const std::string& name) {
    for (size_t i = 1; i < m_.loadCases.size(); ++i) {
      if (m_.loadCases[i].name == name) return static_cast<int>(i);
    }
    return 0;
  };
  for (const CaseRef& r : caseRefs_) {
    block_ = r.block;
    line_ = r.line;
    int c = findCase(r.name);
    if (!c) {
      Error("load case " + r.name + " is not defined");
      continue;
    }
    m_.combos[r.combo].terms.emplace_back(c, r.factor);
  }
  // The turned values are added to the load, so global components already in it are kept. The
  // first pass turns the three forces, the second the three moments. If local axis 1 points along
  // global Y, a local U1 of 5 adds 5 to the global Y force.
  for (const LocalJointLoad& l : localJointLoads_) {
    SapJointLoad& load = m_.loadCases[l.loadCase].jointLoads[l.load];
    // Rows of the axes are local 1 2 3 in global components.
    const Eigen::Matrix3d toGlobal = JointLocalAxes(m_.joints[load.joint]).transpose();
    for (int block = 0; block < 2; ++block) {
      Eigen::Vector3d g = toGlobal * Eigen::Vector3d(l.value[3 * block], l.value[3 * block + 1], l.value[3 * block + 2]);
      for (int k = 0; k < 3; ++k) load.value[3 * block + k] += g(k);
    }
  }
  // Without any request every case and combination is selected. With one, all start unselected and
  // the loop below switches on those that were named.
  m_.output.loadCase.assign(m_.loadCases.size(), !m_.output.anyRequest);
  m_.output.combo.assign(m_.combos.size(), !m_.output.anyRequest);
  for (const OutputRef& r : outputRefs_) {
    block_ = "OUTPUT";
    line_ = r.line;
    bool found = false;
    if (r.combo) {
      for (size_t i = 1; i < m_.combos.size(); ++i) {
        if (m_.combos[i].name == r.name) m_.output.combo[i] = found = true;
      }
    } else {
      for (size_t i = 1; i < m_.loadCases.size(); ++i) {
        if (m_.loadCases[i].name == r.name) m_.output.loadCase[i] = found = true;
      }
    }
    if (!found) Error((r.combo ? "combination " : "load case ") + r.name + " is not defined");
  }
  if (!m_.output.anyRequest) {
    m_.output.jointDisp = m_.output.jointReac = m_.output.frameForce = m_.output.solidStress =
        m_.output.shellForce = true;
  }
}

}  // namespace sap_text

using sap_text::Parser;

bool ParseSapModel(const std::string& text, SapModel& model, std::vector<std::string>& errors) {
  model = SapModel{};
  // The list may already hold errors from the caller, so success means that this run added none.
  // Warnings in the model do not count.
  size_t before = errors.size();
  Parser(model, errors).Run(text);
  return errors.size() == before;
}

bool ReadSapModel(const std::filesystem::path& path, SapModel& model,
                  std::vector<std::string>& errors) {
  std::string text;
  // When the file cannot be read, the model is left as the caller passed it; otherwise
  // ParseSapModel clears it first.
  if (!ReadFileText(path, text)) {
    errors.push_back("the model file " + path.string() + " cannot be opened");
    return false;
  }
  return ParseSapModel(text, model, errors);
}

}  // namespace zeb
