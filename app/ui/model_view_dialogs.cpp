/*
 * Three modal dialogs collect what the model view needs: display flags and lettering, a range of
 * names to select, and a region between two positions on a coordinate plane. The display and
 * region dialogs keep a reference to the caller's model and write their input to it only in
 * accept, while the name dialog fills a range of its own for the caller to fetch. In the region
 * dialog the plane buttons, the axis list and clicks in the preview all end in the two position
 * boxes, and accept reads its range from those. Input that the name or region dialog refuses keeps
 * it open with the faulty box focused.
 */
#include "app/ui/model_view_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/region_view.h"
#include "app/ui/help.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"
#include "core/typed_number.h"
#include "core/text.h"

namespace zeb {
namespace {

// The "&Đồng ý" and "&Huỷ bỏ" buttons of the model view's dialogs: Enter
// clicks the first, Esc the second.
QHBoxLayout* OkCancel(QDialog* dialog, QPushButton* extra = nullptr) {
  auto* ok = new QPushButton(QStringLiteral("&Đồng ý"), dialog);
  ok->setObjectName("SpeedButton1");
  ok->setDefault(true);
  ok->setAutoDefault(true);
  // accept is virtual, so the click reaches the dialog's own override, which may refuse to close.
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("&Huỷ bỏ"), dialog);
  cancel->setObjectName("SpeedButton2");
  // An auto-default button becomes the one Enter clicks as soon as it has the focus. Turning that
  // off keeps Enter from cancelling.
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  if (extra) row->addWidget(extra);
  // The row has no parent yet; the caller must add it to a layout, which then owns it.
  return row;
}

QCheckBox* Box(QWidget* parent, const char* name, const char* text, bool checked) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

}  // namespace

// ------------------------------------------------------------ display parameters

TfrmThamSo::TfrmThamSo(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmThamSo");
  setWindowTitle(QStringLiteral("Tham số hiển thị."));
  ConnectHelp(this, nullptr, "107");

  auto* bars = new QGroupBox(QStringLiteral("Thanh"), this);
  // Index 1 of BarDisplay is whether bars are shown, 0 their names and 2 their design. accept must
  // write back with the same indices.
  chHThiThanh_ = Box(bars, "chHThiThanh", "Hiển thị thanh", model.BarDisplay[1]);
  chTenthanh_ = Box(bars, "chTenthanh", "Tên thanh", model.BarDisplay[0]);
  chTDienThanh_ = Box(bars, "chTDienThanh", "Tiết diện thanh", false);
  chThkethanh_ = Box(bars, "chThkethanh", "Thiết kế thanh", model.BarDisplay[2]);
  chTaiTrongThanh_ = Box(bars, "chTaiTrongThanh", "Tải trọng thanh", false);
  chThepmax_ = Box(bars, "chThepmax", "Thép lớn nhất", model.ShowLargestSteel);
  auto* barLayout = new QVBoxLayout(bars);
  for (QCheckBox* b : {chHThiThanh_, chTenthanh_, chTDienThanh_, chThkethanh_, chTaiTrongThanh_, chThepmax_})
    barLayout->addWidget(b);

  auto* plates = new QGroupBox(QStringLiteral("Tấm"), this);
  // PlateDisplay follows the same order for 0 and 1, with the solid fill at index 3.
  chHThiTam_ = Box(plates, "chHThiTam", "Hiển thị tấm", model.PlateDisplay[1]);
  chtentam_ = Box(plates, "chtentam", "Tên tấm", model.PlateDisplay[0]);
  chtdienTam_ = Box(plates, "chtdienTam", "Tiết diện tấm", false);
  chTkeTam_ = Box(plates, "chTkeTam", "Thiết kế tấm", false);
  chTaiTam_ = Box(plates, "chTaiTam", "Tải trọng tấm", false);
  chTodacTam_ = Box(plates, "chTodacTam", "Tô đặc tấm", model.PlateDisplay[3]);
  auto* plateLayout = new QVBoxLayout(plates);
  for (QCheckBox* b : {chHThiTam_, chtentam_, chtdienTam_, chTkeTam_, chTaiTam_, chTodacTam_})
    plateLayout->addWidget(b);

  edFontHeight_ = new QLineEdit(QString::number(model.ViewFontHeight), this);
  edFontHeight_->setObjectName("edFontHeight");
  cbFontList_ = new QFontComboBox(this);
  cbFontList_->setObjectName("cbFontList");
  // Must be editable before the text is set: a fixed list would ignore a font name it does not
  // contain, while an edit field shows it and accept can keep it.
  cbFontList_->setEditable(true);
  cbFontList_->setCurrentText(QString::fromStdString(model.ViewFontName));
  auto* heightLabel = new QLabel(QStringLiteral("&Chiều cao chữ"), this);
  heightLabel->setBuddy(edFontHeight_);
  auto* fontLabel = new QLabel(QStringLiteral("&Kiểu font chữ"), this);
  fontLabel->setBuddy(cbFontList_);
  auto* text = new QGridLayout;
  text->addWidget(heightLabel, 0, 0);
  text->addWidget(edFontHeight_, 0, 1);
  text->addWidget(fontLabel, 1, 0);
  text->addWidget(cbFontList_, 1, 1);

  auto* groups = new QHBoxLayout;
  groups->addWidget(bars);
  groups->addWidget(plates);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(text);
  layout->addLayout(OkCancel(this));

  connect(chHThiThanh_, &QCheckBox::clicked, this, &TfrmThamSo::barBoxesFollow);
  connect(chHThiTam_, &QCheckBox::clicked, this, &TfrmThamSo::plateBoxesFollow);
  // clicked fires for the user's clicks, not for setChecked, so the starting state of the
  // dependent boxes has to be applied by hand.
  barBoxesFollow();
  plateBoxesFollow();
}

// Hiding the bars greys the boxes that depend on them. Their ticks stay, so accept still stores
// the name and design settings for the next time bars are shown. chThepmax_ is not in the list and
// stays usable.
void TfrmThamSo::barBoxesFollow() {
  for (QCheckBox* b : {chTenthanh_, chTDienThanh_, chThkethanh_, chTaiTrongThanh_})
    b->setEnabled(chHThiThanh_->isChecked());
}

// Works like barBoxesFollow; the solid-fill box is left out and stays enabled.
void TfrmThamSo::plateBoxesFollow() {
  for (QCheckBox* b : {chtentam_, chtdienTam_, chTkeTam_, chTaiTam_}) b->setEnabled(chHThiTam_->isChecked());
}

void TfrmThamSo::accept() {
  model_.BarDisplay[1] = chHThiThanh_->isChecked();
  model_.BarDisplay[0] = chTenthanh_->isChecked();
  model_.BarDisplay[2] = chThkethanh_->isChecked();
  model_.ShowLargestSteel = chThepmax_->isChecked();
  model_.PlateDisplay[1] = chHThiTam_->isChecked();
  model_.PlateDisplay[0] = chtentam_->isChecked();
  model_.PlateDisplay[3] = chTodacTam_->isChecked();
  // The typed text goes through ReadViewFontHeight, and its result is stored without refusing the
  // dialog.
  model_.ViewFontHeight = ReadViewFontHeight(edFontHeight_->text().toStdString());
  const QString font = cbFontList_->currentText();
  // An emptied font box keeps the previous font name.
  if (!font.isEmpty()) model_.ViewFontName = font.toStdString();
  QDialog::accept();
}

// ------------------------------------------------------------ select by name

TfrmChonTen::TfrmChonTen(QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmChonTen");
  setWindowTitle(QStringLiteral("Chọn đối tượng theo tên."));
  edTenbd_ = new QLineEdit(this);
  edTenbd_->setObjectName("edTenbd");
  edTenkt_ = new QLineEdit(this);
  edTenkt_->setObjectName("edTenkt");
  edTenbn_ = new QLineEdit(QStringLiteral("1"), this);
  edTenbn_->setObjectName("edTenbn");
  auto* fields = new QGridLayout;
  int row = 0;
  for (auto [text, edit] : {std::pair{"Tên bắt đầu", edTenbd_}, std::pair{"Tên kết thúc", edTenkt_},
                            std::pair{"Bước nhảy", edTenbn_}}) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setBuddy(edit);
    fields->addWidget(label, row, 0);
    fields->addWidget(edit, row++, 1);
  }
  // The last number follows the first until the user changes it.
  connect(edTenbd_, &QLineEdit::textChanged, edTenkt_, &QLineEdit::setText);
  auto* help = new QPushButton(QStringLiteral("&Trợ giúp"), this);
  help->setObjectName("BtnHelp");
  help->setAutoDefault(false);
  ConnectHelp(this, help, "30");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(OkCancel(this, help));
}

void TfrmChonTen::accept() {
  // Indexed by the result of ReadNameRange. 0 means success, hence the null entry; a result of 2,
  // for example, focuses edTenkt_, the last name. The order must match that of the arguments
  // below.
  QLineEdit* fields[] = {nullptr, edTenbd_, edTenkt_, edTenbn_};
  const int bad = ReadNameRange(edTenbd_->text().toStdString(), edTenkt_->text().toStdString(),
                                edTenbn_->text().toStdString(), range_);
  if (bad != 0) {
    fields[bad]->setFocus();
    fields[bad]->selectAll();
    return;
  }
  QDialog::accept();
}

// ------------------------------------------------------------ region

TfrmView::TfrmView(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmView");
  setWindowTitle(QStringLiteral("Chọn vùng cần xem."));
  ConnectHelp(this, nullptr, "17");
  resize(640, 520);

  chXY_ = new QRadioButton(QStringLiteral("Mặt phẳng XY"), this);
  chXY_->setObjectName("chXY");
  chXZ_ = new QRadioButton(QStringLiteral("Mặt phẳng XZ"), this);
  chXZ_->setObjectName("chXZ");
  chYZ_ = new QRadioButton(QStringLiteral("Mặt phẳng YZ"), this);
  chYZ_->setObjectName("chYZ");
  // Matches plane(), which falls back to XY. It also has to be set before planeChanged runs at the
  // end of the constructor.
  chXY_->setChecked(true);
  cbvt1_ = new QComboBox(this);
  cbvt1_->setObjectName("cbvt1");
  cbvt2_ = new QComboBox(this);
  cbvt2_->setObjectName("cbvt2");
  for (QComboBox* box : {cbvt1_, cbvt2_}) {
    // Editable, so a position that is not in the list can be typed. NoInsert stops Enter from
    // adding the typed text to the items.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
  }
  cbTruc_ = new QComboBox(this);
  cbTruc_->setObjectName("cbTruc");
  chViewAll_ = new QCheckBox(QStringLiteral("Xem toàn bộ"), this);
  chViewAll_->setObjectName("chViewAll");

  preview_ = new DrawingView(this);
  preview_->setObjectName("VDRAW41");
  preview_->setMinimumSize(320, 240);
  preview_->setDocument(&doc_);
  // Lets the dialog see mouse releases on the preview; eventFilter turns them into picked
  // positions.
  preview_->installEventFilter(this);

  auto* tools = new QToolBar(QStringLiteral("Xem"), this);
  tools->setObjectName("TW97");
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto tool = [tools](const char* name, const char* text, const char* hint, auto fn) {
    QAction* a = tools->addAction(QString::fromUtf8(text));
    a->setObjectName(name);
    a->setToolTip(QString::fromUtf8(hint));
    QObject::connect(a, &QAction::triggered, tools, fn);
  };
  tool("tbbZoomIn", "Trước", "Xem khung nhìn trước.", [this] { preview_->zoomPrevious(); });
  tool("btZoomtang1", "+", "Xem phóng lên 1 lần", [this] { preview_->zoomScale(1.1); });
  tool("btZoomtang2", "-", "Xem phóng giảm đi 1 lần", [this] { preview_->zoomScale(0.9); });
  tool("btZoomAll", "Tất cả", "Xem toàn bộ", [this] { preview_->zoomExtents(); });

  auto* planes = new QVBoxLayout;
  for (QRadioButton* b : {chXY_, chXZ_, chYZ_}) planes->addWidget(b);
  auto* positions = new QGridLayout;
  auto* fromLabel = new QLabel(QStringLiteral("Từ"), this);
  fromLabel->setBuddy(cbvt1_);
  auto* toLabel = new QLabel(QStringLiteral("đến"), this);
  toLabel->setBuddy(cbvt2_);
  auto* axisLabel = new QLabel(QStringLiteral("hay trục"), this);
  axisLabel->setBuddy(cbTruc_);
  positions->addWidget(fromLabel, 0, 0);
  positions->addWidget(cbvt1_, 0, 1);
  positions->addWidget(toLabel, 1, 0);
  positions->addWidget(cbvt2_, 1, 1);
  positions->addWidget(axisLabel, 2, 0);
  positions->addWidget(cbTruc_, 2, 1);
  auto* side = new QVBoxLayout;
  side->addLayout(planes);
  side->addLayout(positions);
  side->addWidget(chViewAll_);
  side->addStretch();
  auto* previewColumn = new QVBoxLayout;
  previewColumn->addWidget(tools);
  previewColumn->addWidget(preview_, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(side);
  body->addLayout(previewColumn, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(OkCancel(this));

  // clicked ignores changes made in code, so axisChosen, which checks a button itself, has to call
  // planeChanged directly.
  for (QRadioButton* b : {chXY_, chXZ_, chYZ_}) connect(b, &QRadioButton::clicked, this, &TfrmView::planeChanged);
  connect(cbvt1_, &QComboBox::editTextChanged, this, &TfrmView::fromEdited);
  // textActivated answers only to the user's choice, so filling the list and clearing its index
  // below do not run axisChosen.
  connect(cbTruc_, &QComboBox::textActivated, this, &TfrmView::axisChosen);

  // On show: the factor to drawing units, the preview of XY, the labels.
  factor_ = DrawingUnitFactor(model_);
  // Needs factor_, which is why the factor is worked out just before.
  planeChanged();
  for (const std::string& label : RegionAxisLabels(model_)) cbTruc_->addItem(QString::fromStdString(label));
  // Adding the first item to an empty combo box selects it; -1 clears that, so no axis looks
  // chosen at the start.
  cbTruc_->setCurrentIndex(-1);
  // Fitted again once the preview has its size on the screen.
  QTimer::singleShot(0, this, [this] {
    // Runs once control is back in the event loop. With the dialog as context object, the call is
    // dropped if the dialog is destroyed first.
    preview_->zoomExtents();
    preview_->zoomScale(0.9);
  });
}

int TfrmView::plane() const { return chXZ_->isChecked() ? kViewXZ : chYZ_->isChecked() ? kViewYZ : kViewXY; }

bool TfrmView::viewAll() const { return chViewAll_->isChecked(); }

// Rebuilds positions and preview for the checked plane. It unticks the whole-model box, since
// choosing a plane means a region is wanted.
void TfrmView::planeChanged() {
  chViewAll_->setChecked(false);
  QStringList items;
  for (const std::string& item : RegionPositionItems(model_, plane())) items << QString::fromStdString(item);
  for (QComboBox* box : {cbvt1_, cbvt2_}) {
    // Refilling would otherwise fire editTextChanged, and fromEdited would mark lines in a preview
    // still drawn for the former plane.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    // Both boxes start at the first position, so the range begins as a single one. An empty list
    // gives -1.
    box->setCurrentIndex(items.isEmpty() ? -1 : 0);
  }
  DrawRegionPreview(doc_, model_, plane(), factor_);
  preview_->documentChanged();
  // The preview is seen from the top for all three planes; which plane it shows is settled by
  // DrawRegionPreview.
  preview_->setView(QStringLiteral("VTOP"));
  preview_->zoomExtents();
  // Shrinks the fitted drawing to nine tenths so that the outermost figures keep clear of the
  // edge.
  preview_->zoomScale(0.9);
}

// Runs for typing and for text set in code alike. Only the from box is connected to it, and the
// preview is refreshed only when the marking call returns true.
void TfrmView::fromEdited() {
  chViewAll_->setChecked(false);
  if (MarkRegionLinesAtText(doc_, plane(), factor_, cbvt1_->currentText().toStdString())) preview_->documentChanged();
}

void TfrmView::setBothPositions(double value) {
  const QString text = QString::fromStdString(GeneralNumber15(value));
  // Changing this text runs fromEdited, which unticks the whole-model box and marks the matching
  // lines. Equal texts in both boxes make the region a single position.
  cbvt1_->setEditText(text);
  cbvt2_->setEditText(text);
}

void TfrmView::axisChosen(const QString& label) {
  const auto choice = FindAxisByLabel(model_, label.toStdString());
  if (!choice) return;
  (choice->plane == kViewYZ ? chYZ_ : chXZ_)->setChecked(true);
  // Must come before setBothPositions, because it resets both boxes to the first item and would
  // wipe out the axis coordinate.
  planeChanged();
  setBothPositions(choice->coordinate);  // the edit of the from box follows
}

void TfrmView::clickPreview(double x, double y) {
  // Four screen pixels in drawing units: at 2 pixels per unit the tolerance is 4 / 2 = 2 units.
  // The lower bound of 1e-12 prevents division by zero.
  const double tolerance = 4 / std::max(preview_->camera().PixelsPerUnit(), 1e-12);
  if (const CadEntity* dot = RegionDotAt(doc_, x, y, tolerance)) {
    // The position is taken from the dot that was hit, not from the click, so a click slightly off
    // the dot still gives the dot's own value.
    if (const auto position = RegionPositionOfFigure(*dot, plane(), factor_)) {
      setBothPositions(*position);
      // Comes after setBothPositions, since changing the from box already marks lines by its text;
      // the mark for the click is made last.
      MarkRegionLineAtClick(doc_, plane(), x, y);
    }
  }
  preview_->documentChanged();
}

bool TfrmView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == preview_ && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      const QPointF at = mouse->position();
      // The event position is in pixels within the preview, and the camera converts it to drawing
      // coordinates.
      const CadPoint p = preview_->camera().ToWorld({at.x(), at.y()});
      clickPreview(p.x, p.y);
    }
  }
  // The event is passed on, so the preview still handles the release itself.
  return QDialog::eventFilter(watched, event);
}

void TfrmView::accept() {
  float from = model_.ViewRangeFrom, to = model_.ViewRangeTo;
  const std::string a = cbvt1_->currentText().toStdString(), b = cbvt2_->currentText().toStdString();
  if (viewAll()) {
    // The range does not matter for the whole model; it is kept when the
    // boxes hold numbers, and nothing is refused.
    float x = 0, y = 0;
    std::string ta = a, tb = b;
    TrimBlanks(ta);
    TrimBlanks(tb);
    // Both texts must read as numbers before either is stored: \"2\" and \"abc\" leave the earlier
    // range untouched, and the dialog closes all the same.
    if (ReadTypedSingle(ta, x) && ReadTypedSingle(tb, y)) model_.ViewRangeFrom = x, model_.ViewRangeTo = y;
    QDialog::accept();
    return;
  }
  const int bad = ReadRegionRange(a, b, from, to);
  if (bad != 0) {
    // A result of 1 points to the from box, any other nonzero result to the to box. The model has
    // not been written at this point.
    QComboBox* box = bad == 1 ? cbvt1_ : cbvt2_;
    box->setFocus();
    box->lineEdit()->selectAll();
    return;
  }
  model_.ViewRangeFrom = from;
  model_.ViewRangeTo = to;
  QDialog::accept();
}

}  // namespace zeb
