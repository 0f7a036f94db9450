#include "platform/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtDebug>

namespace vk {

void QtUrlOpener::open(const QString& url) {
  // Tolerant parsing: link texts are typed by hand and may carry blanks or
  // Chinese in a mail subject; Qt percent-encodes them.
  const QUrl target(url, QUrl::TolerantMode);
  // A desktop without a browser or mail program is not worth an error box:
  // the link text is visible in the about box and can be copied.
  if (!target.isValid() || !QDesktopServices::openUrl(target)) qWarning() << "Cannot open link" << url;
}

}  // namespace vk
