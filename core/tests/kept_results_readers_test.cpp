// The kept results are plain fields of the model, so nothing in the compiler
// stops a new command from reading one without asking whether it is current
// (KeptResultCurrent, KeptResultStaleText and the report paths of
// core/kept_results.h), nor an input from being changed without telling
// (ResultChanged, SoilDataChanged, FoundationDataChanged). This test holds
// the list of the source files that touch each of them, each with the reason
// it may: a file that starts to is refused until it asks (or tells) and is
// added here with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {
namespace {

namespace fs = std::filesystem;

enum class Touch {
  Read,   // the name anywhere, as a whole word
  Write,  // the name, its subscripts and members, then "=" or a call that changes a list
};

struct Watched {
  const char* name;
  Touch touch;
  // The files allowed, each with why (a comment beside it).
  std::set<std::string> allowed;
};

// The places allowed to reach each kept result or input directly. The model
// opening (project/model_opening.cpp) clears the results of the model before;
// core/model.h declares them; core/kept_results.* own the rule.
const std::vector<Watched>& WatchedFields() {
  static const std::vector<Watched> watched = {
      // The combined element forces.
      {"ForcesCombined", Touch::Read,
       {"core/model.h", "core/kept_results.cpp", "core/kept_results.h", "project/model_opening.cpp",
        "combination/combine.cpp", "combination/combine.h",  // the run sets it
        "app/ui/combination_menu.cpp",                       // a comment
        "app/ui/design_menu.cpp",                            // design combines first when not combined
        "project/access_export_detail.h"}},                  // the export, asked in access_export.cpp
      // The reactions in the foundation table.
      {"ReactionRows", Touch::Read,
       {"core/foundation_records.h", "core/force_buffers.h",
        "combination/reactions.cpp",                      // the reaction combination builds them
        "app/foundation_view.cpp",                        // asks (KeptResultStaleText)
        "combination/ui/node_reaction_window.cpp",        // its one caller (detail query) asks
        "foundation/foundation_report.cpp",               // asks
        "foundation/base_contact.cpp", "foundation/pad_footing.cpp", "foundation/pile_cap.cpp",
        "foundation/soil.cpp",                            // the foundation design, asked by foundation_design.cpp
        "foundation/analysis/analysis_run.cpp",           // the soil run asks
        "foundation/analysis/engine_output.cpp", "foundation/analysis/analysis_units.cpp",  // within it
        "foundation/analysis/foundation_model.cpp",       // within it: the lever each row turns over
        "project/access_export_results.cpp"}},            // the export, asked in access_export.cpp
      // The foundation design and its starter bars.
      {"PileCapOk", Touch::Read,
       {"core/foundation_records.h", "core/kept_results.cpp", "foundation/pile_cap.h", "foundation/pile_cap.cpp",
        "foundation/foundation_design.cpp",                          // builds it
        "foundation/foundation_report.cpp", "foundation/foundation_report.h",  // asks
        "foundation/detail_drawing.cpp", "foundation/detail_drawing.h"}},     // asks
      {"PadFootingOk", Touch::Read,
       {"core/foundation_records.h", "core/kept_results.cpp", "foundation/pad_footing.cpp",
        "foundation/foundation_design.cpp", "foundation/detail_drawing.cpp", "foundation/detail_drawing.h"}},
      {"ColumnBarMark", Touch::Read,
       {"core/foundation_records.h", "core/kept_results.cpp",
        "foundation/foundation_report.cpp",  // asks for the foundation and the frame design
        "foundation/detail_sections.cpp", "foundation/detail_drawing.cpp"}},  // the drawing, which asks
      // The soil run and its report.
      {"CombinedAnalysisDone", Touch::Read,
       {"core/foundation_records.h", "core/kept_results.cpp", "foundation/foundation_design.cpp",
        "foundation/analysis/analysis_run.cpp",                                    // builds it
        "foundation/analysis/analysis_report.cpp", "foundation/analysis/analysis_report.h"}},  // asks
      {"SoilReportPath", Touch::Read,
       {"core/kept_results.cpp", "core/kept_results.h", "foundation/analysis/analysis_report.cpp"}},
      // The frame design: concrete, steel, slabs and walls.
      {"RcResults", Touch::Read,
       {"core/model_records.h", "core/result_values.h", "core/design_quantities.h",
        "design/rc/frame_design.cpp", "design/rc/frame_design.h", "design/rc/frame_design_columns.cpp",
        "design/rc/frame_design_beams.cpp", "design/rc/frame_result_files.cpp",  // the run builds it
        "design/rc/rc_member_report.cpp",                                        // asks
        "drawingdata/frame_drawing_data.cpp", "drawingdata/frame_bars.cpp",
        "drawingdata/frame_columns.cpp",                                         // the frame parameters, which ask
        "foundation/foundation_report.cpp",                                      // starter bars, asks
        "project/access_export_results.cpp", "project/access_export_model.cpp"}},  // asked in access_export.cpp
      {"SteelResults", Touch::Read,
       {"core/model_records.h", "core/result_values.h", "design/steel/steel_check_run.cpp",
        "design/steel/steel_check_run.h",                // the check builds it
        "design/steel/member_report_lines.cpp",          // asks
        "project/access_export_results.cpp"}},
      {"CornerResults", Touch::Read,
       {"core/model_records.h", "design/rc/shell_design.cpp", "design/rc/shell_result_files.cpp",
        "app/plate_results_view.cpp",  // asks
        "project/access_export_results.cpp"}},
      // The helpers that read the frame and shell designs for their callers:
      // a caller reaches the design through them without naming it.
      {"RcStationList", Touch::Read, {"core/result_values.h", "app/frame_results_view.cpp"}},  // asks
      {"RcResultValue", Touch::Read,
       {"core/result_values.h", "app/frame_results_view.cpp", "project/access_export_model.cpp"}},
      {"HasSteelCheckResults", Touch::Read, {"core/result_values.h", "app/frame_results_view.cpp"}},
      {"SteelCheckAt", Touch::Read, {"core/result_values.h", "app/frame_results_view.cpp"}},
      {"ShellResultValue", Touch::Read,
       {"core/result_values.h", "core/result_values.cpp", "app/plate_results_view.cpp"}},  // asks
      {"RcStationResults", Touch::Read, {"core/design_quantities.h", "project/access_export_results.cpp"}},
      {"HasRcDesign", Touch::Read,
       {"core/design_quantities.h", "design/rc/frame_design_columns.cpp", "project/access_export_results.cpp",
        "foundation/foundation_report.cpp",
        "design/rc/column_segment_bars.cpp"}},  // lays the bars for the frame drawing and the starters, which ask
      {"ColumnStationRefused", Touch::Read,
       {"core/design_quantities.h", "design/rc/frame_design_columns.cpp", "design/rc/rc_member_report.cpp"}},
      {"ColumnStations", Touch::Read,
       {"core/design_quantities.h", "design/rc/rc_member_report.cpp", "design/rc/frame_result_files.cpp",
        "project/access_export_results.cpp"}},
      {"ColumnStationRefusedInItsPlanes", Touch::Read,
       {"core/design_quantities.h", "drawingdata/frame_columns.cpp", "project/access_export_model.cpp",
        "foundation/foundation_report.cpp"}},
      {"BeamStationRefused", Touch::Read,
       {"core/design_quantities.h", "drawingdata/frame_beams.cpp", "project/access_export_model.cpp"}},
      {"BeamStationFailing", Touch::Read,
       {"core/design_quantities.h", "design/rc/rc_member_report.cpp", "design/rc/frame_design_beams.cpp",
        "design/rc/frame_result_files.cpp", "project/access_export_results.cpp"}},
      {"RcForcesAt", Touch::Read, {"core/design_quantities.h", "project/access_export_results.cpp"}},
      {"HasShellDesign", Touch::Read, {"core/design_quantities.h", "project/access_export_results.cpp"}},
      {"ShellRefused", Touch::Read,
       {"core/design_quantities.h", "design/rc/shell_design.cpp", "project/access_export_results.cpp"}},
      {"DesignReportPaths", Touch::Read,
       {"core/model.h", "core/kept_results.cpp", "core/kept_results.h", "project/model_opening.cpp",
        "design/rc/frame_design.cpp", "design/steel/steel_check_run.cpp",
        "design/steel/steel_check_run.h"}},  // the runs write them; shown through FrameDesignReportToShow
      {"DesignSummaryFile", Touch::Read, {"core/model.h", "project/model_opening.cpp", "design/rc/frame_design.cpp"}},
      // The frame drawing data and the member files.
      {"FrameSpecs", Touch::Read,
       {"core/model.h", "project/model_opening.cpp",
        "drawingdata/frame_plane_view.cpp",  // the frame parameters store them
        "drawingdata/frame_drawing_data.cpp", "drawingdata/frame_command_file.cpp",
        "drawingdata/frame_drawing_files.cpp", "drawingdata/frame_drawing_files.h",  // written once asked
        "app/ui/drawings_menu.cpp"}},        // each frame through WriteFrameDrawingFiles, which asks
      {"FrameDataPaths", Touch::Read,
       {"core/model.h", "project/model_opening.cpp", "drawingdata/frame_drawing_data.cpp",
        "drawingdata/frame_drawing_files.cpp", "drawingdata/frame_drawing_files.h", "app/ui/drawings_menu.cpp"}},
      {"ColumnStacks", Touch::Read,
       {"core/model.h", "project/model_opening.cpp", "drawingdata/frame_drawing_data.cpp",
        "drawingdata/frame_columns.cpp", "drawingdata/frame_command_file.cpp", "drawingdata/frame_data_file.cpp",
        "drawingdata/frame_schedule_file.cpp",  // built and written by the frame parameters
        "drawingdata/member_files.cpp",         // asks
        "drawingdata/column_editor.cpp", "drawingdata/column_editor.h",  // opened only once asked
        "app/detail_query.cpp"}},               // picks which editor opens, asked before it opens
      {"ContinuousBeams", Touch::Read,
       {"core/model.h", "project/model_opening.cpp", "drawingdata/frame_drawing_data.cpp",
        "drawingdata/frame_beams.cpp", "drawingdata/frame_columns.cpp", "drawingdata/frame_command_file.cpp",
        "drawingdata/frame_data_file.cpp", "drawingdata/frame_schedule_file.cpp", "drawingdata/member_files.cpp",
        "drawingdata/beam_editor.cpp", "drawingdata/beam_editor.h", "app/detail_query.cpp"}},
      // Whether each result is current.
      {"StaleResults", Touch::Read, {"core/model.h", "core/kept_results.cpp"}},
      {"UnsavedInputs", Touch::Read,
       {"core/model.h", "core/kept_results.cpp", "core/kept_results.h", "project/project_file.cpp"}},
      {"OpenedModelFile", Touch::Read, {"core/model.h", "core/kept_results.cpp"}},
      {"KeptMarksPath", Touch::Read, {"core/kept_results.cpp", "core/kept_results.h"}},

      // The inputs: each change tells the kept results.
      {"DesignCode", Touch::Write,
       {"combination/combination_input.cpp",  // ChooseDesignCode tells
        "project/model_opening.cpp", "project/project_file_design.cpp",  // the opening, before ModelOpened
        "project/ui/model_info_dialog.cpp"}},  // asked only in the opening, before the project's blocks
      {"CombinationCode", Touch::Write,
       {"combination/combination_input.cpp", "project/model_opening.cpp", "project/project_file_combination.cpp",
        "project/ui/model_info_dialog.cpp"}},
      {"LoadGroups", Touch::Write,
       {"combination/combination_input.cpp",   // tells
        "combination/combine.cpp", "combination/load_groups.cpp",  // the run's own order and results
        "combination/reactions.cpp",                               // the reaction run's own results
        "project/model_opening.cpp", "project/project_file_combination.cpp"}},  // read, told when changed
      {"LoadCases", Touch::Write,
       {"core/model.cpp", "project/project_file_combination.cpp", "project/ui/load_case_dialog.cpp"}},  // tells
      {"PileTypes", Touch::Write,
       {"foundation/pile_type_input.cpp",    // tells (SoilDataChanged)
        "foundation/ui/pile_type_window.cpp",  // adds a row no foundation names yet
        "foundation/analysis/cap_springs.cpp",  // copies them into the soil run's own model
        "foundation/analysis/analysis_units.cpp",  // converts the run's own copy to its units
        "project/soil_pile_database.cpp"}},   // read at the opening
      {"Boreholes", Touch::Write,
       {"foundation/soil_input.cpp", "foundation/ui/soil_profile_window.cpp", "foundation/analysis/cap_springs.cpp",
        "foundation/analysis/analysis_units.cpp",
        "project/soil_pile_database.cpp"}},
      // The soil run's own settings.
      {"FoundationIterations", Touch::Write, {"foundation/analysis/analysis_parameters_input.cpp"}},  // tells
      {"FoundationTolerance", Touch::Write, {"foundation/analysis/analysis_parameters_input.cpp"}},
      {"MeshDivisionsX", Touch::Write, {"foundation/analysis/analysis_parameters_input.cpp"}},
      {"MeshDivisionsY", Touch::Write, {"foundation/analysis/analysis_parameters_input.cpp"}},
      {"MeshDivisionsZ", Touch::Write, {"foundation/analysis/analysis_parameters_input.cpp"}},
      {"CopyElementDesignFields", Touch::Read,
       {"core/model.h", "core/model.cpp", "core/design_data_edits.cpp",  // tells
        "foundation/foundation_parameters.cpp"}},  // tie beams: tells the foundation design
      {"CopyShellDesignSettings", Touch::Read,
       {"core/model.h", "core/model.cpp", "core/model_records.h",  // a comment
        "core/design_data_edits.cpp", "project/project_file_design.cpp"}},
  };
  return watched;
}

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Skips blanks from `at`.
std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
  return at;
}

// Whether what follows the name at `at` changes it: subscripts and members
// skipped, then "=" (not "=="), a compound assignment, "++", "--" or a call
// that changes a list.
bool ChangedAt(std::string_view text, std::size_t at) {
  for (;;) {
    at = SkipBlanks(text, at);
    if (at < text.size() && text[at] == '[') {
      int depth = 0;
      for (; at < text.size(); ++at) {
        if (text[at] == '[') ++depth;
        if (text[at] == ']' && --depth == 0) break;
      }
      ++at;
      continue;
    }
    const bool arrow = at + 1 < text.size() && text[at] == '-' && text[at + 1] == '>';
    if (at < text.size() && (text[at] == '.' || arrow)) {
      const std::size_t from = at + (arrow ? 2 : 1);
      std::size_t end = from;
      while (end < text.size() && IdentifierChar(text[end])) ++end;
      const std::string_view member = text.substr(from, end - from);
      for (std::string_view call : {"push_back", "emplace_back", "emplace", "erase", "insert", "resize", "clear",
                                    "assign", "pop_back", "swap", "fill"})
        if (member == call) return true;
      at = end;
      continue;
    }
    break;
  }
  const std::string_view rest = text.substr(std::min(at, text.size()));
  for (std::string_view op : {"+=", "-=", "*=", "/=", "%=", "|=", "&=", "^=", "<<=", ">>=", "++", "--"})
    if (rest.starts_with(op)) return true;
  return rest.size() > 1 && rest[0] == '=' && rest[1] != '=';
}

// Whether the statement before `at` binds what the name reaches to a
// reference or pointer that is not const ("Kcoc& p = model.PileTypes[row];",
// "for (auto& g : model.LoadGroups)", "Kcoc* p = &model.PileTypes[1];"), or
// hands it to std::swap or std::exchange: a change through it would not be
// seen at the name.
bool BoundForChangeBefore(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && text[start - 1] != ';' && text[start - 1] != '{' && text[start - 1] != '}') --start;
  const std::string_view before = text.substr(start, at - start);
  if (before.find("swap(") != std::string_view::npos || before.find("exchange(") != std::string_view::npos)
    return true;
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (before[k] != '&' && before[k] != '*') continue;
    if (k + 1 < before.size() && before[k + 1] == before[k]) { ++k; continue; }  // "&&", "**"
    if (before[k] == '&' && k > 0 && before[k - 1] == '&') continue;
    // A declared name, then "=", ":" (a range) or "{".
    std::size_t n = SkipBlanks(before, k + 1);
    const std::size_t nameStart = n;
    while (n < before.size() && IdentifierChar(before[n])) ++n;
    if (n == nameStart || std::isdigit(static_cast<unsigned char>(before[nameStart])) != 0) continue;
    n = SkipBlanks(before, n);
    if (n >= before.size() || (before[n] != '=' && before[n] != ':' && before[n] != '{')) continue;
    if (before[n] == '=' && n + 1 < before.size() && before[n + 1] == '=') continue;
    if (before[n] == ':' && n + 1 < before.size() && before[n + 1] == ':') continue;
    // Not const: no "const" among the words of the declaration before it.
    std::size_t declStart = k;
    while (declStart > 0 && before[declStart - 1] != '(' && before[declStart - 1] != ',' &&
           before[declStart - 1] != '=')
      --declStart;
    const std::string_view declared = before.substr(declStart, k - declStart);
    bool isConst = false;
    for (std::size_t c = declared.find("const"); c != std::string_view::npos; c = declared.find("const", c + 1)) {
      const bool startsWord = c == 0 || !IdentifierChar(declared[c - 1]);
      const bool endsWord = c + 5 >= declared.size() || !IdentifierChar(declared[c + 5]);
      if (startsWord && endsWord) isConst = true;
    }
    if (!isConst) return true;
  }
  return false;
}

bool Touches(std::string_view text, const Watched& w) {
  const std::string_view name = w.name;
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if (at > 0 && IdentifierChar(text[at - 1])) continue;
    if (end < text.size() && IdentifierChar(text[end])) continue;
    if (w.touch == Touch::Read) return true;
    // A change is of a model's member (a declaration's own value is none).
    const bool member = at > 0 && (text[at - 1] == '.' || text[at - 1] == '>');
    if (member && (ChangedAt(text, end) || BoundForChangeBefore(text, at))) return true;
  }
  return false;
}

// The program's own sources: the tests, benches, fuzz targets and build
// folders are not the program.
std::vector<std::pair<std::string, std::string>> ProgramSources() {
  const fs::path root = ZEB_SOURCE_DIR;
  std::vector<std::pair<std::string, std::string>> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      if (name.starts_with(".") || name.starts_with("build") || name == "tests" || name == "bench" ||
          name == "fuzz" || name == "examples" || name == "docs" || name == "help" || name == "template" ||
          name == "scripts" || name == "third_party")
        it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    files.emplace_back(it->path().lexically_relative(root).generic_string(), std::move(text));
  }
  return files;
}

TEST(KeptResultReaders, OnlyTheListedPlacesReachAKeptResultOrChangeAnInputDirectly) {
  const auto files = ProgramSources();
  ASSERT_GT(files.size(), 100u) << "the sources were not found under " << ZEB_SOURCE_DIR;
  std::map<std::string, std::set<std::string>> found;
  for (const auto& [path, text] : files)
    for (const Watched& w : WatchedFields())
      if (Touches(text, w)) found[w.name].insert(path);
  for (const Watched& w : WatchedFields()) {
    SCOPED_TRACE(w.name);
    EXPECT_FALSE(found[w.name].empty()) << "no file holds it: renamed? keep the list in step";
    for (const std::string& path : found[w.name])
      EXPECT_TRUE(w.allowed.contains(path))
          << path << (w.touch == Touch::Read ? " reads " : " changes ") << w.name
          << " directly. "
          << (w.touch == Touch::Read
                  ? "Ask KeptResultCurrent or KeptResultStaleText (core/kept_results.h) before reading it, "
                  : "Tell ResultChanged (or SoilDataChanged, FoundationDataChanged) when it changes, ")
          << "then add the file to this list with why it may.";
  }
}

// The check itself: a read and each form of a change are found, a
// comparison or a longer name is not.
TEST(KeptResultReaders, TheCheckFindsReadsAndChangesAndNothingElse) {
  const Watched read{"ColumnStacks", Touch::Read, {}};
  EXPECT_TRUE(Touches("for (auto& s : model.ColumnStacks) {}", read));
  EXPECT_FALSE(Touches("model.ColumnStackCount()", read));
  EXPECT_FALSE(Touches("model.ColumnStacksX", read));
  const Watched write{"PileTypes", Touch::Write, {}};
  EXPECT_TRUE(Touches("model.PileTypes[row] = pile;", write));
  EXPECT_TRUE(Touches("model.PileTypes[row].Capacity = 40;", write));
  EXPECT_TRUE(Touches("model.PileTypes.push_back(pile);", write));
  EXPECT_TRUE(Touches("m.PileTypes = {};", write));
  EXPECT_FALSE(Touches("if (model.PileTypes[row].Capacity == 40) {}", write));
  EXPECT_FALSE(Touches("const Kcoc& p = model.PileTypes[f.PileTypeIndex];", write));
  EXPECT_FALSE(Touches("model.PileTypes.size()", write));
  EXPECT_FALSE(Touches("std::vector<Kcoc> PileTypes = {};", write));
  // A change through a compound assignment, a reference, a pointer or a range.
  EXPECT_TRUE(Touches("model.PileTypes[row].CompressionCapacity *= 0.8f;", write));
  EXPECT_TRUE(Touches("model.PileTypes[row].BarCount++;", write));
  EXPECT_TRUE(Touches("model->PileTypes.pop_back();", write));
  EXPECT_TRUE(Touches("Kcoc& pile = model.PileTypes[row];\n  pile.CompressionCapacity = 40;", write));
  EXPECT_TRUE(Touches("auto &pile = model.PileTypes.back();", write));
  EXPECT_TRUE(Touches("Kcoc* pile = &model.PileTypes[1];", write));
  EXPECT_TRUE(Touches("for (auto& pile : model.PileTypes) pile.Length = 10;", write));
  EXPECT_TRUE(Touches("std::swap(model.PileTypes, types);", write));
  EXPECT_FALSE(Touches("const auto& pile = model.PileTypes.back();", write));
  EXPECT_FALSE(Touches("for (const Kcoc& pile : model.PileTypes) n += pile.BarCount;", write));
  EXPECT_FALSE(Touches("const Kcoc* pile = &model.PileTypes[1];", write));
  EXPECT_FALSE(Touches("const double w = 2 * model.PileTypes[1].Size;", write));
  EXPECT_FALSE(Touches("if (ok && model.PileTypes[1].Size > 0) {}", write));
  EXPECT_FALSE(Touches("Show(model.PileTypes[row]);", write));
  // A read through a helper that reaches the result.
  EXPECT_TRUE(Touches("const auto* list = RcStationList(el, 1);", Watched{"RcStationList", Touch::Read, {}}));
}

}  // namespace
}  // namespace zeb
