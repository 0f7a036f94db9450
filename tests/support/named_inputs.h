#pragma once
// The inputs of a calculator that refuse a text which is no number with a
// message of their own: tests/core/common/hostile_input_test.cpp types every
// hostile text into each. Each calculator's own core test registers its list:
//
//   const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBZJ1", {{
//       {"cbe_dd", -1, 0, "桩身直径数据有错"},
//       {"cbe_zhongfenghua", -1, 0, "中风化岩石折减系数有错", {"ckb_zhongfenghua"}},
//   }}};
#include <vector>

#include "tests/support/calculator_data.h"

namespace vk::test {

struct NamedInput {
  const char* input;  // an edit, or a grid when `column` >= 0
  int column;
  int row;
  const char* message;
  std::vector<const char*> ticks = {};  // boxes and buttons to check first, so that the input is read
};

struct NamedInputs {
  std::vector<NamedInput> inputs;
  static constexpr const char* kRegisteredAs =
      "named inputs (vk::test::NamedInputs, tests/support/named_inputs.h) in its core test "
      "tests/core/<family>/<name>_test.cpp: the inputs that refuse a text which is no number with a message "
      "of their own (an empty list where the test checks none by name)";
};

}  // namespace vk::test
