#pragma once
// A picture shown scaled into its control, keeping its proportions. Like the
// picture controls the layout was designed with, a click offers an open-file
// dialog to load another picture, unless that is switched off.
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
