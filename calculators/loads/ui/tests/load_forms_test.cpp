#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calculators/loads/ui/earthquake_tcxd_form.h"
#include "calculators/loads/ui/earthquake_ubc_form.h"
#include "calculators/loads/ui/wind_load_form.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using combinationtest::ReadText;
using combinationtest::TempFolder;

// Every form works in the current folder.
class InFolder {
 public:
  InFolder() : before_(fs::current_path()) { fs::current_path(folder_.path()); }
  ~InFolder() { fs::current_path(before_); }
  const fs::path& path() const { return folder_.path(); }
  void Write(const std::string& name, const std::string& text) const { folder_.Write(name, text); }

 private:
  TempFolder folder_;
  fs::path before_;
};

QString Cell(const QTableWidget* t, int row, int col) {
  const QTableWidgetItem* item = t->item(row - 1, col);
  return item ? item->text() : QString();
}

const char* const kSmallList =
    "Tỉnh Thử\n"
    "- Huyện Một                    III.A\n"
    "- Huyện Hai                    II.C\n"
    "Tỉnh Khác\n"
    "- Huyện Ba                     IV.B\n";

TEST(WindForm, WithoutAModelFiveStoreysComputeWithTheDefaults) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmDNGio form(0);
  EXPECT_EQ(form.edSotang->text(), "5");
  EXPECT_EQ(form.ednf->text(), "3");  // the grid's mode count, shown
  EXPECT_EQ(form.stBanggio->rowCount(), 5);
  EXPECT_EQ(form.stBanggio->columnCount(), 7);
  EXPECT_EQ(form.cbval->currentText(), " II");
  EXPECT_EQ(form.edWo->text(), "95");
  EXPECT_FALSE(form.cbTinh->isEnabled());  // no list in the folder
  EXPECT_FALSE(form.cbHuyen->isEnabled());
  form.btTinhtoan->click();
  EXPECT_EQ(Cell(form.stBanggio, 1, 6), "129.384");  // the one-storey example: 3.3 m, D 30
  EXPECT_TRUE(fs::exists(here.path() / "Gio.txt"));
  EXPECT_TRUE(notices.notices.empty());
}

TEST(WindForm, ModelLevelsSetTheStoreyCount) {
  InFolder here;
  TfrmDNGio form(4);  // levels 0, 3.3, 6.6, 9.9
  EXPECT_EQ(form.edSotang->text(), "3");
  EXPECT_EQ(form.stBanggio->rowCount(), 3);
}

TEST(WindForm, DistrictsSetTheZoneAndTheListIsKeptAsBinary) {
  InFolder here;
  here.Write("giovung.txt", kSmallList);
  TfrmDNGio form(0);
  EXPECT_EQ(fs::file_size(here.path() / "bdgio.dat"), 2u * 900u);
  EXPECT_TRUE(form.cbTinh->isEnabled());
  EXPECT_EQ(form.cbTinh->count(), 2);
  EXPECT_EQ(form.cbHuyen->currentText(), QStringLiteral("Huyện Một"));
  EXPECT_EQ(form.cbval->currentText(), " III");
  EXPECT_EQ(form.edWo->text(), "110");
  form.cbHuyen->setCurrentIndex(1);  // II.C: no sub-zone shown, B's pressure
  EXPECT_EQ(form.cbval->currentText(), " II");
  EXPECT_EQ(form.cbval_ahg->currentIndex(), -1);
  EXPECT_EQ(form.subZone(), 0);
  EXPECT_EQ(form.edWo->text(), "95");
  form.cbTinh->setCurrentIndex(1);
  EXPECT_EQ(form.cbHuyen->count(), 1);
  EXPECT_EQ(form.edWo->text(), "155");
  EXPECT_EQ(form.edfl->text(), "1.7");
  form.cbLoaiKC->setCurrentIndex(1);
  EXPECT_EQ(form.edfl->text(), "5.6");
}

TEST(WindForm, ABadListIsRefusedAndTheBoxesStayOff) {
  InFolder here;
  here.Write("giovung.txt", "- Huyện trước tỉnh               II.B\n");
  ScopedNoticeRecorder notices;
  TfrmDNGio form(0);
  EXPECT_FALSE(form.cbTinh->isEnabled());
  EXPECT_FALSE(fs::exists(here.path() / "bdgio.dat"));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0].rfind("Tệp tin giovung.txt, dòng 1: huyện đứng trước tỉnh đầu tiên", 0), 0u);
}

TEST(WindForm, OtherZoneTakesTheTypedPressure) {
  InFolder here;
  TfrmDNGio form(0);
  form.cbval->setCurrentIndex(5);  // "Khác"
  EXPECT_TRUE(form.edWo->isEnabled());
  EXPECT_EQ(form.edWo->text(), "");
  form.edWo->setText("100");
  form.btTinhtoan->click();
  EXPECT_NE(ReadText(here.path() / "Gio.txt").find("  - áp lực tiêu chuẩn     : 100.000 daN/m2\r\n"),
            std::string::npos);
  form.cbval->setCurrentIndex(0);
  EXPECT_FALSE(form.edWo->isEnabled());
  EXPECT_EQ(form.edWo->text(), "65");  // zone I, sub-zone B
}

TEST(WindForm, DynamicLayoutAndTypicalValues) {
  InFolder here;
  TfrmDNGio form(0);
  form.edEJdh->setText("5000");  // without the dynamic component: no change
  EXPECT_EQ(Cell(form.stBanggio, 1, 2), "0.8");
  form.chgiodong->setChecked(true);
  EXPECT_TRUE(form.pnThongsogd->isEnabled());
  EXPECT_EQ(form.stBanggio->columnCount(), 13);
  EXPECT_EQ(form.StTanSo->rowCount(), 3);
  form.edEJdh->setText("100000");
  form.edMdh->setText("1200");  // an edit fills its column when its text changes
  EXPECT_EQ(Cell(form.stBanggio, 5, 2), "100000");
  EXPECT_EQ(Cell(form.stBanggio, 5, 3), "1200");
  EXPECT_EQ(Cell(form.stBanggio, 5, 4), "0.8");
  form.cbval->setCurrentIndex(2);  // a zone change empties all but the heights
  EXPECT_EQ(Cell(form.stBanggio, 5, 2), "");
  EXPECT_EQ(Cell(form.stBanggio, 5, 1), "3.3");
  form.edhdh->setText("4");
  EXPECT_EQ(Cell(form.stBanggio, 2, 1), "4");
  form.chtanso->setChecked(true);
  EXPECT_FALSE(form.ednf->isEnabled());
  EXPECT_EQ(form.ednf->text(), "3");
}

TEST(WindForm, UniformModelComputesTheFrequencies) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmDNGio form(4);
  form.chgiodong->setChecked(true);
  form.chtanso->setChecked(true);
  form.edEJdh->setText("1e5");
  form.edMdh->setText("1000.0");
  form.btTinhtoan->click();
  EXPECT_TRUE(notices.notices.empty()) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_EQ(Cell(form.StTanSo, 1, 1), "0.104");
  // f3 = f1·(β3/β1)² = 0.103719·(7.854757/1.875104)² = 1.820; the top
  // ordinate of mode 1 is 2·σ'1 = 2·1.36222 = 2.724.
  EXPECT_EQ(Cell(form.StTanSo, 3, 1), "1.820");
  EXPECT_EQ(Cell(form.stBanggio, 3, 6), "2.724");
  EXPECT_EQ(Cell(form.stBanggio, 3, 12), "");
}

// Typed into the form, a negative stiffness, mass, frequency or load factor
// is refused naming the field, the grid keeps its texts and no Gio.txt is
// written; the same computation with the values corrected goes through.
TEST(WindForm, NegativeValuesTypedAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    void (*type)(TfrmDNGio&);
    const char* field;
  } const cases[] = {
      {"stiffness", [](TfrmDNGio& f) { f.edEJdh->setText("-1e5"); }, "Độ cứng KNm2 của tầng 1"},
      {"mass", [](TfrmDNGio& f) { f.edMdh->setText("-1000"); }, "Khối lượng Tấn của tầng 1"},
      {"frequency",
       [](TfrmDNGio& f) {
         f.chtanso->setChecked(false);
         f.StTanSo->item(0, 1)->setText("-0.5");
       },
       "Tần số 1/s của dạng 1"},
      {"load factor", [](TfrmDNGio& f) { f.edhsvt->setText("-1.2"); }, "Hệ số vượt tải"},
  };
  for (const Case& c : cases) {
    InFolder here;
    ScopedNoticeRecorder notices;
    TfrmDNGio form(4);
    form.chgiodong->setChecked(true);
    form.chtanso->setChecked(true);
    form.edEJdh->setText("1e5");
    form.edMdh->setText("1000.0");  // a changed text fills the masses (the default's would not)
    for (int i = 0; i < 3; ++i) form.StTanSo->setItem(i, 1, new QTableWidgetItem(i == 0 ? "0.5" : "2"));
    c.type(form);
    const QString before = Cell(form.stBanggio, 3, 10);
    form.btTinhtoan->click();
    ASSERT_EQ(notices.notices.size(), 1u) << c.what;
    EXPECT_EQ(notices.notices[0],
              std::string("Không tính được: ") + c.field + " nhỏ hơn 0. Hãy sửa số liệu rồi tính lại.")
        << c.what;
    EXPECT_EQ(Cell(form.stBanggio, 3, 10), before) << c.what;
    EXPECT_FALSE(fs::exists(here.path() / "Gio.txt")) << c.what;
  }
}

TEST(WindForm, PrintOpensTheReportOrSaysItIsMissing) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmDNGio form(0);
  QStringList opened;
  form.openReport = [&](const QString& path) { opened << path; };
  form.btIn->click();
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin Gio.txt"});
  form.btTinhtoan->click();
  form.btIn->click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(fs::path(opened[0].toStdString()), here.path() / "Gio.txt");
}

TEST(UbcForm, DefaultsComputeAndTheBoxesFollowTheChoices) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmTaiDD_UBC form;
  EXPECT_EQ(form.edSotang->text(), "9");
  EXPECT_EQ(form.stBangDongDat->rowCount(), 9);
  EXPECT_EQ(Cell(form.stBangDongDat, 9, 2), "11246.3802");
  EXPECT_FALSE(form.cbTinh->isEnabled());
  form.edSotang->setText("2");
  for (int j = 1; j <= 2; ++j) {
    form.stBangDongDat->item(j - 1, 2)->setText("100");
  }
  form.btTinhtoan->click();
  EXPECT_EQ(Cell(form.stBangDongDat, 1, 3), "1.09");
  EXPECT_EQ(Cell(form.stBangDongDat, 2, 3), "2.19");
  EXPECT_TRUE(fs::exists(here.path() / "dongdatubc.txt"));
  form.cbLoaiKC->setCurrentIndex(1);
  EXPECT_EQ(form.edct->text(), "0.035");
  form.cbPhuongphapCK->setCurrentIndex(1);
  EXPECT_EQ(form.lbct->text(), QStringLiteral("Chu kỳ"));
  form.edRw->setText("0");
  form.btTinhtoan->click();
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Không tính được: hệ số Rw bằng 0. Hãy sửa số liệu rồi tính lại."});
}

// The zone sets Z and shows it: zone 3 computes with 0.30, where the box
// stayed at its first value, 0.075, a quarter of zone 3's, with "3" in the
// report; zone 2B has its 0.20.
TEST(UbcForm, TheZoneSetsZ) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmTaiDD_UBC form;
  EXPECT_EQ(form.cbZ->currentText(), "0.075");
  EXPECT_FALSE(form.cbZ->isEnabled());
  const std::pair<const char*, const char*> zones[] = {
      {"1", "0.075"}, {"2A", "0.15"}, {"2B", "0.20"}, {"3", "0.30"}, {"4", "0.40"}};
  for (const auto& [zone, z] : zones) {
    form.cbCapdd->setCurrentIndex(form.cbCapdd->findText(zone));
    EXPECT_EQ(form.cbZ->currentText(), z) << zone;
  }
  form.cbCapdd->setCurrentIndex(form.cbCapdd->findText("3"));
  form.btTinhtoan->click();
  EXPECT_TRUE(notices.notices.empty());
  const std::string report = ReadText(here.path() / "dongdatubc.txt");
  EXPECT_NE(report.find("  - Cấp động đất          : 3"), std::string::npos) << report;
  EXPECT_NE(report.find("  - Hệ số vùng động đất      Z : 0.300"), std::string::npos) << report;
}

// A period typed "2,0" with the user's method (9 storeys of the form's
// defaults, reinforced concrete): Method A's period is 0.030 x (33.3 /
// 0.3048)^0.75 = 1.014 s, its C 1.25 / 1.014^(2/3) = 1.2386; the typed
// period's C 1.25 / 2^(2/3) = 0.7875 is held to 0.8 x 1.2386 = 0.991, V =
// 0.075 x 0.991 x 101,217.42 / 12 = 626.86 t (569.35 before), and the
// report says so; the storey forces add up to it.
TEST(UbcForm, ATypedPeriodIsHeldToEightyPercentOfMethodAsCoefficient) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmTaiDD_UBC form;
  form.cbPhuongphapCK->setCurrentIndex(1);
  form.edct->setText("2,0");
  form.btTinhtoan->click();
  ASSERT_TRUE(notices.notices.empty()) << notices.notices[0];
  const std::string report = ReadText(here.path() / "dongdatubc.txt");
  EXPECT_NE(report.find("  - Hệ số động đất           C : 0.991 (= 80% C theo chu kỳ phương pháp A 1.014 s)"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  - Tổng lực cắt             V : 626.864 tấn"), std::string::npos) << report;
  double sum = 0;
  for (int j = 1; j <= 9; ++j) sum += Cell(form.stBangDongDat, j, 3).toDouble();
  EXPECT_NEAR(sum, 626.864, 9 * 0.005);
}

TEST(UbcForm, ProvinceNamesComeFromTheEarthquakeFile) {
  InFolder here;
  ProvinceTable table;
  here.Write("giovung.txt", kSmallList);
  ASSERT_TRUE(ReadWindZoneList(here.path() / "giovung.txt", table));
  ASSERT_TRUE(WriteProvinceFile(here.path() / "bddongdat.dat", table));
  TfrmTaiDD_UBC form;
  EXPECT_TRUE(form.cbTinh->isEnabled());
  EXPECT_EQ(form.cbHuyen->count(), 2);
  form.cbTinh->setCurrentIndex(1);
  EXPECT_EQ(form.cbHuyen->currentText(), QStringLiteral("Huyện Ba"));
}

TEST(TcxdForm, DefaultsComputeByTheUniformModel) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmTaiDD_tcvn198 form;
  EXPECT_EQ(form.stBangDongDat->rowCount(), 21);
  EXPECT_EQ(form.stBangDongDat->columnCount(), 8);
  EXPECT_TRUE(form.rdTinhTSDong->isChecked());
  EXPECT_FALSE(form.btMotep->isEnabled());
  form.btTinhtoan->click();
  EXPECT_TRUE(notices.notices.empty()) << (notices.notices.empty() ? "" : notices.notices[0]);
  // The top ordinate of the cantilever's first mode, 2·σ'1 = 2·1.36222:
  // 1.36222·3.63705 − 2.23002 = 2.724 (3.716 with the swapped digits 1.635).
  EXPECT_EQ(Cell(form.stBangDongDat, 21, 4), "2.724");
  EXPECT_NE(Cell(form.stBangDongDat, 21, 7), "");
  // 21 storeys of 3.3 m (L = 69.3 m), 1000 t each (m = 303.03 t/m), EI = 6e9 kN·m2:
  // T1 = 1.787·69.3²·sqrt(303.03/6e9) = 8582.1·2.2473e-4 = 1.93 s, a tall building's first period;
  // f1 = 1.87510²·sqrt(6e9/303.03)/(2π·69.3²) = 3.5160·4449.7/30175 = 0.518 Hz
  EXPECT_EQ(Cell(form.StTanSo, 1, 1), "0.518");
  EXPECT_TRUE(fs::exists(here.path() / "dongdattcvn.txt"));
  form.cbCapdd->setCurrentText("8");
  EXPECT_EQ(form.cbKo->currentText(), "0.20");
  form.cbCapdd->setCurrentText("5");
  EXPECT_EQ(form.cbKo->currentText(), "0.20");
  form.cbld->setCurrentText("4");
  form.btTinhtoan->click();
  EXPECT_EQ(notices.notices.back(), "Loại đất phải là 1, 2 hoặc 3: chưa tính.");
}

TEST(TcxdForm, StoreyFileFillsTheGridsAndCancelChangesNothing) {
  InFolder here;
  here.Write("NHA.TXT",
             "CONGTRINH\nN=2 B=24 L=12 KC=BT CDD=8\nDAODONG\nNF=2 0.85 2.7\nBANGSL\n1 3.3 1000 0.5 -1.2\n2 3.6 900 1 1\n");
  TfrmTaiDD_tcvn198 form;
  form.rdNhapTsDong->setChecked(true);
  EXPECT_TRUE(form.btMotep->isEnabled());
  form.chooseFile = [](QWidget*, const FileRequest& r) {
    EXPECT_EQ(r.filter, QStringLiteral("Tệp tin SL (*.TXT)|*.TXT|Tất cả các tệp tin (*.*)|*.*"));
    return QString();
  };
  form.btMotep->click();
  EXPECT_EQ(form.stBangDongDat->rowCount(), 21);
  form.chooseFile = [&](QWidget*, const FileRequest&) { return QString::fromStdString((here.path() / "NHA.TXT").string()); };
  form.btMotep->click();
  EXPECT_EQ(form.edSotang->text(), "2");
  EXPECT_EQ(form.ednf->text(), "2");
  EXPECT_EQ(form.edBn->text(), "24");
  EXPECT_EQ(form.cbCapdd->currentText(), "8");
  EXPECT_EQ(form.cbKo->currentText(), "0.10");  // the file's intensity leaves K0
  EXPECT_EQ(form.stBangDongDat->columnCount(), 7);
  EXPECT_EQ(Cell(form.StTanSo, 2, 1), "2.7");
  EXPECT_EQ(Cell(form.stBangDongDat, 2, 1), "3.6");
  EXPECT_EQ(Cell(form.stBangDongDat, 2, 3), "900");
  EXPECT_EQ(Cell(form.stBangDongDat, 1, 5), "-1.2");
  form.btTinhtoan->click();
  EXPECT_NE(Cell(form.stBangDongDat, 2, 6), "");
}

// What the sweep types into: an edit, an editable box or a grid cell, with
// the name a refusal must give it.
struct TypedField {
  std::string name;
  std::function<void(const QString&)> type;
  const QTableWidget* table = nullptr;  // the cell's table, for leaving it out of the comparison
  int row = 0, col = 0;
};

TypedField EditField(QLineEdit* e, const char* name) {
  return {name, [e](const QString& t) { e->setText(t); }};
}
TypedField BoxField(QComboBox* c, const char* name) {
  return {name, [c](const QString& t) { c->setCurrentText(t); }};
}
TypedField CellField(QTableWidget* table, int row, int col) {
  const std::string name = table->horizontalHeaderItem(col)->text().toStdString() + " của tầng " + std::to_string(row);
  return {name, [table, row, col](const QString& t) { table->item(row - 1, col)->setText(t); }, table, row, col};
}

// Every text of the grids but the cell typed into.
std::vector<QString> Results(std::initializer_list<const QTableWidget*> tables, const TypedField& f) {
  std::vector<QString> out;
  for (const QTableWidget* t : tables)
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (!(t == f.table && r == f.row - 1 && c == f.col)) out.push_back(Cell(t, r + 1, c));
  return out;
}

// One field of a form typed as engineers type it, the form made afresh for
// each text: "3,3" and " 3.3 " give every result "3.3" gives; "", "abc",
// "3 3" and "1.000,5" are refused with one message naming the field and no
// report (an empty cell the computation does not use may stay empty: it then
// changes no result). Nothing typed is ever taken as 0.
template <typename Form>
void SweepField(const std::function<void(Form&)>& prepare, const std::function<TypedField(Form&)>& pick,
                const std::function<std::vector<const QTableWidget*>(Form&)>& grids, const char* report) {
  InFolder here;
  std::vector<QString> want;
  std::string name;
  for (const char* text : {"3.3", "3,3", " 3.3 ", "", "abc", "3 3", "1.000,5"}) {
    ScopedNoticeRecorder notices;
    Form form;
    prepare(form);
    const TypedField f = pick(form);
    name = f.name;
    const std::string at = f.name + " \"" + text + "\"";
    f.type(QString::fromUtf8(text));
    fs::remove(here.path() / report);
    form.btTinhtoan->click();
    const std::vector<const QTableWidget*> g = grids(form);
    const auto results = [&] {
      std::vector<QString> out;
      for (const QTableWidget* t : g) {
        const std::vector<QString> part = Results({t}, f);
        out.insert(out.end(), part.begin(), part.end());
      }
      return out;
    }();
    const std::string s = text;
    if (s == "3.3") {
      ASSERT_TRUE(notices.notices.empty()) << at << ": " << notices.notices[0];
      want = results;
      continue;
    }
    const bool mustRead = s == "3,3" || s == " 3.3 ";
    const bool mustRefuse = s == "abc" || s == "3 3" || s == "1.000,5";
    if (notices.notices.empty()) {
      EXPECT_FALSE(mustRefuse) << at;
      EXPECT_TRUE(fs::exists(here.path() / report)) << at;
      EXPECT_EQ(results, want) << at;
      continue;
    }
    EXPECT_FALSE(mustRead) << at << ": " << notices.notices[0];
    ASSERT_EQ(notices.notices.size(), 1u) << at;
    EXPECT_EQ(notices.notices[0].find("Không tính được: " + f.name + " "), 0u) << at << ": " << notices.notices[0];
    EXPECT_FALSE(fs::exists(here.path() / report)) << at;
  }
}

// A default form for each layout; the wind form's dynamic one by the
// uniform-mass model with its typical storey's mass and stiffness.
struct WindStatic : TfrmDNGio {
  WindStatic() : TfrmDNGio(0) {}
};
struct WindDynamic : TfrmDNGio {
  WindDynamic() : TfrmDNGio(0) {
    chgiodong->setChecked(true);
    chtanso->setChecked(true);
    edMdh->setText("1000.0");  // a changed text fills its column
    edEJdh->setText("1e5");
  }
};

TEST(LoadForms, SweepEveryTypedFieldOfEveryFormIsReadAsTypedOrRefusedNamingIt) {
  const auto none = [](auto&) {};
  // Wind, both layouts: the edits a computation reads and every input
  // column of the first and the last storey.
  using WindPick = std::function<TypedField(TfrmDNGio&)>;
  std::vector<WindPick> staticPicks = {
      [](TfrmDNGio& f) { return EditField(f.edWo, kWindPressureCaption); },
      [](TfrmDNGio& f) { return EditField(f.edhsvt, kWindLoadFactorCaption); },
      [](TfrmDNGio& f) { return EditField(f.edBn, kWindWidthCaption); },
      [](TfrmDNGio& f) { return EditField(f.edZo, kWindFootCaption); }};
  std::vector<WindPick> dynamicPicks = staticPicks;
  dynamicPicks.push_back([](TfrmDNGio& f) { return EditField(f.edLn, kWindDepthCaption); });
  dynamicPicks.push_back([](TfrmDNGio& f) { return EditField(f.edfl, kWindLimitFrequencyCaption); });
  for (int row : {1, 5}) {
    for (int col : {1, 2, 3}) staticPicks.push_back([=](TfrmDNGio& f) { return CellField(f.stBanggio, row, col); });
    for (int col : {1, 2, 3, 4, 5}) dynamicPicks.push_back([=](TfrmDNGio& f) { return CellField(f.stBanggio, row, col); });
  }
  const auto windGrids = [](TfrmDNGio& f) { return std::vector<const QTableWidget*>{f.stBanggio, f.StTanSo}; };
  for (const WindPick& pick : staticPicks)
    SweepField<WindStatic>(none, [&](WindStatic& f) { return pick(f); },
                           [&](WindStatic& f) { return windGrids(f); }, "Gio.txt");
  for (const WindPick& pick : dynamicPicks)
    SweepField<WindDynamic>(none, [&](WindDynamic& f) { return pick(f); },
                            [&](WindDynamic& f) { return windGrids(f); }, "Gio.txt");

  using UbcPick = std::function<TypedField(TfrmTaiDD_UBC&)>;
  std::vector<UbcPick> ubcPicks = {
      [](TfrmTaiDD_UBC& f) { return EditField(f.edBn, "Chiều rộng (m)"); },
      [](TfrmTaiDD_UBC& f) { return EditField(f.edLn, "Chiều sâu (m)"); },
      [](TfrmTaiDD_UBC& f) { return EditField(f.edct, "Ct"); },
      [](TfrmTaiDD_UBC& f) { return EditField(f.edRw, "Rw"); },
      // Z is not typed: the zone sets it (UbcForm.TheZoneSetsZ...).
      [](TfrmTaiDD_UBC& f) { return BoxField(f.cbS, "Hệ số loại đất S"); },
      [](TfrmTaiDD_UBC& f) { return BoxField(f.cbI, "Hệ số tầm quan trọng I"); }};
  for (int row : {1, 9})
    for (int col : {1, 2}) ubcPicks.push_back([=](TfrmTaiDD_UBC& f) { return CellField(f.stBangDongDat, row, col); });
  for (const UbcPick& pick : ubcPicks)
    SweepField<TfrmTaiDD_UBC>(none, pick, [](TfrmTaiDD_UBC& f) { return std::vector<const QTableWidget*>{f.stBangDongDat}; },
                              "dongdatubc.txt");

  using TcxdPick = std::function<TypedField(TfrmTaiDD_tcvn198&)>;
  std::vector<TcxdPick> tcxdPicks = {
      [](TfrmTaiDD_tcvn198& f) { return EditField(f.edBn, "Chiều rộng (m)"); },
      [](TfrmTaiDD_tcvn198& f) { return EditField(f.edLn, "Chiều sâu (m)"); },
      [](TfrmTaiDD_tcvn198& f) { return EditField(f.edfl, "Chu kỳ giới hạn (s)"); },
      [](TfrmTaiDD_tcvn198& f) { return BoxField(f.cbKo, "K0"); },
      [](TfrmTaiDD_tcvn198& f) { return BoxField(f.cbK1, "K1"); },
      [](TfrmTaiDD_tcvn198& f) { return BoxField(f.cbK2, "K2"); },
      [](TfrmTaiDD_tcvn198& f) { return BoxField(f.cbKxi, "Kxi (giảm chấn)"); }};
  for (int row : {1, 21})
    for (int col : {1, 2, 3})
      tcxdPicks.push_back([=](TfrmTaiDD_tcvn198& f) { return CellField(f.stBangDongDat, row, col); });
  for (const TcxdPick& pick : tcxdPicks)
    SweepField<TfrmTaiDD_tcvn198>(
        none, pick, [](TfrmTaiDD_tcvn198& f) { return std::vector<const QTableWidget*>{f.stBangDongDat, f.StTanSo}; },
        "dongdattcvn.txt");
}

// Raising the storey count leaves the new storeys empty: the computation
// names the first of them instead of taking 0 m.
TEST(WindForm, StoreysAddedByRaisingTheCountAreRefusedUntilTyped) {
  InFolder here;
  ScopedNoticeRecorder notices;
  TfrmDNGio form(0);
  form.edSotang->setText("10");
  form.btTinhtoan->click();
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không tính được: Chiều cao của tầng 6 chưa có số liệu. Hãy nhập số liệu rồi tính lại.");
  EXPECT_FALSE(fs::exists(here.path() / "Gio.txt"));
  form.edSotang->setText("10,");
  form.btTinhtoan->click();
  EXPECT_EQ(notices.notices.back(),
            "Không tính được: Số tầng \"10,\" không phải là số nguyên từ 1 trở lên. Hãy sửa số liệu rồi tính lại.");
  form.edSotang->setText("10");
  form.edhdh->setText("3,3");  // the typical height fills every storey
  form.btTinhtoan->click();
  EXPECT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(Cell(form.stBanggio, 10, 1), "3,3");
  EXPECT_NE(Cell(form.stBanggio, 10, 6), "");
  EXPECT_TRUE(fs::exists(here.path() / "Gio.txt"));
}

}  // namespace
}  // namespace zeb
