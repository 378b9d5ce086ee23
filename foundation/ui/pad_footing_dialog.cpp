/*
 * Asks for the data of a pad footing in two dialogs, one for designing it and one for checking
 * given sizes and bars. Each fills its fields once, in the constructor, from defaults derived from
 * the model. OK gathers the fields through form() and passes them to a read function together with
 * CurrentFoundation; a refusal is shown with the widget that fieldWidget names, while success
 * accepts the dialog. List choices count from 1 in the forms and from 0 in the widgets.
 */
#include "foundation/ui/pad_footing_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"
#include "foundation/pile_cap_input.h"
#include "foundation/ui/data_dialog_parts.h"

namespace zeb {
namespace {

using namespace formwidgets;
using namespace foundationform;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The soil profiles by name; an empty list leaves nothing chosen.
QComboBox* ProfileList(QWidget* owner, const Model& model, int chosen) {
  // Boreholes is read from 1 to BoreholeCount(), while the list counts from 0: chosen 2 selects
  // position 1. Chosen 0 gives -1, no selection, which form() turns back into 0.
  std::vector<std::string> names;
  for (std::size_t i = 1; i <= model.BoreholeCount(); ++i) names.push_back(model.Boreholes[i].Name);
  QComboBox* box = Combo(owner, "cbmkcl", names);
  box->setCurrentIndex(chosen - 1);
  return box;
}

// Both dialogs use this box. It carries its own text, which is why it goes into the groups with an
// empty label.
QCheckBox* MomentBox(QWidget* owner, bool checked) {
  auto* box = new QCheckBox(QStringLiteral("Kể đến mô men lệch tâm"), owner);
  box->setObjectName("chMlt");
  box->setChecked(checked);
  return box;
}

// "&Đồng ý" (the default) and "&Huỷ bỏ" below the groups.
template <class Dialog>
void Finish(Dialog* dialog, std::initializer_list<QGroupBox*> groups, void (Dialog::*ok)()) {
  // Cancel is already connected by MakeOkCancel. OK gets the dialog's own slot, which decides
  // whether to accept, so a click on OK does not close the window by itself.
  const OkCancel buttons = MakeOkCancel(dialog);
  buttons.ok->setDefault(true);
  QObject::connect(buttons.ok, &QPushButton::clicked, dialog, ok);
  auto* layout = new QVBoxLayout(dialog);
  for (QGroupBox* g : groups) layout->addWidget(g);
  layout->addLayout(ButtonRow({}, buttons));
}

// The offset is typed only while its kind is not "Đúng tâm".
void FollowKind(QComboBox* kind, QLineEdit* offset) {
  // Offset kinds count from 1, so position 0 asks about kind 1. A disabled offset keeps its text,
  // and form() still reads it.
  const auto follow = [offset](int index) { offset->setEnabled(OffsetIsTyped(index + 1)); };
  // The offset is the context object, so the connection ends with it and the lambda is not called
  // for a deleted widget.
  QObject::connect(kind, &QComboBox::currentIndexChanged, offset, follow);
  // Connecting raises no signal, so the state for the first choice is set by this direct call.
  follow(kind->currentIndex());
}

}  // namespace

// Creates each widget with its start value, then groups them for display. The defaults are read
// once, so a dialog kept and shown again still holds what was in its fields.
TfrmThongsoMongDon::TfrmThongsoMongDon(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmThongsoMongDon");
  setWindowTitle(QStringLiteral("Nhập số liệu thiết kế móng đơn."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const PadFootingDesignForm d = PadFootingDesignDefaults(model);
  depth_ = Edit(this, "edHs", Q(d.depth));
  borehole_ = ProfileList(this, model, d.borehole);
  ratio_ = Edit(this, "edtlm", Q(d.ratio));
  width_ = Edit(this, "edbobd", Q(d.initialWidth));
  height_ = Edit(this, "edhobd", Q(d.initialHeight));
  // No design code is passed, so the grades come from the table of kCode5574, and the position
  // that form() reads back counts in that same table.
  const ConcreteFields concrete = MakeConcreteFields(this, d);
  grade_ = concrete.grade, group_ = concrete.group, factor_ = concrete.factor;
  coverA1_ = concrete.coverA1, coverA2_ = concrete.coverA2;
  const BarLimits limits = MakeBarLimits(this, d);
  minRatio_ = limits.minRatio, minDiameter_ = limits.minDiameter, maxDiameter_ = limits.maxDiameter;
  eccentricityX_ = Combo(this, "cbltX", EccentricityItemsX());
  eccentricityX_->setCurrentIndex(d.eccentricityX - 1);
  offsetX_ = Edit(this, "edltx", Q(d.offsetX));
  eccentricityY_ = Combo(this, "cblty", EccentricityItemsY());
  eccentricityY_->setCurrentIndex(d.eccentricityY - 1);
  offsetY_ = Edit(this, "edlty", Q(d.offsetY));
  moment_ = MomentBox(this, d.eccentricMoment);
  // Both lists have their start choice by now, so each offset opens or locks to match it.
  FollowKind(eccentricityX_, offsetX_);
  FollowKind(eccentricityY_, offsetY_);

  QGroupBox* general =
      PairGroup(QStringLiteral("Thông số chung."), {{QStringLiteral("Chiều sâu móng (đến cốt +0.0)"), depth_},
                                                    {QStringLiteral("Mũi khoan cơ lý"), borehole_},
                                                    {QStringLiteral("Tỷ số X/Y móng"), ratio_},
                                                    {QStringLiteral("Chiều rộng ban đầu"), width_},
                                                    {QStringLiteral("Chiều cao ban đầu"), height_}});
  // With the limits given, the least steel ratio and the bar diameters are placed among the
  // concrete fields.
  QGroupBox* design = PairGroup(QStringLiteral("Thông số thiết kế"), DesignPairs(concrete, &limits));
  QGroupBox* offsets =
      PairGroup(QStringLiteral("Lệch tâm mép đài và mép cột"), {{QStringLiteral("Lệch tâm X"), eccentricityX_},
                                                                {QStringLiteral("Độ lệch tâm X"), offsetX_},
                                                                {QStringLiteral("Lệch tâm Y"), eccentricityY_},
                                                                {QStringLiteral("Độ lệch tâm Y"), offsetY_},
                                                                {QString(), moment_}});
  Finish(this, {general, design, offsets}, &TfrmThongsoMongDon::SpeedButton1Click);
}

// Numbers stay as text, so that the read function can judge them and name the field it refuses.
// List positions get +1; with nothing selected, position -1 gives 0.
PadFootingDesignForm TfrmThongsoMongDon::form() const {
  PadFootingDesignForm f;
  f.depth = Text(depth_);
  f.borehole = borehole_->currentIndex() + 1;
  f.ratio = Text(ratio_);
  f.initialWidth = Text(width_);
  f.initialHeight = Text(height_);
  f.grade = grade_->currentIndex() + 1;
  f.group = group_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.coverA1 = Text(coverA1_);
  f.coverA2 = Text(coverA2_);
  f.minRatio = Text(minRatio_);
  f.minDiameter = Text(minDiameter_);
  f.maxDiameter = Text(maxDiameter_);
  f.eccentricityX = eccentricityX_->currentIndex() + 1;
  f.offsetX = Text(offsetX_);
  f.eccentricityY = eccentricityY_->currentIndex() + 1;
  f.offsetY = Text(offsetY_);
  f.eccentricMoment = moment_->isChecked();
  return f;
}

// PadFootingField serves both dialogs, so a field that this one does not show, such as SizeX, ends
// in the default and gives null. A new field shown here needs its own case.
QWidget* TfrmThongsoMongDon::fieldWidget(PadFootingField field) const {
  using F = PadFootingField;
  switch (field) {
    case F::Depth: return depth_;
    case F::Ratio: return ratio_;
    case F::InitialWidth: return width_;
    case F::InitialHeight: return height_;
    case F::Factor: return factor_;
    case F::CoverA1: return coverA1_;
    case F::CoverA2: return coverA2_;
    case F::MinRatio: return minRatio_;
    case F::MinDiameter: return minDiameter_;
    case F::MaxDiameter: return maxDiameter_;
    case F::OffsetX: return offsetX_;
    case F::OffsetY: return offsetY_;
    case F::Borehole: return borehole_;
    default: return nullptr;
  }
}

// After a refusal the dialog stays open with the typed text still in the fields, so the engineer
// can correct it and press OK again.
void TfrmThongsoMongDon::SpeedButton1Click() {
  const PadFootingCheck check = ReadPadFootingDesignForm(form(), model_.CurrentFoundation);
  if (!check.ok()) {
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  accept();
}

// Built like the design dialog, but for a footing whose sizes and bars are given. The offsets are
// typed directly with no kind to choose, so FollowKind is not used and they stay open.
TfrmThongsoMongDonKT::TfrmThongsoMongDonKT(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmThongsoMongDonKT");
  setWindowTitle(QStringLiteral("Nhập số liệu kiểm tra móng đơn."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const PadFootingCheckForm d = PadFootingCheckDefaults(model);
  const std::vector<std::string> diameters = BarDiameterItems();
  depth_ = Edit(this, "edHs", Q(d.depth));
  borehole_ = ProfileList(this, model, d.borehole);
  sizeX_ = Edit(this, "edDaiX", Q(d.sizeX));
  sizeY_ = Edit(this, "edDaiY", Q(d.sizeY));
  height_ = Edit(this, "edDaiH", Q(d.height));
  stepHeight_ = Edit(this, "eDDaiH1", Q(d.stepHeight));
  const ConcreteFields concrete = MakeConcreteFields(this, d);
  grade_ = concrete.grade, group_ = concrete.group, factor_ = concrete.factor;
  coverA1_ = concrete.coverA1, coverA2_ = concrete.coverA2;
  // One list of diameters serves both directions. The start value is set by text, not by position,
  // because the form holds the diameter as text and form() reads it back that way.
  diameterX_ = Combo(this, "cbdktx", diameters, true);
  diameterX_->setCurrentText(Q(d.diameterX));
  spacingX_ = Edit(this, "edkctx", Q(d.spacingX));
  diameterY_ = Combo(this, "cbdkty", diameters, true);
  diameterY_->setCurrentText(Q(d.diameterY));
  spacingY_ = Edit(this, "edkcty", Q(d.spacingY));
  offsetX_ = Edit(this, "edltx", Q(d.offsetX));
  offsetY_ = Edit(this, "edlty", Q(d.offsetY));
  moment_ = MomentBox(this, d.eccentricMoment);

  QGroupBox* place =
      PairGroup(QStringLiteral("Vị trí và kích thước móng"), {{QStringLiteral("Chiều sâu móng (đến cốt +0.0)"), depth_},
                                                              {QStringLiteral("Mũi khoan cơ lý"), borehole_},
                                                              {QStringLiteral("KT móng phương X"), sizeX_},
                                                              {QStringLiteral("KT móng phương Y"), sizeY_},
                                                              {QStringLiteral("Chiều cao móng"), height_},
                                                              {QStringLiteral("Chiều cao bậc móng"), stepHeight_}});
  // Null leaves out the least ratio and the diameter limits, which this dialog has no fields for;
  // the bars group below asks for the actual diameters and spacings.
  QGroupBox* design = PairGroup(QStringLiteral("Thông số thiết kế móng"), DesignPairs(concrete, nullptr));
  QGroupBox* column = PairGroup(
      QStringLiteral("Tiết diện cột và độ lệch tâm móng"),
      {{QStringLiteral("Độ lệch tâm X"), offsetX_}, {QStringLiteral("Độ lệch tâm Y"), offsetY_}, {QString(), moment_}});
  QGroupBox* bars =
      PairGroup(QStringLiteral("Bố trí thép phía dưới móng"), {{QStringLiteral("ĐK thép phương X"), diameterX_},
                                                               {QStringLiteral("KC thép phương X"), spacingX_},
                                                               {QStringLiteral("ĐK thép phương Y"), diameterY_},
                                                               {QStringLiteral("KC thép phương Y"), spacingY_}});
  Finish(this, {place, design, column, bars}, &TfrmThongsoMongDonKT::SpeedButton1Click);
}

// Follows the same counting as the design form: borehole, grade and group from 1, with 0 for no
// selection.
PadFootingCheckForm TfrmThongsoMongDonKT::form() const {
  PadFootingCheckForm f;
  f.depth = Text(depth_);
  f.borehole = borehole_->currentIndex() + 1;
  f.sizeX = Text(sizeX_);
  f.sizeY = Text(sizeY_);
  f.height = Text(height_);
  f.stepHeight = Text(stepHeight_);
  f.grade = grade_->currentIndex() + 1;
  f.group = group_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.coverA1 = Text(coverA1_);
  f.coverA2 = Text(coverA2_);
  f.diameterX = Text(diameterX_);
  f.spacingX = Text(spacingX_);
  f.diameterY = Text(diameterY_);
  f.spacingY = Text(spacingY_);
  f.offsetX = Text(offsetX_);
  f.offsetY = Text(offsetY_);
  f.eccentricMoment = moment_->isChecked();
  return f;
}

// Fields that belong to the design dialog alone, such as Ratio and MinRatio, end in the default
// and give null.
QWidget* TfrmThongsoMongDonKT::fieldWidget(PadFootingField field) const {
  using F = PadFootingField;
  switch (field) {
    case F::Depth: return depth_;
    case F::SizeX: return sizeX_;
    case F::SizeY: return sizeY_;
    case F::Height: return height_;
    case F::Factor: return factor_;
    case F::CoverA1: return coverA1_;
    case F::CoverA2: return coverA2_;
    case F::DiameterX: return diameterX_;
    case F::SpacingX: return spacingX_;
    case F::DiameterY: return diameterY_;
    case F::SpacingY: return spacingY_;
    case F::OffsetX: return offsetX_;
    case F::OffsetY: return offsetY_;
    case F::Borehole: return borehole_;
    default: return nullptr;
  }
}

// Cancel does not come through here, so a cancelled dialog does not pass its fields on to
// CurrentFoundation.
void TfrmThongsoMongDonKT::SpeedButton1Click() {
  const PadFootingCheck check = ReadPadFootingCheckForm(form(), model_.CurrentFoundation);
  if (!check.ok()) {
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  accept();
}

}  // namespace zeb
