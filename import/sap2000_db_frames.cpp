// SAP2000 database frame elements: connectivity, sections (non-prismatic
// ones included), output stations, section assignments and local axes.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "import/db_reading.h"
#include "import/sap2000_db.h"
#include "import/tapered_sections.h"

namespace zeb {

namespace {

// What differs between the V8 and the V9/10 export.
struct FrameTableSet {
  const char* connectivity;
  const char* connectivityMissing;
  const char* sections;
  const char* sectionsMissing;
  bool sectionsMissingStops;
  const char* nonPrismatic;
  const char* nonPrismaticMissing;  // nullptr: no message
  bool assignmentsMissingStops;
  const char* assignmentNotFound;
  const char* assignmentProgress;
  bool localAxes;
};

constexpr FrameTableSet kV8Tables{
    "Connectivity - Frame/Cable",
    "Chưa xuất dữ liệu Connectivity - Frame/Cable.",
    "Frame Section Properties 1 - General",
    "Chưa xuất dữ liệu Frame Section Properties 1 - General ra MDB",
    false,
    "Frame Section Properties 5 - NonPrismatic",
    "Chưa xuất dữ liệu Frame Section Properties 5 - NonPrismatic ra MDB",
    false,
    "Khong tim thay phan tu ",
    "Đọc tiết diện phần tử thanh ",
    false,
};

constexpr FrameTableSet kV9Tables{
    "Connectivity - Frame",
    "Chưa xuất dữ liệu Connectivity - Frame ra MDB",
    "Frame Section Properties 01 - General",
    "Chưa xuất dữ liệu Frame Section Properties 01 - General ra MDB",
    true,
    "Frame Section Properties 05 - Nonprismatic",
    nullptr,
    true,
    "Khong tim thay ten phan tu ",
    "Đọc gán tiết diện phần tử thanh ",
    true,
};

struct NamedSection {
  std::string name;
  KSection section;
  // A non-prismatic section's segments by their numbers; the section holds
  // the first.
  std::map<std::int64_t, TaperSegment> segments;
  // Why the section cannot be given to an element; empty when it can.
  std::string unread;
  bool steel = false;  // its "Material" is designed as steel
};
using SectionList = std::vector<NamedSection>;  // 1-based, entry 0 unused

// The section of a name: its position in the list (the first equal name), 0
// when the list lacks it.
std::size_t FindSection(const SectionList& list, const std::string& name) {
  for (std::size_t k = 1; k < list.size(); ++k) {
    if (list[k].name == name) return k;
  }
  return 0;
}

void SetEndStations(Kpt& e) {
  e.StationCount = 2;
  e.Positions.assign(3, 0.0f);
  e.Positions[2] = e.Length;
  e.Sections.assign(3, KSection{});
}

void SetStations(Kpt& e, int n) {
  e.StationCount = static_cast<std::uint8_t>(n);
  e.Positions.assign(n + 1, 0.0f);
  for (int k = 1; k <= n; ++k) e.Positions[k] = e.Length * static_cast<float>(k - 1) / static_cast<float>(n - 1);
  e.Sections.assign(n + 1, KSection{});
}

// Tells the elements whose assigned section the section tables do not
// define or could not be read, by the name they were given and why.
void TellUnsectioned(const std::map<std::string, std::vector<std::uint32_t>>& unsectioned) {
  if (unsectioned.empty()) return;
  std::string text = "Bảng Frame Section Assignments: các phần tử thanh sau không có tiết diện:";
  for (const auto& [name, numbers] : unsectioned) {
    text += "\nAnalSect=" + name + ": phần tử";
    for (std::size_t k = 0; k < numbers.size(); ++k) text += (k == 0 ? " " : ", ") + std::to_string(numbers[k]);
  }
  ShowNotice(text);
}

void ShowTotal(const Model& model) { Progress().SetLine(3, "Tổng số thanh " + std::to_string(model.ElementCount())); }

class FrameReader {
 public:
  FrameReader(db::Database& database, Model& model, const FrameTableSet& set, EngineeringTables& angles)
      : db_(database), model_(model), set_(set), angles_(angles) {}

  bool Run() {
    if (!Connectivity()) return Finish();
    if (model_.ReadFramesSwitch && !Sections()) return Finish();
    if (model_.ReadFramesSwitch && hasNonPrismatic_ && !NonPrismatic()) return Finish();
    if (model_.ReadFramesSwitch && !OutputStations()) return Finish();
    if (model_.ReadFramesSwitch && !Assignments()) return Finish();
    if (model_.ReadFramesSwitch && set_.localAxes && !LocalAxes()) return Finish();
    return Finish();
  }

 private:
  // Whatever stopped the reading, every element ends with at least its two
  // end stations, so that nothing downstream meets an element without any.
  bool Finish() {
    for (std::size_t i = 1; i <= model_.ElementCount(); ++i) {
      Kpt& e = model_.Elements[i];
      if (e.StationCount < 2) SetEndStations(e);
    }
    return ok_;
  }

  bool Fail() {
    ok_ = false;
    return false;
  }

  // The element a row of steps 4 to 6 is about: the one at the row's own
  // position when it has the row's number (tables in connectivity order),
  // else the first with that number; 0 when none.
  std::size_t ElementOfRow(const db::Table& table, std::uint32_t number) const {
    auto ordinal = static_cast<std::size_t>(table.RowNumber());
    if (ordinal >= 1 && ordinal <= model_.ElementCount() && model_.Elements[ordinal].Number == number) return ordinal;
    return FindElementIndex(model_, number);
  }

  bool FrameNumber(const db::Table& table, std::uint32_t& number) {
    std::int64_t value = 0;
    if (!GetInteger(table, "Frame", value)) return false;
    if (!ToObjectNumber(value, number)) {
      ShowNotice(BadValueText(table, "Frame"));
      return false;
    }
    return true;
  }

  // Step 1: which joints each element connects, and its length.
  bool Connectivity() {
    if (!db_.HasTable(set_.connectivity)) {
      ShowNotice(set_.connectivityMissing);
      model_.ReadFramesSwitch = false;
      return true;
    }
    auto table = OpenDbTable(db_, set_.connectivity);
    if (!table) return Fail();
    model_.Elements.clear();
    StartTable(model_.Elements);
    model_.InvalidateLookups();
    // An export without lengths (the text form) gets the straight distance
    // between the two joints.
    const bool haveLength = table->ColumnPosition("Length") >= 0;
    for (table->First(); !table->AtEnd(); table->Next()) {
      std::uint32_t number = 0;
      std::int64_t jointI = 0, jointJ = 0;
      if (!FrameNumber(*table, number) || !GetInteger(*table, "JointI", jointI) ||
          !GetInteger(*table, "JointJ", jointJ)) {
        TrimTable(model_.Elements);
        return Fail();
      }
      NodeLookup a = FindNodeIndex(model_, jointI);
      NodeLookup b = FindNodeIndex(model_, jointJ);
      if (!a.found || !b.found) {
        // The elements read so far stay; the rest are told.
        ShowNotice(MissingJointText(*table, number, a.found ? jointJ : jointI));
        break;
      }
      Kpt& e = model_.ElementParseBuffer;
      e = Kpt{};
      e.Number = number;
      e.JointI = static_cast<std::uint32_t>(a.index);
      e.JointJ = static_cast<std::uint32_t>(b.index);
      if (haveLength) {
        double length = 0;
        if (!GetReal(*table, "Length", length)) {
          TrimTable(model_.Elements);
          return Fail();
        }
        e.Length = static_cast<float>(length);
      } else {
        const KNode& p = model_.Nodes[a.index];
        const KNode& q = model_.Nodes[b.index];
        e.Length = static_cast<float>(std::sqrt(double(p.X - q.X) * (p.X - q.X) + double(p.Y - q.Y) * (p.Y - q.Y) +
                                                double(p.Z - q.Z) * (p.Z - q.Z)));
      }
      model_.AppendElement(e, 3);
      Progress().SetLine(3, "Đọc vị trí phần tử thanh " + std::to_string(number));
      Progress().SetPosition(RowProgress(table->RowNumber(), table->RowCount()));
    }
    TrimTable(model_.Elements);
    ShowTotal(model_);
    return true;
  }

  bool Real(const db::Table& table, const char* column, float& field) {
    double v = 0;
    if (!GetReal(table, column, v)) return false;
    field = static_cast<float>(v);
    return true;
  }

  // An angle by its name less the first `skip` characters, in the equal
  // then the unequal angle table; a general section when neither has it.
  void AngleSection(KSection& s, const std::string& name, std::size_t skip, std::uint8_t equalCode,
                    std::uint8_t unequalCode) {
    std::string row = name.size() > skip ? name.substr(skip) : std::string();
    SectionRow found = FindEqualAngleRow(angles_, row);
    if (found.found) {
      s.Shape = equalCode;
    } else {
      found = FindUnequalAngleRow(angles_, row);
      s.Shape = found.found ? unequalCode : std::uint8_t{kShapeGeneral};
    }
    if (found.found) s.TableRow = static_cast<std::uint8_t>(found.row);
  }

  // One row of the section table into s.
  bool SectionOfRow(const db::Table& table, const std::string& name, KSection& s) {
    std::string shape;
    if (!GetText(table, "Shape", shape)) return false;
    if (shape == "Rectangular") {
      s.Shape = kShapeRectangle;
      return Real(table, "t3", s.Depth) && Real(table, "t2", s.Width);
    }
    if (shape == "Tee") {
      s.Shape = kShapeT;
      return Real(table, "t3", s.Depth) && Real(table, "t2", s.TopFlangeWidth) &&
             Real(table, "tf", s.TopFlangeThickness) && Real(table, "tw", s.Width);
    }
    if (shape == "I/Wide Flange") {
      s.Shape = kShapeI;
      if (!(Real(table, "t3", s.Depth) && Real(table, "t2", s.TopFlangeWidth) &&
            Real(table, "tf", s.TopFlangeThickness) && Real(table, "tw", s.Width) &&
            Real(table, "t2b", s.BottomFlangeWidth) && Real(table, "tfb", s.BottomFlangeThickness))) {
        return false;
      }
      s.FlangeThicknessC = s.TopFlangeThickness;
      s.WebThicknessC = s.Width;
      return true;
    }
    if (shape == "Box/Tube") {
      s.Shape = kShapeBox;
      if (!(Real(table, "t3", s.Depth) && Real(table, "t2", s.Width) && Real(table, "tf", s.TopFlangeThickness) &&
            Real(table, "tw", s.BoxWeb))) {
        return false;
      }
      s.BottomFlangeThickness = s.TopFlangeThickness;
      s.BoxWeb2 = s.BoxWeb;
      return true;
    }
    if (shape == "Circle") {
      // A solid round bar: its wall is half its diameter.
      s.Shape = kShapeRound;
      if (!Real(table, "t3", s.OuterDiameter)) return false;
      s.WallThickness = s.OuterDiameter / 2;
      return true;
    }
    if (shape == "Pipe") {
      s.Shape = kShapeRound;
      return Real(table, "t3", s.OuterDiameter) && Real(table, "tw", s.WallThickness);
    }
    if (shape == "Angle" || shape == "Double Angle") {
      const bool twin = shape == "Double Angle";
      AngleSection(s, name, twin ? 2 : 1, twin ? kShapeDoubleEqualAngle : kShapeEqualAngle,
                   twin ? kShapeDoubleUnequalAngle : kShapeUnequalAngle);
      s.ProfileCount = twin ? 2 : 1;
      if (s.Shape != kShapeGeneral) return true;
      if (!GeneralProperties(table, s)) return false;
      if (!twin) {
        float H = 0, B = 0, tf = 0, tw = 0;
        const bool sized = Real(table, "t3", H) && Real(table, "t2", B) && Real(table, "tf", tf) && Real(table, "tw", tw);
        TakeLoneAngleInertia(s, sized ? AngleMinorInertia(H, B, std::min(tf, tw)) : 0);
      }
      return true;
    }
    if (shape == "Channel") {
      s.Shape = kShapeChannel;
      if (!(Real(table, "t3", s.Depth) && Real(table, "t2", s.TopFlangeWidth) &&
            Real(table, "tf", s.FlangeThicknessC) && Real(table, "tw", s.WebThicknessC))) {
        return false;
      }
      s.BottomFlangeWidth = s.TopFlangeWidth;
      s.ProfileCount = 1;
      return true;
    }
    if (shape == "Double Channel") {
      // "t2" is the width of the pair; "dis", when exported, the gap between
      // the backs of the two channels.
      s.Shape = kShapeDoubleChannel;
      float width = 0, gap = 0;
      if (!(Real(table, "t3", s.Depth) && Real(table, "t2", width) && Real(table, "tf", s.FlangeThicknessC) &&
            Real(table, "tw", s.WebThicknessC))) {
        return false;
      }
      if (table.Value("dis").kind != db::Cell::Kind::Null && !Real(table, "dis", gap)) return false;
      s.ProfileCount = 2;
      s.TopFlangeWidth = (width - gap) / 2;
      s.BottomFlangeWidth = s.TopFlangeWidth;
      double mm = std::round(gap * LengthUnitFactor(model_.LengthUnit, kLengthMm));
      if (mm > 255) {
        ShowNotice("Khoảng hở giữa hai thép chữ C của tiết diện " + name + " lớn hơn 255 mm; lấy 255 mm.");
        mm = 255;
      }
      s.ProfileGap = static_cast<std::uint8_t>(mm < 0 ? 0 : mm);
      return true;
    }
    if (shape == "Nonprismatic") {
      s.Shape = kShapeNonPrismatic;
      hasNonPrismatic_ = true;
      return true;
    }
    s.Shape = kShapeGeneral;
    return GeneralProperties(table, s);
  }

  bool GeneralProperties(const db::Table& table, KSection& s) {
    return Real(table, "Area", s.Area) && Real(table, "I33", s.InertiaMajor) && Real(table, "I22", s.InertiaMinor);
  }

  // Step 2: the frame sections by shape.
  bool Sections() {
    model_.MaterialCount = 0;
    sections_.assign(1, NamedSection{});
    if (!db_.HasTable(set_.sections)) {
      ShowNotice(set_.sectionsMissing);
      if (set_.sectionsMissingStops) model_.ReadFramesSwitch = false;
      return true;
    }
    const std::set<std::string> steel = SteelMaterialsOf(db_);
    auto table = OpenDbTable(db_, set_.sections);
    if (!table) return Fail();
    for (table->First(); !table->AtEnd(); table->Next()) {
      NamedSection entry;
      if (!GetText(*table, "SectionName", entry.name) || !SectionOfRow(*table, entry.name, entry.section)) {
        return Fail();
      }
      entry.steel = steel.count(table->Text("Material").value_or("")) != 0;
      sections_.push_back(std::move(entry));
      ++model_.MaterialCount;
    }
    return true;
  }

  // Step 3: a non-prismatic section runs from a start to an end section.
  bool NonPrismatic() {
    if (!db_.HasTable(set_.nonPrismatic)) {
      if (set_.nonPrismaticMissing) ShowNotice(set_.nonPrismaticMissing);
      return true;
    }
    auto table = OpenDbTable(db_, set_.nonPrismatic);
    if (!table) return Fail();
    // A row per segment: its number, its start and end sections, and its
    // length, a share of what the absolute segments leave ("Variable") or a
    // length ("Absolute"). Without a length a row's share is 1.
    const bool numbered = table->ColumnPosition("SegmentNum") >= 0;
    const bool measured = table->ColumnPosition("VarLength") >= 0;
    const bool typed = table->ColumnPosition("LengthType") >= 0;
    // An absolute segment's length is in a column of its own where the
    // table has one; its VarLength is then empty.
    const bool absoluteColumn = table->ColumnPosition("AbsLength") >= 0;
    for (table->First(); !table->AtEnd(); table->Next()) {
      std::string name, start, end;
      if (!GetText(*table, "SectionName", name) || !GetText(*table, "StartSect", start) ||
          !GetText(*table, "EndSect", end)) {
        return Fail();
      }
      std::int64_t number = 1;
      TaperSegment segment;
      std::string type;
      if ((numbered && !GetInteger(*table, "SegmentNum", number)) ||
          (typed && !GetText(*table, "LengthType", type))) {
        return Fail();
      }
      segment.absolute = type == "Absolute";
      const bool ownColumn = segment.absolute && absoluteColumn;
      if ((ownColumn || measured) && !GetReal(*table, ownColumn ? "AbsLength" : "VarLength", segment.length))
        return Fail();
      std::size_t n = FindSection(sections_, name);
      std::size_t a = FindSection(sections_, start);
      std::size_t b = FindSection(sections_, end);
      if (n == 0 || a == 0 || b == 0) {
        ShowNotice("Sai ve ten tiet dien");
        // A segment left out would give the elements a taper the model
        // does not have: the section is given to none.
        if (n != 0) {
          sections_[n].unread = "tiết diện đầu hoặc cuối \"" + (a == 0 ? start : end) + "\" không có trong bảng " +
                                set_.sections;
        }
        continue;
      }
      KSection& s = segment.section;
      s = sections_[a].section;
      s.EndDepth = sections_[b].section.Depth;
      KeepThinnerPlates(s, sections_[b].section);
      s.Shape = kShapeNonPrismatic;
      // Rows without numbers are the section's segments in their order.
      auto& segments = sections_[n].segments;
      if (!numbered) number = segments.empty() ? 1 : segments.rbegin()->first + 1;
      segments[number] = segment;
      sections_[n].section = sections_[n].segments.begin()->second.section;
    }
    TrimTable(model_.Elements);
    ShowTotal(model_);
    return true;
  }

  // Step 4: how many output stations each element has.
  bool OutputStations() {
    const char* name = "Frame Output Station Assignments";
    if (!db_.HasTable(name)) {
      ShowNotice("Chưa xuất dữ liệu Frame Output Station Assignments ra MDB");
      for (std::size_t i = 1; i <= model_.ElementCount(); ++i) SetEndStations(model_.Elements[i]);
      return true;
    }
    auto table = OpenDbTable(db_, name);
    if (!table) return Fail();
    bool spacingNoticeShown = false;
    for (table->First(); !table->AtEnd(); table->Next()) {
      std::uint32_t number = 0;
      if (!FrameNumber(*table, number)) return Fail();
      std::size_t index = ElementOfRow(*table, number);
      if (index == 0) {
        ShowNotice("Khong tim thay phan tu " + std::to_string(number) + " de gan so mat cat.");
        continue;
      }
      Kpt& e = model_.Elements[index];
      std::string type;
      if (!GetText(*table, "StationType", type)) return Fail();
      int n = 0;
      if (type == "MinNumSta") {
        std::int64_t count = 0;
        if (!GetInteger(*table, "MinNumSta", count)) return Fail();
        // Fewer than two stations leave no room for the two ends.
        n = static_cast<int>(std::clamp<std::int64_t>(count, 2, 255));
      } else {
        double spacing = 0;
        if (!GetReal(*table, "MaxStaSpcg", spacing)) return Fail();
        n = StationsFromSpacing(e.Length, spacing);
        if (!spacingNoticeShown) {
          ShowNotice(
              " Chưa gán số mặt cắt cho thanh - Chương trình tự động nhận dạng số  mặt cắt thanh. Bạn nên kiểm "
              "tra lại.");
          spacingNoticeShown = true;
        }
      }
      SetStations(e, n);
      Progress().SetLine(3, "Đọc gán số mặt cắt phần tử thanh " + std::to_string(number));
    }
    if (model_.ElementCount() >= 1) model_.StationCount = model_.Elements[1].StationCount;
    return true;
  }

  // Step 5: the section of each element, tapered along a non-prismatic one.
  bool Assignments() {
    const char* name = "Frame Section Assignments";
    if (!db_.HasTable(name)) {
      ShowNotice("Chưa xuất dữ liệu Frame Section Assignments ra MDB");
      if (set_.assignmentsMissingStops) model_.ReadFramesSwitch = false;
      return true;
    }
    auto table = OpenDbTable(db_, name);
    if (!table) return Fail();
    std::map<std::string, std::vector<std::uint32_t>> unsectioned;  // name -> elements
    std::vector<bool> named(model_.Elements.size(), false);          // by a row of the table
    for (table->First(); !table->AtEnd(); table->Next()) {
      std::uint32_t number = 0;
      if (!FrameNumber(*table, number)) return Fail();
      std::size_t index = ElementOfRow(*table, number);
      if (index == 0) {
        ShowNotice(set_.assignmentNotFound + std::to_string(number) + " de gan tiet dien.");
        continue;
      }
      if (index < named.size()) named[index] = true;
      std::string section;
      if (!GetText(*table, "AnalSect", section)) return Fail();
      std::size_t k = FindSection(sections_, section);
      if (k == 0 || !sections_[k].unread.empty()) {
        // The element keeps no section rather than a 0 x 0 one taken for
        // its size; it is told with the name (a section table left out of
        // the export has been told already).
        if (k != 0) unsectioned[section + ": " + sections_[k].unread].push_back(number);
        else if (db_.HasTable(set_.sections)) unsectioned[section + " không có trong bảng " + set_.sections].push_back(number);
        continue;
      }
      Kpt& e = model_.Elements[index];
      e.SteelMaterial = sections_[k].steel ? 1 : 0;
      if (e.StationCount < 2) SetEndStations(e);
      std::vector<TaperSegment> segments;
      for (const auto& [at, segment] : sections_[k].segments) segments.push_back(segment);
      if (segments.empty()) segments.push_back({sections_[k].section});
      e.Sections = StationSections(SegmentStationSections(e.StationCount, e.Length, segments));
      Progress().SetLine(3, set_.assignmentProgress + std::to_string(number));
    }
    TellUnsectioned(unsectioned);
    // An element no row names (a row left out of the export) keeps no
    // section either, and is told by its number.
    std::string unnamed;
    for (std::size_t i = 1; i <= model_.ElementCount() && i < named.size(); ++i) {
      if (!named[i]) unnamed += (unnamed.empty() ? "" : ", ") + std::to_string(model_.Elements[i].Number);
    }
    if (!unnamed.empty()) {
      ShowNotice("Bảng Frame Section Assignments không có dòng của các phần tử thanh sau; chúng không có tiết diện: " +
                 unnamed);
    }
    TrimTable(model_.Elements);
    ShowTotal(model_);
    return true;
  }

  // Step 6: the rotation of each element's local axes.
  bool LocalAxes() {
    const char* name = "Frame Local Axes Assignments 1 - Typical";
    if (!db_.HasTable(name)) {
      ShowNotice("Chưa xuất dữ liệu Frame Local Axes Assignments 1 - Typical ra MDB");
      return true;
    }
    auto table = OpenDbTable(db_, name);
    if (!table) return Fail();
    for (table->First(); !table->AtEnd(); table->Next()) {
      std::uint32_t number = 0;
      if (!FrameNumber(*table, number)) return Fail();
      std::size_t index = ElementOfRow(*table, number);
      if (index == 0) continue;
      double angle = 0;
      if (!GetReal(*table, "Angle", angle)) return Fail();
      model_.Elements[index].AxisAngle = static_cast<float>(angle);
      Progress().SetLine(3, "Đọc toạ độ địa phương phần tử thanh " + std::to_string(number));
    }
    if (model_.ElementCount() >= 1) model_.StationCount = model_.Elements[1].StationCount;
    return true;
  }

  db::Database& db_;
  Model& model_;
  const FrameTableSet& set_;
  EngineeringTables& angles_;
  SectionList sections_{1};
  bool hasNonPrismatic_ = false;
  bool ok_ = true;
};

}  // namespace

int StationsFromSpacing(double length, double spacing) {
  if (!(spacing > 0) || !std::isfinite(length / spacing)) return 2;
  double n = std::nearbyint(length / spacing);  // a half goes to the even neighbour
  if (n < 2) return 2;
  if (n > 255) return 255;
  return static_cast<int>(n);
}

bool ReadSap2000V8Frames(db::Database& database, Model& model, EngineeringTables& angles) {
  return FrameReader(database, model, kV8Tables, angles).Run();
}

bool ReadSap2000V9Frames(db::Database& database, Model& model, EngineeringTables& angles) {
  return FrameReader(database, model, kV9Tables, angles).Run();
}

bool ReadSap2000V8Frames(const std::filesystem::path& path, Model& model, EngineeringTables& angles) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000V8Frames(*database, model, angles);
}

bool ReadSap2000V9Frames(const std::filesystem::path& path, Model& model, EngineeringTables& angles) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000V9Frames(*database, model, angles);
}

}  // namespace zeb
