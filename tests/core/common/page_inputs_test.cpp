// A page's inputs are declared once; the range rows, the assignment of a
// combination and the take-back of a cell made from the declaration.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/common/page/page_inputs.h"

namespace {

using vk::OptimisationCombination;
using vk::OptionRow;
using vk::PageInput;
using vk::RangeKind;

// What the window's inputs were given, in order.
struct Form {
  std::vector<std::string> calls;
};
using Inputs = vk::PageInputs<Form>;

// The rows as a page writes them: only what each one needs is set.
OptionRow Row(std::string item, std::string minimum, RangeKind kind = RangeKind::Real) {
  OptionRow row;
  row.item = std::move(item);
  row.minimum = std::move(minimum);
  row.kind = kind;
  return row;
}

const Inputs& Declared() {
  static const Inputs inputs(std::tuple{
      PageInput{.row = [] {
                  OptionRow row = Row("桩身直径 d(mm)", "1000");
                  row.maximum = "2000";
                  row.step = "500";
                  return row;
                }(),
                .assign = [](Form& f, const OptimisationCombination&, int row) { f.calls.push_back("d at " + std::to_string(row)); },
                .takeBack = [](Form& f, const std::string& cell) { f.calls.push_back("d " + cell); }},
      // An input no column takes back.
      PageInput{.row = Row("嵌岩深度 hr(mm)", "1.0d", RangeKind::SocketDepth),
                .assign = [](Form& f, const OptimisationCombination&, int row) { f.calls.push_back("hr at " + std::to_string(row)); }},
      PageInput{.row = [] {
                  OptionRow row = Row("成桩工艺", "", RangeKind::Integer);
                  row.high = 3;
                  return row;
                }(),
                .assign = [](Form& f, const OptimisationCombination&, int row) { f.calls.push_back("process at " + std::to_string(row)); },
                .takeBack = [](Form& f, const std::string& cell) { f.calls.push_back("process " + cell); }},
  });
  return inputs;
}

TEST(PageInputs, EachDeclarationMakesItsRowItsAssignmentAndItsTakeBack) {
  const Inputs& inputs = Declared();
  std::vector<std::string> items;
  for (const OptionRow& row : inputs.rows()) items.push_back(row.item);
  EXPECT_EQ(items, (std::vector<std::string>{"桩身直径 d(mm)", "嵌岩深度 hr(mm)", "成桩工艺"}));
  EXPECT_EQ(inputs.rows()[1].kind, RangeKind::SocketDepth);
  EXPECT_EQ(inputs.rows()[2].high, 3);

  // Each input reads the row it stands at, in the order of the rows.
  Form form;
  inputs.assign(form, OptimisationCombination{});
  EXPECT_EQ(form.calls, (std::vector<std::string>{"d at 0", "hr at 1", "process at 2"}));

  form.calls.clear();
  inputs.takeBack(form, 2, "泥浆护壁");
  inputs.takeBack(form, 0, "1500");
  EXPECT_EQ(form.calls, (std::vector<std::string>{"process 泥浆护壁", "d 1500"}));
}

TEST(PageInputs, RefusesToTakeBackAnInputDeclaredWithoutATakeBackNamingIt) {
  Form form;
  try {
    Declared().takeBack(form, 1, "2.0d");
    ADD_FAILURE() << "taken back";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("嵌岩深度 hr(mm)"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(form.calls.empty());
}

}  // namespace
