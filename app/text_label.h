#pragma once
// A label for the multi-line texts of the reference pages. The text keeps the
// program's own line breaks (a lone CR); each line is drawn on a fixed pitch a
// little above the font size, as the texts were laid out for a font with a
// tight line height. Colour and font come from the widget as for QLabel.
#include <QLabel>

namespace vk {

class TextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TextLabel(QWidget* parent = nullptr);

  // Distance between the baselines of two lines, in pixels.
  int linePitch() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vk
