// The display precision pop-up of every calculator window, worked as a user
// works it: "≈" opens it, picking a precision computes. A good calculation
// closes it; a refused one closes it only in the windows that close it as
// their calculation's first step. Where it stays open, the user mends the
// input and the next pick computes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/form_driver.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_facts.h"

namespace {

class PrecisionPopupTest : public vk::test::RegisteredWindowTest {};

TEST_P(PrecisionPopupTest, ARefusalLeavesThePopupAsTheWindowDoesAndAGoodPickClosesIt) {
  // Whether the calculation closes the pop-up before its checks, as the
  // window's test says.
  const vk::test::WindowFacts* entry = vk::test::DataOf<vk::test::WindowFacts>(GetParam().toStdString());
  ASSERT_NE(entry, nullptr);
  const bool closedByRefusal = entry->popupClosedByRefusal;
  vk::test::FormDriver user(window);
  auto* popup = user.w<QComboBox>("popbox_jingdu");
  auto* view = user.w<QPushButton>("cbt_View");
  ASSERT_TRUE(popup && view);
  const QString diameter = user.text("cbe_dd");

  // A diameter of 0 is refused by every calculation.
  user.type("cbe_dd", "0");
  user.click("cbt_JingDu");
  ASSERT_TRUE(popup->isVisible());
  user.choose("popbox_jingdu", "两位小数");
  EXPECT_TRUE(user.w<QLabel>("lb_shuoming")->isVisible());
  EXPECT_FALSE(user.text("lb_shuoming").isEmpty());
  EXPECT_FALSE(view->isVisible()) << "the refused calculation wrote its sheets";
  EXPECT_EQ(popup->isVisible(), !closedByRefusal);

  // The mended input, and a pick from the pop-up as it is now (opened again
  // where the refusal closed it): the calculation writes its sheets and closes it.
  user.type("cbe_dd", diameter);
  if (!popup->isVisible()) user.click("cbt_JingDu");
  ASSERT_TRUE(popup->isVisible());
  user.choose("popbox_jingdu", "一位小数");
  EXPECT_TRUE(view->isVisible()) << "the mended calculation wrote no sheets: " << user.text("lb_shuoming").toStdString();
  EXPECT_FALSE(popup->isVisible());
}

VK_FOR_EVERY_REGISTERED_WINDOW(PrecisionPopupTest);

}  // namespace
