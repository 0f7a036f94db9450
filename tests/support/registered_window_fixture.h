#pragma once
// Any registered calculator window by its class name, opened as the launcher
// opens it, for tests that run once per window (TEST_P with the names of
// vk::calculatorWindowNames()): a temporary HOME, fake dialogs and a fixed
// clock, the window active and past a research window's warning panel.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "app/calculator_windows.h"
#include "platform/qt_documents.h"
#include "tests/support/fakes.h"

// Test names and failures show a window's class name as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace vk::test {

// Names a test of a registered window after the window's class.
struct WindowParamName {
  std::string operator()(const ::testing::TestParamInfo<QString>& info) const { return info.param.toStdString(); }
};

// The entry of `table` (cases with a `window` member) for `window`. A
// registered window without one fails the test, naming the window and what
// its entry has to say, so that a new calculator is not silently left out.
template <class Table>
auto entryFor(const Table& table, const QString& window, const char* tableName, const char* anEntryGives)
    -> decltype(&*std::begin(table)) {
  for (const auto& entry : table)
    if (window == QString::fromUtf8(entry.window)) return &entry;
  ADD_FAILURE() << window.toStdString() << " is registered but has no entry in " << tableName << ": add one with "
                << anEntryGives;
  return nullptr;
}

// Every entry of a per-window table names a registered window, and only once.
template <class Table>
void expectEntriesNameRegisteredWindows(const Table& table, const char* tableName) {
  const QStringList registered = calculatorWindowNames();
  QStringList seen;
  for (const auto& entry : table) {
    const QString name = QString::fromUtf8(entry.window);
    EXPECT_TRUE(registered.contains(name)) << tableName << " has an entry for " << entry.window
                                           << ", which is not a registered window: remove it";
    EXPECT_FALSE(seen.contains(name)) << tableName << " names " << entry.window << " twice";
    seen << name;
  }
}

class RegisteredWindowTest : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    store = std::make_unique<QtDocumentStore>();
    fakes_.emplace(Platform{nullptr, &dialogs, store.get(), &clock, nullptr});
    window = createCalculatorWindow(GetParam());
    ASSERT_NE(window, nullptr);
    window->show();
    // Active, so that the widgets typed into hold the keyboard focus as a user's do.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The research windows open on a warning panel.
    if (passWarningPanel())
      if (auto* agree = window->findChild<QPushButton*>("cbt_tongyi")) QTest::mouseClick(agree, Qt::LeftButton);
  }
  void TearDown() override {
    delete static_cast<QWidget*>(window);
    fakes_.reset();
    qputenv("HOME", oldHome_);
  }

  // A test that looks at the warning panel itself says so.
  virtual bool passWarningPanel() const { return true; }

  QTemporaryDir home;
  FakeDialogs dialogs;
  FakeClock clock;
  std::unique_ptr<QtDocumentStore> store;
  ui::CalculatorWindow* window = nullptr;

 private:
  QByteArray oldHome_;
  std::optional<ScopedPlatform> fakes_;
};

}  // namespace vk::test

// Runs the TEST_Ps of `suite` once for every registered calculator window.
#define VK_FOR_EVERY_REGISTERED_WINDOW(suite)                                                          \
  INSTANTIATE_TEST_SUITE_P(Registered, suite, ::testing::ValuesIn(vk::calculatorWindowNames()), \
                           vk::test::WindowParamName{})
