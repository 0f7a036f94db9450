#pragma once
// Draws a grid column whose cells hold a share on the 0 … 100 scale as a bar
// across the cell; a cell that is not a number ("-", empty) stays blank.
#include <QStyledItemDelegate>

namespace vk::ui {

class ShareBarDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The part of `cell` the bar's frame takes, and the filled part for `share`.
  static QRect frameIn(const QRect& cell);
  static QRect filledIn(const QRect& frame, double share);
};

}  // namespace vk::ui
