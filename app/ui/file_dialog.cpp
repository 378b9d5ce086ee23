/*
 * Builds a file dialog around one current folder and one list of filters. The folder changes only
 * in setFolder, which ignores a missing folder and otherwise refills the path box and the list; a
 * new filter rereads the list alone. Picking a file row copies its name to the name box, and OK
 * joins that name to the folder, then either enters the result as a folder or hands it over in
 * SelectedPath. The file need not exist, since the same dialog serves saving.
 */
#include "app/ui/file_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ui/help.h"
#include "core/notice.h"

namespace zeb {
namespace {
// Item data on column 0 that tells folder rows from file rows; readFolder sets it and the
// selection and activation handlers read it.
constexpr int kIsFolderRole = Qt::UserRole + 1;
}

TfrmHTMoGhi::TfrmHTMoGhi(QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmHTMoGhi");
  setWindowTitle(QStringLiteral("Mở tệp tin."));
  resize(520, 330);

  cbDir_ = new QComboBox(this);
  cbDir_->setObjectName("cbDir");
  cbDir_->setEditable(true);
  // Typed text must not become an entry, because fillFolderBox keeps the entries equal to the
  // folder's chain of parents.
  cbDir_->setInsertPolicy(QComboBox::NoInsert);
  cbDir_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto makeTool = [this](const char* name, QStyle::StandardPixmap icon, const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
  };
  sbUpDir_ = makeTool("sbUpDir", QStyle::SP_FileDialogToParent, QStringLiteral("Trở lại thư mục trước"));
  auto* newFolder = makeTool("BtnNewFold", QStyle::SP_FileDialogNewFolder, QStringLiteral("Tạo Thư mục mới"));
  auto* listView = makeTool("BtnList", QStyle::SP_FileDialogListView, QStringLiteral("Hiện tên"));
  auto* detailView = makeTool("BtnReport", QStyle::SP_FileDialogDetailedView, QStringLiteral("Hiện chi tiết"));
  listView->setCheckable(true);
  detailView->setCheckable(true);
  // Auto-exclusive buttons under one parent behave like radio buttons, so exactly one of the two
  // view styles stays pressed.
  listView->setAutoExclusive(true);
  detailView->setAutoExclusive(true);
  listView->setChecked(true);

  flFileList_ = new QTreeWidget(this);
  flFileList_->setObjectName("flFileList");
  flFileList_->setColumnCount(3);
  flFileList_->setHeaderLabels({QStringLiteral("Tên"), QStringLiteral("Kích thước"), QStringLiteral("Ngày sửa")});
  flFileList_->setRootIsDecorated(false);
  flFileList_->setSortingEnabled(false);

  edFileName_ = new QLineEdit(this);
  edFileName_->setObjectName("edFileName");
  cbFileType_ = new QComboBox(this);
  cbFileType_->setObjectName("cbFileType");

  bbOK_ = new QPushButton(QStringLiteral("&Mở"), this);
  bbOK_->setObjectName("bbOK");
  bbOK_->setDefault(true);
  bbCancel_ = new QPushButton(QStringLiteral("&Bỏ"), this);
  bbCancel_->setObjectName("bbCancel");
  auto* help = new QPushButton(QStringLiteral("&Trợ giúp"), this);
  help->setObjectName("bbHelp");
  // Without this, Help would become the default button while it has the focus, and Enter would
  // open help instead of pressing OK.
  help->setAutoDefault(false);
  ConnectHelp(this, help, "file-dialog");

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Thư mục:"), this));
  top->addWidget(cbDir_, 1);
  for (QToolButton* b : {sbUpDir_, newFolder, listView, detailView}) top->addWidget(b);

  auto* bottom = new QGridLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Tên tập tin:"), this), 0, 0);
  bottom->addWidget(edFileName_, 0, 1);
  bottom->addWidget(bbOK_, 0, 2);
  bottom->addWidget(new QLabel(QStringLiteral("Kiểu tập tin:"), this), 1, 0);
  bottom->addWidget(cbFileType_, 1, 1);
  bottom->addWidget(bbCancel_, 1, 2);
  bottom->addWidget(help, 2, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(flFileList_, 1);
  layout->addLayout(bottom);
  setTabOrder(edFileName_, cbFileType_);

  connect(bbOK_, &QPushButton::clicked, this, &TfrmHTMoGhi::bbOKClick);
  connect(bbCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(sbUpDir_, &QToolButton::clicked, this, &TfrmHTMoGhi::sbUpDirClick);
  connect(newFolder, &QToolButton::clicked, this, &TfrmHTMoGhi::BtnNewFoldClick);
  connect(listView, &QToolButton::clicked, this, [this] { setDetails(false); });
  connect(detailView, &QToolButton::clicked, this, [this] { setDetails(true); });
  connect(cbFileType_, &QComboBox::currentIndexChanged, this, [this] { readFolder(); });
  // The activated signal comes from the user, not from setCurrentIndex. itemText returns a copy,
  // so the text survives when setFolder clears this box.
  connect(cbDir_, &QComboBox::activated, this, [this](int index) { setFolder(cbDir_->itemText(index)); });
  connect(cbDir_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    if (QDir(cbDir_->currentText()).exists()) setFolder(cbDir_->currentText());
  });
  // A null item means no row is current any more, as after the list is cleared, so the old name
  // goes too. A folder row leaves the name box as it was.
  connect(flFileList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item)
      edFileName_->clear();
    else if (!item->data(0, kIsFolderRole).toBool())
      edFileName_->setText(item->text(0));
  });
  connect(flFileList_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item, int) { itemActivated(item); });

  // The folder is still empty here, so setFilter only prepares the masks and the first real
  // listing comes from setFolder. If the current directory is missing, the list stays empty.
  setFilter(QStringLiteral("Tệp tin số liệu (*.QIX)|*.QIX|Tất cả các tập tin (*.*)|*.*"));
  setDetails(false);
  setFolder(QDir::currentPath());
}

void TfrmHTMoGhi::setFilter(const QString& filter) {
  filters_ = ParseFileFilter(filter.toStdString());
  // Adding the first entry would select it and reread the folder while the box is half filled.
  // With signals blocked, the folder is read once, at the end.
  cbFileType_->blockSignals(true);
  cbFileType_->clear();
  for (const FileFilterEntry& entry : filters_) cbFileType_->addItem(QString::fromStdString(entry.description));
  cbFileType_->setCurrentIndex(filters_.empty() ? -1 : 0);
  cbFileType_->blockSignals(false);
  readFolder();
}

void TfrmHTMoGhi::setFilterIndex(int index) {
  // An index out of range keeps the current filter: with two entries, 0 and 1 are taken and 2 is
  // ignored. A real change rereads the list through the box's signal.
  if (index >= 0 && index < cbFileType_->count()) cbFileType_->setCurrentIndex(index);
}

int TfrmHTMoGhi::filterIndex() const { return cbFileType_->currentIndex(); }

// The captions stay for later uses of the same dialog, which is why ProgramFileChooser puts the
// old ones back.
void TfrmHTMoGhi::setOkCaption(const QString& caption) { bbOK_->setText(caption); }
void TfrmHTMoGhi::setCancelCaption(const QString& caption) { bbCancel_->setText(caption); }

void TfrmHTMoGhi::setFolder(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists()) return;
  folder_ = QDir::cleanPath(dir.absolutePath());
  fillFolderBox();
  readFolder();
}

void TfrmHTMoGhi::fillFolderBox() {
  cbDir_->blockSignals(true);
  cbDir_->clear();
  QDir dir(folder_);
  // Parents are put in front until cdUp fails at the root, so /a/b gives "/", "/a", "/a/b". The
  // current folder is thus the last entry, the one selected below.
  QStringList chain{folder_};
  while (dir.cdUp()) chain.prepend(dir.absolutePath());
  cbDir_->addItems(chain);
  cbDir_->setCurrentIndex(cbDir_->count() - 1);
  cbDir_->blockSignals(false);
  sbUpDir_->setEnabled(!QDir(folder_).isRoot());
}

void TfrmHTMoGhi::readFolder() {
  flFileList_->clear();
  if (folder_.isEmpty()) return;
  const QDir dir(folder_);
  const int index = cbFileType_->currentIndex();
  const std::vector<std::string> masks =
      index >= 0 && index < static_cast<int>(filters_.size()) ? filters_[index].masks
                                                               : std::vector<std::string>{"*.*"};
  QFileIconProvider icons;
  // Folders are listed whatever the filter is, so the user can still move through them; the masks
  // apply to files only.
  for (const QFileInfo& info :
       dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QTreeWidgetItem(flFileList_, {info.fileName()});
    item->setIcon(0, icons.icon(QFileIconProvider::Folder));
    item->setData(0, kIsFolderRole, true);
  }
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    if (!MatchesAnyFileMask(info.fileName().toStdString(), masks)) continue;
    auto* item = new QTreeWidgetItem(flFileList_, {info.fileName(), QString::number(info.size()),
                                                   info.lastModified().toString("dd/MM/yyyy HH:mm")});
    item->setIcon(0, icons.icon(QFileIconProvider::File));
    item->setData(0, kIsFolderRole, false);
  }
}

QStringList TfrmHTMoGhi::listedNames() const {
  QStringList names;
  for (int i = 0; i < flFileList_->topLevelItemCount(); ++i) names << flFileList_->topLevelItem(i)->text(0);
  return names;
}

void TfrmHTMoGhi::setDetails(bool details) {
  flFileList_->setHeaderHidden(!details);
  flFileList_->setColumnHidden(1, !details);
  flFileList_->setColumnHidden(2, !details);
  if (details) flFileList_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TfrmHTMoGhi::itemActivated(QTreeWidgetItem* item) {
  if (!item) return;
  if (item->data(0, kIsFolderRole).toBool()) {
    // setFolder clears the list and so deletes this item, which must not be used afterwards.
    setFolder(QDir(folder_).filePath(item->text(0)));
  } else {
    edFileName_->setText(item->text(0));
    bbOKClick();
  }
}

void TfrmHTMoGhi::sbUpDirClick() {
  QDir dir(folder_);
  if (dir.cdUp()) setFolder(dir.absolutePath());
}

void TfrmHTMoGhi::BtnNewFoldClick() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, QStringLiteral("Tạo Thư mục mới"), QStringLiteral("Tên thư mục:"),
                                             QLineEdit::Normal, QString(), &ok)
                           .trimmed();
  if (!ok || name.isEmpty()) return;
  // A slash would put the folder somewhere other than directly in this one, so it is refused
  // before mkdir is tried. A name that already exists makes mkdir fail and gives the same notice.
  if (name.contains('/') || !QDir(folder_).mkdir(name)) {
    ShowNotice("Không tạo được thư mục " + QDir(folder_).filePath(name).toStdString());
    return;
  }
  readFolder();
}

void TfrmHTMoGhi::bbOKClick() {
  const QString name = edFileName_->text().trimmed();
  // OK with an empty name keeps the dialog open.
  if (name.isEmpty()) return;
  const QString path = QString::fromStdString(JoinDialogPath(folder_.toStdString(), name.toStdString()));
  // A folder typed into the name box ("sub", "..", a whole path) opens that
  // folder here; it is never handed to the caller as the file.
  if (QFileInfo(path).isDir()) {
    setFolder(path);
    // The name has been used up: if "sub" stayed in the box after entering /a/sub, the next OK
    // would look for /a/sub/sub.
    edFileName_->clear();
    return;
  }
  SelectedPath = path;
  accept();
}

void TfrmHTMoGhi::showEvent(QShowEvent* event) {
  // The dialog is reused, so files may have changed since it was last shown. Folder and filter are
  // kept, but a name put in the box before showing is lost.
  readFolder();
  edFileName_->clear();
  edFileName_->setFocus();
  QDialog::showEvent(event);
}

}  // namespace zeb
