#include "framesheet/ui/settings_windows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zeb {

namespace {

QColor ColourOf(int number) {
  const LayerColour* c = LayerColourByNumber(number);
  return c ? QColor(c->red, c->green, c->blue) : QColor(Qt::white);
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  row->addStretch();
  return row;
}

// The sketch of the dimension settings: an extension line, the dimension
// line with its slanted tick and the text above it.
QPixmap DimensionSketch() {
  QPixmap pm(220, 90);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(30, 80, 30, 20);
  p.drawLine(190, 80, 190, 20);
  p.drawLine(20, 35, 200, 35);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(24, 41, 36, 29);
  p.drawLine(184, 41, 196, 29);
  p.setPen(QPen(Qt::darkBlue, 1));
  p.drawText(QRect(30, 8, 160, 24), Qt::AlignCenter, QStringLiteral("3000"));
  return pm;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  setWindowTitle(QStringLiteral("Xác định màu sắc"));
  auto* grid = new QGridLayout(this);
  for (int n = 1; n <= 8; ++n) {
    auto* square = new QPushButton(this);
    square->setObjectName(QStringLiteral("Colour%1").arg(n));
    square->setFixedSize(32, 32);
    square->setToolTip(QString::fromLatin1(LayerColourByNumber(n)->name));
    square->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(ColourOf(n).name()));
    connect(square, &QPushButton::clicked, this, [this, n] {
      colour_ = n;
      accept();
    });
    squares_[n - 1] = square;
    grid->addWidget(square, (n - 1) / 4, (n - 1) % 4);
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName("Form2");
  setWindowTitle(QStringLiteral("Tham số chương trình"));

  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  list_->setFont(mono);
  list_->setMinimumSize(300, 160);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { lineSelected(); });

  name_ = new QLineEdit(this);
  name_->setObjectName("EditName");
  name_->setReadOnly(true);
  lineType_ = new QComboBox(this);
  lineType_->setObjectName("ComboLineType");
  for (const char* t : kLayerLineTypes) lineType_->addItem(QString::fromLatin1(t));
  swatch_ = new QLabel(this);
  swatch_->setObjectName("Swatch");
  swatch_->setFixedSize(40, 22);
  swatch_->setAutoFillBackground(true);
  swatch_->setFrameShape(QFrame::Box);
  pick_ = new QPushButton(QStringLiteral("..."), this);
  pick_->setObjectName("BtnColour");
  pick_->setFixedWidth(30);
  connect(pick_, &QPushButton::clicked, this, [this] {
    if (colours_ && colours_->exec() == QDialog::Accepted) setColour(colours_->colourNumber());
  });
  change_ = new QPushButton(QStringLiteral("&Thay đổi"), this);
  change_->setObjectName("BtnChange");
  connect(change_, &QPushButton::clicked, this, [this] { changeSelectedLine(); });

  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(swatch_);
  colourRow->addWidget(pick_);
  colourRow->addStretch();
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Tên lớp"), name_);
  fields->addRow(QStringLiteral("Kiểu đường"), lineType_);
  fields->addRow(QStringLiteral("Màu"), colourRow);
  auto* side = new QVBoxLayout;
  side->addLayout(fields);
  side->addWidget(change_);
  side->addStretch();

  ok_ = new QPushButton(QStringLiteral("&Đồng ý"), this);
  ok_->setObjectName("BtnOK");
  ok_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Huỷ"), this);
  cancel->setObjectName("BtnCancel");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(list_, 1);
  top->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(ButtonRow({ok_, cancel}));
  setColour(7);
}

void TForm2::fillDefaults() {
  if (list_->count() > 0) return;
  for (const LayerLine& line : DefaultLayerLines())
    list_->addItem(QString::fromStdString(FormatLayerLine(line)));
}

void TForm2::setColour(int number) {
  colour_ = LayerColourByNumber(number) ? number : 7;
  QPalette pal = swatch_->palette();
  pal.setColor(QPalette::Window, ColourOf(colour_));
  swatch_->setPalette(pal);
}

void TForm2::lineSelected() {
  const QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  const LayerLine line = ParseLayerLine(item->text().toStdString());
  name_->setText(QString::fromStdString(line.name));
  const int type = lineType_->findText(QString::fromStdString(line.lineType), Qt::MatchFixedString);
  if (type >= 0) lineType_->setCurrentIndex(type);
  setColour(LayerColourNumber(line.colour));
}

void TForm2::changeSelectedLine() {
  QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  const LayerLine line{name_->text().toStdString(), lineType_->currentText().toStdString(),
                       LayerColourByNumber(colour_)->name};
  item->setText(QString::fromStdString(FormatLayerLine(line)));
}

void TForm2::showEvent(QShowEvent* event) {
  // Each showing starts from the first line type, layer "0" and white.
  fillDefaults();
  lineType_->setCurrentIndex(0);
  name_->setText(QStringLiteral("0"));
  setColour(7);
  QDialog::showEvent(event);
}

void TForm2::done(int result) {
  accepted_ = result == QDialog::Accepted;
  QDialog::done(result);
}

Tts_kt::Tts_kt(QWidget* parent) : QDialog(parent) {
  setObjectName("ts_kt");
  setWindowTitle(QStringLiteral("Các thông số ghi kích thước"));
  auto* picture = new QLabel(this);
  picture->setPixmap(DimensionSketch());
  auto* form = new QFormLayout;
  const char* labels[] = {" Chiều dài đường dóng ", " Chiều dài nét gạch chéo ", " Chiều cao chữ "};
  for (int k = 0; k < 3; ++k) {
    fields_[k] = new QLineEdit(this);
    fields_[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
    form->addRow(QString::fromUtf8(labels[k]), fields_[k]);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Huỷ"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({ok, cancel}));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

Tts_tile::Tts_tile(QWidget* parent) : QDialog(parent) {
  setObjectName("ts_tile");
  setWindowTitle(QStringLiteral("Các thông số ghi kích thước"));
  auto* layout = new QVBoxLayout(this);
  auto addList = [&](int k, const char* title, auto const& choices) {
    auto* group = new QGroupBox(QString::fromUtf8(title), this);
    boxes_[k] = new QComboBox(group);
    boxes_[k]->setObjectName(QStringLiteral("ComboBox%1").arg(k + 1));
    for (const ScaleChoice& c : choices) boxes_[k]->addItem(QString::fromLatin1(c.text));
    boxes_[k]->setCurrentIndex(0);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(boxes_[k]);
    layout->addWidget(group);
  };
  addList(0, " Tỷ lệ bản vẽ khung ", kFrameScaleChoices);
  addList(1, " Tỷ lệ mặt cắt cấu kiện ", kSectionScaleChoices);
  addList(2, " Chiều cao chữ ", kTextHeightChoices);
  ok_ = new QPushButton(QStringLiteral("&Đồng ý"), this);
  ok_->setObjectName("BtnOK");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] {
    settings_ = ScaleSettingsFromChoices(boxes_[0]->currentIndex(), boxes_[1]->currentIndex(),
                                         boxes_[2]->currentIndex());
    accept();
  });
  layout->addLayout(ButtonRow({ok_}));
  // Wide enough for the whole caption in the title bar.
  setMinimumWidth(320);
}

}  // namespace zeb
