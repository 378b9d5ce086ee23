#pragma once

// The reinforced-concrete design of the frame members of a whole model:
// every beam, column and truss member with design data and combined forces
// is designed at its stations, the governing values and the chosen bars stay
// in the element (Kpt::RcResults), and the result files are written beside
// the model. Forces and moments stay in the model's units in the results,
// areas are cm2, spacings cm, ratios fractions. Station lists are 1-based,
// entry 0 unused.
//
// Every combined row of a station is designed into a scratch record of the
// workspace, cleared before each station, so a field that a row's branch
// does not compute is 0. The governing step takes the largest areas and the
// smallest stirrup spacing of the rows (0, "section too small", wins), each
// strict comparison keeping the earlier row on a tie. A row whose section
// routine refused it (a section too small for its forces), or whose shear a
// beam's web cannot carry whatever its stirrups, is no design: the
// first such row gives the station its zero areas and its forces, whatever
// the other rows need, and the station gets no bars.

#include <array>
#include <cstdint>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

// What the workers share with the run: the model's settings they read and
// the scratch records of one station's combined rows.
struct FrameDesignWorkspace {
  static constexpr int kMaxRows = 12;

  FrameDesignWorkspace() = default;
  // The settings of the model: units, problem kind, design code, row counts.
  explicit FrameDesignWorkspace(const Model& model);

  int LengthUnit = kLengthCm;
  int ForceUnit = kForceKg;
  int ProblemKind = kProblemPlane;
  int DesignCode = kCode5574;
  int ColumnRows = 6;  // rows at the end stations (CombinedColumnCount)
  int BeamRows = 4;    // rows at the inner stations of beams, without N and M11
  double LengthToCm = 1;  // model length unit -> cm
  EngineeringTables* Tables = nullptr;  // null: the program's tables

  // [1..rows]: the row records, the rows' stirrup spacings in the two
  // planes, which rows a branch computed and which of them its section
  // routine refused; Clear sizes them for a station's rows (at least
  // kMaxRows, the rows of the extremes; a column also reads the sign rows
  // of the root-sum groups after them).
  std::vector<StationDesignResult> Rows = std::vector<StationDesignResult>(kMaxRows + 1);
  std::vector<float> Spacing = std::vector<float>(kMaxRows + 1);
  std::vector<float> Spacing2 = std::vector<float>(kMaxRows + 1);
  // Where one set of ties carries both planes' shears (BS 8110 columns):
  // the larger of each row's two shears.
  std::vector<float> TiesShear = std::vector<float>(kMaxRows + 1);
  std::vector<bool> Computed = std::vector<bool>(kMaxRows + 1);
  std::vector<bool> Refused = std::vector<bool>(kMaxRows + 1);
  // Whether a station of the element in hand kept a refused row (its areas
  // 0): set by the workers, cleared by the run before each element.
  bool StationRefused = false;

  void Clear(int rows = kMaxRows);
};

// What a worker did with an element.
enum class FrameWorkerOutcome {
  kSkipped,      // no design data, no section or no length: left as it was
  kDesigned,
  kNoMaterials,  // its concrete grade (class) or a bar group is not in the tables: left as it was
};

// Beams (member kind 2): every station over the rows of its position (all
// combined rows at the two ends, the bending rows inside), rectangle, T, I
// and box (designed as an I of its two webs, on a copy of the section), then
// bars for both faces. A station of another shape gets a zero record.
FrameWorkerOutcome DesignBeamElement5574(Kpt& element, FrameDesignWorkspace& work);
FrameWorkerOutcome DesignBeamElement356(Kpt& element, FrameDesignWorkspace& work);

// Columns (member kind 1) under TCVN 5574-91 and TCXDVN 356:2005: the two
// end stations, rectangles in the plane of M33 and, in space models, of M22;
// round sections (in space models for the resultant of both planes'
// moments) with one steel shown in each plane. Also sets the first
// station's effective lengths and section properties.
FrameWorkerOutcome DesignColumnElement5574(Kpt& element, FrameDesignWorkspace& work);
FrameWorkerOutcome DesignColumnElement356(Kpt& element, FrameDesignWorkspace& work);

// Columns by BS 8110 (design codes 3 and 5): the total steel of the two end
// stations, a rectangle for both moments at once, a round section for their
// resultant. The materials are those of the beams' standard: TCVN 5574-91
// under code 3, TCXDVN 356:2005 under code 5.
FrameWorkerOutcome DesignColumnElementBS8110(Kpt& element, FrameDesignWorkspace& work);

// Truss members (member kind 3): the column design of the plane of M33 with
// the length the stations give, no symmetric step and no second plane; the
// materials of the code's concrete standard. Under the BS 8110 codes, whose
// tables show total steel, a rectangular station also keeps AsTotal (the
// sum of its faces) and RatioTotal (over its gross section).
FrameWorkerOutcome DesignTrussElement(Kpt& element, FrameDesignWorkspace& work);

// Design > Design under the concrete codes (1, 3, 4, 5). When the model file
// cannot be found it says "Không tìm thấy tệp tin <path>" and returns false,
// designing and writing nothing; so does a model in which no element has
// design data of a member kind the code designs (kNoMemberToDesignText). Otherwise it resizes every element's result
// lists to its stations (kept entries keep their values), designs each
// element with combined forces by its member kind and the code, reports its
// progress, writes <model>.thp, .tdm, .tct, (.ct3, .ctt for space models
// under codes 1 and 4) and .tdn, and returns true. A file that cannot be
// written is reported by its writer and the run goes on; members whose
// materials are not in the tables are named in one notice at the end, and
// members with a station no steel carries in another
// (kFrameMembersRefusedText), and the members with design data that it does
// not design (no combined forces, no section, a shape its worker does not
// design), each with its reason, in a third (kUndesignedMembersText).
bool DesignConcreteFrameMembers(Model& model);

// Before the list of the members (numbers, ", " between, "." after) with
// a station no steel lets carry its forces.
inline constexpr const char* kFrameMembersRefusedText =
    "Tiết diện không đủ khả năng chịu lực với mọi lượng thép (hãy tăng tiết diện hoặc mác bê tông), "
    "không thiết kế được các phần tử: ";

// Before the list of the members with concrete design data that the run
// does not design, each with its reason ("12 (dầm tiết diện tròn không được
// thiết kế)", "; " between, "." after).
inline constexpr const char* kUndesignedMembersText = "Không thiết kế các phần tử sau: ";

// The notice that names the members left undesigned for want of materials.
inline constexpr const char* kMissingMaterialsText =
    "Không thiết kế được các phần tử sau vì mác bê tông hoặc nhóm cốt thép không có trong bảng vật liệu: ";

}  // namespace zeb
