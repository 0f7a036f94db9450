#include "calc/common/ui/grid_model.h"

#include <QColor>

#include "calc/common/numbers/text.h"
#include "calc/common/ui/input_filter.h"

namespace vk::ui {

GridModel::GridModel(Table& grid, std::function<void(std::function<void()>)> dispatch, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), dispatch_(std::move(dispatch)) {
  seenData_ = grid_.dataRevision();
  seenAll_ = grid_.revision();
  seenColumns_ = grid_.columnCount();
  seenRows_ = grid_.rowCount();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rowCount(); }
int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    auto v = grid_.cellView(index.column(), index.row());
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
  }
  if (role == Qt::TextAlignmentRole && grid_.column(index.column()).centred) return int(Qt::AlignCenter);
  if (role == Qt::ForegroundRole) {
    Color c = grid_.rowColor(index.row());
    if (c != colors::Default) return QColor::fromRgba(c);
  }
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= grid_.columnCount()) return {};
    return QString::fromStdString(grid_.column(section).header);
  }
  return section + 1;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (grid_.cellEditable(index.column(), index.row())) f |= Qt::ItemIsEditable;
  return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int c = index.column(), r = index.row();
  auto* grid = dynamic_cast<Grid*>(&grid_);  // only a grid users edit has editable cells
  if (!grid) return false;
  // The cell editors filter what is typed and pasted; a text that reaches
  // the grid by another way is filtered the same, and one too long for an
  // input leaves the cell as it was.
  const QString kept = AsAnInputKeepsIt(value.toString());
  if (kept.size() > kMaxInputLength) {
    TellTooLong(kept.size());
    return false;
  }
  const std::string text = kept.toStdString();
  dispatch_([grid, c, r, text] {
    grid->setCell(c, r, text);
    if (grid->onCellEdited) grid->onCellEdited(c, r);
  });
  return true;
}

void GridModel::sync() {
  const int rows = grid_.rowCount(), columns = grid_.columnCount();
  if (columns != seenColumns_ || rows != seenRows_) {
    // A new shape (a run's rows, a screening, new columns): the view starts over.
    beginResetModel();
    seenData_ = grid_.dataRevision();
    seenColumns_ = columns;
    seenRows_ = rows;
    endResetModel();
  } else if (grid_.dataRevision() != seenData_) {
    // Same shape, new texts or colours (an edit, a sort): the view keeps its
    // current cell, its open editor and its column widths.
    seenData_ = grid_.dataRevision();
    if (rows > 0 && columns > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
  }
  if (grid_.revision() != seenAll_ && columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
  seenAll_ = grid_.revision();
}

}  // namespace vk::ui
