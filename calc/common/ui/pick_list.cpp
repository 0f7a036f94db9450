/*
 * Gives a grid column a drop-down editor over a fixed list of words: the editor opens on the
 * cell's word and writes the chosen word back only when it differs from the cell's text.
 */
#include "calc/common/ui/pick_list.h"

#include <QComboBox>
#include <algorithm>

namespace vk::ui {

PickListDelegate::PickListDelegate(QStringList items, QTableView* view)
    : GridCellDelegate(view), items_(std::move(items)) {}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* box = new QComboBox(parent);
  box->addItems(items_);
  return box;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (!box) return;
  // A cell that holds no word of the list opens on the first one.
  box->setCurrentIndex(std::max(0, box->findText(index.data(Qt::EditRole).toString())));
}

void PickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (!box) return;
  // An unchanged choice makes no setData call, so closing the list on the cell's own word edits
  // nothing.
  if (box->currentText() != index.data(Qt::EditRole).toString()) model->setData(index, box->currentText(), Qt::EditRole);
}

}  // namespace vk::ui
