#include "app/launcher.h"

#include "app/shell_style.h"

namespace vk {

Launcher& Launcher::instance() {
  static Launcher launcher;
  return launcher;
}

void Launcher::registerWindow(const QString& className, Factory factory) {
  entries_[className].factory = std::move(factory);
}

bool Launcher::isRegistered(const QString& className) const {
  const auto it = entries_.find(className);
  return it != entries_.end() && it->second.factory;
}

// A closed window is hidden at once but deleted only when control returns to
// the event loop; from the moment it is hidden it no longer counts as open.
bool Launcher::isOpen(const QWidget* window) { return window && !window->isHidden(); }

QWidget* Launcher::launch(const QString& className) {
  const auto it = entries_.find(className);
  if (it == entries_.end() || !it->second.factory) return nullptr;
  Entry& entry = it->second;
  if (isOpen(entry.window)) return nullptr;
  // A window hidden without being closed would linger unreachable.
  if (entry.window) entry.window->deleteLater();

  QWidget* window = entry.factory();
  if (!window) return nullptr;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlags(kFixedFrameFlags);
  if (window->minimumSize() != window->maximumSize()) window->setFixedSize(window->size());
  centreOnScreen(window);
  entry.window = window;
  window->show();
  window->activateWindow();
  return window;
}

QWidget* Launcher::openWindow(const QString& className) const {
  const auto it = entries_.find(className);
  if (it == entries_.end() || !isOpen(it->second.window)) return nullptr;
  return it->second.window;
}

void Launcher::closeAll() {
  for (auto& [name, entry] : entries_) {
    QWidget* window = entry.window;
    if (!window) continue;
    window->close();
    // Ending the program asks nothing: a window that refuses to close goes too.
    if (!window->isHidden()) {
      window->hide();
      window->deleteLater();
    }
  }
}

}  // namespace vk
