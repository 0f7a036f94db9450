/*
 * Installs one application-wide filter that turns an unmodified Return or Enter press on a
 * focused, enabled, visible push or tool button into a click and swallows the key.
 */
#include "app/button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace vk {

namespace {

class ButtonKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries KeypadModifier, so it is allowed; with Shift, Ctrl or any other
    // modifier the key passes on.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // Pushing, not ticking: check boxes and radio buttons keep their keys.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) return false;
    if (!button->hasFocus() || !button->isEnabled() || !button->isVisible()) return false;
    // A key held down presses once.
    if (!key->isAutoRepeat()) button->click();
    // Repeats are swallowed too, so a held key neither clicks again nor reaches the button.
    return true;
  }
};

}  // namespace

void installButtonKeys(QCoreApplication& app) {
  // The static pointer makes later calls do nothing; the filter is parented to the application and
  // goes with it.
  static ButtonKeys* keys = nullptr;
  if (keys) return;
  keys = new ButtonKeys(&app);
  app.installEventFilter(keys);
}

}  // namespace vk
