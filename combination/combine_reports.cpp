// The texts of the combined-force and long-term reports: fixed-width columns
// counted in characters, right-aligned, widened (never cut) by a longer text.

#include <algorithm>
#include <string>
#include <vector>
#include <string_view>

#include "combination/combine.h"
#include "core/text.h"

namespace zeb {
namespace {

// Formats the combined-force and long-term reports of bars and of shells as plain text. Each
// report has a head, built once from the model's options and load input, and a block of rows for
// one element at a time, read from the work record that the combination filled beforehand. The two
// main heads share the description of the load input, which takes one of three forms. Nothing here
// changes the model. The column titles in the heads are literal strings laid out for the field
// widths in the row functions, so a width and its title have to change together.
constexpr const char* kEnd = "\r\n";

void Line(std::string& out, std::string_view text) {
  out += text;
  out += kEnd;
}

// F2 serves factors and station positions, F3 serves forces, so a change of precision here reaches
// every report at once.
std::string F2(float v) { return FloatToFieldSingle(2, v); }
std::string F3(float v) { return FloatToFieldSingle(3, v); }
std::string Field(std::string_view s, std::size_t width) { return PadLeft(s, width); }

// The type labels of the load-case table, by type code 1..29.
constexpr const char* kTypeLabels[30] = {
    "",
    "Tĩnh tải",
    "Hoạt tải 1",
    "Hoạt tải 2",
    "Gió X=>",
    "Gió X<=",
    "Gió Y=>",
    "Gió Y<=",
    "G.động ph.X dạng 1",
    "G.động ph.X dạng 2",
    "G.động ph.X dạng 3",
    "G.động ph.Y dạng 1",
    "G.động ph.Y dạng 2",
    "G.động ph.Y dạng 3",
    "Đ.đất ph.X dạng 1",
    "Đ.đất ph.X dạng 2",
    "Đ.đất ph.X dạng 3",
    "Đ.đất ph.Y dạng 1",
    "Đ.đất ph.Y dạng 2",
    "Đ.đất ph.Y dạng 3",
    "Đ.đất phương Z",
    "T.hợp tải",
    "Dmax C.trục 1",
    "Dmin C.trục 1",
    "T.hãm => C.trục 1",
    "T.hãm <= C.trục 1",
    "Dmax C.trục 2",
    "Dmin C.trục 2",
    "T.hãm => C.trục 2",
    "T.hãm <= C.trục 2",
};

// One extreme in its two wordings: the code stands at the start of a row, the legend in the head.
// Plane and truss models use the first pair, space models the second. The plane texts of extremes
// 7 to 12 are empty because the loops stop at 6 for those models.
struct ExtremeCode {
  const char* planeCode;
  const char* planeLegend;
  const char* spaceCode;
  const char* spaceLegend;
};

// Extremes 1..12 of a bar: 2j-1 the largest, 2j the smallest of component j.
constexpr ExtremeCode kBarExtremes[13] = {
    {"", "", "", ""},
    {"Qln", "-Lực cắt lớn nhất        :Qln", "Q12ln", "-Lực cắt trong mặt phẳng 1-2 lớn nhất  :Q12ln"},
    {"Qnn", "-Lực cắt nhỏ nhất        :Qnn", "Q12nn", "-Lực cắt trong mặt phẳng 1-2 nhỏ nhất  :Q12nn"},
    {"Mln", "-Mô men lớn nhất         :Mln", "M12ln", "-Mô men trong mặt phẳng 1-2 lớn nhất   :M12ln"},
    {"Mnn", "-Mô men nhỏ nhất         :Mnn", "M12nn", "-Mô men trong mặt phẳng 1-2 nhỏ nhất   :M12nn"},
    {"Nln", "-Lực dọc lớn nhất        :Nln", "  Nln", "-Lực dọc lớn nhất                      :Nln"},
    {"Nnn", "-Lực dọc nhỏ nhất        :Nnn", "  Nnn", "-Lực dọc nhỏ nhất                      :Nnn"},
    {"", "", "Q13ln", "-Lực cắt trong mặt phẳng 1-3 lớn nhất  :Q13ln"},
    {"", "", "Q13nn", "-Lực cắt trong mặt phẳng 1-3 nhỏ nhất  :Q13nn"},
    {"", "", "M13ln", "-Mô men trong mặt phẳng 1-3 lớn nhất   :M13ln"},
    {"", "", "M13nn", "-Mô men trong mặt phẳng 1-3 nhỏ nhất   :M13nn"},
    {"", "", "  Gln", "-Mô men xoắn lớn nhất                     :Gln"},
    {"", "", "  Gnn", "-Mô men xoắn nhỏ nhất                     :Gnn"},
};

// Extremes 1..28 of a shell corner.
constexpr const char* kPlateCodes[29] = {
    "",       "F11ln",  "F11nn",  "F22ln",  "F22nn",  "F12ln",  "F12nn",  "M11ln",  "M11nn",  "M22ln",
    "M22nn",  "M12ln",  "M12nn",  "V13ln",  "V13nn",  "V23ln",  "V23nn",  "S11tln", "S11tnn", "S22tln",
    "S22tnn", "S12tln", "S12tnn", "S11bln", "S11bnn", "S22bln", "S22bnn", "S12bln", "S12bnn"};
// Indexed like kPlateCodes: component j has its largest value at 2j-1 and its smallest at 2j, so
// V13, the seventh, stands at 13 and 14. The spans in PlateReportHead rely on this order.
constexpr const char* kPlateLegend[29] = {
    "",
    "-ứng lực F11 lớn nhất          :F11ln",
    "-ứng lực F11 nhỏ nhất          :F11nn",
    "-ứng lực F22 lớn nhất          :F22ln",
    "-ứng lực F22 nhỏ nhất          :F22nn",
    "-ứng lực F12 lớn nhất          :F12ln",
    "-ứng lực F12 nhỏ nhất          :F12nn",
    "-Mô men uốn  M11 lớn nhất      :M11ln",
    "-Mô men uốn  M11 nhỏ nhất      :M11nn",
    "-Mô men uốn  M22 lớn nhất      :M22ln",
    "-Mô men uốn  M22 nhỏ nhất      :M22nn",
    "-Mô men xoắn M12 lớn nhất      :M12ln",
    "-Mô men xoắn M12 nhỏ nhất      :M12nn",
    "-Lực cắt  V13 lớn nhất         :V13ln",
    "-Lực cắt  V13 nhỏ nhất         :V13nn",
    "-Lực cắt  V23 lớn nhất         :V23ln",
    "-Lực cắt  V23 nhỏ nhất         :V23nn",
    "-ứng suất S11 mép trên lớn nhất:S11tln",
    "-ứng suất S11 mép trên nhỏ nhất:S11tnn",
    "-ứng suất S22 mép trên lớn nhất:S22tln",
    "-ứng suất S22 mép trên nhỏ nhất:S22tnn",
    "-ứng suất S12 mép trên lớn nhất:S12tln",
    "-ứng suất S12 mép trên nhỏ nhất:S12tnn",
    "-ứng suất S11 mép dưới lớn nhất:S11bln",
    "-ứng suất S11 mép dưới nhỏ nhất:S11bnn",
    "-ứng suất S22 mép dưới lớn nhất:S22bln",
    "-ứng suất S22 mép dưới nhỏ nhất:S22bnn",
    "-ứng suất S12 mép dưới lớn nhất:S12bln",
    "-ứng suất S12 mép dưới nhỏ nhất:S12bnn",
};

// The order is basic main, basic secondary, special main, special secondary. Callers pad the
// joined text as one field, so the four factors are not aligned with each other from line to line.
std::string Factors(float a, float b, float c, float d) {
  return F2(a) + "," + F2(b) + "," + F2(c) + "," + F2(d);
}

// Entry 0 of a list is an unused slot, so a size of 1 already means an empty list, and such a list
// leaves no trace, not even its name. The long-term list is passed first, which puts the two extra
// lines at the start of the block.
void ListSection(std::string& out, const char* name, const std::vector<KLoadTypeTerm>& terms, bool longTerm) {
  if (terms.size() <= 1) return;
  if (longTerm) {
    Line(out, "TO HOP");
    Line(out, "KTH=2");
  }
  Line(out, name);
  for (std::size_t i = 1; i < terms.size(); ++i) {
    const KLoadTypeTerm& t = terms[i];
    Line(out, Field(std::to_string(t.LoadCase), 4) +
                  Field("HSTH=" + Factors(t.BasicMainFactor, t.BasicSecondaryFactor, t.SpecialMainFactor,
                                          t.SpecialSecondaryFactor),
                        30));
  }
  Line(out, "");
}

// The lines common to the bar and plate heads after their first line: the
// standard, the rule, the load-case count and the load-case section.
void HeadCommon(std::string& out, const Model& model) {
  Line(out, "Tiêu chuẩn: " + Field("TCVN 2737-95 Tải trọng tác động", 30));
  Line(out, "-----------------");
  Line(out, "Số trường hợp tải trọng  : " + std::to_string(model.LoadCaseCount));
  // Only the form that the groups were built from is described. A mode outside the three, or one
  // with nothing entered, adds no lines after the load-case count.
  switch (model.CombinationInputMode) {
    case kInputByLoadCaseNames: {
      // The analysis program's own combinations are numbered on from the load cases: with 5 cases
      // and 2 combinations the rows run from 1 to 7, and 6 is the first combination.
      const int count = model.LoadCaseCount + model.CombinationCount;
      if (count == 0) break;
      Line(out, " Chi tiết tổ hợp tải");
      Line(out, "");
      Line(out, "     TT     Tên trường hợp tải        Kiểu tải          Hệ số tổ hợp");
      Line(out, "               Load Case Name        Load Type         Combination Factor");
      Line(out, "");
      for (int i = 1; i <= count; ++i) {
        // Row 0 is unused, so the last valid index is size - 1. Once one index lies beyond the
        // table all later ones do too, hence the break.
        if (static_cast<std::size_t>(i) >= model.LoadCases.size()) break;
        const KLoadCase& c = model.LoadCases[static_cast<std::size_t>(i)];
        // The code indexes kTypeLabels, whose last entry is 29. A case without a usable type is
        // left out but the numbering is kept: if case 3 has none, the line of case 2 is followed
        // by that of case 4.
        if (c.TypeCode < 1 || c.TypeCode > 29) continue;
        // The table of names may be shorter than the table of cases; the name column is then blank
        // and the line is still written.
        const std::string name =
            static_cast<std::size_t>(i) < model.LoadCaseNames.size() ? model.LoadCaseNames[static_cast<std::size_t>(i)].Name
                                                                     : std::string();
        Line(out, Field(std::to_string(i), 6) + Field(name, 20) + Field(kTypeLabels[c.TypeCode], 20) +
                      Field(Factors(c.BasicMainFactor, c.BasicSecondaryFactor, c.SpecialMainFactor,
                                    c.SpecialSecondaryFactor),
                            28));
      }
      break;
    }
    case kInputByLoadTypeLists: {
      const KLoaitai& lists = model.LoadTypeLists;
      ListSection(out, "  TT", lists.LongTermTerms, true);
      ListSection(out, "  HTDL", lists.IndependentTerms, false);
      ListSection(out, "  HTXK", lists.ExclusiveTerms, false);
      ListSection(out, "  HTDT", lists.SimultaneousTerms, false);
      ListSection(out, "  HTDB", lists.SpecialTerms, false);
      if (lists.ExclusionCount() > 0) {
        static constexpr const char* kListNames[6] = {"", "TT", "HTDL", "HTXK", "HTDT", "HTDB"};
        Line(out, "  QHNT");
        for (std::size_t r = 1; r < lists.ExclusionRows.size(); ++r) {
          const KExclusionRow& row = lists.ExclusionRows[r];
          std::string text = " ";
          // At most ten codes are read, whatever Count says. A code outside 1 to 5 is dropped
          // without leaving a gap, so the names after it move left.
          for (int i = 0; i < row.Count && i < 10; ++i) {
            const int code = row.Codes[static_cast<std::size_t>(i)];
            if (code >= 1 && code <= 5) text += Field(kListNames[code], 6);
          }
          Line(out, text);
        }
      }
      break;
    }
    case kInputDirectGroups: {
      if (model.LoadGroupCount() == 0) break;
      Line(out, "TO HOP");
      Line(out, "KTH=3");
      // Despite its name, LongTermLoadCase holds the number of a load group here, the same one
      // GroupName looks up. For group 1 the line reads "   1=TT".
      Line(out, Field(std::to_string(model.LongTermLoadCase), 4) + "=TT");
      for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
        const Knhomtai& group = model.LoadGroups[g];
        std::string text = Field(std::to_string(g), 4);
        // Terms are counted from 1, and the second limit keeps the index inside the group's table
        // even when TermCount is larger.
        for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
          const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
          text += Field(std::to_string(term.LoadCase) + "," + F2(term.Factor), 8);
        }
        Line(out, text);
      }
      Line(out, "");
      break;
    }
    default:
      break;
  }
}

const std::string& GroupName(const Model& model, std::size_t group) {
  // The function returns a reference, so the empty name needs storage that outlives the call.
  // Group numbers are 1-based; 0 or a number past the last group gives this empty name. A returned
  // group name stays valid only as long as the model's groups are not rebuilt.
  static const std::string kNone;
  return group >= 1 && group <= model.LoadGroupCount() ? model.LoadGroups[group].Name : kNone;
}

// Stations of the element in the work record that every array holds.
std::size_t HeldStations(const ElementForceRecord& w) {
  std::size_t n = w.ForceStationCount;
  // The arrays are 1-based: one of size 11 holds stations 1 to 10. The test for size 0 is needed
  // because size - 1 would wrap to a huge unsigned number and lift the limit. With a count of 11
  // and one array of size 10 the result is 9.
  const auto limit = [&n](std::size_t size) { n = std::min(n, size == 0 ? 0 : size - 1); };
  limit(w.StationPositions.size());
  limit(w.StationCombined.size());
  limit(w.StationLongTerm.size());
  limit(w.StationCombinationNames.size());
  return n;
}

// The first chosen extreme, from the options or, before they were ever
// confirmed, from the chosen components.
int FirstColumn(const Model& model) {
  // A stored column is taken as it is, and 0 means that none was stored. The row of this extreme
  // carries the station number and position in BarElementRows, so it has to be one of the chosen
  // extremes.
  if (model.FirstCombinedColumn != 0) return model.FirstCombinedColumn;
  for (int e = 1; e <= 12; ++e) {
    if (model.CombinedComponents[static_cast<std::size_t>(e)] != 0) return e;
  }
  // Nothing is chosen: 13 lies past the last extreme, so the row loops that start here run zero
  // times.
  return 13;
}

}  // namespace

std::string BarReportHead(const Model& model) {
  std::string out;
  Line(out, "Kết quả   : " + Field("Tổ hợp nội lực", 30));
  HeadCommon(out, model);
  Line(out, "");
  Line(out, "Thành phần nội lực tổ hợp: ");
  const bool space = model.ProblemKind == kProblemSpace;
  const bool plane = model.ProblemKind == kProblemPlane || model.ProblemKind == kProblemTruss;
  // The largest and smallest of each component are separate options: twelve for a space model, six
  // for a plane or truss one. Another kind of problem gets neither legend nor column titles.
  const int last = space ? 12 : plane ? 6 : 0;
  for (int c = 1; c <= last; ++c) {
    if (model.CombinedComponents[static_cast<std::size_t>(c)] == 0) continue;
    Line(out, space ? kBarExtremes[c].spaceLegend : kBarExtremes[c].planeLegend);
  }
  Line(out, "");
  if (plane) {
    Line(out, "MC    VT   TPTH      Lực cắt       Mô men      Lực dọc         Tổ hợp");
    Line(out, "                           Q            M            N               ");
  } else if (space) {
    Line(out,
         "MC    VT   TPTH   Lực cắt1-2    Mômen 1-2      Lực dọc   Lực cắt1-3    Mô men 1-3      MM XOAN         Tổ hợp");
    Line(out,
         "                        Q1-2         M1-2            N         Q1-3          M1-3            G               ");
  }
  return out;
}

// Writes the label line, then for each station one row per chosen extreme and a closing blank
// line. A row shows the forces that act together under the group giving that extreme, not the
// extremes of the other components. The text is appended to out, and what it already holds is
// kept.
void BarElementRows(const Model& model, std::string& out) {
  const ElementForceRecord& w = model.CombinationWork;
  out += w.ForceElementLabel;
  out += "--- ";
  if (model.SourceProgram == kSourceEtabs) out += w.ForceStoreyName + " " + w.ForcePartLabel;
  out += kEnd;
  const std::size_t n = HeldStations(w);
  const bool space = model.ProblemKind == kProblemSpace;
  const bool plane = model.ProblemKind == kProblemPlane || model.ProblemKind == kProblemTruss;
  const int first = FirstColumn(model);
  const std::string blank(13, ' ');
  std::string row;  // one buffer for every row
  for (std::size_t s = 1; s <= n; ++s) {
    // The last station is the last one held by every array, which may come before the recorded
    // count. An element with a single station has it as both ends.
    const bool end = s == 1 || s == n;
    if (plane || space) {
      // Axial force and torsion are reported at the two ends only. For a plane model it is enough
      // to stop at 4 between them, but a space model still needs extremes 7 to 10 there, so it
      // runs to 12 and skips 5, 6, 11 and 12 below. With everything chosen, an inner station gives
      // 4 rows in a plane model and 8 in a space model.
      const int last = space ? 12 : end ? 6 : 4;
      for (int c = first; c <= last; ++c) {
        if (model.CombinedComponents[static_cast<std::size_t>(c)] == 0) continue;
        const bool axialOrTorsion = c == 5 || c == 6 || c == 11 || c == 12;
        if (space && !end && axialOrTorsion) continue;
        const char* code = space ? kBarExtremes[c].spaceCode : kBarExtremes[c].planeCode;
        row.clear();
        // Station, position and code take 2 + 6 + 7 = 15 characters, the same as the code alone in
        // the other rows, so the force columns line up under each other.
        if (c == first) {
          row += Field(std::to_string(s), 2);
          row += Field(F2(w.StationPositions[s]), 6);
          row += Field(code, 7);
        } else {
          row += Field(code, 15);
        }
        const ForceRow& v = w.StationCombined[s][static_cast<std::size_t>(c)];
        row += Field(F3(v[kQ22]), 13);
        row += Field(F3(v[kM33]), 13);
        // Thirteen blanks stand in for the axial force at inner stations; without them the columns
        // to the right would shift left.
        row += end ? Field(F3(v[kN]), 13) : blank;
        if (space) {
          row += Field(F3(v[kQ33]), 13);
          row += Field(F3(v[kM22]), 13);
          row += end ? Field(F3(v[kM11]), 13) : blank;
        }
        // The blank is added before padding, so that a name too long for the field still stays
        // apart from the number before it: a name of 16 characters gives a field of 17.
        row += Field(" " + w.StationCombinationNames[s][static_cast<std::size_t>(c)], 14);
        Line(out, row);
      }
    }
    Line(out, "");
  }
}

std::string LongTermHead(const Model& model) {
  std::string out;
  Line(out, "Kết quả  : " + Field("Nội lực dài hạn", 30));
  Line(out, "-----------------");
  // Every kind of problem but the plane one, trusses included, gets the six-component titles.
  // LongTermElementRows makes the same test, and the two must stay alike or titles and values no
  // longer match.
  if (model.ProblemKind == kProblemPlane) {
    Line(out, "PT VT      Lực cắt       Mô men      Lực dọc     Tổ hợp");
    Line(out, "                 Q            M            N           ");
  } else {
    Line(out, "PT VT  Lực cắt 1-2   Mô men 1-2      Lực dọc  Lực cắt 1-3   Mô men 1-3      Lực xoắn    Tổ hợp");
    Line(out, "              Q1-2         M1-2            N         Q1-3         M1-3             G");
  }
  return out;
}

// One row per station, since the long-term forces come from a single group and have no extremes.
// That group's name is looked up once and repeated in each row; it is empty when the group number
// is not valid.
void LongTermElementRows(const Model& model, std::string& out) {
  const ElementForceRecord& w = model.CombinationWork;
  out += w.ForceElementLabel;
  out += "---";
  out += kEnd;
  const std::size_t n = HeldStations(w);
  const std::string& name = GroupName(model, model.LongTermLoadCase);
  const std::string blank(13, ' ');
  for (std::size_t s = 1; s <= n; ++s) {
    const bool end = s == 1 || s == n;
    const ForceRow& v = w.StationLongTerm[s];
    std::string row = Field(F2(w.StationPositions[s]), 5) + Field(F3(v[kQ22]), 13) + Field(F3(v[kM33]), 13);
    // As in the combined report, axial force and torsion appear at the two end stations only, and
    // blanks of the same width hold their columns elsewhere.
    row += end ? Field(F3(v[kN]), 13) : blank;
    if (model.ProblemKind != kProblemPlane) {
      row += Field(F3(v[kQ33]), 13) + Field(F3(v[kM22]), 13) + (end ? Field(F3(v[kM11]), 13) : blank);
    }
    Line(out, row + Field(name, 11));
  }
}

std::string PlateReportHead(const Model& model) {
  std::string out;
  Line(out, "Kết quả   : " + Field("Tổ hợp nội lực Tấm Vỏ", 30));
  HeadCommon(out, model);
  Line(out, "");
  Line(out, "Thành phần nội lực tổ hợp: ");
  // Groups F, M, S, V are options 13..16; the legend lists F, M, S, V.
  struct Span {
    int option, first, last;
  };
  // Each span gives an option and its first and last legend index. Option 15 writes legends 17 to
  // 28 before option 16 writes 13 to 16, so the spans must not be sorted by index.
  for (const Span span : {Span{13, 1, 6}, Span{14, 7, 12}, Span{15, 17, 28}, Span{16, 13, 16}}) {
    if (model.CombinedComponents[static_cast<std::size_t>(span.option)] == 0) continue;
    for (int r = span.first; r <= span.last; ++r) Line(out, kPlateLegend[r]);
  }
  Line(out, "");
  Line(out, "Phần  Tên   TP          F11         F22           F12           M11          M22          Tên");
  Line(out, " Tử   Nút Nội Lực     Lực/đvdài   Lực/đvdài     Lực/đvdài    MM/đvdài     MM/đvdài      Tổ hợp");
  return out;
}

// Each corner gets a row for each of its 28 extremes and then a blank line. The chosen options
// affect only the legend in the head, not these rows.
std::string PlateElementRows(const Model& model) {
  const ShellForceRecord& b = model.ShellForceBuffer;
  std::string out = b.ShellLabel + "--- " + kEnd;
  // No more than four corners are written, whatever the record's count; PlateLongTermRows keeps to
  // the same limit.
  const int corners = std::min<int>(b.ShellCornerCount, 4);
  for (int p = 1; p <= corners; ++p) {
    // Twice the component count must equal 28: the code table has entries 1 to 28, and the index
    // of the combination names below is built on 28 per corner.
    for (int r = 1; r <= 2 * kShellComponentCount; ++r) {
      std::string row = r == 1 ? "  " + Field(std::to_string(b.ShellCorners[static_cast<std::size_t>(p)]), 6) +
                                     Field(kPlateCodes[r], 7)
                               : Field(kPlateCodes[r], 15);
      const ShellComponents& v = b.ShellRows[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
      // Only the first five components are printed, to match the five titled columns. The rows of
      // the later extremes, such as S11tln, therefore show these five values under the group that
      // gives the extreme.
      for (int k = 0; k < 5; ++k) row += Field(F3(v[static_cast<std::size_t>(k)]), 13);
      // The names of all corners lie in one 1-based sequence, 28 to a corner: extreme 3 of corner
      // 2 is entry 28 + 3 = 31, and the last of corner 4 is entry 112.
      row += Field(" " + b.ShellCombinationNames[static_cast<std::size_t>((p - 1) * 28 + r)], 14);
      Line(out, row);
    }
    Line(out, "");
  }
  return out;
}

std::string PlateLongTermHead() {
  std::string out;
  Line(out, "Kết quả  : " + Field("Nội lực dài hạn tấm", 30));
  Line(out, "-----------------");
  Line(out, "Phần  Tên      F11         F22           F12           M11          M22        Tên");
  Line(out, " Tử   Nút   Lực/đvdài   Lực/đvdài     Lực/đvdài    MM/đvdài     MM/đvdài     Tổ hợp");
  return out;
}

// One row per corner with the same five components as the combined rows. The corner number takes 8
// characters here, because no code follows it.
std::string PlateLongTermRows(const Model& model) {
  const ShellForceRecord& b = model.ShellForceBuffer;
  std::string out = b.ShellLabel + "---" + kEnd;
  const std::string& name = GroupName(model, model.LongTermLoadCase);
  const int corners = std::min<int>(b.ShellCornerCount, 4);
  for (int p = 1; p <= corners; ++p) {
    std::string row = Field(std::to_string(b.ShellCorners[static_cast<std::size_t>(p)]), 8);
    const ShellComponents& v = b.ShellLongTerm[static_cast<std::size_t>(p)];
    for (int k = 0; k < 5; ++k) row += Field(F3(v[static_cast<std::size_t>(k)]), 13);
    Line(out, row + Field(name, 11));
  }
  return out;
}

}  // namespace zeb
