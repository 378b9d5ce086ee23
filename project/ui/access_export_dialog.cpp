/*
 * Builds the export options window, resets its tick lists on showing, and turns the widgets' state
 * into the value the caller runs the export with. The mode given at construction is only stored;
 * it takes effect when the window is shown, so ticks set on a results dialog before that are
 * overwritten. The widgets are the only store of the user's choices: options() reads them afresh
 * at each call, and ties each row of a list to an array slot by position.
 */
#include "project/ui/access_export_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zeb {

namespace {

// Each text becomes one row, in the order given; that order matters because options() reads the
// rows by index.
QListWidget* CheckList(QWidget* owner, const char* name, std::initializer_list<const char*> items, int columns) {
  auto* list = new QListWidget(owner);
  list->setObjectName(name);
  for (const char* text : items) {
    auto* item = new QListWidgetItem(QString::fromUtf8(text), list);
    // Without the selectable flag a click can tick a row but never highlight it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // A row shows a check box only once it has a check state, so it is set even to unticked.
    item->setCheckState(Qt::Unchecked);
  }
  if (columns > 1) {
    // Items run down a column and wrap into the next.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    // Adjust lays the columns out again whenever the list is resized.
    list->setResizeMode(QListView::Adjust);
  }
  return list;
}

// Adding the list to the group's layout makes the group its parent, in place of the dialog it was
// created with.
QWidget* Page(QWidget* owner, QListWidget* list) {
  auto* page = new QWidget(owner);
  auto* group = new QGroupBox(QStringLiteral("Thành phần xuất MDB"), page);
  auto* inner = new QVBoxLayout(group);
  inner->addWidget(list);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  return page;
}

// The row must exist, since item() gives null outside the list.
bool Ticked(const QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }

}  // namespace

TfrmChuyenDLAccess_ThongSo::TfrmChuyenDLAccess_ThongSo(std::uint8_t mode, QWidget* parent)
    : QDialog(parent), mode_(mode), chooser_(ChooseFileWithQtDialog) {
  setObjectName("TfrmChuyenDLAccess_ThongSo");
  setWindowTitle(QStringLiteral("Thông số xuất dữ liệu Access."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  bars_ = CheckList(this, "chThanh", {"Nội lực tổ hợp", "Thiết kế Dầm", "Thiết kế Cột", "Thiết kế Dàn"}, 2);
  shells_ = CheckList(this, "chTam", {"Thiết kế sàn", "Thiết kế vách"}, 1);
  joints_ = CheckList(this, "chNut", {"Phản lực tổ hợp"}, 1);
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  pages_->addTab(Page(pages_, bars_), QStringLiteral("Thanh"));
  pages_->addTab(Page(pages_, shells_), QStringLiteral("Tấm vỏ"));
  pages_->addTab(Page(pages_, joints_), QStringLiteral("Nút"));
  pages_->setCurrentIndex(0);

  file_ = new QLineEdit(this);
  file_->setObjectName("edTenfilex");
  file_->setMinimumWidth(360);
  auto* label = new QLabel(QStringLiteral("Tệp tin"), this);
  label->setObjectName("Label1");
  label->setBuddy(file_);
  auto* browse = new QToolButton(this);
  browse->setObjectName("btMo");
  browse->setText(QStringLiteral("..."));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(label);
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(browse);

  all_ = new QRadioButton(QStringLiteral("Tất cả các phần tử"), this);
  all_->setObjectName("rdPTTC");
  // The two radio buttons share a parent, so Qt keeps exactly one checked and options() need read
  // only this one.
  all_->setChecked(true);
  selected_ = new QRadioButton(QStringLiteral("Phần tử được chọn"), this);
  selected_->setObjectName("rdPTC");
  auto* choice = new QHBoxLayout;
  choice->addWidget(all_);
  choice->addWidget(selected_);
  choice->addStretch();

  open_ = new QCheckBox(QStringLiteral("Tự động gọi Access."), this);
  open_->setObjectName("chGoiAccess");
  open_->setChecked(true);

  auto* ok = new QPushButton(QStringLiteral("&Nhận"), this);
  ok->setObjectName("btDongy");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Huỷ"), this);
  cancel->setObjectName("btHuy");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(fileRow);
  layout->addLayout(choice);
  layout->addLayout(buttons);
  // Holds the window at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(browse, &QToolButton::clicked, this, &TfrmChuyenDLAccess_ThongSo::btMoClick);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty chooser restores Qt's dialog, so btMoClick can call chooser_ without testing it.
void TfrmChuyenDLAccess_ThongSo::setFileChooser(FileChooser chooser) {
  chooser_ = chooser ? std::move(chooser) : FileChooser(ChooseFileWithQtDialog);
}

void TfrmChuyenDLAccess_ThongSo::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, as on restoring a minimised window;
  // preparing again then would undo the user's ticks.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TfrmChuyenDLAccess_ThongSo::FormShow() {
  // Disabling the tabs leaves the ticks as they are, so options() reports every kind as false if
  // none was set.
  if (mode_ == kExportModel) {
    pages_->setEnabled(false);
  } else if (mode_ == kExportResults) {
    pages_->setEnabled(true);
    for (QListWidget* list : {bars_, shells_, joints_})
      for (int k = 0; k < list->count(); ++k) list->item(k)->setCheckState(Qt::Checked);
  }
}

void TfrmChuyenDLAccess_ThongSo::btMoClick() {
  FileRequest request;
  request.filter = QStringLiteral("Tệp tin kết quả ZEB (*.sqlite)|*.sqlite");
  request.path = file_->text();
  const QString chosen = chooser_(this, request);
  // An empty answer means no file was chosen, and the path already typed stays.
  if (chosen.isEmpty()) return;
  file_->setText(QString::fromStdString(ExportPathFromChosenFile(chosen.toStdString()).string()));
}

// Slot k takes row k of its list: with "Thiết kế Cột" (row 2) alone unticked, BarItems is true,
// true, false, true. Adding or moving a row in the constructor means changing these loops and
// their readers too.
AccessExportOptions TfrmChuyenDLAccess_ThongSo::options() const {
  AccessExportOptions o;
  o.TargetPath = file_->text().toStdString();
  o.AllElements = all_->isChecked();
  o.OpenAfterwards = open_->isChecked();
  for (int k = 0; k < 4; ++k) o.BarItems[static_cast<std::size_t>(k)] = Ticked(bars_, k);
  for (int k = 0; k < 2; ++k) o.ShellItems[static_cast<std::size_t>(k)] = Ticked(shells_, k);
  o.ReactionItem = Ticked(joints_, 0);
  return o;
}

}  // namespace zeb
