#include "calc/jgj94/gbzj3.h"

#include <cmath>
#include <cstdint>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/split_coefficients.h"

namespace vk::jgj94 {

namespace {

namespace col = layer_columns;

constexpr const char* kBeyondChoice = "超规选项，谨慎抉择，结果仅供研究";
constexpr const char* kTypedHint = "提示：指定的系数需自行确定其合理性";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ3";
  c.code = TZKW_FRM_GBZJ3::kCode;
  c.sheetFontSize = 14;
  // After a calculation "计算" is hidden but stays enabled.
  c.disableComputeAfterCalculation = false;
  c.useTable({240,
               "嵌岩桩计算书",
               {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  等效直径  截面计算  嵌岩深度  成    桩  "
                "极限侧阻  极限侧阻  极限端阻  极限端阻  嵌岩阻力  桩承载力  综合计算  综合计算  两者比较  桩混凝土  工艺系数  "
                "桩身强度  计算结果 ",
                " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   算    法   deq(mm)  取值依据    hr(m)   工    艺  "
                " Qrs(kN)  占百分比   Qrp(kN)  占百分比   Qrk(kN)   Ra(kN)   Qrkz(kN)   Raz(kN)   Ra/Raz   强度等级    ψc    "
                "  Rc(kN)   合规判定 "},
               CodeNote(TZKW_FRM_GBZJ3::kCode, {.indented = true, .commentary = true})});
  return c;
}

std::vector<WarningPanel::Line> WarningLines() {
  return {
      {"Label3", "1、非圆形截面桩（椭圆桩、矩形桩）"},
      {"Label4", "2、非圆桩按特定算法等效直径"},
      {"Label13", "3、非圆桩采用折算的等效直径计算"},
      {"Label14", "      深径比、虚拟圆截面面积及周长"},
      {"Label5", "4、嵌岩深度突破规范限值"},
      {"Label6", "5、突破限值端阻系数折减"},
      {"Label7", "6、嵌岩段为强度不等的多层岩石"},
      {"Label15", "7、多层岩石的强度、嵌岩深度、嵌"},
      {"Label16", "      岩起算点、深径比、承载力系数"},
      {"Label17", "      等多种取值算法"},
      {"Label8", "8、人工指定端阻侧阻系数"},
      {"Label9", "9、指定系数与自动插值结果比选"},
  };
}

}  // namespace

TZKW_FRM_GBZJ3::TZKW_FRM_GBZJ3()
    : CalculatorForm(Config()), SectionGroupMembers(*this, sectionConfig(*this)), alert(*this, WarningLines()) {

  showAsResults({&edt_ddeq, &edt_ra, &edt_percent}, colors::Red);
  showAsResults({&edt_RaZW}, colors::Blue);
  showAsResults({&edt_Rc}, colors::Green);
  keepAsResults({&edt_Quk, &edt_kersair});
  lb_RaZW1.setFontColor(colors::Blue);
  lb_Quk.hide();
  edt_Quk.hide();
  edt_kersair.hide();
  lb_cxm.setFontColor(0xFF8A2BE2);

  cbb_deqcheck.setEnabled(false);
  cbb_JmApU.setEnabled(false);
  for (ComboBox* c : {&cbb_qiangduzhi, &cbb_qiangduquzhi_czljs, &cbb_qianyanshengdu, &cbb_qianyanshengdu_czljs})
    c->setEnabled(false);
  for (Control* c : {static_cast<Control*>(&ckb_chaoguifan), static_cast<Control*>(&ckb_duanzhuzhejian),
                     static_cast<Control*>(&cbe_duanzhuzhejian)})
    c->setFontColor(colors::Red);
  ckb_duanzhuzhejian.setEnabled(false);
  cbe_duanzhuzhejian.setEnabled(false);

  cbb_hnt.onChange = [this] { cbb_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
  cbb_deqcheck.onChange = [this] { cbb_deqcheckChange(); };
  cbb_JmApU.onChange = [this] { cbb_JmApUChange(); };
  ckb_chaoguifan.onChange = [this] { ckb_chaoguifanChange(); };
  ckb_duanzhuzhejian.onChange = [this] { ckb_duanzhuzhejianChange(); };
  cbe_duanzhuzhejian.onChange = [this] { cbe_duanzhuzhejianChange(); };
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
  cbb_qiangduzhi.onChange = [this] { cbb_qiangduzhiChange(); };
  cbb_qiangduquzhi_czljs.onChange = [this] { cbb_qiangduquzhi_czljsChange(); };
  cbb_qianyanshengdu.onChange = [this] { cbb_qianyanshengduChange(); };
  cbb_qianyanshengdu_czljs.onChange = [this] { cbb_qianyanshengdu_czljsChange(); };
}

// ---- Input change handlers ----

void TZKW_FRM_GBZJ3::resetResults(bool deq, bool quk, bool ra, bool share, bool raz, bool rc) {
  // An optimisation run changes an input or two for every combination.
  auto clear = [](bool on, Edit& e) {
    if (on && !e.empty()) e.clear();
  };
  clear(deq, edt_ddeq);
  clear(quk, edt_Quk);
  clear(ra, edt_ra);
  clear(share, edt_percent);
  clear(raz, edt_RaZW);
  clear(rc, edt_Rc);
  resetOutputs({});
}

SectionGroupConfig TZKW_FRM_GBZJ3::sectionConfig(TZKW_FRM_GBZJ3& f) {
  SectionGroupConfig c;
  c.reset = [&f] { f.resetResults(true, true, true, true, true, true); };
  c.typeChanged = [&f](int item) { f.sectionTypeChanged(item); };
  return c;
}

void TZKW_FRM_GBZJ3::sectionTypeChanged(int type) {
  const bool circular = type == 0;
  resetResults(true, true, true, true, true, true);
  cbb_deqcheck.setEnabled(!circular);
  cbb_JmApU.setEnabled(!circular);
  if (circular) {
    lb_deqcheck.setFontColor(colors::Black);
    lb_jmApU.setFontColor(colors::Black);
    cbb_JmApU.setItemIndex(0);
  } else {
    lb_deqcheck.setFontColor(colors::Red);
    lb_jmApU.setFontColor(colors::Red);
  }
  if (circular) {
    status.info({});
    lb_jmlx.setFontColor(colors::Black);
  } else {
    status.error(type == 1 ? "规范不支持椭圆桩，结果仅供研究" : "规范不支持矩形桩，结果仅供研究");
    lb_jmlx.setFontColor(colors::Red);
  }
}

void TZKW_FRM_GBZJ3::cbb_hntChange() { resetResults(false, false, false, false, false, true); }

void TZKW_FRM_GBZJ3::cbb_czgyChange() { resetResults(false, true, true, true, true, true); }

// The method and the area basis change the section the shaft strength is
// computed on (the virtual circle), so Rc goes as well.
void TZKW_FRM_GBZJ3::cbb_deqcheckChange() {
  resetResults(true, true, true, true, true, true);
  if (cbb_jmlx.itemIndex() == 0) {
    status.info({});
    lb_deqcheck.setFontColor(colors::Black);
  } else {
    status.error(kBeyondChoice);
    lb_deqcheck.setFontColor(colors::Red);
  }
}

void TZKW_FRM_GBZJ3::cbb_JmApUChange() {
  resetResults(true, true, true, true, true, true);
  if (cbb_JmApU.itemIndex() == 1) {
    status.error(kBeyondChoice);
    lb_jmApU.setFontColor(colors::Red);
  } else {
    status.info({});
    lb_jmApU.setFontColor(colors::Black);
  }
}

void TZKW_FRM_GBZJ3::ckb_chaoguifanChange() {
  resetLayerResults();
  if (ckb_chaoguifan.checked()) {
    status.error(kBeyondChoice);
    ckb_duanzhuzhejian.setEnabled(true);
    cbe_duanzhuzhejian.setEnabled(ckb_duanzhuzhejian.checked());
  } else {
    status.info({});
    ckb_duanzhuzhejian.setEnabled(false);
    ckb_duanzhuzhejian.setChecked(false);
    cbe_duanzhuzhejian.setEnabled(false);
  }
}

void TZKW_FRM_GBZJ3::ckb_duanzhuzhejianChange() {
  resetLayerResults();
  cbe_duanzhuzhejian.setEnabled(ckb_duanzhuzhejian.checked());
}

void TZKW_FRM_GBZJ3::cbe_duanzhuzhejianChange() {
  double r = 0;
  const bool number = TryStrToFloat(cbe_duanzhuzhejian.text(), r);
  cbe_duanzhuzhejian.setFontColor(colors::Red);
  if (!number || !(r >= 0 && r <= 1)) {
    status.error("端阻折减系数有错");
    return;
  }
  status.error(kBeyondChoice);
  resetResults(false, true, true, true, false, false);
}

// ---- The rock group ----

RockLayerGridConfig TZKW_FRM_GBZJ3::rockGridConfig() {
  RockLayerGridConfig c;
  c.gridName = "StringGrid_GBZJ3";
  c.countCaption = "基桩嵌岩段岩层数";
  c.columns = ResearchLayerColumns();
  // One layer of 1.00 m in rock of 25.00 MPa, with the typed coefficients the typed modes show.
  c.firstRow = {"1", "1.00", "25.00", "0.0100", "0.5000"};
  for (int k = col::kHr; k < col::kCount; ++k) c.derivedColumns.push_back(k);
  c.columnShows = [this](GridChange change, bool expanded) { return layerColumnShows(change, expanded); };
  c.reset = [this] { resetLayerResults(); };
  c.afterLayerCount = [this](int n) { layerCountChanged(n); };
  return c;
}

// Expanding or folding shows the whole set of the mode; a mode change touches
// only the typed columns and, expanded, hides the interpolation columns of the
// typed mode.
ColumnShows TZKW_FRM_GBZJ3::layerColumnShows(GridChange change, bool expanded) const {
  const CoefficientSource mode = coefficientSource();
  ColumnShows shows(col::kCount, ColumnShow::Keep);
  if (change == GridChange::ExpandFold) {
    const auto shown = ResearchLayerColumnsVisible(mode, expanded);
    for (std::size_t c = 0; c < shows.size(); ++c) shows[c] = shown[c] ? ColumnShow::Show : ColumnShow::Hide;
    return shows;
  }
  const ColumnShow typed = mode == CoefficientSource::Automatic ? ColumnShow::Hide : ColumnShow::Show;
  shows[col::kTypedZs] = shows[col::kTypedZp] = typed;
  if (mode == CoefficientSource::Typed && expanded)
    for (int c = col::kHr; c <= col::kZpDetermined; ++c) shows[static_cast<std::size_t>(c)] = ColumnShow::Hide;
  return shows;
}

void TZKW_FRM_GBZJ3::layerCountChanged(int n) {
  const bool several = n >= 2;
  if (several) {
    status.warning("提示：规范不支持多层基岩嵌岩桩计算，计算结果仅供研究");
  } else {
    lb_shuoming.setFontColor(colors::Black);
    status.clearText();
  }
  lb_yanchengshu.setFontColor(several ? colors::Red : colors::Black);
  for (ComboBox* c : {&cbb_qiangduzhi, &cbb_qiangduquzhi_czljs, &cbb_qianyanshengdu, &cbb_qianyanshengdu_czljs})
    c->setEnabled(several);
}

void TZKW_FRM_GBZJ3::cbb_chezhuxishuChange() {
  const int mode = cbb_chezhuxishu.itemIndex();
  if (mode < 0 || mode > 3) return;
  const bool automatic = mode == 1;
  rocks.choiceChanged();
  const bool choicesOn = mode != 0;
  cbb_qiangduzhi.setEnabled(choicesOn);
  cbb_qianyanshengdu.setEnabled(choicesOn);
  cbb_qianyanshengdu_czljs.setEnabled(choicesOn);
  ckb_chaoguifan.setEnabled(choicesOn);
  if (mode == 0) ckb_chaoguifan.setChecked(false);
  if (automatic) {
    lb_chezhuxishu.setFontColor(colors::Black);
    status.info({});
  } else {
    lb_chezhuxishu.setFontColor(colors::Magenta);
    status.warning(kTypedHint);
  }
  resetLayerResults();
}

void TZKW_FRM_GBZJ3::cbb_qiangduzhiChange() {
  if (layerCount() >= 2) status.warning("提示：规范未明确支持多层不同强度基岩嵌岩桩深径比计算，计算结果仅供研究");
  resetLayerResults();
}

void TZKW_FRM_GBZJ3::cbb_qiangduquzhi_czljsChange() {
  if (layerCount() >= 2) status.warning("提示：规范未明确支持多层不同强度基岩嵌岩桩阻力计算，计算结果仅供研究");
  resetLayerResults();
}

void TZKW_FRM_GBZJ3::cbb_qianyanshengduChange() { resetLayerResults(); }
void TZKW_FRM_GBZJ3::cbb_qianyanshengdu_czljsChange() { resetLayerResults(); }

// ---- The calculation ----

namespace {

// A layer check that failed: the message names the layer, and the
// calculation stops without the run's stop message.
[[noreturn]] void LayerFail(Findings& f, int layer, const char* what) {
  f.status("第" + std::to_string(layer) + "层岩石" + what, colors::Red);
  Abort();
}

// The text of a number in a derived cell of the layer grid.
std::string LayerNumberText(double value) { return FormatGeneral(value); }

}  // namespace

Calculated<TZKW_FRM_GBZJ3::Values> TZKW_FRM_GBZJ3::calculate() const {
  // A refused calculation keeps the values it found before the refusal.
  return Calculate<Values>([this](Findings& f, Values& v) {
    if (!readPileSection(v, f)) return;
    readChoices(v);
    equivalentSection(v);
    const double reduction = tipReduction(v, f);
    if (layerCount() < 1) return;
    readLayers(v, f);
    depthRatios(v);
    strengths(v, f);
    pilingProcess(v);
    coefficients(v, reduction, f);
    resistances(v);
    judge(v);
    layerShares(v);
    // The combined-coefficient check of the bottom layer group, with the bottom layer's own strength.
    combinedCheck(v, v.rock.back().frk);
    shaftStrength(v);
    v.reached = Step::Done;
  });
}

// The section, its sizes checked; no section chosen: no calculation.
bool TZKW_FRM_GBZJ3::readPileSection(Values& v, Findings& f) const {
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) return false;
  v.section = *chosen;
  // A rectangle's sides are written again whenever the first is not the longer.
  v.sidesOrdered = v.section.type == SectionType::Rectangular && !(cbe_tyzd.number() < cbe_dd.number());
  // The sizes as typed, for the sheets and the row; sides put in order are
  // printed from the section, as their fields then show them.
  if (!v.sidesOrdered) {
    v.firstSizeText = cbe_dd.numberText();
    v.secondSizeText = cbe_tyzd.numberText();
  }
  v.reached = Step::Section;
  return true;
}

// How the layers are to be taken, and the precision the results are shown in.
void TZKW_FRM_GBZJ3::readChoices(Values& v) const {
  v.precision = precisionItem();
  v.source = coefficientSource();
  v.coefficientRule = cbb_qiangduzhi.itemIndex();
  v.resistanceRule = cbb_qiangduquzhi_czljs.itemIndex();
  v.depthChoice = cbb_qianyanshengdu.itemIndex();
  v.socketStart = cbb_qianyanshengdu_czljs.itemIndex();
  v.beyondBox = ckb_chaoguifan.checked();
}

// The equivalent diameter and the section the resistances use.
void TZKW_FRM_GBZJ3::equivalentSection(Values& v) const {
  v.method = cbb_deqcheck.itemIndex() < 0 ? 0 : cbb_deqcheck.itemIndex();
  v.basis = cbb_JmApU.itemIndex() == 1 ? 1 : 0;
  v.deq = EquivalentDiameter(v.section, v.method);
  if (v.section.circular() || v.basis == 0) {
    v.ap = SectionArea(v.section);
    v.perimeter = SectionPerimeter(v.section);
  } else {
    v.ap = CircleArea(v.deq);
    v.perimeter = CirclePerimeter(v.deq);
  }
}

// The tip reduction factor beyond the limit: it must be a factor.
double TZKW_FRM_GBZJ3::tipReduction(Values& v, Findings& f) const {
  double reduction = 1;
  v.reduceTip = ckb_duanzhuzhejian.checked();
  if (v.beyondBox && v.reduceTip) {
    // Kept only here, where the sheets print it.
    v.reductionText = cbe_duanzhuzhejian.text();
    // A text that is not a number is no factor either (never read as 0).
    const bool number = TryStrToFloat(v.reductionText, reduction);
    if (!number || !(reduction >= 0 && reduction <= 1)) f.refuse(cbe_duanzhuzhejian, "端阻折减系数有错");
  }
  return reduction;
}

// The layers' lengths and strengths, read as the layer grid reads its typed
// cells: an empty length is 0 (and shows "0.00"), a text that is no number
// is refused by its check.
void TZKW_FRM_GBZJ3::readLayers(Values& v, Findings& f) const {
  const Grid& g = StringGrid_GBZJ3;
  const auto n = static_cast<std::size_t>(layerCount());
  v.reached = Step::Lengths;
  v.layersDone = 0;
  // The values are new: their layers are made in place.
  v.layers.resize(n);
  v.rock.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int r = static_cast<int>(i);
    RockLayer& l = v.rock[i];
    const std::string_view lr = g.cellView(col::kLr, r);
    l.lr = g.number(col::kLr, r);
    v.layers[i].lrText = lr.empty() ? std::string_view("0.00") : lr;
    if (!NotNegative(l.lr)) LayerFail(f, r + 1, BelowZero(l.lr) ? "嵌岩深度<0" : "嵌岩深度数据有错");
    l.frkText.assign(g.cellView(col::kFrk, r));
    l.frk = g.number(col::kFrk, r);
    v.layers[i].lr = l.lr;
    ++v.layersDone;
  }
  for (const RockLayer& l : v.rock) v.sumLr += l.lr;
  v.group = FindBottomLayerGroup(v.rock);
  v.groupRatio = 1000 * v.group.length / v.deq;
}

// The depth each layer's depth ratio counts, and the ratio.
void TZKW_FRM_GBZJ3::depthRatios(Values& v) const {
  v.reached = Step::DepthRatios;
  const auto depthChoice = static_cast<DepthRatioChoice>(v.depthChoice);
  for (LayerValues& lv : v.layers) {
    lv.hr = depthChoice == DepthRatioChoice::Own           ? lv.lr
            : depthChoice == DepthRatioChoice::BottomGroup ? v.group.length
                                                           : v.sumLr;
    lv.ratio = depthChoice == DepthRatioChoice::BottomGroup ? v.groupRatio : 1000 * lv.hr / v.deq;
  }
}

// Each layer's hardness, then the strengths the two rules give it.
void TZKW_FRM_GBZJ3::strengths(Values& v, Findings& f) const {
  const std::vector<RockLayer>& rock = v.rock;
  v.reached = Step::Hardness;
  v.layersDone = 0;
  for (std::size_t i = 0; i < rock.size(); ++i) {
    if (!Positive(rock[i].frk)) LayerFail(f, static_cast<int>(i) + 1, "单轴抗压强度值错");
    v.layers[i].frk = rock[i].frk;
    v.layers[i].hardness = RockHardnessClass(rock[i].frk);
    ++v.layersDone;
  }
  v.reached = Step::Strengths;
  const auto coefficientRule = static_cast<StrengthRule>(v.coefficientRule);
  const auto resistanceRule = static_cast<StrengthRule>(v.resistanceRule);
  for (std::size_t i = 0; i < rock.size(); ++i) {
    RuleStrength fx = StrengthByRule(coefficientRule, rock, i);
    RuleStrength fr = StrengthByRule(resistanceRule, rock, i);
    LayerValues& lv = v.layers[i];
    lv.fx = fx.value;
    lv.fr = fr.value;
    lv.fxText = std::move(fx.text);
    lv.frText = std::move(fr.text);
  }
}

void TZKW_FRM_GBZJ3::pilingProcess(Values& v) const {
  v.processIndex = cbb_czgy.itemIndex() < 0 ? 1 : cbb_czgy.itemIndex();
  const PilingProcess& process = kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)];
  v.processFactor = process.factor;
  v.psiC = process.psiC;
}

// The coefficients of each layer, determined and used. Beyond its depth
// ratio limit a layer takes the coefficients at the limit (the tip's
// reduced) and keeps the limit.
void TZKW_FRM_GBZJ3::coefficients(Values& v, double reduction, Findings& f) const {
  const Grid& g = StringGrid_GBZJ3;
  const CoefficientSource source = v.source;
  v.reached = Step::Coefficients;
  v.layersDone = 0;
  for (std::size_t i = 0; i < v.layers.size(); ++i) {
    const int r = static_cast<int>(i);
    LayerValues& lv = v.layers[i];
    const double limit = lv.fx <= 15 ? 8 : 4;
    const SplitCoefficients sc = SplitCoefficientsJGJ94(lv.ratio, lv.fx);
    double zp = sc.zetaP, zs = 0;
    if (lv.ratio <= limit) {
      zs = lv.ratio == 0 ? 0 : (sc.zetaR - sc.zetaP) / (4 * lv.ratio);
    } else {
      lv.beyondLimit = true;
      lv.limit = limit;
      zs = (sc.zetaR - sc.zetaP) / (4 * limit);
      zp = zp * reduction;
      if (v.beyondBox || !v.group.equalStrength) ++v.beyondCodeCount;
    }
    lv.zsDetermined = v.processFactor * zs;
    lv.zpDetermined = v.processFactor * zp;

    const std::string_view typedZsText = g.cellView(col::kTypedZs, r);
    const std::string_view typedZpText = g.cellView(col::kTypedZp, r);
    const double typedZs = g.number(col::kTypedZs, r);
    const double typedZp = g.number(col::kTypedZp, r);
    // The sheets print the typed cells wherever the typed coefficients count.
    if (source != CoefficientSource::Automatic) {
      lv.typedZsText = typedZsText;
      lv.typedZpText = typedZpText;
    }
    if (!NotNegative(typedZs))
      LayerFail(f, r + 1, BelowZero(typedZs) ? "人工指定的侧阻系数小于0" : "人工指定的侧阻系数数据有错");
    if (!NotNegative(typedZp))
      LayerFail(f, r + 1, BelowZero(typedZp) ? "人工指定的端阻系数小于0" : "人工指定的端阻系数数据有错");
    if (source == CoefficientSource::Typed) {
      lv.zs = typedZs;
      lv.zp = typedZp;
      ++v.beyondCodeCount;
    } else {
      lv.zs = ChooseCoefficient(source, typedZs, lv.zsDetermined, v.beyondCodeCount);
      lv.zp = ChooseCoefficient(source, typedZp, lv.zpDetermined, v.beyondCodeCount);
    }
    ++v.layersDone;
  }
}

// The side lengths, all settled before any resistance is computed so that
// every layer's resistance uses the length the grid shows: without the
// beyond-code box a layer beyond its limit has its length capped at
// limit · deq. Then the side resistances, the tip's and their sum.
void TZKW_FRM_GBZJ3::resistances(Values& v) const {
  const std::vector<RockLayer>& rock = v.rock;
  v.reached = Step::Resistances;
  auto setLength = [&v](std::size_t i, const SideLength& length) {
    v.layers[i].sideLength = length.value;
    v.layers[i].lengthAsTyped = length.asTyped;
  };
  for (std::size_t i = 0; i < rock.size(); ++i) setLength(i, {rock[i].lr, true});
  if (v.source != CoefficientSource::Typed && !v.beyondBox) {
    const bool fromTop = static_cast<SocketStart>(v.socketStart) == SocketStart::Top;
    for (std::size_t i = 0; i < rock.size(); ++i) {
      if (!v.layers[i].beyondLimit) continue;
      const double cap = v.layers[i].limit * v.deq / 1000;
      if (fromTop) {
        setLength(i, CapFromTop(rock, i, cap));
      } else {
        // The lowest layer beyond its limit has the last word.
        const std::vector<SideLength> capped = CapFromBottom(rock, cap);
        for (std::size_t j = 0; j < capped.size(); ++j) setLength(j, capped[j]);
      }
    }
  }
  for (std::size_t i = 0; i < rock.size(); ++i) {
    LayerValues& lv = v.layers[i];
    lv.qrs = lv.zs * lv.fr * v.perimeter * lv.sideLength;
    v.sumQrs += lv.qrs;
    lv.sumQrs = v.sumQrs;
  }
  const LayerValues& bottom = v.layers.back();
  v.qrp = bottom.zp * bottom.fr * v.ap / 1000;
  v.qrk = v.sumQrs + v.qrp;
  v.ra = v.qrk / 2;
}

void TZKW_FRM_GBZJ3::judge(Values& v) const {
  LayeredSocketChoices choices;
  choices.circular = v.section.circular();
  choices.layers = static_cast<int>(v.layers.size());
  choices.coefficientSource = static_cast<int>(v.source);
  choices.beyondLimitBox = v.beyondBox;
  choices.beyondCodeCount = v.beyondCodeCount;
  choices.equalStrength = v.group.equalStrength;
  choices.depthRatioChoice = v.depthChoice;
  v.judgement = JudgeLayeredSocketJGJ94(choices);
}

void TZKW_FRM_GBZJ3::layerShares(Values& v) const {
  v.reached = Step::Shares;
  for (LayerValues& lv : v.layers) lv.share = 100 * lv.qrs / v.qrk;
}

void TZKW_FRM_GBZJ3::combinedCheck(Values& v, double frkBottom) const {
  const SocketCoefficient combined = SocketCoefficientJGJ94(v.groupRatio, frkBottom);
  v.usedGroupRatio = combined.clamped ? combined.limit : v.groupRatio;
  v.zetaRz = v.processFactor * combined.zeta;
  v.qrkz = v.zetaRz * frkBottom * v.ap / 1000;
  v.raz = v.qrkz / 2;
}

// The shaft strength and the tip's share.
void TZKW_FRM_GBZJ3::shaftStrength(Values& v) const {
  v.gradeIndex = cbb_hnt.itemIndex();
  v.fc = ConcreteFc(v.gradeIndex);
  v.rc = v.psiC * v.fc * v.ap / 1000;
  v.tipShare = 100 * v.qrp / v.qrk;
}

// ---- Showing it ----

std::string TZKW_FRM_GBZJ3::deqText(double deq) { return FormatFixed(deq, 7, 0); }
std::string TZKW_FRM_GBZJ3::zetaText(double zeta) { return FormatFixed(zeta, 7, 4); }

void TZKW_FRM_GBZJ3::show(const Calculated<Values>& r) {
  popbox_jingdu.hide();
  const Values& v = r.values;
  if (v.reached >= Step::Section) beyondCodeFlag = BeyondCodeFlag(v.section.circular());
  if (v.reached >= Step::Lengths) showLayerCells(v);
  CalculatorForm::show(r.findings);
  if (v.reached == Step::Done) showResults(v);
}

namespace {

// Whether a calculation that reached `v.reached` wrote row `row`'s cells of
// `step`: every row of a step it went past, and in the step it stopped in
// the layers it finished (and the layer it stopped at, for the cells a
// layer's check comes after).
bool Wrote(const TZKW_FRM_GBZJ3::Values& v, TZKW_FRM_GBZJ3::Step step, int row, bool beforeCheck = false) {
  if (v.reached != step) return v.reached > step;
  return row < v.layersDone + (beforeCheck ? 1 : 0);
}

}  // namespace

// The layer rows' derived cells: those the calculation did not reach are empty.
void TZKW_FRM_GBZJ3::showLayerCells(const Values& v) {
  using S = Step;
  Grid& g = StringGrid_GBZJ3;
  const int n = static_cast<int>(v.layers.size());
  if (g.rowCount() < n) g.setRowCount(n);
  for (int r = 0; r < n; ++r)
    if (Wrote(v, S::Lengths, r, true) && g.cellView(col::kLr, r).empty()) g.setCell(col::kLr, r, "0.00");

  for (int r = 0; r < n; ++r) {
    const LayerValues& l = v.layers[static_cast<std::size_t>(r)];
    const bool bottom = r == n - 1;
    auto cell = [&](int column, bool wrote, auto text) { g.setCell(column, r, wrote ? std::string(text()) : std::string()); };
    auto number = [&](int column, bool wrote, double value) {
      cell(column, wrote, [value] { return LayerNumberText(value); });
    };
    number(col::kHr, Wrote(v, S::DepthRatios, r), l.hr);
    number(col::kRatio, Wrote(v, S::DepthRatios, r), l.ratio);
    cell(col::kRemark, Wrote(v, S::Hardness, r), [&l] { return l.hardness; });
    cell(col::kFx, Wrote(v, S::Strengths, r), [&l] { return l.fxText; });
    cell(col::kFr, Wrote(v, S::Strengths, r), [&l] { return l.frText; });
    number(col::kZsDetermined, Wrote(v, S::Coefficients, r, true), l.zsDetermined);
    number(col::kZpDetermined, Wrote(v, S::Coefficients, r, true), l.zpDetermined);
    number(col::kZsUsed, Wrote(v, S::Coefficients, r), l.zs);
    number(col::kZpUsed, Wrote(v, S::Coefficients, r), l.zp);
    const bool resisted = Wrote(v, S::Resistances, r);
    // A length as typed is the length column's own text.
    if (l.lengthAsTyped)
      cell(col::kSideLength, resisted, [&g, r] { return std::string(g.cellView(col::kLr, r)); });
    else
      number(col::kSideLength, resisted, l.sideLength);
    number(col::kQrs, resisted, l.qrs);
    number(col::kSumQrs, resisted, l.sumQrs);
    number(col::kQrk, resisted && bottom, v.qrk);
    number(col::kQrp, resisted && bottom, v.qrp);
    cell(col::kShareText, Wrote(v, S::Shares, r), [&l] { return PercentText(l.share, 7, 2); });
    cell(col::kShareBar, Wrote(v, S::Shares, r),
         [&l] { return std::isfinite(l.share) ? LayerNumberText(l.share) : std::string("-"); });
  }
}

// The verdict's colours, then the result fields.
void TZKW_FRM_GBZJ3::showResults(const Values& v) {
  if (v.section.circular()) {
    edt_ddeq.setFontColor(colors::Green);
    edt_RaZW.setFontColor(colors::Blue);
    PaintJudgement({&edt_Quk, &edt_ra, &edt_percent}, v.judgement);
  } else {
    PaintJudgement({&edt_Quk, &edt_ddeq, &edt_ra, &edt_percent, &edt_RaZW}, v.judgement);
  }
  edt_ddeq.setText(deqText(v.deq));
  edt_kersair.setText(zetaText(v.zetaRz));
  edt_Quk.setText(byPrecision(v.qrk));
  edt_ra.setText(byPrecision(v.ra));
  edt_RaZW.setText(byPrecision(v.raz));
  edt_Rc.setText(byPrecision(v.rc));
  edt_percent.setText(ShareByPrecision(v.tipShare, precisionItem()));
}

void TZKW_FRM_GBZJ3::cbt_computeClick() {
  last_.remake([this] { return calculate(); });
  show(*last_);
  if (last_->values.reached != Step::Done) return;
  appendPile([this] { return sheetLines(last_->values, pileCounter + 1, config().blockRule); });
}

}  // namespace vk::jgj94
