#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace zeb::testing_support {

// Takes the local-file addresses that the program hands to the desktop's
// browser while it lives, so a test sees what would have been opened.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  UrlCatcher();
  ~UrlCatcher() override;
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url);
};

}  // namespace zeb::testing_support
