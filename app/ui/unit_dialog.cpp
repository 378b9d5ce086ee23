/*
 * Builds a dialog that shows the conversion factor between two units of one kind. Choosing a kind
 * refills both unit lists from the same names, and a change in either list recomputes the factor
 * into the result label. The label's text is also what callers read back, so no separate numeric
 * value is kept here.
 */
#include "app/ui/unit_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/help.h"
#include "app/unit_conversion.h"

namespace zeb {

TfrmDoidv::TfrmDoidv(QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmDoidv");
  setWindowTitle(QStringLiteral("Chuyển đổi đơn vị."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  auto* kindBox = new QGroupBox(QStringLiteral("Kiểu đơn vị"), this);
  kindBox->setObjectName("rdKieu");
  auto* kindLayout = new QVBoxLayout(kindBox);
  rdKieu_ = new QButtonGroup(this);
  for (UnitKind kind : {UnitKind::Force, UnitKind::Length, UnitKind::Stress}) {
    auto* button = new QRadioButton(QString::fromStdString(UnitKindCaption(kind)), kindBox);
    // The enum value doubles as the button id, so checkedId() can be cast straight back to a
    // UnitKind.
    rdKieu_->addButton(button, static_cast<int>(kind));
    kindLayout->addWidget(button);
  }

  cbdvbd_ = new QComboBox(this);
  cbdvbd_->setObjectName("cbdvbd");
  cbdvcd_ = new QComboBox(this);
  cbdvcd_->setObjectName("cbdvcd");
  for (QComboBox* list : {cbdvbd_, cbdvcd_}) {
    // This also creates the line edit that the textEdited connections below rely on; lineEdit() is
    // null for a non-editable list.
    list->setEditable(true);
    // Pressing Enter on typed text must not add an item, because a unit is identified by its
    // position in the list.
    list->setInsertPolicy(QComboBox::NoInsert);
  }
  lbKetqua_ = new QLabel(this);
  lbKetqua_->setObjectName("lbKetqua");
  lbKetqua_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Đơn vị ban đầu"), this), 0, 0);
  fields->addWidget(cbdvbd_, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Đơn vị chuyển đổi"), this), 1, 0);
  fields->addWidget(cbdvcd_, 1, 1);
  fields->addWidget(new QLabel(QStringLiteral("Kết quả"), this), 2, 0);
  fields->addWidget(lbKetqua_, 2, 1);

  auto* ok = new QPushButton(QStringLiteral("&Nhận"), this);
  ok->setObjectName("BtnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* help = new QPushButton(QStringLiteral("&Trợ giúp"), this);
  help->setObjectName("BtnHelp");
  help->setAutoDefault(false);
  ConnectHelp(this, help, "unit-conversion");

  auto* top = new QHBoxLayout;
  top->addWidget(kindBox);
  top->addLayout(fields, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  connect(rdKieu_, &QButtonGroup::idClicked, this, &TfrmDoidv::rdKieuClick);
  connect(cbdvbd_, &QComboBox::currentIndexChanged, this, &TfrmDoidv::cbdvbdChange);
  connect(cbdvcd_, &QComboBox::currentIndexChanged, this, &TfrmDoidv::cbdvcdChange);
  // Text typed into a list leaves no unit chosen.
  for (QComboBox* list : {cbdvbd_, cbdvcd_})
    connect(list->lineEdit(), &QLineEdit::textEdited, this, [list, this] {
      // setCurrentIndex(-1) clears the edit text, so the typed text is saved and put back.
      // Blocking the list's signals leaves one recalculation, the explicit call below. setText()
      // does not emit textEdited, so this handler does not re-enter itself.
      list->blockSignals(true);
      const QString typed = list->lineEdit()->text();
      list->setCurrentIndex(-1);
      list->lineEdit()->setText(typed);
      list->blockSignals(false);
      cbdvbdChange();
    });

  // idClicked reports user clicks only, so the first fill needs a direct call.
  rdKieuClick();
}

void TfrmDoidv::rdKieuClick() {
  // checkedId() is -1 until a kind is chosen; the fallback needs a button with id 0.
  if (rdKieu_->checkedId() < 0) rdKieu_->button(0)->setChecked(true);
  const auto kind = static_cast<UnitKind>(rdKieu_->checkedId());
  QStringList units;
  for (const std::string& name : UnitNames(kind)) units << QString::fromStdString(name);
  for (QComboBox* list : {cbdvbd_, cbdvcd_}) {
    // Clearing and refilling move the current index, which would trigger calculations while the
    // two lists hold different kinds.
    list->blockSignals(true);
    list->clear();
    list->addItems(units);
    list->blockSignals(false);
  }
  cbdvbd_->blockSignals(true);
  cbdvcd_->blockSignals(true);
  cbdvbd_->setCurrentIndex(0);
  cbdvcd_->setCurrentIndex(1);
  cbdvbd_->blockSignals(false);
  cbdvcd_->blockSignals(false);
  cbdvbdChange();
}

void TfrmDoidv::cbdvbdChange() {
  const auto kind = static_cast<UnitKind>(std::max(0, rdKieu_->checkedId()));
  // Units are passed counting from 1, with 0 for no choice: the initial indexes 0 and 1 give 1 and
  // 2, while typed text gives -1 + 1 = 0.
  const int from = cbdvbd_->currentIndex() + 1;
  const int to = cbdvcd_->currentIndex() + 1;
  lbKetqua_->setText(QString::fromStdString(FormatUnitFactor(UnitConversionFactor(kind, from, to))));
}

// Hides QDialog::result(), so reading the accept or reject code through this class needs the
// QDialog:: qualifier.
QString TfrmDoidv::result() const { return lbKetqua_->text(); }

}  // namespace zeb
