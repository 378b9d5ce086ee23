#pragma once

// The construction drawing of one foundation, drawn into a drawing document
// that the detail set-up (SetupDetailDrawingStyles) has prepared: the plan
// with piles, dimension chains and the bottom mesh, sections 1-1 and 2-2, the
// general notes and the reinforcement schedule; and the cap diagrams (pile
// numbers or reactions with the bending-moment diagrams).
//
// Drawing units are millimetres: the lengths of the foundation record and
// its pile type (the model's unit) are converted to mm, the bar and tie
// spacings (m) multiplied by 1000; texts are 63 high. Diameters in mm;
// capacities and moments are written in the model's units. Tables (piles,
// stations, position lists, notes) are 1-based with entry 0 unused.
//
//   doc.Reset();
//   SetupDetailDrawingStyles(doc);
//   DrawFoundationDetail(doc, model, foundation, true, 0, 0, kDetailConstruction);

#include <optional>
#include <string>
#include <vector>

#include "cad/document.h"
#include "core/engineering_tables.h"
#include "core/foundation_records.h"
#include "core/model.h"
#include "schedule/schedule.h"

namespace zeb {

// What DrawFoundationDetail draws (the report window's diagram list, 1-based).
enum FoundationDetailMode : int {
  kDetailConstruction = 1,  // plan, sections, notes and schedule
  kDetailMoments = 2,       // outline, pile numbers, moment diagrams
  kDetailReactions = 3,     // outline, largest pile reactions, moment diagrams
  kDetailGroupSettlement = 4,  // nothing (the prepared document stays empty)
  kDetailPileSettlement = 5,   // nothing
};

// The values the steps of one drawing share: the document, a private copy of
// the foundation, the origin (moved by the sections) and what the plan finds
// for the sections and the schedule.
struct FoundationDetailFrame {
  // Takes the pile type and the length unit from the model.
  FoundationDetailFrame(CadDocument& doc, const Model& model, const KMong& foundation,
                        const EngineeringTables& tables, ScheduleState& schedule);

  CadDocument& doc;
  KMong f;
  // The foundation's pile type (a copy); empty for a foundation without
  // piles (a pad footing) or a pile type that does not exist.
  std::optional<Kcoc> pile;
  const EngineeringTables& tables;
  ScheduleState& schedule;
  bool drawSchedule = true;

  double unitMm = 1000;   // mm per length unit of the model (and of the record)
  double unitT = 1;       // tonnes per force unit of the model (the pile type's capacities)
  double x0 = 0, y0 = 0;  // origin of the current view (plan, then each section)
  double h = 63;          // text height
  float d = 0;            // pile size, m
  std::vector<double> PX{0}, PY{0};  // distinct pile positions from the plan's left and bottom edges, mm
  double M = 0, U = 0;    // bottom bar spacings along X and along Y, mm
  double H = 0;           // cap thickness, mm
  std::vector<std::string> DetailNotes{""};  // the general notes, set with section 2-2

  // True for a pile cap: piles, pile stubs and the pile note are drawn.
  // A length of the record (the model's unit, single precision) in mm, to
  // the micrometre.
  double Mm(float length) const;
  bool HasPiles() const { return f.FoundationKind == kFoundationPileCap; }
  std::size_t DetailNoteCount() const { return DetailNotes.size() - 1; }
};

// A bar or tie spacing (m, single precision, as the report window sets it)
// in mm, to the micrometre: 0.2 gives 200, not the single's 200.0000030.
double Millimetres(float metres);

// The bar callout of a mesh: "Ø", the diameter, "a" and the spacing (mm)
// rounded to whole millimetres; `padded` right-aligns the spacing in three
// characters (the plan's form, " 50" for 50 mm).
std::string MeshCalloutText(int diameter, double spacing, bool padded);
// The tie callout: "%%c", the diameter, "a" and the spacing in whole mm.
std::string TieCalloutText(int diameter, double spacing);
// The level of the cap top: "±0.000" at exactly 0, else three decimals
// ("-1.500").
std::string LevelText(float level);

// Outline (colour 7), column (colour 6) and the column's four dimensions.
void DrawFoundationPlanOutline(FoundationDetailFrame& fr);
// Piles (circles or squares of the pile size, colour 3) labelled by
// `labelMode` (0 none, 1 the pile number, 2 its largest reaction with one
// decimal, 78.75 high); then PX and PY (positions closer than 1e-5 m count
// once), the dimension chains below and right of the plan and the section
// marks. Without piles only the overall dimensions and the marks are drawn.
void DrawPilePlan(FoundationDetailFrame& fr, int labelMode);
// Ties and starter bars in plan, the corner break line and the bottom mesh
// inside the corner triangle; nothing when ColumnBarDiameter is 0.
void DrawPlanReinforcement(FoundationDetailFrame& fr);
// Leaders, ticks, bubbles and callouts of the two bottom bar sets.
void DrawPlanBarCallouts(FoundationDetailFrame& fr);

// One pile head centred on x with its top edge at y, width w (mm), in the
// current colour, with its two anchor bars (colour 4).
void DrawPileStub(CadDocument& doc, double x, double y, double w);
// Section 1-1 (the cut along X) 1000 below the plan: moves the origin there
// and sets H. Section 2-2 (along Y) right of the plan: moves the origin to
// (x0 + 1000 SizeX + 1500, y0 + 1000 SizeY + 200) from the plan's origin
// (call it after section 1-1).
void DrawFoundationSection1(FoundationDetailFrame& fr);
void DrawFoundationSection2(FoundationDetailFrame& fr);
// Fills DetailNotes (pile capacities for a pile cap, concrete, steel, lean
// bed) and writes them under section 2-2. False, writing nothing, when
// ConcreteGrade or MainSteelGroup lies outside the material tables.
bool DrawFoundationNotes(FoundationDetailFrame& fr);

// Fills the schedule state's SteelSchedule with one member (FoundationName,
// RepeatCount) and its rows: the two bottom sets, a top row per direction
// whose diameter is not 0, and, when ColumnBarDiameter is not 0, the starter
// bars and the ties. Turns the table mode on; when the frame's schedule
// switch is set, draws the table at scale 25 below the notes of section 2-2,
// then turns the table mode off and empties the schedule.
void FillFoundationSchedule(FoundationDetailFrame& fr);

// The bending-moment diagrams of combination row `row` (1..12): along X below
// the plan (positive moments hang down), along Y right of the plan (positive
// to the right), the largest ordinate 200 mm, the extreme values labelled with
// two decimals. False, drawing nothing, when the row or a station has no
// moment.
bool DrawCapMomentDiagrams(FoundationDetailFrame& fr, int row);

// The combination row (1..12) whose moment diagrams the diagram views draw:
// the first row holding the largest moment in magnitude over the stations
// of both directions; 1 when no row has moments.
int GoverningMomentRow(const KMong& f);

// The mark above the plan of a construction drawing whose foundation failed
// its design (PileCapOk or PadFootingOk not set), followed by why
// (PileCapRefusal, PadFootingRefusal) where that can be told.
inline constexpr const char* kFailedDesignMark = "MÓNG KHÔNG ĐẠT YÊU CẦU - KẾT QUẢ THIẾT KẾ KHÔNG DÙNG ĐƯỢC";

// Draws one foundation in `mode` with the plan's lower-left corner at (x0, y0)
// into a document prepared by SetupDetailDrawingStyles; the caller's record
// is not changed. Mode 1 draws the construction drawing and, when
// `drawSchedule`, the schedule (FoundationSchedule's state unless another is
// given); modes 2 and 3 the outline, the piles of a pile cap and the moment
// diagrams of the governing row (GoverningMomentRow), named under the X
// diagram "Biểu đồ mô men: tổ hợp <row>"; other modes nothing. A construction drawing of a
// foundation that failed its design ends with kFailedDesignMark. Returns false when it stopped early (a pile
// cap whose pile type does not exist, or a design older than its reactions
// or soil data, draws nothing; a grade outside the
// tables stops before the notes; moments missing leave the diagrams out);
// what was drawn stays.
bool DrawFoundationDetail(CadDocument& doc, const Model& model, const KMong& foundation, bool drawSchedule,
                          double x0, double y0, int mode,
                          const EngineeringTables& tables = GlobalEngineeringTables(),
                          ScheduleState& schedule = FoundationScheduleState());

}  // namespace zeb
