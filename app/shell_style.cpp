#include "app/shell_style.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vk {

QString displayText(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void setFixedFrame(QWidget* window, const QSize& clientSize) {
  window->setWindowFlags(kFixedFrameFlags);
  window->setFixedSize(clientSize);
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->size();
  const int x = area.x() + (area.width() - size.width()) / 2;
  const int y = std::max(area.y(), area.y() + (area.height() - size.height()) / 2);
  window->move(x, y);
}

void paintVerticalGradient(QWidget* widget, const QGradientStops& stops) {
  QPainter painter(widget);
  QLinearGradient gradient(0, 0, 0, widget->height());
  gradient.setStops(stops);
  painter.fillRect(widget->rect(), gradient);
}

void installFontSubstitutes() {
  static const bool installed = [] {
    QFont::insertSubstitutions(QStringLiteral("SimHei"),
                               {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    return true;
  }();
  (void)installed;
}

QFont pixelFont(int pixelSize, bool bold, const QString& family) {
  QFont font;
  if (!family.isEmpty()) font.setFamily(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace vk
