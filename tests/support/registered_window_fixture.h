#pragma once
// Any calculator's window by its class name, opened as the launcher opens
// it, for tests that run once per calculator of the list (calc/registry; TEST_P
// with the names of vk::calculatorWindowNames()): a temporary HOME, fake
// dialogs and a fixed clock, the window active and past a research window's
// warning panel. What a test needs to know of each window beyond that, the
// window's own test registers (tests/support/window_facts.h).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/calculator_windows.h"
#include "platform/qt_documents.h"
#include "tests/support/fakes.h"
#include "tests/support/qt_printers.h"

namespace vk::test {

// Names a test of a registered window after the window's class.
struct WindowParamName {
  std::string operator()(const ::testing::TestParamInfo<QString>& info) const { return info.param.toStdString(); }
};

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

// Runs the TEST_Ps of `suite` once for every calculator of the list.
#define VK_FOR_EVERY_REGISTERED_WINDOW(suite)                                                          \
  INSTANTIATE_TEST_SUITE_P(Registered, suite, ::testing::ValuesIn(vk::calculatorWindowNames()), \
                           vk::test::WindowParamName{})
