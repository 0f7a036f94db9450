#pragma once
// The main window's page selector: one dot per page, the current one filled.
// A click on a dot chooses its page. Only a change of the index is reported.
#include <QString>
#include <QWidget>
#include <vector>

namespace vk {

class PageDots : public QWidget {
  Q_OBJECT
 public:
  struct Item {
    QString name;  // object name of the page's tab item
    QString text;  // its caption; dots do not show it
  };

  explicit PageDots(QWidget* parent = nullptr);

  void setItems(std::vector<Item> items);
  int count() const { return static_cast<int>(items_.size()); }
  const Item& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

  int currentIndex() const { return current_; }
  // An index outside the pages, or the current one, changes nothing.
  void setCurrentIndex(int index);
  // Step to the neighbouring page (no wrap-around).
  void next();
  void previous();

  // Where dot `index` is drawn, in widget coordinates.
  QRect dotRect(int index) const;

 signals:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int dotAt(const QPoint& pos) const;

  std::vector<Item> items_;
  int current_ = 0;
};

}  // namespace vk
