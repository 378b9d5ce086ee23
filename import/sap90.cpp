/*
 * Turns a SAP90 input file into the model's joint and element tables, then takes section forces
 * from the matching output file, one element per call. The chain runs in a fixed order: the
 * control counts tell the frame reader how many section sets and span loads to pass and how many
 * stations an element gets, and the joints must be stored before element lines can look them up.
 * Each input reader opens the file anew and seeks its own block, so the model is all they share.
 * The force reader relies on the station count, load-case count and problem kind already in the
 * model, and moves forward through one open force file.
 */
#include "import/sap90.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "import/text_reading.h"

namespace zeb {

namespace {

// Upper limit for "NM=". The frame reader clamps to it again before it sizes its table of sets, so
// that table has at most 51 entries, entry 0 included.
constexpr int kMaxSectionSets = 50;

// Reads the next line, trimmed; false at the end of the file.
template <class File>
bool NextTrimmed(File& f, std::string& line) {
  if (!f.ReadLine(line)) return false;
  TrimBlanks(line);
  return true;
}

bool IsComment(const std::string& line) { return LineStartsWith(line, "C"); }

// The value of "key" on the line as an integer (the key matched as written).
bool KeyInt(std::string_view key, const std::string& line, int lo, int hi, int& value) {
  return ParseIntIn(TakeWordAfterKey(key, line), lo, hi, value);
}

bool KeyNumber(std::string_view key, const std::string& line, float& value) {
  return ParseSingle(TakeWordAfterKey(key, line), value);
}

// The first three numbers of a joint or element line, separated by commas
// or blanks.
CountedFields LeadingFields(const std::string& line) {
  // Works on a copy because the caller still searches the line for "M=" and "G=", whose values are
  // separated by commas. "5,1,2 M=1,1" gives "5", "1" and "2" as fields 1 to 3.
  std::string copy = line;
  std::replace(copy.begin(), copy.end(), ',', ' ');
  return SplitCountedFields(copy, ' ');
}

// One section-set line: "SH=" with its shape letter and "T=" with the
// shape's dimensions, every one a number above 0.
bool ParseSectionSet(const std::string& line, KSection& section) {
  const std::string shape = TakeWordAfterKey("SH=", line);
  int needed = 0;
  std::uint8_t code = 0;
  // The shape letter fixes how many dimensions must follow, and so which entries of v the switch
  // below may read.
  if (shape == "R") { code = kShapeRectangle; needed = 2; }
  else if (shape == "T") { code = kShapeT; needed = 4; }
  else if (shape == "I") { code = kShapeI; needed = 6; }
  else if (shape == "B") { code = kShapeBox; needed = 4; }
  else if (shape == "P") { code = kShapeRound; needed = 2; }
  else return false;
  const FixedFields fields = SplitFields(TakeWordAfterKey("T=", line), ',', needed);
  // Counted from 1 like the fields, so seven entries hold the six dimensions of an I.
  float v[7] = {};
  for (int k = 1; k <= needed; ++k) {
    double x = 0;
    // Written as !(x > 0) rather than x <= 0 so that a NaN is refused too.
    if (!ParseSingle(fields[k], x) || !(x > 0)) return false;
    v[k] = static_cast<float>(x);
  }
  // Filled apart from the caller's section and handed over only at the end, so a refused line
  // leaves that section as it was.
  KSection s;
  s.Shape = code;
  switch (code) {
    case kShapeRectangle:
      s.Depth = v[1];
      s.Width = v[2];
      break;
    case kShapeT:
      s.Depth = v[1];
      s.TopFlangeWidth = v[2];
      s.TopFlangeThickness = v[3];
      s.Width = v[4];
      break;
    case kShapeI:
      s.Depth = v[1];
      s.TopFlangeWidth = v[2];
      s.TopFlangeThickness = v[3];
      s.Width = v[4];
      s.BottomFlangeWidth = v[5];
      s.BottomFlangeThickness = v[6];
      s.WebThicknessC = s.Width;
      s.FlangeThicknessC = s.TopFlangeThickness;
      break;
    case kShapeBox:
      s.Depth = v[1];
      s.Width = v[2];
      // A box line gives one flange thickness and one web thickness; each is stored for both
      // sides.
      s.TopFlangeThickness = s.BottomFlangeThickness = v[3];
      s.BoxWeb = s.BoxWeb2 = v[4];
      break;
    default:
      // Only a round section gets here, since the letters accepted above yield no other code.
      s.OuterDiameter = v[1];
      s.WallThickness = v[2];
      break;
  }
  section = s;
  return true;
}

// Station 1 takes the I-end set, station n the J-end set, and the stations
// between a copy of station 1 whose depth (a pipe's diameter) runs straight
// from the one end to the other.
void FillStationSections(Kpt& e, const KSection& first, const KSection& last) {
  // Nothing here sizes e.Sections, which must already reach index n. Both callers therefore run
  // SetElementGeometry on the element first.
  const int n = e.StationCount;
  if (n < 1) return;
  e.Sections[1] = first;
  if (n < 2) return;
  e.Sections[n] = last;
  const bool pipe = first.Shape == kShapeRound;
  const double s1 = pipe ? first.OuterDiameter : first.Depth;
  const double sn = pipe ? last.OuterDiameter : last.Depth;
  for (int k = 2; k < n; ++k) {
    KSection s = first;
    // From 0.4 to 0.8 over 5 stations, stations 2, 3 and 4 get 0.5, 0.6 and 0.7. The loop body
    // runs only for n of 3 or more, so the divisor is at least 2.
    const float d = static_cast<float>(s1 + (sn - s1) * (k - 1) / (n - 1));
    (pipe ? s.OuterDiameter : s.Depth) = d;
    e.Sections[k] = s;
  }
}

std::string Quoted(const std::string& line) { return "\"" + line + "\""; }

}  // namespace

// ---------------------------------------------------------------- control

bool ReadSap90ControlData(int mode, const std::filesystem::path& path, Model& model) {
  // A SAP90 model has no combinations of its own and no load-case names; an
  // earlier model's must not linger.
  model.CombinationCount = 0;
  TextFile f(path);
  if (!f.Reset()) {
    ReportMissingModelFile(path);
    return false;
  }
  const std::string name = path.string();
  std::string line;
  // Any other mode leaves the load-case count and names alone, but still clears CombinationCount
  // above and reads the FRAME counts below.
  if (mode == 1) {
    int cases = 0;
    if (SeekLineWithKey("COMBO", f)) {
      // Every line up to the first empty one is a combination, comments too.
      while (NextTrimmed(f, line) && !line.empty()) ++cases;
      if (cases > kMaxByteCount) {
        ShowNotice("Không đọc được số trường hợp tải trọng trong " + name);
        return false;
      }
    } else {
      if (!SeekLineWithKey("SYSTEM", f)) {
        ShowNotice("Không tìm thẵy khối SYSTEM hay COMBO... trong " + name);
        return false;
      }
      bool data = false;
      // Takes the first line after SYSTEM that is no comment. An empty line is taken as well, and
      // then has no "L=" to offer.
      while (NextTrimmed(f, line)) {
        if (!IsComment(line)) {
          data = true;
          break;
        }
      }
      if (!data || f.AtEnd() || !KeyInt("L=", line, 0, kMaxByteCount, cases)) {
        ShowNotice("Không đọc được số trường hợp tải trọng trong " + name);
        return false;
      }
    }
    model.LoadCaseCount = cases;
    // Cases are numbered from 1 and entry 0 is a filler, so 3 cases make 4 entries.
    model.LoadCaseNames.assign(cases + 1, TLCom{});
  }

  if (!SeekLineWithKey("FRAME", f)) {
    ShowNotice("Không tìm thẵy khối FRAME... trong " + name);
    return false;
  }
  // Cleared here and after each comment, so that when the file ends early the "NL=" search sees an
  // empty line and not the FRAME line or a comment that happens to contain the key.
  line.clear();
  while (NextTrimmed(f, line) && IsComment(line)) line.clear();
  int spans = 0, stations = 0, materials = 0;
  if (!KeyInt("NL=", line, 0, kMaxByteCount, spans)) {
    ShowNotice("Dữ liệu về số lượng tải trọng trên nhịp không hợp lệ.");
    return false;
  }
  // Each count is stored as soon as it is read: a failure at "NSEC=" or "NM=" leaves the earlier
  // ones already changed in the model.
  model.SpanLoadCount = spans;
  // One station cannot carry the positions along the element.
  if (!KeyInt("NSEC=", line, 2, kMaxByteCount, stations)) {
    ShowNotice("Dữ liệu về số lượng mặt cắt không hợp lệ.");
    return false;
  }
  model.StationCount = stations;
  if (!KeyInt("NM=", line, 0, kMaxSectionSets, materials)) {
    ShowNotice("Dữ liệu về số lượng vật liệu không hợp lệ.");
    return false;
  }
  model.MaterialCount = materials;
  return true;
}

// ---------------------------------------------------------------- joints

bool ReadSap90Joints(const std::filesystem::path& path, Model& model) {
  TextFile f(path);
  if (!f.Reset() || !SeekLineWithKey("JOINTS", f)) return false;
  BeginJointTable(model);
  // Once the table is begun, errors clear this flag and break instead of returning, so that
  // EndJointTable runs on every way out.
  bool ok = true;
  std::string line;
  while (NextTrimmed(f, line)) {
    if (line.empty()) break;
    if (IsComment(line)) continue;
    // The number ends at the first comma or blank; with neither, the whole line is taken.
    const std::string numberText = line.substr(0, line.find_first_of(", "));
    int number = 0;
    // A line that does not start with an integer ends the block without an error. This is how the
    // reader stops at following text when no empty line comes between.
    if (!ParseInt(numberText, number)) break;
    KNode joint;
    // Tested while still signed: a negative number cast to the unsigned field would turn into a
    // large one.
    if (number < 0 || number > static_cast<int>(kMaxModelNumber)) {
      ReportBadLine(path, f.LineNumber(), "số hiệu nút " + numberText);
      ok = false;
      break;
    }
    joint.Number = static_cast<std::uint32_t>(number);
    if (!KeyNumber("X=", line, joint.X) || !KeyNumber("Y=", line, joint.Y) ||
        !KeyNumber("Z=", line, joint.Z)) {
      ReportBadLine(path, f.LineNumber(), "toạ độ nút " + Quoted(line));
      ok = false;
      break;
    }
    // The line's own joint is stored before its "G=" is handled, so the generation may name it as
    // one of its ends.
    if (!StoreJoint(model, joint)) {
      ReportBadLine(path, f.LineNumber(), "quá 65535 nút");
      ok = false;
      break;
    }
    if (line.find("G=") == std::string::npos) continue;

    const FixedFields g = SplitFields(TakeWordAfterKey("G=", line), ',', 3);
    int a = 0, b = 0, d = 0;
    std::uint32_t ia = 0, ib = 0;
    // The three values are the first joint, the last joint and the number step. Both ends must
    // already be stored, and a zero step is refused because it divides below.
    if (!ParseInt(g[1], a) || !ParseInt(g[2], b) || !ParseInt(g[3], d) || d == 0 ||
        !JointPosition(model, a, ia) || !JointPosition(model, b, ib)) {
      ReportBadLine(path, f.LineNumber(), "phát sinh nút " + Quoted(line));
      ok = false;
      break;
    }
    // "G=1,9,2" gives m = 4, so joints 3, 5 and 7 are made at a quarter, half and three quarters
    // of the way; the ends are not stored again. The division drops a remainder: "G=1,10,4" gives
    // m = 2 and only joint 5, at the middle. A step pointing away from the last joint gives m of 0
    // or less, and no joints.
    const int m = (b - a) / d;
    // Held by value, so the interpolation does not depend on where the node table keeps its
    // entries while StoreJoint adds to it.
    const KNode first = model.Nodes[ia];
    const KNode last = model.Nodes[ib];
    bool stored = true;
    for (int k = 1; k < m && stored; ++k) {
      KNode gen;
      // Needs no range check: k stays below m, so the number lies strictly between those of two
      // stored joints.
      gen.Number = static_cast<std::uint32_t>(a + k * d);
      const double t = double(k) / m;
      gen.X = static_cast<float>(first.X + t * (double(last.X) - first.X));
      gen.Y = static_cast<float>(first.Y + t * (double(last.Y) - first.Y));
      gen.Z = static_cast<float>(first.Z + t * (double(last.Z) - first.Z));
      stored = StoreJoint(model, gen);
    }
    if (!stored) {
      ReportBadLine(path, f.LineNumber(), "quá 65535 nút");
      ok = false;
      break;
    }
  }
  EndJointTable(model);
  return ok;
}

// ---------------------------------------------------------------- frames

bool ReadSap90Frames(const std::filesystem::path& path, Model& model) {
  TextFile f(path);
  if (!f.Reset() || !SeekLineWithKey("FRAME", f)) return false;
  bool ok = true;
  std::string line;
  // The control line.
  while (NextTrimmed(f, line) && IsComment(line)) {
  }

  // Section sets, numbered by their order. A bad set leaves it and the sets
  // after it empty; their lines are still passed over, so that the span
  // loads and the elements are read from where they stand.
  const int setCount = std::clamp(static_cast<int>(model.MaterialCount), 0, kMaxSectionSets);
  // Entry 0 is unused, so that the numbers of "M=" index the table directly.
  std::vector<KSection> sets(setCount + 1);
  bool setsGood = true;
  for (int s = 1; s <= setCount;) {
    if (!NextTrimmed(f, line)) break;
    if (IsComment(line)) continue;
    if (setsGood && !ParseSectionSet(line, sets[s])) {
      setsGood = false;
      ReportBadLine(path, f.LineNumber(), "tiết diện " + Quoted(line));
    }
    ++s;
  }

  // Span loads: logical lines, a trailing "\" continuing on the next line.
  for (int s = 0; s < model.SpanLoadCount;) {
    if (!NextTrimmed(f, line)) break;
    if (IsComment(line)) continue;
    // Only the count matters, so the text is dropped: two lines ending in "\" and a third without
    // it make one span load. NextTrimmed has removed trailing blanks, so the "\" is found even
    // when blanks follow it.
    while (!line.empty() && line.back() == '\\' && NextTrimmed(f, line)) {
    }
    ++s;
  }

  BeginElementTable(model);
  const int n = model.StationCount;
  bool stop = false;
  while (!stop && NextTrimmed(f, line)) {
    if (line.empty()) break;
    if (IsComment(line)) continue;
    const CountedFields lead = LeadingFields(line);
    int number = 0, ni = 0, nj = 0;
    std::uint32_t ji = 0, jj = 0;
    // The size is tested first because fields count from 1 and lead[3] exists only with at least 4
    // entries. A line naming an unknown joint also ends the block here, without clearing ok.
    if (lead.size() < 4 || !ParseInt(lead[1], number) || !ParseInt(lead[2], ni) ||
        !ParseInt(lead[3], nj) || !JointPosition(model, ni, ji) || !JointPosition(model, nj, jj)) {
      break;  // the end of the element lines
    }
    if (number < 0 || number > static_cast<int>(kMaxModelNumber)) {
      ReportBadLine(path, f.LineNumber(), "số hiệu phần tử " + lead[1]);
      ok = false;
      break;
    }
    KSection first, last;
    const FixedFields mset = SplitFields(TakeWordAfterKey("M=", line), ',', 2);
    int mi = 0, mj = 0;
    if (ParseIntIn(mset[1], 1, setCount, mi) && ParseIntIn(mset[2], 1, setCount, mj)) {
      first = sets[mi];
      last = sets[mj];
    } else {
      ReportBadLine(path, f.LineNumber(), "số hiệu tiết diện M= " + Quoted(line));
      ok = false;  // the element is stored all the same, without sections
    }
    Kpt e;
    e.Number = static_cast<std::uint32_t>(number);
    e.JointI = ji;
    e.JointJ = jj;
    SetElementGeometry(model, e, n);
    FillStationSections(e, first, last);
    // Stores a copy, because e remains the pattern for the elements generated below.
    if (!StoreElement(model, Kpt(e))) {
      ReportBadLine(path, f.LineNumber(), "quá 65535 phần tử");
      ok = false;
      break;
    }

    if (line.find("G=") == std::string::npos) continue;
    const FixedFields g = SplitFields(TakeWordAfterKey("G=", line), ',', 4);
    int c = 0, de = 0, di = 0, dj = 0;
    if (!ParseInt(g[1], c) || !ParseInt(g[2], de) || !ParseInt(g[3], di) || !ParseInt(g[4], dj)) {
      continue;  // no generation
    }
    // The 64-bit counter makes the products below 64-bit too, so large steps reach the checks
    // without overflowing an int. A count of 0 or less generates nothing.
    for (long long v = 1; v <= c; ++v) {
      const long long gn = number + v * de, gi = ni + v * di, gj = nj + v * dj;
      std::uint32_t pi = 0, pj = 0;
      if (!JointPosition(model, gi, pi) || !JointPosition(model, gj, pj)) {
        ReportBadLine(path, f.LineNumber(),
                      "phần tử phát sinh " + std::to_string(gn) + " có nút không tồn tại");
        ok = false;
        // The break leaves only the generation loop; this flag ends the outer loop, and
        // EndElementTable still runs.
        stop = true;
        break;
      }
      if (gn < 0 || gn > kMaxModelNumber) {
        ReportBadLine(path, f.LineNumber(), "số hiệu phần tử phát sinh " + std::to_string(gn));
        ok = false;
        stop = true;
        break;
      }
      Kpt ge = e;
      ge.Number = static_cast<std::uint32_t>(gn);
      ge.JointI = pi;
      ge.JointJ = pj;
      // Recomputed for each generated element, since the geometry copied from e belongs to other
      // joints.
      SetElementGeometry(model, ge, n);
      FillStationSections(ge, first, last);
      if (!StoreElement(model, std::move(ge))) {
        ReportBadLine(path, f.LineNumber(), "quá 65535 phần tử");
        ok = false;
        stop = true;
        break;
      }
    }
  }
  EndElementTable(model);
  return ok;
}

void ReadSap90Chain(Model& model, const std::string& path) {
  // This is the only assignment that can set ReaderOk to true. The later steps only clear it, so
  // good tables cannot hide a failed control read.
  model.ReaderOk = ReadSap90ControlData(1, path, model);
  Progress().SetPosition(10);
  // A table reader that stops on a line has said why, with the file and the
  // line, and the tables hold only part of the model: the opening drops it.
  // Without a JOINTS block no joint is read, which the opening tells; the
  // FRAME block is one the control data needs.
  if (!ReadSap90Joints(path, model) && model.NodeCount() != 0) model.ReaderOk = false;
  Progress().SetPosition(50);
  if (!ReadSap90Frames(path, model)) model.ReaderOk = false;
}

// ---------------------------------------------------------------- forces

bool IsSap90PageHeader(const std::string& line) {
  return line.find("VORDALI") != std::string::npos;
}

bool FindSap90ElementHeader(ForceFile& file, std::string& label) {
  static const std::string kDashes(44, '-');
  std::string line;
  while (file.ReadLine(line)) {
    TrimBlanks(line);
    const FixedFields fields = SplitFields(line, ' ', 2);
    if (fields[2] == kDashes) {
      // The header line is consumed by now, so the caller's next read starts on the lines that
      // follow it.
      label = fields[1];
      return true;
    }
  }
  return false;
}

namespace {

// Field k of a force line as a number; a value that is not a number is
// reported through the force file.
bool ForceValue(ForceFile& file, const FixedFields& fields, int k, const std::string& label,
                float& value) {
  if (ParseSingle(fields[k], value)) return true;
  file.ReportFault("nội lực phần tử " + label + " không đọc được \"" + fields[k] + "\"");
  return false;
}

}  // namespace

bool ReadSap90ElementForces(Model& model, ForceFile& file) {
  if (file.Faulted()) return false;
  std::string label;
  if (!FindSap90ElementHeader(file, label)) return false;
  // The one work record is reused, so the next call overwrites this element's label and forces.
  ElementForceRecord& work = model.CombinationWork;
  work.ForceElementLabel = label;
  const int n = model.StationCount;
  const int cases = model.LoadCaseCount;
  const bool space = model.ProblemKind == kProblemSpace;
  const bool truss = model.ProblemKind == kProblemTruss;
  // The combination sizes its working arrays from the station count.
  work.ForceStationCount = static_cast<std::uint8_t>(std::clamp(n, 0, kMaxByteCount));
  // Indexed as [station][case], both from 1, with entry 0 unused.
  work.ElementForceBuffer.resize(n + 1);
  for (auto& station : work.ElementForceBuffer) station.resize(cases + 1);
  work.StationPositions.resize(n + 1);

  std::vector<std::string> kept;
  std::string line;
  for (int i = 1; i <= cases; ++i) {
    kept.clear();
    // One case takes n + 2 lines: one for the start, one for each station and one for the end.
    // With 3 stations, kept[0] is the start, kept[1] to kept[3] the stations and kept[4] the end.
    while (static_cast<int>(kept.size()) < n + 2) {
      if (!NextTrimmed(file, line)) {
        file.ReportEndOfFile("thiếu nội lực của phần tử " + label);
        return false;
      }
      if (line.empty()) continue;
      if (IsSap90PageHeader(line)) {
        // Passes seven more lines after the header's first, blank ones included. The test sits
        // inside the collecting loop because a page can break in the middle of a case.
        for (int k = 0; k < 7 && file.ReadLine(line); ++k) {
        }
        continue;
      }
      kept.push_back(line);
    }
    // Positions come from the first case alone, with the length in the first field of the end
    // line. A length of 6 with 4 stations gives 0, 2, 4 and 6. Requiring n > 1 keeps the divisor
    // above zero.
    if (i == 1 && n > 1) {
      double length = 0;
      if (ParseDouble(SplitFields(kept[n + 1], ' ', 2)[1], length)) {
        for (int k = 1; k <= n; ++k) {
          work.StationPositions[k] = static_cast<float>(length * (k - 1) / (n - 1));
        }
      }
    }
    // Skips only after the case's lines are consumed; skipping sooner would make the next case
    // start on this one's lines.
    if (truss || n < 1) continue;
    bool ok = true;
    if (space) {
      // Axial force and M11 stand only on the start and end lines, so they go to stations 1 and n.
      // They are fields 3 and 4 here but 2 and 3 on the end line.
      const FixedFields first = SplitFields(kept[0], ' ', 4);
      ok = ok && ForceValue(file, first, 3, label, work.ElementForceBuffer[1][i][kN]) &&
           ForceValue(file, first, 4, label, work.ElementForceBuffer[1][i][kM11]);
      for (int k = 1; ok && k <= n; ++k) {
        const FixedFields s = SplitFields(kept[k], ' ', 5);
        ForceRow& row = work.ElementForceBuffer[k][i];
        ok = ForceValue(file, s, 2, label, row[kQ22]) && ForceValue(file, s, 3, label, row[kM33]) &&
             ForceValue(file, s, 4, label, row[kQ33]) && ForceValue(file, s, 5, label, row[kM22]);
      }
      const FixedFields last = SplitFields(kept[n + 1], ' ', 3);
      ok = ok && ForceValue(file, last, 2, label, work.ElementForceBuffer[n][i][kN]) &&
           ForceValue(file, last, 3, label, work.ElementForceBuffer[n][i][kM11]);
    } else {
      // Any kind other than space or truss is read here: axial force from the start and end lines,
      // and just Q22 and M33 at each station.
      ok = ForceValue(file, SplitFields(kept[0], ' ', 3), 3, label, work.ElementForceBuffer[1][i][kN]);
      for (int k = 1; ok && k <= n; ++k) {
        const FixedFields s = SplitFields(kept[k], ' ', 3);
        ok = ForceValue(file, s, 2, label, work.ElementForceBuffer[k][i][kQ22]) &&
             ForceValue(file, s, 3, label, work.ElementForceBuffer[k][i][kM33]);
      }
      ok = ok && ForceValue(file, SplitFields(kept[n + 1], ' ', 2), 2, label,
                            work.ElementForceBuffer[n][i][kN]);
    }
    // The chained tests stop at the first unreadable value, so a single fault is reported for the
    // element.
    if (!ok) return false;
  }
  return true;
}

}  // namespace zeb
