/*
 * Builds the slab dialog from two tables and runs the design on a button press. kGroups cuts the
 * field table into boxes; the constructor makes one widget for each field and keeps it in fields_
 * under the field's number. A press of btTinhtoan turns those widgets into texts, has them
 * checked, asks loadEngine_ for an engine, runs TinhSanDUL in folder_ and hands the report's path
 * to openReport. Each stage returns early on failure, so the next one can count on what came
 * before.
 */
#include "calculators/slab/ui/slab_form.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/notice.h"

namespace zeb {

namespace {

struct Group {
  const char* name;
  const char* caption;
  // Both ends are included. The ranges run from 0 to 26 without a gap; a field left out of them
  // would keep a null pointer in fields_, and reading the texts would then fail on it.
  int first, last;  // the fields it holds, in SlabField order
};

// Left column from the top, then the right column.
constexpr Group kGroups[] = {
    {"grNhip", "Thông số nhịp", 0, 2},
    {"grSan", "Thông số sàn", 3, 7},
    {"grTai", "Tải trọng tác động kg/m2", 8, 10},
    {"grCot", "Thông số cột", 11, 15},
    {"GrThep", "Vật liệu thép ứng suất trước", 16, 20},
    {"GRThongSo", "Thông số tính toán", 21, 26},
};

// Handles the two widget kinds the constructor makes. Whatever is not a line edit is cast to a
// combo box unchecked, so a third kind of input needs its own branch here.
QString Text(const QWidget* w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return static_cast<const QComboBox*>(w)->currentText();
}

}  // namespace

TfrmctSan_UL::TfrmctSan_UL(int designCode, const EngineeringTables& tables, std::filesystem::path folder,
                           std::function<SlabEngine()> loadEngine, QWidget* parent)
    : QDialog(parent), designCode_(designCode), tables_(tables), folder_(std::move(folder)),
      loadEngine_(std::move(loadEngine)) {
  setObjectName("frmctSan_UL");
  setWindowTitle(QStringLiteral("Thiết kế sàn ứng lực."));

  auto* columns = new QHBoxLayout;
  QVBoxLayout* column = nullptr;
  for (const Group& g : kGroups) {
    // Fields 0 and 11 start the left and right columns. The first group must start at 0, since
    // column is null until then; moving a group's first field past 11 means changing this test
    // too.
    if (g.first == 0 || g.first == 11) {
      column = new QVBoxLayout;
      columns->addLayout(column);
    }
    auto* box = new QGroupBox(QString::fromUtf8(g.caption), this);
    box->setObjectName(g.name);
    auto* form = new QFormLayout(box);
    for (int i = g.first; i <= g.last; ++i) {
      const SlabFieldInfo& info = SlabFields()[static_cast<std::size_t>(i)];
      QWidget* w = nullptr;
      if (info.field == SlabField::cbAss || info.field == SlabField::cbDkong) {
        auto* list = new QComboBox(box);
        if (info.field == SlabField::cbAss) {
          for (const char* e : TendonAreaEntries()) list->addItem(QString::fromLatin1(e));
          list->setCurrentIndex(kDefaultTendonAreaEntry);
        } else {
          for (const char* e : DuctDiameterEntries()) list->addItem(QString::fromLatin1(e));
          list->setCurrentIndex(kDefaultDuctEntry);
        }
        list->setMaximumWidth(90);
        w = list;
      } else {
        auto* edit = new QLineEdit(QString::fromUtf8(info.defaultText), box);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(90);
        w = edit;
      }
      w->setObjectName(info.name);
      // field() looks a widget up by the numeric value of its SlabField, so entry i of
      // SlabFields() has to describe the field numbered i.
      fields_[static_cast<std::size_t>(i)] = w;
      form->addRow(QString::fromUtf8(info.label), w);
      if (info.field == SlabField::eda2) {
        // The concrete list sits between the covers and the strength.
        const SlabConcreteList concrete = SlabConcreteListFor(designCode_);
        cbMbt = new QComboBox(box);
        cbMbt->setObjectName("cbMbt");
        for (const std::string& e : concrete.entries) cbMbt->addItem(QString::fromStdString(e));
        cbMbt->setCurrentIndex(concrete.selected);
        lbmbt = new QLabel(QString::fromStdString(concrete.label), box);
        lbmbt->setObjectName("lbmbt");
        form->addRow(lbmbt, cbMbt);
      }
    }
    column->addWidget(box);
  }

  btTinhtoan = new QPushButton(QStringLiteral("&Tính toán"), this);
  btTinhtoan->setObjectName("btTinhtoan");
  btKetthuc = new QPushButton(QStringLiteral("&Kết thúc"), this);
  btKetthuc->setObjectName("btKetthuc");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btTinhtoan);
  buttons->addWidget(btKetthuc);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);

  // Selecting the default entry above is no user's pick: the strength keeps
  // its default text until a grade or class is chosen.
  connect(cbMbt, &QComboBox::activated, this, &TfrmctSan_UL::cbMbtChange);
  connect(btTinhtoan, &QPushButton::clicked, this, &TfrmctSan_UL::btTinhtoanClick);
  connect(btKetthuc, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty text means there is no strength to offer for the chosen entry, and what the engineer
// typed stays. The cast needs edfc to remain a line edit.
void TfrmctSan_UL::cbMbtChange() {
  const std::string text = SlabConcreteStrengthText(tables_, designCode_, cbMbt->currentIndex());
  if (!text.empty()) static_cast<QLineEdit*>(field(SlabField::edfc))->setText(QString::fromStdString(text));
}

void TfrmctSan_UL::btTinhtoanClick() {
  std::array<std::string, kSlabFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Text(fields_[i]).toStdString();
  SlabInputs read;
  const SlabInputCheck check = ReadSlabInputs(texts, read);
  if (!check.ok) {
    ShowNotice(check.message);
    field(check.field)->setFocus();
    return;
  }
  // Replaced once the check has passed, so after a refused press inputs() still gives the values
  // of the last accepted one.
  inputs_ = read;
  const SlabEngine engine = loadEngine_ ? loadEngine_() : SlabEngine{};
  // The loader has already told the user why there is no engine, so a second notice here would
  // only repeat it.
  if (!engine) return;
  // The form is disabled during the run so that it takes no second press or edit, and enabled
  // again before the result is looked at, so a failed run leaves it usable.
  setEnabled(false);
  const bool done = TinhSanDUL(inputs_, folder_, engine);
  setEnabled(true);
  if (!done) return;
  const QString report = QString::fromStdString((folder_ / kSlabReportName).string());
  if (!QFileInfo::exists(report)) {
    ShowNotice(std::string("Không mở được tệp tin ") + kSlabReportName);
    return;
  }
  if (openReport) openReport(report);
}

}  // namespace zeb
