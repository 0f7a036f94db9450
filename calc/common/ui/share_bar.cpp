#include "calc/common/ui/share_bar.h"

#include <QPainter>
#include <algorithm>

#include "calc/common/ui/grid_tabs.h"

namespace vk::ui {

QRect ShareBarDelegate::frameIn(const QRect& cell) {
  // Low rows keep a bar of at least half their height.
  const int margin = std::min(6, cell.height() / 4);
  return cell.adjusted(3, margin, -3, -margin);
}

QRect ShareBarDelegate::filledIn(const QRect& frame, double share) {
  const double fraction = share > 0 ? std::min(share, 100.0) / 100.0 : 0.0;  // NaN: empty
  QRect filled = frame.adjusted(1, 1, 0, 0);
  filled.setWidth(static_cast<int>(fraction * (frame.width() - 1) + 0.5));
  return filled;
}

void ShareBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The cell's background and selection as usual, without its text.
  QStyleOptionViewItem base = option;
  initStyleOption(&base, index);
  SelectionByKeys(&base);
  base.text.clear();
  QStyledItemDelegate::paint(painter, base, QModelIndex());
  bool ok = false;
  const double share = index.data(Qt::DisplayRole).toString().toDouble(&ok);
  if (!ok) return;
  const QRect frame = frameIn(option.rect);
  painter->save();
  painter->setPen(QColor(0x6f, 0x8f, 0xa8));
  painter->setBrush(Qt::white);
  painter->drawRect(frame);
  painter->fillRect(filledIn(frame, share), QColor(0x1E, 0x90, 0xFF));
  painter->restore();
}

}  // namespace vk::ui
