#pragma once
// Pop-up windows of the program (the about boxes) close by themselves when
// the user turns to another window of the program:
//  - a mouse press in another window hides every visible pop-up once the
//    press is over, so a button that shows a pop-up which is already visible
//    leaves it hidden; a press inside a pop-up keeps that one open;
//  - a normal window that is minimised, maximised or restored, or loses the
//    focus to anything but a pop-up (another program included), hides them;
//  - Escape, pressed in a pop-up or in another window of the program, hides
//    them, and goes no further (a list dropped down or a dialog keeps its
//    own Escape).
// Hiding is all: a pop-up is never deleted here.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vk {

class PopupGuard : public QObject {
  Q_OBJECT
 public:
  // The guard of the running application, created on first use.
  static PopupGuard& instance();

  // Watches `popup` (a top-level window) until it is destroyed.
  void watch(QWidget* popup);
  bool isWatched(const QWidget* window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit PopupGuard(QObject* parent);
  QList<QPointer<QWidget>> visiblePopupsExcept(const QWidget* window) const;
  void hideAll(const QList<QPointer<QWidget>>& popups);

  QList<QPointer<QWidget>> popups_;
  // Pop-ups to hide when the current press is over.
  QList<QPointer<QWidget>> pending_;
  // While a mouse button is down: the pop-ups that were up when it went down.
  bool pressing_ = false;
  QList<QPointer<QWidget>> visibleAtPress_;
};

}  // namespace vk
