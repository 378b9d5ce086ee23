#pragma once

// The frame that the frame drawing program draws, as its data reader fills it
// from the frame drawing data file `<base>.slv`, and the run-wide names of one
// run. Lengths are metres in the frame's own plane (x along the frame from its
// origin, z the level); bar diameters and spacings millimetres. Tables are
// 1-based, entry 0 unused (a column's segment 0 stands for the ground below
// its first segment); the counts are the tables' sizes less one.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framesheet/drawing_parameters.h"

namespace zeb {

// Main (longitudinal) bars of a beam or a column.
struct FrameBarRow {
  int Mark = 0;          // the bar's mark in the steel schedule
  int Diameter = 0;      // mm
  double Start = 0;      // along the member: x for a beam, level for a column, m
  double End = 0;
  int Count = 0;         // number of bars
  // Beams: 1 top first layer, 2 top second layer, 3 bottom second layer,
  // 4 bottom first layer. Columns: 1 outer layer, 2 inner layer.
  int PositionCode = 0;
};

// Stirrup zones of a beam (three per span), tie zones of a column (three per
// segment).
struct FrameTieZoneRow {
  int Mark = 0;
  int Diameter = 0;  // mm
  double Start = 0;  // m, along the member
  double End = 0;
  int Spacing = 0;   // mm
};

// Constructive bars of a beam: kept as written, only their number is drawn.
struct FrameExtraBarRow {
  int Value = 0;     // the first value as written
  int Diameter = 0;  // mm
};

// A column under a beam.
struct FrameSupport {
  double FaceLeft = 0;   // first number of the row
  double AxisX = 0;      // second
  double FaceRight = 0;  // third
};

// One continuous beam.
struct FrameBeamRecord {
  double Level = 0;
  double X1 = 0, Z1 = 0;  // left end of the axis
  double X2 = 0, Z2 = 0;  // right end
  double HeadValues[5] = {};  // 1..4: the numbers of the heading line "D<n> ..."
  int SectionKind = 0;        // 1 rectangular, the one kind the reader takes
  double SectionDepth = 0;    // h, the first size
  double SectionWidth = 0;    // b, the second size
  std::vector<FrameBarRow> MainBars{1};
  std::vector<FrameExtraBarRow> ExtraBars{1};
  std::vector<FrameTieZoneRow> StirrupZones{1};
  std::vector<FrameSupport> Supports{1};

  int MainBarCount() const { return static_cast<int>(MainBars.size()) - 1; }
  int ExtraBarCount() const { return static_cast<int>(ExtraBars.size()) - 1; }
  int StirrupZoneCount() const { return static_cast<int>(StirrupZones.size()) - 1; }
  int SupportCount() const { return static_cast<int>(Supports.size()) - 1; }
};

// One storey segment of a column stack.
struct FrameColumnSegment {
  int Kind = 0;               // 1 rectangular (two sizes), 2 round (diameter, then 0)
  double Size1 = 0, Size2 = 0;
  double TopLevel = 0;        // the storey level
  double UndersideLevel = 0;  // underside of the deepest beam framing in at the top
  double Offset = 0;          // of the segment's centre line from the column axis
};

// One column stack: a column line of the frame through all storeys.
struct kclt {
  double X = 0;          // the column axis
  std::string AxisName;  // "1" when the main program had none
  std::vector<FrameColumnSegment> Segments{1};  // bottom first from 1; 0 is the ground
  std::vector<FrameBarRow> MainBars{1};         // Start and End are levels
  std::vector<FrameTieZoneRow> TieZones{1};

  int SegmentCount() const { return static_cast<int>(Segments.size()) - 1; }
  int MainBarCount() const { return static_cast<int>(MainBars.size()) - 1; }
  int TieZoneCount() const { return static_cast<int>(TieZones.size()) - 1; }
};

// One bar group of a cut section: the main-bar row that the cut meets at
// that place of the section; three zeros when none does.
struct SectionBarGroup {
  int Count = 0;
  int Diameter = 0;  // mm
  int Mark = 0;
  bool operator==(const SectionBarGroup&) const = default;
};

// A distinct beam cross-section that the section sheet draws once. In the
// section cut file the heading values stand on lines 6, 7, 4, 5 (Heading1,
// Heading2, Heading3, Heading4): the beam's heading numbers in their own
// order. Top groups 1 two corner bars, 2 one bar at mid-width, 3 a second row,
// 4 two bars between the corners; the bottom groups alike. Index 0 unused.
struct BeamSectionType {
  double Width = 0;  // b, m
  double Depth = 0;  // h, m
  double Heading1 = 0, Heading2 = 0, Heading3 = 0, Heading4 = 0;
  std::array<SectionBarGroup, 5> TopGroups{};
  std::array<SectionBarGroup, 5> BottomGroups{};
  FrameTieZoneRow Stirrup;  // Mark, Diameter, Spacing; Start and End 0
  int ConstructiveBarCount = 0;  // 2 with a constructive bar row, else 0
  int ConstructiveDiameter = 0;
  int ConstructiveMark = 0;
  int Number = 0;  // 1.. over the beam types
};

// A distinct column cross-section. Size2 0 marks a round one (Size1 its
// diameter). Layer 1 the outer bars, 2 the inner; index 0 unused.
struct ColumnSectionType {
  double Size2 = 0;
  double Size1 = 0;
  // By the rows' position codes: 1 the faces the frame cuts across, 2 their
  // inner row, 4 between the corners of the faces along the frame, 5 their
  // inner row.
  std::array<SectionBarGroup, 6> Layers{};
  FrameTieZoneRow Tie;  // Mark, Diameter, Spacing; Start and End 0
  int Number = 0;  // numbered on after the beam types
};

// A place where a section is cut, marked on the elevation with its type's
// number. Beams: X the cut, Level the beam's top at its left end, Size its
// depth. Columns: X the axis plus the segment's offset, Level the cut, Size
// the segment's first size. Metres.
struct SectionCut {
  double X = 0;
  double Level = 0;
  double Size = 0;
  int TypeNumber = 0;
};

// One bar mark of the frame's steel schedule `<base>.tkt`. Lengths mm.
// Shape 1 straight, 2 one bent leg (Length2), 3 two bent legs (Length2 at
// the start, Length3 at the end), 4 closed rectangular tie (sides Length1
// and Length2), 5 ring (diameter Length1); another code takes Length1 only.
struct FrameScheduleRow {
  int Mark = 0;
  int ShapeCode = 0;
  int Length1 = 0, Length2 = 0, Length3 = 0;
  int Diameter = 0;
  int Count = 0;
  long long CutLength = 0;  // of one bar
};

// A point in drawing units.
struct DimPoint {
  double x = 0, y = 0;
};

// The corners of one beam in the elevation, drawing units: the top and the
// bottom edge at the beam's left (start) and right (end) end.
struct BeamElevationEnd {
  double TopStartX = 0, TopStartY = 0, TopEndX = 0, TopEndY = 0;
  double BottomStartX = 0, BottomStartY = 0, BottomEndX = 0, BottomEndY = 0;
};

// The corners of one storey segment of the column stack being drawn,
// drawing units.
struct ColumnElevationCorner {
  double LeftBottomX = 0, LeftBottomY = 0, RightBottomX = 0, RightBottomY = 0;
  double LeftTopX = 0, LeftTopY = 0, RightTopX = 0, RightTopY = 0;
};

// The four ends last drawn for one main-bar row number of a column: A left
// line lower end, B right lower, C right upper, D left upper.
struct BarEndSlot {
  DimPoint A, B, C, D;
};

// The two drawings of a run: the table and block writers choose the section
// sheet's own dimension style and blocks while it is written.
enum class FrameSheetKind { Elevation, Section };

// The state of one run of the frame drawing program.
struct FrameSheetRun {
  std::vector<FrameBeamRecord> FrameBeams{1};
  std::vector<kclt> FrameColumns{1};

  std::string ParameterFileName;  // the line of qixin.sys: the frame's `.tsv` file
  std::string BaseName;           // ParameterFileName without its file name's extension
  std::string DataFileName;       // BaseName + ".slv"
  std::string ElevationFileName;  // BaseName + ".dxf": the drawing
  std::string ScheduleFileName;   // BaseName + ".tkt"
  FrameSheetKind CurrentSheet = FrameSheetKind::Elevation;
  // The first word of the last beam's level line ("dam"); empty without beams.
  // Upper-cased "DLT" means a frame without column sections.
  std::string ModeWord;

  FrameDrawingParameters Drawing;
  // The "*D" dimension blocks of each drawing, named "*D0" upward; the merge
  // numbers the section sheet's after the elevation's.
  int ElevationBlockCount = 0;
  int SectionBlockCount = 0;
  // The elevation drawing, whole, as its pass made it; written to disk only
  // when the run's drawing is complete.
  std::string ElevationDrawing;
  // The section sheet file, once its pass has written it; empty before.
  std::string SectionSheetFile;

  // What the elevation's drawers share, set while the elevation is drawn.
  // Per beam, 1-based: filled before the first elevation entity.
  std::vector<BeamElevationEnd> BeamElevationEnds{1};
  // Per segment of the column stack being drawn, 1-based.
  std::vector<ColumnElevationCorner> ColumnElevationCorners{1};
  // Per column stack: the inner-layer bar rows drawn so far.
  std::vector<int> InnerBarCounts{1};
  // Per column main-bar row number: its ends as last drawn, kept across
  // stacks for the whole run.
  std::vector<BarEndSlot> BarEndSlots{1};
  // Where the frame title is placed below the elevation; 0 without columns.
  double TitleAnchorX = 0;
  double TitleAnchorY = 0;

  // Where the section cut files are written and read back within the run;
  // when empty, the export makes a private folder for the run and removes it
  // at the end.
  std::filesystem::path WorkFolder;
  // The section cuts of the frame, loaded after the analysis; the elevation's
  // section marks and the section sheet read them. 1-based.
  std::vector<BeamSectionType> BeamSectionTypes{1};
  std::vector<ColumnSectionType> ColumnSectionTypes{1};
  std::vector<SectionCut> BeamSectionCuts{1};
  std::vector<SectionCut> ColumnSectionCuts{1};
  // m3 of the beams (section kind 1) and the columns, summed by the analysis;
  // the steel schedule takes the steel's volume off it.
  double ConcreteVolume = 0;
  // The frame's steel schedule as read from ScheduleFileName. 1-based.
  std::vector<FrameScheduleRow> ScheduleRows{1};
  // The system's beep; nothing in a run without a display.
  std::function<void()> Beep;

  int FrameBeamCount() const { return static_cast<int>(FrameBeams.size()) - 1; }
  int FrameColumnCount() const { return static_cast<int>(FrameColumns.size()) - 1; }
};

}  // namespace zeb
