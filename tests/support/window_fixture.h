#pragma once
// A calculator's real window for offscreen tests: a temporary HOME whose
// Documents folder the saved files land in, fake dialogs and a fixed clock;
// the form driver's gestures on its widgets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/calculator_windows.h"
#include "platform/qt_documents.h"
#include "tests/support/fakes.h"
#include "tests/support/form_driver.h"

namespace vk::test {

// The window of calculator `Calculator`, opened as the launcher opens it.
template <class Calculator>
class CalculatorWindowTest : public ::testing::Test, public FormDriver {
 protected:
  using Window = ui::CalculatorWindowOf<Calculator>;

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    store = std::make_unique<QtDocumentStore>();
    fakes_.emplace(Platform{nullptr, &dialogs, store.get(), &clock, nullptr});
    window = createCalculatorWindow<Calculator>();
    ASSERT_NE(window, nullptr);
    setRoot(window);
    window->show();
    // Active, so that the widgets typed into hold the keyboard focus as a user's do.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override {
    delete window;
    fakes_.reset();
    qputenv("HOME", oldHome_);
  }

  // The path of a saved result file.
  QString documentPath(const QString& fileName) const { return QDir(store->folder()).filePath(fileName); }
  // The bytes of a saved result file; whether it could be read.
  bool saved(const char* fileName, QByteArray& bytes) const {
    QFile file(documentPath(QString::fromUtf8(fileName)));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return true;
  }
  QByteArray saved(const char* fileName) const {
    QByteArray bytes;
    EXPECT_TRUE(saved(fileName, bytes)) << fileName;
    return bytes;
  }
  // The lines of a saved result file, without their line ends (CR LF).
  std::vector<std::string> savedLines(const char* fileName) const {
    std::vector<std::string> lines;
    for (const QByteArray& line : saved(fileName).split('\n'))
      lines.push_back((line.endsWith('\r') ? line.chopped(1) : line).toStdString());
    return lines;
  }
  // The `count` lines of `lines` from the first that is `first` on: fewer at
  // the end, none without such a line.
  static std::vector<std::string> linesFrom(const std::vector<std::string>& lines, const std::string& first,
                                            std::size_t count) {
    const auto at = std::find(lines.begin(), lines.end(), first);
    const std::size_t left = static_cast<std::size_t>(lines.end() - at);
    return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(std::min(count, left)));
  }

  // A picture of the window for a person to look at, never compared; only
  // when VENDRIK_SHOTS_DIR names a folder.
  void shoot(const char* file) {
    const QString dir = qEnvironmentVariable("VENDRIK_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(file));
  }

  QTemporaryDir home;  // the user's home while the test runs
  FakeDialogs dialogs;
  FakeClock clock;
  std::unique_ptr<QtDocumentStore> store;
  Window* window = nullptr;

 private:
  QByteArray oldHome_;
  std::optional<ScopedPlatform> fakes_;
};

}  // namespace vk::test
