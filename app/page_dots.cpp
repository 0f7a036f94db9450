/*
 * Draws the page dots centred in the widget and maps clicks back to indices. setCurrentIndex is
 * the single path that changes the index: next, previous and a click all go through it, and only
 * it emits currentChanged.
 */
#include "app/page_dots.h"

#include <QMouseEvent>
#include <QPainter>

namespace vk {

namespace {
constexpr int kDotSize = 8;
constexpr int kDotPitch = 20;  // centre to centre
// A dot is small; accept a press anywhere in its share of the strip.
constexpr int kHitMargin = (kDotPitch - kDotSize) / 2;
}  // namespace

PageDots::PageDots(QWidget* parent) : QWidget(parent) {}

void PageDots::setItems(std::vector<Item> items) {
  items_ = std::move(items);
  // An index that no longer fits goes back to 0 without emitting currentChanged.
  if (current_ >= count()) current_ = 0;
  update();
}

void PageDots::setCurrentIndex(int index) {
  if (index < 0 || index >= count() || index == current_) return;
  current_ = index;
  update();
  emit currentChanged(index);
}

void PageDots::next() { setCurrentIndex(current_ + 1); }

void PageDots::previous() { setCurrentIndex(current_ - 1); }

QRect PageDots::dotRect(int index) const {
  // For six dots the row is 5 × 20 + 8 = 108 pixels wide; in a 200-pixel widget dot 0 starts at x
  // 46 and dot 2 at 86.
  const int rowWidth = (count() - 1) * kDotPitch + kDotSize;
  const int left = (width() - rowWidth) / 2 + index * kDotPitch;
  return QRect(left, (height() - kDotSize) / 2, kDotSize, kDotSize);
}

int PageDots::dotAt(const QPoint& pos) const {
  for (int i = 0; i < count(); ++i) {
    if (dotRect(i).adjusted(-kHitMargin, -kHitMargin, kHitMargin, kHitMargin).contains(pos)) return i;
  }
  return -1;
}

void PageDots::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count(); ++i) {
    const bool current = i == current_;
    painter.setPen(QPen(QColor(0x11, 0x5D, 0xD9), 1));
    painter.setBrush(current ? QColor(0x11, 0x5D, 0xD9) : QColor(0xC8, 0xD4, 0xE8));
    // Inset by half a pixel so that the 1-pixel outline stays inside the dot's rectangle.
    painter.drawEllipse(QRectF(dotRect(i)).adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void PageDots::mousePressEvent(QMouseEvent* event) {
  const int index = event->button() == Qt::LeftButton ? dotAt(event->position().toPoint()) : -1;
  // A miss or another button is ignored, so the press passes on to the parent widget.
  if (index < 0) {
    event->ignore();
    return;
  }
  setCurrentIndex(index);
}

}  // namespace vk
