/*
 * Collects the design data of concrete frame members and shells and hands them to readers that
 * check them. A dialog opens with defaults for the design code and length unit, not with data
 * entered before. OK gathers the fields as typed into a form and passes it to the reader together
 * with the model's buffer; a refusal shows the message, points to a field and keeps the dialog
 * open. Beams and columns share one base class steered by a flag, slabs and walls another steered
 * by the shell kind, and the derived classes add little more than names and captions. Only the
 * column dialog has behaviour of its own, tying the length factor to the end restraint.
 */
#include "design/rc/ui/design_data_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/notice.h"
#include "core/ui/form_widgets.h"

namespace zeb {
namespace {

using namespace formwidgets;

// The choice is read back as text, so the entries must be plain numbers the form reader
// understands.
const std::vector<std::string> kLegItems = {"1", "2", "3", "4", "5", "6"};

}  // namespace

// ------------------------------------------------------------ beams and columns

RcFrameDataDialog::RcFrameDataDialog(Model& model, bool column, QWidget* parent)
    : QDialog(parent), model_(model), column_(column) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The defaults, the grade list, its label and the steel note all take this one value, so they
  // cannot disagree about the code.
  const int code = model.DesignCode;
  const RcFrameForm d = column ? ColumnFormDefaults(code, model.LengthUnit) : BeamFormDefaults(code, model.LengthUnit);
  const std::vector<std::string> diameters = BarDiameterItems();

  grade_ = Combo(this, "cbmbt", ConcreteGradeItems(code));
  // Forms number their choices from 1 and combo boxes from 0: a default grade of 3 selects index
  // 2, and form() adds the 1 back. The same holds for the groups, the restraint and the
  // arrangement.
  grade_->setCurrentIndex(d.grade - 1);
  factor_ = Edit(this, "edmbn", QString::fromStdString(d.factor));
  mainGroup_ = Combo(this, "cbnct", RebarGroupItems());
  mainGroup_->setCurrentIndex(d.mainGroup - 1);
  stirrupGroup_ = Combo(this, "cbnctd", RebarGroupItems());
  stirrupGroup_->setCurrentIndex(d.stirrupGroup - 1);
  coverA1_ = Edit(this, "eda1", QString::fromStdString(d.coverA1));
  coverA2_ = Edit(this, "eda2", QString::fromStdString(d.coverA2));
  minRatio_ = Edit(this, "edmnn", QString::fromStdString(d.minRatio));
  minDiameter_ = Combo(this, "cbdknn", diameters, true);
  // Diameters and legs travel as text, so the default is chosen by its text and not by its
  // position.
  SetChoice(minDiameter_, QString::fromStdString(d.minDiameter));
  maxDiameter_ = Combo(this, "cbdkln", diameters, true);
  SetChoice(maxDiameter_, QString::fromStdString(d.maxDiameter));
  legs_ = Combo(this, "cbnd", kLegItems, true);
  SetChoice(legs_, QString::fromStdString(d.legs));
  stirrupDiameter_ = Combo(this, "cbdkd", diameters, true);
  SetChoice(stirrupDiameter_, QString::fromStdString(d.stirrupDiameter));

  auto* grid = new QGridLayout;
  PairGrid pairs(grid);
  gradeLabel_ = pairs.add(QString::fromStdString(ConcreteGradeLabel(code)), grade_);
  gradeLabel_->setObjectName("lbmbt");
  pairs.add(QStringLiteral("HSĐK làm việc BT"), factor_);
  pairs.add(QStringLiteral("Nhóm cốt thép dọc"), mainGroup_);
  pairs.add(QStringLiteral("Nhóm cốt thép đai"), stirrupGroup_);
  pairs.add(QStringLiteral("KC trọng tâm thép a1"), coverA1_);
  pairs.add(QStringLiteral("KC  trọng tâm thép a2"), coverA2_);
  pairs.add(QStringLiteral("Hàm lượng tối thiểu %"), minRatio_);
  minRatioNote_ = new QLabel(this);
  minRatioNote_->setObjectName("lbMinRatioNote");
  minRatioNote_->setWordWrap(true);
  if (column) {
    // Runs on each change of the ratio, long after the constructor has returned, hence the copy of
    // code in the capture. An empty note hides the label instead of leaving a blank line.
    const auto showNote = [this, code] {
      minRatioNote_->setText(QString::fromStdString(ColumnMinSteelNoteOfTyped(code, Text(minRatio_))));
      minRatioNote_->setVisible(!minRatioNote_->text().isEmpty());
    };
    connect(minRatio_, &QLineEdit::textChanged, this, showNote);
    // The default ratio was put in before the connection existed, so the first note has to be
    // asked for by hand.
    showNote();
  } else {
    minRatioNote_->setVisible(false);
  }
  if (column) {
    // These five widgets exist only for a column, so code that reads them must test column_ first,
    // as form() does.
    tensionSlenderness_ = Edit(this, "edDmGHK", QString::fromStdString(d.tensionSlenderness));
    compressionSlenderness_ = Edit(this, "edDmGHN", QString::fromStdString(d.compressionSlenderness));
    restraint_ = new QComboBox(this);
    restraint_->setObjectName("cbLienket");
    // cbLienketChange looks up the same table by the combo index, so the items must be added in
    // table order with none left out.
    for (const ColumnRestraint& r : ColumnRestraints()) restraint_->addItem(QString::fromUtf8(r.name));
    lengthFactor_ = Edit(this, "edHsLK", QString::fromStdString(d.lengthFactor));
    // The position is the value: symmetrical goes into the form as 1, unsymmetrical as 2.
    arrangement_ = Combo(this, "Cbkdtc", {"Đối xứng", "Không đối xứng"});
    arrangement_->setCurrentIndex(d.arrangement - 1);
    pairs.add(QStringLiteral("Độ mảnh GH kéo"), tensionSlenderness_);
    pairs.add(QStringLiteral("Độ mảnh giới hạn nén"), compressionSlenderness_);
    pairs.add(QStringLiteral("Liên kết 2 đầu cột"), restraint_);
    pairs.add(QStringLiteral("Hệ số"), lengthFactor_);
  }
  pairs.add(QStringLiteral("ĐK thép nhỏ nhất"), minDiameter_);
  pairs.add(QStringLiteral("ĐK thép lớn nhất"), maxDiameter_);
  pairs.add(QStringLiteral("Số nhánh thép đai"), legs_);
  pairs.add(QStringLiteral("ĐK thép đai"), stirrupDiameter_);
  if (column) pairs.add(QStringLiteral("Kiểu đặt thép"), arrangement_);

  const DialogButtons buttons = OkCancelHelp(this);
  connect(buttons.ok, &QPushButton::clicked, this, &RcFrameDataDialog::BtnOKClick);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  // Placed below the grid rather than in it, so that a long note can wrap over the full width.
  layout->addWidget(minRatioNote_);
  layout->addSpacing(8);
  layout->addLayout(buttons.row);
}

// Copies the fields without judging them; numbers are parsed and checked by the reader that gets
// the form. For a beam the column entries keep the initial values of RcFrameForm.
RcFrameForm RcFrameDataDialog::form() const {
  RcFrameForm f;
  f.grade = grade_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.mainGroup = mainGroup_->currentIndex() + 1;
  f.stirrupGroup = stirrupGroup_->currentIndex() + 1;
  f.coverA1 = Text(coverA1_);
  f.coverA2 = Text(coverA2_);
  f.minRatio = Text(minRatio_);
  f.minDiameter = Text(minDiameter_);
  f.maxDiameter = Text(maxDiameter_);
  f.legs = Text(legs_);
  f.stirrupDiameter = Text(stirrupDiameter_);
  if (column_) {
    f.tensionSlenderness = Text(tensionSlenderness_);
    f.compressionSlenderness = Text(compressionSlenderness_);
    f.restraint = restraint_->currentIndex() + 1;
    f.lengthFactor = Text(lengthFactor_);
    f.arrangement = arrangement_->currentIndex() + 1;
  }
  return f;
}

// Turns the field named in a failed check into the widget Refuse should point to. None, or a field
// without a case here, gives nullptr.
QWidget* RcFrameDataDialog::fieldWidget(DesignDataField field) const {
  switch (field) {
    case DesignDataField::Factor: return factor_;
    case DesignDataField::CoverA1: return coverA1_;
    case DesignDataField::CoverA2: return coverA2_;
    case DesignDataField::MinRatio: return minRatio_;
    case DesignDataField::TensionSlenderness: return tensionSlenderness_;
    case DesignDataField::CompressionSlenderness: return compressionSlenderness_;
    case DesignDataField::LengthFactor: return lengthFactor_;
    case DesignDataField::StirrupLegs: return legs_;
    case DesignDataField::StirrupDiameter: return stirrupDiameter_;
    case DesignDataField::None: break;
  }
  return nullptr;
}

void RcFrameDataDialog::BtnOKClick() {
  // A reference, so the reader works on the model's own buffer and not on a copy.
  Kpt& buffer = model_.ElementBuffer;
  const DesignDataCheck check = column_ ? ReadColumnForm(form(), buffer) : ReadBeamForm(form(), buffer);
  if (!check.ok()) {
    // Returning without accept keeps the dialog open with the user's entries, ready for
    // correction.
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  accept();
}

// The false selects the beam variant: beam defaults, no column widgets, and ReadBeamForm on OK.
TfrmSLDamBTCT::TfrmSLDamBTCT(Model& model, QWidget* parent) : RcFrameDataDialog(model, false, parent) {
  setObjectName("TfrmSLDamBTCT");
  setWindowTitle(QStringLiteral("Thông số kiểm tra cấu kiện Dầm BTCT."));
}

// The base constructor has already made the restraint and length factor widgets, so they can be
// connected and set here. The order of the last four statements matters.
TfrmSLCotBTCT::TfrmSLCotBTCT(Model& model, QWidget* parent) : RcFrameDataDialog(model, true, parent) {
  setObjectName("TfrmSLCotBTCT");
  setWindowTitle(QString::fromStdString(ColumnDialogCaption(model.DesignCode)));
  connect(restraint_, &QComboBox::currentIndexChanged, this, &TfrmSLCotBTCT::cbLienketChange);
  // The starting restraint comes from a fresh RcFrameForm, not from the defaults for the code.
  restraint_->setCurrentIndex(RcFrameForm{}.restraint - 1);
  // setCurrentIndex emits nothing when the index is already current, as with the first item, so
  // the slot is called directly to put the factor field into the right state.
  cbLienketChange(restraint_->currentIndex());
  // Has to come last, since the slot has just overwritten or cleared this text.
  lengthFactor_->setText(QString::fromStdString(RcFrameForm{}.lengthFactor));
}

// A restraint with a factor in the table fills the field and locks it; one whose factor is null
// leaves the field empty and open for typing. The locked text is still read by form() like a typed
// one.
void TfrmSLCotBTCT::cbLienketChange(int index) {
  const auto& list = ColumnRestraints();
  // A combo box reports -1 when nothing is selected, which must not reach the table.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (const char* factor = list[index].factor) {
    lengthFactor_->setText(QString::fromUtf8(factor));
    lengthFactor_->setEnabled(false);
  } else {
    lengthFactor_->clear();
    lengthFactor_->setEnabled(true);
    // Must follow setEnabled, because a disabled widget does not take the focus.
    lengthFactor_->setFocus();
  }
}

// ------------------------------------------------------------ slabs and walls

TfrmSLSanBTCT::TfrmSLSanBTCT(Model& model, QWidget* parent)
    : TfrmSLSanBTCT(model, kShellSlab, QStringLiteral("Số liệu thiết kế sàn BTCT."), parent) {
  setObjectName("TfrmSLSanBTCT");
}

// Builds the dialog for both shell kinds. The kind selects the defaults and decides whether the
// steel note can appear, and it is kept for the reader called on OK.
TfrmSLSanBTCT::TfrmSLSanBTCT(Model& model, int shellKind, const QString& caption, QWidget* parent)
    : QDialog(parent), model_(model), shellKind_(shellKind) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Slabs and walls hold their concrete in the table of the code in force,
  // as the frames do: a change of code converts both.
  const int code = ConcreteCodeInForce(model);
  const RcShellForm d = ShellFormDefaults(code, model.LengthUnit, shellKind);
  const std::vector<std::string> diameters = BarDiameterItems();
  grade_ = Combo(this, "cbmbt", ConcreteGradeItems(code));
  grade_->setCurrentIndex(d.grade - 1);
  factor_ = Edit(this, "edmbn", QString::fromStdString(d.factor));
  mainGroup_ = Combo(this, "cbnct", RebarGroupItems());
  mainGroup_->setCurrentIndex(d.mainGroup - 1);
  // Stirrups have their own list of three groups, numbered by position: a default of 2 selects AII
  // and is read back as 2.
  stirrupGroup_ = Combo(this, "cbnctd", {"AI", "AII", "AIII"});
  stirrupGroup_->setCurrentIndex(d.stirrupGroup - 1);
  coverA1_ = Edit(this, "eda1", QString::fromStdString(d.coverA1));
  coverA2_ = Edit(this, "eda2", QString::fromStdString(d.coverA2));
  minRatio_ = Edit(this, "edmnn", QString::fromStdString(d.minRatio));
  diameter1_ = Combo(this, "cbdkp1", diameters, true);
  SetChoice(diameter1_, QString::fromStdString(d.diameter1));
  diameter2_ = Combo(this, "cbdkp2", diameters, true);
  SetChoice(diameter2_, QString::fromStdString(d.diameter2));
  legs_ = Combo(this, "cbnd", kLegItems, true);
  SetChoice(legs_, QString::fromStdString(d.legs));
  stirrupDiameter_ = Combo(this, "cbdkd", diameters, true);
  SetChoice(stirrupDiameter_, QString::fromStdString(d.stirrupDiameter));

  auto* grid = new QGridLayout;
  PairGrid pairs(grid);
  pairs.add(QString::fromStdString(ConcreteGradeLabel(code)), grade_);
  pairs.add(QStringLiteral("HSĐK làm việc BT"), factor_);
  pairs.add(QStringLiteral("Nhóm cốt thép dọc"), mainGroup_);
  pairs.add(QStringLiteral("Nhóm cốt thép đai"), stirrupGroup_);
  pairs.add(QStringLiteral("KC trọng tâm thép a1"), coverA1_);
  pairs.add(QStringLiteral("KC  trọng tâm thép a2"), coverA2_);
  pairs.add(QStringLiteral("Hàm lượng tối thiểu %"), minRatio_);
  minRatioNote_ = new QLabel(this);
  minRatioNote_->setObjectName("lbMinRatioNote");
  minRatioNote_->setWordWrap(true);
  // A wall's edges are designed as columns by BS 8110 under its codes.
  const auto showNote = [this, code, shellKind] {
    // For a slab the note is empty whatever is typed, so the label stays hidden.
    const std::string note = shellKind == kShellWall ? ColumnMinSteelNoteOfTyped(code, Text(minRatio_)) : "";
    minRatioNote_->setText(QString::fromStdString(note));
    minRatioNote_->setVisible(!note.empty());
  };
  connect(minRatio_, &QLineEdit::textChanged, this, showNote);
  showNote();
  pairs.add(QStringLiteral("ĐK thép phương 1"), diameter1_);
  pairs.add(QStringLiteral("ĐK thép phương 2"), diameter2_);
  pairs.add(QStringLiteral("Số nhánh thép đai"), legs_);
  pairs.add(QStringLiteral("ĐK thép đai"), stirrupDiameter_);

  const DialogButtons buttons = OkCancelHelp(this);
  connect(buttons.ok, &QPushButton::clicked, this, &TfrmSLSanBTCT::BtnOKClick);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(minRatioNote_);
  layout->addSpacing(8);
  layout->addLayout(buttons.row);
}

// Works like the frame dialog's OK, but fills the form on the spot and goes to ReadShellForm for
// slabs and walls alike.
void TfrmSLSanBTCT::BtnOKClick() {
  RcShellForm f;
  f.grade = grade_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.mainGroup = mainGroup_->currentIndex() + 1;
  f.stirrupGroup = stirrupGroup_->currentIndex() + 1;
  f.coverA1 = Text(coverA1_);
  f.coverA2 = Text(coverA2_);
  f.minRatio = Text(minRatio_);
  f.diameter1 = Text(diameter1_);
  f.diameter2 = Text(diameter2_);
  f.legs = Text(legs_);
  f.stirrupDiameter = Text(stirrupDiameter_);
  // The thinnest selected shell is looked up at each press, so the entries are checked against the
  // selection of that moment.
  const DesignDataCheck check = ReadShellForm(f, shellKind_, model_.ShellBuffer, ThinnestSelectedShell(model_));
  if (!check.ok()) {
    // Four fields have a widget of their own here; every other failure points to the factor field.
    // The cast gives the chain a common type, since a combo box pointer and a line edit pointer do
    // not convert to each other.
    Refuse(check.message, check.field == DesignDataField::StirrupLegs      ? legs_
                          : check.field == DesignDataField::StirrupDiameter ? stirrupDiameter_
                          : check.field == DesignDataField::CoverA1         ? coverA1_
                          : check.field == DesignDataField::CoverA2         ? coverA2_
                                                                            : static_cast<QWidget*>(factor_));
    return;
  }
  accept();
}

// A wall is the slab dialog with another kind and caption; the fields and the OK handling are
// inherited, so a change to them affects both.
TfrmSLVachBTCT::TfrmSLVachBTCT(Model& model, QWidget* parent)
    : TfrmSLSanBTCT(model, kShellWall, QStringLiteral("Số liệu thiết kế vách BTCT."), parent) {
  setObjectName("TfrmSLVachBTCT");
}

}  // namespace zeb
