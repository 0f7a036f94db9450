// Taking a row back on either page of the 22-column rock layer grid: after
// the input page was changed, a double click on a raw row puts back the
// row's section and sizes, its first layer (socket depth, index, strength
// and, on the Guizhou page, weathering), its integrity basis and, where the
// page has one, its strength mode; computing that pile gives the row's Ra.
#include <gtest/gtest.h>

#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/optimisation_fixture.h"

namespace {

namespace col = vk::layered_columns;
namespace res = vk::layered_results;

// Where the two pages differ: the range rows after the strength row (the
// Guizhou page has a weathering row before the basis), and whether the page
// has a strength mode that a take-back restores.
template <class Calculator>
struct TakeBackPage;

template <>
struct TakeBackPage<vk::TZKW_FRM_GDJC1> {
  static constexpr int kWeatheringRow = -1, kBasisRow = 8, kIndexRow = 10;
  static constexpr bool kStrengthMode = false;
};

template <>
struct TakeBackPage<vk::TZKW_FRM_GZZJ2> {
  static constexpr int kWeatheringRow = 8, kBasisRow = 9, kIndexRow = 11;
  static constexpr bool kStrengthMode = true;
};

template <class Calculator>
class LayeredTakeBack : public vk::test::LayeredRockPageTest<Calculator> {
 protected:
  // The range rows both pages share.
  enum Row : int { kType = 0, kA = 3, kB = 4, kDepth = 6, kFrk = 7 };

  // One rectangle 2500 x 1500 socketed 1.5b into slightly weathered rock
  // of frk 30: the pile both tests run.
  void rangeOneRectangle() {
    this->range(kType, "3", "3");
    this->range(kA, "2500", "2500");
    this->range(kB, "1500", "1500");
    this->range(kDepth, "1.5d", "1.5d");
    this->range(kFrk, "30", "30");
    if (TakeBackPage<Calculator>::kWeatheringRow >= 0)
      this->range(TakeBackPage<Calculator>::kWeatheringRow, "1", "1");
  }
};

using Pages = ::testing::Types<vk::TZKW_FRM_GDJC1, vk::TZKW_FRM_GZZJ2>;
TYPED_TEST_SUITE(LayeredTakeBack, Pages);

TYPED_TEST(LayeredTakeBack, RestoresTheSectionTheLayerTheBasisAndTheStrengthMode) {
  using Page = TakeBackPage<TypeParam>;
  auto& window = this->f;
  auto& rows = this->raw;
  this->rangeOneRectangle();
  this->range(Page::kBasisRow, "2", "2");
  this->range(Page::kIndexRow, "0.6", "0.6");
  this->start();
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.cell(res::kDepth, 0), "2.25");
  // Change the input page, then take the row back.
  this->run([&] { window.cbt_YHfanhui.click(); });
  this->run([&] { window.cbb_jmlx.setItemIndex(0); });
  if (Page::kStrengthMode) this->run([&] { window.cbb_qiangduzhi.setItemIndex(0); });
  this->run([&] { window.cbb_wanzhengchengdu.setItemIndex(0); });
  this->run([&] { window.StringGrid_QB2.setCell(col::kLr, 0, "9.00"); });
  if (Page::kWeatheringRow >= 0) this->run([&] { window.StringGrid_QB2.setCell(col::kWeathering, 0, "中风化"); });
  this->run([&] { window.cbt_YouHua.click(); });
  this->run([&] { rows.onCellDblClick(0, 0); });
  EXPECT_TRUE(window.MainFormLayer.visible());
  EXPECT_FALSE(window.optimising());
  EXPECT_EQ(window.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(window.cbe_dd.text(), "2500");
  EXPECT_EQ(window.cbe_tyzd.text(), "1500");
  if (Page::kStrengthMode) {
    EXPECT_EQ(window.cbb_qiangduzhi.itemIndex(), 1);
  }
  EXPECT_EQ(window.cbb_wanzhengchengdu.itemIndex(), 1);
  EXPECT_EQ(window.StringGrid_QB2.cell(col::kLr, 0), "2.25");
  if (Page::kWeatheringRow >= 0) {
    EXPECT_EQ(window.StringGrid_QB2.cell(col::kWeathering, 0), "微风化");
  }
  EXPECT_EQ(window.StringGrid_QB2.cell(col::kKv, 0), "0.60");
  EXPECT_EQ(window.StringGrid_QB2.cell(col::kFrk, 0), "30.00");
  EXPECT_EQ(window.edt_ra.text(), "");
  EXPECT_TRUE(window.cbt_compute.visible());
  // Computing the taken-back pile gives the row's Ra again.
  this->run([&] { window.cbt_compute.click(); });
  EXPECT_EQ(window.edt_ra.text(), rows.cell(res::kRa, 0));
}

// A row of the grade basis taken back after the page was switched to the
// index: its basis comes back before its integrity cell, so that the grade
// word goes back into the grade column, which the computed pile then reads.
TYPED_TEST(LayeredTakeBack, PutsTheGradeWordBackUnderTheRowsOwnBasis) {
  using Page = TakeBackPage<TypeParam>;
  auto& window = this->f;
  auto& rows = this->raw;
  this->rangeOneRectangle();
  this->range(Page::kBasisRow, "1", "1");
  this->range(Page::kBasisRow + 1, "2", "2");
  this->start();
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.cell(res::kIntegrity, 0), "较完整");
  this->run([&] { window.cbt_YHfanhui.click(); });
  this->run([&] { window.cbb_wanzhengchengdu.setItemIndex(1); });
  this->run([&] { window.StringGrid_QB2.setCell(col::kGrade, 0, "完整"); });
  this->run([&] { window.StringGrid_QB2.setCell(col::kKv, 0, "0.99"); });
  this->run([&] { window.cbt_YouHua.click(); });
  this->run([&] { rows.onCellDblClick(0, 0); });
  EXPECT_EQ(window.cbb_wanzhengchengdu.itemIndex(), 0);
  EXPECT_EQ(window.StringGrid_QB2.cell(col::kGrade, 0), "较完整");
  EXPECT_EQ(window.StringGrid_QB2.cell(col::kKv, 0), "0.99");
  this->run([&] { window.cbt_compute.click(); });
  EXPECT_EQ(window.edt_ra.text(), rows.cell(res::kRa, 0));
}

}  // namespace
