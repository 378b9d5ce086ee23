/*
 * Builds a dialog whose typed texts and list choices become one TrussCalculatorInput, which is
 * test-read, calculated and shown as a report. The constructor creates the fields, brings them to
 * their starting state by calling the change slots directly, and connects the signals last. The
 * slots keep dependent fields in step: the grade sets strength and modulus, the category sets the
 * slenderness limit, and the section kind refills two lists and may rule out design. List
 * positions count from 0 while the calculator's numbers count from 1, so the code adds 1 when it
 * passes most of them on.
 */
#include "design/steel/ui/angle_truss_calculator.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "design/steel/ui/calculator_form.h"
#include "design/steel/ui/report_preview.h"

namespace zeb {
namespace {

using steelform::Edit;
using steelform::Text;

QComboBox* Combo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  return c;
}

// Qt selects the first item added to an empty box, so the wanted row is set after the items. A
// negative choice leaves no row selected and the edit text empty.
void Fill(QComboBox* box, const std::vector<std::string>& items, int choice) {
  box->clear();
  for (const std::string& s : items) box->addItem(QString::fromStdString(s));
  box->setCurrentIndex(choice);
  if (choice < 0) box->setEditText({});
}

}  // namespace

// The model and tables are kept as references and must outlive the window. The child widgets
// belong to their Qt parents and are deleted with them.
TfrmMCDanTG::TfrmMCDanTG(Model& model, EngineeringTables& tables, QWidget* parent)
    : QDialog(parent), preview(PreviewCalculatorReport), model_(model), tables_(tables) {
  setObjectName("frmMCDanTG");
  setWindowTitle(QStringLiteral("Thiết kế và kiểm tra Dàn thép góc (tấn-mét)."));

  auto* general = new QGroupBox(this);
  auto* generalForm = new QFormLayout(general);
  const steelform::NameRows names = steelform::AddNameRows(general, generalForm, QStringLiteral("Thanh 9"));
  edTCK = names.name, cbTieuchuan = names.standard;
  const steelform::ProblemRow problems =
      steelform::AddProblemRow(general, generalForm, QStringLiteral("Thiết kế"), QStringLiteral("Kiểm tra"));
  rdbtTk = problems.design, rdBtKt = problems.check;
  const steelform::LengthRows lengths = steelform::AddLengthRows(general, generalForm, "5.0", "edGm", "1.0");
  edl = lengths.length, edMuyX = lengths.factorX, edmuyY = lengths.factorY, edGm = lengths.gamma;
  cbldgh = Combo(general, "cbldgh");
  // Category k lands at index k - 1; Gather and cbldghChange add the 1 back.
  for (int k = 1; k <= kTrussCategoryCount; ++k) cbldgh->addItem(QString::fromUtf8(TrussCategoryAt(k).Name));
  cbldgh->setMinimumContentsLength(30);
  // With this policy the box asks for room for 30 characters instead of its longest category name,
  // which would stretch the window.
  cbldgh->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  edldgh = Edit(general, "edldgh", "120");
  auto* limit = new QHBoxLayout;
  limit->addWidget(cbldgh, 1);
  limit->addWidget(edldgh);
  edldgh->setMaximumWidth(70);
  generalForm->addRow(QStringLiteral("Độ mảnh giới hạn"), limit);

  auto* section = new QGroupBox(this);
  auto* sectionForm = new QFormLayout(section);
  cbTietdien = Combo(section, "cbTietdien");
  for (int k = 1; k <= kTrussSectionKindCount; ++k) cbTietdien->addItem(QString::fromUtf8(TrussSectionKindAt(k).Name));
  cbshMC = Combo(section, "cbshMC");
  cbshMC->setEditable(true);
  cbKieughep = Combo(section, "cbKieughep");
  cbKieughep->setEditable(true);
  CBKC = Combo(section, "CBKC");
  CBKC->addItems({"6", "8", "10", "12", "14", "16", "18", "20", "22", "25"});
  EdAgy = Edit(section, "EdAgy", "0.00");
  edN = Edit(section, "edN", "15");
  // These four captions are members because cbTietdienChange rewrites them when the section kind
  // changes.
  lbSection = new QLabel(QStringLiteral("Số hiệu MC"), section);
  lbSecond = new QLabel(QStringLiteral("Kiểu ghép"), section);
  lbGusset = new QLabel(QStringLiteral("Bản mã mm"), section);
  lbAgy = new QLabel(QStringLiteral("DT giảm yếu cm2"), section);
  sectionForm->addRow(QStringLiteral("Tiết diện"), cbTietdien);
  sectionForm->addRow(lbSection, cbshMC);
  sectionForm->addRow(lbSecond, cbKieughep);
  sectionForm->addRow(lbGusset, CBKC);
  sectionForm->addRow(lbAgy, EdAgy);
  sectionForm->addRow(QStringLiteral("Nz (- Lực nén) (T)"), edN);
  cbnct = Combo(section, "cbnct");
  EdRkn = Edit(section, "EdRkn");
  EdE = Edit(section, "EdE");
  sectionForm->addRow(QStringLiteral("Mác"), cbnct);
  sectionForm->addRow(QStringLiteral("Cường độ  (T/m2)"), EdRkn);
  sectionForm->addRow(QStringLiteral("Mô đun đàn hồi (T/m2)"), EdE);

  const steelform::CalculatorButtons buttons = steelform::MakeCalculatorButtons(this);
  btTinh = buttons.compute, btKetthuc = buttons.close;
  auto* columns = new QHBoxLayout;
  columns->addWidget(general, 3);
  columns->addWidget(section, 2);
  auto* top = new QVBoxLayout(this);
  top->addLayout(columns);
  top->addLayout(buttons.row);

  // The first showing's state: double equal angles, row 17, gusset 8, the
  // second category, the first of twelve grades.
  for (int g = 1; g <= std::min(12, tables_.PlateSteelCount()); ++g)
    cbnct->addItem(QString::fromStdString(tables_.PlateSteelGrades[static_cast<std::size_t>(g)].Name));
  cbnct->setCurrentIndex(0);
  // No signal is connected yet, so setting an index runs no slot and each change slot is called by
  // hand.
  cbnctChange();
  CBKC->setCurrentIndex(1);
  cbTietdien->setCurrentIndex(1);
  cbTietdienChange();
  cbldgh->setCurrentIndex(1);
  cbldghChange();

  connect(cbnct, &QComboBox::currentIndexChanged, this, &TfrmMCDanTG::cbnctChange);
  connect(cbldgh, &QComboBox::currentIndexChanged, this, &TfrmMCDanTG::cbldghChange);
  connect(cbTietdien, &QComboBox::currentIndexChanged, this, &TfrmMCDanTG::cbTietdienChange);
  // One connection serves both buttons: they share a parent and exclude each other, so choosing
  // the check also toggles the design button.
  connect(rdbtTk, &QRadioButton::toggled, this, &TfrmMCDanTG::ProblemChange);
  connect(btTinh, &QPushButton::clicked, this, &TfrmMCDanTG::btTinhClick);
  ProblemChange();
}

// A scratch input receives the grade's texts and only strength and modulus are copied out. Values
// typed over them last until another grade is chosen.
void TfrmMCDanTG::cbnctChange() {
  TrussCalculatorInput in;
  FillTrussGradeValues(in, tables_, cbnct->currentIndex() + 1);
  EdRkn->setText(QString::fromStdString(in.Rkn));
  EdE->setText(QString::fromStdString(in.E));
}

// The last category is the one with a typed limit: its field opens and keeps the text it had. For
// the others the field is locked and the text comes from TrussLimitText.
void TfrmMCDanTG::cbldghChange() {
  const int category = cbldgh->currentIndex() + 1;
  const bool typed = category == kTrussCategoryCount;
  edldgh->setEnabled(typed);
  if (!typed) edldgh->setText(QString::fromStdString(TrussLimitText(category, {})));
}

// Both lists are refilled with the new kind's rows and its own starting choices, so earlier
// selections are dropped.
void TfrmMCDanTG::cbTietdienChange() {
  const int kind = cbTietdien->currentIndex() + 1;
  const TrussSectionLists lists = TrussListsFor(kind, tables_);
  Fill(cbshMC, lists.Sections, lists.SectionChoice);
  Fill(cbKieughep, lists.Seconds, lists.SecondChoice);
  cbKieughep->setEnabled(lists.SecondEnabled);
  lbSection->setText(QString::fromStdString(lists.SectionLabel));
  lbSecond->setText(QString::fromStdString(lists.SecondLabel));
  lbGusset->setText(QStringLiteral("Bản mã mm"));
  lbAgy->setText(QStringLiteral("Diện tích giảm yếu cm2"));
  // Only angles are searched: the other sections are checked.
  const bool canDesign = TrussSectionKindAt(kind).CanDesign;
  rdbtTk->setEnabled(canDesign);
  // Disabling a checked radio button leaves it checked, so the check is chosen explicitly;
  // otherwise Gather would still report a design. Going back to an angle kind enables the design
  // button but does not choose it again.
  if (!canDesign) rdBtKt->setChecked(true);
  // Called directly because the toggled signal comes only when the choice really changes, and not
  // at all during construction.
  ProblemChange();
}

// In a design the section is a result, so its list is locked, though Gather still passes on what
// it shows.
void TfrmMCDanTG::ProblemChange() { cbshMC->setEnabled(!rdbtTk->isChecked()); }

// Numbers go out as the typed text, unparsed; ReadTrussInputs judges them later. The second
// section kind, at index 1, goes out as 2.
TrussCalculatorInput TfrmMCDanTG::Gather() const {
  TrussCalculatorInput in;
  in.MemberName = Text(edTCK);
  in.Mode = rdbtTk->isChecked() ? kSteelDesign : kSteelCheck;
  in.Length = Text(edl);
  in.FactorX = Text(edMuyX);
  in.FactorY = Text(edmuyY);
  in.Gamma = Text(edGm);
  in.Category = cbldgh->currentIndex() + 1;
  in.Limit = Text(edldgh);
  in.SectionKind = cbTietdien->currentIndex() + 1;
  // This index stays counted from 0, unlike the others. The text goes along with it because an
  // editable box can show something that matches no row.
  in.SectionChoice = cbshMC->currentIndex();
  in.SectionText = cbshMC->currentText().toStdString();
  in.SecondText = cbKieughep->currentText().toStdString();
  in.Gusset = CBKC->currentText().toStdString();
  in.Agy = Text(EdAgy);
  in.N = Text(edN);
  in.Grade = cbnct->currentIndex() + 1;
  in.Rkn = Text(EdRkn);
  in.E = Text(EdE);
  return in;
}

// Leads from a refused input to the widget to correct. Null stands for no refused field, which
// btTinhClick takes as leave to go on.
QWidget* TfrmMCDanTG::WidgetOf(TrussField field) const {
  switch (field) {
    case TrussField::Length: return edl;
    case TrussField::FactorX: return edMuyX;
    case TrussField::FactorY: return edmuyY;
    case TrussField::Gamma: return edGm;
    case TrussField::Limit: return edldgh;
    case TrussField::N: return edN;
    case TrussField::Agy: return EdAgy;
    case TrussField::Rkn: return EdRkn;
    case TrussField::E: return EdE;
    case TrussField::Section: return cbshMC;
    case TrussField::Second: return cbKieughep;
    case TrussField::None: break;
  }
  return nullptr;
}

void TfrmMCDanTG::btTinhClick() {
  const TrussCalculatorInput in = Gather();
  // The trial read fills this scratch section, so a refused field leaves the model's
  // SteelTrussSection as it was.
  KSection probe;
  if (QWidget* bad = WidgetOf(ReadTrussInputs(in, probe, tables_))) {
    bad->setFocus();
    return;
  }
  std::string path;
  // Without a written report the method ends here, and the model keeps its previous result file
  // name.
  if (!RunTrussCalculator(in, model_.SteelTrussSection, SteelContext{&tables_, kLengthM}, model_.WorkingDir, path))
    return;
  model_.ResultFileName = path;
  // Calling an empty std::function throws, so clearing preview simply skips the showing.
  if (preview) preview(this, QString::fromStdString(path));
}

}  // namespace zeb
