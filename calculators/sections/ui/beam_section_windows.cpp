/*
 * Shows the input dialogs for four reinforced concrete beam sections, runs the beam calculation
 * and presents its result. A form gathers its edits into texts, NhapSL passes them to ReadBeamForm
 * together with the record state_, and BitBtn1Click computes from that record once the reading
 * succeeds. A design result opens in the modal viewer TfrmxemkqDam, which can print the report; a
 * check goes straight to a report preview. Opening a file goes the other way: the record is read
 * first and refill copies it into the edits. The free functions hold the layout, file choice and
 * report steps that take no form state.
 */
#include "calculators/sections/ui/beam_section_windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/notice.h"
#include "core/text.h"
#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"
#include "core/ui/plain_text_print.h"

namespace zeb {

using namespace formwidgets;
using In = SectionInput;

namespace {

// The outline of the section, so that the sizes the labels name can be
// found on it.
class SectionPicture : public QWidget {
 public:
  // The picture has a fixed size, so the proportions worked out in paintEvent come to the same
  // pixels for each beam; it shows the kind of shape and not the sizes typed in.
  SectionPicture(SectionForm form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName("Image1");
    setFixedSize(220, 170);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins leave 150 x 130 of the 220 x 170 widget for the outline. They also hold the
    // letters: B needs 2 + 16 = 18 of the 20 below, H needs 4 + 24 = 28 of the 35 at the right.
    const QRectF r = QRectF(rect()).adjusted(35, 20, -35, -20);
    // In pixels the web is 150 * 0.3 = 45 and the flange 130 * 0.18 = 23.4.
    const double w = r.width(), h = r.height(), web = w * 0.3, flange = h * 0.18;
    const double x0 = r.left(), y0 = r.top(), cx = r.center().x();
    QPainterPath path;
    switch (form_) {
      case SectionForm::RectBeam:
        // The rectangle is drawn two webs wide, 90 of the 150 available and centred on cx, so that
        // it looks like an upright beam and doesn't fill the frame.
        path.addRect(QRectF(cx - web, y0, 2 * web, h));
        break;
      case SectionForm::TeeBeam:
        // The corners run clockwise from the top left: along the flange, down the right side of
        // the web and back up its left side. addPolygon doesn't close the outline itself, but the
        // pen still has to draw the left edge of the flange.
        path.addPolygon(QPolygonF({{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + flange}, {cx + web / 2, y0 + flange},
                                   {cx + web / 2, y0 + h}, {cx - web / 2, y0 + h}, {cx - web / 2, y0 + flange},
                                   {x0, y0 + flange}}));
        break;
      case SectionForm::IBeam:
        path.addPolygon(QPolygonF({{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + flange}, {cx + web / 2, y0 + flange},
                                   {cx + web / 2, y0 + h - flange}, {x0 + w, y0 + h - flange}, {x0 + w, y0 + h},
                                   {x0, y0 + h}, {x0, y0 + h - flange}, {cx - web / 2, y0 + h - flange},
                                   {cx - web / 2, y0 + flange}, {x0, y0 + flange}}));
        break;
      default:
        // The box is two nested rectangles in one path. QPainterPath fills by the odd-even rule
        // unless told otherwise, so the inner one stays an unfilled hole. Its side walls are web /
        // 2 = 22.5 wide and its slabs 23.4 high.
        path.addRect(r);
        path.addRect(QRectF(x0 + web / 2, y0 + flange, w - web, h - 2 * flange));
        break;
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(225, 225, 225));
    p.drawPath(path);
    p.setPen(Qt::black);
    p.drawText(QRectF(x0, y0 + h + 2, w, 16), Qt::AlignHCenter, "B");
    p.drawText(QRectF(x0 + w + 4, y0, 24, h), Qt::AlignVCenter, "H");
  }

 private:
  SectionForm form_;
};

// One size edit of a form: the field that keys it in edits_, the name given to the widget and its
// first text. The pointers refer to string literals, so the struct owns nothing and can be copied
// freely.
struct SectionControl {
  In field;
  const char* name;
  const char* text;
};

// The section controls of each form with their first texts.
std::vector<SectionControl> SectionControls(SectionForm form) {
  // The order in each list is the order of the rows in the size group. A field left out here gets
  // no edit, and edit() then answers null for it.
  switch (form) {
    case SectionForm::RectBeam:
      return {{In::Width, "edb", "0.22"}, {In::Height, "edh", "0.50"}};
    case SectionForm::TeeBeam:
      return {{In::Width, "edb", "0.12"},
              {In::Height, "edh", "0.50"},
              {In::FlangeWidth, "edbct", "0.30"},
              {In::FlangeThickness, "edhct", "0.08"}};
    case SectionForm::IBeam:
      return {{In::Width, "edb", "0.22"},           {In::Height, "edh", "0.50"},
              {In::FlangeWidth, "edbct", "0.60"},   {In::FlangeThickness, "edhct", "0.08"},
              {In::BottomFlangeWidth, "edbcd", "0.60"}, {In::BottomFlangeThickness, "edhcd", "0.08"}};
    // The box is described by its flange width and two separate web widths, so it has no Width
    // edit; there is no bottom flange width either.
    default:
      return {{In::FlangeWidth, "edbct", "0.60"},        {In::Height, "edh", "0.50"},
              {In::FlangeThickness, "edhct", "0.08"},    {In::BottomFlangeThickness, "edhcd", "0.08"},
              {In::WebLeft, "edbst", "0.11"},            {In::WebRight, "edbsp", "0.11"}};
  }
}

const char* Caption(SectionForm form) {
  switch (form) {
    case SectionForm::RectBeam: return "Thiết kế Dầm BTCT tiết diện chữ nhật.";
    case SectionForm::TeeBeam: return "Thiết kế dầm BTCT tiết diện chữ T.";
    case SectionForm::IBeam: return "Thiết kế Dầm BTCT tiết diện chữ I.";
    default: return "Thiết kế Dầm BTCT tiết diện Hộp.";
  }
}

// The file kind follows the form and not the record, so a save is marked with the shape of the
// dialog it was made in.
SectionFileKind KindOf(SectionForm form) {
  switch (form) {
    case SectionForm::TeeBeam: return kSectionTeeBeam;
    case SectionForm::IBeam: return kSectionIBeam;
    case SectionForm::BoxBeam: return kSectionBoxBeam;
    default: return kSectionRectBeam;
  }
}

}  // namespace

// The members are returned in the order compute, save, open, close, row. The constructor unpacks
// them by position, and four of them are buttons of like type, so a changed order here would
// compile and connect the wrong slots.
SectionFormButtons MakeSectionFormButtons(QDialog* owner) {
  auto* compute = Button(owner, "btTinhtoan", QStringLiteral("Tính toán"));
  // The default button of a dialog is the one Enter presses, so Enter in an edit starts the
  // calculation.
  compute->setDefault(true);
  auto* save = Button(owner, "BtGhi", QStringLiteral("&Ghi tệp"));
  auto* open = Button(owner, "BtMo", QStringLiteral("&Mở tệp"));
  auto* close = Button(owner, "btKetthuc", QStringLiteral("&Kết thúc"));
  auto* row = new QHBoxLayout;
  row->addWidget(open);
  row->addWidget(save);
  // The stretch keeps the file buttons at the left and pushes compute and close to the right.
  row->addStretch();
  row->addWidget(compute);
  row->addWidget(close);
  return {compute, save, open, close, row};
}

// The row is returned without a parent; the caller must add it to a layout, which then takes
// ownership of it and of the new label.
QHBoxLayout* SectionNameRow(QLineEdit* name) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Tên cấu kiện")));
  row->addWidget(name);
  return row;
}

QGroupBox* SectionMaterialGroup(QLabel* concreteLabel, QComboBox* concrete, QLineEdit* factor, QComboBox* mainGroup,
                                QComboBox* stirrupGroup) {
  auto* grid = new QGridLayout;
  grid->addWidget(concreteLabel, 0, 0);
  grid->addWidget(concrete, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("HSĐK làm việc BT")), 0, 2);
  grid->addWidget(factor, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Nhóm cốt thép dọc")), 1, 0);
  grid->addWidget(mainGroup, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Nhóm cốt thép đai")), 1, 2);
  grid->addWidget(stirrupGroup, 1, 3);
  // The empty fifth column takes the spare width, so the labels stay next to their controls when
  // the dialog is widened.
  grid->setColumnStretch(4, 1);
  factor->setMaximumWidth(90);
  return Group(QStringLiteral("Vật liệu"), grid);
}

// Refills the concrete list for a design code. With a code outside 1, 3, 4 and 5 the list stays
// empty and its current index is -1, while the caption is still set.
void FillCalcConcreteBox(QComboBox* box, QLabel* caption, int designCode) {
  box->clear();
  if (designCode == 1 || designCode == 3 || designCode == 4 || designCode == 5) {
    box->addItems(Items(ConcreteGradeItems(designCode)));
    // The indexes count from zero: the sixth item is preselected where the code uses concrete
    // classes, otherwise the second.
    box->setCurrentIndex(UsesConcreteClasses(designCode) ? 5 : 1);
  }
  caption->setObjectName("lbmbt");
  caption->setText(QString::fromStdString(ConcreteGradeLabel(designCode)));
}

QString ChooseSectionFile(QWidget* owner, const FileChooser& chooser, const QString& caption,
                          const QString& okCaption) {
  FileRequest request;
  request.caption = caption;
  request.okCaption = okCaption;
  request.filter = QString::fromUtf8(kSectionFileFilter);
  // A chooser that has been set replaces the Qt dialog, which lets a caller supply the path
  // without a window. An empty answer is taken by the callers as no choice.
  return chooser ? chooser(owner, request) : ChooseFileWithQtDialog(owner, request);
}

void PreviewCalcReport(QWidget* owner, const std::vector<std::string>& lines) {
  std::string text;
  // Each line, the last one included, ends with CR LF in the joined text.
  for (const std::string& line : lines) text += line + "\r\n";
  PlainTextPage page;
  page.orientation = QPageLayout::Portrait;
  page.pointSize = 10;
  PreviewPlainText(owner, QString::fromStdString(text), page);
}

void WriteAndPreviewCalcReport(QWidget* owner, const std::filesystem::path& path,
                               const std::vector<std::string>& lines,
                               const std::function<void(const std::vector<std::string>&)>& show) {
  // A failed write only raises a notice; the report is still shown, because it is built from the
  // lines in memory and not read back from the file.
  if (!WriteCalcReport(path.string(), lines)) ShowNotice(CalcReportWriteError(path.string()));
  // When show is set it receives the lines in place of the preview.
  if (show)
    show(lines);
  else
    PreviewCalcReport(owner, lines);
}

BeamSectionForm::BeamSectionForm(SectionForm form, int designCode, CalculatorRecord& state,
                                 const EngineeringTables& tables, std::filesystem::path workingDir, QWidget* parent)
    : QDialog(parent),
      form_(form),
      designCode_(designCode),
      state_(state),
      tables_(tables),
      workingDir_(std::move(workingDir)) {
  setWindowTitle(QString::fromUtf8(Caption(form)));
  name_ = Edit(this, "edTCK", QStringLiteral("Dầm 1A"));
  forceUnit_ = Combo(this, "CBDVL", CalcForceUnitItems());
  lengthUnit_ = Combo(this, "CBDVD", CalcLengthUnitItems());

  std::vector<std::pair<QString, QWidget*>> sectionPairs;
  // Builds the size edits of this shape. Each is registered in edits_ under its field and also
  // kept in sectionPairs, which carries the label and the row order to the size group below.
  for (const SectionControl& c : SectionControls(form)) {
    QLineEdit* e = Edit(this, c.name, QString::fromUtf8(c.text));
    edits_[c.field] = e;
    QString label = QString::fromStdString(SectionInputLabel(form, c.field));
    if (form == SectionForm::BoxBeam && c.field == In::FlangeThickness) label = QStringLiteral("Chiều cao  Hct");
    sectionPairs.emplace_back(label, e);
  }
  // Creates the edits that all four forms share. They are registered in edits_ like the sizes, so
  // texts() collects both in one loop, but they are placed in the layout by hand further down.
  const auto add = [this](In field, const char* name, const char* text) {
    edits_[field] = Edit(this, name, QString::fromUtf8(text));
    return edits_[field];
  };
  add(In::CoverBottom, "edadd", "0.04");
  add(In::CoverTop, "edadt", "0.04");
  add(In::Moment, "edm", "26.00");
  add(In::Shear, "edq", "10.00");
  add(In::MinRatio, "edmtnn", "0.05");
  add(In::Legs, "ednd", "2");
  add(In::StirrupDiameter, "eddkd", form == SectionForm::BoxBeam ? "6" : "8");
  add(In::Factor, "edmbn", "1.00");
  add(In::SteelBottom, "EdFdd", form == SectionForm::TeeBeam ? "9.82" : "3.14");
  add(In::SteelTop, "Edfdt", "0.00");

  // The concrete box starts empty because its items depend on the design code; FillCalcConcreteBox
  // supplies them below, together with the caption.
  concrete_ = Combo(this, "cbmbt", {});
  mainGroup_ = Combo(this, "cbnct", RebarGroupItems());
  stirrupGroup_ = Combo(this, "cbnctd", RebarGroupItems());
  check_ = new QCheckBox(QStringLiteral("Bài toán kiểm tra"), this);
  check_->setObjectName("chBtKt");

  // Showing: the calculator's own units, AII and AI, the design problem and
  // the concrete list of the design code.
  state_.CalcForceUnit = 1, state_.CalcLengthUnit = 1;
  mainGroup_->setCurrentIndex(1);
  stirrupGroup_->setCurrentIndex(0);
  state_.CheckMode = false;
  auto* concreteLabel = new QLabel(this);
  FillCalcConcreteBox(concrete_, concreteLabel, designCode);
  // The steel areas are input only in the check problem, so they start disabled, in step with
  // CheckMode being false. chBtKtClick keeps the two together afterwards.
  for (In f : {In::SteelBottom, In::SteelTop}) edits_[f]->setEnabled(false);

  const bool sides = form == SectionForm::IBeam;
  auto* left = new QVBoxLayout;
  left->addLayout(SectionNameRow(name_));
  left->addWidget(RowGroup(QStringLiteral("Đơn vị sử dụng"), {forceUnit_, lengthUnit_}));
  left->addWidget(PairGroup(QStringLiteral("Kích thước tiết diện ngang"), sectionPairs));
  left->addWidget(PairGroup(QStringLiteral("KC đến trọng tâm cốt thép"),
                            {{QStringLiteral("Phía dưới a"), edits_[In::CoverBottom]},
                             {QStringLiteral("Phía trên a'"), edits_[In::CoverTop]}}));
  left->addWidget(PairGroup(QStringLiteral("Nội lực tính toán"), {{QStringLiteral("Mô men"), edits_[In::Moment]},
                                                                  {QStringLiteral("Lực cắt"), edits_[In::Shear]}}));
  auto* right = new QVBoxLayout;
  right->addWidget(new SectionPicture(form, this), 0, Qt::AlignHCenter);
  right->addWidget(PairGroup(QStringLiteral("Thông số tính toán"),
                             {{QStringLiteral("Hàm lượng tối thiểu %"), edits_[In::MinRatio]},
                              {QStringLiteral("Số nhánh thép đai"), edits_[In::Legs]},
                              {QStringLiteral("Đường kính thép đai"), edits_[In::StirrupDiameter]}}));
  right->addWidget(check_);
  right->addWidget(PairGroup(
      QStringLiteral("Diện tích cốt thép"),
      {{sides ? QStringLiteral("Phía trái (cm2)")
              : (form == SectionForm::RectBeam ? QStringLiteral("Phía dưới  (cm2)") : QStringLiteral("Phía dưới (cm2)")),
        edits_[In::SteelBottom]},
       {sides ? QStringLiteral("Phía phải (cm2)") : QStringLiteral("Phía trên (cm2)"), edits_[In::SteelTop]}}));
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  // The names are bound by position and must follow the order in which MakeSectionFormButtons
  // returns them.
  const auto [compute, save, open, close, buttons] = MakeSectionFormButtons(this);

  // Constructed with the dialog as parent, this becomes the dialog's layout. The groups and rows
  // added to it, and the widgets inside them, pass to the dialog and are deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(SectionMaterialGroup(concreteLabel, concrete_, edits_[In::Factor], mainGroup_, stirrupGroup_));
  layout->addLayout(buttons);

  // The signals are connected last, so the indexes set while the dialog is being built don't call
  // the slots.
  connect(compute, &QPushButton::clicked, this, &BeamSectionForm::BitBtn1Click);
  // Closing doesn't read the edits; text typed since the last NhapSL is not carried into the
  // record.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(save, &QPushButton::clicked, this, &BeamSectionForm::BtGhiClick);
  connect(open, &QPushButton::clicked, this, &BeamSectionForm::BtMoClick);
  // clicked answers the user and not setChecked, so changing the box from code would leave
  // CheckMode and the steel edits as they were.
  connect(check_, &QCheckBox::clicked, this, &BeamSectionForm::chBtKtClick);
  connect(forceUnit_, &QComboBox::currentIndexChanged, this, &BeamSectionForm::CBDVLChange);
  connect(lengthUnit_, &QComboBox::currentIndexChanged, this, &BeamSectionForm::CBDVLChange);
}

// Gives null for a field this shape has no edit for, such as Width on the box form. refill and
// NhapSL rely on that to skip such fields, so callers with a field that may be missing must test
// the result.
QLineEdit* BeamSectionForm::edit(SectionInput field) const {
  const auto it = edits_.find(field);
  return it == edits_.end() ? nullptr : it->second;
}

// Takes a snapshot of the raw input with no parsing. The combo items are passed as indexes from
// zero, and -1 stands for an empty list.
SectionTexts BeamSectionForm::texts() const {
  SectionTexts t;
  for (const auto& [field, e] : edits_) t.edits[field] = e->text().toStdString();
  t.concreteItem = concrete_->currentIndex();
  t.mainGroupItem = mainGroup_->currentIndex();
  t.stirrupGroupItem = stirrupGroup_->currentIndex();
  return t;
}

// Reads the whole form through ReadBeamForm, shows each message it returns, then moves the focus
// to the field it names if this form has an edit for it. The answer tells the caller whether the
// input was accepted. The name is passed separately because its edit is not in edits_.
bool BeamSectionForm::NhapSL() {
  const SectionCheck c = ReadBeamForm(form_, name_->text().toStdString(), texts(), state_);
  for (const std::string& message : c.messages) ShowNotice(message);
  if (QLineEdit* e = edit(c.focus)) e->setFocus();
  return c.ok;
}

void BeamSectionForm::BitBtn1Click() {
  if (!NhapSL()) return;
  // The shape is set on each run, just before computing, so the calculation follows this dialog's
  // form whatever shape the record held before, for instance after a file was opened.
  state_.SectionShape = form_ == SectionForm::TeeBeam  ? kCalcT
                        : form_ == SectionForm::IBeam  ? kCalcI
                        : form_ == SectionForm::BoxBeam ? kCalcBox
                                                        : kCalcRectangle;
  const BeamComputation r = ComputeBeamSection(state_, designCode_, tables_);
  // A section the calculation turns down ends here with its reason, before a report or viewer can
  // show results that were not worked out.
  if (!r.done) {
    ShowNotice(r.refusal);
    return;
  }
  // In the check problem the box form writes and shows the full beam report, while the other three
  // preview the check lines without writing a report file.
  if (state_.CheckMode) {
    if (form_ == SectionForm::BoxBeam)
      printBeamReport(r.materials);
    else
      PreviewCalcReport(this, BeamCheckReportLines(state_, designCode_, tables_, r.materials));
    return;
  }
  // exec blocks until the viewer is closed, so the viewer on the stack and the local r both last
  // as long as they are needed.
  TfrmxemkqDam viewer(state_, designCode_, tables_, r.materials, workingDir_, this);
  viewer.exec();
}

void BeamSectionForm::printBeamReport(const DesignMaterials& m) {
  WriteAndPreviewCalcReport(this, workingDir_ / kBeamReportFile, BeamReportLines(state_, designCode_, tables_, m));
}

// Serves both unit boxes and so sets both units whichever one changed. The record counts units
// from 1 and the boxes from 0: the first item, index 0, is stored as 1. The numbers in the edits
// are not converted; they are simply read in the new unit.
void BeamSectionForm::CBDVLChange() {
  state_.CalcForceUnit = static_cast<std::uint8_t>(forceUnit_->currentIndex() + 1);
  state_.CalcLengthUnit = static_cast<std::uint8_t>(lengthUnit_->currentIndex() + 1);
}

void BeamSectionForm::chBtKtClick() {
  state_.CheckMode = check_->isChecked();
  for (In f : {In::SteelBottom, In::SteelTop}) edits_[f]->setEnabled(state_.CheckMode);
}

QString BeamSectionForm::choose(const QString& caption, const QString& okCaption) {
  return ChooseSectionFile(this, chooseFile, caption, okCaption);
}

void BeamSectionForm::BtMoClick() {
  if (form_ == SectionForm::RectBeam) NhapSL();
  const QString chosen = choose(QStringLiteral("Mở tệp tin"), QStringLiteral("&Mở"));
  // No choice leaves the edits as they are.
  if (chosen.isEmpty()) return;
  std::filesystem::path path = chosen.toStdString();
  // The T form passes the chosen name through SectionFileName, as saving does; the other forms
  // open the path exactly as chosen.
  if (form_ == SectionForm::TeeBeam) path = SectionFileName(path);
  if (!ReadSectionFile(path, state_)) {
    ShowNotice(SectionFileOpenError(path));
    return;
  }
  refill();
}

// Copies the record into the widgets after a file has been read. It is the reverse of NhapSL for
// the fields it covers, and it neither checks the values nor computes anything.
void BeamSectionForm::refill() {
  const CalculatorRecord& s = state_;
  name_->setText(QString::fromStdString(s.MemberName));
  // The table lists the sizes of all the shapes at once, and the loop after it writes only those
  // that have an edit here. On the rectangle form the flange and web entries are passed over.
  const std::map<In, float> values{{In::Width, s.Width},
                                   {In::Height, s.Height},
                                   {In::FlangeWidth, s.FlangeWidth},
                                   {In::FlangeThickness, s.FlangeThickness},
                                   {In::BottomFlangeWidth, s.BottomFlangeWidth},
                                   {In::BottomFlangeThickness, s.BottomFlangeThickness},
                                   {In::WebLeft, s.WebLeft},
                                   {In::WebRight, s.WebRight},
                                   {In::SteelBottom, s.SteelAreaBottom},
                                   {In::SteelTop, s.SteelAreaTop},
                                   {In::Factor, s.ConcreteFactorRn},
                                   {In::StirrupDiameter, s.StirrupDiameter},
                                   {In::Moment, s.Moment},
                                   {In::Shear, s.ShearForce}};
  for (const auto& [field, value] : values)
    if (QLineEdit* e = edit(field)) e->setText(SectionNumberQString(value));
  // The record holds the least steel ratio as a fraction and the edit shows per cent: 0.0005
  // appears as 0.05. The product is formed in double, which avoids a second rounding to float.
  edit(In::MinRatio)->setText(QString::fromStdString(GeneralNumberText(static_cast<double>(s.MinRatio) * 100)));
  edit(In::Legs)->setText(QString::number(s.StirrupLegs));
  // The record counts grades and steel groups from 1 and the lists from 0, so grade 2 selects item
  // 1. A stored 0 gives index -1, which leaves the box with no selection.
  concrete_->setCurrentIndex(s.ConcreteGrade - 1);
  mainGroup_->setCurrentIndex(s.MainSteelGroup - 1);
  stirrupGroup_->setCurrentIndex(s.StirrupSteelGroup - 1);
}

void BeamSectionForm::BtGhiClick() {
  NhapSL();
  const QString chosen = choose(QStringLiteral("Ghi tệp tin"), QStringLiteral("&Ghi"));
  if (chosen.isEmpty()) return;
  // The chosen name goes through SectionFileName first, and a failed write is reported with the
  // resulting path, the one actually tried.
  const std::filesystem::path path = SectionFileName(chosen.toStdString());
  if (!WriteSectionFile(KindOf(form_), path, state_)) ShowNotice(SectionFileWriteError(path));
}

// This class and the three after it only fix the shape and the object name; the controls and slots
// come from BeamSectionForm, so a change in behaviour belongs there.
TfrmctDCN::TfrmctDCN(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                     std::filesystem::path workingDir, QWidget* parent)
    : BeamSectionForm(SectionForm::RectBeam, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctDCN");
}

TfrmctdcT::TfrmctdcT(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                     std::filesystem::path workingDir, QWidget* parent)
    : BeamSectionForm(SectionForm::TeeBeam, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctdcT");
}

TfrmctdcI::TfrmctdcI(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                     std::filesystem::path workingDir, QWidget* parent)
    : BeamSectionForm(SectionForm::IBeam, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctdcI");
}

Tfrmctdhop::Tfrmctdhop(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                       std::filesystem::path workingDir, QWidget* parent)
    : BeamSectionForm(SectionForm::BoxBeam, designCode, state, tables, std::move(workingDir), parent) {
  setObjectName("frmctdhop");
}

QString SectionNumberQString(float x) { return QString::fromStdString(SectionNumberText(x)); }

// Cleans a caption for the grid, where the columns do the aligning. The blanks are trimmed, one
// closing colon is dropped, and the blanks before it are trimmed again: "Nhóm thép CL
// :" becomes "Nhóm thép CL".
QString ViewerCaption(const QString& caption) {
  QString shown = caption.trimmed();
  if (shown.endsWith(':')) shown = shown.chopped(1).trimmed();
  return shown;
}

// Shows a finished design as a two-column grid. The texts are made once, here, by BeamViewerLabels
// from the record and the materials of the calculation; nothing is computed again and nothing can
// be edited.
TfrmxemkqDam::TfrmxemkqDam(const CalculatorRecord& state, int designCode, const EngineeringTables& tables,
                           const DesignMaterials& materials, std::filesystem::path workingDir, QWidget* parent)
    : QDialog(parent),
      state_(state),
      designCode_(designCode),
      tables_(tables),
      materials_(materials),
      workingDir_(std::move(workingDir)) {
  setObjectName("frmxemkqDam");
  setWindowTitle(QStringLiteral("Xem kết quả thiết kế Dầm."));
  const BeamViewerTexts t = BeamViewerLabels(state, designCode, tables, materials);
  auto* grid = new QGridLayout;
  int row = 0;
  // Adds one caption and value and moves on to the next row, so the order of the calls below is
  // the order on screen. The name goes to the value label, not to the caption.
  const auto add = [&](const QString& caption, const char* name, const std::string& value) {
    auto* label = new QLabel(QString::fromStdString(value), this);
    label->setObjectName(name);
    grid->addWidget(new QLabel(ViewerCaption(caption), this), row, 0);
    grid->addWidget(label, row, 1);
    ++row;
  };
  add(QStringLiteral("Kiểu phần tử "), "lbkpt", t.kind);
  add(QStringLiteral("Đơn vị sử dụng "), "lbdvsd", t.units);
  add(QStringLiteral("Tiết diện "), "lbktd", t.shape);
  add(QStringLiteral("Kích thước"), "lbkttd", t.sizes);
  add(QString::fromStdString(ConcreteGradeLabel(designCode)), "lbmbt", t.concrete);
  add(QStringLiteral("Nhóm thép CL            :"), "lbntcl", t.mainGroup);
  add(QStringLiteral("Nhóm thép đai"), "lbntd", t.stirrupGroup);
  add(QStringLiteral("Mô men tính toán"), "lbM", t.moment);
  add(QStringLiteral("Lực cắt tính toán"), "lbQ", t.shear);
  add(QStringLiteral("KC đến trọng tâm thép"), "lblbv", t.covers);
  add(QStringLiteral("Đường kính thép đai"), "lbdkd", t.stirrupDiameter);
  add(QStringLiteral("Số nhánh thép đai"), "lbnd", t.legs);
  add(QStringLiteral("Diện tích thép dưới"), "lbfatd", t.areaBottom);
  add(QStringLiteral("Hàm lượng thép dưới"), "lbmtd", t.ratioBottom);
  add(QStringLiteral("Diện tích thép trên"), "lbfatt", t.areaTop);
  add(QStringLiteral("Hàm lượng thép trên"), "lbmtt", t.ratioTop);
  add(QStringLiteral("Khoảng cách cốt đai"), "lbutd", t.spacing);
  auto* close = Button(this, "btHuybo", QStringLiteral("&Thoát"));
  auto* print = Button(this, "btDongy", QStringLiteral("&In ấn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(print, &QPushButton::clicked, this, &TfrmxemkqDam::BitBtn2Click);
}

// Builds the report from what the viewer was given and writes it to the same path in the working
// directory as printBeamReport, then previews it. The viewer stays open.
void TfrmxemkqDam::BitBtn2Click() {
  WriteAndPreviewCalcReport(this, workingDir_ / kBeamReportFile,
                            BeamReportLines(state_, designCode_, tables_, materials_));
}

}  // namespace zeb
