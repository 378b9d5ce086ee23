/*
 * Builds a three-member steel model in memory and hands its members one by one to the report
 * window as beams. The lines gathered by those picks are checked by column position, then looked
 * for in the print text, and that same text is painted to a PDF. The picks must therefore come
 * before the reads of the title, lines and print text.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "design/steel/ui/member_report_window.h"

namespace zeb {
namespace {

// Element 1 a steel column, 2 a beam, 3 a rectangular steel beam, all
// selected, in T and m, two stations.
Model SteelWindowModel() {
  Model m;
  m.LengthUnit = kLengthM;
  m.ForceUnit = kForceT;
  m.DesignCode = kCodeSteel;
  // Slot 0 is a filler, so the members sit at 1 to 3, the indices the test passes to the window.
  m.Elements.resize(1);
  for (std::uint32_t k = 1; k <= 3; ++k) {
    Kpt e;
    e.Number = 10 + k;
    e.MemberKind = k == 1 ? kMemberColumn : kMemberBeam;
    e.DesignKind = kDesignSteel;
    e.Selected = 1;
    e.StationCount = 2;
    KSection s;
    s.Shape = k == 3 ? kShapeRectangle : kShapeNonPrismatic;
    s.Depth = 0.4f;
    e.Sections.assign(3, s);
    // Stations count from 1 as well: with StationCount 2, entry 0 is a filler and the stations lie
    // at 0 and 3 m. The result arrays below have the same shape.
    e.Positions = {0, 0, 3};
    e.SteelResults->SteelMaxSigma = {0, 12000, 9000};
    e.SteelResults->SteelMaxTau = {0, 2000, 1000};
    e.SteelResults->SteelSigmaRow.assign(3, ForceRow{0, 5, -40, 0, 0, 0});
    e.SteelResults->SteelTauRow.assign(3, ForceRow{3, 0, 0, 0, 0, 0});
    m.Elements.push_back(e);
  }
  return m;
}

TEST(SteelReportWindow, ListsPickedMembersOfItsKindAndPrintsTheSteelTitle) {
  const Model m = SteelWindowModel();
  EngineeringTables tables;
  TfrmQueryThanh_TKT w(m, tables);
  EXPECT_EQ(w.windowTitle().toStdString(), "Báo cáo thiết kế kiểm tra thanh.");
  EXPECT_EQ(w.labels().front(), "Phần tử");
  for (std::size_t i = 1; i <= 3; ++i) w.InTKThanhThep(kMemberBeam, i);
  EXPECT_EQ(w.windowTitle().toStdString(), "Báo cáo chi tiết cấu kiện Dầm");
  const std::vector<std::string> lines = w.lines();
  ASSERT_EQ(lines.size(), 4u) << "two beams of two stations; the column adds nothing";
  EXPECT_EQ(lines[0].substr(0, 5), "   12");
  EXPECT_EQ(lines[2].substr(13, 10), std::string(10, ' ')) << "a rectangle has no section text";
  // 12000 T/m2 = 1200 kG/cm2.
  EXPECT_EQ(lines[0].substr(23, 9), "     1200");

  const std::string text = w.printText().toStdString();
  EXPECT_NE(text.find("KET QUA KIEM TRA CAU KIEN THEP THEO TCVN 5575-91"), std::string::npos);
  EXPECT_NE(text.find(lines[3]), std::string::npos);

  const PlainTextPage page = TfrmQueryThanh::printPage();
  EXPECT_EQ(page.footer.toStdString(), "Trang %d");
  EXPECT_EQ(page.marginsInch, QMarginsF(1.5, 1.5, 1.0, 1.0));
  // Declared before the printer so that it is destroyed after it: the folder is deleted with this
  // object.
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("report.pdf"));
  SetUpPlainTextPrinter(printer, page);
  EXPECT_EQ(PaintPlainText(printer, w.printText(), page), 1);
  EXPECT_TRUE(QFileInfo(dir.filePath("report.pdf")).size() > 0);
}

}  // namespace
}  // namespace zeb
