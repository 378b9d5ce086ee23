/*
 * Builds two dialogs by hand and leaves the arithmetic to the bar tool functions. In both, a click
 * turns the typed texts into numbers, calls a calculation and writes its lines or sums back to the
 * window; a text that does not read leaves the last good number in force. The bar choice keeps
 * nothing beyond its own fields. The steel area window works on a row store kept in this file, so
 * each accepted change to the store is followed by a new list and a new sum, which also goes into
 * the model.
 */
#include "design/rc/ui/bar_tool_windows.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "design/rc/bar_tools.h"
#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"

namespace zeb {
namespace {

using namespace formwidgets;

// The rows of the steel area tool: they outlive its window.
SteelBarRows& Rows() {
  // Built on the first call and the same object from then on, so the window's slots and
  // ClearSteelAreaRows work on one list.
  static SteelBarRows rows;
  return rows;
}

// A number as engineers type it ("25,5" is 25.5).
void ReadNumber(const QLineEdit* edit, float& value) {
  // The text is read into a local first: on failure the caller's value stays untouched, which is
  // why callers pass the member that holds the last good number.
  float read = 0;
  if (ReadTypedSingle(Text(edit), read)) value = read;
}

}  // namespace

// Empties the store only. A window that is open keeps its old lines until its next refill, and the
// sums in the model stay as they are.
void ClearSteelAreaRows() { Rows().rows.clear(); }

// ---------------------------------------------------------------- bar choice

TfrmChonthep::TfrmChonthep(QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmChonthep");
  setWindowTitle(QStringLiteral("Chọn cốt thép."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The order of the items is their numbering: index + 1 is compared with kChoiceRoundColumn and
  // passed to the calculation, so the fourth item goes on as 4. An item inserted earlier would
  // shift those after it.
  memberKind_ = Combo(this, "cbKCK", {"Dầm", "Cột phẳng", "Cột KG", "Cột tròn"});
  // The three starting texts equal the initial b_, h_ and as_ (22, 50, 10); change them together,
  // or an unreadable first entry falls back to a number that was never shown.
  width_ = Edit(this, "edB", QStringLiteral("22"));
  depth_ = Edit(this, "edH", QStringLiteral("50"));
  area_ = Edit(this, "edFa", QStringLiteral("10.00"));
  smallest_ = Combo(this, "cbdknn", BarDiameterItems());
  // The index counts into BarDiameterItems, so a diameter added earlier in that table would move
  // both defaults.
  smallest_->setCurrentIndex(5);  // 16 mm
  largest_ = Combo(this, "cbdkln", BarDiameterItems());
  largest_->setCurrentIndex(9);  // 25 mm
  list_ = new QListWidget(this);
  list_->setObjectName("lsThepchon");
  QFont listFont = FixedWidthFont();
  listFont.setPointSize(10);  // the diameter sign stays apart from a zero
  list_->setFont(listFont);
  list_->setMinimumSize(560, 200);

  widthLabel_ = new QLabel(QStringLiteral("Chiều rộng- cm"), this);
  widthLabel_->setObjectName("lbB");
  depthLabel_ = new QLabel(QStringLiteral("Chiều cao- cm"), this);
  depthLabel_->setObjectName("lbH");
  auto* inputs = new QGridLayout;
  inputs->addWidget(new QLabel(QStringLiteral("Loại cấu kiện"), this), 0, 0);
  inputs->addWidget(memberKind_, 0, 1);
  inputs->addWidget(widthLabel_, 1, 0);
  inputs->addWidget(width_, 1, 1);
  inputs->addWidget(depthLabel_, 2, 0);
  inputs->addWidget(depth_, 2, 1);
  inputs->addWidget(new QLabel(QStringLiteral("Diện tích thép - cm2"), this), 0, 3);
  inputs->addWidget(area_, 0, 4);
  inputs->addWidget(new QLabel(QStringLiteral("ĐL thép nhỏ nhất- mm"), this), 1, 3);
  inputs->addWidget(smallest_, 1, 4);
  inputs->addWidget(new QLabel(QStringLiteral("ĐK thép lớn nhất- mm"), this), 2, 3);
  inputs->addWidget(largest_, 2, 4);
  inputs->setColumnMinimumWidth(2, 24);

  // The column titles above the list, each as wide as its field of the
  // fixed-width lines and aligned to the field's right end.
  auto* titles = new QHBoxLayout;
  // Even a small gap between the titles would add up and push the later ones off their columns.
  titles->setSpacing(0);
  titles->setContentsMargins(list_->frameWidth() + 3, 0, 0, 0);
  // Measured on the list's own font, so this has to come after setFont above.
  const QFontMetrics metrics(list_->font());
  // The counts have to follow the fields that BarChoiceLines prints; together they span 51
  // characters.
  const struct {
    const char* text;
    int characters;
  } heads[] = {{"Lớp thép thứ nhất", 15}, {"Lớp thép thứ hai", 15}, {"Diện tích    cm2", 7},
               {"KC Thép nhỏ nhất", 7}, {"Lớp thép cấu tạo", 7}};
  for (const auto& h : heads) {
    auto* label = new QLabel(QString::fromUtf8(h.text), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // In a fixed-width font the zero stands for every character: at 8 pixels a digit, a field of
    // 15 gives a label of 120.
    label->setFixedWidth(h.characters * metrics.horizontalAdvance(QLatin1Char('0')));
    titles->addWidget(label);
  }
  // Takes up the spare width, so that the titles keep their places when the window is widened.
  titles->addStretch();

  QPushButton* choose = Button(this, "btTinhtoan", QStringLiteral("Chọn thép"));
  // Enter in one of the fields then runs the choice.
  choose->setDefault(true);
  QPushButton* close = Button(this, "btKetthuc", QStringLiteral("&Kết thúc"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(choose);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addSpacing(6);
  layout->addLayout(titles);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  connect(memberKind_, &QComboBox::currentIndexChanged, this, &TfrmChonthep::cbKCKChange);
  connect(choose, &QPushButton::clicked, this, &TfrmChonthep::btTinhtoanClick);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// A round section has one dimension: the width disappears and the depth field serves as the
// diameter, keeping its text.
void TfrmChonthep::cbKCKChange(int index) {
  const bool round = index + 1 == kChoiceRoundColumn;
  widthLabel_->setVisible(!round);
  width_->setVisible(!round);
  depthLabel_->setText(round ? QStringLiteral("Đường kính- cm") : QStringLiteral("Chiều cao- cm"));
}

void TfrmChonthep::btTinhtoanClick() {
  const int member = memberKind_->currentIndex() + 1;
  // For a round column the width is hidden and not read; b_ still goes into the call below with
  // its last value.
  if (member != kChoiceRoundColumn) ReadNumber(width_, b_);
  ReadNumber(depth_, h_);
  ReadNumber(area_, as_);
  // The diameters are passed as positions in the table counted from 1, not in millimetres: the
  // starting choice of 16 to 25 mm goes in as 6 and 10.
  const BarSelection s =
      BarChoiceSelection(member, smallest_->currentIndex() + 1, largest_->currentIndex() + 1, as_, b_, h_);
  list_->clear();
  for (const std::string& line : BarChoiceLines(member, s)) list_->addItem(QString::fromStdString(line));
}

// ---------------------------------------------------------------- steel area

TfrmDTThep::TfrmDTThep(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmDTThep");
  setWindowTitle(QStringLiteral("Diện tích thép."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // These two starting texts match the initial coverMm_ and layerMm_, 20 and 25, which stand in
  // when a text does not read.
  cover_ = Edit(this, "edabvk", QStringLiteral("20"));
  layerDistance_ = Edit(this, "edKcK", QStringLiteral("25"));
  layer_ = Edit(this, "edLopthepK", QStringLiteral("1"));
  count_ = Edit(this, "edSothanhK", QStringLiteral("2"));
  diameter_ = Combo(this, "cbDuongkinhK", BarDiameterItems(), true);
  diameter_->setCurrentIndex(3);  // 12 mm
  list_ = new QListWidget(this);
  list_->setObjectName("lsThepKeo");
  list_->setFont(FixedWidthFont());
  list_->setMinimumHeight(160);
  area_ = Edit(this, "edFad", QStringLiteral("20"));
  area_->setReadOnly(true);
  centroid_ = Edit(this, "edadd", QStringLiteral("25"));
  for (QLineEdit* e : {layer_, count_}) e->setMaximumWidth(60);

  QPushButton* add = Button(this, "btThemKeo", QStringLiteral("+"));
  QPushButton* remove = Button(this, "btXoaKeo", QStringLiteral("-"));
  QPushButton* close = Button(this, "btKetthuc", QStringLiteral("&Kết thúc"));

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Ch dày bảo vệ"), this), 0, 0);
  grid->addWidget(cover_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("KC các lớp thép"), this), 1, 0);
  grid->addWidget(layerDistance_, 1, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(layer_);
  row->addWidget(count_);
  row->addWidget(diameter_);
  row->addWidget(add);
  row->addWidget(remove);
  grid->addWidget(new QLabel(QStringLiteral("Lớp thép- Số thanh- Đường kính"), this), 2, 0, 1, 2);
  grid->addLayout(row, 3, 0, 1, 2);
  grid->addWidget(list_, 4, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Diện tích thép cm2"), this), 5, 0);
  grid->addWidget(area_, 5, 1);
  grid->addWidget(new QLabel(QStringLiteral("KC trọng tâm CT"), this), 6, 0);
  grid->addWidget(centroid_, 6, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(add, &QPushButton::clicked, this, &TfrmDTThep::btThemKeoClick);
  connect(remove, &QPushButton::clicked, this, &TfrmDTThep::btXoaKeoClick);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // Leaving the cover or the layer distance, or Enter in them, sums again.
  connect(cover_, &QLineEdit::editingFinished, this, &TfrmDTThep::Tinhtoan);
  connect(layerDistance_, &QLineEdit::editingFinished, this, &TfrmDTThep::Tinhtoan);
  // Rows kept from an earlier showing are listed, so that what counts
  // towards the limit of ten is in sight.
  refill();
  // Kept rows are summed with this window's starting distances, not those typed in an earlier one.
  // With no rows nothing is summed, so opening the window leaves the model's earlier results
  // alone.
  if (!Rows().rows.empty()) Tinhtoan();
}

// btXoaKeoClick uses the number of the current line as the index in the store, so the lines must
// stay in the store's order.
void TfrmDTThep::refill() {
  list_->clear();
  for (const std::string& line : Rows().Lines()) list_->addItem(QString::fromStdString(line));
}

void TfrmDTThep::btThemKeoClick() {
  using R = SteelBarRows::AddResult;
  // Add gets the raw texts and does the checking itself. A refusal returns before the sum, so the
  // results stay; a bad entry only moves the focus to its field.
  switch (Rows().Add(Text(layer_), Text(count_), Text(diameter_))) {
    case R::Full: ShowNotice(kTooManyBarRows); return;
    case R::BadLayer: layer_->setFocus(); return;
    case R::BadCount: count_->setFocus(); return;
    case R::BadDiameter: diameter_->setFocus(); return;
    case R::Added: refill(); break;
    // The list is not filled again here, but the sum below still runs.
    case R::LayerSkipped: break;
  }
  Tinhtoan();
}

void TfrmDTThep::btXoaKeoClick() {
  // currentRow is -1 when no line is current. If Remove reports false, the list and the sums stay
  // as they are.
  if (!Rows().Remove(list_->currentRow())) return;
  refill();
  Tinhtoan();
}

void TfrmDTThep::Tinhtoan() {
  // Read through a local, so that a failed read cannot disturb the stored distances.
  std::int16_t read = 0;
  if (ReadEditSmallInt(Text(cover_), read)) coverMm_ = read;
  if (ReadEditSmallInt(Text(layerDistance_), read)) layerMm_ = read;
  const SteelAreaSum sum = SumSteelArea(Rows(), coverMm_, layerMm_);
  // The model gets the sum in either case; the two fields are rewritten only when sum.any is set.
  model_.CalculatorState.TensionSteelArea = static_cast<float>(sum.area);
  model_.CalculatorState.TensionSteelCentroid = static_cast<float>(sum.centroid);
  if (!sum.any) return;
  area_->setText(QString::fromStdString(FloatToField(3, sum.area)));
  centroid_->setText(QString::fromStdString(FloatToField(3, sum.centroid)));
}

}  // namespace zeb
