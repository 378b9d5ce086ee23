/*
 * Lets the user tick force components on a bar page and a plate page and choose whether all
 * elements are combined. The constructor builds both lists from the component texts, and OK turns
 * their ticks into flags that go to the model in one call. Until then the model is only read. A
 * flag is tied to its component by position alone, so the order of the items must match what
 * ApplyCombinationOptions expects.
 */
#include "combination/ui/options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "combination/combination_input.h"

namespace zeb {

namespace {

// A check list of two columns, filled top to bottom, with every item ticked.
QListWidget* CheckList(QWidget* page, const char* name, const std::vector<std::string>& items) {
  auto* box = new QGroupBox(QStringLiteral("Thành phần nội lực"), page);
  auto* list = new QListWidget(box);
  list->setObjectName(name);
  // With wrapping on, items run down the first column and go on in a second once the height is
  // used up, so the fixed size set below decides where the break falls.
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setResizeMode(QListView::Adjust);
  for (const std::string& text : items) {
    auto* item = new QListWidgetItem(QString::fromStdString(text), list);
    // Leaving out the selectable flag means a row can be ticked but not highlighted. The check
    // state has to be set as well, because an item without one shows no box.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // Rounded up so that an odd count fits: 7 items give 4 rows, filled as 4 and 3.
  const int rows = (list->count() + 1) / 2;
  // Measured on a real item, so the list must be filled first; the grid size then gives every cell
  // this height.
  const int rowHeight = list->sizeHintForRow(0);
  int columnWidth = 0;
  // The widest text sets the width of both columns, with 40 pixels added beside it.
  for (int k = 0; k < list->count(); ++k)
    columnWidth = std::max(columnWidth, list->fontMetrics().horizontalAdvance(list->item(k)->text()) + 40);
  list->setGridSize(QSize(columnWidth, rowHeight));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Both scroll bars are off, so the list must be large enough for every item. The frame counts on
  // both sides, and 4 spare pixels keep the second column from being pushed out.
  list->setFixedSize(2 * columnWidth + 2 * list->frameWidth() + 4, rows * rowHeight + 2 * list->frameWidth() + 4);
  auto* inBox = new QVBoxLayout(box);
  inBox->addWidget(list);
  auto* onPage = new QVBoxLayout(page);
  onPage->addWidget(box);
  onPage->addStretch();
  return list;
}

// Entry k belongs to row k, counted from 0.
std::vector<bool> States(const QListWidget* list) {
  std::vector<bool> states;
  for (int k = 0; k < list->count(); ++k) states.push_back(list->item(k)->checkState() == Qt::Checked);
  return states;
}

}  // namespace

TfrmToHopNL_ThongSo::TfrmToHopNL_ThongSo(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmToHopNL_ThongSo");
  setWindowTitle(QStringLiteral("Thông số tổ hợp nội lực."));
  // setWindowFlags replaces the whole set, so the dialog type and the close button have to be
  // named again beside the fixed-size hint.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  auto* barPage = new QWidget(pages_);
  barPage->setObjectName("TabSheet1");
  auto* platePage = new QWidget(pages_);
  platePage->setObjectName("TabSheet2");
  // The problem kind cannot change while the dialog is open, so the bar list
  // is filled once: coming back to the page keeps what the user unticked.
  barItems_ = CheckList(barPage, "chlnlththanh", BarComponentItems(model_.ProblemKind));
  plateItems_ = CheckList(platePage, "chtpnlthTam", PlateComponentItems());
  pages_->addTab(barPage, QStringLiteral("Thanh"));
  pages_->addTab(platePage, QStringLiteral("Tấm vỏ"));

  companions_ = new QCheckBox(QStringLiteral("Tổ hợp tương ứng"), this);
  companions_->setObjectName("chTohopNLtu");
  companions_->setChecked(model_.ReportCompanions != 0);
  // The combined-force report always lists the companion forces; the box
  // only shows that and decides nothing.
  companions_->setEnabled(false);
  allElements_ = new QCheckBox(QStringLiteral("Tất cả phần tử"), this);
  allElements_->setObjectName("chPhantu");
  // Unlike the component ticks, this box opens with the setting the model holds.
  allElements_->setChecked(model_.CombineAllElements);

  auto* ok = new QPushButton(QStringLiteral("&Nhận"), this);
  ok->setObjectName("btDongy");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Huỷ"), this);
  cancel->setObjectName("btHuy");

  auto* boxes = new QVBoxLayout;
  boxes->addWidget(companions_);
  boxes->addWidget(allElements_);
  auto* buttons = new QHBoxLayout;
  buttons->addLayout(boxes);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &TfrmToHopNL_ThongSo::btketthucClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmToHopNL_ThongSo::btketthucClick() {
  // The options are stored before accept() ends the dialog, so a caller waiting in exec() finds
  // the model already updated.
  ApplyCombinationOptions(model_, States(barItems_), States(plateItems_), allElements_->isChecked());
  accept();
}

}  // namespace zeb
