#pragma once

// A space column with bars on all four faces, designed by its code's worker
// and made into the frame drawing's data, for the tests that follow its bars
// into the drawings' schedules.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/notice.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/column_design_fixture.h"
#include "drawingdata/tests/frame_fixture.h"
#include "drawingdata/tests/slv_column_block.h"

namespace zeb::testing {

// A space column: 50 x 50 cm, 3 m under a 6 m beam 30 x 60 in plane XZ
// of a space model, N 150 T with `moment` T.m about both axes, bars of 10
// to 18 mm, covers 4 cm, under `code` (1 or 4), lengths in metres times
// `unit` (1, 100 or 1000: a model in m, cm or mm). Designed and prepared
// as Drawings > Frame prepares it; the frame's refusal, empty when it is
// drawn.
inline std::string PrepareFourFaceColumn(FrameFixture& f, int code, float unit, const std::filesystem::path& folder,
                                         float moment) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  f.model.ProblemKind = kProblemSpace;
  f.model.ForceUnit = kForceT;
  f.model.DesignCode = static_cast<std::uint8_t>(code);
  f.model.CombinedColumnCount = 6;
  f.model.LengthUnit = unit == 100 ? kLengthCm : unit == 1000 ? kLengthMm : kLengthM;
  const std::uint32_t c = f.Column(0, 0, 3 * unit);
  f.Beam(0, 6 * unit, 3 * unit, FrameFixture::Rect(0.3f * unit, 0.6f * unit));
  Kpt& e = f.model.Elements[c];
  const KSection rect = FrameFixture::Rect(0.5f * unit, 0.5f * unit);
  e.Sections = {KSection{}, rect, rect, rect};
  if (DesignColumnUnderOneRow(f, c, code, -150, moment, moment, 7, unit) != FrameWorkerOutcome::kDesigned)
    return "not designed";
  f.model.ModelPath = (folder / "house.S2K").string();
  f.SetFrame(0);
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(f.model);
  return FrameSectionRefusal(f.model);
}

// The weight (kg) of `count` bars of d mm, each `metres` long: 0.00617 d^2
// kg a metre (7850 kg/m3 x pi d^2 / 4).
inline double HandBarWeight(int count, double metres, int d) { return count * metres * 0.00617 * d * d; }

}  // namespace zeb::testing
