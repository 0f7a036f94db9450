#pragma once
// A table model over a control-layer table (a grid users edit or a run's
// result table): the view asks for the cells it shows, so a table of
// millions of rows costs nothing until it is scrolled.
#include <QAbstractTableModel>
#include <functional>

#include "calc/common/controls/controls.h"

namespace vk::ui {

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // `commitEdit` runs a user's cell edit through the form's dispatch.
  GridModel(Table& grid, std::function<void(std::function<void()>)> dispatch, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Brings the model up to date with the grid; cheap when nothing changed.
  void sync();
  Table& grid() const { return grid_; }

 private:
  Table& grid_;
  std::function<void(std::function<void()>)> dispatch_;
  std::uint64_t seenData_ = 0;
  std::uint64_t seenAll_ = 0;
  int seenColumns_ = 0;
  int seenRows_ = 0;
};

}  // namespace vk::ui
