#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "core/table_editors.h"
#include "core/text.h"
#include "design/rc/ui/bar_tool_windows.h"
#include "design/rc/ui/design_data_dialogs.h"
#include "design/rc/ui/steel_table_windows.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using dialogtest::Click;
using dialogtest::ListTexts;

// ---------------------------------------------------------------- bar choice

TEST(BarChoiceWindow, DefaultsListTheFiveBeamArrangements) {
  TfrmChonthep w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Chọn cốt thép."));
  EXPECT_EQ(w.cbKCK()->currentText(), QStringLiteral("Dầm"));
  EXPECT_EQ(w.edB()->text(), "22");
  EXPECT_EQ(w.edFa()->text(), "10.00");
  EXPECT_EQ(w.cbdknn()->currentText(), "16");
  EXPECT_EQ(w.cbdkln()->currentText(), "25");
  Click(w, "btTinhtoan");
  const QStringList lines = ListTexts(w.lsThepchon());
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], QStringLiteral(" 2Ø16+1Ø16+2Ø16                 10.05   2.50"));
  EXPECT_EQ(lines[2], QStringLiteral("      2Ø22+1Ø18                 10.15   5.90"));
  EXPECT_EQ(lines[4], QStringLiteral("      2Ø18+2Ø18                 10.18   3.60"));
  // The smallest diameter above the largest: an empty list.
  w.cbdknn()->setCurrentIndex(10);
  Click(w, "btTinhtoan");
  EXPECT_EQ(w.lsThepchon()->count(), 0);
}

TEST(BarChoiceWindow, RoundColumnHidesTheWidthAndEveryChoiceRefillsTheList) {
  TfrmChonthep w;
  w.show();
  w.cbKCK()->setCurrentIndex(3);  // "Cột tròn"
  EXPECT_TRUE(w.edB()->isHidden());
  EXPECT_TRUE(w.lbB()->isHidden());
  EXPECT_EQ(w.lbH()->text(), QStringLiteral("Đường kính- cm"));
  w.edH()->setText("40");
  w.edFa()->setText("25");
  Click(w, "btTinhtoan");
  const QStringList first = ListTexts(w.lsThepchon());
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first[0], QStringLiteral("          13Ø16                 26.14   7.58"));
  // A second computation shows its own choice, not the earlier table.
  w.edFa()->setText("12");
  Click(w, "btTinhtoan");
  const QStringList second = ListTexts(w.lsThepchon());
  ASSERT_FALSE(second.isEmpty());
  EXPECT_NE(second[0], first[0]);
  w.cbKCK()->setCurrentIndex(2);  // "Cột KG"
  EXPECT_FALSE(w.edB()->isHidden());
  EXPECT_EQ(w.lbH()->text(), QStringLiteral("Chiều cao- cm"));
}

// An area typed with a decimal comma is that area: "25,5" chooses the bars
// "25.5" chooses (the least laid no less than 25.5 cm2), never those of the
// area shown before (10.00).
TEST(BarChoiceWindow, AnAreaTypedWithADecimalCommaIsRead) {
  const auto choose = [](const char* diameter, const char* area) {
    TfrmChonthep w;
    w.cbKCK()->setCurrentIndex(3);  // "Cột tròn"
    w.edH()->setText(diameter);
    w.edFa()->setText(area);
    Click(w, "btTinhtoan");
    return ListTexts(w.lsThepchon());
  };
  const QStringList point = choose("40", "25.5");
  ASSERT_FALSE(point.isEmpty());
  EXPECT_EQ(choose("40,0", "25,5").join("\n").toStdString(), point.join("\n").toStdString());
  // Each choice lays at least 25.5 cm2.
  for (const QString& line : point) EXPECT_GE(line.mid(32, 6).trimmed().toDouble(), 25.5) << line.toStdString();
}

// ---------------------------------------------------------------- steel area

struct SteelAreaWindow : ::testing::Test {
  SteelAreaWindow() { ClearSteelAreaRows(); }
  ~SteelAreaWindow() override { ClearSteelAreaRows(); }
  void AddRow(TfrmDTThep& w, const char* layer, const char* count, const char* diameter) {
    w.edLopthepK()->setText(layer);
    w.edSothanhK()->setText(count);
    w.cbDuongkinhK()->setEditText(diameter);
    Click(w, "btThemKeo");
  }
  Model model;
  ScopedNoticeRecorder notices;
};

TEST_F(SteelAreaWindow, TwoLayersOfTwentyMillimetreBars) {
  TfrmDTThep w(model);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Diện tích thép."));
  EXPECT_EQ(w.edabvk()->text(), "20");
  EXPECT_EQ(w.edKcK()->text(), "25");
  EXPECT_EQ(w.cbDuongkinhK()->currentText(), "12");
  AddRow(w, "1", "2", "20");
  AddRow(w, "2", "2", "20");
  // 4 x 314.16 mm2 = 12.566 cm2; 20 + (628.3 x 10 + 628.3 x 35)/1256.6 = 42.5
  EXPECT_EQ(w.edFad()->text(), "12.566");
  EXPECT_EQ(w.edadd()->text(), "42.500");
  EXPECT_NEAR(model.CalculatorState.TensionSteelArea, 12.566, 0.001);
  EXPECT_NEAR(model.CalculatorState.TensionSteelCentroid, 42.5, 1e-4);
  EXPECT_EQ(ListTexts(w.lsThepKeo()), (QStringList{QStringLiteral(" 1   2  Ø20"), QStringLiteral(" 2   2  Ø20")}));
  // A thicker cover moves the centroid as soon as the field is left.
  w.edabvk()->setText("30");
  emit w.edabvk()->editingFinished();
  EXPECT_EQ(w.edadd()->text(), "52.500");
}

TEST_F(SteelAreaWindow, SkippedLayerBadTextsAndTheEleventhRow) {
  TfrmDTThep w(model);
  AddRow(w, "1", "2", "20");
  AddRow(w, "3", "2", "20");  // layer 3 over layer 1: not added, still summed
  EXPECT_EQ(w.lsThepKeo()->count(), 1);
  EXPECT_EQ(w.edFad()->text(), "6.283");
  AddRow(w, "1", "x", "20");
  EXPECT_EQ(w.focusWidget(), w.edSothanhK());
  EXPECT_EQ(w.lsThepKeo()->count(), 1);
  for (int k = 0; k < 9; ++k) AddRow(w, "1", "1", "12");
  EXPECT_EQ(w.lsThepKeo()->count(), 10);
  EXPECT_TRUE(notices.notices.empty());
  AddRow(w, "1", "1", "12");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Số thanh thép vượt quá giới hạn của chương trình");
  EXPECT_EQ(w.lsThepKeo()->count(), 10);
}

TEST_F(SteelAreaWindow, RowsOutliveTheWindowAndDeletingTheLastLeavesTheResults) {
  {
    TfrmDTThep w(model);
    AddRow(w, "1", "3", "16");
  }
  TfrmDTThep again(model);
  ASSERT_EQ(again.lsThepKeo()->count(), 1);  // shown at once
  EXPECT_EQ(again.edFad()->text(), "6.032");  // 3 x 201.06 mm2
  again.lsThepKeo()->setCurrentRow(0);
  Click(again, "btXoaKeo");
  EXPECT_EQ(again.lsThepKeo()->count(), 0);
  EXPECT_EQ(again.edFad()->text(), "6.032");
}

// ---------------------------------------------------------------- steel tables

struct SteelTableWindows : ::testing::Test {
  SteelTableWindows() {
    folder = fs::temp_directory_path() / ("zeb_steel_tables_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    tables.Folder = folder;
    HandlePlateSteelTable(tables, kTableDefaults);
    HandleISectionTable(tables, kTableDefaults);
  }
  ~SteelTableWindows() override { fs::remove_all(folder); }
  static QString CellText(QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }
  fs::path folder;
  EngineeringTables tables;
  ScopedNoticeRecorder notices;
};

TEST_F(SteelTableWindows, PlateDefaultsAndAnEditedGradeWrittenAndReadBack) {
  TfrmVLThepTam w(tables);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Bảng vật liệu thép tấm kg/cm2."));
  QTableWidget* grid = w.StVLThepTam();
  ASSERT_EQ(grid->rowCount(), 13);
  grid->item(0, 1)->setText("9999");
  Click(w, "btMacdinh");
  EXPECT_EQ(CellText(grid, 0, 0), "BCT3KP2-G");
  EXPECT_EQ(CellText(grid, 0, 1), "2150");
  EXPECT_EQ(CellText(grid, 0, 2), "1250");
  EXPECT_EQ(CellText(grid, 0, 3), "3000");
  EXPECT_EQ(CellText(grid, 0, 4), "2100000");

  const double shear = tables.PlateSteelGrades[13].Rc;
  grid->item(12, 1)->setText("2345");
  grid->item(12, 2)->setText("not a number");  // keeps its value, named in the notice
  Click(w, "btGhi");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            std::string(kRefusedCellsHeader) + "\n" + tables.PlateSteelGrades[13].Name + " - Cường độ cắt");
  EXPECT_EQ(tables.PlateSteelGrades[13].Rc, shear);
  EXPECT_EQ(CellText(grid, 12, 2).toStdString(), FloatToField(0, shear));
  EXPECT_EQ(tables.PlateSteelGrades[13].Rkn2, 2345);
  EngineeringTables read;
  read.Folder = folder;
  ASSERT_TRUE(HandlePlateSteelTable(read, kTableLoad));
  ASSERT_EQ(read.PlateSteelCount(), 13);
  EXPECT_EQ(read.PlateSteelGrades[13].Name, tables.PlateSteelGrades[13].Name);
  EXPECT_EQ(read.PlateSteelGrades[13].Rkn, 2345);
  EXPECT_EQ(read.PlateSteelGrades[13].Rc, tables.PlateSteelGrades[13].Rc);
  EXPECT_TRUE(fs::exists(FindFileIgnoringCase(folder, "theptam.dat")));
}

TEST_F(SteelTableWindows, ISectionSaveWritesWhatTheGridShows) {
  TfrmVLThepIdh w(tables);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Vật liệu thép I định hình."));
  QTableWidget* grid = w.stvlThepIdh();
  ASSERT_EQ(grid->rowCount(), 23);
  ASSERT_EQ(grid->columnCount(), 16);
  EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "Jx");
  grid->item(4, 9)->setText("1234.00");  // Jx of the fifth section (the file keeps whole cm4)
  Click(w, "btGhi");
  EngineeringTables read;
  read.Folder = folder;
  ASSERT_TRUE(HandleISectionTable(read, kTableLoad));
  EXPECT_DOUBLE_EQ(read.ISectionTable[5].Jx, 1234.0);
  // The STAAD table carries the edit too.
  grid->item(4, 8)->setText("77.70");
  Click(w, "btGhiSTD");
  EXPECT_DOUBLE_EQ(tables.ISectionTable[5].A, 77.7);
  EXPECT_TRUE(fs::exists(FindFileIgnoringCase(folder, "THEPI.ST1")));
}

// A changed cell is taken only when its whole text is a number above 0;
// otherwise the value is kept, shown again, named in one notice, and
// "&Kết thúc" leaves the window open so the user can mend it.
TEST_F(SteelTableWindows, BadCellsAreRefusedByBothEditors) {
  struct Editor {
    bool plate;
    int row, column;  // grid cell
    const char* named;
    const char* before;  // as the grid shows it
    double kept;
    const char* seven;  // " 7 " as the grid shows it after the rule took it
  };
  const Editor editors[] = {
      {true, 0, 1, "BCT3KP2-G - Cường độ kéo nén", "2150", 2150, "7"},  // Rkn of the first grade
      {false, 4, 9, "18 - Jx", "1290.00", 1290, "7.00"},                 // Jx of I 18, cm4
  };
  struct Cell {
    const char* text;
    bool accepted;
  };
  const Cell cells[] = {{"-5", false}, {"abc", false}, {"", false}, {"12x", false}, {"0", false}, {" 7 ", true}};
  for (const Editor& e : editors) {
    for (const Cell& c : cells) {
      SCOPED_TRACE(std::string(e.named) + " <- \"" + c.text + "\"");
      EngineeringTables t = tables;
      notices.notices.clear();
      std::unique_ptr<QDialog> w;
      QTableWidget* grid = nullptr;
      if (e.plate) {
        auto* plate = new TfrmVLThepTam(t);
        grid = plate->StVLThepTam();
        w.reset(plate);
      } else {
        auto* sections = new TfrmVLThepIdh(t);
        grid = sections->stvlThepIdh();
        w.reset(sections);
      }
      auto value = [&] { return e.plate ? t.PlateSteelGrades[1].Rkn : t.ISectionTable[5].Jx; };
      ASSERT_EQ(CellText(grid, e.row, e.column), e.before);
      grid->item(e.row, e.column)->setText(QString::fromUtf8(c.text));
      Click(*w, "btKetthuc");
      if (c.accepted) {
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_TRUE(notices.notices.empty());
        EXPECT_EQ(value(), 7);
        if (e.plate) {
          EXPECT_EQ(t.PlateSteelGrades[1].Rkn2, 7);
        }
        // The rule's own text for the value, so a reopened grid shows it alike.
        EXPECT_EQ(TableGridTexts(t, e.plate ? TableEditorKind::kPlateSteel : TableEditorKind::kISection)
                      [static_cast<std::size_t>(e.row)][static_cast<std::size_t>(e.column)],
                  e.seven);
      } else {
        EXPECT_NE(w->result(), QDialog::Accepted);
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_EQ(notices.notices[0], std::string(kRefusedCellsHeader) + "\n" + e.named);
        EXPECT_EQ(value(), e.kept);
        EXPECT_EQ(CellText(grid, e.row, e.column), e.before);
      }
    }
  }
}

TEST_F(SteelTableWindows, PrintWithoutTheFileSaysItIsMissing) {
  TfrmVLThepTam w(tables);
  Click(w, "btIn");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không tìm thấy tệp tin " + (folder / "theptam.dat").string());
}

TEST_F(SteelTableWindows, PrintShowsTheTableFileInLandscapeForISections) {
  ASSERT_TRUE(HandleISectionTable(tables, kTableWrite));
  TfrmVLThepIdh w(tables);
  bool shown = false;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QTimer::singleShot(0, [&] {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      orientation = preview->printer()->pageLayout().orientation();
      preview->reject();
    }
  });
  Click(w, "btIn");
  EXPECT_TRUE(shown);
  EXPECT_EQ(orientation, QPageLayout::Landscape);
  EXPECT_TRUE(notices.notices.empty());
}

// ---------------------------------------------------------------- design data

TEST(DesignDataDialogs, BeamGradesFollowTheCodeAndOkFillsTheBuffer) {
  for (int code : {kCode5574, kCode356Bs8110}) {
    Model m;
    m.DesignCode = static_cast<std::uint8_t>(code);
    TfrmSLDamBTCT d(m);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số kiểm tra cấu kiện Dầm BTCT."));
    const bool classes = code == kCode356Bs8110;
    EXPECT_EQ(d.cbmbt()->count(), classes ? 15 : 8);
    EXPECT_EQ(d.cbmbt()->currentText(), classes ? QStringLiteral("15.0") : QStringLiteral("200"));
    EXPECT_EQ(d.lbmbt()->text(), classes ? QStringLiteral("Cấp độ bền chịu nén B") : QStringLiteral("Bê tông mác"));
    EXPECT_EQ(d.cbnct()->currentText(), "CII");
    EXPECT_EQ(d.cbnctd()->currentText(), "CI");
    EXPECT_EQ(d.cbdknn()->currentText(), "12");
    EXPECT_EQ(d.cbdkln()->currentText(), "18");
    EXPECT_EQ(d.cbdkd()->currentText(), "8");
    d.cbdkln()->setEditText("22");
    Click(d, "BtnOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.ElementBuffer.MaxBarDiameter, 22.0f);
    EXPECT_EQ(m.ElementBuffer.MaxBarIndex, 9);
    EXPECT_EQ(m.ElementBuffer.ConcreteGrade, classes ? 6 : 2);
  }
}

TEST(DesignDataDialogs, BeamFactorNotAboveZeroIsRefused) {
  ScopedNoticeRecorder notices;
  Model m;
  TfrmSLDamBTCT d(m);
  d.edmbn()->setText("0");
  Click(d, "BtnOK");
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Hệ số điều kiện làm việc phải lớn hơn 0.");
  EXPECT_EQ(d.focusWidget(), d.edmbn());
}

// Typed stirrups that no member can hold are told and focused in every
// dialog, and nothing reaches the buffer.
TEST(DesignDataDialogs, StirrupsOutsideTheirRangeAreToldAndFocused) {
  ScopedNoticeRecorder notices;
  Model m;
  TfrmSLDamBTCT beam(m);
  TfrmSLCotBTCT column(m);
  TfrmSLVachBTCT wall(m);
  const struct {
    QDialog* dialog;
    QComboBox* legs;
    QComboBox* diameter;
  } dialogs[] = {{&beam, beam.cbnd(), beam.cbdkd()},
                 {&column, column.cbnd(), column.cbdkd()},
                 {&wall, wall.cbnd(), wall.cbdkd()}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.dialog->objectName().toStdString());
    notices.notices.clear();
    d.legs->setEditText("0");
    Click(*d.dialog, "BtnOK");
    EXPECT_NE(d.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Số nhánh thép đai phải là số nguyên từ 1 đến 6."});
    EXPECT_EQ(d.dialog->focusWidget(), d.legs);
    d.legs->setEditText("4");
    d.diameter->setEditText("0");
    Click(*d.dialog, "BtnOK");
    EXPECT_NE(d.dialog->result(), QDialog::Accepted);
    ASSERT_EQ(notices.notices.size(), 2u);
    EXPECT_EQ(notices.notices[1], "Đường kính thép đai phải lớn hơn 0.");
    EXPECT_EQ(d.dialog->focusWidget(), d.diameter);
  }
  EXPECT_EQ(m.ElementBuffer.DesignKind, kDesignNone);
  EXPECT_EQ(m.ShellBuffer.HasDesignData, 0);
}

// The covers the dialogs open with are 4 cm (beams, columns) and 1 cm
// (slabs, walls) in the model's own unit; a slab cover not inside the
// thinnest selected shell (0.12 m) is told and focused, nothing stored.
TEST(DesignDataDialogs, CoversOpenInTheModelsUnitAndASlabCoverMustStayInsideTheSlab) {
  const struct {
    std::uint8_t unit;
    const char* frame;
    const char* shell;
  } cases[] = {{kLengthM, "0.04", "0.01"}, {kLengthCm, "4", "1"}, {kLengthMm, "40", "10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Model m;
    m.LengthUnit = c.unit;
    TfrmSLDamBTCT beam(m);
    TfrmSLCotBTCT column(m);
    TfrmSLSanBTCT slab(m);
    TfrmSLVachBTCT wall(m);
    for (QLineEdit* e : {beam.eda1(), beam.eda2(), column.eda1(), column.eda2()}) EXPECT_EQ(e->text(), c.frame);
    for (QLineEdit* e : {slab.eda1(), slab.eda2(), wall.eda1(), wall.eda2()}) EXPECT_EQ(e->text(), c.shell);
  }
  ScopedNoticeRecorder notices;
  Model m;
  m.LengthUnit = kLengthM;
  m.Shells.resize(2);
  m.Shells[1].BendingThickness = 0.12f;
  m.Shells[1].Selected = 1;
  TfrmSLSanBTCT slab(m);
  slab.eda2()->setText("2");
  Click(slab, "BtnOK");
  EXPECT_NE(slab.result(), QDialog::Accepted);
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Khoảng cách trọng tâm cốt thép a2 phải nhỏ hơn chiều dày tấm 0.12."});
  EXPECT_EQ(slab.focusWidget(), slab.eda2());
  EXPECT_EQ(m.ShellBuffer.HasDesignData, 0);
}

TEST(DesignDataDialogs, ColumnRestraintsAndTheZeroFactor) {
  ScopedNoticeRecorder notices;
  Model m;
  m.DesignCode = kCode5574Bs8110;
  TfrmSLCotBTCT d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số TK Cột BTCT TCVN 5574-91 và BS8110."));
  EXPECT_EQ(d.cbLienket()->currentText(), "N - K");
  EXPECT_EQ(d.edHsLK()->text(), "0.7");
  EXPECT_FALSE(d.edHsLK()->isEnabled());
  EXPECT_EQ(d.cbdknn()->currentText(), "20");
  EXPECT_EQ(d.cbdkln()->currentText(), "25");
  EXPECT_EQ(d.Cbkdtc()->currentText(), QStringLiteral("Đối xứng"));
  EXPECT_EQ(d.edDmGHK()->text(), "400");
  EXPECT_EQ(d.edDmGHN()->text(), "120");
  struct Case {
    int index;
    const char* factor;
    bool enabled;
  } const cases[] = {{0, "0.50", false}, {2, "1.00", false}, {3, "2.00", false}, {4, "", true}};
  for (const Case& c : cases) {
    d.cbLienket()->setCurrentIndex(c.index);
    EXPECT_EQ(d.edHsLK()->text(), c.factor);
    EXPECT_EQ(d.edHsLK()->isEnabled(), c.enabled);
  }
  EXPECT_EQ(d.focusWidget(), d.edHsLK());
  d.edHsLK()->setText("0");
  d.edmbn()->setFocus();
  Click(d, "BtnOK");
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai kiểu dữ liệu hệ số liên kết cột.");
  EXPECT_EQ(d.focusWidget(), d.edHsLK());
  EXPECT_EQ(m.ElementBuffer.ConcreteGrade, 0);
  d.edHsLK()->setText("-1.5");  // only 0 and text are refused
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.ElementBuffer.LengthFactorX, -1.5f);
}

// Slabs and walls hold their concrete in the table of the code in force
// (a change of code converts them with the frames): the eight grades under
// codes 1 and 3, the fifteen classes under 4 and 5 (and under the steel code
// after 4), opening on 200# or B15; the item chosen is the index stored,
// "20.0" class 7 (B20), "250" grade 3.
TEST(DesignDataDialogs, SlabsAndWallsOfferTheConcreteOfTheCodeInForce) {
  const struct {
    int code, underSteel, count;
    const char *first, *last, *opening, *chosen;
    int stored;
  } cases[] = {{kCode5574, 0, 8, "150", "600", "200", "250", 3},
               {kCode5574Bs8110, 0, 8, "150", "600", "200", "250", 3},
               {kCode356, 0, 15, "3.5", "60.0", "15.0", "20.0", 7},
               {kCode356Bs8110, 0, 15, "3.5", "60.0", "15.0", "20.0", 7},
               {kCodeSteel, kCode356, 15, "3.5", "60.0", "15.0", "20.0", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Model m;
    m.DesignCode = static_cast<std::uint8_t>(c.code);
    m.GradeCodeUnderSteel = static_cast<std::uint8_t>(c.underSteel);
    TfrmSLSanBTCT slab(m);
    TfrmSLVachBTCT wall(m);
    EXPECT_EQ(slab.windowTitle(), QStringLiteral("Số liệu thiết kế sàn BTCT."));
    EXPECT_EQ(wall.windowTitle(), QStringLiteral("Số liệu thiết kế vách BTCT."));
    for (TfrmSLSanBTCT* d : std::initializer_list<TfrmSLSanBTCT*>{&slab, &wall}) {
      EXPECT_EQ(d->cbmbt()->count(), c.count);
      EXPECT_EQ(d->cbmbt()->itemText(0), c.first);
      EXPECT_EQ(d->cbmbt()->itemText(c.count - 1), c.last);
      EXPECT_EQ(d->cbmbt()->currentText(), c.opening);
      EXPECT_EQ(d->cbnctd()->count(), 3);
      EXPECT_EQ(d->cbdkp1()->currentText(), "8");
      EXPECT_EQ(d->cbdkd()->currentText(), "6");
      EXPECT_EQ(d->eda1()->text(), "0.01");
      d->cbmbt()->setCurrentIndex(d->cbmbt()->findText(c.chosen));
    }
    Click(wall, "BtnOK");
    EXPECT_EQ(m.ShellBuffer.ShellKind, kShellWall);
    EXPECT_EQ(m.ShellBuffer.ConcreteGrade, c.stored);
    Click(slab, "BtnOK");
    EXPECT_EQ(m.ShellBuffer.ShellKind, kShellSlab);
    EXPECT_EQ(m.ShellBuffer.ConcreteGrade, c.stored);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// BS 8110 (3.12.5.3): a column's longitudinal steel is at least 0.4 % of its
// gross section, 6.40 cm2 for 40 x 40 cm. Under codes 3 and 5 the column
// dialog opens at 0.4 (it opened at the TCVN default 0.05, 0.80 cm2); a
// smaller value typed is kept as typed and shown as below the standard's;
// the TCVN codes keep 0.05 and show nothing.
TEST(DesignDataDialogs, ABs8110ColumnStartsAtTheStandardsMinimumAndLessIsShownAsBelowIt) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110, kCode5574, kCode356}) {
    SCOPED_TRACE(code);
    const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
    ScopedNoticeRecorder notices;
    Model m;
    m.DesignCode = static_cast<std::uint8_t>(code);
    TfrmSLCotBTCT d(m);
    EXPECT_EQ(d.edmnn()->text(), bs ? "0.4" : "0.05");
    EXPECT_TRUE(d.lbMinRatioNote()->text().isEmpty());
    EXPECT_TRUE(d.lbMinRatioNote()->isHidden());
    d.edmnn()->setText("0.05");
    EXPECT_EQ(d.lbMinRatioNote()->text().toStdString(),
              bs ? "Hàm lượng thép tối thiểu 0.05 % nhỏ hơn 0.4 % của BS 8110." : "");
    EXPECT_EQ(d.lbMinRatioNote()->isHidden(), !bs);
    d.edmnn()->setText("0.5");
    EXPECT_TRUE(d.lbMinRatioNote()->isHidden());
    d.edmnn()->setText("0.05");
    Click(d, "BtnOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(m.ElementBuffer.MinSteelRatio, 0.0005, 1e-9);
  }
}

// A wall's edges are designed as columns by BS 8110 under codes 3 and 5:
// the wall dialog opens at that standard's 0.4 % there (0.004 stored: a
// 20 x 300 cm edge then holds at least 0.004 x 20 x 300 = 24 cm2 where the
// TCVN default 0.05 % held 3 cm2), shows a smaller typed value as below it
// and keeps it as typed; the slab dialog and the TCVN codes keep 0.05 and
// show nothing.
TEST(DesignDataDialogs, ABs8110WallStartsAtTheStandardsMinimumAndLessIsShownAsBelowIt) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110, kCode5574, kCode356}) {
    for (const bool wall : {true, false}) {
      SCOPED_TRACE(std::to_string(code) + (wall ? " wall" : " slab"));
      const bool bs = wall && (code == kCode5574Bs8110 || code == kCode356Bs8110);
      ScopedNoticeRecorder notices;
      Model m;
      m.DesignCode = static_cast<std::uint8_t>(code);
      std::unique_ptr<TfrmSLSanBTCT> d = wall ? std::make_unique<TfrmSLVachBTCT>(m) : std::make_unique<TfrmSLSanBTCT>(m);
      EXPECT_EQ(d->edmnn()->text(), bs ? "0.4" : "0.05");
      EXPECT_TRUE(d->lbMinRatioNote()->isHidden());
      Click(*d, "BtnOK");
      EXPECT_EQ(d->result(), QDialog::Accepted);
      EXPECT_NEAR(m.ShellBuffer.MinSteelRatio, bs ? 0.004 : 0.0005, 1e-9);
      d->edmnn()->setText("0.05");
      EXPECT_EQ(d->lbMinRatioNote()->text().toStdString(),
                bs ? "Hàm lượng thép tối thiểu 0.05 % nhỏ hơn 0.4 % của BS 8110." : "");
      EXPECT_EQ(d->lbMinRatioNote()->isHidden(), !bs);
      d->edmnn()->setText("0.4");
      EXPECT_TRUE(d->lbMinRatioNote()->isHidden());
    }
  }
}

}  // namespace
}  // namespace zeb
