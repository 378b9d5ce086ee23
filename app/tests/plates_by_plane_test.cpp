// Select > "Tấm trong mặt phẳng XY" and "Tấm song song trục Z" on shells
// read from a SAP2000 text model as the analysis program writes it: the
// plane a shell lies in decides, never the order its joints are listed in.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/model_selection.h"
#include "app/model_view.h"
#include "cad/document.h"
#include "core/notice.h"
#include "design/rc/design_data_input.h"
#include "import/sap2000_text_model.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

// A quadrilateral's sixteen listings: around its edge either way from each
// corner, and as two pairs of opposite sides (1 2 4 3).
std::vector<std::array<int, 4>> Listings() {
  std::vector<std::array<int, 4>> all;
  for (bool pairs : {false, true})
    for (int sense : {1, -1})
      for (int r = 0; r < 4; ++r) {
        std::array<int, 4> ring{};
        for (int k = 0; k < 4; ++k) ring[static_cast<std::size_t>(k)] = ((r + sense * k) % 4 + 4) % 4;
        all.push_back(pairs ? std::array<int, 4>{ring[0], ring[1], ring[3], ring[2]} : ring);
      }
  return all;
}

// One shell of the model file: its four corners (metres, around its edge)
// and the listing its joints are written in.
struct Plate {
  std::array<std::array<double, 3>, 4> corners;
  std::array<int, 4> listing{0, 1, 2, 3};
};

// The model as the analysis program writes it, in the given length unit
// (scale: units a metre), opened by the program's readers and drawn.
struct OpenedModel {
  Model model;
  CadDocument doc;
};

void Open(OpenedModel& o, const std::vector<Plate>& plates, const char* unit, double scale) {
  std::string text = std::string("SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=") + unit +
                     "  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n";
  int joint = 0;
  for (const Plate& p : plates)
    for (const auto& c : p.corners) {
      char line[160];
      std::snprintf(line, sizeof line, " %d X=%.9g Y=%.9g Z=%.9g\n", ++joint, c[0] * scale, c[1] * scale,
                    c[2] * scale);
      text += line;
    }
  text += "\nSHELL SECTION\nNAME=SAN  MAT=CONC  TYPE=Shell,Thin  TH=0.15\n\nSHELL\n";
  for (std::size_t i = 0; i < plates.size(); ++i) {
    const auto& l = plates[i].listing;
    const int base = static_cast<int>(4 * i) + 1;
    text += std::to_string(i + 1) + " J=" + std::to_string(base + l[0]) + "," + std::to_string(base + l[1]) + "," +
            std::to_string(base + l[2]) + "," + std::to_string(base + l[3]) + " SEC=SAN\n";
  }
  text += "\nEND\n";
  TempFolder folder;
  const fs::path path = folder.Write("SAN.S2K", text);
  ASSERT_TRUE(ReadSap2000TextControlData(o.model, path.string()));
  ASSERT_TRUE(ReadSap2000TextJoints(o.model, path.string()));
  ASSERT_TRUE(ReadSap2000TextShells(o.model, path.string()));
  ASSERT_EQ(o.model.ShellCount(), plates.size());
  o.model.BarDisplay = {0, 1, 0, 0};
  o.model.PlateDisplay = {0, 1, 0, 0};
  DrawModelView(o.doc, o.model);
}

// A 4 x 5 m floor panel at level z, turned by `tilt` (radians) about X.
Plate Panel(double x, double y, double z, double tilt) {
  const auto at = [&](double u, double v) {
    return std::array<double, 3>{x + u, y + v * std::cos(tilt), z + v * std::sin(tilt)};
  };
  return {{at(0, 0), at(4, 0), at(4, 5), at(0, 5)}};
}

// A floor of four panels at 3.3 m, two listed anticlockwise seen from above
// and two clockwise (as a program lists a floor drawn the other way round,
// or mirrored), and a wall: "Tấm trong mặt phẳng XY" takes the whole floor,
// so the slab data the engineer then gives reach every panel.
TEST(PlatesByPlane, AFloorListedClockwiseIsInTheXYPlane) {
  std::vector<Plate> plates;
  for (int i = 0; i < 4; ++i) {
    Plate p = Panel(4.0 * (i % 2), 5.0 * (i / 2), 3.3, 0);
    if (i >= 2) p.listing = {0, 3, 2, 1};  // clockwise seen from above
    plates.push_back(p);
  }
  plates.push_back({{{{0, 0, 0}, {4, 0, 0}, {4, 0, 3.3}, {0, 0, 3.3}}}});
  OpenedModel o;
  Open(o, plates, "m", 1);
  SelectPlatesByPlane(o.doc, o.model, PlatePlane::XY, true);
  for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(o.model.Shells[i].Selected, i <= 4 ? 1 : 0) << "shell " << i;
  // The slab dialog's OK with its defaults, then the copy to the selection.
  ASSERT_TRUE(ReadShellForm(ShellFormDefaults(o.model.DesignCode, o.model.LengthUnit), kShellSlab,
                            o.model.ShellBuffer)
                  .ok());
  ASSERT_EQ(ApplyShellDesignData(o.model, kShellSlab), 4u);
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(o.model.Shells[i].ShellKind, i <= 4 ? kShellSlab : kShellNone) << "shell " << i;
    EXPECT_EQ(o.model.Shells[i].HasDesignData, i <= 4 ? 1 : 0) << "shell " << i;
  }
}

// Sweep: a panel in each of the sixteen listings, lying flat, tilted within
// the selection's tolerance (the normal 0.0005 off the vertical) or beyond
// it (0.002, a ramp at 0.1 and a roof at 0.5 rad), standing upright (1.5708
// rad: a wall across Y) or nearly so, at levels 0, 3.3 and -1.5 m, in m, cm
// and mm. By hand the panel's normal is (0, -sin t, cos t) whatever the
// listing: in the XY plane when |sin t| < 0.001 and |1 - |cos t|| < 0.001,
// parallel to Z when |cos t| < 0.001. Selecting by either plane takes
// exactly those; unselecting by it takes them off and leaves the rest.
TEST(PlatesByPlane, SweepEveryListingTiltLevelAndUnit) {
  const double tilts[] = {0, 0.0005, -0.0005, 0.002, 0.1, 0.5, std::acos(0.0), std::acos(0.0) - 0.0005,
                          std::acos(-1.0)};
  const struct {
    const char* unit;
    double scale;
  } units[] = {{"m", 1}, {"cm", 100}, {"mm", 1000}};
  int inXY = 0, alongZ = 0, checked = 0;
  for (const auto& u : units)
    for (const double z : {0.0, 3.3, -1.5}) {
      std::vector<Plate> plates;
      std::vector<bool> xy, parallelZ;
      for (const double tilt : tilts)
        for (const std::array<int, 4>& listing : Listings()) {
          Plate p = Panel(6.0 * static_cast<double>(plates.size()), 0, z, tilt);
          p.listing = listing;
          plates.push_back(p);
          xy.push_back(std::abs(std::sin(tilt)) < 0.001 && std::abs(1 - std::abs(std::cos(tilt))) < 0.001);
          parallelZ.push_back(std::abs(std::cos(tilt)) < 0.001);
        }
      for (const PlatePlane plane : {PlatePlane::XY, PlatePlane::ParallelZ}) {
        const std::vector<bool>& expected = plane == PlatePlane::XY ? xy : parallelZ;
        OpenedModel o;
        Open(o, plates, u.unit, u.scale);
        SelectPlatesByPlane(o.doc, o.model, plane, true);
        for (std::size_t i = 1; i <= o.model.ShellCount(); ++i) {
          EXPECT_EQ(o.model.Shells[i].Selected != 0, expected[i - 1])
              << u.unit << " z " << z << " plate " << i << (plane == PlatePlane::XY ? " XY" : " Z");
          ++checked;
          if (expected[i - 1]) ++(plane == PlatePlane::XY ? inXY : alongZ);
        }
        // Unselecting by the plane from all selected leaves the others.
        for (std::size_t i = 1; i <= o.model.ShellCount(); ++i) o.model.Shells[i].Selected = 1;
        SelectPlatesByPlane(o.doc, o.model, plane, false);
        for (std::size_t i = 1; i <= o.model.ShellCount(); ++i)
          EXPECT_EQ(o.model.Shells[i].Selected == 0, expected[i - 1]) << u.unit << " z " << z << " plate " << i;
      }
    }
  EXPECT_EQ(checked, 3 * 3 * 2 * 9 * 16);
  EXPECT_EQ(inXY, 3 * 3 * 4 * 16);
  EXPECT_EQ(alongZ, 3 * 3 * 2 * 16);
}

}  // namespace
}  // namespace zeb
