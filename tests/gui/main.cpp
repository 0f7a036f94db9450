// Window tests run real widgets on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

// Qt and fontconfig keep caches for the life of the process; leak reports of
// those would drown ours. The plain-C++ tests keep leak detection on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
