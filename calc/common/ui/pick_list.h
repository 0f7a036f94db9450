#pragma once
// Edits a grid cell whose column offers a fixed list of words (a weathering
// grade, an integrity grade): the editor is a drop-down list of them, and
// the chosen word becomes the cell's text.
#include <QStringList>

#include "calc/common/ui/grid_tabs.h"

namespace vk::ui {

class PickListDelegate : public GridCellDelegate {
  Q_OBJECT
 public:
  PickListDelegate(QStringList items, QTableView* view);
  const QStringList& items() const { return items_; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  QStringList items_;
};

}  // namespace vk::ui
