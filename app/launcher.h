#pragma once
// Opens the program's secondary windows: method choosers and calculators.
//
// Each kind of window is registered once under its window class name
// ("TZKW_FRM_GBZJ1", ...) with a factory. At most one window of a kind is
// open at a time: launching a kind that is open does nothing at all (the open
// window is not raised or focused either). Closing a window, by its own button
// or by the window manager, releases it, and the next launch creates a fresh
// window with default inputs.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

namespace vk {

class Launcher {
 public:
  // Creates a new window without parent. The launcher makes it a fixed-size
  // window without title-bar buttons that is deleted on close.
  using Factory = std::function<QWidget*()>;

  Launcher() = default;
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // The program's launcher.
  static Launcher& instance();

  // Registers, or replaces, the factory of a kind of window.
  void registerWindow(const QString& className, Factory factory);
  bool isRegistered(const QString& className) const;

  // Creates the window and shows it centred on the screen, unless one of its
  // kind is open. Returns the new window, or nullptr when nothing was opened
  // (one is open already, the class is not registered, or the factory gave
  // no window).
  QWidget* launch(const QString& className);

  // The open window of this kind, if any.
  QWidget* openWindow(const QString& className) const;

  // Closes every open window that the launcher opened.
  void closeAll();

 private:
  struct Entry {
    Factory factory;
    QPointer<QWidget> window;  // cleared by QObject::destroyed
  };
  static bool isOpen(const QWidget* window);

  std::map<QString, Entry> entries_;
};

}  // namespace vk
