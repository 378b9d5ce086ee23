/*
 * Checks how help requests turn into a page and an anchor of the installed guide, and what the
 * user gets when the guide is missing or no browser answers. While a UrlCatcher is in scope, the
 * tests read the addresses it collected; its list is cleared between requests so that a count of
 * one belongs to the latest. The last test declares no catcher, so the same OpenHelp call ends in
 * the program's own HelpBrowser window instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QPushButton>
#include <QUrl>

#include <cerrno>
#include <system_error>

#include "app/help_topics.h"
#include "app/ui/file_dialog.h"
#include "app/ui/help.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "app/ui/model_view_dialogs.h"
#include "app/ui/unit_dialog.h"
#include "app_environment.h"
#include "url_catcher.h"
#include "core/model.h"
#include "core/notice.h"

namespace zeb {
namespace {

using testing_support::UrlCatcher;

// A file that cannot be opened gives an empty text, so the contains() checks of the callers fail
// on a missing page. toLocalFile leaves the fragment out, which lets an address such as
// chon.html#topic-30 be read as chon.html.
QString PageText(const QUrl& url) {
  QFile file(url.toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

const QString HelpFolderText() { return QString::fromStdString(HelpFolder(ProgramFolder()).string()); }

TEST(Help, ContentsOpensTheInstalledGuide) {
  UrlCatcher catcher;
  ScopedNoticeRecorder notices;
  TfrmMain main;
  main.action("mntgNoidung")->trigger();
  main.action("btHelp")->trigger();
  EXPECT_TRUE(notices.notices.empty());
  // Two commands, two addresses. The count is asserted first because the loop below would pass
  // without checking anything on an empty list.
  ASSERT_EQ(catcher.urls.size(), 2);
  for (const QUrl& url : catcher.urls) {
    EXPECT_EQ(url.toLocalFile(), HelpFolderText() + "/index.html");
    EXPECT_TRUE(url.fragment().isEmpty());
    // The guide in the program's language, with its pages linked.
    const QString page = PageText(url);
    EXPECT_TRUE(page.contains("Hướng dẫn sử dụng"));
    // Every menu has its page: file, view, select, combination, design,
    // drawings, foundations, the design library with its calculators,
    // materials and standards; and the road on the example building.
    for (const char* linked : {"tep-tin.html", "xem.html", "chon.html", "to-hop.html", "thiet-ke.html", "ban-ve.html",
                               "mong.html", "thu-vien.html", "vat-lieu.html", "vi-du.html", "buoc-dau.html"}) {
      EXPECT_TRUE(page.contains(QString("href=\"%1\"").arg(linked))) << linked;
      EXPECT_TRUE(QFile::exists(HelpFolderText() + "/" + linked)) << linked;
    }
  }
}

TEST(Help, EveryTopicOpensItsPageAtItsAnchor) {
  UrlCatcher catcher;
  for (const std::string& topic : HelpTopics()) {
    SCOPED_TRACE(topic);
    catcher.urls.clear();
    ASSERT_TRUE(OpenHelp(topic));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QUrl& url = catcher.urls[0];
    // The fragment and the id in the page have to agree letter for letter: topic 30 gives topic-30
    // in the address and needs id="topic-30" in the page.
    EXPECT_EQ(url.fragment(), QString::fromStdString("topic-" + topic));
    EXPECT_TRUE(PageText(url).contains(QString::fromStdString("id=\"topic-" + topic + "\"")));
  }
  // A topic the guide does not have opens its contents.
  catcher.urls.clear();
  // True here means that the guide opened, not that the topic was found.
  ASSERT_TRUE(OpenHelp("no-such-topic"));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0].toLocalFile(), HelpFolderText() + "/index.html");
  EXPECT_TRUE(catcher.urls[0].fragment().isEmpty());
}

TEST(Help, HelpButtonsOpenTheirTopic) {
  UrlCatcher catcher;
  Model model;
  TfrmChonTen byName;
  TfrmDoidv units;
  TfrmHTMoGhi files;
  const struct {
    QWidget* window;
    const char* button;
    const char* url;
  } cases[] = {
      {&byName, "BtnHelp", "chon.html#topic-30"},
      {&units, "BtnHelp", "thu-vien.html#topic-unit-conversion"},
      {&files, "bbHelp", "tep-tin.html#topic-file-dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    catcher.urls.clear();
    auto* button = c.window->findChild<QPushButton*>(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->autoDefault());  // Enter never opens the help
    button->click();
    ASSERT_EQ(catcher.urls.size(), 1);
    // The piece after the last slash keeps the fragment, so a path ending in /chon.html#topic-30
    // is compared as chon.html#topic-30, wherever the program is installed.
    EXPECT_EQ(catcher.urls[0].toString(QUrl::RemoveScheme).section('/', -1), c.url);
  }
}

TEST(Help, AMissingGuideIsToldWithTheSystemsMessage) {
  UrlCatcher catcher;
  ScopedNoticeRecorder notices;
  const std::filesystem::path folder = testing_support::FreshFolder("nohelp").toStdString();
  EXPECT_FALSE(OpenHelp("30", folder));
  EXPECT_TRUE(catcher.urls.isEmpty());
  ASSERT_EQ(notices.notices.size(), 1u);
  // The notice names the contents page, although topic 30 has its own page, chon.html. The reason
  // is the system's message for ENOENT instead of a fixed text, as its wording differs between
  // platforms.
  EXPECT_EQ(notices.notices[0], (folder / "help" / "index.html").string() + ": " +
                                    std::generic_category().message(ENOENT));
}

// No URL handler and a desktop that opens nothing (the headless platform
// has no browser and no xdg-open): the guide shows in the program's own
// window at the topic, and a second help request reuses that window.
TEST(Help, WithoutABrowserTheGuideOpensInTheProgramsOwnWindow) {
  ScopedNoticeRecorder notices;
  // Looks the windows up afresh at each call and counts those that are visible, so a closed
  // browser that still exists is left out.
  auto browsers = [] {
    QList<QTextBrowser*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->objectName() == "HelpBrowser" && b->isVisible())
        found << b;
    return found;
  };
  ASSERT_TRUE(OpenHelp("30"));
  ASSERT_EQ(browsers().size(), 1);
  QTextBrowser* window = browsers().front();
  EXPECT_EQ(window->source().toLocalFile(), HelpFolderText() + "/chon.html");
  EXPECT_EQ(window->source().fragment(), "topic-30");
  ASSERT_TRUE(OpenHelp());
  ASSERT_EQ(browsers().size(), 1);
  EXPECT_EQ(browsers().front(), window);
  EXPECT_EQ(window->source().toLocalFile(), HelpFolderText() + "/index.html");
  EXPECT_TRUE(window->toPlainText().contains("Hướng dẫn sử dụng"));
  EXPECT_TRUE(notices.notices.empty());
  window->close();
}

}  // namespace
}  // namespace zeb
