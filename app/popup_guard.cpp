#include "app/popup_guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace vk {

PopupGuard& PopupGuard::instance() {
  // Owned by the application object, so it goes with it.
  static QPointer<PopupGuard> guard;
  if (!guard) guard = new PopupGuard(QCoreApplication::instance());
  return *guard;
}

PopupGuard::PopupGuard(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

void PopupGuard::watch(QWidget* popup) {
  if (!isWatched(popup)) popups_.append(popup);
}

bool PopupGuard::isWatched(const QWidget* window) const {
  for (const QPointer<QWidget>& popup : popups_) {
    if (popup && popup == window) return true;
  }
  return false;
}

QList<QPointer<QWidget>> PopupGuard::visiblePopupsExcept(const QWidget* window) const {
  QList<QPointer<QWidget>> visible;
  for (const QPointer<QWidget>& popup : popups_) {
    if (popup && popup != window && popup->isVisible()) visible.append(popup);
  }
  return visible;
}

void PopupGuard::hideAll(const QList<QPointer<QWidget>>& popups) {
  for (const QPointer<QWidget>& popup : popups) {
    if (popup) popup->hide();
  }
}

bool PopupGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget) {
        pending_ = visiblePopupsExcept(widget->window());
        if (!pressing_) visibleAtPress_ = visiblePopupsExcept(nullptr);
        pressing_ = true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
      pressing_ = false;
      if (!pending_.isEmpty()) {
        // After the release has been delivered, and so after any click
        // handler that it runs.
        QTimer::singleShot(0, this, [this, popups = pending_] { hideAll(popups); });
        pending_.clear();
      }
      break;
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) break;
      const QWidget* window = widget->window();
      if (window->windowType() == Qt::Popup || window->isModal()) break;
      const QList<QPointer<QWidget>> up = visiblePopupsExcept(nullptr);
      if (up.isEmpty()) break;
      hideAll(up);
      return true;
    }
    case QEvent::WindowStateChange: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow() && !isWatched(widget)) hideAll(visiblePopupsExcept(nullptr));
      break;
    }
    case QEvent::WindowDeactivate: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow() && !isWatched(widget)) {
        // Which window takes the focus is known only once the change is done,
        // and by then a quick click into the new window may have shown a
        // pop-up of its own: only those up before the change (before the
        // press, when one is going on) are hidden.
        const QList<QPointer<QWidget>> up = pressing_ ? visibleAtPress_ : visiblePopupsExcept(nullptr);
        QTimer::singleShot(0, this, [this, up] {
          if (!isWatched(QApplication::activeWindow())) hideAll(up);
        });
      }
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace vk
