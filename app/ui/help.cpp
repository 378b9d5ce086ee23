#include "app/ui/help.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include <cerrno>
#include <system_error>

#include "app/help_topics.h"
#include "app/ui/launcher.h"
#include "core/notice.h"

namespace zeb {

namespace {

// The guide in a window of the program's own, for a desktop that cannot
// open it (no browser, no xdg-open): one window for the run, brought back
// to the front and moved to the page asked for.
void ShowHelpWindow(const QUrl& url) {
  static QPointer<QTextBrowser> window;
  if (window.isNull()) {
    window = new QTextBrowser;
    window->setObjectName("HelpBrowser");
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setOpenExternalLinks(true);
    window->setWindowTitle(QStringLiteral("Hướng dẫn sử dụng"));
    window->resize(900, 700);
  }
  window->setSource(url);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

bool OpenHelp(const std::string& topic) { return OpenHelp(topic, ProgramFolder()); }

bool OpenHelp(const std::string& topic, const std::filesystem::path& programFolder) {
  const std::filesystem::path index = HelpIndexPath(programFolder);
  std::error_code error;
  if (!std::filesystem::is_regular_file(index, error)) {
    ShowNotice(index.string() + ": " + std::generic_category().message(ENOENT));
    return false;
  }
  HelpPlace place = FindHelpTopic(topic).value_or(HelpPlace{"index.html", ""});
  std::filesystem::path page = HelpFolder(programFolder) / place.page;
  if (!std::filesystem::is_regular_file(page, error)) {
    page = index;
    place.anchor.clear();
  }
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  if (!place.anchor.empty()) url.setFragment(QString::fromStdString(place.anchor));
  if (!QDesktopServices::openUrl(url)) ShowHelpWindow(url);
  return true;
}

void ConnectHelp(QWidget* window, QAbstractButton* button, const std::string& topic) {
  auto* key = new QShortcut(QKeySequence::HelpContents, window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window, [topic] { OpenHelp(topic); });
  if (button != nullptr) {
    button->setEnabled(true);
    QObject::connect(button, &QAbstractButton::clicked, window, [topic] { OpenHelp(topic); });
  }
}

}  // namespace zeb
