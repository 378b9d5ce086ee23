/*
 * Shows a dialog that gathers building data, storey values and vibration modes as text, hands them
 * to the TCXD 198:1997 computation and puts the results back into the same two tables. The tables
 * themselves hold the working data: each operation copies cells out with ReadCells, lets a free
 * function change them and writes them back with ShowCells. Two counts, storeys_ and modes_, give
 * the tables their size and have to agree with the edSotang and ednf boxes. Edits reach the counts
 * through signal handlers; code that sets those boxes itself blocks the signals and then sets the
 * counts directly.
 */
#include "calculators/loads/ui/earthquake_tcxd_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

namespace {

// These limits apply where text typed in edSotang and ednf becomes a table size, so a slip of the
// keyboard cannot ask for more rows or modes than this.
constexpr int kMaxStoreys = 32767;
constexpr int kMaxModes = 197;

// Each item is computed from its index instead of by adding the step repeatedly, so rounding
// errors do not build up along the list. Steps(0.120, -0.001, 21, 3) runs from "0.120" down to
// "0.100", and Steps(0.5, 0.1, 11, 1) from "0.5" up to "1.5".
QStringList Steps(double from, double step, int count, int decimals) {
  QStringList items;
  for (int k = 0; k < count; ++k) items << QString::number(from + k * step, 'f', decimals);
  return items;
}

}  // namespace

// Works in three stages: create the widgets with their starting texts, fill the boxes and tables,
// then connect the signals. Because connecting comes last, set-up triggers no handler, so the
// starting texts "21" and "3" must match the initial values of storeys_ and modes_ in the class.
TfrmTaiDD_tcvn198::TfrmTaiDD_tcvn198(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tính tải trọng động đất theo TCXD 198:1997"));
  setObjectName("TfrmTaiDD_tcvn198");
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  top->addLayout(row);
  auto* data = new QGroupBox(QStringLiteral("Số liệu công trình"), this);
  auto* g = new QGridLayout(data);
  edBn = NewEdit(data, "edBn", "40");
  edLn = NewEdit(data, "edLn", "20");
  edSotang = NewEdit(data, "edSotang", "21");
  cbLoaiKC = NewCombo(data, "cbLoaiKC", {QStringLiteral("Bê tông cốt thép"), QStringLiteral("Thép"), QStringLiteral("Khác")});
  cbCapdd = NewCombo(data, "cbCapdd", {"4", "5", "6", "7", "8", "9"}, true);
  cbKo = NewCombo(data, "cbKo", {"0.10", "0.20", "0.30", "0.40"}, true);
  cbK1 = NewCombo(data, "cbK1", Steps(0.120, -0.001, 21, 3), true);
  cbK2 = NewCombo(data, "cbK2", Steps(0.5, 0.1, 11, 1), true);
  cbKxi = NewCombo(data, "cbKxi", {"1.00", "1.05", "1.1", "1.15", "1.2", "1.25", "1.3", "1.35", "1.40", "1.45", "1.5"}, true);
  cbld = NewCombo(data, "cbld", {"1", "2", "3"}, true);
  edfl = NewEdit(data, "edfl", "0.40");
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
  AddField(g, 3, 0, QStringLiteral("Cấp động đất (MSK-64)"), cbCapdd);
  AddField(g, 3, 1, "K0", cbKo);
  AddField(g, 4, 0, "K1", cbK1);
  AddField(g, 4, 1, "K2", cbK2);
  AddField(g, 5, 0, QStringLiteral("Kxi (giảm chấn)"), cbKxi);
  AddField(g, 5, 1, QStringLiteral("Loại đất"), cbld);
  AddField(g, 6, 0, QStringLiteral("Chu kỳ giới hạn (s)"), edfl);
  row->addWidget(data);

  auto* modesBox = new QGroupBox(QStringLiteral("Dao động"), this);
  auto* m = new QGridLayout(modesBox);
  rdTinhTSDong = new QRadioButton(QStringLiteral("Tính t.số và b.độ theo mô hình KL pbố đều"), modesBox);
  rdTinhTSDong->setObjectName("rdTinhTSDong");
  rdNhapTsDong = new QRadioButton(QStringLiteral("Nhập tần số và biên độ"), modesBox);
  rdNhapTsDong->setObjectName("rdNhapTsDong");
  rdTinhTSDong->setChecked(true);
  ednf = NewEdit(modesBox, "ednf", "3");
  edhdh = NewEdit(modesBox, "edhdh", "3.3");
  edMdh = NewEdit(modesBox, "edMdh", "1000");
  edEJdh = NewEdit(modesBox, "edEJdh", "6000000000");
  btMotep = new QPushButton(QStringLiteral("Mở tệp"), modesBox);
  m->addWidget(rdTinhTSDong, 0, 0, 1, 4);
  m->addWidget(rdNhapTsDong, 1, 0, 1, 2);
  m->addWidget(btMotep, 1, 3);
  AddField(m, 2, 0, QStringLiteral("Số dạng dao động"), ednf);
  AddField(m, 2, 1, QStringLiteral("Chiều cao tầng (m)"), edhdh);
  AddField(m, 3, 0, QStringLiteral("Trọng lượng tầng (T)"), edMdh);
  AddField(m, 3, 1, QStringLiteral("Độ cứng tầng (KNm2)"), edEJdh);
  StTanSo = NewGridTable(modesBox, "StTanSo");
  StTanSo->setMaximumHeight(120);
  m->addWidget(StTanSo, 4, 0, 1, 4);
  row->addWidget(modesBox);

  stBangDongDat = NewGridTable(this, "stBangDongDat");
  stBangDongDat->setMinimumHeight(220);
  top->addWidget(stBangDongDat, 1);
  auto* buttons = new QHBoxLayout;
  btTinhtoan = new QPushButton(QStringLiteral("Tính toán"), this);
  btIn = new QPushButton(QStringLiteral("&In ấn"), this);
  btKetthuc = new QPushButton(QStringLiteral("&Kết thúc"), this);
  buttons->addStretch();
  for (QPushButton* b : {btTinhtoan, btIn, btKetthuc}) buttons->addWidget(b);
  top->addLayout(buttons);

  // Set-up as the form is shown: 21 storeys, 3 modes by the uniform-mass
  // model, the typical storey values in the grid so that it computes as it
  // opens.
  ReadProvinceFile(std::filesystem::current_path() / kEarthquakeProvinceFile, provinces_);
  // Done before cbTinh is connected, so filling the province list does not run the district
  // handler below.
  FillProvinceBoxes(cbTinh, cbHuyen, provinces_);
  // The model button was checked before its signal was connected, so the state that
  // rdTinhTSDongClick would set for the model is set by hand here.
  btMotep->setEnabled(false);
  ednf->setEnabled(false);
  // The tables need their rows before the columns can be filled, so this comes ahead of the
  // fillColumn calls.
  Capnhatraform();
  // Column 1 holds storey heights, 2 stiffnesses and 3 weights. The handlers connected below use
  // the same numbers, so a change of column order has to be made in both places.
  fillColumn(1, edhdh);
  fillColumn(2, edEJdh);
  fillColumn(3, edMdh);

  // The count is limited before the tables are rebuilt: a parsed -5 becomes 0 and 40000 becomes
  // 32767. The box keeps the text as typed.
  connect(edSotang, &QLineEdit::textChanged, this, [this] {
    storeys_ = std::clamp(TextInteger(edSotang->text().toStdString()), 0, kMaxStoreys);
    Capnhatraform();
  });
  connect(ednf, &QLineEdit::textChanged, this, [this] {
    modes_ = std::clamp(TextInteger(ednf->text().toStdString()), 0, kMaxModes);
    Capnhatraform();
  });
  // The two radio buttons share a parent and exclude each other, so this one signal reports a
  // switch in either direction.
  connect(rdTinhTSDong, &QRadioButton::toggled, this, [this] { rdTinhTSDongClick(); });
  // The link runs one way: choosing an intensity proposes a K0, which the user may then change
  // without affecting the intensity. An intensity with no K0 of its own leaves the box alone.
  connect(cbCapdd, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    const std::string k0 = TcxdK0ForIntensity(TextInteger(text.toStdString()));
    if (!k0.empty()) cbKo->setCurrentText(QString::fromStdString(k0));
  });
  connect(cbTinh, &QComboBox::currentIndexChanged, this, [this] { FillDistrictBox(cbTinh, cbHuyen, provinces_); });
  connect(edhdh, &QLineEdit::textChanged, this, [this] { fillColumn(1, edhdh); });
  connect(edMdh, &QLineEdit::textChanged, this, [this] { fillColumn(3, edMdh); });
  connect(edEJdh, &QLineEdit::textChanged, this, [this] { fillColumn(2, edEJdh); });
  connect(btMotep, &QPushButton::clicked, this, [this] { btMotepClick(); });
  connect(btTinhtoan, &QPushButton::clicked, this, [this] { btTinhtoanClick(); });
  connect(btIn, &QPushButton::clicked, this, [this] { OpenReportIfPresent(kTcxdReportFile, openReport); });
  connect(btKetthuc, &QPushButton::clicked, this, &QDialog::accept);
  resize(1100, 760);
}

// The storey table is rebuilt from an empty grid, so cells shown in it before are not carried
// over. The mode table's present cells are passed in to the rebuild.
void TfrmTaiDD_tcvn198::Capnhatraform() {
  GridCells grid;
  GridCells modes = ReadCells(StTanSo);
  RebuildTcxdGrids(grid, modes, storeys_, modes_);
  ShowCells(stBangDongDat, grid);
  ShowCells(StTanSo, modes);
}

// Returning to the model puts the mode count back to 3; switching to typed frequencies keeps the
// current count and opens ednf and btMotep for use.
void TfrmTaiDD_tcvn198::rdTinhTSDongClick() {
  const bool model = rdTinhTSDong->isChecked();
  btMotep->setEnabled(!model);
  ednf->setEnabled(!model);
  if (model) {
    // With the signal blocked the ednf handler does not run, so modes_ is set here and the tables
    // are rebuilt once, by the call at the end.
    QSignalBlocker block(ednf);
    ednf->setText("3");
    modes_ = 3;
  }
  Capnhatraform();
}

// Goes through the whole table so that the other columns return as they were shown. The text is
// passed on unparsed.
void TfrmTaiDD_tcvn198::fillColumn(int col, const QLineEdit* edit) {
  GridCells grid = ReadCells(stBangDongDat);
  FillGridColumn(grid, col, edit->text().toStdString());
  ShowCells(stBangDongDat, grid);
}

// Replaces the counts, the plan sizes, the intensity and both tables; the typical-value boxes and
// the radio buttons are left alone.
void TfrmTaiDD_tcvn198::applyStoreyFile(const StoreyFile& file) {
  {
    // Without the blockers each setText would rebuild the tables through its handler, the first
    // time with the new storey count and the old mode count.
    QSignalBlocker a(edSotang), b(ednf);
    edSotang->setText(QString::number(file.storeys));
    ednf->setText(QString::number(file.ModeCount()));
  }
  storeys_ = file.storeys;
  modes_ = file.ModeCount();
  // A size the file gives as a number shows in its shortest form; any other
  // text stands as written, for the computation to refuse naming its box.
  for (const auto& [edit, text] : {std::pair{edBn, &file.B}, std::pair{edLn, &file.L}}) {
    double value = 0;
    edit->setText(QString::fromStdString(ReadTypedNumber(*text, value) ? ShortestText(value) : *text));
  }
  {
    QSignalBlocker c(cbCapdd);  // K0 stays as it is
    cbCapdd->setCurrentText(QString::fromStdString(file.CDD));
  }
  // Both grids start empty and are filled from the file alone. Calling Capnhatraform after this
  // point would discard the storey values just loaded.
  GridCells grid, modes;
  StoreyFileToGrids(file, grid, modes);
  ShowCells(stBangDongDat, grid);
  ShowCells(StTanSo, modes);
}

void TfrmTaiDD_tcvn198::btMotepClick() {
  FileRequest request;
  request.caption = QStringLiteral("Mở tệp tin");
  request.okCaption = QStringLiteral("&Mở");
  request.filter = QStringLiteral("Tệp tin SL (*.TXT)|*.TXT|Tất cả các tệp tin (*.*)|*.*");
  const QString path = chooseFile ? chooseFile(this, request) : ChooseFileWithQtDialog(this, request);
  // An empty path means no file was chosen.
  if (path.isEmpty()) return;
  StoreyFile file;
  // The file is read into a local object first, so a failed read leaves the form as it was.
  if (ReadStoreyFile(path.toStdString(), file)) applyStoreyFile(file);
}

// Texts are collected as they stand and parsed together by ReadTcxdInput. If it refuses them, the
// function returns before the tables are read or a report is started. The province and district
// are not among the inputs.
void TfrmTaiDD_tcvn198::btTinhtoanClick() {
  TcxdTexts t;
  t.storeys = edSotang->text().toStdString();
  t.D = edBn->text().toStdString();
  t.L = edLn->text().toStdString();
  t.kind = cbLoaiKC->currentText().toStdString();
  t.intensity = cbCapdd->currentText().toStdString();
  t.K0 = cbKo->currentText().toStdString();
  t.K1 = cbK1->currentText().toStdString();
  t.K2 = cbK2->currentText().toStdString();
  t.Kxi = cbKxi->currentText().toStdString();
  t.soil = cbld->currentText().toStdString();
  t.limitPeriod = edfl->text().toStdString();
  TcxdInput in;
  if (!ReadTcxdInput(t, rdTinhTSDong->isChecked(), in)) return;
  // Read from the screen at this moment, so cells edited by hand take part in the computation.
  GridCells grid = ReadCells(stBangDongDat);
  GridCells modes = ReadCells(StTanSo);
  ComputeTcxdForces(in, grid, modes, std::filesystem::current_path() / kTcxdReportFile);
  ShowCells(stBangDongDat, grid);
  ShowCells(StTanSo, modes);
}

}  // namespace zeb
