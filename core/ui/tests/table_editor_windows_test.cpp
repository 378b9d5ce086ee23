/*
 * Drives the table editors as a user would, typing into grid cells and clicking buttons, then
 * checks the tables in memory, the files on disk and the notices raised. The fixture gives each
 * test its own folder and tables loaded from it, so saving, exporting and printing stay inside
 * that folder. Where the effect on disk matters, a second EngineeringTables is loaded from the
 * same folder and compared. Printing is caught by replacing the window's preview function.
 */
#include "core/ui/table_editor_windows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>
#include <memory>

#include "core/notice.h"
#include "core/steel_sections.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class TableEditorWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    dir_ = fs::temp_directory_path() / ("zeb_editor_windows_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The folder is empty here, so t_ starts from the initial values the tests rely on, such as
    // 2300 for AI; later saves go back to this folder.
    LoadEngineeringTables(dir_, t_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  EngineeringTables t_;
};

// Builds the window class that belongs to a kind. The two kinds without a window here give
// nullptr, so a caller must not pass them on unchecked.
std::unique_ptr<TableEditorWindow> Make(TableEditorKind kind, EngineeringTables& t) {
  switch (kind) {
    case TableEditorKind::kRebar: return std::make_unique<Tfrmvlthep>(t);
    case TableEditorKind::kConcrete5574: return std::make_unique<TfrmvlbetongTCVN557491>(t);
    case TableEditorKind::kConcrete356: return std::make_unique<TfrmvlbetongTCVN3562005>(t);
    case TableEditorKind::kEqualAngle: return std::make_unique<TfrmVLThepL>(t);
    case TableEditorKind::kUnequalAngle: return std::make_unique<TfrmVLThepL1>(t);
    case TableEditorKind::kChannel: return std::make_unique<TfrmVLThepC>(t);
    case TableEditorKind::kPlateSteel:
    case TableEditorKind::kISection: break;  // windows of the Design library
  }
  return nullptr;
}

TEST_F(TableEditorWindowsTest, EachEditorShowsItsTableAndButtons) {
  const struct {
    TableEditorKind kind;
    const char* title;
    int rows;
    const char* firstRow;  // the cells of columns 0 and 1
    const char* firstValue;
    bool sections, gap;
  } cases[] = {
      {TableEditorKind::kRebar, "Bảng vật liệu thép - Đơn vị kg-cm.", 8, "AI", "2300", false, false},
      {TableEditorKind::kConcrete5574, "Bảng vật liệu bê tông theo TCVN5574-1991 (Đơn vị kg-cm).", 8, "150#", "65.0",
       false, false},
      {TableEditorKind::kConcrete356, "Bảng vật liệu bê tông theo TCVN356-2005 (Đơn vị kg-cm).", 15, "B3.5", "21.0",
       false, false},
      {TableEditorKind::kEqualAngle, "Bảng vật liệu thép góc đều cạnh.", 84, "20x3", "20.00", true, true},
      {TableEditorKind::kUnequalAngle, "Bảng vật liệu thép góc không đều cạnh.", 53, "25x16x3", "25.00", true, true},
      {TableEditorKind::kChannel, "Bảng thép C định hình.", 22, "5", "54.20", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto w = Make(c.kind, t_);
    w->show();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
    // Stops the test on a wrong row count, since item() gives a null pointer for a cell that does
    // not exist.
    ASSERT_EQ(w->grid->rowCount(), c.rows);
    EXPECT_EQ(w->grid->columnCount(), static_cast<int>(EditorSpec(c.kind).headings.size()));
    EXPECT_EQ(w->grid->horizontalHeaderItem(0)->text().toStdString(), EditorSpec(c.kind).headings[0]);
    EXPECT_EQ(w->grid->item(0, 0)->text(), QString::fromUtf8(c.firstRow));
    EXPECT_EQ(w->grid->item(0, 1)->text(), QString::fromUtf8(c.firstValue));
    // Column 0 holds the row's name: it can be edited for sections, but is fixed for the
    // reinforcement and concrete tables.
    EXPECT_EQ(w->grid->item(0, 0)->flags().testFlag(Qt::ItemIsEditable), c.sections);
    EXPECT_EQ(w->btGhiSTD != nullptr, c.sections);
    EXPECT_EQ(w->btGhi->text(), QStringLiteral("&Ghi"));
    EXPECT_EQ(w->btMacdinh->text(), QStringLiteral("&Mặc định"));
    EXPECT_EQ(w->btIn->text(), QStringLiteral("&In"));
    EXPECT_EQ(w->btKetthuc->text(), QStringLiteral("&Kết thúc"));
    ASSERT_EQ(w->cbGap != nullptr, c.gap);
    if (c.gap) {
      EXPECT_EQ(w->cbGap->count(), 10);
      EXPECT_EQ(w->cbGap->currentText(), "6");
      EXPECT_EQ(w->cbGap->itemText(9), "25");
      auto* label = w->findChild<QLabel*>();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), QStringLiteral("Bản mã mm"));
    }
    // Every row, the last included, can be brought into view and edited.
    const int last = c.rows - 1;
    w->grid->scrollToItem(w->grid->item(last, 1));
    // visualItemRect is in viewport coordinates, so the cell is fully visible when the viewport's
    // own rectangle contains it.
    const QRect cell = w->grid->visualItemRect(w->grid->item(last, 1));
    EXPECT_TRUE(w->grid->viewport()->rect().contains(cell)) << last;
    EXPECT_TRUE(w->grid->item(last, 1)->flags().testFlag(Qt::ItemIsEditable));
    // The window is no larger than the screen it opens on.
    EXPECT_LE(w->width(), 1600);
  }
}

TEST_F(TableEditorWindowsTest, SaveThenReloadShowsTheTypedStrength) {
  ScopedNoticeRecorder notices;
  {
    TfrmvlbetongTCVN557491 w(t_);
    ASSERT_EQ(w.grid->item(1, 0)->text(), "200#");
    w.grid->item(1, 1)->setText("100");
    w.btGhi->click();
  }
  // Reading into fresh tables proves that the value reached the file and not just t_. The typed
  // "100" comes back as "100.0" because the grid shows this column with one decimal.
  EngineeringTables back;
  LoadEngineeringTables(dir_, back);
  TfrmvlbetongTCVN557491 again(back);
  EXPECT_EQ(again.grid->item(1, 1)->text(), "100.0");
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(TableEditorWindowsTest, ACellStillBeingTypedInIsSaved) {
  TfrmVLThepL w(t_);
  w.show();
  // Making the cell current opens its line edit. Text typed there is not yet in the grid item, so
  // saving has to take it over first. Grid rows count from 0 and table rows from 1, hence row 2 is
  // EqualAngleTable[3].
  w.grid->setCurrentCell(2, 7);
  auto* editor = w.grid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("5.5");
  w.btGhi->click();  // as by its shortcut: the editor keeps the focus
  EngineeringTables back;
  LoadEngineeringTables(dir_, back);
  EXPECT_DOUBLE_EQ(back.EqualAngleTable[3].Jx, 5.5);
}

TEST_F(TableEditorWindowsTest, FinishAppliesAndClosesTheTitleBarAppliesNothing) {
  {
    TfrmVLThepC w(t_);
    w.show();
    w.grid->item(0, 9)->setText("30");
    // close() takes the way of the title bar: the typed 30 is dropped and the table keeps 26.1.
    w.close();
    EXPECT_DOUBLE_EQ(t_.ChannelTable[1].Jx, 26.1);
  }
  // A second window on the same t_, which the first one left unchanged, so the 30 found below can
  // only come from the finish button.
  TfrmVLThepC w(t_);
  w.show();
  w.grid->item(0, 9)->setText("30");
  w.btKetthuc->click();
  EXPECT_DOUBLE_EQ(t_.ChannelTable[1].Jx, 30);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TableEditorWindowsTest, ARefusedCellShowsTheKeptValueAndTheWindowStays) {
  ScopedNoticeRecorder notices;
  Tfrmvlthep w(t_);
  w.show();
  w.grid->item(1, 2)->setText("12x");  // tensile strength of AII
  w.btKetthuc->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.grid->item(1, 2)->text(), "2800");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], std::string(kRefusedCellsHeader) + "\nAII - Cường độ kéo");
  // The refused cell now holds 2800 again, so the whole grid is valid and the same button closes
  // the window.
  w.btKetthuc->click();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TableEditorWindowsTest, DefaultsRefillTheGrid) {
  Tfrmvlthep rebar(t_);
  rebar.grid->item(0, 1)->setText("1");
  rebar.grid->item(4, 1)->setText("1");
  // The default for AI is 2200 and not the 2300 the table opens with, so this shows that defaults
  // were set and not merely the loaded values shown again.
  rebar.btMacdinh->click();
  EXPECT_EQ(rebar.grid->item(0, 1)->text(), "2200");
  EXPECT_EQ(rebar.grid->item(4, 1)->text(), "1");  // AIV is not among the three groups
  TfrmVLThepL1 angles(t_);
  // Grid row 52 is the last of the 53 sections. Its typed name must give way to the name in the
  // table, so the defaults of a section editor cover column 0 too.
  angles.grid->item(52, 0)->setText("X");
  angles.btMacdinh->click();
  EXPECT_EQ(angles.grid->item(52, 0)->text().toStdString(), t_.UnequalAngleTable[53].Name);
}

TEST_F(TableEditorWindowsTest, StaadExportTakesTheChosenGap) {
  TfrmVLThepL1 w(t_);
  w.show();
  w.cbGap->setCurrentIndex(2);  // 10 mm
  // The export stores the chosen gap in t_.GussetGap and writes its file into the folder the
  // tables were loaded from.
  w.btGhiSTD->click();
  EXPECT_DOUBLE_EQ(t_.GussetGap, 10);
  EXPECT_TRUE(fs::exists(dir_ / "THEPLKD.ST2"));
}

// Prints what the preview would show into a PDF, as the preview's print does.
struct PdfPreview {
  fs::path file;
  int calls = 0;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  int pages = 0;
  void operator()(QWidget*, const QString& text, const PlainTextPage& page) {
    ++calls;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    SetUpPlainTextPrinter(printer, page);
    // Read back from the printer and not from page, so the test sees the orientation that really
    // reached the printer.
    orientation = printer.pageLayout().orientation();
    pages = PaintPlainText(printer, text, page);
  }
};

TEST_F(TableEditorWindowsTest, PrintGoesToThePreviewInTheEditorsOrientation) {
  ScopedNoticeRecorder notices;
  for (const auto& [kind, orientation] :
       {std::pair{TableEditorKind::kConcrete356, QPageLayout::Portrait},
        std::pair{TableEditorKind::kEqualAngle, QPageLayout::Landscape}}) {
    auto w = Make(kind, t_);
    PdfPreview pdf;
    pdf.file = dir_ / "print.pdf";
    // Both passes use one file name; without this the size check could be met by the PDF of the
    // pass before.
    fs::remove(pdf.file);
    // std::function stores a copy of what it is given. The lambda refers to pdf, so calls and
    // pages are counted in the object checked below.
    w->preview = [&pdf](QWidget* o, const QString& text, const PlainTextPage& page) { pdf(o, text, page); };
    w->btIn->click();
    EXPECT_EQ(pdf.calls, 1);
    EXPECT_EQ(pdf.orientation, orientation);
    EXPECT_GE(pdf.pages, 1);
    EXPECT_GT(fs::file_size(pdf.file), 1000u);
  }
  // The file missing: its message, and nothing shown.
  fs::remove(dir_ / kChannelFile);
  // Printing works from the table file on disk: t_ still holds the channels and the grid is
  // filled, yet without the file nothing is previewed.
  TfrmVLThepC w(t_);
  int calls = 0;
  w.preview = [&calls](QWidget*, const QString&, const PlainTextPage&) { ++calls; };
  w.btIn->click();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không tìm thấy tệp tin " + (dir_ / "thepC.dat").string()});
}

}  // namespace
}  // namespace zeb
