#include "calc/gd_foundation/gdjc1.h"

#include <algorithm>

#include <cmath>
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
constexpr const char* kFactorMessage = "钻冲孔桩折减系数有错";
constexpr const char* kClause5 = "单桩竖向承载力特征值计算依据：第10.2.5条";
constexpr const char* kClause4 = "单桩竖向承载力特征值计算依据：第10.2.4条";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GDJC1";
  c.codeTag = "DBJ15-31-2016";
  c.sheetFontSize = 14;
  c.useTable({150,
               "嵌岩桩计算书",
               {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩深度  桩侧阻力  "
                "桩侧阻力  桩端阻力  桩端阻力  桩承载力  计算结果 ",
                " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)    μ(m)     hr(m)    Rra(kN)  "
                "占百分比   Rpa(kN)  占百分比   Ra(kN)   合规判定 "},
               " 注: 采用《建筑地基基础设计规范》(DBJ 15-31-2016)公式计算",
               58});
  return c;
}

// The end and side coefficients of an integrity grade word; false for any other text.
bool CoefficientsOfGrade(std::string_view word, double& c1, double& c2) {
  if (word == "完整" || word == "较完整") {
    c1 = 0.6;
    c2 = 0.06;
  } else if (word == "较破碎") {
    c1 = 0.5;
    c2 = 0.05;
  } else if (word == "破碎" || word == "极破碎") {
    c1 = 0.4;
    c2 = 0.04;
  } else {
    return false;
  }
  return true;
}

// The coefficients of an integrity index 0 < Kv <= 1 by the five-grade bands,
// interpolated inside the two middle bands.
void CoefficientsOfIndex(double kv, double& c1, double& c2, IntegrityGrade& grade) {
  grade = FiveGradeBand(kv);
  switch (grade) {
    case IntegrityGrade::Intact:
      c1 = 0.6;
      c2 = 0.06;
      break;
    case IntegrityGrade::FairlyIntact:
      c1 = LinearInterp(0.55, 0.5, 0.75, 0.6, kv);
      c2 = LinearInterp(0.55, 0.05, 0.75, 0.06, kv);
      break;
    case IntegrityGrade::Fractured:
      c1 = LinearInterp(0.35, 0.4, 0.55, 0.5, kv);
      c2 = LinearInterp(0.35, 0.04, 0.55, 0.05, kv);
      break;
    default:
      c1 = 0.4;
      c2 = 0.04;
      break;
  }
}

}  // namespace

TZKW_FRM_GDJC1::TZKW_FRM_GDJC1() : CalculatorForm(Config()) {
  showAsResults({&edt_Quk, &edt_ra, &edt_percent});
  lb_cxm.setFontColor(0xFF8A2BE2);
  rocks.choiceChanged();

  cbb_qiangduzhi.onChange = [this] { cbb_qiangduzhiChange(); };
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
  cbb_wanzhengchengdu.onChange = [this] { cbb_wanzhengchengduChange(); };
  ckb_dixiashui.onChange = [this] { ckb_dixiashuiChange(); };
  cbe_zhuanchongkong.onChange = [this] { cbe_zhuanchongkongChange(); };
  ckb_ruanzhiyan.onChange = [this] { ckb_ruanzhiyanChange(); };
}

SectionGroupConfig TZKW_FRM_GDJC1::sectionConfig() {
  SectionGroupConfig c;
  c.reset = [this] { resetResults(); };
  c.typeChanged = [this](int) { resetResults(); };
  return c;
}

RockLayerGridConfig TZKW_FRM_GDJC1::rockGridConfig() {
  RockLayerGridConfig c;
  c.gridName = "StringGrid_QB2";
  c.columns = LayeredRockColumns(
      {"岩层", "嵌岩 lr(m)", " 风化程度", " 完整程度", "完整性指数", "frk (MPa)", "端阻系数 C1", "侧阻系数 C2",
       "计算采用 C1", "计算采用 C2", "端阻 qpa(kPa)", "侧阻 qra(kPa)", "   Ra (kN)", "   Rpa (kN)", " ∑Rria (kN)",
       "   Rria (kN)", "   Rria/Ra", "侧阻占比图例", "       备        注", "", "插值系数C1", "插值系数C2"},
      {38, 74, 70, 70, 78, 76, 88, 88, 88, 88, 96, 96, 80, 80, 80, 80, 80, 96, 200, 64, 64, 88},
      {"完整", "较完整", "较破碎", "破碎", "极破碎"}, true);
  c.firstRow = {"1", "1.00", "中风化", "较完整", "0.75", "25.00", "0.50", "0.04", "", "", "8400.00", "840.00"};
  c.roles = LayeredRockRoles();
  c.derivedColumns = LayeredDerivedColumns();
  c.columnShows = [this](GridChange, bool expanded) { return layerColumnShows(expanded); };
  c.reset = [this] { resetResults(); };
  return c;
}

// The columns follow the strength input mode, the coefficient source mode,
// the interpolation basis and the expand state; the weathering column enters
// no result and is never shown, nor are the three bookkeeping columns.
ColumnShows TZKW_FRM_GDJC1::layerColumnShows(bool expanded) const {
  return LayeredColumnShows({typedResistances(), coefficientSource(), byIndex(), false}, expanded);
}

// ---- Input change handlers ----

void TZKW_FRM_GDJC1::resetResults() { resetOutputs({&edt_Quk, &edt_ra, &edt_percent}); }

void TZKW_FRM_GDJC1::applyCoefficientControls() {
  const bool automatic = coefficientSource() != CoefficientSource::Typed;
  for (Control* c : {static_cast<Control*>(&lb_wanzhengchengdu), static_cast<Control*>(&cbb_wanzhengchengdu),
                     static_cast<Control*>(&ckb_dixiashui), static_cast<Control*>(&ckb_ruanzhiyan)})
    c->setEnabled(automatic);
  const bool factor = automatic && ckb_dixiashui.checked();
  lb_zhuanchongkong.setEnabled(factor);
  cbe_zhuanchongkong.setEnabled(factor);
}

void TZKW_FRM_GDJC1::cbb_qiangduzhiChange() {
  if (typedResistances()) {
    for (Control* c : {static_cast<Control*>(&lb_chezhuxishu), static_cast<Control*>(&cbb_chezhuxishu),
                       static_cast<Control*>(&lb_wanzhengchengdu), static_cast<Control*>(&cbb_wanzhengchengdu),
                       static_cast<Control*>(&ckb_dixiashui), static_cast<Control*>(&lb_zhuanchongkong),
                       static_cast<Control*>(&cbe_zhuanchongkong), static_cast<Control*>(&ckb_ruanzhiyan)})
      c->setEnabled(false);
    lb_guifan2.setText(kClause5);
  } else {
    lb_chezhuxishu.setEnabled(true);
    cbb_chezhuxishu.setEnabled(true);
    lb_guifan2.setText(kClause4);
    applyCoefficientControls();
  }
  rocks.choiceChanged();
  resetResults();
}

void TZKW_FRM_GDJC1::cbb_chezhuxishuChange() {
  const CoefficientSource mode = coefficientSource();
  rocks.choiceChanged();
  applyCoefficientControls();
  if (mode == CoefficientSource::Automatic) {
    lb_chezhuxishu.setFontColor(colors::Black);
    status.show({}, colors::Black);
  } else {
    lb_chezhuxishu.setFontColor(colors::Red);
    status.warning(kTypedHint);
  }
  resetResults();
}

void TZKW_FRM_GDJC1::cbb_wanzhengchengduChange() {
  rocks.choiceChanged();
  cbb_wanzhengchengdu.setEnabled(true);
  resetResults();
}

void TZKW_FRM_GDJC1::ckb_dixiashuiChange() {
  lb_zhuanchongkong.setEnabled(ckb_dixiashui.checked());
  cbe_zhuanchongkong.setEnabled(ckb_dixiashui.checked());
  resetResults();
}

void TZKW_FRM_GDJC1::ckb_ruanzhiyanChange() { resetResults(); }

// The factor changes the results like every other input; a text that is no
// factor is refused here, as the calculation refuses it.
void TZKW_FRM_GDJC1::cbe_zhuanchongkongChange() {
  resetResults();
  double f = 0;
  if (!TryStrToFloat(cbe_zhuanchongkong.text(), f) || f < 0 || f > 1) {
    status.error(kFactorMessage);
    cbe_zhuanchongkong.setFontColor(colors::Red);
    Abort();
  }
  status.show({}, colors::Black);
  cbe_zhuanchongkong.setFontColor(colors::Black);
}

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
  void show(const std::string& text, Color c) {
    f.status(text, c);
    color = c;
  }
};

// The integrity word a grade cell holds, as the remark writes it; null for any other text.
const char* GradeWord(std::string_view cell) {
  for (IntegrityGrade g : {IntegrityGrade::Intact, IntegrityGrade::FairlyIntact, IntegrityGrade::Fractured,
                           IntegrityGrade::Broken, IntegrityGrade::VeryBroken})
    if (cell == IntegrityWord(g)) return IntegrityWord(g);
  return nullptr;
}

}  // namespace

double TZKW_FRM_GDJC1::readFactor(Findings& f) const {
  double factor = 0;
  if (!TryStrToFloat(cbe_zhuanchongkong.text(), factor) || !NotNegative(factor) || factor > 1)
    f.refuse(cbe_zhuanchongkong, kFactorMessage);
  f.status({}, colors::Black);
  f.colour(cbe_zhuanchongkong, colors::Black);
  return factor;
}

Calculated<TZKW_FRM_GDJC1::Values> TZKW_FRM_GDJC1::calculate() const {
  // A refusal keeps what was found before it: the layer rows show it.
  return Calculate<Values>([this](Findings& f, Values& v) { compute(f, v); });
}

void TZKW_FRM_GDJC1::compute(Findings& f, Values& v) const {
  const Grid& g = StringGrid_QB2;
  v.precision = precisionItem();
  Notes notes{f, status.color()};

  // The section.
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) Abort();
  const Section& s = v.section = *chosen;
  std::tie(v.dText, v.cText) = SizeTexts(s, cbe_dd, cbe_tyzd);
  v.area = SectionArea(s);
  v.perimeter = SectionPerimeter(s);

  // The layers' lengths.
  const int n = rocks.layerCount();
  v.layersReached = true;
  v.layers.assign(static_cast<std::size_t>(n), LayerValues{});
  for (int r = 0; r < n; ++r) {
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    const double lr = lv.lr = rocks.cellNumber(col::kLr, r);
    if (!NotNegative(lr)) LayerRefuse(f, r + 1, PositiveBeyondLimits(lr) ? "层岩石嵌岩深度数据有错" : "层岩石嵌岩深度<0");
    if (lr == 0) {
      notes.note("第" + std::to_string(r + 1) + "层岩石嵌岩深度未输入，隐含取0.00");
      lv.lrImplied = true;
    }
    v.hr += lr;
  }
  // The weathering enters no result, but its cell goes into the result rows:
  // it is one of its words or left empty.
  for (int r = 0; r < n; ++r) {
    const std::string_view weathering = g.cellView(col::kWeathering, r);
    if (!weathering.empty() && std::find(kWeatheringWords.begin(), kWeatheringWords.end(), weathering) == kWeatheringWords.end())
      LayerRefuse(f, r + 1, "层岩石风化程度未明确");
  }

  v.typedResistances = typedResistances();
  v.source = coefficientSource();
  v.byIndex = byIndex();
  v.drilled = ckb_dixiashui.checked();
  v.softRock = ckb_ruanzhiyan.checked();
  v.factorText = cbe_zhuanchongkong.text();
  for (int r = 0; r < n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // Only the cells this mode reads; a cell that is no number reads as NaN,
    // which its check refuses.
    auto number = [this, r](int column) { return rocks.cellNumber(column, r); };
    LayerValues& lv = v.layers[i];
    if (v.typedResistances) {
      lv.qpa = number(col::kEnd);
      if (!NotNegative(lv.qpa))
        LayerRefuse(f, r + 1, PositiveBeyondLimits(lv.qpa) ? "层岩石端阻qpk数据有错" : "层岩石端阻qpk<0");
      if (lv.qpa == 0) {
        notes.note("第" + std::to_string(r + 1) + "层岩石端阻未输入，隐含取0.00");
        lv.endImplied = true;
      }
      lv.qra = number(col::kSide);
      if (!NotNegative(lv.qra))
        LayerRefuse(f, r + 1, PositiveBeyondLimits(lv.qra) ? "层岩石侧阻qsrk数据有错" : "层岩石侧阻qsrk<0");
      if (lv.qra == 0) {
        notes.note("第" + std::to_string(r + 1) + "层岩石侧阻未输入，隐含取0.00");
        lv.sideImplied = true;
      }
      v.clause = kClause5;
    } else {
      lv.frk = number(col::kFrk);
      if (!Positive(lv.frk)) f.refuse("岩石单轴抗压强度值错");
      lv.hardness = RockHardnessClass(lv.frk);
      const std::string_view hardness = lv.hardness;

      double c1 = 0, c2 = 0, c1a = 0, c2a = 0;
      // A typed coefficient out of [0, 1] stops the calculation; one outside
      // the recommended range is a hint.
      auto checkTyped = [&](double typed, const char* what, const char* range, double low, double high) {
        if (!(typed >= 0 && typed <= 1)) LayerRefuse(f, r + 1, std::string("层岩石") + what + "有错");
        if (typed < low || typed > high)
          notes.show("提示：第" + std::to_string(r + 1) + "层岩石" + what + "不在规范建议值" + range + "之内",
                     colors::Magenta);
      };
      if (v.source == CoefficientSource::Typed) {
        c1 = number(col::kTypedC1);
        c2 = number(col::kTypedC2);
        if (!(c1 >= 0 && c1 <= 1)) LayerRefuse(f, r + 1, "层岩石端阻系数C1有错");
        if (c1 == 0) {
          notes.note("第" + std::to_string(r + 1) + "层岩石端阻系数未输入，隐含取0.00");
          lv.c1Implied = true;
        } else {
          checkTyped(c1, "端阻系数C1", "0.4～0.6", 0.4, 0.6);
        }
        if (!(c2 >= 0 && c2 <= 1)) LayerRefuse(f, r + 1, "层岩石侧阻系数C2有错");
        if (c2 == 0) {
          notes.note("第" + std::to_string(r + 1) + "层岩石侧阻系数未输入，隐含取0.00");
          lv.c2Implied = true;
        } else {
          checkTyped(c2, "侧阻系数C2", "0.04～0.06", 0.04, 0.06);
        }
        v.beyondCodeCount = 1;
      } else {
        if (!v.byIndex) {
          const std::string_view word = g.cellView(col::kGrade, r);
          if (!CoefficientsOfGrade(word, c1a, c2a)) LayerRefuse(f, r + 1, "层岩体完整程度未明确");
          lv.remarkWord = GradeWord(word);
        } else {
          const double kv = number(col::kKv);
          if (!(kv > 0 && kv <= 1)) LayerRefuse(f, r + 1, "层岩体完整性指数有错");
          IntegrityGrade grade{};
          CoefficientsOfIndex(kv, c1a, c2a, grade);
          lv.remarkWord = IntegrityWord(grade);
        }
        const double factor = readFactor(f);
        notes.color = colors::Black;
        if (v.drilled) {
          c1a *= factor;
          c2a *= factor;
        }
        if (v.softRock && (hardness == "软岩" || hardness == "较软岩")) {
          c1a *= 0.8;
          c2a *= 0.8;
        }
        c1 = c1a;
        c2 = c2a;
        if (v.source != CoefficientSource::Automatic) {
          const double typedC1 = number(col::kTypedC1), typedC2 = number(col::kTypedC2);
          checkTyped(typedC1, "端阻系数C1", "0.4～0.6", 0.4, 0.6);
          checkTyped(typedC2, "侧阻系数C2", "0.04～0.06", 0.04, 0.06);
          c1 = ChooseCoefficient(v.source, typedC1, c1a, v.beyondCodeCount, CoefficientTie::Typed);
          c2 = ChooseCoefficient(v.source, typedC2, c2a, v.beyondCodeCount, CoefficientTie::Typed);
        }
      }
      lv.qpa = c1 * lv.frk * 1000;
      if (v.hr < 0.5) {
        c2 = 0;
        lv.qra = 0;
        notes.show("桩身嵌岩深度<0.5m，不计侧阻力", colors::Black);
      } else {
        lv.qra = lv.frk * c2 * 1000;
      }
      lv.coefficients = true;
      lv.c1 = c1;
      lv.c2 = c2;
      lv.c1a = c1a;
      lv.c2a = c2a;
      v.clause = kClause4;
    }

    lv.rria = lv.qra * lv.lr * v.perimeter / 1000;
    v.sumRria += lv.rria;
    lv.sum = v.sumRria;
    if (r == n - 1) {
      v.rpa = lv.qpa * v.area / 1000000;
      v.ra = v.rpa + v.sumRria;
    }
    lv.complete = true;
  }

  v.tipShare = v.rpa * 100 / v.ra;
  v.sideShare = v.sumRria * 100 / v.ra;
  v.judgement = v.beyondCodeCount == 0 ? Compliant() : BeyondCode();
}

// ---- Showing it ----

// A layer's row as far as the calculation came: the inputs it took as 0,
// its hardness, its remark, then its derived cells, written together.
void TZKW_FRM_GDJC1::showLayer(const Values& v, int r) {
  Grid& g = StringGrid_QB2;
  const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
  if (lv.lrImplied) g.setCell(col::kLr, r, "0.00");
  if (lv.endImplied) g.setCell(col::kEnd, r, "0.00");
  if (lv.sideImplied) g.setCell(col::kSide, r, "0.00");
  if (lv.hardness != nullptr) g.setCell(col::kHardness, r, lv.hardness);
  if (lv.c1Implied) g.setCell(col::kTypedC1, r, "0.00");
  if (lv.c2Implied) g.setCell(col::kTypedC2, r, "0.00");
  if (lv.remarkWord != nullptr) WriteLayeredRemark(g, r, {lv.hardness, ",", "岩体", lv.remarkWord});
  if (!lv.complete) return;
  LayeredLayerCells cells;
  if (lv.coefficients) cells.setCoefficients(lv.c1, lv.c2, lv.qpa, lv.qra, lv.c1a, lv.c2a);
  if (r + 1 == static_cast<int>(v.layers.size())) cells.setBottom(v.ra, v.rpa);
  cells.setSides(lv.sum, lv.rria);
  WriteLayeredLayer(g, r, cells);
}

void TZKW_FRM_GDJC1::show(const Calculated<Values>& calculated) {
  resetResults();
  const Values& v = calculated.values;
  Grid& g = StringGrid_QB2;
  if (v.layersReached) {
    rocks.clearDerived();
    for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) showLayer(v, r);
  }
  if (v.clause != nullptr) lb_guifan2.setText(v.clause);
  CalculatorForm::show(calculated.findings);

  // The layers' shares of the capacity, of the side resistances as their cells show them; none without a capacity.
  for (int r = 0; r < static_cast<int>(v.layers.size()); ++r)
    WriteLayeredShare(g, r, InputToFloat(g.cellView(col::kLayerSide, r)) * 100 / v.ra);
  PaintJudgement({&edt_Quk, &edt_ra, &edt_percent}, v.judgement);
  edt_Quk.setText(byPrecision(v.rpa));
  edt_ra.setText(byPrecision(v.ra));
  edt_percent.setText(std::isfinite(v.tipShare)
                          ? FormatFixed(v.tipShare, 7, sheet::ShareDecimals(v.precision)) + "%"
                          : "-");
}

void TZKW_FRM_GDJC1::cbt_computeClick() {
  last_ = calculate();
  show(last_);
  if (optimisationMode == 1) return;
  appendPile(sheetLines(pileCounter + 1));
  // Only a calculation that wrote its sheets closes the precision pop-up: after
  // a refusal the user mends the input and picks a precision again.
  popbox_jingdu.hide();
}

}  // namespace vk
