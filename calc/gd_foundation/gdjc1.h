#pragma once
// Guangdong foundation code calculator (DBJ 15-31-2016): the characteristic
// vertical capacity Ra = Rpa + ΣRria of a pile socketed through one to nine
// rock layers, from typed unit resistances (clause 10.2.5) or from the rock
// strength with end and side coefficients C1 and C2 (clause 10.2.4) that are
// typed, interpolated from the rock mass integrity, or the larger or smaller
// of both. Every result is judged "合规" or "超规".
#include <string>
#include <vector>

#include "calc/common/calculator_form.h"
#include "calc/common/optimisation.h"
#include "calc/common/rock_layer_grid.h"
#include "calc/common/rock_layers.h"
#include "calc/common/section_group.h"
#include "calc/common/sections.h"
#include "calc/common/verdict.h"

namespace vk {

class TZKW_FRM_GDJC1 : public CalculatorForm, private LastCalculationRun<TZKW_FRM_GDJC1> {
  friend LastCalculationRun<TZKW_FRM_GDJC1>;

 public:
  TZKW_FRM_GDJC1();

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
  ComboBox cbb_qiangduzhi{this, "cbb_qiangduzhi", {"基岩桩侧、桩端阻力特征值", "岩样天然湿度单轴抗压强度"}, 1};
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "侧阻端阻系数"};
  ComboBox cbb_chezhuxishu{this, "cbb_chezhuxishu",
                           {kCoefficientSourceItems.begin(), kCoefficientSourceItems.end()}, 1};
  Label lb_wanzhengchengdu{this, "lb_wanzhengchengdu", "系数插值依据"};
  ComboBox cbb_wanzhengchengdu{this, "cbb_wanzhengchengdu", {"岩体完整程度", "岩体完整性指数"}, 0};
  CheckBox ckb_dixiashui{this, "ckb_dixiashui", "钻冲孔桩", true};
  Label lb_zhuanchongkong{this, "lb_zhuanchongkong", "折减系数"};
  ComboEdit cbe_zhuanchongkong{this, "cbe_zhuanchongkong", "0.70", {"0.70", "0.75", "0.80", "0.85", "0.90"}};
  CheckBox ckb_ruanzhiyan{this, "ckb_ruanzhiyan", "软化系数≤0.6的软质岩，桩端岩石长时间暴露", true};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_kesair{this, "lb_kesair", "桩端总端阻力特征值  Rpa(kN)"};
  Edit edt_Quk{this, "edt_Quk"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "其中桩端总端阻力所占百分比"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_guifan1{this, "lb_guifan1", "《建筑地基基础设计规范》(DBJ15-31-2016)"};
  Label lb_guifan2{this, "lb_guifan2", "单桩竖向承载力特征值计算依据：第10.2.4、10.2.5条"};

  void cbt_computeClick() override;
  void cbb_qiangduzhiChange();
  void cbb_chezhuxishuChange();
  void cbb_wanzhengchengduChange();
  void ckb_dixiashuiChange();
  void cbe_zhuanchongkongChange();
  void ckb_ruanzhiyanChange();

  // The input change reset of this window.
  void resetResults();

  bool typedResistances() const { return cbb_qiangduzhi.itemIndex() == 0; }
  CoefficientSource coefficientSource() const { return static_cast<CoefficientSource>(cbb_chezhuxishu.itemIndex()); }
  bool byIndex() const { return cbb_wanzhengchengdu.itemIndex() == 1; }

  // What one layer of the last calculation used.
  struct LayerValues {
    double lr = 0, frk = 0;
    double qpa = 0, qra = 0;    // kPa
    double rria = 0, sum = 0;   // kN: the layer's side resistance, the running sum
    // What the layer's row shows, as far as the calculation came: empty
    // inputs taken as 0 ("0.00"), the hardness class, the remark's
    // integrity word, the coefficients used and found, and whether its
    // derived cells are due.
    bool lrImplied = false, endImplied = false, sideImplied = false, c1Implied = false, c2Implied = false;
    const char* hardness = nullptr;
    const char* remarkWord = nullptr;  // null: no remark
    bool coefficients = false;
    double c1 = 0, c2 = 0, c1a = 0, c2a = 0;
    bool complete = false;
  };
  // The working values of the last calculation, which the sheets print.
  struct Values {
    Section section;
    std::string dText, cText;  // the size fields after a possible exchange
    int precision = 2;  // the display precision item
    bool typedResistances = false;
    CoefficientSource source = CoefficientSource::Automatic;
    bool byIndex = false;
    bool drilled = false, softRock = false;
    std::string factorText;
    double area = 0, perimeter = 0;  // mm², mm
    double hr = 0;                   // m
    bool layersReached = false;      // the layer rows' derived cells were cleared
    const char* clause = nullptr;    // the clause the calculation followed, once a layer got there
    std::vector<LayerValues> layers;
    double sumRria = 0, rpa = 0, ra = 0;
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
  // Reads the drilled-pile factor: a number in [0, 1], or refused.
  double readFactor(Findings& f) const;

  // Reads the inputs and computes; writes nothing. After a refusal the
  // values hold what the calculation found up to it.
  Calculated<Values> calculate() const;
  void compute(Findings& f, Values& v) const;
  // The findings, the layer rows' cells and the results.
  void show(const Calculated<Values>& r);
  void showLayer(const Values& v, int row);
  Calculated<Values> last_;

  // The optimisation run.
  void startRun(const std::vector<bool>& switches) override;
  void assign(const OptimisationCombination& c) override;
  void writeRow(const OptimisationCombination& c, ResultRow& row) const override;
  void takeBack(const std::vector<std::string>& cells) override;

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GDJC1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk
