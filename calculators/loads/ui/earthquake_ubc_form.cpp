/*
 * Collects building and zone data for a UBC 94 earthquake computation, runs it over a storey table
 * and shows the result in that same table. The table is the only store of storey values: it is
 * rebuilt when the storey count changes, read when the computation starts and written back
 * afterwards. Several boxes drive others through signals: the structure kind sets Ct, the zone
 * sets Z, the period method renames a label and the province refills the districts.
 */
#include "calculators/loads/ui/earthquake_ubc_form.h"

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

namespace zeb {

namespace {
constexpr int kUbcStoreysAtShowing = 9;
// Upper limit for the number of table rows that typed text can ask for.
constexpr int kMaxStoreys = 32767;
}  // namespace

// Signals are connected after the boxes and the table are filled, so the handlers answer only
// later changes. Until then the starting texts have to agree with each other by themselves.
TfrmTaiDD_UBC::TfrmTaiDD_UBC(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tính tải trọng động đất theo UBC 94"));
  setObjectName("TfrmTaiDD_UBC");
  auto* top = new QVBoxLayout(this);
  auto* data = new QGroupBox(QStringLiteral("Số liệu công trình"), this);
  auto* g = new QGridLayout(data);
  edSotang = NewEdit(data, "edSotang", QString::number(kUbcStoreysAtShowing));
  edBn = NewEdit(data, "edBn", "20");
  edLn = NewEdit(data, "edLn", "5");
  cbLoaiKC = NewCombo(data, "cbLoaiKC", {QStringLiteral("Bê tông cốt thép"), QStringLiteral("Thép"), QStringLiteral("Khác")});
  cbCapdd = NewCombo(data, "cbCapdd", {"1", "2A", "2B", "3", "4"});
  edct = NewEdit(data, "edct", "0.03");
  cbPhuongphapCK = NewCombo(data, "cbPhuongphapCK", {"A", QStringLiteral("Nguời dùng")});
  edRw = NewEdit(data, "edRw", "12");
  // Z is the zone's: the zone box sets it, and it shows it.
  cbZ = NewCombo(data, "cbZ", {"0.075", "0.15", "0.20", "0.30", "0.40"});
  cbZ->setEnabled(false);
  cbS = NewCombo(data, "cbS", {"1", "1.2", "1.5", "2"}, true);
  cbI = NewCombo(data, "cbI", {"1", "1.25"}, true);
  cbTinh = NewCombo(data, "cbTinh", {});
  cbHuyen = NewCombo(data, "cbHuyen", {});
  cbTinh->setMinimumContentsLength(16);
  cbHuyen->setMinimumContentsLength(16);
  AddField(g, 0, 0, QStringLiteral("Tỉnh, thành phố"), cbTinh);
  AddField(g, 0, 1, QStringLiteral("Quận, huyện"), cbHuyen);
  AddField(g, 1, 0, QStringLiteral("Số tầng"), edSotang);
  AddField(g, 1, 1, QStringLiteral("Loại kết cấu"), cbLoaiKC);
  AddField(g, 2, 0, QStringLiteral("Chiều rộng (m)"), edBn);
  AddField(g, 2, 1, QStringLiteral("Chiều sâu (m)"), edLn);
  AddField(g, 3, 0, QStringLiteral("Cấp động đất"), cbCapdd);
  AddField(g, 3, 1, QStringLiteral("Hệ số vùng Z"), cbZ);
  AddField(g, 4, 0, QStringLiteral("Cách tính chu kỳ"), cbPhuongphapCK);
  // The label is kept because its text changes with the period method.
  lbct = AddField(g, 4, 1, "Ct", edct);
  lbct->setObjectName("lbct");
  AddField(g, 5, 0, QStringLiteral("Hệ số loại đất S"), cbS);
  AddField(g, 5, 1, QStringLiteral("Hệ số tầm quan trọng I"), cbI);
  AddField(g, 6, 0, "Rw", edRw);
  top->addWidget(data);
  stBangDongDat = NewGridTable(this, "stBangDongDat");
  stBangDongDat->setMinimumHeight(240);
  top->addWidget(stBangDongDat, 1);
  auto* buttons = new QHBoxLayout;
  btTinhtoan = new QPushButton(QStringLiteral("Tính toán"), this);
  btIn = new QPushButton(QStringLiteral("&In ấn"), this);
  btKetthuc = new QPushButton(QStringLiteral("&Kết thúc"), this);
  buttons->addStretch();
  for (QPushButton* b : {btTinhtoan, btIn, btKetthuc}) buttons->addWidget(b);
  top->addLayout(buttons);

  // Set-up as the form is shown: N is 9 and the box says so.
  Capnhatraform();
  ReadProvinceFile(std::filesystem::current_path() / kEarthquakeProvinceFile, provinces_);
  FillProvinceBoxes(cbTinh, cbHuyen, provinces_);

  connect(edSotang, &QLineEdit::textChanged, this, [this] { Capnhatraform(); });
  // Kinds are numbered from 1 while the list counts from 0, so the second entry, index 1, asks for
  // the text of kind 2. btTinhtoanClick uses the same shift, and reordering the list would change
  // the meaning of both.
  connect(cbLoaiKC, &QComboBox::currentIndexChanged, this,
          [this](int k) { edct->setText(QString::fromStdString(UbcCtText(k + 1))); });
  // The two lists run in the same order: zone k has the k-th factor (the
  // computation refuses a Z that is not its zone's).
  connect(cbCapdd, &QComboBox::currentIndexChanged, cbZ, &QComboBox::setCurrentIndex);
  // One box, edct, serves two purposes: it holds Ct under method A (index 0) and the period itself
  // under the user's method (index 1). The label tells the user which is expected.
  connect(cbPhuongphapCK, &QComboBox::currentIndexChanged, this,
          [this](int k) { lbct->setText(k == 1 ? QStringLiteral("Chu kỳ") : QStringLiteral("Ct")); });
  connect(cbTinh, &QComboBox::currentIndexChanged, this, [this] { FillDistrictBox(cbTinh, cbHuyen, provinces_); });
  connect(btTinhtoan, &QPushButton::clicked, this, [this] { btTinhtoanClick(); });
  connect(btIn, &QPushButton::clicked, this, [this] { OpenReportIfPresent(kUbcReportFile, openReport); });
  connect(btKetthuc, &QPushButton::clicked, this, &QDialog::accept);
  resize(760, 640);
}

// The count is taken from the box each time, so no separate field has to be kept in step with it.
// The grid starts empty, so values entered in the table before a change of storey count are not
// carried over.
void TfrmTaiDD_UBC::Capnhatraform() {
  GridCells grid;
  RebuildUbcGrid(grid, std::clamp(TextInteger(edSotang->text().toStdString()), 0, kMaxStoreys));
  ShowCells(stBangDongDat, grid);
}

// Kind, zone and period method go straight into the input, while the numeric boxes travel as text
// for ReadUbcInput to parse. A refusal ends the function with the table unchanged.
void TfrmTaiDD_UBC::btTinhtoanClick() {
  UbcInput in;
  in.kindText = cbLoaiKC->currentText().toStdString();
  in.zoneText = cbCapdd->currentText().toStdString();
  // Index 1 is the user's own period, the same test that switches the label, so the number in edct
  // is taken for what the label says.
  in.userPeriod = cbPhuongphapCK->currentIndex() == 1;
  in.kind = cbLoaiKC->currentIndex() + 1;
  UbcTexts t;
  t.storeys = edSotang->text().toStdString();
  t.D = edBn->text().toStdString();
  t.L = edLn->text().toStdString();
  t.Ct = edct->text().toStdString();
  t.Rw = edRw->text().toStdString();
  t.Z = cbZ->currentText().toStdString();
  t.S = cbS->currentText().toStdString();
  t.I = cbI->currentText().toStdString();
  if (!ReadUbcInput(t, in)) return;
  // Taken from the screen only after the input is accepted, so storey values edited by hand are
  // the ones computed.
  GridCells grid = ReadCells(stBangDongDat);
  // The report goes to the folder that is current when the button is pressed.
  ComputeUbcForces(in, grid, std::filesystem::current_path() / kUbcReportFile);
  ShowCells(stBangDongDat, grid);
}

}  // namespace zeb
