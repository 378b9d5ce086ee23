/*
 * One dialog class serves four column shapes, and a second shows the designed result. The shape
 * chosen at construction picks the boxes from small tables, and later also the reading, the
 * computation and the file kind. Inputs pass from the boxes through NhapSL into a CalculatorRecord
 * held by reference, and the computation works from there. A design then opens the viewer, whose
 * print button writes the report, whereas a check writes and previews it at once. Opening a file
 * fills the record and then the boxes that the shape has.
 */
#include "calculators/sections/ui/column_section_windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "calculators/sections/beam_calculator.h"
#include "calculators/sections/section_file.h"
#include "calculators/sections/ui/beam_section_windows.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"

namespace zeb {

using namespace formwidgets;
using In = SectionInput;

namespace {

// One text box of a form: the input that keys it in edits_, its object name and its first text.
// The pointers are not copied, so the strings must live until pairsOf has made the box.
struct ColumnControl {
  In field;
  const char* name;
  const char* text;
};

// Translates the column shape into the wider SectionForm, which the labels and the reading use.
// The rectangular column has no case of its own and comes out of the default, as it does in the
// other switches on the shape here.
SectionForm SectionFormOf(ColumnForm f) {
  switch (f) {
    case ColumnForm::kRound: return SectionForm::RoundColumn;
    case ColumnForm::kBiaxial: return SectionForm::BiaxialColumn;
    case ColumnForm::kTension: return SectionForm::TensionColumn;
    default: return SectionForm::RectColumn;
  }
}

// The section, cover, force and given-steel boxes of each form with their first texts.
std::vector<ColumnControl> SectionControls(ColumnForm form) {
  // A field left out here has no box, and edit() then gives null for it. The round column has a
  // diameter and one cover in place of two sides and two covers, and the tension column has no
  // length.
  switch (form) {
    case ColumnForm::kRound:
      return {{In::Diameter, "edD", "0.50"}, {In::Length, "edl", "3.60"}, {In::CoverRound, "edactr", "0.04"}};
    case ColumnForm::kBiaxial:
      return {{In::Width, "edb", "0.40"},            {In::Height, "edh", "0.60"},
              {In::Length, "edl", "3.60"},           {In::BiaxialCoverLeft, "edach", "0.04"},
              {In::BiaxialCoverRight, "edacb", "0.04"}};
    case ColumnForm::kTension:
      return {{In::Width, "edb", "0.40"}, {In::Height, "edh", "0.60"}, {In::CoverLeft, "edact", "0.04"},
              {In::CoverRight, "edacp", "0.04"}};
    default:
      return {{In::Width, "edb", "0.40"},       {In::Height, "edh", "0.60"}, {In::Length, "edl", "3.60"},
              {In::CoverLeft, "edact", "0.04"}, {In::CoverRight, "edacp", "0.04"}};
  }
}

// The biaxial column uses Moment for one direction and MomentY for the other. Long-term forces are
// asked for in the default case alone, which serves the rectangular and the round column.
std::vector<ColumnControl> ForceControls(ColumnForm form) {
  switch (form) {
    case ColumnForm::kBiaxial:
      return {{In::Moment, "edmh", "0.00"}, {In::MomentY, "edMb", "0.00"}, {In::AxialForce, "EdN", "10.00"},
              {In::Shear, "EdQ", "0.00"}};
    case ColumnForm::kTension:
      return {{In::Moment, "edm", "26.00"}, {In::Shear, "edq", "10.00"}, {In::AxialForce, "edN", "96.00"}};
    default:
      return {{In::Moment, "edm", "26.00"},         {In::Shear, "edq", "10.00"},
              {In::AxialForce, "edN", "96.00"},     {In::LongTermMoment, "EdMdh", "12.00"},
              {In::LongTermAxialForce, "EdNdh", "61.30"}};
  }
}

// Names the boxes of the given steel, used by the check problem. Round and biaxial columns have a
// single area and keep it under SteelBottom; the other two have one for each face. givenSteel
// takes its fields from here, so the enabling and disabling follows this table.
std::vector<ColumnControl> SteelControls(ColumnForm form) {
  switch (form) {
    case ColumnForm::kRound: return {{In::SteelBottom, "EdFctr", "3.14"}};
    case ColumnForm::kBiaxial: return {{In::SteelBottom, "edFckcn", "3.14"}};
    case ColumnForm::kTension: return {{In::SteelBottom, "EdFct", "3.14"}, {In::SteelTop, "EdFcp", "0.00"}};
    default: return {{In::SteelBottom, "EdFct", "8.95"}, {In::SteelTop, "EdFcp", "8.95"}};
  }
}

const char* Caption(ColumnForm form) {
  switch (form) {
    case ColumnForm::kRound: return "Thiết kế Cột BTCT tiết diện tròn.";
    case ColumnForm::kBiaxial: return "Thiết kế Cột BTCT chịu nén lệch tâm xiên.";
    case ColumnForm::kTension: return "Thiết kế Cột BTCT chịu kéo lệch tâm.";
    default: return "Thiết kế Cột BTCT chịu nén lệch tâm.";
  }
}

// The kind under which the section file is written; it must fit the shape, since the same record
// serves all four forms.
SectionFileKind KindOf(ColumnForm form) {
  switch (form) {
    case ColumnForm::kRound: return kSectionRoundColumn;
    case ColumnForm::kBiaxial: return kSectionBiaxialColumn;
    case ColumnForm::kTension: return kSectionTensionColumn;
    default: return kSectionRectColumn;
  }
}

// The effective length factor of each end restraint; the last one is typed.
const char* const kRestraintFactors[] = {"0.50", "0.70", "1.00", "2.00"};

}  // namespace

// Builds the form in an order that matters: the text boxes come first, because the note, the
// given-steel lock and the restraint slot reach for them through edits_, and the signals are
// connected last, so that the starting values run no slot. Both form_ and sectionForm_ are kept,
// as the computation takes the one and the reading the other.
ColumnSectionForm::ColumnSectionForm(ColumnForm form, int designCode, CalculatorRecord& state,
                                     const EngineeringTables& tables, std::filesystem::path workingDir,
                                     QWidget* parent)
    : QDialog(parent),
      form_(form),
      sectionForm_(SectionFormOf(form)),
      designCode_(designCode),
      state_(state),
      tables_(tables),
      workingDir_(std::move(workingDir)) {
  setWindowTitle(QString::fromUtf8(Caption(form)));
  name_ = Edit(this, "edTCK", QStringLiteral("Cột 1A"));
  forceUnit_ = Combo(this, "CBDVL", CalcForceUnitItems());
  lengthUnit_ = Combo(this, "CBDVD", CalcLengthUnitItems());
  // The edits of those fields, each with its label beside it.
  const auto pairsOf = [this](const std::vector<ColumnControl>& controls) {
    // Makes the boxes in table order and files each under its input. The label is asked for by
    // shape as well as field, so one input can be captioned differently from form to form.
    std::vector<std::pair<QString, QWidget*>> pairs;
    for (const ColumnControl& c : controls) {
      edits_[c.field] = Edit(this, c.name, QString::fromUtf8(c.text));
      pairs.emplace_back(QString::fromStdString(SectionInputLabel(sectionForm_, c.field)), edits_[c.field]);
    }
    return pairs;
  };
  const auto sectionPairs = pairsOf(SectionControls(form));
  const auto forcePairs = pairsOf(ForceControls(form));
  const auto steelPairs = pairsOf(SteelControls(form));
  // Round and biaxial columns start with a stirrup diameter of 8, the other two with 6.
  const bool wide = form == ColumnForm::kRound || form == ColumnForm::kBiaxial;
  // The biaxial column is designed by BS 8110: under its codes it starts at
  // that standard's minimum steel, and a smaller typed one is shown below it.
  const bool bs8110 = form == ColumnForm::kBiaxial;
  // Kept in a named string because the table below stores its c_str(), which would dangle if it
  // came from a temporary that ended before pairsOf read it.
  const std::string minRatio = bs8110 ? Bs8110MemberMinRatioText(designCode) : "0.05";
  const auto paramPairs = pairsOf({{In::MinRatio, "edmtnn", minRatio.c_str()},
                                   {In::Legs, "ednd", "2"},
                                   {In::StirrupDiameter, "eddkd", wide ? "8" : "6"}});
  minRatioNote_ = new QLabel(this);
  minRatioNote_->setObjectName("lbMinRatioNote");
  minRatioNote_->setWordWrap(true);
  // Shows the minimum-steel note for the typed ratio and hides the label when there is nothing to
  // say. For shapes other than the biaxial the note is always empty, so the label stays hidden.
  const auto showNote = [this, bs8110, designCode] {
    const std::string note = bs8110 ? ColumnMinSteelNoteOfTyped(designCode, Text(edits_[In::MinRatio])) : "";
    minRatioNote_->setText(QString::fromStdString(note));
    minRatioNote_->setVisible(!note.empty());
  };
  // textChanged also reports texts set by the program, so the note follows when refill puts in the
  // ratio of an opened file.
  connect(edits_[In::MinRatio], &QLineEdit::textChanged, this, showNote);
  // The first text was set before the connection existed, so the note is worked out once by hand.
  showNote();
  // A round column's ties always have two legs: its box shows them and takes
  // nothing typed, so no number the design ignores can be typed there.
  edits_[In::Legs]->setEnabled(form != ColumnForm::kRound);
  // These two boxes are made outside the tables because they belong in other groups, beside combo
  // boxes. The 1.00 of the effective length is a placeholder that cbLienketChange replaces before
  // the form is shown.
  edits_[In::Factor] = Edit(this, "edmbn", QStringLiteral("1.00"));
  edits_[In::EffectiveLength] = Edit(this, "edmuyX", QStringLiteral("1.00"));

  concrete_ = Combo(this, "cbmbt", {});
  // The tension column offers three steel groups of its own; the other shapes take the common
  // list.
  mainGroup_ = Combo(this, "cbnct",
                     form == ColumnForm::kTension ? std::vector<std::string>{"AI", "AII", "AIII"} : RebarGroupItems());
  stirrupGroup_ = Combo(this, "cbnctd", RebarGroupItems());
  restraint_ = Combo(this, "cbLienket", {"N - N", "N - K", "K - K", "N -TD", "Khác..."});
  layout_ = Combo(this, "Cbkdtc", {"Đối xứng", "Không đối xứng"});
  // The box is created for the biaxial column too, because texts() reads its index for every
  // shape. It is hidden there, since it is also left out of the layout.
  layout_->setVisible(form != ColumnForm::kBiaxial);
  check_ = new QCheckBox(QStringLiteral("Bài toán kiểm tra"), this);
  check_->setObjectName("chBtKt");

  // Showing: the calculator's own units, AII and AI, N - N, a symmetric
  // layout, the design problem's boxes and the concrete list of the code.
  state_.CalcForceUnit = 1, state_.CalcLengthUnit = 1;
  mainGroup_->setCurrentIndex(1);
  stirrupGroup_->setCurrentIndex(0);
  auto* concreteLabel = new QLabel(this);
  FillCalcConcreteBox(concrete_, concreteLabel, designCode);
  // The given areas matter for the check problem alone, so they stay locked until its box is
  // ticked.
  for (In f : givenSteel()) edits_[f]->setEnabled(false);
  // Brings the factor box in line with the restraint the form starts on: item 0 puts in 0.50 and
  // locks the box.
  cbLienketChange();

  auto* left = new QVBoxLayout;
  left->addLayout(SectionNameRow(name_));
  left->addWidget(RowGroup(QStringLiteral("Đơn vị sử dụng"), {forceUnit_, lengthUnit_}));
  left->addWidget(PairGroup(
      form == ColumnForm::kTension ? QStringLiteral("Kích thước cột") : QStringLiteral("Kích thước tiết diện"),
      sectionPairs));
  left->addWidget(PairGroup(QStringLiteral("Nội lực tính toán"), forcePairs));
  auto* right = new QVBoxLayout;
  right->addWidget(PairGroup(QStringLiteral("Chiều dài tính toán CK"),
                             {{QStringLiteral("Liên kết 2 đầu"), restraint_},
                              {QStringLiteral("Hệ số"), edits_[In::EffectiveLength]}}));
  right->addWidget(PairGroup(QStringLiteral("Thông số tính toán"), paramPairs));
  right->addWidget(minRatioNote_);
  if (form != ColumnForm::kBiaxial) right->addWidget(RowGroup(QStringLiteral("Kiểu đặt thép"), {layout_}));
  right->addWidget(check_);
  right->addWidget(PairGroup(QStringLiteral("Diện tích cốt thép"), steelPairs));
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  // The names bind by position and not by name, so they must follow the order of
  // SectionFormButtons: compute, save, open, close, row. Reordering that struct would silently
  // swap the buttons here.
  const auto [compute, save, open, close, buttons] = MakeSectionFormButtons(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(SectionMaterialGroup(concreteLabel, concrete_, edits_[In::Factor], mainGroup_, stirrupGroup_));
  layout->addLayout(buttons);

  connect(compute, &QPushButton::clicked, this, &ColumnSectionForm::BitBtn1Click);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(save, &QPushButton::clicked, this, &ColumnSectionForm::BtGhiClick);
  connect(open, &QPushButton::clicked, this, &ColumnSectionForm::BtMoClick);
  connect(check_, &QCheckBox::clicked, this, &ColumnSectionForm::chBtKtClick);
  // activated is sent when the user picks an item and not when the program sets one. This lets
  // refill select the restraint without its standard factor overwriting the one from the file.
  connect(restraint_, &QComboBox::activated, this, &ColumnSectionForm::cbLienketChange);
  connect(forceUnit_, &QComboBox::currentIndexChanged, this, &ColumnSectionForm::CBDVLChange);
  connect(lengthUnit_, &QComboBox::currentIndexChanged, this, &ColumnSectionForm::CBDVLChange);
}

// Returns null for an input that this shape has no box for. refill and NhapSL count on that to
// pass over such fields.
QLineEdit* ColumnSectionForm::edit(SectionInput field) const {
  const auto it = edits_.find(field);
  return it == edits_.end() ? nullptr : it->second;
}

// The given-steel inputs of this shape, one or two, taken from the same table that made their
// boxes.
std::vector<SectionInput> ColumnSectionForm::givenSteel() const {
  std::vector<SectionInput> fields;
  for (const ColumnControl& c : SteelControls(form_)) fields.push_back(c.field);
  return fields;
}

// Takes the text of each box the shape has, locked ones included. Inputs without a box are missing
// from the map, and the combo boxes are passed as indexes counting from 0.
SectionTexts ColumnSectionForm::texts() const {
  SectionTexts t;
  for (const auto& [field, e] : edits_) t.edits[field] = e->text().toStdString();
  t.concreteItem = concrete_->currentIndex();
  t.mainGroupItem = mainGroup_->currentIndex();
  t.stirrupGroupItem = stirrupGroup_->currentIndex();
  t.layoutItem = layout_->currentIndex();
  return t;
}

// Hands everything to ReadColumnForm, which checks it for the shape and fills the record. All
// messages are shown one after another, also when the reading succeeds, so a message alone does
// not mean a refusal; the returned flag does.
bool ColumnSectionForm::NhapSL() {
  const SectionCheck c =
      ReadColumnForm(sectionForm_, name_->text().toStdString(), restraint_->currentIndex(), texts(), state_);
  for (const std::string& message : c.messages) ShowNotice(message);
  // The focus moves when the check names a field with a box on this form; otherwise it stays where
  // it was.
  if (QLineEdit* e = edit(c.focus)) e->setFocus();
  return c.ok;
}

// Reads, computes, and then branches on the record's check mode. The design branch writes no
// report by itself, as that waits for the viewer's print button.
void ColumnSectionForm::BitBtn1Click() {
  if (!NhapSL()) return;
  const ColumnComputation r = ComputeColumnSection(state_, form_, designCode_, tables_);
  if (!state_.CheckMode) {
    // The viewer works on this form's record by reference. exec blocks until it closes, so the
    // record and the local result both outlive it.
    ColumnResultViewer viewer(form_, state_, designCode_, tables_, r, workingDir_, this);
    viewer.exec();
    return;
  }
  // A check goes straight to the report. showReport, when set, receives the lines in place of the
  // preview.
  WriteAndPreviewCalcReport(this, workingDir_ / kColumnReportFile,
                            ColumnReportLines(state_, form_, designCode_, tables_, r), showReport);
}

// Stores both unit choices as codes counting from 1, whichever box has changed. Typed numbers are
// not converted: 3.60 stays 3.60 and is simply read in the new unit.
void ColumnSectionForm::CBDVLChange() {
  state_.CalcForceUnit = static_cast<std::uint8_t>(forceUnit_->currentIndex() + 1);
  state_.CalcLengthUnit = static_cast<std::uint8_t>(lengthUnit_->currentIndex() + 1);
}

// Fills in the effective length factor that belongs to the chosen restraint and locks the box. The
// last item is the exception: it empties the box and opens it for typing.
void ColumnSectionForm::cbLienketChange() {
  const int i = restraint_->currentIndex();
  QLineEdit* factor = edits_[In::EffectiveLength];
  const bool typed = i == 4;
  // The index is clamped to the four entries of the table. Item 2 gives 1.00, and -1, when nothing
  // is selected, is treated as item 0 and gives 0.50.
  factor->setText(typed ? QString() : QString::fromUtf8(kRestraintFactors[std::max(0, std::min(i, 3))]));
  factor->setEnabled(typed);
}

// Ticking the box does two things that belong together: it puts the check mode into the record,
// which BitBtn1Click branches on, and it opens the given-steel boxes for typing.
void ColumnSectionForm::chBtKtClick() {
  state_.CheckMode = check_->isChecked();
  for (In f : givenSteel()) edits_[f]->setEnabled(state_.CheckMode);
}

void ColumnSectionForm::BtMoClick() {
  const QString chosen = ChooseSectionFile(this, chooseFile, QStringLiteral("Mở tệp tin"), QStringLiteral("&Mở"));
  if (chosen.isEmpty()) return;
  const std::filesystem::path path = chosen.toStdString();
  // After a failed reading the notice comes first; the boxes are then filled from the record in
  // either case, so form and record agree.
  if (!ReadSectionFile(path, state_)) ShowNotice(SectionFileOpenError(path));
  refill();
}

// Copies the record back into the form, the counterpart of NhapSL. The covers are not among the
// values, so their boxes keep the texts they have.
void ColumnSectionForm::refill() {
  const CalculatorRecord& s = state_;
  name_->setText(QString::fromStdString(s.MemberName));
  const bool biaxial = form_ == ColumnForm::kBiaxial;
  // All shapes show their first given-steel area under SteelBottom, but the record keeps it in a
  // different field for the round column, the biaxial column and the left face of the others.
  const float given = form_ == ColumnForm::kRound ? s.RoundColumnSteel : biaxial ? s.BiaxialColumnSteel
                                                                                  : s.ColumnSteelLeft;
  // The table is made for all shapes at once, and the loop below drops what this one lacks: a
  // round column skips width and height, a rectangle skips the diameter. For the biaxial column
  // Moment stands for MomentX.
  const std::map<In, float> values{{In::Width, s.Width},
                                   {In::Height, s.Height},
                                   {In::Diameter, s.Diameter},
                                   {In::Length, s.MemberLength},
                                   {In::EffectiveLength, s.EffectiveLengthFactor},
                                   {In::SteelBottom, given},
                                   {In::SteelTop, s.ColumnSteelRight},
                                   {In::Factor, s.ConcreteFactorRn},
                                   {In::StirrupDiameter, s.StirrupDiameter},
                                   {In::Moment, biaxial ? s.MomentX : s.Moment},
                                   {In::MomentY, s.MomentY},
                                   {In::AxialForce, s.AxialForce},
                                   {In::LongTermMoment, s.LongTermMoment},
                                   {In::LongTermAxialForce, s.LongTermAxialForce},
                                   {In::Shear, s.ShearForce}};
  for (const auto& [field, value] : values)
    if (QLineEdit* e = edit(field)) e->setText(SectionNumberQString(value));
  // The record holds the ratio as a fraction and the box shows percent, so 0.0005 appears as 0.05.
  // This box and the legs box are made for every shape, so neither needs a test for null.
  edit(In::MinRatio)->setText(QString::fromStdString(GeneralNumberText(static_cast<double>(s.MinRatio) * 100)));
  edit(In::Legs)->setText(QString::number(s.StirrupLegs));
  // Setting the restraint keeps the factor as filed.
  restraint_->setCurrentIndex(s.EndRestraint - 1);
  // Record choices count from 1, so grade 2 selects item 1. A 0 in the record gives -1, which
  // clears the selection.
  concrete_->setCurrentIndex(s.ConcreteGrade - 1);
  mainGroup_->setCurrentIndex(s.MainSteelGroup - 1);
  stirrupGroup_->setCurrentIndex(s.StirrupSteelGroup - 1);
  // The biaxial column offers no layout choice, so its hidden box is left as it was.
  if (!biaxial) layout_->setCurrentIndex(s.ReinforcementLayout - 1);
}

// Reads the boxes into the record, since that is what gets written, and asks for a name. KindOf
// marks the file with the shape of this form.
void ColumnSectionForm::BtGhiClick() {
  NhapSL();
  const QString chosen = ChooseSectionFile(this, chooseFile, QStringLiteral("Ghi tệp tin"), QStringLiteral("&Ghi"));
  if (chosen.isEmpty()) return;
  const std::filesystem::path path = SectionFileName(chosen.toStdString());
  if (!WriteSectionFile(KindOf(form_), path, state_)) ShowNotice(SectionFileWriteError(path));
}

// The four named forms add no behaviour. Each fixes the shape for the shared form and sets its own
// object name, and everything else follows from the shape.
TfrmctCPCN::TfrmctCPCN(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                       std::filesystem::path workingDir, QWidget* parent)
    : ColumnSectionForm(ColumnForm::kRect, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctCPCN");
}

// The round shape brings a diameter, one cover, a single given-steel area and a locked legs box.
TfrmctCtron::TfrmctCtron(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                         std::filesystem::path workingDir, QWidget* parent)
    : ColumnSectionForm(ColumnForm::kRound, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctCtron");
}

// The biaxial shape brings two moments and the minimum-steel note, and has no layout choice.
TfrmctCKCN::TfrmctCKCN(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                       std::filesystem::path workingDir, QWidget* parent)
    : ColumnSectionForm(ColumnForm::kBiaxial, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctCKCN");
}

// The tension shape goes without a length, long-term forces and the longer list of main steel
// groups.
TfrmctCPCNK::TfrmctCPCNK(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                         std::filesystem::path workingDir, QWidget* parent)
    : ColumnSectionForm(ColumnForm::kTension, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctCPCNK");
}

// Fills its labels once, from the rows that ColumnViewerRows gives for this shape. The labels do
// not follow later changes of the record, but the print button reads it again, so the record must
// outlive the viewer.
ColumnResultViewer::ColumnResultViewer(ColumnForm form, const CalculatorRecord& state, int designCode,
                                       const EngineeringTables& tables, const ColumnComputation& result,
                                       std::filesystem::path workingDir, QWidget* parent)
    : QDialog(parent),
      form_(form),
      state_(state),
      designCode_(designCode),
      tables_(tables),
      result_(result),
      workingDir_(std::move(workingDir)) {
  switch (form) {
    case ColumnForm::kRound:
      setObjectName("frmxemkqCotTron"), setWindowTitle(QStringLiteral("Xem kết quả thiết kế Cột tròn."));
      break;
    case ColumnForm::kBiaxial:
      setObjectName("frmxemkqCotKCN"),
          setWindowTitle(QStringLiteral("Xem kết quả Cột chữ nhật nén lệch tâm xiên."));
      break;
    case ColumnForm::kTension:
      setObjectName("frmxemkqCotCNK"), setWindowTitle(QStringLiteral("Xem kết quả thiết kế Cột BTCT."));
      break;
    default:
      setObjectName("frmxemkqCotCN"), setWindowTitle(QStringLiteral("Kết quả tính toán cốt thép."));
      break;
  }
  // The inputs, then the results; the two faces of a rectangle side by side
  // under their headings.
  auto* inputs = new QGridLayout;
  auto* results = new QGridLayout;
  // faceRow is indexed by side, 1 for the left face and 2 for the right. A 0 in faceRow[1] also
  // means that the face headings have not been placed yet.
  int inputRow = 0, resultRow = 0, faceRow[3] = {0, 0, 0};
  for (const ColumnViewerRow& r : ColumnViewerRows(state, form, designCode, tables, result)) {
    // Made on demand and not for each row, because a right-face row needs no caption of its own,
    // and a label that is created but not placed would show in the dialog's corner.
    const auto caption = [&] {
      auto* label = new QLabel(ViewerCaption(QString::fromStdString(r.caption)), this);
      if (!r.captionName.empty()) label->setObjectName(QString::fromStdString(r.captionName));
      return label;
    };
    auto* value = new QLabel(QString::fromStdString(r.text), this);
    value->setObjectName(QString::fromStdString(r.name));
    if (r.side != 0) {
      if (faceRow[1] == 0) {
        results->addWidget(new QLabel(QStringLiteral("Phía trái"), this), resultRow, 1);
        results->addWidget(new QLabel(QStringLiteral("Phía phải"), this), resultRow, 2);
        // Raising the row before storing it puts both faces just under the headings and keeps the
        // marker above from being 0 again, even when the headings are in row 0.
        faceRow[1] = faceRow[2] = ++resultRow;
      }
      // The left face's row brings the caption of both.
      if (r.side == 1) results->addWidget(caption(), faceRow[1], 0);
      // Each face counts its own rows, so the values line up when both come in the same order.
      // With the headings in row 2, both faces start at row 3, the left in column 1 and the right
      // in column 2.
      results->addWidget(value, faceRow[r.side]++, r.side);
      // The next undivided result goes below the longer of the two faces. Such a row moves
      // resultRow and not faceRow, so the face rows have to come in one run.
      resultRow = std::max(faceRow[1], faceRow[2]);
      continue;
    }
    QGridLayout* grid = r.result ? results : inputs;
    // A reference, so that the increment below moves the counter of the grid in use and not a
    // copy.
    int& row = r.result ? resultRow : inputRow;
    grid->addWidget(caption(), row, 0);
    // An undivided value spans the columns of both faces, which lets its text run past the width
    // of a single one.
    grid->addWidget(value, row++, 1, 1, 2);
  }
  results->setHorizontalSpacing(18);
  // The spare width goes to the last column in both grids, so captions and values stay together on
  // the left.
  for (QGridLayout* grid : {inputs, results}) grid->setColumnStretch(2, 1);
  auto* close = Button(this, "btHuybo", QStringLiteral("&Thoát"));
  auto* print = Button(this, "btDongy", QStringLiteral("&In ấn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Group(QStringLiteral("1.Các thông số chung"), inputs));
  layout->addWidget(Group(QStringLiteral("2. Kết quả tính toán"), results));
  layout->addStretch();
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(print, &QPushButton::clicked, this, &ColumnResultViewer::BitBtn2Click);
}

// Builds the report from the stored result, so no new design is run. It goes to the same file name
// as a check report, and as no show function is passed, the standard preview opens.
void ColumnResultViewer::BitBtn2Click() {
  WriteAndPreviewCalcReport(this, workingDir_ / kColumnReportFile,
                            ColumnReportLines(state_, form_, designCode_, tables_, result_));
}

}  // namespace zeb
