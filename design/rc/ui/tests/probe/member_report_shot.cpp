// Pictures of the three member report windows filled with a few members:
// the concrete column window, the element data window and the steel beam
// window. Writes PNG files into the folder given (default: the current
// one); run under a display or Xvfb.

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/rc/ui/member_report_windows.h"

namespace {

using namespace zeb;

// Builds elements at positions 1 to 4 with numbers 101 to 104: columns at 1 and 2, beams at 3 and
// 4. Results are filled in by hand, so no design run is needed before a window reads them.
Model ShotModel() {
  Model m;
  m.LengthUnit = kLengthM;
  m.ForceUnit = kForceT;
  m.DesignCode = kCode5574;
  // Positions are 1-based. Entry 0 is only a placeholder, so three entries make joints 1 and 2,
  // and the one entry put into Elements first makes push_back place the first member at position
  // 1.
  m.Nodes.resize(3);
  m.Nodes[1].Number = 1;
  m.Nodes[2].Number = 2;
  m.Elements.resize(1);
  for (std::uint32_t k = 1; k <= 4; ++k) {
    Kpt e;
    e.Number = 100 + k;
    e.JointI = 1;
    e.JointJ = 2;
    e.Length = 3.6f;
    e.MemberKind = k <= 2 ? kMemberColumn : kMemberBeam;
    e.DesignKind = kDesignConcrete;
    e.Selected = 1;
    e.StationCount = 5;
    e.CoverA1 = e.CoverA2 = 0.03f;
    e.ConcreteGrade = 3;
    e.MainSteelGroup = 2;
    e.StirrupSteelGroup = 1;
    e.StirrupLegs = 2;
    e.StirrupDiameter = 6;
    e.BarArrangement = 1;
    KSection s;
    s.Width = 0.22f;
    s.Depth = 0.4f;
    // Only the last beam is non-prismatic, so the pictures cover a second shape beside the
    // rectangle.
    s.Shape = k == 4 ? kShapeNonPrismatic : kShapeRectangle;
    s.TopFlangeWidth = 0.2f;
    s.FlangeThicknessC = 0.01f;
    s.WebThicknessC = 0.008f;
    s.OKSTRENGTH = s.OKLOCAL = s.OKSTABILITY = 1;
    // Six entries serve five stations, since index 0 is unused. The positions split 3.6 into four
    // steps of 0.9.
    e.Sections.assign(6, s);
    e.Positions = {0, 0, 0.9f, 1.8f, 2.7f, 3.6f};
    KRcResults& r = e.RcResults;
    r.StationResults.resize(6);
    r.StationResults2.resize(6);
    for (std::vector<float>* v : {&r.StirrupSpacing, &r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear,
                                  &r.GoverningAxialA1, &r.GoverningAxialA2})
      v->assign(6, 0.0f);
    e.SteelResults->SteelMaxSigma.assign(6, 0.0f);
    e.SteelResults->SteelMaxTau.assign(6, 0.0f);
    e.SteelResults->SteelSigmaRow.assign(6, ForceRow{});
    e.SteelResults->SteelTauRow.assign(6, ForceRow{});
    for (int j = 1; j <= 5; ++j) {
      r.StationResults[j] = StationDesignResult{};
      // Values that grow with j tell the stations apart in a picture: AsA1 runs from 3 to 7 here,
      // and SteelMaxSigma from 12500 to 14500 below.
      r.StationResults[j].AsA1 = 2.0f + j;
      r.StationResults[j].RatioA1 = 0.002f * j;
      r.StationResults[j].AsA2 = 4.0f;
      r.StationResults[j].RatioA2 = 0.005f;
      r.StationResults[j].AsLimA1 = r.StationResults[j].AsLimA2 = 20;
      r.StationResults[j].ColAsA1 = 3.5f;
      r.StationResults[j].ColRatioA1 = 0.004f;
      r.StationResults[j].ColAsA2 = 3.5f;
      r.StationResults[j].ColRatioA2 = 0.004f;
      r.StirrupSpacing[j] = 15;
      r.GoverningMomentA1[j] = 4.2f * j;
      r.GoverningMomentA2[j] = -8.5f;
      r.GoverningShear[j] = 6.1f;
      r.GoverningAxialA1[j] = -85;
      e.SteelResults->SteelMaxSigma[j] = 12000.0f + 500 * j;
      e.SteelResults->SteelMaxTau[j] = 1500;
      e.SteelResults->SteelSigmaRow[j] = {0, 6.5f, -20, 0, 0, 0};
      e.SteelResults->SteelTauRow[j] = {4.2f, 0, 0, 0, 0, 0};
    }
    m.Elements.push_back(e);
  }
  return m;
}

// Pending events are handled between show and grab so that the layout has settled before the
// picture is taken. The file's suffix chooses the image format.
void Shoot(QWidget& w, const QString& file) {
  w.show();
  QApplication::processEvents();
  w.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  EngineeringTables tables;
  // The windows below all read this one model. Each lives in its own block, so it is gone before
  // the next one opens.
  Model model = ShotModel();
  {
    TfrmQueryThanh_TK w(model, 1);
    for (std::size_t i = 1; i <= 4; ++i) w.InTKThanh(kMemberColumn, i);
    Shoot(w, folder + "/rc_column_report.png");
  }
  {
    TfrmQueryThanh_TK w(model, 1);
    for (std::size_t i = 1; i <= 4; ++i) w.InTKThanh(kMemberBeam, i);
    Shoot(w, folder + "/rc_beam_report.png");
  }
  {
    TfrmQueryThanh_SD w(model, tables);
    for (std::size_t i = 1; i <= 4; ++i) w.InSDThanh(i);
    Shoot(w, folder + "/element_data.png");
  }
  // The code is switched only after the concrete windows are closed and before the steel window is
  // built; the members themselves stay the same.
  model.DesignCode = kCodeSteel;
  {
    TfrmQueryThanh_TKT w(model, tables);
    for (std::size_t i = 1; i <= 4; ++i) w.InTKThanhThep(kMemberBeam, i);
    Shoot(w, folder + "/steel_beam_report.png");
  }
  return 0;
}
