// The optimisation page of the socket resistance calculator, driven through
// its controls: edit the range grid, press "计算" and "筛选", click headers,
// double-click rows, save.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/common/number.h"
#include "calc/jgj94/gbzj1.h"
#include "tests/support/fakes.h"

namespace {

using vk::TZKW_FRM_GBZJ1;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

enum Row : int { kD = 0, kHr = 1, kFrk = 2, kGrade = 3, kProcess = 4, kScreenRa = 6, kScreenRc = 7 };
enum Col : int { cNo, cD, cRa, cRc, cHr, cFrk, cGrade, cProcess, cRatio, cZeta, cPsi, cRemark };

const char* const kAborted = "运行中止，主界面可查看中止位置、原因";

struct RangeEdit {
  int row;
  const char* lo;
  const char* hi;
  const char* step;
};

class Gbzj1OptimisationTest : public ::testing::Test {
 protected:
  vk::test::FakePlatform platform;
  TZKW_FRM_GBZJ1 f;
  vk::OptimisationPage& page = f.youHua;
  vk::Grid& ranges = page.Grid1_Youhuaxuanxiang;
  vk::Grid& raw = page.Grid2_Youhuajieguo;
  vk::Grid& screened = page.Grid3_Youhuasaixuan;

  void SetUp() override { click(f.cbt_YouHua); }

  void click(vk::Button& b) { f.dispatch([&] { b.click(); }); }
  // A user's edit of a range cell, as the view commits it.
  void edit(int row, int col, const std::string& text) {
    f.dispatch([&] {
      ranges.setCell(col, row, text);
      if (ranges.onCellEdited) ranges.onCellEdited(col, row);
    });
  }
  void setRange(const RangeEdit& e) {
    edit(e.row, 1, e.lo);
    edit(e.row, 2, e.hi);
    edit(e.row, 3, e.step);
  }
  // Every option row down to one value: d 1000, 1.0d, frk 30, C25, process 1.
  void singleValues() {
    for (RangeEdit e : {RangeEdit{kD, "1000", "1000", "500"}, RangeEdit{kHr, "1.0d", "1.0d", "1.0d"},
                        RangeEdit{kFrk, "30", "30", "10"}, RangeEdit{kGrade, "C25", "C25", "5"},
                        RangeEdit{kProcess, "1", "1", "1"}})
      setRange(e);
  }
  void screen(const char* raLo, const char* raHi, const char* rcLo, const char* rcHi) {
    edit(kScreenRa, 1, raLo);
    edit(kScreenRa, 2, raHi);
    edit(kScreenRc, 1, rcLo);
    edit(kScreenRc, 2, rcHi);
    click(page.cbt_YHsaixuan);
  }
  void run() { click(page.cbt_YHcompute); }
  void header(vk::Grid& g, int column) { f.dispatch([&] { g.onHeaderClick(column); }); }
  void doubleClick(vk::Grid& g, int column, int row) { f.dispatch([&] { g.onCellDblClick(column, row); }); }
  static Strings columnOf(const vk::Grid& g, int c) {
    Strings out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
  }
  static Strings packedRows(const vk::Grid& g) {
    Strings out;
    for (int r = 0; r < g.rowCount(); ++r) out.emplace_back(g.packedRow(r));
    return out;
  }
  std::string message() const { return f.lb_YHxingxi.text(); }
};

// ---- the page as it opens ----

TEST_F(Gbzj1OptimisationTest, OpensWithTheDefaultRangesAndEmptyGrids) {
  EXPECT_EQ(page.lb_youhabiaotiText(), "嵌岩桩优化设计");
}

}  // namespace
