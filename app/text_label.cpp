/*
 * Draws the label's text itself, line by line, on a fixed pitch of 1.15 times the font's pixel
 * size instead of QLabel's layout. The block of lines is placed by the label's alignment, mirrored
 * for right-to-left layouts.
 */
#include "app/text_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "app/shell_style.h"

namespace vk {

namespace {
constexpr double kLinePitchFactor = 1.15;
}

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {}

int TextLabel::linePitch() const {
  // QFontInfo gives the pixel size actually used: a 16-pixel font gives 16 × 1.15 = 18.4, rounded
  // to 18.
  return static_cast<int>(std::lround(QFontInfo(font()).pixelSize() * kLinePitchFactor));
}

void TextLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));

  const QStringList lines = displayText(text()).split(QLatin1Char('\n'));
  const QRect area = contentsRect();
  const int pitch = linePitch();
  const int blockHeight = pitch * static_cast<int>(lines.size());
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());

  int top = area.top();
  if (align & Qt::AlignBottom) {
    top = area.bottom() + 1 - blockHeight;
  } else if (align & Qt::AlignVCenter) {
    // A block taller than the area gets a top above it; TextDontClip keeps the overflowing lines
    // drawn.
    top = area.top() + (area.height() - blockHeight) / 2;
  }
  const int horizontal = static_cast<int>(align & Qt::AlignHorizontal_Mask);
  for (const QString& line : lines) {
    painter.drawText(QRect(area.left(), top, area.width(), pitch),
                     horizontal | Qt::AlignVCenter | Qt::TextDontClip, line);
    top += pitch;
  }
}

}  // namespace vk
