#include "foundation/analysis/foundation_model_files.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <unordered_map>

#include "core/files.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "combination/load_groups.h"
#include "core/text.h"
#include "foundation/foundation_parameters.h"
#include "foundation/soil.h"

namespace zeb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnd = "\r\n";
constexpr const char* kCannotWrite = "Không ghi được tệp tin: ";
constexpr double kInsideCap = 1e-5;  // a node on the cap's face is inside it

// The modulus of the design concrete and the link sections' concrete: the
// Part's 0.2 Poisson's ratio and thermal coefficient, as written.
constexpr const char* kConcretePoisson = "0.2";
constexpr const char* kConcreteThermal = ".0000117";
constexpr float kColumnBlockModulus = 2400000;  // T/m2

std::string Num(double v) { return GeneralNumberText(v); }
// A single, widened before it is written (1.1 gives 1.10000002384186).
std::string Num(float v) { return GeneralNumberText(static_cast<double>(v)); }

class Lines {
 public:
  void Add(const std::string& line) {
    text_ += line;
    text_ += kEnd;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

std::uint32_t SupportNumber(const Model& model, const KMong& f) {
  if (f.Joint < 1 || std::size_t(f.Joint) > model.NodeCount()) return 0;
  return model.Nodes[f.Joint].Number;
}

// T/m2 of the foundation's concrete grade; false when it has none.
bool CapModulus(const KMong& f, const EngineeringTables& tables, double& e) {
  if (f.ConcreteGrade < 1 || f.ConcreteGrade >= tables.ConcreteTable5574.size()) return false;
  e = 10.0 * tables.ConcreteTable5574[f.ConcreteGrade].Eb;
  return true;
}

void ReportNoConcrete(const Model& model, const KMong& f, const std::string& material) {
  ShowNotice("Móng tại nút " + std::to_string(SupportNumber(model, f)) +
             " chưa có mác bê tông: vật liệu " + material +
             " của đài móng không xác định được, chưa lập được sơ đồ tính.");
}

// "U1,U2,..." of the values of a boundary row that are not 0.
std::string DofList(const std::array<double, 6>& dof) {
  static const char* const kNames[6] = {"U1", "U2", "U3", "R1", "R2", "R3"};
  std::string list;
  for (int k = 0; k < 6; ++k) {
    if (dof[k] == 0) continue;
    if (!list.empty()) list += ",";
    list += kNames[k];
  }
  return list;
}

void AddRestraint(Lines& out, const KDKbien& row) {
  const std::string list = DofList(row.Dof);
  if (!list.empty()) out.Add("ADD=" + std::to_string(row.Node) + "  DOF=" + list);
}

std::string SolidLine(const Ksolid& s) {
  std::string line = std::to_string(s.Number) + "   J=";
  for (int c = 1; c <= 8; ++c) {
    if (c > 1) line += ",";
    line += std::to_string(s.Corners[c]);
  }
  return line;
}

template <class Visit>
void ForEachSolid(const std::vector<KLuoisolid>& groups, Visit visit) {
  for (std::size_t g = 1; g < groups.size(); ++g)
    for (std::size_t s = 1; s < groups[g].Solids.size(); ++s) visit(groups[g].Solids[s]);
}

bool MakeFolderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    ShowNotice("Không tạo được thư mục " + folder.string());
    return false;
  }
  return true;
}

bool WriteModelText(const fs::path& path, const std::string& text) {
  if (!MakeFolderOf(path)) return false;
  if (!WriteFileReplacing(path, text)) {
    ShowNotice(kCannotWrite + path.string());
    return false;
  }
  return true;
}

std::string LongTimeNow() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%H:%M:%S", &tm);
  return text;
}

// The Ebeam of the tie beams: the concrete of the first tie-beam model's
// bar, read in the table of the code its index is held under (a change of
// code converts it with the frames'); a bar without a concrete of that
// table takes the cap's concrete.
double TieBeamModulus(const Model& model, const KMong& f, const EngineeringTables& tables,
                      double cap) {
  if (f.TieBeamModelCount() == 0) return cap;
  const std::uint32_t t = f.TieBeamModels[1].TieBeamIndex;
  if (t < 1 || t > model.TieBeamCount()) return cap;
  const std::uint32_t e = model.TieBeams[t].Element;
  if (e < 1 || e > model.ElementCount()) return cap;
  const KConcrete* concrete = ConcreteOfCode(tables, ConcreteCodeInForce(model), model.Elements[e].ConcreteGrade);
  return concrete ? 10.0 * concrete->Eb : cap;
}

void AddMaterial(Lines& out, const std::string& name, double mass, double weight, double e) {
  out.Add("NAME=" + name + "   IDES=C" + "   M=" + Num(mass) + "    W=" + Num(weight));
  out.Add(std::string("T=0") + "  E=" + Num(e) + "  U=" + kConcretePoisson + "  A=" + kConcreteThermal);
}


// ------------------------------------------------- the model with the frame

// The blocks the frame copy walks through, in the order it meets them.
constexpr const char* kFrameKeywords[] = {"RESTRAINT", "PATTERN", "MATERIAL", "FRAME SECTION", "LOAD"};
constexpr std::size_t kFrameKeywordCount = std::size(kFrameKeywords);

std::string Trimmed(std::string line) {
  TrimBlanks(line);
  return line;
}

// The block a line opens, upper-cased with single blanks ("FRAME SECTION"),
// or the empty text for a data line, a comment or an empty line.
std::string BlockOf(const std::string& raw) {
  const std::string line = TrimmedUpper(raw);
  if (line.empty() || line[0] == ';' || line.find('=') != std::string::npos) return {};
  const char c = line[0];
  if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') return {};
  std::string block;
  for (const std::string& w : SplitCountedFields(line, ' '))
    if (!w.empty()) block += (block.empty() ? "" : " ") + w;
  return block;
}

struct UnitName {
  const char* name;
  int code;
};
constexpr UnitName kLengthNames[] = {{"M", kLengthM}, {"CM", kLengthCm}, {"MM", kLengthMm},
                                     {"IN", kLengthInch}, {"INCH", kLengthInch}};
constexpr UnitName kForceNames[] = {{"TON", kForceT}, {"TONF", kForceT}, {"KGF", kForceKg},
                                    {"KG", kForceKg},  {"KN", kForceKn},  {"N", kForceN},
                                    {"KIP", kForceKip}};

// The units of the SYSTEM line; a unit it does not name is the open model's
// own (`own`, else the model's; T and m when it has none). False, with the
// message, for a unit the program does not know.
bool SystemUnits(const Model& model, const std::vector<std::string>& lines, EngineUnits& units,
                 const EngineUnits* own) {
  units.Length = own != nullptr ? own->Length : model.LengthUnit != 0 ? int(model.LengthUnit) : int(kLengthM);
  units.Force = own != nullptr ? own->Force : model.ForceUnit != 0 ? int(model.ForceUnit) : int(kForceT);
  std::size_t i = 0;
  while (i < lines.size() && BlockOf(lines[i]) != "SYSTEM") ++i;
  for (++i; i < lines.size(); ++i) {
    const std::string line = TrimmedUpper(lines[i]);
    if (line.empty() || line[0] == ';') continue;
    if (!BlockOf(line).empty()) break;
    auto take = [&](const char* key, const auto& names, int& code, const char* what) {
      const std::string word = TakeWordAfterKey(key, line);
      if (word.empty()) return true;
      for (const UnitName& u : names)
        if (word == u.name) {
          code = u.code;
          return true;
        }
      ShowNotice("Tệp tin " + model.ModelPath + ": chương trình chưa tính được với đơn vị " + what +
                 " " + word + " của mô hình.");
      return false;
    };
    return take("LENGTH=", kLengthNames, units.Length, "chiều dài") &&
           take("FORCE=", kForceNames, units.Force, "lực");
  }
  return true;
}

// The joints as the model file places them (lines before `end`), by
// number: X, Y and Z in the file's own units, which are those of the frame
// the engine gets, whatever units the project file gives the model.
std::unordered_map<std::uint32_t, std::array<double, 3>> FileJoints(const std::vector<std::string>& lines,
                                                                    std::size_t end) {
  std::unordered_map<std::uint32_t, std::array<double, 3>> joints;
  std::string block;
  for (std::size_t i = 0; i < end && i < lines.size(); ++i) {
    const std::string b = BlockOf(lines[i]);
    if (!b.empty()) {
      block = b;
      continue;
    }
    if (block != "JOINT") continue;
    const std::string line = Trimmed(lines[i]);
    int number = 0;
    std::array<double, 3> at{};
    if (ParseInt(line.substr(0, line.find_first_of(" ,")), number) && number > 0 &&
        ParseSingle(WordAfterKey("X=", line), at[0]) && ParseSingle(WordAfterKey("Y=", line), at[1]) &&
        ParseSingle(WordAfterKey("Z=", line), at[2]))
      joints.emplace(std::uint32_t(number), at);  // the first of a number, as the reader keeps it
  }
  return joints;
}

bool IsSap2000TextModel(const std::vector<std::string>& lines) {
  bool joints = false;
  for (const std::string& raw : lines) {
    const std::string line = TrimmedUpper(raw);
    if (line.rfind("TABLE:", 0) == 0) return false;
    joints = joints || BlockOf(line) == "JOINT";
  }
  return joints;
}

// The plan sizes along X and Y of the column block that the links stand
// for, as the column stands in the model (the column's sizes when the
// foundation has no block).
void LinkPlan(const KMong& f, float& sx, float& sy) {
  sx = f.ColumnSizeX;
  sy = f.ColumnSizeY;
  if (f.ColumnBlockCount() > 0) ColumnBlockPlanSizes(f.ColumnBlocks[1], sx, sy);
}

// The cap-top node nearest to (x, y), `except` excepted; none (nullptr)
// without a meshed top.
const MeshNode* NearestTopNode(const KMong& f, double x, double y, std::int64_t except) {
  const MeshNode* best = nullptr;
  double best_d = std::numeric_limits<double>::max();
  for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
    for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n) {
      const MeshNode& node = f.NodeLayers[l].LayerNodes[n];
      if (node.Number == except || std::abs(node.Z - f.FootingHeight) > kInsideCap) continue;
      const double d = std::hypot(node.X - x, node.Y - y);
      if (d < best_d) {
        best_d = d;
        best = &node;
      }
    }
  return best;
}

// Where the column meets the cap's top: the support joint itself where it
// stands there, else the top's node on the column's axis, which a stub of
// the column joins to the support SupportRise above it (0: no meshed top).
std::int64_t CapAxisNode(const KMong& f, std::int64_t support) {
  for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
    for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n)
      if (f.NodeLayers[l].LayerNodes[n].Number == support) return support;
  const MeshNode* axis = NearestTopNode(f, f.ColumnOffsetX, f.ColumnOffsetY, 0);
  return axis != nullptr ? axis->Number : 0;
}

// The cap-top nodes that the links from the axis node reach: for each face
// of the column block the top node nearest to the face's middle, the axis
// node itself excepted, each once.
std::vector<std::int32_t> CapLinkNodes(const KMong& f, std::int64_t axis) {
  float sx = 0, sy = 0;
  LinkPlan(f, sx, sy);
  const double cx = f.ColumnOffsetX, cy = f.ColumnOffsetY;
  const double faces[4][2] = {{cx - sx / 2.0, cy}, {cx + sx / 2.0, cy}, {cx, cy - sy / 2.0}, {cx, cy + sy / 2.0}};
  std::vector<std::int32_t> links;
  for (const auto& p : faces) {
    const MeshNode* best = NearestTopNode(f, p[0], p[1], axis);
    if (best && std::find(links.begin(), links.end(), best->Number) == links.end())
      links.push_back(best->Number);
  }
  return links;
}

// The largest element number of the model's FRAME block, so that the links
// follow it.
std::int64_t LastFrameNumber(const std::vector<std::string>& lines) {
  std::int64_t last = 0;
  bool in_frames = false;
  for (const std::string& raw : lines) {
    const std::string block = BlockOf(raw);
    if (!block.empty()) {
      in_frames = block == "FRAME";
      continue;
    }
    if (!in_frames) continue;
    const std::string line = Trimmed(raw);
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || digits > 18) continue;
    last = std::max<std::int64_t>(last, std::stoll(line.substr(0, digits)));
  }
  return last;
}

}  // namespace

namespace {
constexpr double kCapConcreteWeight = 2.5;  // reinforced concrete, T/m3

// The SW of every load case of the model file (ModelPath), then every
// combination's as the sum of its factors' sizes times its cases' SW, by
// name upper-cased: every case and combination the file defines, kept or
// not. Empty when the file cannot be read.
std::unordered_map<std::string, double> FileCaseSelfWeights(const Model& model) {
  std::unordered_map<std::string, double> sw;
  std::vector<std::string> lines;
  if (!ReadAllLines(model.ModelPath, lines)) return sw;
  std::string block, combo;
  for (const std::string& raw : lines) {
    const std::string b = BlockOf(raw);
    if (!b.empty()) {
      block = b;
      combo.clear();
      continue;
    }
    const std::string line = TrimmedUpper(raw);
    const std::string name = TakeWordAfterKey("NAME=", line);
    if (block == "LOAD" && !name.empty()) {
      sw[name] = std::fabs(std::strtod(TakeWordAfterKey("SW=", line).c_str(), nullptr));
    } else if (block == "COMBO") {
      if (!name.empty()) {
        combo = name;
        sw[combo] = 0;
      }
      const std::string term = TakeWordAfterKey("LOAD=", line);
      const auto c = sw.find(term);
      if (!combo.empty() && !term.empty() && c != sw.end())
        sw[combo] += std::fabs(std::strtod(TakeWordAfterKey("SF=", line).c_str(), nullptr)) * c->second;
    }
  }
  return sw;
}

}  // namespace

std::string BlockWeightCaseName(const Model& model, const std::string& base) {
  std::string name = base;
  // The file's cases and combinations that the model did not keep are
  // there too: the engine refuses a case defined twice.
  const auto inFile = FileCaseSelfWeights(model);
  auto taken = [&model, &inFile](const std::string& n) {
    if (inFile.count(n) != 0) return true;
    for (std::size_t c = 1; c < model.LoadCaseNames.size(); ++c) {
      std::string kept = TrimmedUpper(model.LoadCaseNames[c].Name);
      // "<combo> Min" and "<combo> Max" stand for the combination's name.
      if (model.LoadCaseNames[c].IsCombination != 0 && kept.rfind(' ') != std::string::npos)
        kept.erase(kept.rfind(' '));
      if (kept == n) return true;
    }
    return false;
  };
  for (int k = 1; taken(name); ++k) name = base + std::to_string(k);
  return name;
}

std::vector<double> GroupSelfWeightFactors(const Model& model) {
  std::vector<double> factors(model.LoadGroups.size(), 0.0);
  const auto sw = FileCaseSelfWeights(model);
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    for (int t = 1; t <= group.TermCount; ++t) {
      const KGroupTerm& term = group.Terms[std::size_t(t)];
      if (term.LoadCase == 0 || term.LoadCase >= model.LoadCaseNames.size()) continue;
      std::string kept = TrimmedUpper(model.LoadCaseNames[term.LoadCase].Name);
      if (model.LoadCaseNames[term.LoadCase].IsCombination != 0 && kept.rfind(' ') != std::string::npos)
        kept.erase(kept.rfind(' '));
      const auto c = sw.find(kept);
      // A term's largest factor, whichever way it acts: never below what
      // any reading of the group gives the self weight.
      const double f = std::max(std::fabs(double(term.Factor)), std::fabs(double(term.ReliefFactor)));
      if (c != sw.end()) factors[g] += (term.Linear != 0 ? f : std::sqrt(std::fabs(RootWeight(term.Factor)))) * c->second;
    }
  }
  return factors;
}

fs::path FoundationModelPath(const Model& model) {
  return fs::path(model.WorkingDir) / "RUN" / "MONG.S2K";
}

fs::path FrameFoundationModelPath(const Model& model) {
  return fs::path(model.WorkingDir) / "RUN" / "MONGDT.S2K";
}

bool WriteFoundationModel(const Model& model, const KMong& f, const FoundationRun& run,
                          const fs::path& path, const EngineeringTables& tables) {
  double ecap = 0;
  if (!CapModulus(f, tables, ecap)) {
    ReportNoConcrete(model, f, "BTDAI");
    return false;
  }
  Lines out;
  out.Add("; File " + path.string() + " saved " + LongTimeNow() + " in Ton-m ");
  out.Add("SYSTEM");
  out.Add("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS");

  out.Add("JOINT");
  for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
    for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n) {
      const MeshNode& node = f.NodeLayers[l].LayerNodes[n];
      out.Add(std::to_string(node.Number) + "   X=" + Num(node.X) + "   Y=" + Num(node.Y) +
              "   Z=" + Num(node.Z));
    }
  out.Add("");

  out.Add("RESTRAINT");
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    for (std::size_t r = 1; r <= f.ColumnBlocks[b].ConditionCount(); ++r)
      AddRestraint(out, f.ColumnBlocks[b].Conditions[r]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t r = 1; r <= f.TieBeamModels[t].ConditionCount(); ++r)
      if (f.TieBeamModels[t].Conditions[r].Kind == 0) AddRestraint(out, f.TieBeamModels[t].Conditions[r]);
  out.Add("");

  out.Add("SPRING");
  auto spring = [&out](const KDKbien& row) {
    out.Add("ADD=" + std::to_string(row.Node) + "  U3=" + Num(row.Dof[2]));
  };
  for (std::size_t r = 1; r <= f.BaseSpringCount(); ++r) spring(f.BaseSprings[r]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t r = 1; r <= f.TieBeamModels[t].ConditionCount(); ++r) {
      const KDKbien& row = f.TieBeamModels[t].Conditions[r];
      // A switched-off tie-beam spring (SetTieBeamSprings) is left out.
      if (row.Kind == 1 && row.Dof[2] > 0.0001) spring(row);
    }
  out.Add("");

  out.Add("MATERIAL");
  AddMaterial(out, "BTDAI", 0, 0, ecap);
  AddMaterial(out, "BTCOT", 0, 0, kColumnBlockModulus);
  if (f.TieBeamModelCount() > 0)
    AddMaterial(out, "BTGIANG", 0, 0, TieBeamModulus(model, f, tables, ecap));
  out.Add("");

  out.Add("SOLID");
  ForEachSolid(f.CapLayers, [&](const Ksolid& s) { out.Add(SolidLine(s) + "   MAT=BTDAI  I=Y"); });
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    ForEachSolid(f.ColumnBlocks[b].Layers,
                 [&](const Ksolid& s) { out.Add(SolidLine(s) + "   MAT=BTCOT  I=Y"); });
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    ForEachSolid(f.TieBeamModels[t].Layers,
                 [&](const Ksolid& s) { out.Add(SolidLine(s) + "   MAT=BTGIANG  I=Y"); });

  out.Add("LOAD");
  for (int j = 1; j <= kFoundationSlots; ++j) {
    out.Add("NAME=LOAD" + std::to_string(j) + " SW=1.1  CSYS=0");
    out.Add("TYPE=FORCE");
    for (std::size_t n = 1; n <= run.NodeLoadCount(); ++n) {
      const KtaiNut& load = run.NodeLoads[n];
      const ForceRow& c = load.Loads[j];
      // The foot moments reach the nodes as vertical couples, so c4 and c5
      // are 0 here; they are written where a joint load keeps its moments.
      out.Add("ADD=" + std::to_string(load.Node) + "  UX=" + Num(c[0]) + " UY=" + Num(c[1]) +
              " UZ=" + Num(-c[2]) + " RX=" + Num(c[3]) + "  RY=" + Num(c[4]) + " RZ=0");
    }
  }

  out.Add("OUTPUT");
  for (const char* request : {"ELEM=JOINT  TYPE=DISP  LOAD=LOAD", "ELEM=JOINT  TYPE=REAC  LOAD=LOAD",
                              "ELEM=SOLID  TYPE=STRESS  LOAD=LOAD"})
    for (int j = 1; j <= kFoundationSlots; ++j) out.Add(request + std::to_string(j));
  out.Add("END");
  return WriteModelText(path, out.Text());
}

bool WriteFrameFoundationModel(const Model& model, EngineUnits& units, const EngineeringTables& tables,
                               const EngineUnits* own) {
  std::vector<std::string> lines;
  if (!ReadAllLines(model.ModelPath, lines)) {
    ShowNotice("Có lỗi khi đọc tệp " + model.ModelPath);
    return false;
  }
  if (!IsSap2000TextModel(lines)) {
    ShowNotice("Tệp tin " + model.ModelPath +
               " không phải mô hình văn bản SAP2000 7.42: chưa lập được sơ đồ tính móng cùng kết cấu.");
    return false;
  }
  // Each keyword after the one before it; the copy relies on all five.
  std::array<std::size_t, kFrameKeywordCount> at{};
  std::size_t from = 0;
  for (std::size_t k = 0; k < kFrameKeywordCount; ++k) {
    std::size_t i = from;
    while (i < lines.size() && Trimmed(lines[i]) != kFrameKeywords[k]) ++i;
    if (i == lines.size()) {
      ShowNotice("Tệp tin " + model.ModelPath + " thiếu dòng từ khoá " + kFrameKeywords[k] +
                 " (sau " + (k == 0 ? std::string("đầu tệp") : kFrameKeywords[k - 1]) +
                 "): chưa lập được sơ đồ tính móng cùng kết cấu.");
      return false;
    }
    at[k] = i;
    from = i + 1;
  }
  const std::size_t restraint = at[0], pattern = at[1], material = at[2], sections = at[3], load = at[4];
  if (!SystemUnits(model, lines, units, own)) return false;
  // Every foundation with a concrete grade has its concrete; one whose
  // solids would name a concrete that the file does not define stops here.
  std::vector<double> ecap(model.FoundationCount() + 1, 0.0);
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    const bool meshed = f.CapLayerCount() > 0 || f.NodeLayers.size() > 1;
    if (!CapModulus(f, tables, ecap[i]) && meshed) {
      ReportNoConcrete(model, f, "BTDAI" + std::to_string(i));
      return false;
    }
  }

  const double lf = LengthUnitFactor(kLengthM, units.Length);
  const double ff = ForceUnitFactor(kForceT, units.Force);
  const auto fileJoints = FileJoints(lines, restraint);
  Lines out;
  std::string block;  // the block of the last line copied
  auto copy = [&](std::size_t i) {
    out.Add(Trimmed(lines[i]));
    const std::string b = BlockOf(lines[i]);
    if (!b.empty()) block = b;
  };
  // Items go into the block they belong to, opened again when the copy
  // stands in another one.
  auto open = [&](const char* wanted) {
    if (block != wanted) out.Add(wanted);
    block = wanted;
  };

  for (std::size_t i = 0; i < restraint; ++i) copy(i);
  open("JOINT");
  std::vector<bool> placed(model.FoundationCount() + 1, false);  // its nodes are in the file
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    const std::uint32_t support = SupportNumber(model, f);
    if (support == 0) continue;
    const auto joint = fileJoints.find(support);
    if (joint == fileJoints.end()) {
      ShowNotice("Tệp tin " + model.ModelPath + " không có nút " + std::to_string(support) +
                 " của móng: chưa lập được sơ đồ tính móng cùng kết cấu.");
      return false;
    }
    const auto [jx, jy, jz] = joint->second;
    placed[i] = true;
    // The base lies h + SupportRise (a footing's FrameLever) below the
    // support, the worse of the levers the design turns it over.
    const double hx = f.PlanSizeX / 2.0, hy = f.PlanSizeY / 2.0, h = f.FootingHeight, top = h + SupportRise(f);
    for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
      for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n) {
        const MeshNode& node = f.NodeLayers[l].LayerNodes[n];
        if (node.Number == std::int64_t(support)) continue;
        if (node.X < -hx - kInsideCap || node.X > hx + kInsideCap || node.Y < -hy - kInsideCap ||
            node.Y > hy + kInsideCap || node.Z > h + kInsideCap)
          continue;
        // Placed from the support joint where the file puts it, so the cap
        // top holds the joint, or lies the rise below (above) it.
        out.Add(std::to_string(node.Number) + "   X=" + Num(jx + (node.X - f.ColumnOffsetX) * lf) +
                "   Y=" + Num(jy + (node.Y - f.ColumnOffsetY) * lf) + "   Z=" + Num(jz + (node.Z - top) * lf));
      }
  }

  out.Add("RESTRAINT");
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i)
    for (std::size_t r = 1; r <= model.Foundations[i].BaseSpringCount(); ++r)
      out.Add("ADD=" + std::to_string(model.Foundations[i].BaseSprings[r].Node) + "  DOF=UX,UY,RX,RY,RZ");
  out.Add("SPRING");
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i)
    for (std::size_t r = 1; r <= model.Foundations[i].BaseSpringCount(); ++r) {
      const KDKbien& row = model.Foundations[i].BaseSprings[r];
      out.Add("ADD=" + std::to_string(row.Node) + "  U3=" + Num(row.Dof[2] * ff / lf));
    }

  out.Add(Trimmed(lines[pattern]));
  block = "PATTERN";
  for (std::size_t i = pattern + 1; i <= material; ++i) {
    if (i == pattern + 1) {
      out.Add(lines[i]);  // as it stands, leading blanks and all
      const std::string b = BlockOf(lines[i]);
      if (!b.empty()) block = b;
    } else {
      copy(i);
    }
  }
  for (std::size_t i = material + 1; i < sections; ++i) copy(i);
  bool any_material = false;
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    if (ecap[i] == 0) continue;
    if (!any_material) open("MATERIAL");
    any_material = true;
    // Mass of reinforced concrete, T s2/m4, and no weight: the cap weighs
    // with its fill in the weight case, in every slot as its design counts
    // it, and would count twice in the self-weight cases.
    AddMaterial(out, "BTDAI" + std::to_string(i), 0.25 * ff / (lf * lf * lf * lf), 0, ecap[i] * ff / (lf * lf));
  }

  out.Add(Trimmed(lines[sections]));
  block = "FRAME SECTION";
  // One link section per cap: the column block's plan in the cap's concrete;
  // the stub of the column from the support to a top below (above) it is
  // of the same section.
  struct Link {
    std::size_t foundation;
    std::int64_t from;
    std::int64_t node;
  };
  std::vector<Link> links;
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    const std::uint32_t support = SupportNumber(model, f);
    if (support == 0 || ecap[i] == 0) continue;
    const std::int64_t axis = CapAxisNode(f, support);
    const std::vector<std::int32_t> nodes = CapLinkNodes(f, axis);
    if (axis == 0 || nodes.empty()) continue;
    float sx = 0, sy = 0;
    LinkPlan(f, sx, sy);
    out.Add("NAME=LKMONG" + std::to_string(i) + "  MAT=BTDAI" + std::to_string(i) + "  SH=R  T=" +
            Num(sx * lf) + "," + Num(sy * lf));
    if (axis != support) links.push_back({i, support, axis});
    for (std::int32_t n : nodes) links.push_back({i, axis, n});
  }
  std::int64_t next_frame = LastFrameNumber(lines);
  bool links_written = links.empty();
  auto write_links = [&]() {
    for (const Link& l : links)
      out.Add(std::to_string(++next_frame) + "  J=" + std::to_string(l.from) + "," + std::to_string(l.node) +
              "  SEC=LKMONG" + std::to_string(l.foundation));
    links_written = true;
  };
  for (std::size_t i = sections + 1; i < load; ++i) {
    // The links end the model's own FRAME block.
    if (!links_written && block == "FRAME" && !BlockOf(lines[i]).empty()) write_links();
    copy(i);
  }
  if (!links_written) {
    open("FRAME");
    write_links();
  }

  out.Add("SOLID");
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i)
    ForEachSolid(model.Foundations[i].CapLayers, [&](const Ksolid& s) {
      out.Add(SolidLine(s) + "   MAT=BTDAI" + std::to_string(i) + " I=Y");
    });

  // The rest of the model, with its output requests replaced by the ones
  // the readers rely on: every kept case, in the order of LoadCaseNames.
  out.Add("LOAD");
  const std::string weightCase = BlockWeightCaseName(model);
  const std::string concreteCase = BlockWeightCaseName(model, "TLBTDAI");
  auto requests = [&]() {
    out.Add("OUTPUT");
    for (const char* type : {"DISP", "REAC"})
      for (std::size_t c = 1; c < model.LoadCaseNames.size(); ++c) {
        const TLCom& kept = model.LoadCaseNames[c];
        std::string name = kept.Name;
        if (kept.IsCombination != 0) {
          // "<combo> Min" and "<combo> Max" are one request.
          const std::size_t cut = name.rfind(' ');
          if (cut == std::string::npos || name.substr(cut + 1) == "Max") continue;
          name.erase(cut);
        }
        out.Add(std::string("ELEM=JOINT  TYPE=") + type + (kept.IsCombination != 0 ? "  COMB=" : "  LOAD=") + name);
      }
    for (const std::string& name : {weightCase, concreteCase})
      for (const char* type : {"DISP", "REAC"}) out.Add(std::string("ELEM=JOINT  TYPE=") + type + "  LOAD=" + name);
  };
  // The weight of every cap and its fill, a case of its own after the
  // model's cases (the last of the LOAD block), without self weight.
  bool weighed = false;
  // Then the cap's concrete alone at 2.5 T/m3 on the same nodes, which the
  // reader weighs with the self-weight factor of each slot's group where it
  // is heavier than the block with its fill (ReadSpringForces).
  auto weights = [&]() {
    for (bool concrete : {false, true}) {
      out.Add("NAME=" + (concrete ? concreteCase : weightCase) + "  SW=0  CSYS=0");
      out.Add("TYPE=FORCE");
      for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
        if (!placed[i]) continue;
        const KMong& f = model.Foundations[i];
        const double block = CapAndFillWeight(f, FoundationUnits{});
        const double scale = !concrete ? 1.0
                             : block > 0 ? kCapConcreteWeight * f.PlanSizeX * f.PlanSizeY * f.FootingHeight / block
                                         : 0.0;
        // Each node once, its cells' shares summed, in order of first meeting.
        std::vector<std::pair<std::int32_t, double>> nodes;
        std::unordered_map<std::int32_t, std::size_t> at;
        for (const auto& [node, force] : CapWeightOnTop(f)) {
          const auto [it, fresh] = at.emplace(node, nodes.size());
          if (fresh) nodes.emplace_back(node, 0.0);
          nodes[it->second].second += force * scale;
        }
        for (const auto& [node, force] : nodes) out.Add("ADD=" + std::to_string(node) + "  UZ=" + Num(-force * ff));
      }
    }
    weighed = true;
  };
  bool requested = false;
  block = "LOAD";
  for (std::size_t i = load + 1; i < lines.size(); ++i) {
    const std::string b = BlockOf(lines[i]);
    if (!weighed && !b.empty()) weights();
    if (!b.empty()) block = b;
    if (block == "OUTPUT") continue;
    if (b == "END" && !requested) {
      requests();
      requested = true;
    }
    out.Add(Trimmed(lines[i]));
  }
  if (!weighed) weights();
  if (!requested) requests();
  return WriteModelText(FrameFoundationModelPath(model), out.Text());
}

}  // namespace zeb
