// The reader's joint, section and element blocks (see sap_model_parser.h).

#include <algorithm>
#include <cmath>
#include <map>

#include "solverhost/sap_model_parser.h"

namespace zeb::sap_text {

void Parser::JointLine(const DataLine& d) {
  if (!CheckKeys(d, {"X", "Y", "Z", "LGEN", "QGEN", "R"}, true)) return;
  if (!d.number.empty()) {
    // The joint is added before any generation on the same line, so it can serve as one of the end
    // joints: "5 X=10 LGEN=1,5" works once joint 1 exists. Coordinates left off keep the defaults
    // of SapJoint.
    SapJoint j;
    if (!ReadInt(d.number, j.number)) {
      Error("bad joint number \"" + d.number + "\"");
      return;
    }
    if (!Real(d, "X", j.x, false) || !Real(d, "Y", j.y, false) || !Real(d, "Z", j.z, false)) return;
    if (!AddJoint(j)) return;
  } else if (d.Find("X") || d.Find("Y") || d.Find("Z")) {
    Error("a joint needs its number");
    return;
  }
  const std::string* lgen = d.Find("LGEN");
  const std::string* qgen = d.Find("QGEN");
  if (d.Find("R") && !lgen) {
    Error("R= belongs to a linear generation LGEN=");
    return;
  }
  if (lgen) GenerateJointLine(*lgen, d);
  if (qgen) GenerateJointQuadrilateral(*qgen);
}

bool Parser::AddJoint(const SapJoint& j) {
  if (m_.jointIndex.count(j.number)) {
    Error("joint " + std::to_string(j.number) + " is defined twice");
    return false;
  }
  // The index is the table's size before the push, which is where the joint lands, so this line
  // must come before the push.
  m_.jointIndex[j.number] = static_cast<int>(m_.joints.size());
  m_.joints.push_back(j);
  return true;
}

// Adds a generated joint, or checks that the joint of that number stands there.
bool Parser::AddGeneratedJoint(long number, const Eigen::Vector3d& at) {
  auto it = m_.jointIndex.find(number);
  if (it == m_.jointIndex.end()) {
    SapJoint j;
    j.number = number;
    j.x = at.x();
    j.y = at.y();
    j.z = at.z();
    return AddJoint(j);
  }
  const SapJoint& old = m_.joints[it->second];
  const Eigen::Vector3d was(old.x, old.y, old.z);
  // The tolerance is relative to the distance from the origin but at least 1e-9: a joint 1000
  // units out may be off by 1e-6. It absorbs the rounding of the interpolation.
  if ((was - at).norm() > 1e-9 * std::max(1.0, at.norm())) {
    Error("joint " + std::to_string(number) + " is defined twice (the generation puts it elsewhere)");
    return false;
  }
  return true;
}

// Reads "a,b,..." as whole numbers; `defaults` fill the values left off at
// the end. False (reported) when the count or a value is wrong.
bool Parser::Integers(const std::string& key, const std::string& text, size_t required,
                      std::vector<long> defaults, std::vector<long>& out) {
  auto parts = SplitList(text);
  out.clear();
  // With two required values and one default, two or three parts are allowed. "1,9" with the
  // default 1 becomes 1, 9, 1; a fourth part is an error.
  bool ok = parts.size() >= required && parts.size() <= required + defaults.size();
  for (size_t k = 0; ok && k < parts.size(); ++k) {
    long v = 0;
    ok = ReadInt(parts[k], v);
    out.push_back(v);
  }
  if (!ok) {
    Error("bad generation " + key + "=" + text);
    return false;
  }
  for (size_t k = out.size(); k < required + defaults.size(); ++k) out.push_back(defaults[k - required]);
  return true;
}

// Intervals from `from` to `to` in steps of `step`: 0 (reported) unless a
// whole number of at least 1.
int Parser::Steps(const std::string& what, long from, long to, long step) {
  constexpr long kLargest = 1000000000000L;  // keeps every sum below in range
  auto huge = [&](long v) { return v > kLargest || v < -kLargest; };
  // The order of the tests matters: the size test keeps the differences from overflowing, and the
  // zero test comes before the division. A negative step works when it leads the right way: 10 to
  // 2 by -2 gives 4 intervals. 1 to 10 by 2 is refused for its remainder, and equal ends are
  // refused because they give 0 intervals.
  if (huge(from) || huge(to) || huge(step) || step == 0 || (to - from) % step != 0 || (to - from) / step < 1 || (to - from) / step > 1000000) {
    Error("bad generation " + what + ": " + std::to_string(from) + " does not reach " + std::to_string(to) +
          " in steps of " + std::to_string(step));
    return 0;
  }
  return static_cast<int>((to - from) / step);
}

// Failure is passed on as NaN coordinates, since a position has no spare value for it. Joint has
// already reported the error, and callers test with allFinite and stop.
Eigen::Vector3d Parser::JointAt(long number) {
  const int j = Joint(std::to_string(number));
  if (!j) return Eigen::Vector3d::Constant(std::nan(""));
  return {m_.joints[j].x, m_.joints[j].y, m_.joints[j].z};
}

void Parser::GenerateJointLine(const std::string& text, const DataLine& d) {
  std::vector<long> v;
  auto parts = SplitList(text);
  // A fourth value is the spacing ratio and may be a fraction, so it is cut off before the rest is
  // read as whole numbers. Five or more parts are passed on uncut and refused there by count.
  if (!Integers("LGEN", parts.size() == 4 ? text.substr(0, text.rfind(',')) : text, 2, {1}, v)) return;
  double ratio = 1;
  // The ratio may come as the fourth value or as R=, not as both. If R= is absent, the Real call
  // below leaves the fourth value, or 1, in place.
  if (parts.size() == 4 && (d.Find("R") || !ReadReal(parts[3], ratio))) {
    Error("bad generation LGEN=" + text);
    return;
  }
  if (!Real(d, "R", ratio, false)) return;
  if (!(ratio > 0)) {
    Error("the spacing ratio of LGEN=" + text + " must be greater than 0");
    return;
  }
  const int n = Steps("LGEN=" + text, v[0], v[1], v[2]);
  if (!n) return;
  const Eigen::Vector3d a = JointAt(v[0]), b = JointAt(v[1]);
  if (!a.allFinite() || !b.allFinite()) return;
  // Spacings s, s*g, s*g^2 ... with g^(n-1) = ratio.
  const double g = n > 1 ? std::pow(ratio, 1.0 / (n - 1)) : 1.0;
  // Summing the relative spacings first lets the positions be written as fractions of the whole
  // length. For "LGEN=1,5,1,8" there are 4 intervals and g is 2, so the spacings are 1, 2, 4, 8
  // with total 15, and joints 2, 3 and 4 stand at 1/15, 3/15 and 7/15.
  double total = 0, term = 1;
  for (int k = 0; k < n; ++k, term *= g) total += term;
  double done = 0;
  term = 1;
  // The loop stops before n because the end joint already exists; JointAt has just looked it up.
  for (int k = 1; k < n; ++k, term *= g) {
    done += term;
    if (!AddGeneratedJoint(v[0] + k * v[2], a + (b - a) * (done / total))) return;
  }
}

void Parser::GenerateJointQuadrilateral(const std::string& text) {
  std::vector<long> v;
  if (!Integers("QGEN", text, 6, {}, v)) return;
  const long j1 = v[0], j2 = v[1], i1 = v[2], j3 = v[3], j4 = v[4], i2 = v[5];
  const int n1 = Steps("QGEN=" + text, j1, j2, i1);
  // The second count is skipped when the first failed, so one bad line does not give two errors.
  const int n2 = n1 ? Steps("QGEN=" + text, j1, j3, i2) : 0;
  if (!n2) return;
  // Each direction may pass Steps with a million intervals, so the product needs its own limit. It
  // is formed in double, where it cannot overflow an int.
  if ((n1 + 1.0) * (n2 + 1.0) > 1e7) {
    Error("bad generation QGEN=" + text + ": more than 10 million joints");
    return;
  }
  // The numbering fixes the fourth corner. In "QGEN=1,3,1,11,13,10", n1 is 2 and n2 is 1, so the
  // corner opposite joint 1 must be 11 + 2 * 1 = 13.
  if (j4 != j3 + n1 * i1) {
    Error("bad generation QGEN=" + text + ": the fourth corner must be " + std::to_string(j3 + n1 * i1));
    return;
  }
  const Eigen::Vector3d x1 = JointAt(j1), x2 = JointAt(j2), x3 = JointAt(j3), x4 = JointAt(j4);
  if (!x1.allFinite() || !x2.allFinite() || !x3.allFinite() || !x4.allFinite()) return;
  // The loops include the corners and edges. The corners exist already, so AddGeneratedJoint only
  // confirms their place, and edge joints shared with a neighbouring patch pass in the same way if
  // the positions agree.
  for (int b = 0; b <= n2; ++b) {
    for (int a = 0; a <= n1; ++a) {
      const double s = double(a) / n1, t = double(b) / n2;
      const Eigen::Vector3d at = (1 - s) * (1 - t) * x1 + s * (1 - t) * x2 + (1 - s) * t * x3 + s * t * x4;
      if (!AddGeneratedJoint(j1 + a * i1 + b * i2, at)) return;
    }
  }
}

void Parser::Section(const DataLine& d) {
  const std::string* name = d.Find("NAME");
  // While a non-prismatic section is open, a line without NAME= describes a segment. Before the
  // first segment any such line goes to NonprismaticEnds, which reports what is wrong; after it, a
  // line without SEC= falls through and gets the usual error for a missing name.
  if (!name && nonprismatic_) {
    // Lines after the first segment are segments only when they name one.
    const bool more = !nonprismaticRefs_.empty() && nonprismaticRefs_.back().section == m_.sections.size() - 1;
    if (!more || d.Find("SEC")) {
      NonprismaticEnds(d);
      return;
    }
  }
  // A line that gets this far ends the run of segment lines; it is set again below only for
  // another TYPE=NONPR section.
  nonprismatic_ = false;
  if (!CheckKeys(d, {"NAME", "MAT", "SH", "T", "A", "J", "I", "AS", "TYPE"}, false)) return;
  if (!name) {
    Error("a frame section needs NAME=");
    return;
  }
  for (size_t i = 1; i < m_.sections.size(); ++i) {
    if (m_.sections[i].name == *name) {
      Error("frame section " + *name + " is defined twice");
      return;
    }
  }
  SapSection s;
  s.name = *name;
  // The section's properties come from one of three sources: the end sections of a non-prismatic
  // one, a shape SH= with its dimensions T=, or the values given directly.
  if (const std::string* type = d.Find("TYPE")) {
    if (*type != "NONPR" || d.Find("SH") || d.Find("T") || d.Find("A") || d.Find("I") || d.Find("J") ||
        d.Find("AS")) {
      Error("the section TYPE=" + *type + " is not analysed by this engine (only TYPE=NONPR, alone)");
      return;
    }
    s.nonprismatic = true;
    nonprismatic_ = true;
  } else if (const std::string* sh = d.Find("SH")) {
    std::vector<double> values;
    if (const std::string* t = d.Find("T")) {
      for (const std::string& v : SplitList(*t)) {
        double x = 0;
        if (!ReadReal(v, x)) {
          Error("bad number T=" + *t);
          return;
        }
        values.push_back(x);
      }
    }
    std::string why;
    // The dimensions are passed on in file order, and the list is empty when T= is absent. On
    // failure the reason comes back in why and becomes the error text.
    if (!ComputeSectionProperties(*sh, values, s, why)) {
      Error(why);
      return;
    }
  } else {
    if (!Real(d, "A", s.a, true) || !Real(d, "J", s.j, false)) return;
    // An absent pair is accepted and leaves the section's defaults. A present one needs exactly
    // two numbers: "I=8,2" sets i33 to 8 and i22 to 2.
    auto pair = [&](const char* key, double& a, double& b) {
      const std::string* v = d.Find(key);
      if (!v) return true;
      auto parts = SplitList(*v);
      if (parts.size() != 2 || !ReadReal(parts[0], a) || !ReadReal(parts[1], b)) {
        Error(std::string("bad values ") + key + "=" + *v);
        return false;
      }
      return true;
    };
    if (!pair("I", s.i33, s.i22) || !pair("AS", s.as2, s.as3)) return;
  }
  m_.sections.push_back(s);
  if (const std::string* mat = d.Find("MAT")) {
    // The block text is stored for more than messages: ResolveNames uses it to tell which table
    // the reference belongs to.
    materialRefs_.push_back({*mat, line_, block_});
  } else {
    Error("frame section " + *name + " needs MAT=");
  }
}

// The lines after a TYPE=NONPR section, one a segment: "SEC=<start>,<end>
// [LENGTH=l TYPE=VAR|ABS] [EI=n33,n22]". One segment is the whole member;
// the segments after the first are counted, and a section of several is
// refused once the block has been read.
void Parser::NonprismaticEnds(const DataLine& d) {
  // The last reference belonging to the last section means that this section already has its first
  // segment. Further lines are only counted, and their items are not checked.
  if (!nonprismaticRefs_.empty() && nonprismaticRefs_.back().section == m_.sections.size() - 1) {
    ++nonprismaticRefs_.back().segments;
    return;
  }
  if (!CheckKeys(d, {"SEC", "EI", "LENGTH", "TYPE"}, false)) {
    // Closing the run makes the lines that follow read as ordinary section lines.
    nonprismatic_ = false;
    return;
  }
  const std::string* sec = d.Find("SEC");
  auto names = sec ? SplitList(*sec) : std::vector<std::string>{};
  if (names.size() != 2) {
    nonprismatic_ = false;
    Error("a non-prismatic section needs SEC=<start section>,<end section>");
    return;
  }
  SapSection& s = m_.sections.back();
  if (const std::string* ei = d.Find("EI")) {
    auto parts = SplitList(*ei);
    // Both variations are linear unless EI= is given. The values are read into a local array, so
    // the section is changed only after both have passed the range check.
    long n[2] = {1, 1};
    bool ok = parts.size() == 2 && ReadInt(parts[0], n[0]) && ReadInt(parts[1], n[1]);
    if (!ok || n[0] < 1 || n[0] > 3 || n[1] < 1 || n[1] > 3) {
      nonprismatic_ = false;
      Error("bad variation EI=" + *ei + " (1 linear, 2 parabolic, 3 cubic)");
      return;
    }
    s.n33 = static_cast<int>(n[0]);
    s.n22 = static_cast<int>(n[1]);
  }
  nonprismaticRefs_.push_back({names[0], names[1], line_, m_.sections.size() - 1});
}

// "<n> J=i,j SEC= [NSEG= ANG= IREL= JREL=] [LGEN=e2[,ie[,ij]]]": with LGEN=
// the frames n+ie, n+2ie ... e2 follow, each ij joints on from the one before,
// with the same section, segments, angle and releases.
void Parser::Frame(const DataLine& d) {
  if (!CheckKeys(d, {"J", "SEC", "NSEG", "ANG", "IREL", "JREL", "LGEN"}, true)) return;
  SapFrame f;
  // The force names and the joint-style names lead to the same six positions, so P and U1 release
  // the same thing.
  static const std::map<std::string, int> kReleaseNames = {{"P", 0}, {"V2", 1}, {"V3", 2}, {"T", 3},
                                                           {"M2", 4}, {"M3", 5}, {"U1", 0}, {"U2", 1},
                                                           {"U3", 2}, {"R1", 3}, {"R2", 4}, {"R3", 5}};
  for (int end = 0; end < 2; ++end) {
    const char* key = end == 0 ? "IREL" : "JREL";
    const std::string* rel = d.Find(key);
    if (!rel) continue;
    for (const std::string& name : SplitList(*rel)) {
      auto it = kReleaseNames.find(name);
      if (it == kReleaseNames.end()) {
        Error(std::string("unknown end release ") + key + "=" + *rel);
        return;
      }
      f.released[6 * end + it->second] = true;
    }
  }
  // This also catches a line without a number, since ReadInt refuses an empty text.
  if (!ReadInt(d.number, f.number)) {
    Error("bad frame number \"" + d.number + "\"");
    return;
  }
  const std::string* jv = d.Find("J");
  const std::string* sec = d.Find("SEC");
  if (!jv || !sec) {
    Error("a frame needs J= and SEC=");
    return;
  }
  auto js = SplitList(*jv);
  if (js.size() != 2) {
    Error("a frame needs two joints J=" + *jv);
    return;
  }
  f.jointI = Joint(js[0]);
  f.jointJ = Joint(js[1]);
  if (!f.jointI || !f.jointJ) return;
  // Read as a real and then checked to be whole, so "4.0" is accepted and "2.5" is not. The
  // default of 1 passes the check, so an error here implies that NSEG= was given and its text can
  // be quoted.
  double nseg = 1;
  if (!Real(d, "NSEG", nseg, false) || !Real(d, "ANG", f.ang, false)) return;
  if (nseg < 1 || nseg != std::floor(nseg) || nseg > 1000) {
    Error("bad segment count NSEG=" + *d.Find("NSEG"));
    return;
  }
  f.nseg = static_cast<int>(nseg);
  // Without LGEN= the count stays 0 and the loop below runs once, for the frame itself. "1 J=1,2
  // LGEN=5,2,1" gives a count of 2: frames 1, 3 and 5 on joints 1-2, 2-3 and 3-4.
  std::vector<long> gen{f.number, 1, 1};
  int count = 0;
  if (const std::string* lgen = d.Find("LGEN")) {
    if (!Integers("LGEN", *lgen, 1, {1, 1}, gen)) return;
    count = Steps("LGEN=" + *lgen, f.number, gen[0], gen[1]);
    if (!count) return;
  }
  // jointI and jointJ hold table indices, so the joint numbers are fetched back first. The
  // generation steps through numbers, and neighbouring indices need not have neighbouring numbers.
  const long first = f.number, firstI = m_.joints[f.jointI].number, firstJ = m_.joints[f.jointJ].number;
  for (int k = 0; k <= count; ++k) {
    f.number = first + k * gen[1];
    if (k > 0) {
      f.jointI = Joint(std::to_string(firstI + k * gen[2]));
      f.jointJ = Joint(std::to_string(firstJ + k * gen[2]));
      if (!f.jointI || !f.jointJ) return;
    }
    if (frameIndex_.count(f.number)) {
      Error("frame " + std::to_string(f.number) + " is defined twice");
      return;
    }
    // The index entry and the section reference both take the size before the push, which is the
    // new frame's place; they must stay ahead of it.
    frameIndex_[f.number] = m_.frames.size();
    sectionRefs_.push_back({*sec, line_, m_.frames.size()});
    m_.frames.push_back(f);
  }
}

void Parser::Solid(const DataLine& d) {
  if (!CheckKeys(d, {"J", "MAT", "I"}, true)) return;
  SapSolid s;
  if (!ReadInt(d.number, s.number)) {
    Error("bad solid number \"" + d.number + "\"");
    return;
  }
  const std::string* jv = d.Find("J");
  const std::string* mat = d.Find("MAT");
  if (!jv || !mat) {
    Error("a solid needs J= and MAT=");
    return;
  }
  auto js = SplitList(*jv);
  if (js.size() != 8) {
    Error("a solid needs eight joints J=" + *jv);
    return;
  }
  // Corners keep the order of the J= list, and the first joint that cannot be found ends the line.
  for (int k = 0; k < 8; ++k) {
    s.corners[k] = Joint(js[k]);
    if (!s.corners[k]) return;
  }
  if (const std::string* inc = d.Find("I")) {
    if (*inc != "Y" && *inc != "N") {
      Error("bad value I=" + *inc);
      return;
    }
    s.incompatible = *inc == "Y";
  }
  if (solidNumbers_.count(s.number)) {
    Error("solid " + d.number + " is defined twice");
    return;
  }
  solidNumbers_[s.number] = true;
  // The reference and the solid are added together, after the last check that can refuse the line,
  // because ResolveNames matches them by position.
  materialRefs_.push_back({*mat, line_, block_});
  m_.solids.push_back(s);
}

// "TH=t" gives both thicknesses, "TH=tm,tb" the membrane and the bending one;
// TYPE=MEMBRANE and TYPE=PLATE keep one behaviour only.
void Parser::ShellSection(const DataLine& d) {
  if (!CheckKeys(d, {"NAME", "MAT", "TYPE", "TH"}, false)) return;
  const std::string* name = d.Find("NAME");
  const std::string* th = d.Find("TH");
  const std::string* mat = d.Find("MAT");
  if (!name || !th || !mat) {
    Error("a shell section needs NAME=, MAT= and TH=");
    return;
  }
  for (size_t i = 1; i < m_.shellSections.size(); ++i) {
    if (m_.shellSections[i].name == *name) {
      Error("shell section " + *name + " is defined twice");
      return;
    }
  }
  SapShellSection s;
  s.name = *name;
  auto parts = SplitList(*th);
  // With one value the comma expression copies it to the bending thickness and yields false, so
  // the test goes on to the range checks. With two values the second is read instead.
  if (parts.size() > 2 || !ReadReal(parts[0], s.membrane) ||
      (parts.size() == 2 ? !ReadReal(parts[1], s.bending) : (s.bending = s.membrane, false)) ||
      !(s.membrane > 0) || !(s.bending > 0)) {
    Error("bad thickness TH=" + *th + " (one or two values greater than 0)");
    return;
  }
  // A thickness of 0 marks a behaviour that is switched off. This must follow the check above,
  // which refuses 0. "TH=0.2,0.3 TYPE=PLATE" ends with membrane 0 and bending 0.3.
  if (const std::string* type = d.Find("TYPE")) {
    if (*type == "MEMBRANE") s.bending = 0;
    else if (*type == "PLATE") s.membrane = 0;
    else if (*type != "SHELL") {
      Error("the shell type TYPE=" + *type + " is not analysed by this engine");
      return;
    }
  }
  m_.shellSections.push_back(s);
  materialRefs_.push_back({*mat, line_, block_});
}

void Parser::Shell(const DataLine& d) {
  if (!CheckKeys(d, {"J", "SEC", "ANG"}, true)) return;
  SapShell s;
  if (!ReadInt(d.number, s.number)) {
    Error("bad shell number \"" + d.number + "\"");
    return;
  }
  const std::string* jv = d.Find("J");
  const std::string* sec = d.Find("SEC");
  if (!jv || !sec) {
    Error("a shell needs J= and SEC=");
    return;
  }
  auto js = SplitList(*jv);
  if (js.size() != 3 && js.size() != 4) {
    Error("a shell needs three or four joints J=" + *jv);
    return;
  }
  // The corner count tells how many entries of the joint array were filled, 3 for a triangle and 4
  // for a quadrilateral.
  s.corners = static_cast<int>(js.size());
  for (int k = 0; k < s.corners; ++k) {
    s.joints[k] = Joint(js[k]);
    if (!s.joints[k]) return;
  }
  if (!Real(d, "ANG", s.ang, false)) return;
  if (shellIndex_.count(s.number)) {
    Error("shell " + d.number + " is defined twice");
    return;
  }
  shellIndex_[s.number] = m_.shells.size();
  // The section is noted by name with the shell's index, so unlike a material reference it does
  // not depend on the order of the entries.
  shellSectionRefs_.push_back({*sec, line_, m_.shells.size()});
  m_.shells.push_back(s);
}

}  // namespace zeb::sap_text
