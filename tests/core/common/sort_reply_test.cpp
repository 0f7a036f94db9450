// The reply to a click on a column that does not sort lists, in words, the
// columns that do: a page whose sortable columns and reply disagree is
// refused when it is made, and no page of the program is.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "calc/common/page/sort_reply.h"
#include "calc/registry/calculators.h"
#include "tests/support/fakes.h"

namespace {

using vk::SortColumn;

TEST(SortReply, ReadsTheNamesBetweenItsWords) {
  EXPECT_EQ(vk::SortReplyNames("仅支持d、Ra、Rc排序"), (std::vector<std::string>{"d", "Ra", "Rc"}));
  EXPECT_EQ(vk::SortReplyNames("仅支持d、Ra、Rc、[Nk]、[N]及比率排序"),
            (std::vector<std::string>{"d", "Ra", "Rc", "[Nk]", "[N]", "比率"}));
  EXPECT_EQ(vk::SortReplyNames("仅支持d、Ra'/Ra排序"), (std::vector<std::string>{"d", "Ra'/Ra"}));
  EXPECT_TRUE(vk::SortReplyNames("").empty());
}

TEST(SortReply, MustNameEverySortableColumnAndNoOther) {
  const std::vector<SortColumn> socket = {{1, "d", false}, {9, "Ra", false}, {12, "Rc", false}};
  const std::vector<SortColumn> withShares = {
      {1, "d", false}, {9, "Ra", false}, {13, "[Nk]/Ra", true}, {14, "[N]", false}, {15, "[N]/Rc", true}};
  struct Case {
    std::string reply;
    std::vector<SortColumn> sortable;
    std::string refusal;  // a word of the refusal; empty: accepted
  };
  const Case cases[] = {
      {"仅支持d、Ra、Rc排序", socket, ""},
      {"仅支持d、Ra排序", socket, "leaves out the sortable column \"Rc\""},          // a column gained
      {"仅支持d、Ra、Rc、Raz排序", socket, "names \"Raz\", which no column sorts by"},  // a column lost
      {"仅支持d、Ra、[N]及比率排序", withShares, ""},                                   // 比率 stands for the shares
      {"仅支持d、Ra、[N]、[Nk]/Ra、[N]/Rc排序", withShares, ""},
      {"仅支持d、Ra、[N]、[Nk]/Ra排序", withShares, "leaves out the sortable column \"[N]/Rc\""},
      {"仅支持d、Ra、Rc及比率排序", socket, "names \"比率\", which no column sorts by"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    if (c.refusal.empty()) {
      EXPECT_NO_THROW(vk::CheckSortReply(c.reply, c.sortable)) << c.reply;
      continue;
    }
    try {
      vk::CheckSortReply(c.reply, c.sortable);
      ADD_FAILURE() << c.reply << " is accepted";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.reply << ": " << e.what();
    }
  }
}

// Every window of the list is made with its page, which checks its reply.
TEST(SortReply, EveryPageOfTheProgramNamesItsSortableColumns) {
  vk::test::FakePlatform platform;
  for (const vk::CalculatorEntry& c : vk::Calculators()) {
    try {
      c.make();
    } catch (const std::logic_error& e) {
      ADD_FAILURE() << c.className << ": " << e.what();
    }
  }
}

}  // namespace
