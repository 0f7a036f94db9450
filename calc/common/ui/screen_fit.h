#pragma once
// Fits a fixed-size top-level window to a screen lower than it: the window
// keeps its form's size where the screen has room for it; on a screen too low
// for it the window is as high as the screen's available area allows (less
// its frame) and its content scrolls, so nothing at its bottom is out of
// reach. The window's direct children move into the scroll area as they are.
//
// While the content scrolls, whatever takes the keyboard focus inside it is
// scrolled into view, so the user always sees the widget that gets the keys.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace vk::ui {

// What the window system adds around a top-level window: its frame once the
// window is shown and the system has said, before that the room of a common
// title bar and border.
QMargins frameAllowance(const QWidget* window);

class ScreenFit final : public QObject {
  Q_OBJECT
 public:
  // Paints the window's background on the content when it scrolls.
  using Background = std::function<void(QWidget*)>;

  // `window`'s present size is the size its form was laid out for.
  ScreenFit(QWidget* window, Background background);

  // Fits the window to the available area of the screen it is on. Runs on
  // its own when the window shows, moves or changes screen; call it when the
  // window is about to show on a screen of its own choosing.
  void fit();
  // The scroll area around the content, once the window has needed one.
  QScrollArea* scrollArea() const { return scroller_; }

  // Scrolls the least that brings each of `widgets` wholly into view, one
  // after the other, so the last one named is sure to be seen and the others
  // are where the height allows. Null or hidden widgets are passed over. The
  // same widgets are kept in view when the window's height changes.
  void keepInView(std::initializer_list<QWidget*> widgets);
  // Whether the view shows `first` and `last` together, from the top of the
  // one to the bottom of the other, as keepInView would bring them in.
  bool fitTogether(const QWidget* first, const QWidget* last) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void wrapInScrollArea();
  void followFocus(QWidget* old, QWidget* now);
  void scrollTo(QWidget* widget);
  // Where `widget` lies in the content, with the room kept around it in view.
  QRect placeInView(const QWidget* widget) const;
  void reapply();

  QWidget* window_;
  Background background_;
  QSize formSize_;
  QPointer<QScrollArea> scroller_;
  QPointer<QWidget> content_;
  std::vector<QPointer<QWidget>> inView_;
};

}  // namespace vk::ui
