/*
 * Paints a push button itself rather than through the style: a rounded outline filled with a
 * vertical gradient, a border that turns blue with focus, and a caption centred in the colour
 * shownTextColor() picks. Each setter stores its value and calls update(), so paintEvent() uses it
 * on the next repaint.
 */
#include "app/shell_button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/shell_style.h"

namespace vk {

// Hover events make underMouse() follow the mouse and repaint the button, which the lighter bottom
// stop of the gradient relies on.
ShellButton::ShellButton(QWidget* parent) : QPushButton(parent) { setAttribute(Qt::WA_Hover); }

void ShellButton::setTextColor(const QColor& color) {
  textColor_ = color;
  update();
}

void ShellButton::setDownTextColor(const QColor& color) {
  downTextColor_ = color;
  update();
}

void ShellButton::setCornerRadius(int radius) {
  cornerRadius_ = radius;
  update();
}

void ShellButton::setWordWrap(bool on) {
  wordWrap_ = on;
  update();
}

QColor ShellButton::shownTextColor() const {
  // Disabled wins over both colours, even while the button is held down.
  if (!isEnabled()) return QColor(Qt::gray);
  if (isDown() && downTextColor_.isValid()) return downTextColor_;
  return textColor_;
}

void ShellButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  // The half-pixel inset puts the 1-pixel outline on pixel centres, so antialiasing keeps it
  // inside rect().
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // A radius larger than half the shorter side would bend the straight edges.
  const qreal radius = std::min<qreal>(cornerRadius_, std::min(frame.width(), frame.height()) / 2);
  QPainterPath outline;
  outline.addRoundedRect(frame, radius, radius);

  QLinearGradient fill(0, 0, 0, height());
  if (isDown()) {
    fill.setColorAt(0, QColor(0xC8, 0xCE, 0xD8));
    fill.setColorAt(1, QColor(0xE4, 0xE8, 0xEE));
  } else {
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, underMouse() ? QColor(0xE6, 0xEE, 0xFA) : QColor(0xE2, 0xE5, 0xEA));
  }
  painter.fillPath(outline, fill);
  painter.setPen(QPen(hasFocus() ? QColor(0x11, 0x5D, 0xD9) : QColor(0x9A, 0xA0, 0xA8), 1));
  painter.drawPath(outline);

  painter.setFont(font());
  painter.setPen(shownTextColor());
  int flags = Qt::AlignCenter | Qt::TextDontClip;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  // displayText() turns the CR breaks into LF, the only break drawText() honours.
  painter.drawText(rect().adjusted(2, 1, -2, -1), flags, displayText(text()));
}

}  // namespace vk
