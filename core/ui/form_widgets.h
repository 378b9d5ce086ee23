#pragma once

// Small builders of the named controls that the design windows share: the
// object names are the ones the menu code and the tests look for.

#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "core/notice.h"

namespace zeb::formwidgets {

inline QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << QString::fromStdString(s);
  return list;
}

// A drop-down list; an editable one takes typed text as well (diameters).
inline QComboBox* Combo(QWidget* owner, const char* name, const std::vector<std::string>& items,
                        bool editable = false) {
  auto* box = new QComboBox(owner);
  box->setObjectName(name);
  box->setEditable(editable);
  if (editable) box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(Items(items));
  return box;
}

// Places label-and-field pairs in two columns, row by row.
class PairGrid {
 public:
  explicit PairGrid(QGridLayout* grid) : grid_(grid) { grid_->setColumnMinimumWidth(2, 24); }
  QLabel* add(const QString& label, QWidget* field) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    const int row = count_ / 2, column = (count_ % 2) * 3;
    grid_->addWidget(text, row, column);
    grid_->addWidget(field, row, column + 1);
    ++count_;
    return text;
  }

 private:
  QGridLayout* grid_;
  int count_ = 0;
};

// Selects the item with that text (none when the list lacks it).
inline void SetChoice(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

// The message of a failed check (none when the check gives none),
// and the focus on its field.
inline void Refuse(const std::string& message, QWidget* field) {
  if (!message.empty()) ShowNotice(message);
  if (field) field->setFocus();
}

inline QLineEdit* Edit(QWidget* owner, const char* name, const QString& text) {
  auto* edit = new QLineEdit(text, owner);
  edit->setObjectName(name);
  return edit;
}

inline QPushButton* Button(QWidget* owner, const char* name, const QString& text) {
  auto* button = new QPushButton(text, owner);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// A titled box around a layout.
inline QGroupBox* Group(const QString& title, QLayout* layout) {
  auto* box = new QGroupBox(title);
  box->setLayout(layout);
  return box;
}

// A titled box of label-and-field pairs, two pairs a row.
inline QGroupBox* PairGroup(const QString& title, const std::vector<std::pair<QString, QWidget*>>& pairs) {
  auto* grid = new QGridLayout;
  PairGrid rows(grid);
  for (const auto& [label, field] : pairs) rows.add(label, field);
  return Group(title, grid);
}

// A titled box holding widgets side by side.
inline QGroupBox* RowGroup(const QString& title, const std::vector<QWidget*>& widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  return Group(title, row);
}

// The fixed-width font of the lists that line up columns.
inline QFont FixedWidthFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

inline std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
inline std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

// The row "&Đồng ý", "&Huỷ bỏ", "&Trợ giúp" of the data dialogs; OK is the
// default button, help does nothing.
struct DialogButtons {
  QPushButton* ok;
  QPushButton* cancel;
  QPushButton* help;
  QHBoxLayout* row;
};
inline DialogButtons OkCancelHelp(QDialog* dialog) {
  DialogButtons b{Button(dialog, "BtnOK", QStringLiteral("&Đồng ý")),
                  Button(dialog, "BtnCancel", QStringLiteral("&Huỷ bỏ")),
                  Button(dialog, "BtnHelp", QStringLiteral("&Trợ giúp")), new QHBoxLayout};
  b.ok->setDefault(true);
  b.row->addStretch();
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  b.row->addWidget(b.help);
  QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return b;
}

}  // namespace zeb::formwidgets
