// The main program's hand-over files read back by the frame drawing
// program's own readers: every position, size, mark and count of the
// drawing records arrives where the reader looks for it.

#include <cmath>

#include <gtest/gtest.h>

#include "cad/tests/dxf_audit.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/notice.h"
#include "core/progress.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/frame_fixture.h"
#include "drawingdata/tests/frame_records_fixture.h"
#include "framesheet/drawing_parameters.h"
#include "framesheet/export_driver.h"
#include "framesheet/frame_data_reader.h"
#include "framesheet/frame_schedule.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

// The schedule rows through the frame drawing program's reader, after
// checking that the count line announces exactly the rows that follow.
bool ReadScheduleRows(const std::string& path, std::vector<FrameScheduleRow>& rows) {
  std::vector<std::string> lines;
  return ReadAllLines(path, lines) && lines.size() >= 2 && std::stoul(lines[1]) + 2 == lines.size() &&
         ReadFrameScheduleFile(path, rows);
}

// Writes the frame's three files in a fresh folder and reads the data file
// back into `run`, whose BaseName is the files' common base.
bool WriteAndRead(Model& m, const std::string& test, FrameSheetRun& run) {
  const std::filesystem::path folder = FrameTestFolder(test);
  m.ModelPath = (folder / "KHUNG.S2K").string();
  run.BaseName = (folder / "KHUNG1").string();
  return WriteFrameDrawingFiles(m, 1).written && ReadFrameDrawingData(run);
}

// The frame drawing program's whole run on the files, started as the frame
// drawing command will start it: qixin.sys names the `.tsv`. Its status, 0
// when the drawing is written.
int DrawFrame(const Model& m) {
  const std::filesystem::path folder = std::filesystem::path(m.FrameDataPaths[2]).parent_path();
  WriteLines(folder / "qixin.sys", {m.FrameDataPaths[2]});
  FrameSheetRun run;
  return D1Click(run, folder);
}

// The records as the reader must see them: positions from the origin in
// metres, diameters and spacings in mm.
void ExpectSameFrame(const Model& m, const FrameSheetRun& run) {
  const double ox = m.FrameOriginX, oz = m.FrameOriginZ, toMetres = LengthUnitFactor(m.LengthUnit, kLengthM);
  auto near = [toMetres](double read, double inModelUnit) {
    const double written = inModelUnit * toMetres;
    return std::abs(read - written) <= 0.0005 + 1e-9 * std::abs(written);
  };
  ASSERT_EQ(run.FrameBeamCount(), static_cast<int>(m.ContinuousBeamCount()));
  ASSERT_EQ(run.FrameColumnCount(), static_cast<int>(m.ColumnStackCount()));
  for (int i = 1; i <= run.FrameBeamCount(); ++i) {
    const KDamlt& b = m.ContinuousBeams[i];
    const FrameBeamRecord& r = run.FrameBeams[i];
    EXPECT_TRUE(near(r.Level, b.LeftJoint.PlaneV - oz)) << i;
    EXPECT_TRUE(near(r.X1, b.LeftJoint.PlaneU - b.LeftExtension - ox)) << i;
    EXPECT_TRUE(near(r.X2, b.RightJoint.PlaneU + b.RightExtension - ox)) << i;
    EXPECT_TRUE(near(r.Z2, b.RightJoint.PlaneV - oz)) << i;
    EXPECT_EQ(r.SectionKind, 1);
    EXPECT_TRUE(near(r.SectionDepth, b.Spans[1].Section.Depth)) << i;
    EXPECT_TRUE(near(r.SectionWidth, b.Spans[1].Section.Width)) << i;
    EXPECT_TRUE(std::abs(r.HeadValues[3] - 0.1) < 1e-9 && std::abs(r.HeadValues[4] - 0.1) < 1e-9) << i;
    ASSERT_EQ(r.MainBarCount(), static_cast<int>(b.MainBarCount()));
    for (int j = 1; j <= r.MainBarCount(); ++j) {
      const BarRow& w = b.MainBars[j];
      const FrameBarRow& g = r.MainBars[j];
      EXPECT_EQ(g.Mark, static_cast<int>(w.Mark));
      EXPECT_EQ(g.Diameter, std::lround(w.Diameter * 10));
      EXPECT_TRUE(near(g.Start, w.StartU) && near(g.End, w.EndU)) << i << " " << j;
      EXPECT_EQ(g.Count, static_cast<int>(w.BarCount));
      EXPECT_EQ(g.PositionCode, w.Layer);
    }
    ASSERT_EQ(r.ExtraBarCount(), static_cast<int>(b.ConstructiveBarCount()));
    for (int j = 1; j <= r.ExtraBarCount(); ++j) EXPECT_EQ(r.ExtraBars[j].Value, static_cast<int>(b.ConstructiveBars[j].Mark));
    ASSERT_EQ(r.StirrupZoneCount(), static_cast<int>(b.StirrupZoneCount()));
    for (int j = 1; j <= r.StirrupZoneCount(); ++j) {
      EXPECT_EQ(r.StirrupZones[j].Mark, static_cast<int>(b.StirrupZones[j].Mark));
      EXPECT_EQ(r.StirrupZones[j].Spacing, std::lround(b.StirrupZones[j].Spacing * 10));
      EXPECT_TRUE(near(r.StirrupZones[j].End, b.StirrupZones[j].EndU));
    }
    ASSERT_EQ(r.SupportCount(), static_cast<int>(b.SupportCount()));
    for (int j = 1; j <= r.SupportCount(); ++j) {
      EXPECT_TRUE(near(r.Supports[j].FaceLeft, b.Supports[j].LeftFace - ox)) << i << " " << j;
      EXPECT_TRUE(near(r.Supports[j].AxisX, b.Supports[j].AxisU - ox)) << i << " " << j;
      EXPECT_TRUE(near(r.Supports[j].FaceRight, b.Supports[j].RightFace - ox)) << i << " " << j;
    }
  }
  for (int c = 1; c <= run.FrameColumnCount(); ++c) {
    const KCot& s = m.ColumnStacks[c];
    const kclt& r = run.FrameColumns[c];
    EXPECT_TRUE(near(r.X, s.AxisOffset)) << c;
    EXPECT_EQ(r.AxisName, s.AxisIndex ? m.FrameAxes[s.AxisIndex].Name : "1");
    ASSERT_EQ(r.SegmentCount(), static_cast<int>(s.SegmentCount()));
    for (int k = 1; k <= r.SegmentCount(); ++k) {
      const ColumnSegment& w = s.Segments[k];
      const FrameColumnSegment& g = r.Segments[k];
      const bool round = w.Section.Shape == kShapeRound;
      EXPECT_EQ(g.Kind, round ? 2 : 1);
      EXPECT_TRUE(near(g.Size1, round ? w.Section.OuterDiameter : w.Section.Depth)) << c << " " << k;
      EXPECT_TRUE(near(g.Size2, round ? 0.0f : w.Section.Width)) << c << " " << k;
      EXPECT_TRUE(near(g.UndersideLevel, w.TopLevel - w.BeamDepth - oz)) << c << " " << k;
      EXPECT_TRUE(near(g.TopLevel, w.TopLevel - oz)) << c << " " << k;
      EXPECT_TRUE(near(g.Offset, w.AxisOffset)) << c << " " << k;
    }
    ASSERT_EQ(r.MainBarCount(), static_cast<int>(s.MainBarCount()));
    for (int j = 1; j <= r.MainBarCount(); ++j) {
      EXPECT_EQ(r.MainBars[j].Mark, static_cast<int>(s.MainBars[j].Mark));
      EXPECT_EQ(r.MainBars[j].Count, static_cast<int>(s.MainBars[j].BarCount));
      EXPECT_TRUE(near(r.MainBars[j].End, s.MainBars[j].EndU));
    }
    ASSERT_EQ(r.TieZoneCount(), static_cast<int>(s.TieZoneCount()));
    for (int j = 1; j <= r.TieZoneCount(); ++j) {
      EXPECT_EQ(r.TieZones[j].Mark, static_cast<int>(s.TieZones[j].Mark));
      EXPECT_EQ(r.TieZones[j].Diameter, std::lround(s.TieZones[j].Diameter));
    }
  }
}

TEST(FrameFilesRoundTrip, TheTwoBayFrameReadsBackWhole) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m = testing::Frame2x2();
  FrameSheetRun run;
  ASSERT_TRUE(WriteAndRead(m, "round_trip_m", run)) << ::testing::PrintToString(notices.notices);
  ExpectSameFrame(m, run);
  EXPECT_EQ(run.ModeWord, "dam");
  EXPECT_EQ(run.FrameColumns[2].AxisName, "1");  // the stack without an axis
  EXPECT_EQ(run.FrameColumns[2].Segments[1].Kind, 2);

  FrameDrawingParameters p;
  SetDxfTableDefaults(p);
  ASSERT_TRUE(ReadLayerSection(p, m.FrameDataPaths[2]));
  EXPECT_EQ(p.FrameScale, 20);
  EXPECT_EQ(p.SectionScale, 20);
  EXPECT_EQ(p.TextHeight, 2.5);
  EXPECT_EQ(p.LayerNames[2], "Thep");
  EXPECT_EQ(p.LayerColours[5], 8);

  EXPECT_EQ(DrawFrame(m), 0) << ::testing::PrintToString(notices.notices);
  EXPECT_TRUE(std::filesystem::exists(StripExtension(m.FrameDataPaths[0]) + ".dxf"));
}

TEST(FrameFilesRoundTrip, TheScheduleGivesMarksCountsAndCutLengths) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m = testing::Frame2x2();
  FrameSheetRun run;
  ASSERT_TRUE(WriteAndRead(m, "round_trip_tkt", run)) << ::testing::PrintToString(notices.notices);
  std::vector<FrameScheduleRow> rows;
  ASSERT_TRUE(ReadScheduleRows(m.FrameDataPaths[1], rows));
  struct Expect {
    int mark, shape, diameter, count, cut;
  } expected[] = {
      {1, 3, 18, 5, 13000},  // 12200 + 400 + 400; 2 in beam 1, 3 in beam 2
      {2, 1, 16, 2, 12200},
      {5, 2, 14, 2, 6550},   // 6200 + the 350 bend at its right end
      {3, 1, 12, 2, 12200},
      {4, 4, 6, 31, 1340},   // 2 x (450 + 170 + 50); 16 + 15 stirrups
      {6, 1, 20, 8, 9400},
      {9, 2, 16, 4, 4300},
      {7, 4, 6, 11, 1200},   // 2 x (300 + 250 + 50)
      {8, 5, 8, 20, 1005},   // 320 x pi = 1005.3
  };
  ASSERT_EQ(rows.size(), std::size(expected) + 1);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const FrameScheduleRow& r = rows[i + 1];
    EXPECT_EQ(r.Mark, expected[i].mark) << i;
    EXPECT_EQ(r.ShapeCode, expected[i].shape) << i;
    EXPECT_EQ(r.Diameter, expected[i].diameter) << i;
    EXPECT_EQ(r.Count, expected[i].count) << i;
    EXPECT_EQ(r.CutLength, expected[i].cut) << i;
  }
}

TEST(FrameFilesRoundTrip, CoordinatesInMillimetresReadBackInMetres) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m = testing::FrameInMillimetres();
  // Stack 3 stands one storey, to 5.1 m: its bars end there, not at the
  // fixture's 10.9 m, more than twice its height, which the reader refuses
  // as a place far outside the column.
  ASSERT_EQ(m.ColumnStacks[3].MainBarCount(), 1u);
  m.ColumnStacks[3].MainBars[1].EndU = 5100;
  FrameSheetRun run;
  ASSERT_TRUE(WriteAndRead(m, "round_trip_mm", run)) << ::testing::PrintToString(notices.notices);
  ExpectSameFrame(m, run);
  EXPECT_EQ(run.FrameBeams[1].Supports[3].AxisX, 24.2);  // 24000 - (-200) mm
  EXPECT_EQ(run.FrameColumns[1].Segments[2].Offset, -0.125);
}

// One frame given in m, cm and mm is one drawing: the same DXF, whose
// sizes are those of the frame in metres (a bay of 6 m, not 600 or 6000).
TEST(FrameFilesRoundTrip, TheSameFrameInEveryLengthUnitGivesTheSameDrawing) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  std::string inMetres;
  for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
    Model m = testing::Frame2x2();
    testing::ExpressLengthsIn(m, unit);
    FrameSheetRun run;
    ASSERT_TRUE(WriteAndRead(m, "units_" + std::to_string(unit), run)) << ::testing::PrintToString(notices.notices);
    EXPECT_EQ(run.FrameBeams[1].Supports[2].AxisX, 6.2);  // 6 - (-0.2) m
    ASSERT_EQ(DrawFrame(m), 0) << ::testing::PrintToString(notices.notices);
    std::string drawing;
    ASSERT_TRUE(ReadFileText(StripExtension(m.FrameDataPaths[0]) + ".dxf", drawing));
    const DxfAudit audit = AuditDxfFile(StripExtension(m.FrameDataPaths[0]) + ".dxf");
    if (audit.ezdxfRan) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
    if (unit == kLengthM) inMetres = drawing;
    EXPECT_TRUE(SameLines(drawing, inMetres)) << int(unit);
  }
}

// A one-bay portal as the builders lay it out from the model, every length of
// the model given in `unit`: columns 0.3 x 0.4 (0.4 along the frame) on
// x = 0.3 and 3.0, 3.6 high, a 0.3 x 0.6 beam between their tops. The clear
// span is 2.7 - 0.4 = 2.3 m, a quarter of it 57.5 cm: a tie. In metres the
// singles make it 3.0 - 0.3000000119 - 0.4000000060 = 2.2999999821, a
// quarter 57.4999996 cm; in cm and mm it is 57.5 exactly.
Model PortalIn(std::uint8_t unit) {
  const float k = unit == kLengthCm ? 100.0f : unit == kLengthMm ? 1000.0f : 1.0f;
  testing::FrameFixture f;
  f.Column(0.3f, 0, 3.6f);
  f.Column(3.0f, 0, 3.6f);
  f.Beam(0.3f, 3.0f, 3.6f);
  f.SetFrame(0);
  f.model.FrameSpecs[1].FrameScaleIndex = 5;
  f.model.FrameSpecs[1].SectionScaleIndex = f.model.FrameSpecs[1].TextHeightIndex = 1;
  Model& m = f.model;
  m.LengthUnit = unit;
  for (KNode& n : m.Nodes) n.X *= k, n.Y *= k, n.Z *= k;
  for (std::size_t e = 1; e < m.Elements.size(); ++e) {
    Kpt& el = m.Elements[e];
    el.CoverA1 *= k, el.CoverA2 *= k;
    for (std::size_t s = 1; s < el.Sections.size(); ++s) el.Sections[s].Width *= k, el.Sections[s].Depth *= k;
    for (std::size_t s = 0; s < el.Positions.size(); ++s) el.Positions[s] *= k;
    for (int s = 1; s <= 3; ++s) el.RcResults->StationResults[s].AsA1 = 4, el.RcResults->StationResults[s].ColAsA1 = 6;
  }
  PrepareFrameDrawingData(m);
  return m;
}

// The portal in m, cm and mm is one frame: the same stirrup zones (a
// quarter of 230 cm, 57.5, to the even 58 cm: 580 / 1140 / 580 mm) and the
// same drawing, entity for entity.
TEST(FrameFilesRoundTrip, AQuarterSpanOnATieIsTheSameZoneAndDrawingInEveryUnit) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  std::string inMetres;
  for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
    SCOPED_TRACE(int(unit));
    Model m = PortalIn(unit);
    ASSERT_EQ(m.ContinuousBeamCount(), 1u);
    FrameSheetRun run;
    ASSERT_TRUE(WriteAndRead(m, "tie_" + std::to_string(unit), run)) << ::testing::PrintToString(notices.notices);
    // The beam runs from the left column's outer face, x = 0.1 from the
    // origin at 0.1 .. : its zones from the faces 0.4 and 2.7 m.
    const std::vector<FrameTieZoneRow>& zones = run.FrameBeams[1].StirrupZones;
    ASSERT_EQ(zones.size(), 4u);
    EXPECT_NEAR(zones[1].End - zones[1].Start, 0.58, 1e-9);
    EXPECT_NEAR(zones[2].End - zones[2].Start, 1.14, 1e-9);
    EXPECT_NEAR(zones[3].End - zones[3].Start, 0.58, 1e-9);
    ASSERT_EQ(DrawFrame(m), 0) << ::testing::PrintToString(notices.notices);
    std::string drawing;
    ASSERT_TRUE(ReadFileText(StripExtension(m.FrameDataPaths[0]) + ".dxf", drawing));
    if (unit == kLengthM) inMetres = drawing;
    const std::vector<std::string> a = SplitLines(inMetres), b = SplitLines(drawing);
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(b[i], a[i]) << "line " << i + 1;
  }
}

// The frame as the builders make it from a designed portal (two columns of
// 3.6 m, a beam of 6 m, metres), handed over and read back.
TEST(FrameFilesRoundTrip, APortalBuiltFromTheModelIsHandedOverWhole) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  testing::FrameFixture f;
  f.Column(0, 0, 3.6f);
  f.Column(6, 0, 3.6f);
  f.Beam(0, 6, 3.6f);
  for (std::size_t e = 1; e < f.model.Elements.size(); ++e)
    for (int s = 1; s <= 3; ++s) {
      auto& d = f.model.Elements[e].RcResults->StationResults[s];
      d.AsA1 = 4, d.AsA2 = 5, d.ColAsA1 = 6;
    }
  f.SetFrame(0);
  f.model.FrameSpecs[1].FrameScaleIndex = 5;
  f.model.FrameSpecs[1].SectionScaleIndex = f.model.FrameSpecs[1].TextHeightIndex = 1;
  PrepareFrameDrawingData(f.model);
  Model& m = f.model;
  ASSERT_EQ(m.ContinuousBeamCount(), 1u);
  ASSERT_EQ(m.ColumnStackCount(), 2u);

  FrameSheetRun run;
  ASSERT_TRUE(WriteAndRead(m, "round_trip_portal", run)) << ::testing::PrintToString(notices.notices);
  ExpectSameFrame(m, run);
  // The beam spans the outer faces of the two columns (0.4 deep along the
  // frame): from -0.2 to 6.2, drawn from the origin at its left end.
  EXPECT_EQ(run.FrameBeams[1].X1, 0);
  EXPECT_EQ(run.FrameBeams[1].X2, 6.4);
  EXPECT_EQ(run.FrameBeams[1].Level, 3.6);
  EXPECT_EQ(run.FrameColumns[2].Segments[1].UndersideLevel, 3.0);  // under the 0.6 beam

  // Every bar and stirrup of the records is counted once in the schedule.
  std::vector<FrameScheduleRow> rows;
  ASSERT_TRUE(ReadScheduleRows(m.FrameDataPaths[1], rows));
  std::uint64_t recorded = 0, scheduled = 0;
  for (std::size_t i = 1; i <= m.ContinuousBeamCount(); ++i) {
    const KDamlt& b = m.ContinuousBeams[i];
    for (std::size_t j = 1; j <= b.MainBarCount(); ++j) recorded += b.MainBars[j].BarCount;
    for (std::size_t j = 1; j <= b.ConstructiveBarCount(); ++j) recorded += b.ConstructiveBars[j].BarCount;
    for (std::size_t j = 1; j <= b.StirrupZoneCount(); ++j) recorded += b.StirrupZones[j].StirrupCount;
  }
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    const KCot& s = m.ColumnStacks[c];
    for (std::size_t j = 1; j <= s.MainBarCount(); ++j) recorded += s.MainBars[j].BarCount;
    for (std::size_t j = 1; j <= s.TieZoneCount(); ++j) recorded += s.TieZones[j].StirrupCount;
  }
  for (std::size_t i = 1; i < rows.size(); ++i) scheduled += static_cast<std::uint64_t>(rows[i].Count);
  EXPECT_EQ(scheduled, recorded);
  EXPECT_GT(recorded, 0u);
  // The builders never share a mark across row kinds: one row per mark.
  EXPECT_EQ(rows.size() - 1, m.ScheduleMarkCount);

  FrameDrawingParameters p;
  SetDxfTableDefaults(p);
  ASSERT_TRUE(ReadLayerSection(p, m.FrameDataPaths[2]));
  EXPECT_EQ(p.FrameScale, 50);

  EXPECT_EQ(DrawFrame(m), 0) << ::testing::PrintToString(notices.notices);
  EXPECT_TRUE(std::filesystem::exists(StripExtension(m.FrameDataPaths[0]) + ".dxf"));
}

}  // namespace
}  // namespace zeb
