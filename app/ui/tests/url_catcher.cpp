#include "url_catcher.h"

#include <QDesktopServices>

namespace zeb::testing_support {

UrlCatcher::UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
UrlCatcher::~UrlCatcher() { QDesktopServices::unsetUrlHandler("file"); }
void UrlCatcher::open(const QUrl& url) { urls << url; }

}  // namespace zeb::testing_support
