// Where the launch and method buttons are, for tools/screenshots, which
// presses them with the mouse: one line per button, in the order a user meets
// them (vk::everyLaunchButton), so that a window added with its button is
// pictured too:
//   HOLDER PAGE X Y OPENS KIND
// HOLDER is "main" or the window class of the chooser that holds the button,
// PAGE the main window's page that shows it (0 in a chooser), X Y the
// button's centre in its window, OPENS the window class it opens and KIND
// "chooser" or "calculator". Run it on the display the program will use, so
// that the windows are laid out as the program's are.
#include <QAbstractButton>
#include <QApplication>
#include <cstdio>

#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "app/page_dots.h"
#include "app/shell_service.h"
#include "platform/qt_shell.h"

namespace {

class NoLinks final : public vk::UrlOpener {
 public:
  void open(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vk::Launcher launcher;
  vk::registerMethodChoosers(launcher);
  NoLinks links;
  vk::TZKW_FRM main(launcher, links);
  main.show();
  QCoreApplication::processEvents();
  int faults = 0;
  for (const vk::LaunchPath& p : vk::everyLaunchButton()) {
    QWidget* holder = &main;
    int page = 0;
    if (!p.chooser.isEmpty()) {
      launcher.launch(p.chooser);
      holder = launcher.openWindow(p.chooser);
    }
    auto* button = holder ? holder->findChild<QAbstractButton*>(p.button) : nullptr;
    if (button && holder == &main) {
      vk::PageDots* dots = main.pageDots();
      for (page = 0; page < dots->count(); ++page) {
        dots->setCurrentIndex(page);
        QCoreApplication::processEvents();
        if (button->isVisible()) break;
      }
    }
    if (!button || !button->isVisible()) {
      std::fprintf(stderr, "vendrik_launch_buttons: %s of %s is not to be seen\n", qPrintable(p.button),
                   p.chooser.isEmpty() ? "the main window" : qPrintable(p.chooser));
      ++faults;
      continue;
    }
    const QPoint centre = button->mapTo(holder, button->rect().center());
    std::printf("%s %d %d %d %s %s\n", p.chooser.isEmpty() ? "main" : qPrintable(p.chooser), page, centre.x(),
                centre.y(), qPrintable(p.opens), vk::chooserMethods(p.opens).empty() ? "calculator" : "chooser");
  }
  launcher.closeAll();
  return faults == 0 ? 0 : 1;
}
