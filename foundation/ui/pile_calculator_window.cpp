/*
 * Builds the window of four tabs (soil, pile, footing, calculation) and moves data between its
 * fields and calc_, which the tabs share. Input goes from field text into a struct of strings,
 * then to a Read function, and a refusal there ends the action. Soil layers and load rows enter
 * calc_ through their own buttons, while the pile and the footing are read when the calculation
 * runs. Opening one of the first three tabs shows what calc_ holds. Results stay in calc_ as well,
 * and the report is made from there, so a calculation has to succeed before printing is enabled.
 */
#include "foundation/ui/pile_calculator_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "foundation/mong_report.h"
#include "foundation/pile_capacity.h"
#include "foundation/single_footing.h"
#include "core/ui/plain_text_print.h"

namespace zeb {

namespace {

// Q and S convert as UTF-8 in both directions, so the Vietnamese captions and names pass through
// std::string unharmed.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
QString Fixed(int decimals, double x) { return Q(FloatToField(decimals, x)); }

// The edit is created without a parent. It gets one, and with it an owner, when the layout holding
// it is installed on a widget; the same goes for the other controls built here.
QLineEdit* Edit(const QString& text = {}) {
  auto* e = new QLineEdit(text);
  e->setMaximumWidth(110);
  return e;
}

// Adding the first item to an empty combo box selects it, so a list built here starts at index 0
// unless the caller picks another.
QComboBox* List(const std::vector<std::string>& items) {
  auto* c = new QComboBox;
  for (const std::string& s : items) c->addItem(Q(s));
  return c;
}

// The list rows are plain text, and a fixed-pitch font keeps their columns in line.
QFont MonoFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setFamily(QStringLiteral("DejaVu Sans Mono"));
  f.setPointSize(8);
  return f;
}

QListWidget* MonoList() {
  auto* l = new QListWidget;
  l->setFont(MonoFont());
  return l;
}

// Clearing and reselecting do not emit activated, the signal the handlers listen to, so a caller
// that needs the dependent fields updated must call the handler itself.
void Fill(QComboBox* c, const std::vector<std::string>& items, int selected) {
  c->clear();
  for (const std::string& s : items) c->addItem(Q(s));
  c->setCurrentIndex(selected);
}

// A label and its field on one row of a grid.
void Row(QGridLayout* g, int row, const QString& label, QWidget* field, int column = 0) {
  // A row takes two grid columns, the label in column and the field in column + 1, so rows placed
  // side by side start at 0, 2 and 4.
  g->addWidget(new QLabel(label), row, column);
  g->addWidget(field, row, column + 1);
}

}  // namespace

// The tabs are built in the body, after the members are set, because BuildSoilTab already reads
// state_. The preview callback is a member with a default, so a caller can replace it before
// printing.
TfrmTinhcoc::TfrmTinhcoc(PileCalculatorState& state, int designCode, const EngineeringTables& tables,
                         std::string workingDir, QWidget* parent)
    : QDialog(parent),
      preview([](QWidget* owner, const QString& text) { PreviewPlainText(owner, text, PlainTextPage{}); }),
      state_(state),
      calc_(state.PileCalc),
      designCode_(designCode),
      tables_(tables),
      workingDir_(std::move(workingDir)) {
  setWindowTitle(QStringLiteral("Thư viện tính móng."));
  PageControl = new QTabWidget;
  tsDat = BuildSoilTab();
  tsCoc = BuildPileTab();
  tsMong = BuildFootingTab();
  tsTinh = BuildCalculationTab();
  PageControl->addTab(tsDat, QStringLiteral("Số liệu cơ lý"));
  PageControl->addTab(tsCoc, QStringLiteral("Số liệu cọc"));
  PageControl->addTab(tsMong, QStringLiteral("Số liệu móng"));
  PageControl->addTab(tsTinh, QStringLiteral("Tính toán"));

  auto* units = new QGroupBox(QStringLiteral("Đơn vị sử dụng"));
  auto* ul = new QHBoxLayout(units);
  cbLuc = List({"Tấn", "Kg", "Gam", "KN", "N"});
  cbDai = List({"Mét", "Cm", "Mm"});
  ul->addWidget(cbLuc);
  ul->addWidget(cbDai);
  btKetthuc = new QPushButton(QStringLiteral("&Kết thúc"));
  // Closing does not read the fields: text that has not gone through an Add, Change or Calculate
  // button does not reach calc_.
  connect(btKetthuc, &QPushButton::clicked, this, &QDialog::accept);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(units);
  bottom->addStretch();
  bottom->addWidget(btKetthuc);
  auto* main = new QVBoxLayout(this);
  main->addWidget(PageControl);
  main->addLayout(bottom);

  // As the window is shown: its own units (tonnes and metres), the lists'
  // first choices, the grade lists of the design code and their strengths.
  cbRoi->setCurrentIndex(kMediumSand - 1);
  // Kinds are numbered from 1 and list rows from 0, hence the - 1 here and the + 1 wherever an
  // index is turned back into a kind.
  cbDinh->setCurrentIndex(kClay - 1);
  // The pile and the footing offer the same grades, so one list fills both boxes. The caption goes
  // with the design code too.
  const GradeList grades = ConcreteGradeList(designCode_);
  Fill(cbMacBT, grades.Names, grades.Selected);
  Fill(cbMacMong, grades.Names, grades.Selected);
  lbMacBT->setText(Q(grades.Caption));
  cbNhomThep->setCurrentIndex(0);
  // Must follow both Fill calls and the choice of steel group, since it looks up the strengths
  // from the current indexes.
  GradeChange();
  btIn->setEnabled(false);
  // Connected after the tabs are added, because adding the first tab already emits currentChanged
  // and would run PageChanged during construction.
  connect(PageControl, &QTabWidget::currentChanged, this, &TfrmTinhcoc::PageChanged);
  PageControl->setCurrentWidget(tsCoc);
  // The change of tab above has already run PageChanged through the signal. ShowPile just writes
  // fields from calc_, so running it again gives the same screen.
  PageChanged(PageControl->currentIndex());
}

QWidget* TfrmTinhcoc::BuildSoilTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout;
  // The layer number comes from the shared state, so a reopened window starts at the layer last
  // edited.
  edThutu = Edit(QString::number(state_.EditedLayerNo));
  edDay = Edit();
  Row(g, 0, QStringLiteral("Thứ tự"), edThutu);
  Row(g, 1, QStringLiteral("Chiều dày"), edDay);

  auto* kinds = new QGroupBox(QStringLiteral("Loại đất"));
  auto* kg = new QGridLayout(kinds);
  rbRoi = new QRadioButton(QStringLiteral("Đất rời"));
  rbDinh = new QRadioButton(QStringLiteral("Đất dính"));
  rbRoi->setChecked(true);
  cbRoi = List(GranularKindNames());
  cbDinh = List(CohesiveKindNames());
  auto* density = new QGroupBox;
  auto* dl = new QHBoxLayout(density);
  // The order of the three buttons is the density index 0, 1, 2 that SoilFields reports and
  // ShowLayer maps back, so all three places must change together.
  rbChat = new QRadioButton(Q(DensityNames()[0]));
  rbChatVua = new QRadioButton(Q(DensityNames()[1]));
  rbRoiRac = new QRadioButton(Q(DensityNames()[2]));
  rbChatVua->setChecked(true);
  for (QRadioButton* r : {rbChat, rbChatVua, rbRoiRac}) dl->addWidget(r);
  // Each choice is a group of its own, whatever box holds its buttons.
  auto* groups = new QButtonGroup(page);
  // A button group is exclusive by default, so checking one of the pair clears the other. The page
  // is the group's parent and deletes it.
  groups->addButton(rbRoi);
  groups->addButton(rbDinh);
  auto* densities = new QButtonGroup(page);
  for (QRadioButton* r : {rbChat, rbChatVua, rbRoiRac}) densities->addButton(r);
  edIL = Edit(QStringLiteral("0"));
  kg->addWidget(rbRoi, 0, 0);
  kg->addWidget(cbRoi, 0, 1);
  kg->addWidget(density, 1, 0, 1, 2);
  kg->addWidget(rbDinh, 2, 0);
  kg->addWidget(cbDinh, 2, 1);
  kg->addWidget(new QLabel(QStringLiteral("Độ sệt")), 3, 0);
  kg->addWidget(edIL, 3, 1);
  g->addWidget(kinds, 2, 0, 1, 2);

  edDungtrong = Edit(QStringLiteral("0"));
  edGocMs = Edit(QStringLiteral("0"));
  edLucDinh = Edit(QStringLiteral("0"));
  edModul = Edit(QStringLiteral("0"));
  edQc = Edit(QStringLiteral("0"));
  edN30 = Edit(QStringLiteral("0"));
  Row(g, 3, QStringLiteral("Dung trọng"), edDungtrong);
  Row(g, 4, QStringLiteral("Góc ma sát"), edGocMs);
  Row(g, 5, QStringLiteral("Lực dính kết"), edLucDinh);
  Row(g, 6, QStringLiteral("Modul biến dạng"), edModul);
  Row(g, 7, QStringLiteral("Sức kháng mũi qc (kg/cm2) - CPT"), edQc);
  Row(g, 8, QStringLiteral("Số nhát búa N30 - SPT"), edN30);

  lbLopdat = MonoList();
  lbLopdat->setMinimumWidth(560);
  btThem = new QPushButton(QStringLiteral("&Thêm"));
  btThaydoi = new QPushButton(QStringLiteral("T&hay đổi"));
  btXoa = new QPushButton(QStringLiteral("&Xoá"));
  btMacdinh = new QPushButton(QStringLiteral("&Mặc định"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btThem, btThaydoi, btXoa, btMacdinh}) buttons->addWidget(b);
  auto* right = new QVBoxLayout;
  right->addWidget(lbLopdat);
  right->addLayout(buttons);
  auto* h = new QHBoxLayout(page);
  h->addLayout(g);
  h->addLayout(right, 1);

  // The clicked signal comes from the user and not from setChecked, so code that checks a button
  // itself has to call GroupClick afterwards, as ShowLayer does.
  connect(rbRoi, &QRadioButton::clicked, this, &TfrmTinhcoc::GroupClick);
  connect(rbDinh, &QRadioButton::clicked, this, &TfrmTinhcoc::GroupClick);
  connect(btThem, &QPushButton::clicked, this, &TfrmTinhcoc::btThemClick);
  connect(btThaydoi, &QPushButton::clicked, this, &TfrmTinhcoc::btThaydoiClick);
  connect(btXoa, &QPushButton::clicked, this, &TfrmTinhcoc::btXoaClick);
  connect(btMacdinh, &QPushButton::clicked, this, &TfrmTinhcoc::btMacdinhClick);
  // itemClicked is not emitted by setCurrentRow, so RebuildLayers can restore the selection
  // without entering LayerListClick again.
  connect(lbLopdat, &QListWidget::itemClicked, this, &TfrmTinhcoc::LayerListClick);
  GroupClick();
  return page;
}

QWidget* TfrmTinhcoc::BuildPileTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  edTenCoc = Edit(QStringLiteral("C-1"));
  edDauCoc = Edit(QStringLiteral("1.00"));
  Row(g, 0, QStringLiteral("Tên cọc"), edTenCoc);
  Row(g, 1, QStringLiteral("KC đầu cọc"), edDauCoc);

  auto* material = new QGroupBox(QStringLiteral("Vật liệu"));
  auto* mg = new QGridLayout(material);
  lbMacBT = new QLabel(QStringLiteral("Bê tông mác"));
  cbMacBT = new QComboBox;
  edRn = Edit();
  edRk = Edit();
  // The position in this list is the steel group: index + 1 is what GradeChange passes to
  // RebarStrengths, so AI is 1 and CI is 5. Reordering the names would fetch other strengths.
  cbNhomThep = List({"AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"});
  edRsc = Edit();
  edRs = Edit();
  mg->addWidget(lbMacBT, 0, 0);
  mg->addWidget(cbMacBT, 0, 1);
  Row(mg, 0, QStringLiteral("Cường độ nén"), edRn, 2);
  Row(mg, 0, QStringLiteral("Cường độ kéo"), edRk, 4);
  mg->addWidget(new QLabel(QStringLiteral("Nhóm thép")), 1, 0);
  mg->addWidget(cbNhomThep, 1, 1);
  Row(mg, 1, QStringLiteral("Cường độ nén"), edRsc, 2);
  Row(mg, 1, QStringLiteral("Cường độ kéo"), edRs, 4);
  g->addWidget(material, 2, 0, 1, 4);

  cbTietdien = List(PileSectionNames());
  lbKtX = new QLabel(QStringLiteral("Kích thước phương X"));
  lbKtY = new QLabel(QStringLiteral("Kích thước phương Y"));
  edKtX = Edit(QStringLiteral("0.3"));
  edKtY = Edit(QStringLiteral("0.3"));
  edDaiCoc = Edit(QStringLiteral("26"));
  edSoThanh = Edit(QStringLiteral("4"));
  cbDkThep = List(BarDiameterNames());
  // ShowPile falls back to this same index when calc_ has no diameter or one that is not in the
  // list.
  cbDkThep->setCurrentIndex(2);
  Row(g, 3, QStringLiteral("Tiết diện"), cbTietdien);
  g->addWidget(lbKtX, 4, 0);
  g->addWidget(edKtX, 4, 1);
  g->addWidget(lbKtY, 5, 0);
  g->addWidget(edKtY, 5, 1);
  Row(g, 6, QStringLiteral("Chiều dài cọc"), edDaiCoc);
  Row(g, 7, QStringLiteral("Số thanh thép"), edSoThanh);
  Row(g, 8, QStringLiteral("Đường kính thép"), cbDkThep);

  cbThiCong = List(InstallationNames());
  // Starts with the shorter list of driving methods; SectionChange adds two entries for hollow
  // round piles and takes them away again.
  cbDong = List(DrivenSubMethodNames(false));
  cbEp = List(PressedSubMethodNames());
  cbNhoi = List(BoredSubMethodNames());
  // The three method lists share one place in the layout and one is visible at a time. The
  // installation list starts at its first entry, so the driven list stays shown.
  cbEp->setVisible(false);
  cbNhoi->setVisible(false);
  cbLamViec = List(WorkingTypeNames());
  Row(g, 3, QStringLiteral("Thi công"), cbThiCong, 2);
  auto* methods = new QVBoxLayout;
  for (QComboBox* c : {cbDong, cbEp, cbNhoi}) {
    c->setMinimumWidth(420);
    methods->addWidget(c);
  }
  g->addLayout(methods, 4, 2, 1, 2);
  Row(g, 5, QStringLiteral("Làm việc"), cbLamViec, 2);
  g->setRowStretch(9, 1);

  connect(cbTietdien, &QComboBox::activated, this, &TfrmTinhcoc::SectionChange);
  connect(cbThiCong, &QComboBox::activated, this, &TfrmTinhcoc::InstallationChange);
  // A choice in any of these boxes rewrites the four strength fields from the tables, replacing
  // values typed by hand. Strengths should therefore be typed after the grade, group and diameter
  // are chosen.
  for (QComboBox* c : {cbMacBT, cbNhomThep, cbDkThep}) connect(c, &QComboBox::activated, this, &TfrmTinhcoc::GradeChange);
  return page;
}

QWidget* TfrmTinhcoc::BuildFootingTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout;
  edTenMong = Edit(QStringLiteral("Trục A1"));
  Row(g, 0, QStringLiteral("Tên móng"), edTenMong);
  auto* sizes = new QGroupBox(QStringLiteral("Kích thước móng"));
  auto* sg = new QGridLayout(sizes);
  edBx = Edit();
  edBy = Edit();
  edDf = Edit();
  edH = Edit();
  edTile = Edit(QStringLiteral("1.2"));
  Row(sg, 0, QStringLiteral("Phương X"), edBx);
  Row(sg, 1, QStringLiteral("Phương Y"), edBy);
  Row(sg, 2, QStringLiteral("Độ sâu"), edDf);
  Row(sg, 3, QStringLiteral("Chiều cao"), edH);
  Row(sg, 4, QStringLiteral("Tỉ lệ B/L"), edTile);
  chkKiemtra = new QCheckBox(QStringLiteral("Bài toán kiểm tra"));
  chkKiemtra->setChecked(true);
  sg->addWidget(chkKiemtra, 5, 0, 1, 2);
  g->addWidget(sizes, 1, 0, 1, 2);
  cbMacMong = new QComboBox;
  cbNhomMong = List({"AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"});
  // Index 1 is also what ShowFooting selects when calc_ holds no valid steel group.
  cbNhomMong->setCurrentIndex(1);
  Row(g, 2, QStringLiteral("Mác BT"), cbMacMong);
  Row(g, 3, QStringLiteral("Nhóm thép"), cbNhomMong);

  auto* column = new QGroupBox(QStringLiteral("Kích thước cột"));
  auto* cg = new QGridLayout(column);
  edBc = Edit();
  edHc = Edit();
  chkTamX = new QCheckBox(QStringLiteral("Đúng tâm phương X"));
  chkTamY = new QCheckBox(QStringLiteral("Đúng tâm phương Y"));
  edLtX = Edit(QStringLiteral("0"));
  edLtY = Edit(QStringLiteral("0"));
  for (QCheckBox* c : {chkTamX, chkTamY}) {
    c->setChecked(true);
    // Both boxes stay checked and locked, which makes ShowFooting disable the two offset fields
    // next to them.
    c->setEnabled(false);
  }
  Row(cg, 0, QStringLiteral("Phương X"), edBc);
  Row(cg, 1, QStringLiteral("Phương Y"), edHc);
  cg->addWidget(chkTamX, 0, 2);
  cg->addWidget(edLtX, 0, 3);
  cg->addWidget(chkTamY, 1, 2);
  cg->addWidget(edLtY, 1, 3);
  g->addWidget(column, 4, 0, 1, 2);

  auto* loads = new QGroupBox(QStringLiteral("Tải trọng"));
  auto* lg = new QGridLayout(loads);
  edTTtai = Edit(QStringLiteral("1"));
  edNz = Edit(QStringLiteral("0.00"));
  edMx = Edit(QStringLiteral("0.00"));
  edMy = Edit(QStringLiteral("0.00"));
  edQx = Edit(QStringLiteral("0.00"));
  edQy = Edit(QStringLiteral("0.00"));
  edNc = Edit(QStringLiteral("1.00"));
  Row(lg, 0, QStringLiteral("Thứ tự p/án tải"), edTTtai);
  Row(lg, 1, QStringLiteral("Nz"), edNz);
  Row(lg, 2, QStringLiteral("Mx"), edMx);
  Row(lg, 3, QStringLiteral("My"), edMy);
  Row(lg, 4, QStringLiteral("Qx"), edQx);
  Row(lg, 5, QStringLiteral("Qy"), edQy);
  Row(lg, 6, QStringLiteral("nc"), edNc);
  lbTai = MonoList();
  lbTai->setMinimumWidth(320);
  // Spans the seven load rows so that the list stands beside all the fields and the buttons come
  // below both.
  lg->addWidget(lbTai, 0, 2, 7, 1);
  btThemTai = new QPushButton(QStringLiteral("&Thêm"));
  btThaydoiTai = new QPushButton(QStringLiteral("T&hay đổi"));
  btXoaTai = new QPushButton(QStringLiteral("&Xoá"));
  btXoaTat = new QPushButton(QStringLiteral("&Xoá tất"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btThemTai, btThaydoiTai, btXoaTai, btXoaTat}) buttons->addWidget(b);
  lg->addLayout(buttons, 7, 0, 1, 3);

  auto* h = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  left->addLayout(g);
  left->addStretch();
  h->addLayout(left);
  h->addWidget(loads, 1);

  connect(chkKiemtra, &QCheckBox::clicked, this, &TfrmTinhcoc::KiemtraClick);
  connect(btThemTai, &QPushButton::clicked, this, &TfrmTinhcoc::btThemTaiClick);
  connect(btThaydoiTai, &QPushButton::clicked, this, &TfrmTinhcoc::btThaydoiTaiClick);
  connect(btXoaTai, &QPushButton::clicked, this, &TfrmTinhcoc::btXoaTaiClick);
  connect(btXoaTat, &QPushButton::clicked, this, &TfrmTinhcoc::btXoaTatClick);
  connect(lbTai, &QListWidget::itemClicked, this, &TfrmTinhcoc::LoadListClick);
  connect(cbMacMong, &QComboBox::activated, this, &TfrmTinhcoc::GradeChange);
  connect(cbNhomMong, &QComboBox::activated, this, &TfrmTinhcoc::GradeChange);
  return page;
}

QWidget* TfrmTinhcoc::BuildCalculationTab() {
  auto* page = new QWidget;
  auto* problem = new QGroupBox(QStringLiteral("Kiểu bài toán"));
  auto* pl = new QVBoxLayout(problem);
  rbSCTCoc = new QRadioButton(QStringLiteral("Tính sức chịu tải của cọc"));
  rbMongDon = new QRadioButton(QStringLiteral("Thiết kế kiểm tra móng đơn"));
  pl->addWidget(rbSCTCoc);
  pl->addWidget(rbMongDon);
  auto* problems = new QButtonGroup(page);
  problems->addButton(rbSCTCoc);
  problems->addButton(rbMongDon);
  rbSCTCoc->setChecked(true);
  btTinh = new QPushButton(QStringLiteral("Tính toán"));
  btIn = new QPushButton(QStringLiteral("&In ấn"));
  auto* left = new QVBoxLayout;
  left->addWidget(problem);
  left->addWidget(btTinh);
  left->addWidget(btIn);
  // The loop variable is a reference to the pointer, so each new label is stored in lbKQ itself; a
  // plain copy would leave the array unset for ProblemChange and btTinhClick.
  for (QLabel*& l : lbKQ) {
    l = new QLabel;
    left->addWidget(l);
  }
  left->addStretch();
  auto* titles = new QHBoxLayout;
  for (QLabel*& l : lbTitle) {
    l = new QLabel;
    titles->addWidget(l);
  }
  lbKetqua = MonoList();
  lbKetqua->setMinimumWidth(300);
  auto* right = new QVBoxLayout;
  right->addLayout(titles);
  right->addWidget(lbKetqua);
  auto* h = new QHBoxLayout(page);
  h->addLayout(left, 1);
  h->addLayout(right);
  connect(rbSCTCoc, &QRadioButton::clicked, this, &TfrmTinhcoc::ProblemChange);
  connect(rbMongDon, &QRadioButton::clicked, this, &TfrmTinhcoc::ProblemChange);
  connect(btTinh, &QPushButton::clicked, this, &TfrmTinhcoc::btTinhClick);
  connect(btIn, &QPushButton::clicked, this, &TfrmTinhcoc::btInClick);
  connect(lbKetqua, &QListWidget::itemClicked, this, &TfrmTinhcoc::LoadListClick);
  // Comes last because ProblemChange writes to the labels, the print button and the result list,
  // all of which have to exist by then.
  ProblemChange();
  return page;
}

// Refreshes a tab from calc_ on arrival. A pile length typed as 30 but not yet calculated goes
// back to 26.00 on return to the tab if calc_ still holds 26.
void TfrmTinhcoc::PageChanged(int) {
  QWidget* page = PageControl->currentWidget();
  if (page == tsDat) RebuildLayers();
  else if (page == tsCoc) ShowPile();
  else if (page == tsMong) ShowFooting();
  else if (page == tsTinh && !rbSCTCoc->isChecked() && !rbMongDon->isChecked()) {
    rbSCTCoc->setChecked(true);
    ProblemChange();
  }
}

// ---- Soil tab.

void TfrmTinhcoc::GroupClick() {
  const bool granular = rbRoi->isChecked(), cohesive = rbDinh->isChecked();
  cbRoi->setEnabled(granular);
  for (QRadioButton* r : {rbChat, rbChatVua, rbRoiRac}) r->setEnabled(granular);
  cbDinh->setEnabled(cohesive);
  edIL->setEnabled(cohesive);
}

// Collects raw text and list positions without checking them; ReadSoilLayer decides whether they
// pass. An index of -1 means that no button of the group is checked.
SoilLayerFields TfrmTinhcoc::SoilFields() const {
  SoilLayerFields f;
  f.Number = S(edThutu);
  f.Thickness = S(edDay);
  f.UnitWeight = S(edDungtrong);
  f.FrictionAngle = S(edGocMs);
  f.Cohesion = S(edLucDinh);
  f.Modulus = S(edModul);
  f.Qc = S(edQc);
  f.N30 = S(edN30);
  f.IL = S(edIL);
  f.Group = rbRoi->isChecked() ? kGranular : rbDinh->isChecked() ? kCohesive : -1;
  // The index belongs to the list of the chosen group, so KindIndex has a meaning only together
  // with Group.
  f.KindIndex = f.Group == kGranular ? cbRoi->currentIndex() : cbDinh->currentIndex();
  f.DensityIndex = rbChat->isChecked() ? 0 : rbChatVua->isChecked() ? 1 : rbRoiRac->isChecked() ? 2 : -1;
  return f;
}

// Nothing is redrawn unless both the reading and the adding succeed. The number field then moves
// on for the next layer: after adding layer 3 it shows 4, while EditedLayerNo stays 3.
void TfrmTinhcoc::btThemClick() {
  if (!ReadSoilLayer(SoilFields(), state_.EditedLayer, state_.EditedLayerNo)) return;
  const int n = state_.EditedLayerNo;
  if (!AddSoilLayer(calc_, state_.EditedLayer, n)) return;
  RebuildLayers();
  edThutu->setText(QString::number(n + 1));
}

void TfrmTinhcoc::btThaydoiClick() {
  if (!ReadSoilLayer(SoilFields(), state_.EditedLayer, state_.EditedLayerNo)) return;
  if (ChangeSoilLayer(calc_, state_.EditedLayer, state_.EditedLayerNo)) RebuildLayers();
}

void TfrmTinhcoc::btXoaClick() {
  int n = 0;
  // Deleting needs just the number, so the other fields may be empty or invalid. The && keeps n
  // from being used when its text was refused.
  if (ReadWholeField(S(edThutu), "Thứ tự", n) && DeleteSoilLayer(calc_, n)) RebuildLayers();
}

// Fills in typical values for the chosen kind without touching calc_; Add or Change still has to
// store them. Thickness, qc, N30 and IL are left as typed.
void TfrmTinhcoc::btMacdinhClick() {
  const int group = rbRoi->isChecked() ? kGranular : rbDinh->isChecked() ? kCohesive : -1;
  QComboBox* kinds = group == kGranular ? cbRoi : cbDinh;
  // With nothing selected the index is -1, which would ask for kind 0; choosing the first entry
  // makes it kind 1.
  if (kinds->currentIndex() < 0) kinds->setCurrentIndex(0);
  const auto d = DefaultSoilValues(group, kinds->currentIndex() + 1);
  if (!d) return;
  edDungtrong->setText(Fixed(7, d->UnitWeight));
  edModul->setText(Fixed(7, d->Modulus));
  edLucDinh->setText(Fixed(7, d->Cohesion));
  edGocMs->setText(Fixed(2, d->FrictionAngle));
}

void TfrmTinhcoc::LayerListClick() {
  // Clearing the list deletes the clicked item, so the handler takes no item pointer and reads the
  // row again after the rebuild, which restores it.
  RebuildLayers();
  const int n = lbLopdat->currentRow() + 1;
  // Layers are numbered from 1, so row 0 is layer 1, and no selection (row -1) gives 0 and stops
  // here.
  if (n < 1 || n > calc_.LayerCount()) return;
  state_.EditedLayer = calc_.Layers[n];
  state_.EditedLayerNo = n;
  ShowLayer(n, state_.EditedLayer);
}

void TfrmTinhcoc::ShowLayer(int number, const CalcSoilLayer& l) {
  edThutu->setText(QString::number(number));
  edDay->setText(Fixed(3, l.Thickness));
  edDungtrong->setText(Fixed(2, l.UnitWeight));
  edGocMs->setText(Fixed(2, l.FrictionAngle));
  edLucDinh->setText(Fixed(2, l.Cohesion));
  edModul->setText(Fixed(2, l.Modulus));
  edQc->setText(Fixed(2, l.Qc));
  edN30->setText(Fixed(2, l.N30));
  if (l.Group == kGranular) {
    rbRoi->setChecked(true);
    cbRoi->setCurrentIndex(l.Kind - 1);
    QRadioButton* d[] = {rbChat, rbChatVua, rbRoiRac};
    // Density runs from 1 to 3 and the array from 0 to 2, so density 2 checks rbChatVua. Any other
    // value leaves the buttons as they were.
    if (l.Density >= 1 && l.Density <= 3) d[l.Density - 1]->setChecked(true);
  } else {
    rbDinh->setChecked(true);
    cbDinh->setCurrentIndex(l.Kind - 1);
    edIL->setText(Fixed(2, l.IL));
  }
  // Needed because setChecked does not emit clicked; without it the fields of the previous group
  // would stay enabled.
  GroupClick();
}

void TfrmTinhcoc::RebuildLayers() {
  // Saved first, since clearing the list drops the selection. It is restored if the row still
  // exists: after the last of five layers is deleted, row 4 fails against a count of 4 and nothing
  // is selected.
  const int row = lbLopdat->currentRow();
  lbLopdat->clear();
  for (int n = 1; n <= calc_.LayerCount(); ++n) lbLopdat->addItem(Q(SoilLayerText(calc_.Layers[n])));
  if (row >= 0 && row < lbLopdat->count()) lbLopdat->setCurrentRow(row);
}

// ---- Pile tab.

void TfrmTinhcoc::SectionChange() {
  const int type = cbTietdien->currentIndex() + 1;
  const PileSizeNames names = PileSizeNamesOf(type);
  lbKtX->setText(Q(names.X));
  lbKtY->setText(Q(names.Y));
  // A solid round section is given by one size, so Y is locked and set to 0.
  edKtY->setEnabled(!IsSolidRoundSection(type));
  if (IsSolidRoundSection(type)) edKtY->setText(QStringLiteral("0"));
  if (IsHollowRoundSection(type)) {
    // The item count tells which list is loaded, 7 short or 9 full, so choosing another hollow
    // section does not add the two entries twice. If the names in DrivenSubMethodNames change in
    // number, these counts and indexes must follow.
    if (cbDong->count() == 7) {
      const auto all = DrivenSubMethodNames(true);
      cbDong->addItem(Q(all[7]));
      cbDong->addItem(Q(all[8]));
    }
  } else if (cbDong->count() == 9) {
    // The higher index goes first, because removing 7 would move entry 8 down to 7. The selection
    // may have been one of the two, so it returns to the first method.
    cbDong->removeItem(8);
    cbDong->removeItem(7);
    cbDong->setCurrentIndex(0);
  }
}

void TfrmTinhcoc::InstallationChange() {
  // This order must match InstallationNames, because the chosen installation's index picks the
  // list; PileFieldsOf relies on the same order.
  QComboBox* lists[] = {cbDong, cbEp, cbNhoi};
  for (int i = 0; i < 3; ++i) {
    lists[i]->setVisible(i == cbThiCong->currentIndex());
    // The list that becomes visible restarts at its first method, so an earlier choice in it is
    // not kept.
    if (i == cbThiCong->currentIndex()) lists[i]->setCurrentIndex(0);
  }
}

void TfrmTinhcoc::GradeChange() {
  // An empty box has index -1, which would ask the tables for grade 0.
  if (cbMacBT->count() > 0) {
    const Strengths c = ConcreteStrengths(tables_, designCode_, cbMacBT->currentIndex() + 1);
    edRn->setText(Fixed(2, c.Compressive));
    edRk->setText(Fixed(2, c.Tensile));
  }
  const Strengths s = RebarStrengths(tables_, cbNhomThep->currentIndex() + 1);
  edRsc->setText(Fixed(2, s.Compressive));
  edRs->setText(Fixed(2, s.Tensile));
}

PileFields TfrmTinhcoc::PileFieldsOf() const {
  PileFields f;
  f.Name = S(edTenCoc);
  f.HeadDepth = S(edDauCoc);
  // Strengths are taken from the fields and not looked up again, so a value typed over the table's
  // value is the one calculated with.
  f.Rn = S(edRn);
  f.Rk = S(edRk);
  f.Rs = S(edRs);
  f.Rsc = S(edRsc);
  f.X = S(edKtX);
  f.Y = S(edKtY);
  f.L = S(edDaiCoc);
  f.BarCount = S(edSoThanh);
  f.BarDiameterMm = cbDkThep->currentText().toStdString();
  f.SectionIndex = cbTietdien->currentIndex();
  f.InstallationIndex = cbThiCong->currentIndex();
  const QComboBox* lists[] = {cbDong, cbEp, cbNhoi};
  // The range test keeps an index of -1 from reaching outside the array; the method is then
  // reported as -1 too.
  f.SubMethodIndex = f.InstallationIndex >= 0 && f.InstallationIndex < 3 ? lists[f.InstallationIndex]->currentIndex() : -1;
  f.WorkingTypeIndex = cbLamViec->currentIndex();
  return f;
}

// Numbers are shown when calc_ holds a usable value, so before the first calculation the defaults
// from BuildPileTab stay. The name is written in any case. Section, installation and strengths are
// left as they stand.
void TfrmTinhcoc::ShowPile() {
  const Kieu_coc& p = calc_.Pile;
  edTenCoc->setText(Q(p.Name));
  if (p.HeadDepth > 0) edDauCoc->setText(Fixed(2, p.HeadDepth));
  if (p.X > 0) edKtX->setText(Fixed(2, p.X));
  if (p.Y > 0) edKtY->setText(Fixed(2, p.Y));
  if (p.L > 0) edDaiCoc->setText(Fixed(2, p.L));
  if (p.BarCount != 0) edSoThanh->setText(QString::number(p.BarCount));
  // The diameter is stored in metres and listed in millimetres: 0.018 becomes 18 and is looked up
  // as exact text. If it is not found, findText returns -1 and the next line selects index 2.
  const int i = p.BarDiameter > 0 ? cbDkThep->findText(Fixed(0, p.BarDiameter * 1000.0)) : 2;
  cbDkThep->setCurrentIndex(i >= 0 ? i : 2);
}

// ---- Footing tab.

void TfrmTinhcoc::KiemtraClick() {
  const bool check = chkKiemtra->isChecked();
  edBx->setEnabled(check);
  edBy->setEnabled(check);
  edTile->setEnabled(!check);
}

LoadFields TfrmTinhcoc::LoadFieldsOf() const {
  // Filled by position, so the order must follow the members of LoadFields. All are strings, and a
  // swapped pair would compile without a warning.
  return {S(edTTtai), S(edNz), S(edMx), S(edMy), S(edQx), S(edQy), S(edNc)};
}

void TfrmTinhcoc::btThemTaiClick() {
  FootingLoad row;
  int n = 0;
  // The row is read into a local first, so refused text never reaches calc_. Unlike the soil tab,
  // the number field does not move on after adding.
  if (ReadLoadRow(LoadFieldsOf(), row, n) && AddLoadRow(calc_, row, n)) RebuildLoads();
}

void TfrmTinhcoc::btThaydoiTaiClick() {
  FootingLoad row;
  int n = 0;
  if (ReadLoadRow(LoadFieldsOf(), row, n) && ChangeLoadRow(calc_, row, n)) RebuildLoads();
}

void TfrmTinhcoc::btXoaTaiClick() {
  int n = 0;
  if (ReadWholeField(S(edTTtai), "Thứ tự p/án tải", n) && DeleteLoadRow(calc_, n)) RebuildLoads();
}

void TfrmTinhcoc::btXoaTatClick() {
  ClearLoadRows(calc_);
  RebuildLoads();
}

void TfrmTinhcoc::LoadListClick() {
  // The result list shares this handler and loads the row chosen in the
  // load list.
  const int n = lbTai->currentRow() + 1;
  // A click in the result list while no load row is selected gives n = 0 and changes nothing.
  if (n < 1 || n > calc_.LoadCount()) return;
  const FootingLoad& r = calc_.DesignLoads[n];
  edTTtai->setText(QString::number(n));
  edNz->setText(Fixed(2, r.Nz));
  edMx->setText(Fixed(2, r.Mx));
  edMy->setText(Fixed(2, r.My));
  edQx->setText(Fixed(2, r.Qx));
  edQy->setText(Fixed(2, r.Qy));
  edNc->setText(Fixed(2, r.nc));
}

void TfrmTinhcoc::RebuildLoads() {
  const int row = lbTai->currentRow();
  lbTai->clear();
  // The number is passed separately because it is the row's position, so the rows after a deleted
  // one are renumbered by this redraw.
  for (int n = 1; n <= calc_.LoadCount(); ++n) lbTai->addItem(Q(LoadRowText(n, calc_.DesignLoads[n])));
  if (row >= 0 && row < lbTai->count()) lbTai->setCurrentRow(row);
}

void TfrmTinhcoc::ShowFooting() {
  edLtX->setEnabled(!chkTamX->isChecked());
  edLtY->setEnabled(!chkTamY->isChecked());
  RebuildLoads();
  edTenMong->setText(Q(calc_.Name));
  // Grades are stored from 1: grade 3 selects index 2, while 0 or a grade beyond the list falls
  // back to index 1.
  cbMacMong->setCurrentIndex(calc_.Grade >= 1 && calc_.Grade <= cbMacMong->count() ? calc_.Grade - 1 : 1);
  cbNhomMong->setCurrentIndex(calc_.BarGroup >= 1 && calc_.BarGroup <= cbNhomMong->count() ? calc_.BarGroup - 1 : 1);
  const std::pair<QLineEdit*, float> shown[] = {{edBx, calc_.Bx},   {edBy, calc_.By}, {edH, calc_.h},
                                                {edTile, calc_.Ratio}, {edBc, calc_.bc}, {edHc, calc_.hc}};
  for (const auto& [edit, value] : shown) {
    // Zero means not yet given, so the field keeps its text instead of showing 0.00.
    if (value > 0) edit->setText(Fixed(2, value));
  }
  KiemtraClick();
}

FootingFields TfrmTinhcoc::FootingFieldsOf() const {
  FootingFields f;
  f.Name = S(edTenMong);
  f.Df = S(edDf);
  f.h = S(edH);
  f.bc = S(edBc);
  f.hc = S(edHc);
  f.Bx = S(edBx);
  f.By = S(edBy);
  f.Ratio = S(edTile);
  f.GradeIndex = cbMacMong->currentIndex();
  f.GroupIndex = cbNhomMong->currentIndex();
  f.Check = chkKiemtra->isChecked();
  return f;
}

// ---- Calculation tab.

int TfrmTinhcoc::Problem() const { return rbMongDon->isChecked() ? kFootingProblem : kPileProblem; }

// Also serves as the return to "no result": it restores the plain captions, empties the list and
// disables printing. Changing the problem therefore requires a new calculation, and a report
// matches the problem that was calculated.
void TfrmTinhcoc::ProblemChange() {
  const ResultCaptions c = ProblemCaptions(Problem());
  for (int i = 0; i < 3; ++i) lbTitle[i]->setText(Q(c.Titles[i]));
  for (int i = 0; i < 5; ++i) lbKQ[i]->setText(Q(c.Labels[i]));
  btIn->setEnabled(false);
  lbKetqua->clear();
}

void TfrmTinhcoc::btTinhClick() {
  std::vector<std::string> labels, lines;
  if (Problem() == kPileProblem) {
    // A field refused leaves no result on screen: the earlier one was for
    // other data.
    if (!ReadPile(PileFieldsOf(), calc_.Pile)) return ProblemChange();
    // The run stores its results in calc_, and the two calls below turn them into text, so they
    // have to come after it.
    RunPileCapacity(calc_);
    labels = PileResultLabels(calc_);
    lines = PileResultList(calc_);
  } else {
    // The footing fields carry list positions for grade and steel and no strengths, unlike the
    // pile's, so the tables and the design code go along with them.
    if (!ReadFooting(FootingFieldsOf(), tables_, designCode_, calc_)) return ProblemChange();
    RunFooting(calc_);
    // A failed size search is announced but does not stop here: the labels and lines are still
    // shown and can be printed.
    if (calc_.SizeFailed) ShowNotice("Không tìm được kích thước móng thoả mãn trong giới hạn tính toán.");
    labels = FootingResultLabels(calc_);
    lines = FootingResultList(calc_);
  }
  btIn->setEnabled(true);
  // Both label functions must supply at least five texts, as the vector is indexed without a
  // check.
  for (int i = 0; i < 5; ++i) lbKQ[i]->setText(Q(labels[i]));
  lbKetqua->clear();
  for (const std::string& l : lines) lbKetqua->addItem(Q(l));
}

void TfrmTinhcoc::btInClick() {
  const std::filesystem::path path = MongReportPath(workingDir_);
  const std::string text = MongReportText(calc_, Problem());
  // The file is written before the preview opens, so a failed write shows no preview.
  if (!WriteMongReport(path, text)) return;
  // An empty callback is allowed: the report is then written to the file and nothing is shown.
  if (preview) preview(this, Q(text));
}

}  // namespace zeb
