#pragma once
// Highway bridge code calculator (JTG 3363-2019): the characteristic value Ra
// of the axial compressive capacity of one rock-socketed pile from 1 to 9
// rock layers with the coefficients c1 and c2 and 0 to 9 overburden soil
// layers, for circular, elliptical and rectangular sections.
#include <string>
#include <vector>

#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/inputs/section_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/window/calculator_form.h"
#include "calc/jtg3363/highway_sheets.h"

namespace vk::jtg3363 {

// The overburden soil grid's columns.
namespace soil_columns {
inline constexpr int kNumber = 0, kLi = 1, kQik = 2, kZetaS = 3, kSumRsik = 4, kRsik = 5, kShareText = 6,
                     kShareBar = 7, kRemark = 8, kCount = 9;
}

class TZKW_FRM_GQJC1 : public CalculatorForm, public SectionGroupMembers, private DeclaredColumnsRun<TZKW_FRM_GQJC1> {
  friend LastCalculationRun<TZKW_FRM_GQJC1>;
  friend DeclaredColumnsRun<TZKW_FRM_GQJC1>;

 public:
  static constexpr DesignCode kCode{"公路桥涵地基与基础设计规范", "JTG 3363-2019", "JTG3363-2019"};

  TZKW_FRM_GQJC1();

  // The 22 columns of the rock layer grid and the 9 of the overburden soil grid.
  static std::vector<Grid::Column> RockGridColumns();
  static std::vector<Grid::Column> SoilGridColumns();

  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // Pile parameters.
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.

  // Rock and soil parameters.
  GroupBox gpb_yscs{this, "gpb_yscs", "岩土参数"};
  Label lb_tuchengshu{this, "lb_tuchengshu", "覆盖层土层数"};
  ComboBox cbb_tuchengshu{this, "cbb_tuchengshu", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 1};
  // The rock layer count, the expand/fold button and the rock layer grid.
  RockLayerGrid rocks{*this, rockGridConfig()};
  Label& lb_yanchengshu = rocks.lb_yanchengshu;
  ComboBox& cbb_yanchengshu = rocks.cbb_yanchengshu;
  Button& cbt_kuozhanbiaoge = rocks.cbt_kuozhanbiaoge;
  Grid& StringGrid_YC1 = rocks.grid;
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "侧阻端阻系数"};
  ComboBox cbb_chezhuxishu{this, "cbb_chezhuxishu", {"人工指定系数", "程序自动插值", "自动插值与人工指定取大值",
                                                     "自动插值与人工指定取小值"},
                           1};
  Label lb_chazhiyiju{this, "lb_chazhiyiju", "系数插值依据"};
  ComboBox cbb_chazhiyiju{this, "cbb_chazhiyiju", {"岩体完整程度", "岩体完整性指数"}, 0};
  CheckBox ckb_zhuankongzhuang{this, "ckb_zhuankongzhuang", "钻孔桩", true};
  Grid StringGrid_TC1{this, "StringGrid_TC1", SoilGridColumns()};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "其中桩端总端阻力所占百分比"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_guifan1{this, "lb_guifan1", CodeLabel(kCode)};
  Label lb_guifan2{this, "lb_guifan2", "单桩轴向受压承载力特征值计算依据：第6.3.7条"};

  // The calculation and the input change handlers.
  void cbt_computeClick() override;
  void cbb_tuchengshuChange();
  void ckb_zhuankongzhuangChange();
  void StringGrid_TC1EditingDone(int column, int row);
  void cbb_chezhuxishuChange();
  void cbb_chazhiyijuChange();

  CoefficientSource mode() const { return static_cast<CoefficientSource>(cbb_chezhuxishu.itemIndex()); }
  HighwayBasis basis() const { return static_cast<HighwayBasis>(cbb_chazhiyiju.itemIndex() == 1 ? 1 : 0); }
  int soilCount() const { return cbb_tuchengshu.itemIndex() < 0 ? 0 : cbb_tuchengshu.itemIndex(); }

  // What the last calculation used and found, as its sheets print it.
  const HighwayPile& pile() const { return last_->values; }

  // The input change reset of this window.
  void resetResults();

 private:
  static SectionGroupConfig sectionConfig(TZKW_FRM_GQJC1& f);
  RockLayerGridConfig rockGridConfig();
  ColumnShows rockColumnShows() const;
  void soilExpandFold(bool expanded);
  void writeRockCells(const HighwayResult& r, std::size_t layers, bool automatic);
  void writeSoilCells(const HighwayResult& r, std::size_t soils);

  void writeDerivedCells(const HighwayPile& p);

  // Reads the inputs and computes; writes nothing. A calculation stopped by
  // a layer keeps what it found before, which the grids show.
  Calculated<HighwayPile> calculate() const;
  // The result fields cleared, the grids' derived cells, the findings, then
  // the results.
  void show(const Calculated<HighwayPile>& r);
  LastCalculation<HighwayPile> last_;
  // Whether the run takes in the overburden soil layers (its switch).
  bool overburden_ = false;

  // The optimisation run: its inputs and its result columns.
  void startRun(const std::vector<bool>& switches) override;
  static const PageInputs<TZKW_FRM_GQJC1>& pageInputs();
  static const ResultColumns<TZKW_FRM_GQJC1>& resultColumns();
  std::optional<std::vector<std::string>> runAppendix() const override;
  // The section type of a run's combination, for its row's section word.
  static SectionType combinationType(const OptimisationCombination& c);

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GQJC1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::jtg3363

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jtg3363::TZKW_FRM_GQJC1;
}  // namespace vk
