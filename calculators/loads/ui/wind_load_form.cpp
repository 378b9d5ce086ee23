/*
 * Runs the wind-load dialog: it builds the controls, turns the choices into a zone, a pressure and
 * two grids, and hands the typed texts and cells to the computation. A district picks the zone,
 * the zone sets the pressure, and such a change ends in CapNhatForm, which reads both tables,
 * rebuilds them for the current counts and shows them again. The counts sit in one Module() state,
 * so a handler stores its count there before it refreshes. Widgets must exist before they are
 * connected, and the grid needs its rows before a column is filled.
 */
#include "calculators/loads/ui/wind_load_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "core/text.h"

namespace zeb {

namespace {

// The storey and mode counts outlive the form, as the engineer left them.
struct WindModuleState {
  int storeys = 5;
  int modes = 1;
};
// The static is created on the first call and lasts as long as the program, so two forms open at
// once would share the same counts.
WindModuleState& Module() {
  static WindModuleState state;
  return state;
}

// Bounds on the counts that size the tables. At 197 modes the dynamic layout has 2·197 + 7 = 401
// columns.
constexpr int kMaxStoreys = 32767;
constexpr int kMaxModes = 197;

// The number read from the text is forced into 0..limit: 40000 storeys become 32767, and -3
// becomes 0, which leaves the grid with its header row alone.
int CountFrom(const QLineEdit* edit, int limit) {
  return std::clamp(TextInteger(edit->text().toStdString()), 0, limit);
}

}  // namespace

// The steps depend on each other: the widgets come first, the province list before the district
// lookup, the counts before CapNhatForm, and the rows before fillColumn writes the storey heights
// into them.
TfrmDNGio::TfrmDNGio(std::size_t gridCountZ, QWidget* parent) : QDialog(parent) {
  buildWidgets();
  // Set-up as the form is shown: the default selections fire no handler.
  loadProvinces();
  FillProvinceBoxes(cbTinh, cbHuyen, provinces_);
  if (cbHuyen->count() > 0) cbHuyenChange();
  // Without a model both counts are reset. With one, the storeys alone are set and the mode count
  // stays as the last form left it.
  if (gridCountZ == 0) {
    Module().storeys = 5;
    Module().modes = 3;
  } else {
    // Levels bound storeys, so 6 grid lines give 5. The limit is applied while the value is still
    // a std::size_t, so the cast to int cannot overflow.
    Module().storeys = static_cast<int>(std::min<std::size_t>(gridCountZ - 1, kMaxStoreys));
  }
  {
    // Blocked so that the two setText calls do not run edSotangChange and ednfChange; the one
    // CapNhatForm below builds the grids for both counts.
    QSignalBlocker a(edSotang), b(ednf);
    edSotang->setText(QString::number(Module().storeys));
    ednf->setText(QString::number(Module().modes));
  }
  CapNhatForm();
  fillColumn(1, edhdh);
}

// The default texts and selections are set before the connections at the end, because the handlers
// reach for widgets, the two tables among them, that do not exist earlier.
void TfrmDNGio::buildWidgets() {
  setWindowTitle(QStringLiteral("Tính tải trọng gió theo TCVN 2737-95"));
  setObjectName("TfrmDNGio");
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  top->addLayout(row);

  auto* data = new QGroupBox(QStringLiteral("Số liệu công trình"), this);
  auto* g = new QGridLayout(data);
  // The order of the entries is part of the logic: index + 1 is the zone code, so the sixth entry
  // gives kWindZoneOther. The same holds for the sub-zone, terrain and structure boxes.
  cbval = NewCombo(data, "cbval", {" I", " II", " III", " IV", " V", QStringLiteral("Khác")});
  cbval_ahg = NewCombo(data, "cbval_ahg", {" A", " B"});
  cbddh = NewCombo(data, "cbddh", {" A", " B", " C"});
  // Index 1 in both zone boxes is zone II, sub-zone B, which matches the initial members zone_ =
  // 2, subZone_ = 2 and Wo_ = 95 and the "95" in edWo.
  cbval->setCurrentIndex(1);
  cbval_ahg->setCurrentIndex(1);
  cbddh->setCurrentIndex(1);
  auto* zoneBox = new QWidget(data);
  auto* zl = new QHBoxLayout(zoneBox);
  zl->setContentsMargins(0, 0, 0, 0);
  zl->addWidget(cbval);
  zl->addWidget(cbval_ahg);
  edWo = NewEdit(data, "edWo", "95");
  edWo->setEnabled(false);
  edhsvt = NewEdit(data, "edhsvt", "1.2");
  edSotang = NewEdit(data, "edSotang", "5");
  edBn = NewEdit(data, "edBn", "30");
  edLn = NewEdit(data, "edLn", "5");
  edZo = NewEdit(data, "edZo", "0.000");
  edhdh = NewEdit(data, "edhdh", "3.3");
  cbTinh = NewCombo(data, "cbTinh", {});
  cbHuyen = NewCombo(data, "cbHuyen", {});
  cbTinh->setMinimumContentsLength(16);
  cbHuyen->setMinimumContentsLength(16);
  AddField(g, 0, 0, QStringLiteral("Tỉnh, thành phố"), cbTinh);
  AddField(g, 0, 1, QStringLiteral("Quận, huyện"), cbHuyen);
  AddField(g, 1, 0, QStringLiteral("Vùng gió"), zoneBox);
  AddField(g, 1, 1, QStringLiteral("Dạng địa hình"), cbddh);
  AddField(g, 2, 0, QString::fromUtf8(kWindPressureCaption), edWo);
  AddField(g, 2, 1, QString::fromUtf8(kWindLoadFactorCaption), edhsvt);
  AddField(g, 3, 0, QString::fromUtf8(kWindStoreyCountCaption), edSotang);
  AddField(g, 3, 1, QString::fromUtf8(kWindFootCaption), edZo);
  AddField(g, 4, 0, QString::fromUtf8(kWindWidthCaption), edBn);
  AddField(g, 4, 1, QString::fromUtf8(kWindDepthCaption), edLn);
  AddField(g, 5, 0, QStringLiteral("Chiều cao tầng (m)"), edhdh);
  row->addWidget(data);

  auto* dyn = new QVBoxLayout;
  chgiodong = new QCheckBox(QStringLiteral("Tính thành phần động của gió"), this);
  chgiodong->setObjectName("chgiodong");
  dyn->addWidget(chgiodong);
  pnThongsogd = new QGroupBox(QStringLiteral("Thành phần động"), this);
  pnThongsogd->setObjectName("pnThongsogd");
  auto* d = new QGridLayout(pnThongsogd);
  cbLoaiKC = NewCombo(pnThongsogd, "cbLoaiKC", {QStringLiteral("Bê tông cốt thép"), QStringLiteral("Thép")});
  edfl = NewEdit(pnThongsogd, "edfl", "1.3");
  ednf = NewEdit(pnThongsogd, "ednf", "1");
  edMdh = NewEdit(pnThongsogd, "edMdh", "1000");
  edEJdh = NewEdit(pnThongsogd, "edEJdh", "100000");
  chtanso = new QCheckBox(QStringLiteral("Tính t.số và b.độ theo mô hình KL pbố đều"), pnThongsogd);
  chtanso->setObjectName("chtanso");
  AddField(d, 0, 0, QStringLiteral("Loại kết cấu"), cbLoaiKC);
  AddField(d, 0, 1, QString::fromUtf8(kWindLimitFrequencyCaption), edfl);
  AddField(d, 1, 0, QStringLiteral("Khối lượng tầng (T)"), edMdh);
  AddField(d, 1, 1, QString::fromUtf8(kWindModeCountCaption), ednf);
  AddField(d, 2, 0, QStringLiteral("Độ cứng tầng (KNm2)"), edEJdh);
  d->addWidget(chtanso, 3, 0, 1, 4);
  dyn->addWidget(pnThongsogd);
  StTanSo = NewGridTable(this, "StTanSo");
  StTanSo->setMaximumHeight(120);
  dyn->addWidget(StTanSo);
  row->addLayout(dyn);

  stBanggio = NewGridTable(this, "stBanggio");
  stBanggio->setMinimumHeight(200);
  top->addWidget(stBanggio, 1);

  auto* buttons = new QHBoxLayout;
  btTinhtoan = new QPushButton(QStringLiteral("Tính toán"), this);
  btIn = new QPushButton(QStringLiteral("&In ấn"), this);
  btKetthuc = new QPushButton(QStringLiteral("&Kết thúc"), this);
  buttons->addStretch();
  for (QPushButton* b : {btTinhtoan, btIn, btKetthuc}) buttons->addWidget(b);
  top->addLayout(buttons);

  // Matches the unticked chgiodong; chgiodongClick switches the same five widgets, so the two
  // lists have to stay alike.
  for (QWidget* w : std::initializer_list<QWidget*>{StTanSo, pnThongsogd, cbLoaiKC, edMdh, edEJdh})
    w->setEnabled(false);

  connect(edSotang, &QLineEdit::textChanged, this, [this] { edSotangChange(); });
  connect(ednf, &QLineEdit::textChanged, this, [this] { ednfChange(); });
  connect(cbval, &QComboBox::currentIndexChanged, this, [this] { cbvalChange(); });
  connect(cbval_ahg, &QComboBox::currentIndexChanged, this, [this] { cbvalChange(); });
  connect(cbLoaiKC, &QComboBox::currentIndexChanged, this, [this] { CapNhatForm(); });
  connect(chgiodong, &QCheckBox::toggled, this, [this] { chgiodongClick(); });
  connect(chtanso, &QCheckBox::toggled, this, [this] { chtansoClick(); });
  // The districts are refilled first, because cbHuyenChange looks up the district index under the
  // province now selected.
  connect(cbTinh, &QComboBox::currentIndexChanged, this, [this] {
    FillDistrictBox(cbTinh, cbHuyen, provinces_);
    cbHuyenChange();
  });
  connect(cbHuyen, &QComboBox::currentIndexChanged, this, [this] { cbHuyenChange(); });
  connect(edhdh, &QLineEdit::textChanged, this, [this] { fillColumn(1, edhdh); });
  // Column 3 holds the mass, and column 2 the stiffness, in the dynamic layout alone. In the
  // static layout they are the suction and push coefficients, which the tick test keeps from being
  // overwritten.
  connect(edMdh, &QLineEdit::textChanged, this, [this] {
    if (chgiodong->isChecked()) fillColumn(3, edMdh);
  });
  connect(edEJdh, &QLineEdit::textChanged, this, [this] {
    if (chgiodong->isChecked()) fillColumn(2, edEJdh);
  });
  connect(btTinhtoan, &QPushButton::clicked, this, [this] { btTinhtoanClick(); });
  connect(btIn, &QPushButton::clicked, this, [this] { OpenReportIfPresent(kWindReportFile, openReport); });
  connect(btKetthuc, &QPushButton::clicked, this, &QDialog::accept);
  resize(1240, 720);
}

// Slot 0 of the table is not a province, so a size above 1 means that at least one was read; an
// empty list is never saved as the list for later runs.
void TfrmDNGio::loadProvinces() {
  // bdgio.dat is the list once written; the text list is read only when it
  // is missing, and then kept in it.
  const std::filesystem::path here = std::filesystem::current_path();
  std::error_code ec;
  if (std::filesystem::exists(here / kWindProvinceFile, ec)) {
    ReadProvinceFile(here / kWindProvinceFile, provinces_);
    return;
  }
  if (ReadWindZoneList(here / kWindZoneListFile, provinces_) && provinces_.size() > 1)
    WriteProvinceFile(here / kWindProvinceFile, provinces_);
}

// The tables hold the cells between calls, so they are read back first and what RebuildWindGrid
// keeps, such as typed heights, survives. The limit frequency is renewed too: zone 2 with concrete
// puts "1.3" in edfl, while zone 6 or no zone gives an empty text and leaves the edit alone.
void TfrmDNGio::CapNhatForm() {
  GridCells grid = ReadCells(stBanggio);
  GridCells modes = ReadCells(StTanSo);
  const int s = Module().modes;
  RebuildWindGrid(grid, Module().storeys, s, chgiodong->isChecked());
  RebuildModeGrid(modes, s);
  ShowCells(stBanggio, grid);
  ShowCells(StTanSo, modes);
  const std::string fL = LimitFrequencyText(zone_, cbLoaiKC->currentIndex() + 1);
  if (!fL.empty()) edfl->setText(QString::fromStdString(fL));
}

void TfrmDNGio::edSotangChange() {
  Module().storeys = CountFrom(edSotang, kMaxStoreys);
  CapNhatForm();
}

// Also runs when chtansoClick changes the edit to 3, which is how the mode grid gets its three
// rows.
void TfrmDNGio::ednfChange() {
  Module().modes = CountFrom(ednf, kMaxModes);
  CapNhatForm();
}

// With nothing selected the index is -1 and the zone 0: neither branch applies and edWo stays as
// it is. Under zone 6 the edit is opened and emptied for typing, while Wo_ keeps its last table
// value; the computation reads the edit, not Wo_.
void TfrmDNGio::cbvalChange() {
  zone_ = cbval->currentIndex() + 1;
  subZone_ = cbval_ahg->currentIndex() + 1;
  if (zone_ >= 1 && zone_ <= 5) {
    Wo_ = StandardWindPressure(zone_, subZone_);
    edWo->setEnabled(false);
    edWo->setText(QString::fromStdString(ShortestText(Wo_)));
  } else if (zone_ == kWindZoneOther) {
    edWo->setEnabled(true);
    edWo->clear();
  }
  CapNhatForm();
}

// Provinces and districts are looked up from 1, so index + 1 is used and an empty box (index -1)
// gives 0 and returns before the tables are touched.
void TfrmDNGio::cbHuyenChange() {
  const int p = cbTinh->currentIndex() + 1;
  const int k = cbHuyen->currentIndex() + 1;
  if (p < 1 || p >= static_cast<int>(provinces_.size()) || k < 1 || k > provinces_[p].DistrictCount()) return;
  const DistrictEntry& d = provinces_[p].districts[k];
  {
    // Both boxes change as one step: unblocked, the first change would run cbvalChange with the
    // new zone and the old sub-zone.
    QSignalBlocker a(cbval), b(cbval_ahg);
    cbval->setCurrentIndex(d.zone >= 1 && d.zone <= 5 ? d.zone - 1 : -1);
    // Sub-zone C has no entry in the box: none is shown and B's pressure holds.
    cbval_ahg->setCurrentIndex(d.subZone == 1 || d.subZone == 2 ? d.subZone - 1 : -1);
  }
  cbvalChange();
}

// The layout depends on the tick, so the storey handler is reused to take the count again and
// rebuild the grid in the other layout.
void TfrmDNGio::chgiodongClick() {
  const bool on = chgiodong->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{StTanSo, pnThongsogd, cbLoaiKC, edMdh, edEJdh}) w->setEnabled(on);
  edSotangChange();
}

// The uniform-mass model gives exactly three modes and ComputeDynamicWind refuses another count,
// so the edit is locked at 3. Unticking unlocks it and leaves the 3 standing.
void TfrmDNGio::chtansoClick() {
  if (chtanso->isChecked()) {
    ednf->setEnabled(false);
    ednf->setText("3");
  } else {
    ednf->setEnabled(true);
  }
}

void TfrmDNGio::fillColumn(int col, const QLineEdit* edit) {
  GridCells grid = ReadCells(stBanggio);
  FillGridColumn(grid, col, edit->text().toStdString());
  ShowCells(stBanggio, grid);
}

// The texts are checked first, and a refused one ends the click with both tables untouched. The
// storey and mode numbers used later come from the rows of the tables.
void TfrmDNGio::btTinhtoanClick() {
  WindTexts t;
  t.Wo = edWo->text().toStdString();
  t.gamma = edhsvt->text().toStdString();
  t.D = edBn->text().toStdString();
  t.L = edLn->text().toStdString();
  t.Zo = edZo->text().toStdString();
  t.fL = edfl->text().toStdString();
  t.storeys = edSotang->text().toStdString();
  t.modes = ednf->text().toStdString();
  WindInput in;
  if (!ReadWindInput(t, chgiodong->isChecked(), in)) return;
  in.terrain = cbddh->currentIndex() + 1;
  in.kind = cbLoaiKC->currentIndex() + 1;
  in.uniformModel = chtanso->isChecked();
  in.zoneText = cbval->currentText().toStdString();
  in.subZoneText = cbval_ahg->currentText().toStdString();
  in.terrainText = cbddh->currentText().toStdString();
  in.modeCountText = ednf->text().toStdString();
  GridCells grid = ReadCells(stBanggio);
  const std::filesystem::path report = std::filesystem::current_path() / kWindReportFile;
  if (!chgiodong->isChecked()) {
    // The result is not tested because a report that cannot be written returns false with the grid
    // already filled, and those forces are still to be shown.
    ComputeStaticWind(in, grid, report);
    ShowCells(stBanggio, grid);
    return;
  }
  GridCells modes = ReadCells(StTanSo);
  // Both tables are shown again, since the uniform-mass model writes its frequencies into the mode
  // grid as well as its ordinates into the storey grid.
  ComputeDynamicWind(in, grid, modes, report);
  ShowCells(stBanggio, grid);
  ShowCells(StTanSo, modes);
}

}  // namespace zeb
