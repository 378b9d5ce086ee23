/*
 * Two dialogs collect the inputs of one rectangular beam, run a crack-width or a deflection
 * computation on them and put out a report. What is typed goes from the boxes through NhapSL into
 * a CalculatorRecord held by reference; the computation and the section file work from that
 * record, so a reading has to come before either of them. Opening a file runs the other way, from
 * file to record to boxes. The crack form also keeps two bar lists beside the record and hands its
 * report on as a file path, while the deflection form previews its report lines directly.
 */
#include "calculators/sections/ui/beam_service_windows.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <tuple>

#include "calculators/sections/beam_calculator.h"
#include "calculators/sections/section_file.h"
#include "calculators/sections/ui/beam_section_windows.h"
#include "core/notice.h"
#include "core/text.h"
#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"

namespace zeb {

using namespace formwidgets;

namespace {

// The order matters: the record counts load durations from 1, so the first item stands for 1 and
// the second for 2, and the open slots select LoadDuration - 1.
std::vector<std::string> Durations() { return {"Dài hạn", "Ngắn hạn"}; }

}  // namespace

// ------------------------------------------------------------------ crack width

TfrmctDCN_NWT::TfrmctDCN_NWT(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                             std::filesystem::path workingDir, QWidget* parent)
    : QDialog(parent), designCode_(designCode), state_(state), tables_(tables), workingDir_(std::move(workingDir)) {
  // The boxes get their starting texts and choices before anything is connected, so filling them
  // here runs no slot of the form.
  setObjectName("frmctDCN_NWT");
  setWindowTitle(QStringLiteral("Tính toán nứt của Dầm BTCT."));
  name_ = Edit(this, "edTCK", QStringLiteral("Dầm 1A"));
  forceUnit_ = Combo(this, "CBDVL", CalcForceUnitItems());
  lengthUnit_ = Combo(this, "CBDVD", CalcLengthUnitItems());
  width_ = Edit(this, "edb", QStringLiteral("0.30"));
  height_ = Edit(this, "edh", QStringLiteral("0.70"));
  moment_ = Edit(this, "edm", QStringLiteral("51.20"));
  duration_ = Combo(this, "cbkttd", Durations());
  concrete_ = Combo(this, "cbmbt", {});
  // FillCalcConcreteBox puts the caption that fits the design code into this label. The form takes
  // the text from it for the input grid and does not place the label itself.
  auto* concreteLabel = new QLabel(this);
  FillCalcConcreteBox(concrete_, concreteLabel, designCode);
  group_ = Combo(this, "cbnct", RebarGroupItems());
  group_->setCurrentIndex(1);
  factor_ = Edit(this, "edmbn", QStringLiteral("1.00"));

  // Creates the entry boxes and the bar list of one steel side. The two sides differ in their
  // object names alone, so both start with one bar of diameter 20 in layer 1, a cover of 20 and a
  // layer spacing of 25.
  const auto makeSide = [this](Side& side, const char* layer, const char* count, const char* diameter,
                               const char* cover, const char* spacing, const char* list) {
    side.layer = Edit(this, layer, QStringLiteral("1"));
    side.count = Edit(this, count, QStringLiteral("1"));
    side.diameter = Combo(this, diameter, BarDiameterItems());
    SetChoice(side.diameter, QStringLiteral("20"));
    side.cover = Edit(this, cover, QStringLiteral("20"));
    side.spacing = Edit(this, spacing, QStringLiteral("25"));
    side.list = new QListWidget(this);
    side.list->setObjectName(list);
    side.list->setFont(FixedWidthFont());
    side.list->setMinimumHeight(120);
  };
  makeSide(tensionSide_, "edLopthepK", "edSothanhK", "cbDuongkinhK", "edabvk", "edKcK", "lsThepKeo");
  makeSide(compressionSide_, "edLopThepN", "edSoThanhN", "cbDuongkinhN", "edadn", "edkcn", "lsThepNen");

  // Lays out one side's widgets in a titled box and returns the box with its two buttons. The
  // buttons are not kept in Side, so the tuple is the way the constructor gets hold of them to
  // connect them.
  const auto sideBox = [this](Side& side, const QString& title, const char* addName, const char* removeName) {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Lớp")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Số thanh")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Đường kính")), 0, 2);
    grid->addWidget(side.layer, 1, 0);
    grid->addWidget(side.count, 1, 1);
    grid->addWidget(side.diameter, 1, 2);
    auto* addButton = Button(this, addName, QStringLiteral(">>"));
    auto* removeButton = Button(this, removeName, QStringLiteral("<<"));
    grid->addWidget(addButton, 2, 0);
    grid->addWidget(removeButton, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ch dày bảo vệ")), 3, 0, 1, 2);
    grid->addWidget(side.cover, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("KC các lớp thép")), 4, 0, 1, 2);
    grid->addWidget(side.spacing, 4, 2);
    // The list stands in the fourth column and spans all five rows of the entry boxes to its left.
    grid->addWidget(side.list, 0, 3, 5, 1);
    auto* box = Group(title, grid);
    return std::make_tuple(box, addButton, removeButton);
  };
  auto [tensionBox, addK, removeK] = sideBox(tensionSide_, QStringLiteral("Cốt thép chịu kéo"), "btThemKeo", "btXoaKeo");
  auto [compressionBox, addN, removeN] =
      sideBox(compressionSide_, QStringLiteral("Cốt thép chịu nén"), "btThemNen", "btXoaNen");

  auto* top = new QGridLayout;
  PairGrid pairs(top);
  pairs.add(QStringLiteral("Tên cấu kiện"), name_);
  pairs.add(QStringLiteral("Đơn vị lực"), forceUnit_);
  pairs.add(QStringLiteral("Chiều rộng B"), width_);
  pairs.add(QStringLiteral("Đơn vị dài"), lengthUnit_);
  pairs.add(QStringLiteral("Chiều cao H"), height_);
  pairs.add(QStringLiteral("Mô men"), moment_);
  pairs.add(QStringLiteral("Tác dụng"), duration_);
  pairs.add(concreteLabel->text(), concrete_);
  pairs.add(QStringLiteral("Nhóm cốt thép dọc"), group_);
  pairs.add(QStringLiteral("HS làm việc BT"), factor_);
  // A child label that sits in no layout would show in the dialog's corner, over the other
  // widgets, so it is hidden once its text has been taken.
  concreteLabel->hide();

  auto* compute = Button(this, "btTinhtoan", QStringLiteral("Tính toán"));
  // The default button is the one Enter presses in a dialog, so Enter in a text box starts the
  // computation.
  compute->setDefault(true);
  auto* save = Button(this, "BtGhi", QStringLiteral("&Ghi tệp"));
  auto* open = Button(this, "BtMo", QStringLiteral("&Mở tệp"));
  auto* close = Button(this, "btKetthuc", QStringLiteral("&Kết thúc"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(save);
  buttons->addStretch();
  buttons->addWidget(compute);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tensionBox);
  layout->addWidget(compressionBox);
  layout->addLayout(buttons);

  connect(addK, &QPushButton::clicked, this, &TfrmctDCN_NWT::btThemKeoClick);
  connect(removeK, &QPushButton::clicked, this, &TfrmctDCN_NWT::btXoaKeoClick);
  connect(addN, &QPushButton::clicked, this, &TfrmctDCN_NWT::btThemNenClick);
  connect(removeN, &QPushButton::clicked, this, &TfrmctDCN_NWT::btXoaNenClick);
  // Picking a line in a bar list copies that bar back into the entry boxes of the same side. The
  // pairs hold addresses of members, so the connections work on the form's own lists as they stand
  // at the time of the click, not on copies made here.
  for (const auto& pair : {std::make_pair(&tensionSide_, &tension_), std::make_pair(&compressionSide_, &compression_)}) {
    // Named copies: a lambda may not capture a structured binding under every compiler in use.
    auto* side = pair.first;
    auto* bars = pair.second;
    connect(side->list, &QListWidget::currentRowChanged, this, [side, bars](int row) {
      // Row -1 means that no line is current. The upper bound guards the lookup should the widget
      // and the bar list differ in length for a moment.
      if (row < 0 || row >= static_cast<int>(bars->size())) return;
      const BarEntry& e = (*bars)[row];
      side->layer->setText(QString::number(e.layer));
      side->count->setText(QString::number(e.count));
      side->diameter->setCurrentText(QString::number(e.diameter));
    });
  }
  connect(compute, &QPushButton::clicked, this, &TfrmctDCN_NWT::btTinhtoanClick);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(save, &QPushButton::clicked, this, &TfrmctDCN_NWT::BtGhiClick);
  connect(open, &QPushButton::clicked, this, &TfrmctDCN_NWT::BtMoClick);
}

// Lists all bars again from the start, so that row i of the widget shows bars[i]. The removal and
// the copy back into the entry boxes both use the row as an index into the bar list and depend on
// this.
void TfrmctDCN_NWT::rebuild(Side& side, const BarList& bars) {
  side.list->clear();
  for (const BarEntry& e : bars) side.list->addItem(QString::fromStdString(BarListLine(e)));
}

// Offers the typed layer, count and diameter to AddBarEntry, which decides whether they become a
// bar entry. The message, the box to focus and the added flag are handled independently, so one
// result may carry more than one of them.
void TfrmctDCN_NWT::add(Side& side, BarList& bars) {
  const BarAddResult r = AddBarEntry(bars, side.layer->text().toStdString(), side.count->text().toStdString(),
                                     side.diameter->currentText().toStdString());
  if (!r.message.empty()) ShowNotice(r.message);
  if (r.focus == BarField::Layer) side.layer->setFocus();
  if (r.focus == BarField::Count) side.count->setFocus();
  if (r.focus == BarField::Diameter) side.diameter->setFocus();
  // The whole list is written again rather than one line appended, so the widget follows whatever
  // order and entries the bar list now has.
  if (r.added) rebuild(side, bars);
}

// Takes the current line's bar out of the list. With no current line the row is -1 and nothing
// happens; otherwise the row doubles as the index of the bar, which holds because rebuild keeps
// both in the same order.
void TfrmctDCN_NWT::remove(Side& side, BarList& bars) {
  const int row = side.list->currentRow();
  if (row < 0 || row >= static_cast<int>(bars.size())) return;
  bars.erase(bars.begin() + row);
  rebuild(side, bars);
}

// These four slots do nothing but pair a side's widgets with the bar list belonging to it. The
// pairing must match the one in the constructor's list connections, or a chosen line would show
// another side's bar.
void TfrmctDCN_NWT::btThemKeoClick() { add(tensionSide_, tension_); }
void TfrmctDCN_NWT::btXoaKeoClick() { remove(tensionSide_, tension_); }
void TfrmctDCN_NWT::btThemNenClick() { add(compressionSide_, compression_); }
void TfrmctDCN_NWT::btXoaNenClick() { remove(compressionSide_, compression_); }

// Finds the widget to go to when a reading is refused. A field without a box on this form gives
// null.
QWidget* TfrmctDCN_NWT::field(CrackField f) const {
  switch (f) {
    case CrackField::TensionCover: return tensionSide_.cover;
    case CrackField::TensionSpacing: return tensionSide_.spacing;
    // A complaint about the tension bars leads to the layer box, where the entry of a bar begins,
    // and not to the list widget.
    case CrackField::TensionList: return tensionSide_.layer;
    case CrackField::CompressionCover: return compressionSide_.cover;
    case CrackField::CompressionSpacing: return compressionSide_.spacing;
    case CrackField::Width: return width_;
    case CrackField::Height: return height_;
    case CrackField::Factor: return factor_;
    case CrackField::Moment: return moment_;
    default: return nullptr;
  }
}

// Gathers the boxes as plain texts and item indexes and lets ReadCrackWidthInputs check them and
// fill the record. A refusal is reported together with the box it concerns, and the result tells
// the caller whether it may compute.
bool TfrmctDCN_NWT::NhapSL() {
  CrackWidthTexts t;
  t.memberName = Text(name_);
  t.width = Text(width_), t.height = Text(height_), t.moment = Text(moment_), t.factor = Text(factor_);
  t.tensionCover = Text(tensionSide_.cover), t.tensionSpacing = Text(tensionSide_.spacing);
  t.compressionCover = Text(compressionSide_.cover), t.compressionSpacing = Text(compressionSide_.spacing);
  // Combo boxes are passed as item indexes counting from 0, whereas the record's own choices count
  // from 1.
  t.forceItem = forceUnit_->currentIndex(), t.lengthItem = lengthUnit_->currentIndex();
  t.concreteItem = concrete_->currentIndex(), t.groupItem = group_->currentIndex();
  t.durationItem = duration_->currentIndex();
  // The bar lists go in beside the texts because they are kept in the form. equivalentDiameter_
  // passes through here and on to ComputeCrackWidth, which is why that computation has to follow a
  // reading.
  const CrackCheck c = ReadCrackWidthInputs(t, tension_, compression_, state_, equivalentDiameter_);
  if (!c.ok) Refuse(c.message, field(c.focus));
  return c.ok;
}

// Runs reading, computation, writing and showing in that order and stops at the first that fails.
// NhapSL has already told the user about refused inputs, so that case returns without a further
// notice.
void TfrmctDCN_NWT::btTinhtoanClick() {
  if (!NhapSL()) return;
  const ServiceComputation r = ComputeCrackWidth(state_, equivalentDiameter_, designCode_, tables_);
  // Inputs that read well can still be refused by the computation; its reason is shown and no
  // report is written.
  if (!r.done) {
    ShowNotice(r.refusal);
    return;
  }
  const std::filesystem::path path = workingDir_ / kCrackReportFile;
  // The report window is given a path and not the lines, so the file has to be written before it
  // can be shown, and a failed write ends the slot here.
  if (!WriteCalcReport(path.string(), CrackWidthReportLines(state_, designCode_, tables_, r))) {
    ShowNotice(CalcReportWriteError(path.string()));
    return;
  }
  // openReport is set from outside. Calling an empty std::function throws, so without one the
  // report is written but not opened.
  if (openReport) openReport(QString::fromStdString(path.string()));
}

// Reads the boxes first because WriteSectionFile takes its values from the record and not from the
// widgets.
void TfrmctDCN_NWT::BtGhiClick() {
  NhapSL();
  const QString chosen = ChooseSectionFile(this, chooseFile, QStringLiteral("Ghi tệp tin"), QStringLiteral("&Ghi"));
  // An empty name means that no file was chosen, and the slot ends without writing.
  if (chosen.isEmpty()) return;
  // For saving, the chosen name goes through SectionFileName; for opening, the name is used just
  // as it was chosen.
  const std::filesystem::path path = SectionFileName(chosen.toStdString());
  if (!WriteSectionFile(kSectionCrackWidth, path, state_)) ShowNotice(SectionFileWriteError(path));
}

void TfrmctDCN_NWT::BtMoClick() {
  NhapSL();
  const QString chosen = ChooseSectionFile(this, chooseFile, QStringLiteral("Mở tệp tin"), QStringLiteral("&Mở"));
  if (chosen.isEmpty()) return;
  const std::filesystem::path path = chosen.toStdString();
  // Leaving here keeps the boxes as they are when the file cannot be read.
  if (!ReadSectionFile(path, state_)) {
    ShowNotice(SectionFileOpenError(path));
    return;
  }
  name_->setText(QString::fromStdString(state_.MemberName));
  width_->setText(SectionNumberQString(state_.Width));
  height_->setText(SectionNumberQString(state_.Height));
  // The choices in the record count from 1 and the items from 0: grade 3 selects item 2. A record
  // value of 0 gives -1, which leaves the combo box with nothing selected. The steel group and the
  // load duration below follow the same rule.
  concrete_->setCurrentIndex(state_.ConcreteGrade - 1);
  factor_->setText(SectionNumberQString(state_.ConcreteFactorRn));
  group_->setCurrentIndex(state_.MainSteelGroup - 1);
  duration_->setCurrentIndex(state_.LoadDuration - 1);
  moment_->setText(SectionNumberQString(state_.Moment));
}

// ------------------------------------------------------------------ deflection

TfrmctDCN_VONG::TfrmctDCN_VONG(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                               QWidget* parent)
    : QDialog(parent), designCode_(designCode), state_(state), tables_(tables) {
  using D = DeflectionField;
  // As in the crack form, the connections come last. The record's unit fields are therefore set by
  // hand below, since the unit slot does not run while the form is built.
  setObjectName("frmctDCN_VONG");
  setWindowTitle(QStringLiteral("Tính toán võng của Dầm BTCT."));
  name_ = Edit(this, "edTCK", QStringLiteral("Dầm 1A"));
  forceUnit_ = Combo(this, "CBDVL", CalcForceUnitItems());
  lengthUnit_ = Combo(this, "CBDVD", CalcLengthUnitItems());
  duration_ = Combo(this, "cbkttd", Durations());
  // The item order is tied to the scheme numbers: the cantilever is scheme 1 and stands first, so
  // reopening a file can select the scheme number less one. The form starts on the second item.
  scheme_ = Combo(this, "cbSodo", {"N- TD", "K-K"});
  scheme_->setCurrentIndex(1);
  concrete_ = Combo(this, "cbmbt", {});
  auto* concreteLabel = new QLabel(this);
  FillCalcConcreteBox(concrete_, concreteLabel, designCode);
  group_ = Combo(this, "cbnct", RebarGroupItems());
  group_->setCurrentIndex(1);
  // The record belongs to the caller and may hold units from earlier use. Both are put to 1, which
  // matches the first items that the two unit boxes start on.
  state_.CalcForceUnit = 1, state_.CalcLengthUnit = 1;
  // This form has no box for the check problem, so a mode left set in the shared record could not
  // be switched off by the user here.
  state_.CheckMode = false;

  // One line of the input table: the field that keys the edit, its object name, its label and its
  // first text. The strings are literals, so holding plain pointers to them is enough.
  struct Row {
    D field;
    const char* name;
    const char* label;
    const char* text;
  };
  auto* grid = new QGridLayout;
  PairGrid pairs(grid);
  pairs.add(QStringLiteral("Tên cấu kiện"), name_);
  pairs.add(QStringLiteral("Sơ đồ"), scheme_);
  // A deflection input that is typed as text needs a row here. texts() and the open slot look the
  // boxes up by field and use them without a test for null, so a row may not be dropped while they
  // still ask for its field.
  for (const Row& r : {Row{D::Width, "edb", "Chiều rộng B", "0.30"}, Row{D::Height, "edh", "Chiều cao H", "0.70"},
                       Row{D::Span, "edl", "Chiều dài nhịp", "8"}, Row{D::CoverBottom, "edadd", "Phía dưới a", "0.07"},
                       Row{D::CoverTop, "edadt", "Phía trên a'", "0.03"},
                       Row{D::SteelBottom, "EdFdd", "Diện tích cốt thép dưới (cm2)", "36.95"},
                       Row{D::SteelTop, "Edfdt", "Diện tích cốt thép trên (cm2)", "2.26"},
                       Row{D::DistributedLoad, "edqd", "Tải phân bố", "0"},
                       Row{D::PointDistance, "eda", "KC lực tập trung", "0"},
                       Row{D::PointLoad, "edP", "Giá trị lực tập trung", "0"},
                       Row{D::Factor, "edmbn", "HSĐK làm việc BT", "1.00"}}) {
    // Labels and texts go through fromUtf8 because the Vietnamese captions are UTF-8 in the source
    // and would be garbled if they were read as Latin-1.
    edits_[r.field] = Edit(this, r.name, QString::fromUtf8(r.text));
    pairs.add(QString::fromUtf8(r.label), edits_[r.field]);
  }
  pairs.add(QStringLiteral("Tác dụng"), duration_);
  pairs.add(concreteLabel->text(), concrete_);
  pairs.add(QStringLiteral("Nhóm cốt thép dọc"), group_);
  concreteLabel->hide();
  auto* units = new QHBoxLayout;
  units->addWidget(forceUnit_);
  units->addWidget(lengthUnit_);

  auto* compute = Button(this, "btTinhtoan", QStringLiteral("Tính toán"));
  compute->setDefault(true);
  auto* save = Button(this, "BtGhi", QStringLiteral("&Ghi tệp"));
  auto* open = Button(this, "BtMo", QStringLiteral("&Mở tệp"));
  auto* close = Button(this, "btKetthuc", QStringLiteral("&Kết thúc"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(save);
  buttons->addStretch();
  buttons->addWidget(compute);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Group(QStringLiteral("Đơn vị sử dụng"), units));
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(compute, &QPushButton::clicked, this, &TfrmctDCN_VONG::BitBtn1Click);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(save, &QPushButton::clicked, this, &TfrmctDCN_VONG::BtGhiClick);
  connect(open, &QPushButton::clicked, this, &TfrmctDCN_VONG::BtMoClick);
  // Both unit boxes share one slot, which reads the two of them each time, so it does not need to
  // know which one has changed.
  connect(forceUnit_, &QComboBox::currentIndexChanged, this, &TfrmctDCN_VONG::CBDVLChange);
  connect(lengthUnit_, &QComboBox::currentIndexChanged, this, &TfrmctDCN_VONG::CBDVLChange);
}

// Looks the box up with find, since operator[] would add a null entry for an unknown field and
// cannot be used in a const method. A field without a box gives null.
QLineEdit* TfrmctDCN_VONG::edit(DeflectionField f) const {
  const auto it = edits_.find(f);
  return it == edits_.end() ? nullptr : it->second;
}

// Collects the form's state without checking or converting it. Numbers stay as typed, so that
// ReadDeflectionInputs can judge them and name the box at fault.
DeflectionTexts TfrmctDCN_VONG::texts() const {
  using D = DeflectionField;
  DeflectionTexts t;
  t.memberName = Text(name_);
  t.width = Text(edit(D::Width)), t.height = Text(edit(D::Height)), t.span = Text(edit(D::Span));
  t.coverBottom = Text(edit(D::CoverBottom)), t.coverTop = Text(edit(D::CoverTop));
  t.steelBottom = Text(edit(D::SteelBottom)), t.steelTop = Text(edit(D::SteelTop));
  t.factor = Text(edit(D::Factor));
  t.distributedLoad = Text(edit(D::DistributedLoad)), t.pointDistance = Text(edit(D::PointDistance));
  t.pointLoad = Text(edit(D::PointLoad));
  t.forceItem = forceUnit_->currentIndex(), t.lengthItem = lengthUnit_->currentIndex();
  t.concreteItem = concrete_->currentIndex(), t.groupItem = group_->currentIndex();
  t.durationItem = duration_->currentIndex(), t.schemeItem = scheme_->currentIndex();
  return t;
}

// Checks the inputs and moves them into the record. On a refusal, edit finds the box for the field
// named by the check.
bool TfrmctDCN_VONG::NhapSL() {
  const DeflectionCheck c = ReadDeflectionInputs(texts(), state_);
  if (!c.ok) Refuse(c.message, edit(c.focus));
  return c.ok;
}

// Works in the same order as the crack computation, but the report lines go straight to the
// preview. The form is given no working folder and writes no report file.
void TfrmctDCN_VONG::BitBtn1Click() {
  if (!NhapSL()) return;
  const ServiceComputation r = ComputeDeflection(state_, designCode_, tables_);
  if (!r.done) {
    ShowNotice(r.refusal);
    return;
  }
  PreviewCalcReport(this, DeflectionReportLines(state_, designCode_, tables_, r));
}

// Keeps the record's unit codes in step with the boxes; the second item, index 1, becomes code 2.
// The numbers in the other boxes stay as typed, so a new unit changes how they are meant and not
// what they show.
void TfrmctDCN_VONG::CBDVLChange() {
  state_.CalcForceUnit = static_cast<std::uint8_t>(forceUnit_->currentIndex() + 1);
  state_.CalcLengthUnit = static_cast<std::uint8_t>(lengthUnit_->currentIndex() + 1);
}

// Saves like the crack form, but under the deflection kind, which WriteSectionFile is given to
// tell the two sorts of section file apart.
void TfrmctDCN_VONG::BtGhiClick() {
  NhapSL();
  const QString chosen = ChooseSectionFile(this, chooseFile, QStringLiteral("Ghi tệp tin"), QStringLiteral("&Ghi"));
  if (chosen.isEmpty()) return;
  const std::filesystem::path path = SectionFileName(chosen.toStdString());
  if (!WriteSectionFile(kSectionDeflection, path, state_)) ShowNotice(SectionFileWriteError(path));
}

void TfrmctDCN_VONG::BtMoClick() {
  using D = DeflectionField;
  NhapSL();
  const QString chosen = ChooseSectionFile(this, chooseFile, QStringLiteral("Mở tệp tin"), QStringLiteral("&Mở"));
  if (chosen.isEmpty()) return;
  const std::filesystem::path path = chosen.toStdString();
  // The return stands before the restraint is mapped and the boxes are filled, so a failed opening
  // leaves the form's texts alone.
  if (!ReadSectionFile(path, state_)) {
    ShowNotice(SectionFileOpenError(path));
    return;
  }
  // The file's cantilever (its "N-TD" reads as restraint 4) is scheme 1.
  state_.EndRestraint = state_.EndRestraint == 4 ? kCantilever : kSimplySupported;
  name_->setText(QString::fromStdString(state_.MemberName));
  edit(D::Width)->setText(SectionNumberQString(state_.Width));
  edit(D::Height)->setText(SectionNumberQString(state_.Height));
  // The span is filed and read: shown again, so that the reopened beam is
  // computed over the span it was saved with. (Filed covers are not read; the
  // form keeps its own.)
  edit(D::Span)->setText(SectionNumberQString(state_.MemberLength));
  edit(D::SteelBottom)->setText(SectionNumberQString(state_.SteelAreaBottom));
  edit(D::SteelTop)->setText(SectionNumberQString(state_.SteelAreaTop));
  concrete_->setCurrentIndex(state_.ConcreteGrade - 1);
  edit(D::Factor)->setText(SectionNumberQString(state_.ConcreteFactorRn));
  group_->setCurrentIndex(state_.MainSteelGroup - 1);
  // This relies on the mapping above, which has turned the filed restraint into one of the form's
  // two schemes. A filed 4 has become the cantilever, scheme 1, and selects item 0; without the
  // mapping, 4 would ask for item 3, which the box does not have.
  scheme_->setCurrentIndex(state_.EndRestraint - 1);
  duration_->setCurrentIndex(state_.LoadDuration - 1);
  edit(D::DistributedLoad)->setText(SectionNumberQString(state_.DistributedLoad));
  edit(D::PointLoad)->setText(SectionNumberQString(state_.PointLoad));
  edit(D::PointDistance)->setText(SectionNumberQString(state_.PointLoadDistance));
}

}  // namespace zeb
