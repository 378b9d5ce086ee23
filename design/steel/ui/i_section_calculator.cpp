/*
 * Builds a dialog for I-section beams and columns that gathers its fields into one
 * ISectionCalculatorInput, runs the calculation on the model's own section record and previews the
 * report. Two choices, design or check and built-up or rolled, decide in ShowProblemInputs which
 * group of section inputs is visible. The member kind sets the caption and the starting
 * proportions, and the grade sets the material values. On compute, a trial read on copies comes
 * first, then the real run, whose proportions go back into the model for the next calculation.
 */
#include "design/steel/ui/i_section_calculator.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "design/steel/calculator_reports.h"
#include "design/steel/ui/calculator_form.h"
#include "design/steel/ui/report_preview.h"

namespace zeb {
using steelform::Edit;
using steelform::Text;

// Fields are created group by group, then filled from the tables, then connected, and
// ShowProblemInputs finally settles what is visible. The model and tables are held by reference
// and must outlive the window.
TfrmMCDCThepI::TfrmMCDCThepI(Model& model, EngineeringTables& tables, QWidget* parent)
    : QDialog(parent), preview(PreviewCalculatorReport), model_(model), tables_(tables) {
  setObjectName("frmMCDCThepI");
  setWindowTitle(QStringLiteral("Thiết kế và kiểm tra Dầm - Cột thép tiết diện chữ I (tấn-mét)."));

  auto* general = new QGroupBox(this);
  auto* generalForm = new QFormLayout(general);
  const steelform::NameRows names = steelform::AddNameRows(general, generalForm, QStringLiteral("Cột 1A"));
  edTCK = names.name, cbTieuchuan = names.standard;
  cbKCK = new QComboBox(general);
  cbKCK->setObjectName("cbKCK");
  cbKCK->addItems({QStringLiteral("Dầm"), QStringLiteral("Cột")});
  CbMC = new QComboBox(general);
  CbMC->setObjectName("CbMC");
  CbMC->addItems({QStringLiteral("I tổ hợp"), QStringLiteral("I định hình")});
  generalForm->addRow(QStringLiteral("Cấu kiện"), cbKCK);
  generalForm->addRow(QStringLiteral("Mặt cắt cấu kiện"), CbMC);
  const steelform::ProblemRow problems = steelform::AddProblemRow(
      general, generalForm, QStringLiteral("Bài toán thiết kế"), QStringLiteral("Bài toán kiểm tra"));
  rdbtTk = problems.design, rdBtKt = problems.check;

  auto* lengths = new QGroupBox(this);
  auto* lengthForm = new QFormLayout(lengths);
  const steelform::LengthRows lengthRows = steelform::AddLengthRows(lengths, lengthForm, "10.0", "edGama", "1.00");
  edl = lengthRows.length, edMuyX = lengthRows.factorX, edmuyY = lengthRows.factorY, edGama = lengthRows.gamma;
  // The starting limit is taken from a default-constructed input, so the window and the calculator
  // share one default. The temporary lives until the call ends, by which time the field has its
  // own copy of the text.
  edLdn = Edit(lengths, "edLdn", ISectionCalculatorInput{}.CompressionLimit.c_str());
  lengthForm->addRow(QString::fromUtf8(kCompressionLimitLabel), edLdn);

  auto* forces = new QGroupBox(QStringLiteral("Nội lực tính toán"), this);
  auto* forceForm = new QFormLayout(forces);
  edQy = Edit(forces, "edQy", "0.00");
  edMx = Edit(forces, "edMx", "0.00");
  edN = Edit(forces, "edN", "0.00");
  edMo = Edit(forces, "edMo");  // empty: the moment Mx
  // A placeholder is only drawn while the field is empty and is not part of its text, so Gather
  // still passes on an empty Mo.
  edMo->setPlaceholderText(QStringLiteral("= Mx"));
  forceForm->addRow(QStringLiteral("Qy (T)"), edQy);
  forceForm->addRow(QStringLiteral("Mx (T.m)"), edMx);
  forceForm->addRow(QString::fromUtf8(kAxialForceLabel), edN);
  forceForm->addRow(QStringLiteral("Mo (T.m)"), edMo);

  auto* material = new QGroupBox(this);
  auto* materialForm = new QFormLayout(material);
  cbnct = new QComboBox(material);
  cbnct->setObjectName("cbnct");
  EdRkn = Edit(material, "EdRkn");
  EdRc = Edit(material, "EdRc");
  EdFy = Edit(material, "EdFy");
  edE = Edit(material, "edE");
  materialForm->addRow(QStringLiteral("Mác thép"), cbnct);
  materialForm->addRow(QStringLiteral("Cường độ kéo (nén) (T/m2)"), EdRkn);
  materialForm->addRow(QStringLiteral("Cường độ chịu cắt  (T/m2)"), EdRc);
  materialForm->addRow(QStringLiteral("Giới hạn chảy (T/m2)"), EdFy);
  materialForm->addRow(QStringLiteral("Mô đun đàn hồi (T/m2)"), edE);

  // The next three groups are members because ShowProblemInputs shows at most one of them at a
  // time.
  grRolled = new QGroupBox(QStringLiteral("KThước tiết diện"), this);
  auto* rolledForm = new QFormLayout(grRolled);
  cbIdh = new QComboBox(grRolled);
  cbIdh->setObjectName("cbIdh");
  rolledForm->addRow(QStringLiteral("Số hiệu mặt cắt"), cbIdh);

  grSizes = new QGroupBox(QStringLiteral("Kích thước"), this);
  auto* sizeForm = new QFormLayout(grSizes);
  edh = Edit(grSizes, "edh");
  Edb = Edit(grSizes, "Edb");
  Eddtb = Edit(grSizes, "Eddtb");
  Eddtc = Edit(grSizes, "Eddtc");
  sizeForm->addRow(QStringLiteral("H (m)"), edh);
  sizeForm->addRow(QStringLiteral("B (m)"), Edb);
  sizeForm->addRow(QStringLiteral("dtb (m)"), Eddtb);
  sizeForm->addRow(QStringLiteral("dtc (m)"), Eddtc);

  grProportions = new QGroupBox(QStringLiteral("Tỷ lệ thành phần"), this);
  auto* proportionForm = new QFormLayout(grProportions);
  // ShowProblemInputs, at the end of this constructor, runs cbKCKChange, which writes the beam's
  // proportions over these three texts.
  edbh = Edit(grProportions, "edbh", "0.460");
  eddtch = Edit(grProportions, "eddtch", "0.022");
  eddtbh = Edit(grProportions, "eddtbh", "0.015");
  proportionForm->addRow(QStringLiteral("bct/h"), edbh);
  proportionForm->addRow(QStringLiteral("dtc/h"), eddtch);
  proportionForm->addRow(QStringLiteral("dtb/h"), eddtbh);

  const steelform::CalculatorButtons buttons = steelform::MakeCalculatorButtons(this);
  btTinh = buttons.compute, btKetthuc = buttons.close;

  auto* grid = new QGridLayout;
  grid->addWidget(general, 0, 0);
  grid->addWidget(lengths, 1, 0);
  grid->addWidget(forces, 2, 0);
  grid->addWidget(material, 0, 1);
  auto* sections = new QVBoxLayout;
  sections->addWidget(grRolled);
  sections->addWidget(grSizes);
  sections->addWidget(grProportions);
  sections->addStretch();
  // The section groups span rows 1 and 2 of the right column, beside the lengths and the forces.
  grid->addLayout(sections, 1, 1, 2, 1);
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid);
  top->addLayout(buttons.row);

  // The first showing's state: the second grade, a built-up beam, the first
  // rolled row.
  for (int g = 1; g <= tables_.PlateSteelCount(); ++g)
    cbnct->addItem(QString::fromStdString(tables_.PlateSteelGrades[static_cast<std::size_t>(g)].Name));
  // The second grade is at index 1. With a single grade the minimum gives 0, and with an empty
  // table -1, which selects nothing.
  cbnct->setCurrentIndex(std::min(1, cbnct->count() - 1));
  cbnctChange();
  // Table rows are used from 1, so row 1 becomes list index 0; Gather adds the 1 back.
  for (std::size_t r = 1; r < tables_.ISectionTable.size(); ++r)
    cbIdh->addItem(QString::fromStdString(tables_.ISectionTable[r].Name));
  cbIdh->setCurrentIndex(0);

  // Connected only now, so that filling the lists above ran no slot.
  connect(cbnct, &QComboBox::currentIndexChanged, this, &TfrmMCDCThepI::cbnctChange);
  connect(cbKCK, &QComboBox::currentIndexChanged, this, &TfrmMCDCThepI::cbKCKChange);
  connect(cbTieuchuan, &QComboBox::currentIndexChanged, this, &TfrmMCDCThepI::cbKCKChange);
  connect(CbMC, &QComboBox::currentIndexChanged, this, &TfrmMCDCThepI::ShowProblemInputs);
  // Choosing either problem toggles the design button, because the two exclude each other, so this
  // one connection is enough.
  connect(rdbtTk, &QRadioButton::toggled, this, &TfrmMCDCThepI::ShowProblemInputs);
  connect(btTinh, &QPushButton::clicked, this, &TfrmMCDCThepI::btTinhClick);
  // No signal has announced the starting choices, so the groups are shown and hidden by a direct
  // call.
  ShowProblemInputs();
}

// Replaces all four material texts with those of the chosen grade, counted from 1. Values typed by
// hand last until the next choice of grade.
void TfrmMCDCThepI::cbnctChange() {
  ISectionCalculatorInput in;
  FillGradeValues(in, tables_, cbnct->currentIndex() + 1);
  EdRkn->setText(QString::fromStdString(in.Rkn));
  EdRc->setText(QString::fromStdString(in.Rc));
  EdFy->setText(QString::fromStdString(in.Fy));
  edE->setText(QString::fromStdString(in.E));
}

// A scratch input carries the member kind to ResetProportions and brings back the three proportion
// texts. ShowProblemInputs also calls this whenever it runs in design mode, so changing the
// section form there replaces typed proportions too.
void TfrmMCDCThepI::cbKCKChange() {
  ISectionCalculatorInput in;
  in.MemberKind = cbKCK->currentIndex() == 1 ? kSteelColumn : kSteelBeam;
  ResetProportions(in);
  setWindowTitle(QString::fromStdString(ISectionCaption(in.MemberKind)));
  edbh->setText(QString::fromStdString(in.ProportionBF));
  eddtch->setText(QString::fromStdString(in.ProportionTF));
  eddtbh->setText(QString::fromStdString(in.ProportionTW));
}

// Four cases: designing a built-up section shows the proportions, designing a rolled one shows no
// section group, checking a rolled one shows the list of rolled rows, and checking a built-up one
// shows the sizes.
void TfrmMCDCThepI::ShowProblemInputs() {
  const bool design = rdbtTk->isChecked();
  const bool rolled = CbMC->currentIndex() == 1;
  // The casts give the braced list a single element type; line edits and a combo box together
  // would not let the compiler deduce one.
  for (QWidget* w : {static_cast<QWidget*>(edh), static_cast<QWidget*>(Edb), static_cast<QWidget*>(Eddtc),
                     static_cast<QWidget*>(Eddtb), static_cast<QWidget*>(cbIdh)})
    w->setEnabled(!design);
  if (design) {
    grRolled->hide();
    grSizes->hide();
    grProportions->setVisible(!rolled);
    cbKCKChange();
  } else {
    // The rolled list returns to its first row each time the check inputs are set up, so a row
    // picked earlier does not survive a change of problem or section form.
    cbIdh->setCurrentIndex(0);
    grRolled->setVisible(rolled);
    grSizes->setVisible(!rolled);
    grProportions->hide();
  }
}

// Every field is passed on, hidden ones included; Mode and Shape tell the calculator which case is
// meant. Numbers stay as typed text for ReadISectionInputs to judge.
ISectionCalculatorInput TfrmMCDCThepI::Gather() const {
  ISectionCalculatorInput in;
  in.MemberName = Text(edTCK);
  // Only index 1 means a column; any other index, even -1 for no choice, counts as a beam.
  in.MemberKind = cbKCK->currentIndex() == 1 ? kSteelColumn : kSteelBeam;
  in.Shape = CbMC->currentIndex() == 1 ? kShapeRolledI : kShapeNonPrismatic;
  in.Mode = rdbtTk->isChecked() ? kSteelDesign : kSteelCheck;
  in.Length = Text(edl);
  in.FactorX = Text(edMuyX);
  in.FactorY = Text(edmuyY);
  in.Gamma = Text(edGama);
  in.CompressionLimit = Text(edLdn);
  in.Qy = Text(edQy);
  in.Mx = Text(edMx);
  in.N = Text(edN);
  in.Mo = Text(edMo);
  in.Grade = cbnct->currentIndex() + 1;
  in.Rkn = Text(EdRkn);
  in.Rc = Text(EdRc);
  in.Fy = Text(EdFy);
  in.E = Text(edE);
  // The first list entry, index 0, stands for table row 1.
  in.ISectionRow = cbIdh->currentIndex() + 1;
  in.H = Text(edh);
  in.B = Text(Edb);
  in.Dtb = Text(Eddtb);
  in.Dtc = Text(Eddtc);
  in.ProportionBF = Text(edbh);
  in.ProportionTF = Text(eddtch);
  in.ProportionTW = Text(eddtbh);
  return in;
}

// Finds the field to correct for a refused input, or null when none was refused. Each input that
// can be refused here is a line edit, so the caller can also select its text.
QLineEdit* TfrmMCDCThepI::EditOf(IField field) const {
  switch (field) {
    case IField::Length: return edl;
    case IField::FactorX: return edMuyX;
    case IField::FactorY: return edmuyY;
    case IField::Gamma: return edGama;
    case IField::CompressionLimit: return edLdn;
    case IField::Qy: return edQy;
    case IField::Mx: return edMx;
    case IField::N: return edN;
    case IField::Mo: return edMo;
    case IField::Rkn: return EdRkn;
    case IField::Rc: return EdRc;
    case IField::Fy: return EdFy;
    case IField::E: return edE;
    case IField::H: return edh;
    case IField::B: return Edb;
    case IField::Dtb: return Eddtb;
    case IField::Dtc: return Eddtc;
    case IField::ProportionBF: return edbh;
    case IField::ProportionTF: return eddtch;
    case IField::ProportionTW: return eddtbh;
    case IField::None: break;
  }
  return nullptr;
}

void TfrmMCDCThepI::btTinhClick() {
  const ISectionCalculatorInput in = Gather();
  // A reference, so the run below works on the model's own record.
  KSection& s = model_.SteelIBeamSection;
  SteelContext c{&tables_, kLengthM, model_.IProportionBF, model_.IProportionTF, model_.IProportionTW};
  // Three zeros mean the model holds no proportions yet, so the context is rebuilt with its own
  // defaults. One nonzero value is enough to keep all three as stored.
  if (c.IProportionBF == 0 && c.IProportionTF == 0 && c.IProportionTW == 0) c = SteelContext{&tables_, kLengthM};
  // The trial read gets copies of both the section and the context, so refused input changes
  // neither the model's section nor the proportions used below.
  KSection probe = s;
  SteelContext probeContext = c;
  if (QLineEdit* bad = EditOf(ReadISectionInputs(in, probe, probeContext))) {
    bad->setFocus();
    // Selecting the whole text lets the next keystroke replace the refused value.
    bad->selectAll();
    return;
  }
  std::string path;
  const bool written = RunISectionCalculator(in, s, c, model_.WorkingDir, path);
  // Stored before the result is tested, so the context's proportions reach the model even when no
  // report was written.
  model_.IProportionBF = c.IProportionBF;
  model_.IProportionTF = c.IProportionTF;
  model_.IProportionTW = c.IProportionTW;
  // The result file name changes only once there is a new report to point to.
  if (!written) return;
  model_.ResultFileName = path;
  if (preview) preview(this, QString::fromStdString(path));
}

}  // namespace zeb
