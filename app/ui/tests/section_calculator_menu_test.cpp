#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "app/ui/main_window.h"
#include "app/ui/section_calculator_menu.h"
#include "calculators/sections/ui/beam_section_windows.h"
#include "calculators/sections/ui/column_section_windows.h"
#include "core/model.h"
#include "core/notice.h"

namespace zeb {
namespace {

// Each beam command opens its own form; choosing kG and cm in it changes
// the calculator's units and leaves the model's alone.
TEST(SectionCalculatorMenu, EachBeamCommandOpensItsFormInItsOwnUnits) {
  TfrmMain main;
  InstallSectionCalculatorMenu(main);
  struct Case {
    const char* command;
    const char* form;
  };
  for (const Case& c : {Case{"mnThepDamCN", "frmctDCN"}, Case{"mnThepDamT", "frmctdcT"},
                        Case{"mnThepDamI", "frmctdcI"}, Case{"mnThepDamHop", "frmctdhop"}}) {
    GlobalModel() = Model{};
    GlobalModel().LengthUnit = 1;
    GlobalModel().ForceUnit = 1;
    GlobalModel().DesignCode = 1;
    ASSERT_TRUE(main.action(c.command)->isEnabled()) << c.command;
    QString opened;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<BeamSectionForm*>(QApplication::activeModalWidget());
      if (!form) return;
      opened = form->objectName();
      form->forceUnitBox()->setCurrentIndex(1);
      form->lengthUnitBox()->setCurrentIndex(1);
      form->findChild<QPushButton*>("btKetthuc")->click();
    });
    main.action(c.command)->trigger();
    EXPECT_EQ(opened, c.form);
    EXPECT_EQ(GlobalModel().CalculatorState.CalcForceUnit, 2) << c.command;
    EXPECT_EQ(GlobalModel().CalculatorState.CalcLengthUnit, 2) << c.command;
    EXPECT_EQ(GlobalModel().LengthUnit, 1);
    EXPECT_EQ(GlobalModel().ForceUnit, 1);
  }
  GlobalModel() = Model{};
}

TEST(SectionCalculatorMenu, EachColumnCommandOpensItsForm) {
  TfrmMain main;
  InstallSectionCalculatorMenu(main);
  struct Case {
    const char* command;
    const char* form;
  };
  for (const Case& c : {Case{"mnThepCotP", "frmctCPCN"}, Case{"mnThepCotTr", "frmctCtron"},
                        Case{"mnThepCotCNKG", "frmctCKCN"}, Case{"mnThepCotCNKeo", "frmctCPCNK"}}) {
    GlobalModel() = Model{};
    GlobalModel().DesignCode = 1;
    ASSERT_TRUE(main.action(c.command)->isEnabled()) << c.command;
    QString opened;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<ColumnSectionForm*>(QApplication::activeModalWidget());
      if (!form) return;
      opened = form->objectName();
      form->findChild<QPushButton*>("btKetthuc")->click();
    });
    main.action(c.command)->trigger();
    EXPECT_EQ(opened, c.form);
  }
  GlobalModel() = Model{};
}

}  // namespace
}  // namespace zeb
