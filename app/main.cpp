// Vendrik: rock-socketed pile calculator. Starts the main window and runs
// until its "X" ends the program.
#include <QApplication>

#include "app/button_keys.h"
#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "app/pictures.h"
#include "app/qt_translations.h"
#include "app/shell_service.h"
#include "calc/common/controls/services.h"
#include "calc/common/ui/focus_mark.h"
#include "platform/qt_platform.h"
#include "platform/qt_shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vk::installQtTranslations(app);
  vk::installButtonKeys(app);
  vk::ui::installFocusMark(app);
  vk::installProgramIcon();
  vk::installQtPlatform();

  vk::QtUrlOpener links;
  vk::CalculatorAboutService shell(links);
  vk::installPlatform({.shell = &shell});

  vk::Launcher& launcher = vk::Launcher::instance();
  vk::registerMethodChoosers(launcher);
  vk::registerCalculatorWindows(launcher);

  int exitCode = 0;
  {
    vk::TZKW_FRM mainWindow(launcher, links);
    QObject::connect(&mainWindow, &vk::TZKW_FRM::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainWindow.show();
    exitCode = QApplication::exec();
  }
  // Release what the last closings left for the event loop.
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return exitCode;
}
