// Window tests run real widgets on the offscreen platform; nothing runs
// while two tests share a name.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

#include "app/button_keys.h"
#include "app/qt_translations.h"
#include "calc/common/ui/focus_mark.h"
#include "calc/common/window/pile_sheet.h"
#include "tests/support/test_names.h"

// Qt and fontconfig keep caches for the life of the process; leak reports of
// those would drown ours. The plain-C++ tests keep leak detection on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

// The offscreen desktop: a screen with room for every window at its form's
// size, and to its right five laptop screens lower than the tallest windows
// (at the offscreen platform's usual 96 dpi): 1366 x 768 under a tall task
// bar, the same under a common one (a work area of 1366 x 728), one whose
// whole height is 600 pixels, the same under a panel (560 left), and the
// work area of a 1920 x 1080 screen scaled to 150 % (693 logical pixels
// high). For the tests of fitting a window to its screen.
constexpr const char* kScreens = R"({
  "screens": [
    {"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200},
    {"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 700},
    {"name": "short", "x": 3286, "y": 0, "width": 1366, "height": 600},
    {"name": "taskbar", "x": 4652, "y": 0, "width": 1366, "height": 728},
    {"name": "panel", "x": 6018, "y": 0, "width": 1366, "height": 560},
    {"name": "scaled", "x": 7384, "y": 0, "width": 1366, "height": 693}
  ]
})";

}  // namespace

int main(int argc, char** argv) {
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty()) platform = "offscreen";
  QTemporaryDir configDir;
  if (platform == "offscreen" && configDir.isValid()) {
    QFile config(configDir.filePath(QStringLiteral("screens.json")));
    if (config.open(QIODevice::WriteOnly) && config.write(kScreens) > 0) {
      config.close();
      platform += ":configfile=" + QFile::encodeName(config.fileName());
    }
  }
  qputenv("QT_QPA_PLATFORM", platform);
  QApplication app(argc, argv);
  vk::installQtTranslations(app);
  vk::installButtonKeys(app);
  vk::ui::installFocusMark(app);
  // Every sheet a window test builds has its table headings checked against
  // their fields, as the program itself does not.
  vk::sheet::RefuseHeadingsOffTheirFields(true);
  ::testing::InitGoogleTest(&argc, argv);
  if (!vk::test::EveryTestNamedOnce(std::cerr)) return 1;
  return RUN_ALL_TESTS();
}
