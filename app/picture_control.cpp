/*
 * Paints its pixmap scaled and centred, and on a left click, if allowed, loads a replacement
 * chosen in an open-file dialog.
 */
#include "app/picture_control.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>

namespace vk {

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

void PictureControl::setPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureControl::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A 192 × 280 picture in a 100 × 100 control becomes 68 × 100 (100 × 192 / 280, truncated),
  // drawn from x 16.
  const QSize shown = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
  painter.drawPixmap(target, pixmap_);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  // Any press resets the flag, so a right press after a left press cancels the click.
  pressed_ = event->button() == Qt::LeftButton;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  // Counts as a click only if the left button went down here and is released inside the control.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (!click || !opensDialog_) return;
  const QString file = QFileDialog::getOpenFileName(
      this, QString(), QString(), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.ico)"));
  // A cancelled dialog or a file that does not load as an image keeps the current picture.
  if (file.isEmpty()) return;
  const QPixmap loaded(file);
  if (!loaded.isNull()) setPixmap(loaded);
}

}  // namespace vk
