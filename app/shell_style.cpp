/*
 * Gathers the shell's window helpers: line-break conversion for drawing, fixed frames, placement
 * on the screen, gradient backgrounds and fonts. centreOnScreen() and stepAside() both measure the
 * outer frame, adding ui::frameAllowance() where the window system has not reported a frame yet.
 * Both use the primary screen when the window has no screen, and do nothing when there is none at
 * all.
 */
#include "app/shell_style.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "calc/common/ui/screen_fit.h"

namespace vk {

QString displayText(const QString& text) {
  QString shown = text;
  // CR LF must be replaced first: converting lone CRs first would turn each CR LF into two LFs and
  // add an empty line.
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
  // The window's position is that of its frame: centre the frame, title bar included.
  const QSize size = window->size().grownBy(ui::frameAllowance(window));
  const int x = area.x() + (area.width() - size.width()) / 2;
  // Only the top is clamped, so a window taller than the area keeps its title bar on screen and
  // hangs off the bottom.
  const int y = std::max(area.y(), area.y() + (area.height() - size.height()) / 2);
  window->move(x, y);
}

namespace {
// The outer rectangle of a top-level window: its frame, or its client area
// with the frame it will have.
QRect outerRect(const QWidget* window) {
  // Until the window is shown with a frame, frameGeometry() equals geometry(), so the frame is
  // added from the allowance instead.
  if (window->isVisible() && window->frameGeometry() != window->geometry()) return window->frameGeometry();
  return window->geometry().marginsAdded(ui::frameAllowance(window));
}
}  // namespace

void stepAside(QWidget* window, const QWidget* other) {
  constexpr int kGap = 8;
  const QRect mine = outerRect(window);
  const QRect theirs = outerRect(other);
  if (!mine.intersects(theirs)) return;
  QScreen* screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Left side first: with theirs.left() at 500 and a width of 300, x = 500 − 8 − 300 = 192.
  int x = theirs.left() - kGap - mine.width();
  if (x < area.left()) {
    x = theirs.right() + 1 + kGap;
    // No room on either side: the window is left where it is.
    if (x + mine.width() - 1 > area.right()) return;
  }
  // Keeps the current top, pulled inside the area; a window taller than the area ends at
  // area.top().
  const int y = std::max(area.top(), std::min(mine.top(), area.bottom() + 1 - mine.height()));
  window->move(x, y);
}

void paintVerticalGradient(QWidget* widget, const QGradientStops& stops) {
  QPainter painter(widget);
  QLinearGradient gradient(0, 0, 0, widget->height());
  gradient.setStops(stops);
  painter.fillRect(widget->rect(), gradient);
}

void installFontSubstitutes() {
  // The static initialiser registers the substitution once, however often this is called.
  static const bool installed = [] {
    QFont::insertSubstitutions(QStringLiteral("SimHei"),
                               {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    return true;
  }();
  (void)installed;
}

QFont pixelFont(int pixelSize, bool bold, const QString& family) {
  QFont font;
  // An empty family keeps the application's default font family.
  if (!family.isEmpty()) font.setFamily(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace vk
