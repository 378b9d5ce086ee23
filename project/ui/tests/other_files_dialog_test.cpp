/*
 * Checks how the dialog proposes an analysis output and a combination result path from the model,
 * and when it writes them back. The dialogs are never shown: fields are read and buttons clicked
 * directly, then result() and the model tell the outcome. The model is the only thing carried from
 * one dialog to the next, and it must stay unchanged until OK. File browsing goes through a lambda
 * in place of a real file dialog, and the last test covers the conversion of the filter text to
 * Qt's form.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <fstream>

#include "project/ui/other_files_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

// Keeps the list's order, so comparing the result checks the sequence of the outputs as well as
// their names.
QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int k = 0; k < list->count(); ++k) items << list->itemText(k);
  return items;
}

Model PathModel(int source, const std::string& modelPath, const std::string& analysisPath) {
  Model m;
  m.SourceProgram = static_cast<std::uint8_t>(source);
  m.ModelPath = modelPath;
  m.AnalysisDataPath = analysisPath;
  return m;
}

TEST(OtherFilesDialog, OffersTheOutputsOfTheSourceProgram) {
  const struct {
    const char* name;
    int source;
    const char* model;
    const char* analysis;
    QStringList items;
    const char* shown;
  } cases[] = {
      {"SAP90", 1, "/p/Nha.SAP", "/p/Nha.F3F", {"/p/Nha.F3F"}, "/p/Nha.F3F"},
      {"STAAD, no output yet", 2, "/p/Nha.std", "", {"/p/Nha.ANL"}, "/p/Nha.ANL"},
      {"SAP2000 output elsewhere", 4, "/c/M.S2K", "/d/A/B.OUT", {"/c/M.OUT", "/c/M.TXT", "/d/A/B.OUT"}, "/d/A/B.OUT"},
      {"SAP2000 text output", 4, "/c/M.S2K", "/c/M.TXT", {"/c/M.OUT", "/c/M.TXT"}, "/c/M.TXT"},
      {"SAP2000 output in its own case", 4, "/c/M.S2K", "/c/m.out", {"/c/M.OUT", "/c/m.out", "/c/M.TXT"}, "/c/m.out"},
      {"SAP90 output chosen before", 1, "/p/Nha.SAP", "/q/Khac.f3f", {"/p/Nha.F3F", "/q/Khac.f3f"}, "/q/Khac.f3f"},
      {"database source keeps its file", 5, "/p/Khung.mdb", "/p/Khung.mdb", {}, "/p/Khung.mdb"},
      {"QIX without output", 3, "/p/Khung.qix", "", {}, "CBTFNL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh model for each case, since OK below writes into it.
    Model m = PathModel(c.source, c.model, c.analysis);
    TfrmTeptin d(m);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Số liệu tổ hợp nội lực."));
    EXPECT_EQ(d.edtfsl()->text(), c.model);
    EXPECT_FALSE(d.edtfsl()->isEnabled());
    // An output elsewhere goes behind the proposed names, as "/d/A/B.OUT" does, while one
    // differing only in case, "/c/m.out", stands right after "/c/M.OUT".
    EXPECT_EQ(Items(d.cbtfnl()), c.items);
    // The shown text need not be a list item: source 5 has an empty list yet shows its database
    // path.
    EXPECT_EQ(d.cbtfnl()->currentText(), c.shown);
    EXPECT_EQ(m.AnalysisDataPath, c.analysis);  // nothing stored by showing
    Click(d, "btDongy");
    // OK stores the proposal even if nobody touched it: for STAAD the empty path becomes
    // "/p/Nha.ANL".
    EXPECT_EQ(m.AnalysisDataPath, c.shown);
  }
}

TEST(OtherFilesDialog, TheOutputBesideTheModelIsFoundInItsOwnCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string dir = folder.path().toStdString();
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // dialog looks for it.
  std::ofstream(dir + "/khung.out") << "output\n";
  Model m = PathModel(4, dir + "/Khung.S2K", "");
  TfrmTeptin d(m);
  // The existing "khung.out" takes the place of "Khung.OUT"; no text output exists, so that entry
  // keeps the model's spelling.
  EXPECT_EQ(Items(d.cbtfnl()), (QStringList{QString::fromStdString(dir + "/khung.out"),
                                            QString::fromStdString(dir + "/Khung.TXT")}));
  EXPECT_EQ(d.cbtfnl()->currentText(), QString::fromStdString(dir + "/khung.out"));
}

TEST(OtherFilesDialog, OkStoresThePathsAsTyped) {
  Model m = PathModel(4, "/Du An/Khung Nha.S2K", "/Du An/Khung Nha.OUT");
  TfrmTeptin d(m);
  // No result path was given to the model, so the field proposes the base name with ".th".
  EXPECT_EQ(d.edtfkqth()->text(), "/Du An/Khung Nha.th");
  d.cbtfnl()->setEditText("/Ket Qua/khung nha.Out");
  d.edtfkqth()->setText("/Ket Qua/To hop.th");
  Click(d, "btDongy");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.AnalysisDataPath, "/Ket Qua/khung nha.Out");
  EXPECT_EQ(m.CombinationResultPath, "/Ket Qua/To hop.th");

  // A second dialog on the same model must show the stored paths, not propose "/Du An/Khung
  // Nha.th" again.
  TfrmTeptin again(m);
  EXPECT_EQ(again.edtfkqth()->text(), "/Ket Qua/To hop.th");
  EXPECT_EQ(again.cbtfnl()->currentText(), "/Ket Qua/khung nha.Out");
}

TEST(OtherFilesDialog, BrowsingFillsTheFieldsAndCancelStoresNothing) {
  const struct {
    int source;
    QString filter;
  } cases[] = {
      {1, QStringLiteral("  Tệp tin NL SAP90 (*.F3F)|*.F3F  | Tất cả các tệp tin (*.*)|*.*")},
      {2, QStringLiteral("  Tệp tin NL STAAD (*.ANL)|*.ANL  | Tất cả các tệp tin (*.*)|*.*")},
      {4, QStringLiteral("  Tệp tin NL SAP2000 (*.OUT)|*.OUT| Tệp tin  NL SAP2000 (*.TXT)|*.TXT| "
                         "Tất cả các tệp tin (*.*)|*.*")},
      {7, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Model m = PathModel(c.source, "/p/Nha.dat", "/p/nha.out");
    m.CombinationResultPath = "/p/Cu.th";
    TfrmTeptin d(m);
    std::vector<FileRequest> asked;
    QString answer = "/q/Moi.OUT";
    // Both locals are captured by reference: requests pile up in asked, and assigning answer later
    // changes what the next browse returns.
    d.setFileChooser([&](QWidget*, const FileRequest& r) {
      asked.push_back(r);
      return answer;
    });
    // Read before the click, because browsing replaces the text that the request should have
    // started from.
    const QString shown = d.cbtfnl()->currentText();
    d.findChild<QToolButton*>("btfkqth")->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].filter, c.filter);
    EXPECT_EQ(asked[0].path, shown);
    EXPECT_EQ(d.cbtfnl()->currentText(), "/q/Moi.OUT");

    answer = "/q/Moi.th";
    d.findChild<QToolButton*>("SpeedButton2")->click();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].caption, QStringLiteral("Mở tệp tin"));
    EXPECT_EQ(asked[1].okCaption, QStringLiteral("&Mở"));
    EXPECT_EQ(asked[1].cancelCaption, QStringLiteral("&Huỷ bỏ"));
    EXPECT_EQ(asked[1].filter, QStringLiteral("  Tệp tin kết quả tổ hợp (*.TH)|*.TH  | Tất cả các tệp tin (*.*)|*.*"));
    EXPECT_EQ(asked[1].path, "/p/Cu.th");
    EXPECT_EQ(d.edtfkqth()->text(), "/q/Moi.th");

    answer.clear();  // the file dialog cancelled: the field stays
    d.findChild<QToolButton*>("SpeedButton2")->click();
    EXPECT_EQ(d.edtfkqth()->text(), "/q/Moi.th");

    Click(d, "btHuybo");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(m.AnalysisDataPath, "/p/nha.out");
    EXPECT_EQ(m.CombinationResultPath, "/p/Cu.th");
  }
}

// Taken literally, "*.*" would miss names without a dot, so the Qt filter uses "*" for it.
TEST(OtherFilesDialog, QtFiltersListEveryFileUnderStarDotStar) {
  // Blanks around a label are trimmed but the double space inside one stays, and the pattern in
  // the label's parentheses is not repeated.
  EXPECT_EQ(QtFileFilter(QStringLiteral("  Tệp tin NL SAP2000 (*.OUT)|*.OUT| Tệp tin  NL SAP2000 (*.TXT)|*.TXT| "
                                        "Tất cả các tệp tin (*.*)|*.*")),
            QStringLiteral("Tệp tin NL SAP2000 (*.OUT);;Tệp tin  NL SAP2000 (*.TXT);;Tất cả các tệp tin (*)"));
  // A label without parentheses gets its patterns added, semicolons turn into spaces, and the
  // closing bar makes no extra entry.
  EXPECT_EQ(QtFileFilter("Bang|*.txt;*.csv|"), "Bang (*.txt *.csv)");
}

}  // namespace
}  // namespace zeb
