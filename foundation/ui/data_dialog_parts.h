#pragma once

// The pieces the foundation data windows are built of, so that each window
// lists only its own fields: the OK-and-cancel row, the add/change/delete
// row of the list windows, the list itself, and the concrete-and-steel
// fields of the design dialogs.

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/form_widgets.h"
#include "design/rc/design_data_input.h"
#include "foundation/ui/table_rows.h"

namespace zeb::foundationform {

// "&Đồng ý" and "&Huỷ bỏ" (SpeedButton1 and SpeedButton2); cancelling rejects.
struct OkCancel {
  QPushButton* ok;
  QPushButton* cancel;
};
inline OkCancel MakeOkCancel(QDialog* dialog, const QString& okText = QStringLiteral("&Đồng ý")) {
  OkCancel b{formwidgets::Button(dialog, "SpeedButton1", okText),
             formwidgets::Button(dialog, "SpeedButton2", QStringLiteral("&Huỷ bỏ"))};
  QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return b;
}

// The leading buttons at the left of the row, OK and cancel at its right.
inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> leading, OkCancel buttons) {
  auto* row = new QHBoxLayout;
  for (QPushButton* b : leading) row->addWidget(b);
  row->addStretch();
  row->addWidget(buttons.ok);
  row->addWidget(buttons.cancel);
  return row;
}

// "&Thêm", "T&hay đổi" and "&Xoá" of the list windows.
struct EntryButtons {
  QPushButton* add;
  QPushButton* change;
  QPushButton* remove;
};
inline EntryButtons MakeEntryButtons(QDialog* dialog) {
  return {formwidgets::Button(dialog, "BtThem", QStringLiteral("&Thêm")),
          formwidgets::Button(dialog, "btThaydoi", QStringLiteral("T&hay đổi")),
          formwidgets::Button(dialog, "btXoa", QStringLiteral("&Xoá"))};
}

// The read-only list of the entries; clicking a row shows that entry (1-based).
inline QTableWidget* EntryList(QDialog* dialog, const char* name, std::initializer_list<const char*> columns,
                               int minimumHeight, std::function<void(int)> show) {
  QTableWidget* grid = RowGrid(dialog, name, columns);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setMinimumHeight(minimumHeight);
  QObject::connect(grid, &QTableWidget::cellClicked, dialog,
                   [show = std::move(show)](int row, int) { show(row + 1); });
  return grid;
}

// The concrete grade, steel group, concrete factor and the two covers.
struct ConcreteFields {
  QComboBox* grade;
  QComboBox* group;
  QLineEdit* factor;
  QLineEdit* coverA1;
  QLineEdit* coverA2;
  QString gradeLabel;
};
// The least steel ratio and the smallest and largest bar diameters.
struct BarLimits {
  QLineEdit* minRatio;
  QComboBox* minDiameter;
  QComboBox* maxDiameter;
};

// Those fields with the form's values (any form with those members), the
// concrete offered from the table of `designCode`: the grades for the
// foundations' own records, the code in force for a member that a change of
// code converts (a tie beam).
template <class Form>
ConcreteFields MakeConcreteFields(QWidget* owner, const Form& d, int designCode = kCode5574) {
  ConcreteFields c{formwidgets::Combo(owner, "cbmbt", ConcreteGradeItems(designCode)),
                   formwidgets::Combo(owner, "cbnct", RebarGroupItems()),
                   nullptr,
                   nullptr,
                   nullptr,
                   QString::fromStdString(ConcreteGradeLabel(designCode))};
  c.grade->setCurrentIndex(d.grade - 1);
  c.group->setCurrentIndex(d.group - 1);
  c.factor = formwidgets::Edit(owner, "edmbn", QString::fromStdString(d.factor));
  c.coverA1 = formwidgets::Edit(owner, "eda1", QString::fromStdString(d.coverA1));
  c.coverA2 = formwidgets::Edit(owner, "eda2", QString::fromStdString(d.coverA2));
  return c;
}
template <class Form>
BarLimits MakeBarLimits(QWidget* owner, const Form& d) {
  const std::vector<std::string> diameters = BarDiameterItems();
  BarLimits b{formwidgets::Edit(owner, "edmnn", QString::fromStdString(d.minRatio)),
              formwidgets::Combo(owner, "cbdknn", diameters, true), nullptr};
  b.minDiameter->setCurrentText(QString::fromStdString(d.minDiameter));
  b.maxDiameter = formwidgets::Combo(owner, "cbdkln", diameters, true);
  b.maxDiameter->setCurrentText(QString::fromStdString(d.maxDiameter));
  return b;
}

// The labels of those fields: the concrete fields with, when given, the bar
// limits among them.
inline std::vector<std::pair<QString, QWidget*>> DesignPairs(const ConcreteFields& c, const BarLimits* limits) {
  std::vector<std::pair<QString, QWidget*>> pairs{{c.gradeLabel, c.grade},
                                                  {QStringLiteral("Nhóm cốt thép dọc"), c.group},
                                                  {QStringLiteral("HSĐK làm việc BT"), c.factor}};
  if (limits) pairs.emplace_back(QStringLiteral("H.lượng tối thiểu %"), limits->minRatio);
  pairs.emplace_back(QStringLiteral("KC trọng tâm thép a1"), c.coverA1);
  pairs.emplace_back(QStringLiteral("KC  trọng tâm thép a2"), c.coverA2);
  if (limits) {
    pairs.emplace_back(QStringLiteral("ĐK thép nhỏ nhất"), limits->minDiameter);
    pairs.emplace_back(QStringLiteral("ĐK thép lớn nhất"), limits->maxDiameter);
  }
  return pairs;
}

}  // namespace zeb::foundationform
