#pragma once

// The member drawing program's records: the continuous beams and column
// stacks of one member file, as its readers place them in the drawing plane,
// and the run that holds them. Lengths are metres, angles degrees, bar
// diameters and spacings millimetres. Every table is 1-based with entry 0
// unused; its count is its size less one, and the tables grow with the file
// (no fixed limit of members, spans, rows or axes).

#include <array>
#include <string>
#include <vector>

namespace zeb {

// One main bar row, or one stirrup or tie zone.
struct MemberBarRow {
  int RowNumber = 0;    // 1.. in the main-bar list; MainBarCount + 1.. in the zone list
  int Diameter = 0;     // mm
  int Layer = 0;        // position code of a main bar (1 top, 2 second top, 3 second bottom, 4 bottom, 5 web)
  int BarCount = 0;
  int StartSpan = 0;    // span (segment) in which the bar or zone starts
  int EndSpan = 0;
  int BarKind = 0;      // columns: the layout of the main-bar line, 0 or 1
  int TopBarMark = 0;   // beams: -1, -2 or -4 for rows of Layer 1, 0 otherwise
  int Spacing = 0;      // mm
  double StartOffset = 0;  // m from the start of StartSpan
  double EndOffset = 0;    // m from the start of EndSpan
  // Columns, rows of Layer 2 or 3 (set by MarkColumnBarRuns): 0 when the row
  // opens its run above segment 1, so starter bars stand below it; 1 for
  // every other row.
  int NoStarter = 0;
  // Columns: 1 for a row of Layer 2 or 3 that no later row of its code
  // continues (no lap above it); 0 otherwise.
  int LastOfType = 0;
};

// One cut through a beam: where it is and which drawn section shows it.
struct SectionCut {
  double CutStation = 0;  // m along the beam, as SpanX1/SpanX2
  double CutLevel = 0;    // SpanZ1 of the cut span (m)
  int CutNumber = 0;      // 1.. the section drawn for this cut
};

// The bars of one group of a section: one main-bar row, or zeros.
struct SectionBarGroup {
  int Count = 0;
  int Mark = 0;
  int Diameter = 0;  // mm
};

// One distinct cross-section of a beam. Lengths are metres. BarGroups is
// indexed by the group 1..9 (entry 0 unused): 1 main top bars, 2 single top
// bar, 3 second top layer, 4 additional top bars, 5 main bottom bars, 6
// single bottom bar, 7 second bottom layer, 8 additional bottom bars, 9 web.
struct BeamSectionRow {
  double Width = 0;
  double Height = 0;
  double LeftSlabTop = 0;         // depth of the slab top below the beam top
  double RightSlabTop = 0;
  double LeftSlabThickness = 0;   // 0: no slab stub on that side
  double RightSlabThickness = 0;
  std::array<SectionBarGroup, 10> BarGroups{};
  int StirrupMark = 0;
  int StirrupDiameter = 0;  // mm
  int StirrupSpacing = 0;   // mm
};

// The bars of one kind of a column section: one main-bar row, or zeros.
struct ColumnBarSlot {
  int BarCount = 0;
  int RowNumber = 0;
  int Diameter = 0;  // mm
  bool operator==(const ColumnBarSlot&) const = default;
};

// The tie zone of a column section.
struct ColumnTieSlot {
  int RowNumber = 0;
  int Diameter = 0;  // mm
  int Spacing = 0;   // mm
};

// One distinct cross-section of a column. Lengths are metres.
struct ColumnSection {
  double Width = 0;   // across the drawing plane; 0 marks a circular section
  double Depth = 0;   // in the drawing plane; the diameter of a circular section
  ColumnBarSlot RoundBars;   // kind 0: bars over the four faces
  ColumnBarSlot FaceBars;    // kind 1, Layer 1: on the two faces
  ColumnBarSlot InnerBars;   // kind 1, Layer 2: an inner pair of lines
  ColumnBarSlot CentreBars;  // kind 1, Layer 3: on the centre line
  ColumnBarSlot DepthBars;   // kind 1, Layer 4: between the corners of the two faces along the depth
  ColumnBarSlot DepthInnerBars;  // kind 1, Layer 5: the inner row of those faces
  ColumnTieSlot Tie;
  int Number = 0;
};

// One row of a steel schedule. Lengths are metres except HookStart of a
// stirrup, which is its hook allowance in mm.
struct MemberScheduleRow {
  int Mark = 0;
  int Shape = 0;     // a main bar's Layer 1..5; 6 closed stirrup or tie; 7 circular tie
  int Diameter = 0;  // mm
  int Count = 0;
  int Kind = 0;      // columns: the bar row's BarKind
  double StraightLength = 0;  // main bars with anchorages; a stirrup's height side
  double SideLength = 0;      // a stirrup's width side
  double HookStart = 0;       // a top bar's leg at the start; a stirrup's hooks (mm)
  double HookEnd = 0;         // a top bar's leg at the end
  double TotalLength = 0;     // one bar
  double Weight = 0;          // kg, set when the row is drawn
};

// One axis under a member.
struct truc_kt {
  std::string AxisName;
  double AxisOffset = 0;  // m
  int AxisSpan = 0;
};

// One continuous beam; per-span vectors are indexed by span 1..SpanCount().
struct dam_l_t {
  std::string Name;
  double Level = 0;
  int Quantity = 0;
  std::vector<double> SupportWidthStart{0}, SupportWidthEnd{0};
  std::vector<double> SpanSectionValue1{0}, SpanSectionValue2{0}, SpanSectionValue3{0}, SpanSectionValue4{0};
  std::vector<double> BeamAxisRaise{0};
  std::vector<double> SpanX1{0}, SpanZ1{0}, SpanX2{0}, SpanZ2{0};
  std::vector<double> SectionWidth{0}, SectionHeight{0};
  std::vector<double> SpanAngle{0}, SpanLength{0};
  std::vector<MemberBarRow> MainBars{MemberBarRow{}};
  std::vector<MemberBarRow> StirrupZones{MemberBarRow{}};
  std::vector<truc_kt> Axes{truc_kt{}};

  // Work areas of the drawing, filled for each output file.
  std::vector<SectionCut> SectionCuts{SectionCut{}};             // 3 per span: start, middle, end
  std::vector<BeamSectionRow> SectionRows{BeamSectionRow{}};     // the distinct sections
  std::vector<MemberScheduleRow> BeamScheduleRows{MemberScheduleRow{}};
  double SectionAreaRight = 0;  // drawing units: right edge of the drawn sections; 0 when none drawn
  // Drawing units, set in the beam file by PlaceBeamChains: how far the chains
  // and bubbles under the beam stand lower, and the line of its bars'
  // extension dimensions higher, to keep clear of its callouts and cut numbers.
  double UnderDrop = 0, ExtensionDimLift = 0;
  double SectionAreaWidth = 0;  // drawing units
  double WeightUpTo10 = 0, WeightUpTo18 = 0, WeightOver18 = 0;  // kg of the schedule rows by diameter class

  int SpanCount() const { return static_cast<int>(SpanX1.size()) - 1; }
  int SectionCount() const { return static_cast<int>(SectionRows.size()) - 1; }
  int BeamScheduleRowCount() const { return static_cast<int>(BeamScheduleRows.size()) - 1; }
  int MainBarCount() const { return static_cast<int>(MainBars.size()) - 1; }
  int StirrupZoneCount() const { return static_cast<int>(StirrupZones.size()) - 1; }
  int AxisCount() const { return static_cast<int>(Axes.size()) - 1; }
};

// One column stack; per-segment vectors are indexed by segment 1..SegmentCount()
// (segment 1 at the bottom).
struct cot_l_t {
  std::string Name;
  std::vector<double> SegX1{0}, SegZ1{0}, SegX2{0}, SegZ2{0};
  std::vector<double> SegSectionWidth{0}, SegSectionDepth{0};
  std::vector<double> SegAngle{0}, SegLength{0}, SegLengthCopy{0};
  std::vector<double> LeftBeamDepth{0}, RightBeamDepth{0}, SegAxisOffset{0};
  int Quantity = 0;
  std::vector<MemberBarRow> MainBars{MemberBarRow{}};
  std::vector<MemberBarRow> Ties{MemberBarRow{}};
  std::vector<truc_kt> Axes{truc_kt{}};  // only Axes[1] is read

  // Work areas of the drawing, filled for each output file.
  std::vector<SectionCut> SectionCuts{SectionCut{}};  // one per segment
  std::vector<ColumnSection> Sections{ColumnSection{}};  // the distinct sections
  std::vector<MemberScheduleRow> ColumnScheduleRows{MemberScheduleRow{}};
  double SectionAreaRight = 0;  // drawing units
  double SectionsDrawnRight = 0;  // drawing units: right edge of its sections and their dimensions as drawn
  double WeightUpTo10 = 0, WeightUpTo18 = 0, WeightOver18 = 0;  // kg of the schedule rows by diameter class

  int SegmentCount() const { return static_cast<int>(SegX1.size()) - 1; }
  int MainBarCount() const { return static_cast<int>(MainBars.size()) - 1; }
  int TieZoneCount() const { return static_cast<int>(Ties.size()) - 1; }
  int ColumnSectionCount() const { return static_cast<int>(Sections.size()) - 1; }
  int ColumnScheduleRowCount() const { return static_cast<int>(ColumnScheduleRows.size()) - 1; }
};

// The drawing tables of one file; SetDefaultDrawingTables fills them. Entry 0
// of each list is unused.
struct MemberDrawingTables {
  std::vector<std::string> LayerNames{""}, LayerLinetypes{""};
  std::vector<int> LayerColors{0};
  std::vector<std::string> LinetypeNames{""}, LinetypeTexts{""};
  std::vector<std::string> StyleNames{""}, StyleFonts{""}, StyleBigFonts{""};
  std::vector<int> StyleFlags{0};  // STYLE code 70
  std::vector<double> StyleWidthFactors{0};
  std::vector<std::string> DimStyleNames{""};
  std::vector<double> DimScales{0}, DimArrowSizes{0}, DimTextHeights{0};
  double LabelTextHeight = 0;  // drawing units: level, axis and callout texts
  int DrawingScale = 0;        // elevations at 1:DrawingScale
  int SectionScale = 0;        // cross-sections at 1:SectionScale
};

// One run of the member drawing program.
struct MemberSheetRun {
  std::string MemberFilePath;    // the first line of zeb.sys
  std::string SettingsFilePath;  // derived from MemberFilePath; never read
  int MemberBeamCount = 0;       // from line 2 of the member file
  int MemberColumnCount = 0;
  int MemberDrawMode = 0;        // 0: beams and columns in two files; 1: one file
  std::vector<dam_l_t> MemberBeams{dam_l_t{}};
  std::vector<cot_l_t> MemberColumns{cot_l_t{}};
  std::string CombinedTitle;     // mode 1: the first word of line 3
  int CombinedValue = 0;         // mode 1: the integer after it
  MemberDrawingTables tables;
  int DimensionBlockCount = 0;   // running number of the anonymous dimension blocks
  // The one-file drawing: the cuts and distinct sections of all beams, and
  // the one merged schedule with its weights by diameter class (kg).
  std::vector<SectionCut> CombinedCuts{SectionCut{}};
  std::vector<BeamSectionRow> CombinedSections{BeamSectionRow{}};
  // The cuts of all columns (one per segment, column 1's first) and their
  // distinct sections, numbered on after the beams' sections.
  std::vector<SectionCut> CombinedColumnCuts{SectionCut{}};
  std::vector<ColumnSection> CombinedColumnSections{ColumnSection{}};
  std::vector<MemberScheduleRow> ScheduleList{MemberScheduleRow{}};
  double CombinedWeightUpTo10 = 0, CombinedWeightUpTo18 = 0, CombinedWeightOver18 = 0;
};

}  // namespace zeb
