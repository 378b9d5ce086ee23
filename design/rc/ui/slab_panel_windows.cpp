#include "design/rc/ui/slab_panel_windows.h"

#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>

#include <string>

#include "core/files.h"
#include "core/notice.h"
#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"
#include "core/ui/plain_text_print.h"

namespace zeb {

using namespace formwidgets;

namespace {

// The panel with its corners numbered 1 to 4, so that the edges the inputs
// name ("Liên kết 1-2" ...) can be found.
class SlabPicture : public QWidget {
 public:
  explicit SlabPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Panel2");
    setMinimumSize(220, 180);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(30, 30, -30, -30);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(r);
    const QPointF corners[] = {r.bottomLeft(), r.bottomRight(), r.topRight(), r.topLeft()};
    const QPointF offsets[] = {{-18, 16}, {8, 16}, {8, -6}, {-18, -6}};
    for (int i = 0; i < 4; ++i) p.drawText(corners[i] + offsets[i], QString::number(i + 1));
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  }
};

}  // namespace

TfrmctSan::TfrmctSan(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                     std::filesystem::path workingDir, QWidget* parent)
    : QDialog(parent), designCode_(designCode), state_(state), tables_(tables), workingDir_(std::move(workingDir)) {
  setObjectName("frmctSan");
  setWindowTitle(QStringLiteral("Thiết kế sàn kê 4 cạnh."));
  const SlabPanelTexts d;
  name_ = Edit(this, "edTCK", QString::fromStdString(d.memberName));
  side12_ = Edit(this, "edl12", QString::fromStdString(d.side12));
  side23_ = Edit(this, "edl23", QString::fromStdString(d.side23));
  thickness_ = Edit(this, "edh", QString::fromStdString(d.thickness));
  const char* edgeNames[] = {"cblk12", "cblk23", "cblk34", "cblk41"};
  for (int i = 0; i < 4; ++i) edges_[i] = Combo(this, edgeNames[i], SlabEdgeItems());
  load_ = Edit(this, "edqtt", QString::fromStdString(d.load));
  minRatio_ = Edit(this, "edmnn", QString::fromStdString(d.minRatio));
  coverTop_ = Edit(this, "edaot", QString::fromStdString(d.coverTop));
  coverBottom_ = Edit(this, "edaod", QString::fromStdString(d.coverBottom));
  concrete_ = Combo(this, "cbmbt", SlabConcreteItems(designCode));
  concrete_->setCurrentIndex(SlabConcreteDefaultItem(designCode));
  factor_ = Edit(this, "edmbn", QString::fromStdString(d.factor));
  diameter_ = Combo(this, "cbdkt", SlabBarDiameterItems());
  SetChoice(diameter_, QString::fromStdString(d.diameter));
  group_ = Combo(this, "cbnct", RebarGroupItems());
  forceUnit_ = Combo(this, "CBDVL", SlabForceUnitItems());
  lengthUnit_ = Combo(this, "CBDVD", SlabLengthUnitItems());

  auto* sizes = new QGridLayout;
  PairGrid sizeGrid(sizes);
  sizeGrid.add(QStringLiteral("Tên cấu kiện"), name_);
  sizeGrid.add(QStringLiteral("Chiều dày"), thickness_);
  sizeGrid.add(QStringLiteral("Kích thước 1-2"), side12_);
  sizeGrid.add(QStringLiteral("Kích thước 2-3"), side23_);
  const char* edgeLabels[] = {"Liên kết 1-2", "Liên kết 2-3", "Liên kết 3-4", "Liên kết 4-1"};
  for (int i = 0; i < 4; ++i) sizeGrid.add(QString::fromUtf8(edgeLabels[i]), edges_[i]);

  auto* loadLayout = new QGridLayout;
  PairGrid(loadLayout).add(QStringLiteral("Tĩnh tải phân bố đều"), load_);

  auto* parameters = new QGridLayout;
  PairGrid parameterGrid(parameters);
  parameterGrid.add(QStringLiteral("Hàm lượng tối thiểu %"), minRatio_);
  concreteLabel_ = parameterGrid.add(QString::fromStdString(ConcreteGradeLabel(designCode)), concrete_);
  concreteLabel_->setObjectName("lbmbt");
  parameterGrid.add(QStringLiteral("HSĐK làm việc BT"), factor_);
  parameterGrid.add(QStringLiteral("Đường kính thép CL"), diameter_);
  parameterGrid.add(QStringLiteral("Nhóm cốt thép dọc"), group_);

  auto* covers = new QGridLayout;
  PairGrid coverGrid(covers);
  coverGrid.add(QStringLiteral("Phía trên"), coverTop_);
  coverGrid.add(QStringLiteral("Phía dưới"), coverBottom_);

  auto* units = new QHBoxLayout;
  units->addWidget(forceUnit_);
  units->addWidget(lengthUnit_);

  auto* inputs = new QVBoxLayout;
  inputs->addLayout(sizes);
  inputs->addWidget(Group(QStringLiteral("Tải trọng tác động"), loadLayout));
  inputs->addWidget(Group(QStringLiteral("Thông số tính toán"), parameters));
  inputs->addWidget(Group(QStringLiteral("KC đến trọng tâm cốt thép"), covers));

  auto* side = new QVBoxLayout;
  side->addWidget(new SlabPicture(this), 1);
  side->addWidget(Group(QStringLiteral("Đơn vị sử dụng"), units));

  auto* compute = Button(this, "BitBtn1", QStringLiteral("Tính toán"));
  auto* close = Button(this, "btKetthuc", QStringLiteral("&Kết thúc"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(compute);
  buttons->addWidget(close);

  auto* body = new QHBoxLayout;
  body->addLayout(inputs, 3);
  body->addLayout(side, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  connect(compute, &QPushButton::clicked, this, &TfrmctSan::BitBtn1Click);
  connect(close, &QPushButton::clicked, this, &TfrmctSan::btKetthucClick);
}

QLineEdit* TfrmctSan::edit(SlabPanelField field) const {
  switch (field) {
    case SlabPanelField::Side12: return side12_;
    case SlabPanelField::Side23: return side23_;
    case SlabPanelField::Thickness: return thickness_;
    case SlabPanelField::Load: return load_;
    case SlabPanelField::MinRatio: return minRatio_;
    case SlabPanelField::CoverBottom: return coverBottom_;
    case SlabPanelField::CoverTop: return coverTop_;
    case SlabPanelField::Factor: return factor_;
    default: return nullptr;
  }
}

SlabPanelTexts TfrmctSan::texts() const {
  SlabPanelTexts t;
  t.memberName = Text(name_);
  t.side12 = Text(side12_);
  t.side23 = Text(side23_);
  t.thickness = Text(thickness_);
  for (int i = 0; i < 4; ++i) t.edgeItems[i] = edges_[i]->currentIndex();
  t.load = Text(load_);
  t.minRatio = Text(minRatio_);
  t.coverTop = Text(coverTop_);
  t.coverBottom = Text(coverBottom_);
  t.concreteItem = concrete_->currentIndex();
  t.factor = Text(factor_);
  t.diameter = Text(diameter_);
  t.groupItem = group_->currentIndex();
  t.forceItem = forceUnit_->currentIndex();
  t.lengthItem = lengthUnit_->currentIndex();
  return t;
}

void TfrmctSan::BitBtn1Click() {
  const SlabPanelCheck check = ReadSlabPanelInputs(texts(), state_);
  if (!check.ok()) {
    QWidget* field = edit(check.field);
    Refuse(check.message, field ? field : static_cast<QWidget*>(diameter_));
    return;
  }
  if (!DesignSlabPanel(state_, designCode_, tables_)) {
    ShowNotice(kSlabNoScheme);
    return;
  }
  TfrmxemkqSan viewer(state_, designCode_, tables_, workingDir_, this);
  viewer.exec();
}

void TfrmctSan::btKetthucClick() { accept(); }

TfrmxemkqSan::TfrmxemkqSan(const CalculatorRecord& state, int designCode, const EngineeringTables& tables,
                           std::filesystem::path workingDir, QWidget* parent)
    : QDialog(parent), state_(state), designCode_(designCode), tables_(tables), workingDir_(std::move(workingDir)) {
  setObjectName("frmxemkqSan");
  setWindowTitle(QStringLiteral("Xem kết quả thiết kế Sàn."));
  const SlabResultTexts t = SlabResultLabels(state, designCode, tables);
  auto* grid = new QGridLayout;
  int row = 0;
  const auto add = [&](const QString& caption, const char* name, const std::string& value) {
    // The value labels start with their own colon.
    QString shown = caption.trimmed();
    if (shown.endsWith(':')) shown = shown.chopped(1).trimmed();
    auto* text = new QLabel(shown, this);
    auto* label = new QLabel(QString::fromStdString(value), this);
    label->setObjectName(name);
    grid->addWidget(text, row, 0);
    grid->addWidget(label, row, 1);
    ++row;
    return label;
  };
  add(QStringLiteral("Kiểu phần tử "), "lbkpt", t.kind);
  add(QStringLiteral("Đơn vị sử dụng "), "lbdvsd", t.units);
  add(QStringLiteral("Kích thước"), "lbkttd", t.sizes);
  add(QString::fromStdString(t.concreteCaption), "lbmbt", t.concrete);
  // The concrete caption is a label of its own, set by the design code.
  grid->itemAtPosition(row - 1, 0)->widget()->setObjectName("lbbt");
  add(QStringLiteral("Nhóm thép CL            :"), "lbntcl", t.group);
  add(QStringLiteral("Tải trọng phân bố đều"), "lbM", t.load);
  add(QStringLiteral("KC đến trọng tâm thép"), "lblbv", t.covers);
  const char* captions[] = {"Gối cạnh 1-2", "Gối cạnh 2-3", "Gối cạnh 3-4", "Gối cạnh 4-1", "Nhịp 1-2", "Nhịp 2-3"};
  const char* names[] = {"lb12", "lb23", "lb34", "lb41", "lbg12", "lbg23"};
  for (int i = 0; i < 6; ++i) {
    QLabel* value = add(QString::fromUtf8(captions[i]), names[i], t.results[i]);
    value->setVisible(!t.results[i].empty());
  }
  auto* close = Button(this, "BitBtn1", QStringLiteral("&Thoát"));
  auto* print = Button(this, "BitBtn2", QStringLiteral("&In ấn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(print, &QPushButton::clicked, this, &TfrmxemkqSan::BitBtn2Click);
}

void TfrmxemkqSan::BitBtn2Click() {
  std::string text;
  for (const std::string& line : SlabReportLines(state_, designCode_, tables_)) text += line + "\r\n";
  PlainTextPage page;
  page.orientation = QPageLayout::Portrait;
  page.pointSize = 10;
  PreviewPlainText(this, QString::fromStdString(text), page);
  const std::filesystem::path path = workingDir_ / kSlabReportFile;
  if (!WriteFileReplacing(path, text)) ShowNotice("Không ghi được tệp tin " + path.string());
}

}  // namespace zeb
