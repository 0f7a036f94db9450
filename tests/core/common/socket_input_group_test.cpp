// The socket inputs: their controls under the window names, the process list
// from the code's table, and the process a calculation uses when none is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/inputs/socket_input_group.h"

namespace {

constexpr vk::PilingProcess kProcesses[] = {
    {"一", 1.1, 0.9, "一一一一"},
    {"二", 1.0, 0.8, "二二二二"},
    {"三", 0.9, 0.7, "三三三三"},
};

TEST(SocketInputGroup, ControlsAndTheProcessTable) {
  struct Case {
    const char* gradeName;
    std::vector<std::string> depthItems;
  };
  const Case cases[] = {{"cbb_hnt", vk::SocketDepthItems('d')}, {"cbe_hnt", {"1.0d", "1000"}}};
  for (const Case& c : cases) {
    vk::Form form("F");
    vk::SocketInputGroup socket(form, {c.depthItems, c.gradeName, kProcesses});
    EXPECT_EQ(form.findAs<vk::ComboEdit>("cbe_hr"), &socket.cbe_hr);
    EXPECT_EQ(form.findAs<vk::Edit>("edt_frk"), &socket.edt_frk);
    EXPECT_EQ(form.findAs<vk::ComboBox>(c.gradeName), &socket.grade);
    EXPECT_EQ(form.findAs<vk::ComboBox>("cbb_czgy"), &socket.cbb_czgy);
    EXPECT_EQ(socket.cbe_hr.items(), c.depthItems);
    EXPECT_EQ(socket.cbe_hr.text(), c.depthItems.front());
    EXPECT_EQ(socket.edt_frk.text(), "25");
    EXPECT_EQ(socket.grade.text(), "C30");
    EXPECT_EQ(socket.cbb_czgy.items(), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(socket.process().psiC, 0.8);

    socket.cbb_czgy.setItemIndex(2);
    EXPECT_EQ(socket.processIndex(), 2);
    EXPECT_STREQ(socket.process().tableWord, "三三三三");
    // No process chosen: the calculation uses the table's second.
    socket.cbb_czgy.setItemIndex(-1);
    EXPECT_EQ(socket.processIndex(), 1);
  }
}

}  // namespace
