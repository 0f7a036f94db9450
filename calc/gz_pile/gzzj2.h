#pragma once
// Layered rock calculator of the Guizhou pile code DBJ 52/T088-2018: the
// ultimate vertical capacity Quk = Qsrk + Qpk of a pile socketed through one
// to nine rock layers (formulas 5.3.3-4 to 5.3.3-9), from typed unit
// resistances or from the rock strength with end and side coefficients C1
// and C2 that are typed, interpolated from the weathering, the hardness and
// the rock mass integrity, or the larger or smaller of both. Ra = Quk / 2,
// and every result is judged "合规" or "超规".
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/calculator_form.h"
#include "calc/common/integrity.h"
#include "calc/common/optimisation.h"
#include "calc/common/rock_layer_grid.h"
#include "calc/common/rock_layers.h"
#include "calc/common/section_group.h"
#include "calc/common/sections.h"
#include "calc/common/verdict.h"

namespace vk {

class TZKW_FRM_GZZJ2 : public CalculatorForm, private LastCalculationRun<TZKW_FRM_GZZJ2> {
  friend LastCalculationRun<TZKW_FRM_GZZJ2>;

 public:
  TZKW_FRM_GZZJ2();

  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // Pile parameters.
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  SectionGroup section{*this, sectionConfig()};
  Label& lb_jmlx = section.lb_jmlx;
  ComboBox& cbb_jmlx = section.jmlx;
  Label& lb_dd = section.lb_dd;
  ComboEdit& cbe_dd = section.cbe_dd;
  Label& lb_tyzd = section.lb_tyzd;
  ComboEdit& cbe_tyzd = section.cbe_tyzd;

  // Rock parameters.
  GroupBox gpb_yscs{this, "gpb_yscs", "基岩参数"};
  RockLayerGrid rocks{*this, rockGridConfig()};
  Label& lb_yanchengshu = rocks.lb_yanchengshu;
  ComboBox& cbb_yanchengshu = rocks.cbb_yanchengshu;
  Button& cbt_kuozhanbiaoge = rocks.cbt_kuozhanbiaoge;
  Grid& StringGrid_QB2 = rocks.grid;
  Label lb_qiangduquzhi{this, "lb_qiangduquzhi", "岩石强度取值"};
  ComboBox cbb_qiangduzhi{this, "cbb_qiangduzhi", {"极限侧阻力、端阻力标准值", "岩石单轴抗压强度标准值"}, 1};
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "侧阻端阻系数"};
  ComboBox cbb_chezhuxishu{
      this, "cbb_chezhuxishu", {kCoefficientSourceItems.begin(), kCoefficientSourceItems.end()}, 1};
  Label lb_wanzhengchengdu{this, "lb_wanzhengchengdu", "系数插值依据"};
  ComboBox cbb_wanzhengchengdu{this, "cbb_wanzhengchengdu", {"岩体完整程度", "岩体完整性指数"}, 0};
  CheckBox ckb_dixiashui{this, "ckb_dixiashui", "地下水位以下和采用泥浆护壁钻、冲孔桩", true};
  CheckBox ckb_ruanzhiyan{this, "ckb_ruanzhiyan", "软化系数≤0.6的软质岩，桩端岩石长时间暴露", false};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_kesair{this, "lb_kesair", "单桩竖向极限承载力  Quk(kN)"};
  Edit edt_Quk{this, "edt_Quk"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值 Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "其中桩端端阻力所占百分比为"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_guifan1{this, "lb_guifan1", "《贵州省建筑桩基设计与施工技术规程》"};
  Label lb_guifan2{this, "lb_guifan2", "(DBJ52/T088-2018)"};

  void cbt_computeClick() override;
  void cbb_qiangduzhiChange();
  void cbb_chezhuxishuChange();
  void cbb_wanzhengchengduChange();
  void ckb_dixiashuiChange();
  void ckb_ruanzhiyanChange();

  // The input change reset of this window.
  void resetResults();

  bool typedResistances() const { return cbb_qiangduzhi.itemIndex() == 0; }
  CoefficientSource coefficientSource() const { return static_cast<CoefficientSource>(cbb_chezhuxishu.itemIndex()); }
  bool byIndex() const { return cbb_wanzhengchengdu.itemIndex() == 1; }

  // What one layer of the last calculation used.
  struct LayerValues {
    double lr = 0, frk = 0;
    double typedC1 = 0, typedC2 = 0;  // as read where the mode reads them (0 for an empty cell), else 0
    double kv = 0;                     // likewise
    double qpk = 0, qsrk = 0;   // kPa
    double qsrik = 0, sum = 0;  // kN: the layer's side resistance, the running sum
    // What the layer's row shows, as far as the calculation came: empty
    // inputs taken as 0 ("0.00"), the hardness class, the remark's band, the
    // coefficients used and found, and whether its derived cells are due.
    bool lrImplied = false, endImplied = false, sideImplied = false, c1Implied = false, c2Implied = false;
    const char* hardness = nullptr;
    const char* weathering = nullptr;  // the remark's weathering word; null: no remark
    IntegrityGrade band = IntegrityGrade::FairlyIntact;
    bool coefficients = false;
    double c1 = 0, c2 = 0, c1a = 0, c2a = 0;
    bool complete = false;
  };
  // The working values of the last calculation, which the sheets print.
  struct Values {
    Section section;
    std::string dText, cText;  // the size fields after a possible exchange
    int precision = 2;         // the display precision item
    bool typedResistances = false;
    CoefficientSource source = CoefficientSource::Automatic;
    bool byIndex = false;
    bool groundwater = false, softRock = false;
    double area = 0, perimeter = 0;  // mm², mm
    double lr = 0;                   // total socket length, m
    bool layersReached = false;      // the layer rows' derived cells were cleared
    std::vector<LayerValues> layers;
    double sumQsrik = 0, qpk = 0, quk = 0, ra = 0;
    double tipShare = 0, sideShare = 0;  // percent; not finite without a capacity
    int beyondCodeCount = 0;
    Judgement judgement;
  };
  const Values& values() const { return last_.values; }

  PileLines sheetLines(int pileNumber) const;

 private:
  SectionGroupConfig sectionConfig();
  RockLayerGridConfig rockGridConfig();
  ColumnShows layerColumnShows(bool expanded) const;
  void applyCoefficientControls();
  // The automatic coefficients of one layer before the reductions, with the
  // band they came from for its remark; a layer the rules do not cover is
  // refused.
  void automaticCoefficients(Findings& f, int layer, std::string_view weathering, std::string_view grade,
                             LayerValues& lv, double& c1, double& c2) const;

  // Reads the inputs and computes; writes nothing. After a refusal the
  // values hold what the calculation found up to it.
  Calculated<Values> calculate() const;
  void compute(Findings& f, Values& v) const;
  // The findings, the layer rows' cells and the results.
  void show(const Calculated<Values>& r);
  void showLayer(const Values& v, int row);
  // Quk and Ra as the fields and the result rows show them.
  std::string resultText(const Values& v, double value) const;
  Calculated<Values> last_;

  // The optimisation run.
  void startRun(const std::vector<bool>& switches) override;
  void assign(const OptimisationCombination& c) override;
  void writeRow(const OptimisationCombination& c, ResultRow& row) const override;
  void takeBack(const std::vector<std::string>& cells) override;

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GZZJ2& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk
