/*
 * Checks the node reaction window and the factor table window through the texts in their grids and
 * the PDF files they print. Small models are built with values that tell row and column apart, so
 * a misplaced cell shows up as a wrong text. The reaction window uses up the Picked marks when it
 * fills its grid, so they must be set before each filling that should list foundations. The factor
 * table is read without being shown, so its load groups go into the model before the window is
 * made.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>

#include "combination/combination_input.h"
#include "combination/ui/factor_table_window.h"
#include "combination/ui/grid_printing.h"
#include "combination/ui/node_reaction_window.h"
#include "core/notice.h"

namespace zeb {
namespace {

// A cell without an item reads as an empty text, so a comparison with "" accepts both a missing
// item and a blank one.
QString Text(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text() : QString();
}

// Joints numbered 11, 22, 33, ...; a foundation on each, its reaction row q
// holding q*10 + c + 0.125 in component c.
Model ReactionModel(int componentCount, int foundations) {
  Model model;
  model.ComponentCount = componentCount;
  // Entry 0 of both lists is a placeholder; joints and foundations count from 1, hence the extra
  // entry.
  model.Nodes.resize(static_cast<std::size_t>(foundations) + 1);
  model.Foundations.resize(static_cast<std::size_t>(foundations) + 1);
  for (int f = 1; f <= foundations; ++f) {
    model.Nodes[static_cast<std::size_t>(f)].Number = static_cast<std::uint32_t>(11 * f);
    KMong& foundation = model.Foundations[static_cast<std::size_t>(f)];
    // Joint is the position in Nodes, not the number shown: foundation 2 points at node 2, whose
    // Number 22 appears in the grid.
    foundation.Joint = f;
    // An eighth is exact in a float, so rounding to two decimals meets a true tie: row 6,
    // component 5 holds 60 + 5 + 0.125 = 65.125 and is shown as 65.13.
    for (int q = 1; q <= kFoundationSlots; ++q)
      for (int c = 0; c < 6; ++c)
        foundation.ReactionRows[static_cast<std::size_t>(q)][static_cast<std::size_t>(c)] = q * 10 + c + 0.125f;
  }
  return model;
}

TEST(NodeReactionWindow, ListsPickedFoundationsOnceAndClearsThePicks) {
  Model model = ReactionModel(3, 3);
  model.Foundations[2].Picked = 1;
  model.Foundations[3].Picked = 1;
  TfrmQueryNut_PL window(model);
  window.FormShow();
  const QTableWidget& grid = *window.AdNutPL();

  // Two picked foundations take six rows each with three components. A wrong count ends the test
  // here, before cells are read by position.
  ASSERT_EQ(grid.rowCount(), 12);
  EXPECT_EQ(Text(grid, 0, 0), "22");
  EXPECT_EQ(Text(grid, 6, 0), "33");
  for (int r : {1, 5, 7, 11}) EXPECT_EQ(Text(grid, r, 0), "") << r;
  EXPECT_EQ(Text(grid, 0, 1), "10.13");   // row 1, FX: 10.125 rounds away from zero
  EXPECT_EQ(Text(grid, 5, 6), "65.13");   // row 6, MZ
  EXPECT_EQ(Text(grid, 11, 3), "62.13");  // second foundation, row 6, FZ
  for (int r = 0; r < grid.rowCount(); ++r) EXPECT_NE(Text(grid, r, 0), "11");
  for (std::size_t f = 1; f <= 3; ++f) EXPECT_EQ(model.Foundations[f].Picked, 0) << f;

  // The first filling reset the marks, so this one finds nothing picked and leaves a single blank
  // row.
  window.FormShow();
  ASSERT_EQ(grid.rowCount(), 1);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Text(grid, 0, c), "") << c;
}

TEST(NodeReactionWindow, SpaceModelTakesTwelveRowsPerFoundation) {
  Model model = ReactionModel(6, 1);
  model.Foundations[1].Picked = 1;
  TfrmQueryNut_PL window(model);
  window.show();  // showing fills the grid
  const QTableWidget& grid = *window.AdNutPL();
  ASSERT_EQ(grid.rowCount(), 12);
  EXPECT_EQ(grid.horizontalHeaderItem(6)->text(), "MZ");
  EXPECT_EQ(Text(grid, 0, 0), "11");
  // Grid row 11 is reaction row 12, and column 1 is component 0: 12 * 10 + 0 + 0.125 = 120.125.
  EXPECT_EQ(Text(grid, 11, 1), "120.13");
  EXPECT_EQ(model.Foundations[1].Picked, 0);
}

TEST(GridPrinting, WritesPdfPagesAndRefusesAFolderThatIsMissing) {
  Model model = ReactionModel(6, 40);
  // Entry 0 is marked too, yet the grid has 40 * 12 = 480 rows, so the placeholder is not listed.
  for (KMong& f : model.Foundations) f.Picked = 1;
  TfrmQueryNut_PL window(model);
  window.FormShow();
  ASSERT_EQ(window.AdNutPL()->rowCount(), 480);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("phanluc.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  const int pages = window.PrintTo(printer);
  EXPECT_GT(pages, 1);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_GT(pdf.size(), 1000);
  EXPECT_TRUE(pdf.read(5) == "%PDF-");

  // The subfolder is never created, so the file cannot be opened. Printing then reports 0 pages
  // and gives exactly one notice, which names the path.
  QPrinter nowhere(QPrinter::HighResolution);
  nowhere.setOutputFormat(QPrinter::PdfFormat);
  nowhere.setOutputFileName(folder.filePath("missing/phanluc.pdf"));
  ScopedNoticeRecorder notices;
  EXPECT_EQ(window.PrintTo(nowhere), 0);
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Không ghi được tệp tin " + nowhere.outputFileName().toStdString()});
}

Model FactorModel() {
  Model model;
  model.LoadCaseCount = 3;
  // Names run to index 4 while LoadCaseCount is 3: the last one lies past the load cases and must
  // not become a column.
  model.LoadCaseNames.resize(5);
  model.LoadCaseNames[1].Name = "TT";
  model.LoadCaseNames[2].Name = "HT";
  model.LoadCaseNames[3].Name = "GX";
  model.LoadCaseNames[4].Name = "COMB1";
  return model;
}

TEST(FactorTableWindow, LoadCaseHeadingsGroupRowsAndRootSumCells) {
  Model model = FactorModel();
  {
    // Without load groups the table keeps its headings' columns, one for the group number and
    // three for the load cases, over one blank row.
    Tfrmbanghsth empty(model);
    const QTableWidget& grid = *empty.AdTenhsth();
    ASSERT_EQ(grid.columnCount(), 4);
    ASSERT_EQ(grid.rowCount(), 1);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Text(grid, 0, c), "") << c;
  }

  Knhomtai first;
  AddDirectTerm(first, 1, 1.0f, true);
  Knhomtai second;
  AddDirectTerm(second, 2, 0.9f, true);
  // A term added with false is shown with an asterisk, and the group factor acts on it: 1.2 * -1
  // gives "*-1.20". The direct 0.9 of the same group stays "0.90".
  AddDirectTerm(second, 3, 1.2f, false);
  AddDirectTerm(second, 4, 1.0f, true);  // the analysis program's combination: no column
  second.GroupFactor = -1;
  // Entry 0 is a placeholder, so two groups make two rows, numbered 1 and 2.
  model.LoadGroups = {Knhomtai{}, first, second};
  Tfrmbanghsth window(model);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tên các trường hợp tải và hệ số."));
  const QTableWidget& grid = *window.AdTenhsth();
  ASSERT_EQ(grid.columnCount(), 4);
  ASSERT_EQ(grid.rowCount(), 2);
  const char* headings[] = {"", "TT", "HT", "GX"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.horizontalHeaderItem(c)->text(), headings[c]) << c;
  EXPECT_EQ(Text(grid, 0, 0), "1");
  EXPECT_EQ(Text(grid, 0, 1), "1.00");
  EXPECT_EQ(Text(grid, 1, 0), "2");
  // Group 2 has no term for this load case, so the cell is blank and not "0.00".
  EXPECT_EQ(Text(grid, 1, 1), "");
  EXPECT_EQ(Text(grid, 1, 2), "0.90");
  EXPECT_EQ(Text(grid, 1, 3), "*-1.20");
  EXPECT_FALSE(grid.item(1, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.item(1, 3)->flags() & Qt::ItemIsEditable);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("heso.pdf"));
  EXPECT_EQ(window.PrintTo(printer), 1);
  EXPECT_GT(QFile(printer.outputFileName()).size(), 1000);
}

}  // namespace
}  // namespace zeb
