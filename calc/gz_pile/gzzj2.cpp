#include "calc/gz_pile/gzzj2.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "calc/common/checks.h"
#include "calc/common/integrity.h"
#include "calc/common/interpolation.h"
#include "calc/common/number.h"
#include "calc/common/sections.h"
#include "calc/common/socket_rules.h"

namespace vk {

namespace {

namespace col = layered_columns;

constexpr const char* kTypedHint = "提示：指定的系数需自行确定其合理性";
constexpr const char* kShallowSocket = "桩身嵌岩深度<0.5m，不计侧阻力";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GZZJ2";
  c.codeTag = "DBJ52T088-2018";
  c.sheetFontSize = 14;
  c.useTable({150,
              "嵌岩桩计算书",
              {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩深度  桩侧阻力  "
               "桩侧阻力  桩端阻力  桩端阻力  桩承载力  计算结果 ",
               " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μr(m)     lr(m)   Qsrk(kN)  "
               "占百分比   Qpk(kN)  占百分比   Ra(kN)   合规判定 "},
              " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算",
              58});
  return c;
}

bool HardRock(std::string_view hardness) { return hardness == "较硬岩" || hardness == "坚硬岩"; }

// The end and side coefficient ranges of one layer: the lower and upper C1
// and C2 by the weathering grade ("微风化" or "中风化") and the hardness
// class above "极软岩", "较软岩" between the "软岩" and the hard-rock ranges
// by its strength.
struct CoefficientBounds {
  double c1Lower = 0, c1Upper = 0, c2Lower = 0, c2Upper = 0;
};

CoefficientBounds BoundsOf(std::string_view weathering, std::string_view hardness, double frk) {
  const bool slight = weathering == "微风化";
  const CoefficientBounds hard =
      slight ? CoefficientBounds{0.7, 1.0, 0.08, 0.12} : CoefficientBounds{0.5, 0.9, 0.07, 0.11};
  const CoefficientBounds soft =
      slight ? CoefficientBounds{0.5, 0.9, 0.07, 0.11} : CoefficientBounds{0.4, 0.8, 0.06, 0.10};
  if (HardRock(hardness)) return hard;
  if (hardness != "较软岩") return soft;
  auto between = [frk](double s, double h) { return LinearInterp(15, s, 30, h, frk); };
  return {between(soft.c1Lower, hard.c1Lower), between(soft.c1Upper, hard.c1Upper), between(soft.c2Lower, hard.c2Lower),
          between(soft.c2Upper, hard.c2Upper)};
}

}  // namespace

TZKW_FRM_GZZJ2::TZKW_FRM_GZZJ2() : CalculatorForm(Config()) {
  showAsResults({&edt_Quk, &edt_ra, &edt_percent});
  lb_cxm.setFontColor(0xFF8A2BE2);
  rocks.choiceChanged();

  cbb_qiangduzhi.onChange = [this] { cbb_qiangduzhiChange(); };
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
  cbb_wanzhengchengdu.onChange = [this] { cbb_wanzhengchengduChange(); };
  ckb_dixiashui.onChange = [this] { ckb_dixiashuiChange(); };
  ckb_ruanzhiyan.onChange = [this] { ckb_ruanzhiyanChange(); };
}

SectionGroupConfig TZKW_FRM_GZZJ2::sectionConfig() {
  SectionGroupConfig c;
  c.reset = [this] { resetResults(); };
  c.typeChanged = [this](int) { resetResults(); };
  return c;
}

RockLayerGridConfig TZKW_FRM_GZZJ2::rockGridConfig() {
  RockLayerGridConfig c;
  c.gridName = "StringGrid_QB2";
  c.columns =
      LayeredRockColumns({"岩层",          "嵌岩 lri(m)",    " 风化程度",    " 完整程度",           "完整性指数",
                          "   frk(MPa)",   "端阻系数 C1",    "侧阻系数 C2",  "计算采用 C1",         "计算采用 C2",
                          "端阻 qpk(kPa)", "侧阻 qsrk(kPa)", "   Quk(kN)",   "   Qpk(kN)",          " ∑Qsrik(kN)",
                          "   Qsrik(kN)",  "   Qsrik/Quk",   "侧阻占比图例", "       备        注", "坚硬程度",
                          "插值系数C1",    "插值系数C2"},
                         {40, 75, 70, 70, 78, 80, 88, 88, 88, 88, 96, 96, 80, 80, 80, 80, 85, 96, 200, 80, 80, 80},
                         {"完整", "较完整", "较破碎"}, true);
  c.firstRow = {"1", "1.00", "中风化", "较完整", "0.65", "25.00", "0.50", "0.04", "", "", "8000.00", "840.00"};
  c.roles = LayeredRockRoles();
  c.derivedColumns = LayeredDerivedColumns();
  c.columnShows = [this](GridChange, bool expanded) { return layerColumnShows(expanded); };
  c.reset = [this] { resetResults(); };
  return c;
}

// The columns follow the strength input mode, the coefficient source mode,
// the interpolation basis and the expand state; the three bookkeeping
// columns are never shown.
ColumnShows TZKW_FRM_GZZJ2::layerColumnShows(bool expanded) const {
  return LayeredColumnShows({typedResistances(), coefficientSource(), byIndex(), true}, expanded);
}

// ---- Input change handlers ----

void TZKW_FRM_GZZJ2::resetResults() { resetOutputs({&edt_Quk, &edt_ra, &edt_percent}); }

void TZKW_FRM_GZZJ2::applyCoefficientControls() {
  const bool automatic = coefficientSource() != CoefficientSource::Typed;
  for (Control* c : {static_cast<Control*>(&lb_wanzhengchengdu), static_cast<Control*>(&cbb_wanzhengchengdu),
                     static_cast<Control*>(&ckb_dixiashui), static_cast<Control*>(&ckb_ruanzhiyan)})
    c->setEnabled(automatic);
}

void TZKW_FRM_GZZJ2::cbb_qiangduzhiChange() {
  if (typedResistances()) {
    for (Control* c : {static_cast<Control*>(&lb_chezhuxishu), static_cast<Control*>(&cbb_chezhuxishu),
                       static_cast<Control*>(&lb_wanzhengchengdu), static_cast<Control*>(&cbb_wanzhengchengdu),
                       static_cast<Control*>(&ckb_dixiashui), static_cast<Control*>(&ckb_ruanzhiyan)})
      c->setEnabled(false);
  } else {
    lb_chezhuxishu.setEnabled(true);
    cbb_chezhuxishu.setEnabled(true);
    applyCoefficientControls();
  }
  rocks.choiceChanged();
  resetResults();
}

void TZKW_FRM_GZZJ2::cbb_chezhuxishuChange() {
  rocks.choiceChanged();
  applyCoefficientControls();
  if (coefficientSource() == CoefficientSource::Automatic) {
    lb_chezhuxishu.setFontColor(colors::Black);
    status.info({});
  } else {
    lb_chezhuxishu.setFontColor(colors::Magenta);
    status.warning(kTypedHint);
  }
  resetResults();
}

void TZKW_FRM_GZZJ2::cbb_wanzhengchengduChange() {
  rocks.choiceChanged();
  cbb_wanzhengchengdu.setEnabled(true);
  resetResults();
}

void TZKW_FRM_GZZJ2::ckb_dixiashuiChange() { resetResults(); }

void TZKW_FRM_GZZJ2::ckb_ruanzhiyanChange() { resetResults(); }

// ---- The calculation ----

namespace {

[[noreturn]] void LayerRefuse(Findings& f, int layer, const std::string& what) {
  f.refuse("第" + std::to_string(layer) + what);
}

// The status label's colour as the findings leave it: a note keeps it.
struct Notes {
  Findings& f;
  Color color;
  void note(const std::string& text) { f.status(text, color); }
  void info(const char* text) {
    f.info(text);
    color = colors::Black;
  }
};

}  // namespace

void TZKW_FRM_GZZJ2::automaticCoefficients(Findings& f, int layer, std::string_view weathering,
                                           std::string_view grade, LayerValues& lv, double& c1, double& c2) const {
  if (weathering != "中风化" && weathering != "微风化") LayerRefuse(f, layer, "层岩石风化程度未明确");
  const std::string_view hardness = lv.hardness;
  const double kv = lv.kv;
  const CoefficientBounds b = BoundsOf(weathering, hardness, lv.frk);
  const bool fairlySoft = hardness == "较软岩";
  // Broken rock carries no socketed pile; a fairly soft layer says so without its number.
  auto broken = [&] {
    if (fairlySoft) f.refuse("破碎、极破碎岩体不适用嵌岩桩");
    LayerRefuse(f, layer, "层破碎、极破碎岩体不适用嵌岩桩");
  };
  IntegrityGrade band = IntegrityGrade::FairlyIntact;
  if (!byIndex()) {
    if (grade == "完整") {
      band = IntegrityGrade::Intact;
    } else if (grade == "较完整") {
      band = IntegrityGrade::FairlyIntact;
    } else if (grade == "较破碎") {
      band = IntegrityGrade::Fractured;
    } else if (grade == "破碎" || grade == "极破碎") {
      broken();
    } else {
      LayerRefuse(f, layer, "层岩体完整程度未明确");
    }
    switch (band) {
      case IntegrityGrade::Intact:
        c1 = b.c1Upper;
        c2 = b.c2Upper;
        break;
      case IntegrityGrade::FairlyIntact:
        c1 = (b.c1Lower + b.c1Upper) / 2;
        c2 = (b.c2Lower + b.c2Upper) / 2;
        break;
      default:
        c1 = b.c1Lower;
        c2 = b.c2Lower;
        break;
    }
  } else {
    if (!(kv > 0 && kv <= 1)) {
      if (weathering == "微风化" && fairlySoft) f.refuse("微风化较软岩,岩体完整性指数有错");
      LayerRefuse(f, layer, "层岩体完整性指数有错");
    }
    if (kv > kIntactAbove) {
      band = IntegrityGrade::Intact;
      c1 = b.c1Upper;
      c2 = b.c2Upper;
    } else if (kv > kFairlyIntactAbove) {
      band = IntegrityGrade::FairlyIntact;
      c1 = LinearInterp(0.55, b.c1Lower, 0.75, b.c1Upper, kv);
      c2 = LinearInterp(0.55, b.c2Lower, 0.75, b.c2Upper, kv);
    } else if (kv >= kFracturedFrom) {
      band = IntegrityGrade::Fractured;
      c1 = b.c1Lower;
      c2 = b.c2Lower;
    } else {
      broken();
    }
  }
  lv.band = band;
  lv.weathering = weathering == "微风化" ? "微风化" : "中风化";
}

Calculated<TZKW_FRM_GZZJ2::Values> TZKW_FRM_GZZJ2::calculate() const {
  // A refusal keeps what was found before it: the layer rows show it.
  return Calculate<Values>([this](Findings& f, Values& v) { compute(f, v); });
}

void TZKW_FRM_GZZJ2::compute(Findings& f, Values& v) const {
  const Grid& g = StringGrid_QB2;
  v.precision = precisionItem();
  Notes notes{f, status.color()};

  // The section.
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) Abort();
  v.section = *chosen;
  std::tie(v.dText, v.cText) = SizeTexts(v.section, cbe_dd, cbe_tyzd);
  v.area = SectionArea(v.section);
  v.perimeter = SectionPerimeter(v.section);

  // The layers' lengths.
  const int n = rocks.layerCount();
  v.layersReached = true;
  v.layers.assign(static_cast<std::size_t>(n), LayerValues{});
  // A length shown as "0.00" reads again as the 0 it was.
  for (int r = 0; r < n; ++r) {
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    const double lr = lv.lr = rocks.cellNumber(col::kLr, r);
    if (!NotNegative(lr)) LayerRefuse(f, r + 1, PositiveBeyondLimits(lr) ? "层岩石嵌岩深度数据有错" : "层岩石嵌岩深度<0");
    if (lr == 0) {
      notes.note("第" + std::to_string(r + 1) + "层岩石嵌岩深度未输入，隐含取0.00");
      lv.lrImplied = true;
    }
    v.lr += lr;
  }
  const bool shallow = v.lr < 0.5;

  v.typedResistances = typedResistances();
  v.source = coefficientSource();
  v.byIndex = byIndex();
  v.groundwater = ckb_dixiashui.checked();
  v.softRock = ckb_ruanzhiyan.checked();
  for (int r = 0; r < n; ++r) {
    const int k = r + 1;
    // The resistances are read only where they count; a cell that is no
    // number reads as NaN, which its check refuses.
    auto number = [this, r](int column) { return rocks.cellNumber(column, r); };
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    const bool strength = !v.typedResistances;
    if (strength && v.byIndex) lv.kv = number(col::kKv);
    if (strength && v.source != CoefficientSource::Automatic) {
      lv.typedC1 = number(col::kTypedC1);
      lv.typedC2 = number(col::kTypedC2);
    }
    double sideLength = lv.lr;
    if (v.typedResistances) {
      lv.qpk = number(col::kEnd);
      if (!NotNegative(lv.qpk)) LayerRefuse(f, k, PositiveBeyondLimits(lv.qpk) ? "层岩石端阻qpk数据有错" : "层岩石端阻qpk<0");
      if (lv.qpk == 0) {
        notes.note("第" + std::to_string(k) + "层岩石端阻未输入，隐含取0.00");
        lv.endImplied = true;
      }
      lv.qsrk = number(col::kSide);
      if (!NotNegative(lv.qsrk))
        LayerRefuse(f, k, PositiveBeyondLimits(lv.qsrk) ? "层岩石侧阻qsrk数据有错" : "层岩石侧阻qsrk<0");
      if (lv.qsrk == 0) {
        notes.note("第" + std::to_string(k) + "层岩石侧阻未输入，隐含取0.00");
        lv.sideImplied = true;
      }
      // The typed side resistance stays in its cell but counts nothing.
      if (shallow) {
        sideLength = 0;
        notes.info(kShallowSocket);
      }
    } else {
      lv.frk = number(col::kFrk);
      if (!Positive(lv.frk)) LayerRefuse(f, k, "层岩石单轴抗压强度值错");
      if (lv.frk <= 5) f.refuse("极软岩不适用");
      lv.hardness = RockHardnessClass(lv.frk);
      const std::string_view hardness = lv.hardness;

      double c1 = 0, c2 = 0, c1a = 0, c2a = 0;
      // A typed coefficient is one in [0, 1], in every mode that reads it.
      auto checkTyped = [&] {
        if (!(lv.typedC1 >= 0 && lv.typedC1 <= 1)) LayerRefuse(f, k, "层岩石端阻系数C1有错");
        if (!(lv.typedC2 >= 0 && lv.typedC2 <= 1)) LayerRefuse(f, k, "层岩石侧阻系数C2有错");
      };
      if (v.source == CoefficientSource::Typed) {
        c1 = lv.typedC1;
        if (!(c1 >= 0 && c1 <= 1)) LayerRefuse(f, k, "层岩石端阻系数C1有错");
        if (c1 == 0) {
          notes.note("第" + std::to_string(k) + "层岩石端阻系数未输入，隐含取0.00");
          lv.c1Implied = true;
        }
        c2 = lv.typedC2;
        if (!(c2 >= 0 && c2 <= 1)) LayerRefuse(f, k, "层岩石侧阻系数C2有错");
        if (c2 == 0) {
          notes.note("第" + std::to_string(k) + "层岩石侧阻系数未输入，隐含取0.00");
          lv.c2Implied = true;
        }
        v.beyondCodeCount = 1;
      } else {
        automaticCoefficients(f, k, g.cellView(col::kWeathering, r), g.cellView(col::kGrade, r), lv, c1a, c2a);
        if (v.groundwater) {
          c1a *= 0.85;
          c2a *= 0.85;
        }
        if (v.softRock && (hardness == "软岩" || hardness == "较软岩")) {
          c1a *= 0.8;
          c2a *= 0.8;
        }
        c1 = c1a;
        c2 = c2a;
        if (v.source != CoefficientSource::Automatic) {
          checkTyped();
          c1 = ChooseCoefficient(v.source, lv.typedC1, c1a, v.beyondCodeCount, CoefficientTie::Typed);
          c2 = ChooseCoefficient(v.source, lv.typedC2, c2a, v.beyondCodeCount, CoefficientTie::Typed);
        }
      }
      lv.qpk = c1 * lv.frk * 1000;
      if (shallow) {
        c2 = 0;
        lv.qsrk = 0;
        notes.info(kShallowSocket);
      } else {
        lv.qsrk = c2 * lv.frk * 1000;
      }
      lv.coefficients = true;
      lv.c1 = c1;
      lv.c2 = c2;
      lv.c1a = c1a;
      lv.c2a = c2a;
    }

    lv.qsrik = lv.qsrk * sideLength * v.perimeter / 1000;
    v.sumQsrik += lv.qsrik;
    lv.sum = v.sumQsrik;
    if (r == n - 1) {
      v.qpk = lv.qpk * v.area / 1000000;
      v.quk = v.qpk + v.sumQsrik;
    }
    lv.complete = true;
  }

  v.ra = v.quk / 2;
  v.tipShare = v.qpk * 100 / v.quk;
  v.sideShare = v.sumQsrik * 100 / v.quk;
  v.judgement = v.beyondCodeCount == 0 ? Compliant() : BeyondCode(colors::Magenta);
}

// ---- Showing it ----

std::string TZKW_FRM_GZZJ2::resultText(const Values& v, double value) const {
  return byPrecision(value, v.precision <= 2 ? 7 : 10);  // truncated results may run longer
}

// A layer's row as far as the calculation came: the inputs it took as 0,
// its hardness, its remark, then its derived cells, written together.
void TZKW_FRM_GZZJ2::showLayer(const Values& v, int r) {
  Grid& g = StringGrid_QB2;
  const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
  if (lv.lrImplied) g.setCell(col::kLr, r, "0.00");
  if (lv.endImplied) g.setCell(col::kEnd, r, "0.00");
  if (lv.sideImplied) g.setCell(col::kSide, r, "0.00");
  if (lv.hardness != nullptr) g.setCell(col::kHardness, r, lv.hardness);
  if (lv.c1Implied) g.setCell(col::kTypedC1, r, "0.00");
  if (lv.c2Implied) g.setCell(col::kTypedC2, r, "0.00");
  if (lv.weathering != nullptr)
    WriteLayeredRemark(g, r, {lv.weathering, lv.hardness, ",", "岩体", IntegrityWord(lv.band)});
  if (!lv.complete) return;
  LayeredLayerCells cells;
  if (lv.coefficients) cells.setCoefficients(lv.c1, lv.c2, lv.qpk, lv.qsrk, lv.c1a, lv.c2a);
  if (r + 1 == static_cast<int>(v.layers.size())) cells.setBottom(v.quk, v.qpk);
  cells.setSides(lv.sum, lv.qsrik);
  WriteLayeredLayer(g, r, cells);
}

void TZKW_FRM_GZZJ2::show(const Calculated<Values>& calculated) {
  resetResults();
  const Values& v = calculated.values;
  if (v.layersReached) {
    rocks.clearDerived();
    for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) showLayer(v, r);
  }
  CalculatorForm::show(calculated.findings);

  // The layers' shares of the capacity; none without a capacity.
  for (int r = 0; r < static_cast<int>(v.layers.size()); ++r)
    WriteLayeredShare(StringGrid_QB2, r, v.layers[static_cast<std::size_t>(r)].qsrik * 100 / v.quk);
  PaintJudgement({&edt_Quk, &edt_ra, &edt_percent}, v.judgement);
  const int digits = v.precision <= 2 ? 7 : 10;
  edt_Quk.setText(resultText(v, v.quk));
  edt_ra.setText(resultText(v, v.ra));
  edt_percent.setText(
      std::isfinite(v.tipShare) ? FormatFixed(v.tipShare, digits, sheet::ShareDecimals(v.precision)) + "%" : "-");
}

void TZKW_FRM_GZZJ2::cbt_computeClick() {
  last_ = calculate();
  show(last_);
  if (optimisationMode != 0) return;
  appendPile(sheetLines(pileCounter + 1));
  popbox_jingdu.hide();
}

}  // namespace vk
