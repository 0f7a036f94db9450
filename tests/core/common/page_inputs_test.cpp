// A page's inputs are declared once; the range rows, the assignment of a
// combination and the take-back of a result row made from the declaration.
#include <gtest/gtest.h>

#include <functional>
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
using vk::TakenRow;

// What the window's inputs were given, in order.
struct Form {
  std::vector<std::string> calls;
};
using Inputs = vk::PageInputs<Form>;
using C = OptimisationCombination;

// The rows as a page writes them: only what each one needs is set.
OptionRow Row(std::string item, std::string minimum = "1", RangeKind kind = RangeKind::Real) {
  OptionRow row;
  row.item = std::move(item);
  row.minimum = std::move(minimum);
  row.kind = kind;
  return row;
}

// Range rows: the section over three rows, then the depth and the process.
enum RowId : int { kType, kD, kSide, kDepth, kProcess };
// Result columns: the section word, its size, the process.
enum ColumnId : int { kSectionCol, kSizeCol, kProcessCol };

const Inputs& Declared() {
  static const Inputs inputs(std::tuple{
      PageInput{.id = kType,
                .rows = {Row("桩身截面类型", "1", RangeKind::Integer), Row("桩身直径 d(mm)", "1000"), Row("方桩边长(mm)", "800")}}
          .assigns([](Form& f, const C&) { f.calls.push_back("section"); })
          .takesBack([](Form& f, const TakenRow& row) { f.calls.push_back("section " + row[kSectionCol] + " " + row[kSizeCol]); }),
      // An input no column shows.
      PageInput{.id = kDepth, .row = Row("嵌岩深度 hr(mm)", "1.0d", RangeKind::SocketDepth)}
          .assigns([](Form& f, const C&) { f.calls.push_back("hr"); }),
      PageInput{.id = kProcess,
                .row = [] {
                  OptionRow row = Row("成桩工艺", "1", RangeKind::Integer);
                  row.high = 3;
                  return row;
                }()}
          .assigns([](Form& f, const C&) { f.calls.push_back("process"); })
          .takesBack([](Form& f, const TakenRow& row) { f.calls.push_back("process " + row[kProcessCol]); }),
  });
  return inputs;
}

TEST(PageInputs, EachDeclarationMakesItsRowsItsAssignmentAndItsTakeBack) {
  const Inputs& inputs = Declared();
  std::vector<std::string> items;
  for (const OptionRow& row : inputs.rows()) items.push_back(row.item);
  EXPECT_EQ(items, (std::vector<std::string>{"桩身截面类型", "桩身直径 d(mm)", "方桩边长(mm)", "嵌岩深度 hr(mm)", "成桩工艺"}));
  EXPECT_EQ(inputs.rows()[kDepth].kind, RangeKind::SocketDepth);
  EXPECT_EQ(inputs.rows()[kProcess].high, 3);

  Form form;
  inputs.assign(form, C{});
  EXPECT_EQ(form.calls, (std::vector<std::string>{"section", "hr", "process"}));

  // In the order of the range rows, whatever the order of the columns; an
  // input without a take-back is left alone.
  form.calls.clear();
  inputs.takeBack(form, {"圆  桩", "1500", "泥浆护壁"});
  EXPECT_EQ(form.calls, (std::vector<std::string>{"section 圆  桩 1500", "process 泥浆护壁"}));
}

// A declaration that disagrees with itself is refused, naming the input.
TEST(PageInputs, RefusesAnInputOutOfPlaceOrWithoutItsRowNamingIt) {
  const auto assign = [](Form&, const C&) {};
  const struct Case {
    const char* what;
    const char* named;
    std::function<void()> declare;
  } cases[] = {
      {"named as another row", "成桩工艺",
       [&] { Inputs(std::tuple{PageInput{.id = 0, .row = Row("桩身直径 d(mm)")}.assigns(assign),
                               PageInput{.id = 2, .row = Row("成桩工艺")}.assigns(assign)}); }},
      {"a row after several counts them all", "嵌岩深度 hr(mm)",
       [&] { Inputs(std::tuple{PageInput{.id = 0, .rows = {Row("桩身截面类型"), Row("桩身直径 d(mm)")}}.assigns(assign),
                               PageInput{.id = 1, .row = Row("嵌岩深度 hr(mm)")}.assigns(assign)}); }},
      {"both a row and rows", "桩身截面类型",
       [&] { Inputs(std::tuple{PageInput{.id = 0, .row = Row("桩身截面类型"), .rows = {Row("桩身直径 d(mm)")}}.assigns(assign)}); }},
      {"neither", "",
       [&] { Inputs(std::tuple{PageInput{.id = 0}.assigns(assign)}); }},
  };
  for (const Case& c : cases) {
    try {
      c.declare();
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.named + "\""), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
