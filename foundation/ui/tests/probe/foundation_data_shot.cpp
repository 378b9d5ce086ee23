// Pictures of the foundation data windows as a user meets them: the soil
// profiles and the layers of one, the pile types, the two pad-footing
// dialogs and the tie-beam and column-block dialogs. Writes PNG files into
// the folder given (default: the current one); run under a display or Xvfb.

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "foundation/ui/pad_footing_dialog.h"
#include "foundation/ui/pile_type_window.h"
#include "foundation/ui/soil_profile_window.h"
#include "foundation/ui/tie_beam_dialog.h"

namespace {

void Shoot(QWidget& window, const QString& file) {
  window.show();
  QApplication::processEvents();
  window.grab().save(file);
  window.hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  zeb::Model model;
  model.Boreholes.resize(2);
  zeb::Kmkcl& hole = model.Boreholes[1];
  hole.Name = "MK-1";
  hole.PlanX = 12.5f;
  hole.PlanY = 3;
  hole.GroundWaterLevel = -2.5f;
  const struct {
    std::uint8_t granular, name;
    float thickness, gamma, phi, c, e0;
  } layers[] = {{0, 3, 1.2f, 1.7f, 8, 0.5f, 150}, {0, 1, 4.5f, 1.85f, 20, 2, 350}, {1, 6, 8, 1.8f, 38, 0.6f, 370}};
  hole.Layers.emplace_back();
  for (const auto& l : layers) {
    zeb::KSoilLayer layer;
    layer.Granular = l.granular;
    layer.SoilName = l.name;
    layer.Thickness = l.thickness;
    layer.UnitWeight = l.gamma;
    layer.FrictionAngle = l.phi;
    layer.Cohesion = l.c;
    layer.Modulus = l.e0;
    layer.Density = 1;
    layer.LiquidityIndex = l.granular ? 0 : 0.4f;
    hole.Layers.push_back(layer);
  }
  model.PileTypes.resize(3);
  model.PileTypes[1] = {"", 12, 0.3f, 3, 6, 0, 8, 16, 5, 0, 45, 20};
  model.PileTypes[2] = {"", 25, 0.8f, 4, 6, 1, 12, 20, 2, 2, 0, 0};

  zeb::TfrmDnCoLy profiles(model);
  Shoot(profiles, folder + "/soil_profiles.png");
  zeb::Kmkcl copy = hole;
  zeb::TfrmCoLy layerWindow(model, copy, true);
  layerWindow.selectRow(2);
  Shoot(layerWindow, folder + "/soil_layers.png");
  zeb::TfrmCoc piles(model);
  Shoot(piles, folder + "/pile_types.png");
  zeb::TfrmThongsoMongDon design(model);
  Shoot(design, folder + "/pad_footing_design.png");
  zeb::TfrmThongsoMongDonKT check(model);
  Shoot(check, folder + "/pad_footing_check.png");
  zeb::TfrmThongsoGiang tieBeam(model);
  Shoot(tieBeam, folder + "/tie_beam.png");
  zeb::TfrmThongsoCotMong block(model);
  Shoot(block, folder + "/column_block.png");
  return 0;
}
