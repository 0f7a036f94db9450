// The control layer driven through a toy form: change handlers, the silent
// abort, a conversion error reaching the error box, and the rule that the "same value
// fires nothing".
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "calc/common/controls/form.h"
#include "calc/common/controls/services.h"
#include "calc/common/numbers/number.h"

namespace {

// Drives the control layer through a toy form, under a platform whose dialog service records
// messages and errors instead of showing them. FormTest installs that service in SetUp and
// restores the previous platform in TearDown, so errors raised inside dispatch land in the
// recorded list. ToyForm's compute reads edt_a. On a non-positive value it reports through the
// status label, colours the edit red and calls vk::Abort, which must end the handler without a
// dialog. Otherwise it writes twice the value. The remaining tests work radio groups, edit
// numbers, the grid, the memo and the track bar directly.
struct RecordingDialogs : vk::DialogService {
  std::vector<std::string> messages, errors;
  // Runs onClose at once, so any code that waits for the dialog to close continues inside the same
  // call.
  void showMessage(const std::string& text, std::function<void()> onClose) override {
    messages.push_back(text);
    if (onClose) onClose();
  }
  void showError(const std::string& text) override { errors.push_back(text); }
};

class ToyForm : public vk::Form {
 public:
  vk::Edit edt_a{this, "edt_a", "1"};
  vk::Edit edt_out{this, "edt_out"};
  vk::ComboBox cbb_kind{this, "cbb_kind", {"x", "y"}, 0};
  vk::Label lb_shuoming{this, "lb_shuoming"};
  vk::Image img_Logo{this, "img_Logo"};
  vk::Button cbt_compute{this, "cbt_compute", "计算"};
  // Pairs the label with the logo; the tests expect error and info to show the label and hide the
  // logo.
  vk::StatusLabel status{lb_shuoming, img_Logo};
  int changes = 0, computed = 0;

  // The label starts hidden so the abort test can see that status.error makes it visible.
  ToyForm() : Form("ToyForm") {
    lb_shuoming.hide();
    // Clearing edt_out lets the same-value test detect whether this handler ran at all.
    edt_a.onChange = [this] {
      ++changes;
      edt_out.clear();
    };
    cbb_kind.onChange = [this] { ++changes; };
    cbt_compute.onClick = [this] { compute(); };
  }
  void compute() {
    // With the default "1", compute writes FormatFixed(2, 7, 2) = "2.00", the value checked once
    // the button is shown and enabled again.
    double a = vk::StrToFloat(edt_a.text());  // unguarded: a bad text is a conversion error
    if (a <= 0) {
      status.error("数据有错");
      edt_a.setFontColor(vk::colors::Red);
      vk::Abort();
    }
    edt_out.setText(vk::FormatFixed(a * 2, 7, 2));
    ++computed;
  }
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override { saved = vk::installPlatform({.dialogs = &dialogs}); }
  void TearDown() override { vk::installPlatform(saved); }
  RecordingDialogs dialogs;
  vk::Platform saved;
  // Declared after dialogs and saved, so it is built before SetUp installs the recording dialogs.
  ToyForm f;
};

TEST_F(FormTest, ChangeHandlerRunsOnlyWhenTheValueDiffers) {
  f.edt_out.setText("9");
  // Setting the current text or index must fire nothing: changes stays 0 and edt_out keeps "9".
  f.dispatch([&] { f.edt_a.setText("1"); });  // same text
  f.dispatch([&] { f.cbb_kind.setItemIndex(0); });
  EXPECT_EQ(f.changes, 0);
  EXPECT_EQ(f.edt_out.text(), "9");
  f.dispatch([&] { f.edt_a.setText("2"); });
  f.dispatch([&] { f.cbb_kind.setItemIndex(1); });
  EXPECT_EQ(f.changes, 2);
  EXPECT_EQ(f.edt_out.text(), "");
}

TEST_F(FormTest, SilentAbortEndsTheHandlerWithoutADialog) {
  f.edt_a.setText("0");
  // The revision must still rise even though the handler aborted before finishing.
  const auto before = f.revision();
  f.dispatch([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.computed, 0);
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(f.lb_shuoming.text(), "数据有错");
  EXPECT_EQ(f.lb_shuoming.fontColor(), vk::colors::Red);
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_EQ(f.edt_a.fontColor(), vk::colors::Red);
  EXPECT_GT(f.revision(), before);
}

TEST_F(FormTest, ConversionErrorReachesTheErrorBoxAndNamesTheText) {
  // The test expects StrToFloat to fail on "1,5", one error naming that text, and edt_out left
  // untouched.
  f.edt_a.setText("1,5");
  f.dispatch([&] { f.cbt_compute.click(); });
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find("1,5"), std::string::npos);
  EXPECT_EQ(f.edt_out.text(), "");
}

TEST_F(FormTest, ClickOnAHiddenOrDisabledButtonDoesNothing) {
  f.cbt_compute.setEnabled(false);
  f.dispatch([&] { f.cbt_compute.click(); });
  f.cbt_compute.setEnabled(true);
  f.cbt_compute.hide();
  f.dispatch([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.computed, 0);
  f.cbt_compute.show();
  f.dispatch([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.edt_out.text(), "2.00");
}

TEST_F(FormTest, StatusLabelClearedStaysShownWithTheLogoHidden) {
  f.status.info("较软岩");
  f.status.clearText();
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_EQ(f.lb_shuoming.text(), "");
}

TEST(ControlsTest, RadioButtonsOfAGroupExcludeEachOther) {
  vk::Form form("F");
  // c is in group "other", so ticking b clears only a; a's onChange fires once, as it goes from
  // checked to unchecked.
  vk::RadioButton a{&form, "a", "A", "g", true}, b{&form, "b", "B", "g"}, c{&form, "c", "C", "other", true};
  int aChanges = 0;
  a.onChange = [&] { ++aChanges; };
  b.setChecked(true);
  EXPECT_FALSE(a.checked());
  EXPECT_TRUE(c.checked());
  EXPECT_EQ(aChanges, 1);
  EXPECT_EQ(form.findAs<vk::RadioButton>("b"), &b);
  EXPECT_EQ(form.find("nope"), nullptr);
}

// An edit's number follows its text through every change, typed or set
// from a handler that fires on the change itself.
TEST(ControlsTest, AnEditsNumberFollowsItsText) {
  vk::Form form("F");
  vk::Edit e(&form, "e", "12.5");
  std::vector<double> seen;
  e.onChange = [&] { seen.push_back(e.number()); };
  EXPECT_EQ(e.number(), 12.5);
  // The first text equals the initial one, so seen records only the four real changes; an empty
  // text reads as 0.
  const std::pair<const char*, double> texts[] = {{"12.5", 12.5}, {"3", 3}, {" 7.25 ", 7.25}, {"", 0}, {"-0.5", -0.5}};
  for (const auto& [text, number] : texts) {
    e.setText(text);
    EXPECT_EQ(e.number(), number) << text;
  }
  EXPECT_EQ(seen, (std::vector<double>{3, 7.25, 0, -0.5}));
  // A text that is not a whole number is no number, also after a number.
  for (const char* text : {" 7.25x", "abc", "-0.5", "1 2"}) {
    e.setText(text);
    EXPECT_EQ(std::isnan(e.number()), std::string_view(text) != "-0.5") << text;
  }
}

TEST(ControlsTest, GridKeepsCellsRowsAndColours) {
  vk::Form form("F");
  // Three columns: addRow pads a short row with empty cells and drops cells past the third, and
  // cell(column, row) out of range returns "".
  vk::Grid g{&form, "g", {{"a"}, {"b"}, {"c"}}};
  g.addRow({"1", "2", "3"});
  g.addRow({"x"});
  g.addRow({"p", "q", "r", "dropped"});
  EXPECT_EQ(g.rowCount(), 3);
  EXPECT_EQ(g.cell(2, 0), "3");
  EXPECT_EQ(g.cell(1, 1), "");
  EXPECT_EQ(g.cell(2, 2), "r");
  EXPECT_EQ(g.cell(3, 2), "");   // no such column
  EXPECT_EQ(g.cell(0, 9), "");   // no such row
  g.setCell(1, 1, "中文");
  EXPECT_EQ(g.row(1), (std::vector<std::string>{"x", "中文", ""}));
  g.setCell(2, 2, "");
  g.setCell(1, 2, "qqq");
  EXPECT_EQ(g.row(2), (std::vector<std::string>{"p", "qqq", ""}));
  g.setRowColor(2, vk::colors::Red);
  // The permutation puts old row 2 first, and its red colour moves with it.
  g.permuteRows({2, 0, 1});
  EXPECT_EQ(g.cell(0, 0), "p");
  EXPECT_EQ(g.rowColor(0), vk::colors::Red);
  EXPECT_EQ(g.rowColor(1), vk::colors::Default);
  g.setRowCount(1);
  EXPECT_EQ(g.rowCount(), 1);
  // Growing back after shrinking gives empty rows; the old contents are not restored.
  g.setRowCount(2);
  EXPECT_EQ(g.cell(0, 1), "");
}

TEST(ControlsTest, MemoDeletesByIndexAndIgnoresOutOfRange) {
  vk::Form form("F");
  vk::Memo m{&form, "m"};
  m.add(std::vector<std::string>{"a", "b", "c"});
  m.deleteLine(1);
  // Indices 5 and -1 lie outside the two remaining lines and are ignored.
  m.deleteLine(5);
  m.deleteLine(-1);
  EXPECT_EQ(m.lines(), (std::vector<std::string>{"a", "c"}));
}

TEST(ControlsTest, TrackBarClampsAndFiresOnce) {
  vk::Form form("F");
  vk::TrackBar t{&form, "t", 4, 24, 12};
  int fired = 0;
  t.onChange = [&] { ++fired; };
  // 40 clamps to the maximum 24 and fires once; 30 clamps to 24 again, so the value is unchanged
  // and nothing fires.
  t.setValue(40);
  t.setValue(30);
  EXPECT_EQ(t.value(), 24);
  EXPECT_EQ(fired, 1);
}

}  // namespace
