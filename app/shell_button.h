#pragma once
// The shell's push button: a rounded button whose caption may break into
// several lines (word wrap, or the program's CR line breaks), drawn in a
// caption colour that can change while the button is held down.
#include <QColor>
#include <QPushButton>

namespace vk {

class ShellButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
  Q_PROPERTY(QColor downTextColor READ downTextColor WRITE setDownTextColor)
  Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
  Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)

 public:
  explicit ShellButton(QWidget* parent = nullptr);

  QColor textColor() const { return textColor_; }
  void setTextColor(const QColor& color);
  // While held down; an invalid colour keeps textColor().
  QColor downTextColor() const { return downTextColor_; }
  void setDownTextColor(const QColor& color);
  int cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(int radius);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);

  // The caption colour as drawn now.
  QColor shownTextColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor textColor_{Qt::black};
  QColor downTextColor_;
  int cornerRadius_ = 3;
  bool wordWrap_ = false;
};

}  // namespace vk
