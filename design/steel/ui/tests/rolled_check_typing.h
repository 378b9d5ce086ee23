#pragma once

// A rolled I member's check typed into the I-section calculator as an
// engineer types it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "design/steel/ui/i_section_calculator.h"

namespace zeb::steeltest {

// Picks the member kind (a column or a beam), the check of a rolled
// section and its row `section` from the list, and types the length (m),
// Mx (T.m), Qy and N (T) into their fields.
inline void TypeRolledCheck(TfrmMCDCThepI& window, bool column, const char* section, const char* length,
                            const char* mx, const char* qy, const char* n) {
  window.cbKCK->setCurrentIndex(column ? 1 : 0);
  window.rdBtKt->setChecked(true);
  window.CbMC->setCurrentIndex(1);
  window.cbIdh->setCurrentIndex(window.cbIdh->findText(section));
  EXPECT_GE(window.cbIdh->currentIndex(), 0) << section;
  window.edl->setText(length);
  window.edMx->setText(mx);
  window.edQy->setText(qy);
  window.edN->setText(n);
}

}  // namespace zeb::steeltest
