#pragma once

// Helpers of the dialog tests of the window libraries.

#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace zeb::dialogtest {

// Clicks the dialog's button of that object name; a missing button fails
// the test.
inline void Click(QDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// The texts of a list's lines, top to bottom.
inline QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int k = 0; k < list->count(); ++k) texts << list->item(k)->text();
  return texts;
}

}  // namespace zeb::dialogtest
