#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/pile_type_window.h"
#include "foundation/ui/soil_profile_window.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

QString CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
  grid->setItem(row, column, new QTableWidgetItem(text));
}

KSoilLayer Sand(float thickness) {
  KSoilLayer l;
  l.Granular = 1;
  l.SoilName = 6;
  l.Thickness = thickness;
  return l;
}

// Two profiles, the second unnamed; the foundation at joint 31 stands on
// the first.
Model TwoProfiles() {
  Model m;
  m.Nodes.resize(2);
  m.Nodes[1].Number = 31;
  m.Boreholes.resize(3);
  m.Boreholes[1].Name = "BH";
  m.Boreholes[1].PlanX = 1.5f;
  m.Boreholes[1].Layers = {KSoilLayer{}, Sand(2), Sand(3)};
  m.Boreholes[2].Layers = {KSoilLayer{}, Sand(4)};
  m.Foundations.resize(2);
  m.Foundations[1].Joint = 1;
  m.Foundations[1].BoreholeIndex = 1;
  return m;
}

TEST(SoilProfileWindow, ListsTheProfilesAndAddsOnlyConfirmedLayers) {
  Model m = TwoProfiles();
  TfrmDnCoLy w(m);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Số liệu cơ lý chính"));
  ASSERT_EQ(w.LsMkCL()->rowCount(), 3);
  EXPECT_EQ(CellText(w.LsMkCL(), 0, 2), "2");
  EXPECT_EQ(CellText(w.LsMkCL(), 0, 3), "1.50,0.00");
  EXPECT_EQ(CellText(w.LsMkCL(), 1, 1), "MK-2");
  EXPECT_EQ(m.Boreholes[2].Name, "MK-2");

  int shown = 0;
  bool layersOk = false;
  w.editLayers = [&](Kmkcl& profile, bool existing) {
    ++shown;
    EXPECT_FALSE(existing);
    EXPECT_EQ(profile.LayerCount(), 0u);
    if (layersOk) profile.Layers = {KSoilLayer{}, Sand(5)};
    return true;
  };
  Click(w, "BtThem");  // OK without a layer adds nothing
  EXPECT_EQ(m.BoreholeCount(), 2u);
  layersOk = true;
  Click(w, "BtThem");
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(m.BoreholeCount(), 3u);
  EXPECT_EQ(m.Boreholes[3].LayerCount(), 1u);
  EXPECT_EQ(CellText(w.LsMkCL(), 2, 1), "MK-3");
}

TEST(SoilProfileWindow, CancelledLayersLeaveTheProfileAsItWas) {
  Model m = TwoProfiles();
  TfrmDnCoLy w(m);
  w.editLayers = [](Kmkcl& profile, bool existing) {
    EXPECT_TRUE(existing);
    profile.Layers[1].Thickness = 9;
    return false;
  };
  w.LsMkCL()->selectRow(0);
  Click(w, "btThaydoi");
  EXPECT_EQ(m.Boreholes[1].Layers[1].Thickness, 2.0f);
  w.editLayers = [](Kmkcl& profile, bool) {
    profile.Layers[1].Thickness = 9;
    return true;
  };
  Click(w, "btThaydoi");
  EXPECT_EQ(m.Boreholes[1].Layers[1].Thickness, 9.0f);
}

TEST(SoilProfileWindow, DeleteRefusesAProfileInUse) {
  ScopedNoticeRecorder notices;
  Model m = TwoProfiles();
  TfrmDnCoLy w(m);
  w.LsMkCL()->selectRow(0);
  Click(w, "btXoa");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Mũi khoan đang dùng cho móng tại nút 31.");
  w.LsMkCL()->selectRow(1);
  Click(w, "btXoa");
  EXPECT_EQ(m.BoreholeCount(), 1u);
  EXPECT_EQ(w.LsMkCL()->rowCount(), 2);
}

TEST(SoilProfileWindow, AcceptStoresNamesCoordinatesAndGroundwater) {
  ScopedNoticeRecorder notices;
  Model m = TwoProfiles();
  TfrmDnCoLy w(m);
  SetCell(w.LsMkCL(), 0, 1, "");
  SetCell(w.LsMkCL(), 1, 3, "12.5,3");
  SetCell(w.LsMkCL(), 1, 4, "x");
  Click(w, "btDongy");
  EXPECT_NE(w.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai kiểu dữ liệu cao độ nước ngầm.");
  EXPECT_EQ(w.LsMkCL()->currentRow(), 1);
  EXPECT_EQ(w.LsMkCL()->currentColumn(), 4);
  EXPECT_EQ(m.Boreholes[1].Name, "BH");  // nothing stored yet
  SetCell(w.LsMkCL(), 1, 4, "-1.25");
  Click(w, "btDongy");
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(m.Boreholes[1].Name, "MK-1");
  EXPECT_EQ(m.Boreholes[2].PlanX, 12.5f);
  EXPECT_EQ(m.Boreholes[2].PlanY, 3.0f);
  EXPECT_EQ(m.Boreholes[2].GroundWaterLevel, -1.25f);
}

TEST(SoilLayerWindow, DefaultsAndTheGreyingOfEachKind) {
  Kmkcl profile;
  TfrmCoLy w(Model{}, profile, false);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Nhập số liệu cơ lý đất nền."));
  const struct {
    QLineEdit* edit;
    const char* text;
  } edits[] = {{w.EdThutu(), "1"},    {w.EdChieuday(), "5"}, {w.Eddungtrong(), "1.80"}, {w.EDgocms(), "10"},
               {w.Edlucdinh(), "2"},  {w.EdModulDH(), "500"}, {w.edqc(), "0"},          {w.edn30(), "0"},
               {w.edmuy(), "0.35"},   {w.EdDoset(), ""}};
  for (const auto& e : edits) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  EXPECT_TRUE(w.RdDatroi()->isChecked());
  EXPECT_EQ(w.CbTendatroi()->currentText(), "Cát nhỏ");
  EXPECT_EQ(w.RdgDochat()->checkedButton()->text(), "Chặt vừa");
  EXPECT_EQ(w.CbTendatdinh()->currentText(), "á sét");
  EXPECT_EQ(w.LsLopdat()->columnCount(), 12);
  EXPECT_FALSE(w.cohesiveGroup()->isEnabled());
  EXPECT_FALSE(w.EdDoset()->isEnabled());
  EXPECT_TRUE(w.densityGroup()->isEnabled());
  w.RdDatdinh()->setChecked(true);
  EXPECT_TRUE(w.cohesiveGroup()->isEnabled());
  EXPECT_TRUE(w.EdDoset()->isEnabled());
  EXPECT_FALSE(w.densityGroup()->isEnabled());
  EXPECT_FALSE(w.CbTendatroi()->isEnabled());
  Click(w, "btMacdinh");  // "á sét"
  EXPECT_EQ(w.Eddungtrong()->text(), "1.8500000");
  EXPECT_EQ(w.Edlucdinh()->text(), "2.0000000");
  EXPECT_EQ(w.EDgocms()->text(), "20.00");
  EXPECT_EQ(w.EdModulDH()->text(), "350.0000000");
}

TEST(SoilLayerWindow, AddsInsertsRefusesAndDeletes) {
  ScopedNoticeRecorder notices;
  Kmkcl profile;
  profile.Layers = {KSoilLayer{}, Sand(2), Sand(3)};
  TfrmCoLy w(Model{}, profile, true);
  EXPECT_EQ(w.LsLopdat()->rowCount(), 3);
  EXPECT_EQ(CellText(w.LsLopdat(), 1, 2), "3.00");
  w.EdThutu()->setText("4");
  Click(w, "BtThem");  // beyond count + 1: nothing
  EXPECT_EQ(profile.LayerCount(), 2u);
  w.EdThutu()->setText("3");
  w.EdChieuday()->setText("6.5");
  Click(w, "BtThem");
  ASSERT_EQ(profile.LayerCount(), 3u);
  EXPECT_EQ(profile.Layers[3].Thickness, 6.5f);
  EXPECT_EQ(w.EdThutu()->text(), "4");
  EXPECT_EQ(w.LsLopdat()->rowCount(), 4);
  w.EdChieuday()->setText("0");
  Click(w, "BtThem");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Chiều dày lớp đất không thể nhỏ hơn 0");
  EXPECT_EQ(w.focusWidget(), w.EdChieuday());
  // A fill layer may only be the first.
  w.RdDatdinh()->setChecked(true);
  w.CbTendatdinh()->setCurrentIndex(3);  // "Đất đắp"
  w.EdDoset()->setText("0.5");
  w.EdChieuday()->setText("1");
  w.EdThutu()->setText("2");
  Click(w, "BtThem");
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[1], " Lớp đất đắp chỉ là lớp đất đầu tiên.");
  EXPECT_EQ(profile.LayerCount(), 3u);
  // Clicking a row loads it; delete takes it out.
  w.selectRow(2);
  EXPECT_EQ(w.EdThutu()->text(), "2");
  EXPECT_EQ(w.EdChieuday()->text(), "3");
  EXPECT_TRUE(w.RdDatroi()->isChecked());
  Click(w, "btXoa");
  ASSERT_EQ(profile.LayerCount(), 2u);
  EXPECT_EQ(profile.Layers[2].Thickness, 6.5f);
}

// The soil and pile lists hold their lengths, weights and stresses in the
// model's units (the soil database is read into them): every header of
// such a value names the unit. A cm/kG model: thickness cm, γ kG/cm3, c and
// E0 kG/cm2, pile size and length cm, capacities kG; qc stays kG/cm2 and
// the bar diameter mm whatever the model. Before, the headers named no unit
// and the pile size's label said m in every model.
TEST(SoilProfileWindow, EveryListNamesTheUnitsItsValuesAreIn) {
  const struct {
    std::uint8_t length, force;
    const char *l, *f;
  } units[] = {{kLengthM, kForceT, "m", "T"}, {kLengthCm, kForceKg, "cm", "kG"}, {kLengthMm, kForceKn, "mm", "kN"}};
  const auto headers = [](const QDialog& w, const char* grid) {
    const auto* g = w.findChild<QTableWidget*>(grid);
    QStringList texts;
    for (int c = 0; g != nullptr && c < g->columnCount(); ++c) texts << g->horizontalHeaderItem(c)->text();
    return texts.join("|").toStdString();
  };
  for (const auto& u : units) {
    SCOPED_TRACE(u.l);
    Model m = TwoProfiles();
    m.LengthUnit = u.length;
    m.ForceUnit = u.force;
    const std::string l = u.l, f = u.f;
    TfrmDnCoLy profiles(m);
    EXPECT_EQ(headers(profiles, "LsMkCL"),
              "Thứ tự|Tên MK|Số lớp đất|Toạ độ MB (" + l + ")|CĐ nước ngầm (" + l + ")");
    Kmkcl profile = m.Boreholes[1];
    TfrmCoLy layers(m, profile, true);
    EXPECT_EQ(headers(layers, "LsLopdat"), "Thứ tự|Tên đất|Chiều dày (" + l + ")|Trạng thái|Độ sệt|Dung trọng (" + f +
                                               "/" + l + "3)|Góc m.sát (độ)|Lực dính (" + f + "/" + l + "2)|Eo (" +
                                               f + "/" + l + "2)|N30 (SPT)|qc (CPT) (kG/cm2)|Hs nở ngang");
    TfrmCoc piles(m);
    EXPECT_EQ(headers(piles, "LsCoc"), "Thứ tự|Tên cọc|Hình dáng|Kích thước (" + l + ")|Chiều dài (" + l +
                                           ")|Số th.thép|Đường kính (mm)|Thi công|Bê tông|Nhóm thép|K.tính "
                                           "S.c.tải|S.c.tải nén (" + f + ")|S.c.tải nhổ (" + f + ")");
    QStringList labels;
    for (const QLabel* label : piles.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QString::fromStdString("Kích thước (" + l + ")"))) << labels.join("|").toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("Kích thước (m)")) && l != "m");
  }
}

}  // namespace
}  // namespace zeb
