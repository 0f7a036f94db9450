#pragma once
// A picture shown scaled into its control, keeping its proportions. A click
// offers an open-file dialog to load another picture in its place (the about
// boxes' contact picture does this); the home picture switches it off.
#include <QPixmap>
#include <QWidget>

namespace vk {

class PictureControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool opensPictureDialog READ opensPictureDialog WRITE setOpensPictureDialog)

 public:
  explicit PictureControl(QWidget* parent = nullptr);

  const QPixmap& pixmap() const { return pixmap_; }
  void setPixmap(const QPixmap& pixmap);

  bool opensPictureDialog() const { return opensDialog_; }
  void setOpensPictureDialog(bool on) { opensDialog_ = on; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap pixmap_;
  bool opensDialog_ = true;
  bool pressed_ = false;
};

}  // namespace vk
