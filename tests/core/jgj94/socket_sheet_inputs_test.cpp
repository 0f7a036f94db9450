// The inputs the three JGJ 94 single-layer calculators print in their sheets
// are the ones the calculation read: the sizes without the blanks typed
// around them, and the grade and process the user chose rather than the
// defaults the golden sheets show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/jgj94/gbzj1.h"
#include "calc/jgj94/gbzj1_1.h"
#include "calc/jgj94/gbzj2.h"
#include "tests/support/calculator_driver.h"

namespace {

template <class Form>
class SocketSheetInputsTest : public ::testing::Test, public vk::test::CalculatorDriver<Form> {};

using Forms = ::testing::Types<vk::TZKW_FRM_GBZJ1, vk::TZKW_FRM_GBZJ1_1, vk::TZKW_FRM_GBZJ2>;
TYPED_TEST_SUITE(SocketSheetInputsTest, Forms);

TYPED_TEST(SocketSheetInputsTest, PrintTheInputsAsTheCalculationReadThem) {
  auto& form = this->f;
  this->type(form.cbe_dd, "  1200 ");
  this->type(form.cbe_hr, " 1.5d ");
  this->type(form.edt_frk, " 30");
  this->choose(form.cbe_hnt, 3);
  this->choose(form.cbb_czgy, 0);
  this->compute();
  ASSERT_EQ(form.pileCounter, 1) << form.lb_shuoming.text();

  const std::vector<std::string>& doc = this->doc();
  ASSERT_GT(doc.size(), 11u);
  EXPECT_EQ(doc[5], "      桩身直径d:                         1200 mm");
  EXPECT_EQ(doc[6], "      桩身嵌岩深度hr:                    1.5d");
  EXPECT_EQ(doc[7], "      桩身混凝土强度等级:                 C40");
  EXPECT_EQ(doc[9], "      岩石单轴抗压强度标准值frk:        30.00 MPa");
  EXPECT_EQ(doc[10], "  2.3 基桩成桩工艺:      干作业成桩(清底干净)");
  EXPECT_TRUE(this->docHas("  4.1 桩身直径d:                         1200 mm"));
  EXPECT_TRUE(this->docHas("        ZH1      圆  桩     1200      1.5d   "));
  EXPECT_EQ(std::ranges::count(doc, "      基桩成桩工艺系数ψc:               0.90"), 1);

  const std::string& row = this->xls()[5];
  EXPECT_TRUE(row.starts_with("   ZH1      圆  桩     1200      1.5d     30.00    干 作 业 ")) << row;
  EXPECT_NE(row.find("    C40      0.90 "), std::string::npos) << row;
}

}  // namespace
