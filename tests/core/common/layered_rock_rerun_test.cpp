// The layered rock calculators (Guangdong foundation code, Guizhou layered
// rock) compute again and again in the same window: a calculation or a run
// after an input changed must read the input as it is now. A window that
// computes a second time after a change agrees, cell for cell, with a fresh
// window that computes once with the same change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/fakes.h"

namespace {

namespace col = vk::layered_columns;

template <class Calculator>
struct Window {
  vk::test::FakePlatform platform;
  std::unique_ptr<Calculator> f = std::make_unique<Calculator>();

  void act(const std::function<void()>& event) { f->dispatch(event); }
  void compute() { act([&] { f->cbt_compute.click(); }); }
  // A user's edit of a cell of the first layer.
  void cell(int column, const std::string& text) {
    act([&] {
      f->StringGrid_QB2.setCell(column, 0, text);
      f->StringGrid_QB2.onCellEdited(column, 0);
    });
  }
  void range(int row, const char* minimum, const char* maximum) {
    vk::Grid& g = f->youHua.Grid1_Youhuaxuanxiang;
    act([&] {
      g.setCell(1, row, minimum);
      g.setCell(2, row, maximum);
      g.onCellEdited(2, row);
    });
  }
  void run() {
    act([&] { f->cbt_YouHua.click(); });
    act([&] { f->youHua.cbt_YHcompute.click(); });
    act([&] { f->cbt_YHfanhui.click(); });
  }
  // What the user sees of a calculation: the first layer's cells and the results.
  std::vector<std::string> shown() const {
    std::vector<std::string> out = f->StringGrid_QB2.row(0);
    for (const vk::Edit* e : {&f->edt_Quk, &f->edt_ra, &f->edt_percent}) out.push_back(e->text());
    out.push_back(f->lb_shuoming.text());
    return out;
  }
  std::vector<std::vector<std::string>> rows() const {
    std::vector<std::vector<std::string>> out;
    const vk::ResultTable& raw = f->youHua.Grid2_Youhuajieguo;
    for (int r = 0; r < raw.rowCount(); ++r) out.push_back(raw.row(r));
    return out;
  }
};

template <class Calculator>
class LayeredRockRerunTest : public ::testing::Test {};

using Calculators = ::testing::Types<vk::TZKW_FRM_GDJC1, vk::TZKW_FRM_GZZJ2>;
TYPED_TEST_SUITE(LayeredRockRerunTest, Calculators);

// Every change here keeps the length of the text it replaces where it can:
// a text compared by its length alone would pass for the old one.
TYPED_TEST(LayeredRockRerunTest, ACalculationAfterAChangeReadsTheNewInput) {
  using W = Window<TypeParam>;
  struct Case {
    const char* what;
    std::function<void(W&)> change;
  };
  const std::vector<Case> cases = {
      {"strength", [](W& w) { w.cell(col::kFrk, "45.00"); }},
      {"socket length", [](W& w) { w.cell(col::kLr, "3.00"); }},
      {"integrity grade", [](W& w) { w.cell(col::kGrade, "完整"); }},
      {"integrity index",
       [](W& w) {
         w.act([&] { w.f->cbb_wanzhengchengdu.setItemIndex(1); });
         w.cell(col::kKv, "0.62");
       }},
      {"typed coefficient",
       [](W& w) {
         w.act([&] { w.f->cbb_chezhuxishu.setItemIndex(2); });
         w.cell(col::kTypedC1, "0.95");
       }},
      {"reduction",
       [](W& w) {
         if constexpr (std::is_same_v<TypeParam, vk::TZKW_FRM_GDJC1>) {
           w.act([&] { w.f->cbe_zhuanchongkong.setText("0.80"); });
         } else {
           w.act([&] { w.f->ckb_dixiashui.setChecked(false); });
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W again, fresh;
    again.compute();
    c.change(again);
    again.compute();
    c.change(fresh);
    fresh.compute();
    EXPECT_EQ(again.shown(), fresh.shown());
  }
}

// A run reads the inputs it does not enumerate from the input page: a
// second run after they changed makes the rows a first run makes.
TYPED_TEST(LayeredRockRerunTest, ARunAfterAChangeMakesTheRowsOfAFreshWindow) {
  using W = Window<TypeParam>;
  auto change = [](W& w) {
    if constexpr (std::is_same_v<TypeParam, vk::TZKW_FRM_GDJC1>) {
      w.act([&] { w.f->cbe_zhuanchongkong.setText("0.85"); });
    } else {
      w.act([&] { w.f->ckb_ruanzhiyan.setChecked(false); });
    }
    w.range(7, "20.00", "25.00");  // strengths of the soft-rock classes
  };
  W again, fresh;
  again.run();
  ASSERT_GT(again.rows().size(), 0U);
  change(again);
  again.run();
  change(fresh);
  fresh.run();
  ASSERT_EQ(again.rows().size(), fresh.rows().size());
  EXPECT_EQ(again.rows(), fresh.rows());
}

}  // namespace
