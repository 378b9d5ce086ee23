// Section files of the deflection, crack-width and column forms saved from one
// form and opened into a fresh one: every box the file carries comes back as
// it was typed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "calculators/sections/ui/beam_service_windows.h"
#include "calculators/sections/ui/column_section_windows.h"
#include "core/notice.h"
#include "design/rc/tests/rc_test_support.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

struct FormKind {
  const char* name;
  std::function<std::unique_ptr<QDialog>(CalculatorRecord&, const std::filesystem::path&)> make;
  // Boxes that do not come back (see the table below).
  std::set<QString> notFiled;
  bool checkProblem = false;  // tick the check box so that the given steel is read and filed
};

void PrintTo(const FormKind& kind, std::ostream* os) { *os << kind.name; }

template <class Form>
std::function<std::unique_ptr<QDialog>(CalculatorRecord&, const std::filesystem::path&)> Maker() {
  return [](CalculatorRecord& s, const std::filesystem::path& dir) -> std::unique_ptr<QDialog> {
    if constexpr (std::is_same_v<Form, TfrmctDCN_VONG>)
      return std::make_unique<Form>(1, s, rc_test::BuiltInTables());
    else
      return std::make_unique<Form>(1, s, rc_test::BuiltInTables(), dir);
  };
}

void SetChooser(QDialog& form, const QString& path) {
  const FileChooser answer = [path](QWidget*, const FileRequest&) { return path; };
  if (auto* f = qobject_cast<TfrmctDCN_VONG*>(&form)) f->chooseFile = answer;
  if (auto* f = qobject_cast<TfrmctDCN_NWT*>(&form)) f->chooseFile = answer;
  if (auto* f = qobject_cast<ColumnSectionForm*>(&form)) f->chooseFile = answer;
}

// A typed text other than the box's first one and still valid: whole numbers
// stay whole ("2" -> "3"), decimals move by a few hundredths.
QString Changed(const QString& text, int i) {
  bool ok = false;
  const double x = text.toDouble(&ok);
  if (!text.contains('.')) return QString::number(ok ? static_cast<int>(x) + 1 : 1);
  return QString::number(x + 0.01 * (i % 7 + 1), 'f', 2);
}

class SectionFormRoundTrip : public ::testing::TestWithParam<FormKind> {
 protected:
  const EngineeringTables& tables = rc_test::BuiltInTables();
  QTemporaryDir folder;
  ScopedNoticeRecorder notices;
};

TEST_P(SectionFormRoundTrip, EveryFiledBoxComesBack) {
  const FormKind& kind = GetParam();
  const std::filesystem::path dir = folder.path().toStdString();
  CalculatorRecord first;
  std::unique_ptr<QDialog> form = kind.make(first, dir);
  if (qobject_cast<TfrmctDCN_NWT*>(form.get())) Click(*form, "btThemKeo");  // one bar, so that the rest is read
  if (auto* column = qobject_cast<ColumnSectionForm*>(form.get())) {
    if (kind.checkProblem) column->checkBox()->click();
    column->restraintBox()->setCurrentIndex(4);  // "Khác...": the factor is typed
    column->cbLienketChange();
    column->edit(SectionInput::EffectiveLength)->setText("0.80");
  }
  const auto filed = [&](const QWidget* w) {
    return !w->objectName().isEmpty() && !w->isHidden() && !kind.notFiled.count(w->objectName());
  };
  int i = 0;
  for (QLineEdit* e : form->findChildren<QLineEdit*>())
    if (filed(e) && e->objectName() != "edmuyX")
      e->setText(e->objectName() == "edTCK" ? QStringLiteral("Cấu kiện thử") : Changed(e->text(), i++));
  for (QComboBox* c : form->findChildren<QComboBox*>())
    if (filed(c) && c->objectName() != "cbLienket") c->setCurrentIndex((c->currentIndex() + 1) % c->count());

  const QString path = folder.filePath("section");
  SetChooser(*form, path);
  Click(*form, "BtGhi");
  ASSERT_TRUE(notices.notices.empty()) << kind.name << ": " << notices.notices.front();

  CalculatorRecord second;
  std::unique_ptr<QDialog> reopened = kind.make(second, dir);
  // Opening reads the form first, and an empty tension list is named then.
  if (qobject_cast<TfrmctDCN_NWT*>(reopened.get())) Click(*reopened, "btThemKeo");
  SetChooser(*reopened, path + ".ZEB");
  Click(*reopened, "BtMo");
  ASSERT_TRUE(notices.notices.empty()) << kind.name << ": " << notices.notices.front();

  int compared = 0;
  for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
    if (!filed(e)) continue;
    const QLineEdit* back = reopened->findChild<QLineEdit*>(e->objectName());
    ASSERT_NE(back, nullptr);
    bool typedNumber = false, backNumber = false;
    const float typed = e->text().toFloat(&typedNumber), shown = back->text().toFloat(&backNumber);
    // Numbers come back as the file writes a single (0.05 -> 0.0500000007450581).
    if (typedNumber) {
      EXPECT_TRUE(backNumber && typed == shown) << kind.name << " " << e->objectName().toStdString() << ": "
                                                << e->text().toStdString() << " -> " << back->text().toStdString();
    } else {
      EXPECT_EQ(back->text(), e->text()) << kind.name << " " << e->objectName().toStdString();
    }
    ++compared;
  }
  for (QComboBox* c : form->findChildren<QComboBox*>()) {
    if (!filed(c)) continue;
    EXPECT_EQ(reopened->findChild<QComboBox*>(c->objectName())->currentIndex(), c->currentIndex())
        << kind.name << " " << c->objectName().toStdString();
    ++compared;
  }
  EXPECT_GE(compared, 8) << kind.name;
}

// Never filed: the units. Filed but not read back: the covers (the form keeps
// its own).
const std::set<QString> kUnitsAndCovers{"CBDVL", "CBDVD", "edadd", "edadt", "edact", "edacp", "edactr", "edach",
                                        "edacb"};

std::set<QString> With(std::set<QString> a, std::initializer_list<QString> more) {
  a.insert(more);
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    KindsFiveToTen, SectionFormRoundTrip,
    ::testing::Values(
        FormKind{"deflection", Maker<TfrmctDCN_VONG>(), kUnitsAndCovers},
        // The bar lists and their covers and spacings are not filed.
        FormKind{"crack width", Maker<TfrmctDCN_NWT>(),
                 With(kUnitsAndCovers, {"edLopthepK", "edSothanhK", "cbDuongkinhK", "edabvk", "edKcK", "edLopThepN",
                                        "edSoThanhN", "cbDuongkinhN", "edadn", "edkcn"})},
        FormKind{"rectangular column", Maker<TfrmctCPCN>(), kUnitsAndCovers, true},
        // The round column takes two legs and no layout; the tension member no layout.
        FormKind{"round column", Maker<TfrmctCtron>(), With(kUnitsAndCovers, {"ednd", "Cbkdtc"}), true},
        FormKind{"biaxial column", Maker<TfrmctCKCN>(), kUnitsAndCovers, true},
        FormKind{"tension column", Maker<TfrmctCPCNK>(), With(kUnitsAndCovers, {"Cbkdtc"}), true},
        FormKind{"rectangular column, design", Maker<TfrmctCPCN>(), With(kUnitsAndCovers, {"EdFct", "EdFcp"})}),
    [](const ::testing::TestParamInfo<FormKind>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace zeb
