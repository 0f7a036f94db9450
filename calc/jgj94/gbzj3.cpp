#include "calc/jgj94/gbzj3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/common/checks.h"
#include "calc/common/equivalent_diameter.h"
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/jgj94/split_coefficients.h"
#include "calc/common/text.h"

namespace vk {

namespace {

namespace col = layer_columns;

constexpr const char* kBeyondChoice = "超规选项，谨慎抉择，结果仅供研究";
constexpr const char* kTypedHint = "提示：指定的系数需自行确定其合理性";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ3";
  c.codeTag = "JGJ94-2008";
  c.sheetFontSize = 14;
  // After a calculation "计算" is hidden but stays enabled.
  c.disableComputeAfterCalculation = false;
  c.useTable({240,
               "嵌岩桩计算书",
               {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  等效直径  截面计算  嵌岩深度  成    桩  "
                "极限侧阻  极限侧阻  极限端阻  极限端阻  嵌岩阻力  桩承载力  综合计算  综合计算  两者比较  桩混凝土  工艺系数  "
                "桩身强度  计算结果 ",
                " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   算    法   deq(mm)  取值依据    hr(m)   工    艺  "
                "  Qrs(kN)  占百分比   Qrp(kN)  占百分比   Qrk(kN)   Ra(kN)   Qrkz(kN)   Raz(kN)   Ra/Raz   强度等级    ψc    "
                "  Rc(kN)   合规判定 "},
               " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算"});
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

const RuleStrength& RuleStrengths::operator()(StrengthRule rule, const std::vector<RockLayer>& layers, std::size_t i,
                                              std::uint64_t revision) {
  if (!known_ || rule != rule_ || i != layer_ || revision != revision_) {
    strength_ = StrengthByRule(rule, layers, i);
    known_ = true;
    rule_ = rule;
    layer_ = i;
    revision_ = revision;
  }
  return strength_;
}

bool SameLayer(const RockLayer& a, const RockLayer& b) {
  return std::bit_cast<std::uint64_t>(a.lr) == std::bit_cast<std::uint64_t>(b.lr) &&
         std::bit_cast<std::uint64_t>(a.frk) == std::bit_cast<std::uint64_t>(b.frk) && a.frkText == b.frkText;
}

TZKW_FRM_GBZJ3::TZKW_FRM_GBZJ3() : CalculatorForm(Config()), alert(*this, WarningLines()) {

  for (Edit* e : {&edt_ddeq, &edt_ra, &edt_percent, &edt_RaZW, &edt_Rc, &edt_Quk, &edt_kersair}) e->setReadOnly(true);
  for (Control* c : {static_cast<Control*>(&edt_ddeq), static_cast<Control*>(&edt_ra),
                     static_cast<Control*>(&edt_percent)})
    c->setFontColor(colors::Red);
  lb_RaZW1.setFontColor(colors::Blue);
  edt_RaZW.setFontColor(colors::Blue);
  edt_Rc.setFontColor(colors::Green);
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

  StringGrid_GBZJ3.settleHeldCells = [this] { settleLayerCells(); };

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

SectionGroupConfig TZKW_FRM_GBZJ3::sectionConfig() {
  SectionGroupConfig c;
  c.reset = [this] { resetResults(true, true, true, true, true, true); };
  c.typeChanged = [this](int item) { sectionTypeChanged(item); };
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
  c.roles.lr = col::kLr;
  c.roles.frk = col::kFrk;
  c.roles.typedSide = col::kTypedZs;
  c.roles.typedEnd = col::kTypedZp;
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

void TZKW_FRM_GBZJ3::SetLayerColumnsVisible(int show) {
  if (show != 0 && show != 1) return;
  rocks.setAllColumnsVisible(show == 1);
}

// ---- The calculation ----

void TZKW_FRM_GBZJ3::layerFail(int layer, const char* what) {
  status.error("第" + std::to_string(layer) + "层岩石" + what);
  Abort();
}

// A calculation holds the derived cells it writes; those it does not write
// are empty, as if it had emptied them all first. Rows a held calculation
// before it wrote and this one does not reach keep what that one wrote.
void TZKW_FRM_GBZJ3::startWriting(int rows) {
  const auto n = static_cast<std::size_t>(rows);
  heldRows_ = heldPending_ ? std::max(heldRows_, n) : n;
  if (held_.size() < heldRows_) held_.resize(heldRows_);
  for (std::size_t r = 0; r < n; ++r)
    for (int c = col::kHr; c < col::kCount; ++c) held_[r][static_cast<std::size_t>(c)].kind = HeldCell::Kind::Empty;
  heldPending_ = true;
  StringGrid_GBZJ3.holdCells(ColumnRange(col::kHr, col::kCount - 1));
  raWritten_ = razWritten_ = nullptr;
}

std::string_view TZKW_FRM_GBZJ3::heldText(int column, int row, std::string& scratch) const {
  const HeldCell& h = held_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  switch (h.kind) {
    case HeldCell::Kind::Empty:
      return {};
    case HeldCell::Kind::Word:
      return h.word;
    case HeldCell::Kind::Text:
      return h.text;
    case HeldCell::Kind::General:
      SetGeneral(scratch, h.value);
      return scratch;
    case HeldCell::Kind::Percent:
      scratch = PercentText(h.value, 7, 2);
      return scratch;
    case HeldCell::Kind::ShareBar:
      if (std::isfinite(h.value))
        SetGeneral(scratch, h.value);
      else
        scratch = "-";
      return scratch;
  }
  return {};
}

void TZKW_FRM_GBZJ3::settleLayerCells() {
  if (!heldPending_) return;
  heldPending_ = false;
  Grid& g = StringGrid_GBZJ3;
  std::string scratch;
  for (std::size_t r = 0; r < heldRows_ && static_cast<int>(r) < g.rowCount(); ++r)
    for (int c = col::kHr; c < col::kCount; ++c) {
      const std::string_view text = heldText(c, static_cast<int>(r), scratch);
      if (g.cellView(c, static_cast<int>(r)) != text) g.setCell(c, static_cast<int>(r), text);
    }
}

// A general text holds 15 significant digits: the number it reads back as
// lies within a relative 5.2e-15 of the number written, and a text made of
// that number with fewer decimals is the same as one made of the number
// itself unless a rounding boundary lies that close.
namespace {
constexpr double kGeneralReadBackError = 1e-14;
}

double TZKW_FRM_GBZJ3::shownLayerNumber(int column, std::string& scratch) const {
  return InputToFloat(heldText(column, 0, scratch));
}

void TZKW_FRM_GBZJ3::appendShownLayerFixed(std::string& out, int column, int decimals, TextCache* texts,
                                           std::string& scratch) const {
  const HeldCell& h = held_[0][static_cast<std::size_t>(column)];
  if (h.kind != HeldCell::Kind::General) {
    AppendFixed(out, shownLayerNumber(column, scratch), 10, decimals);
    return;
  }
  // The text depends on the number alone, whichever way it is made.
  auto write = [decimals](std::string& text, double x) {
    if (FixedStable(x, 10, decimals, kGeneralReadBackError * std::fabs(x))) {
      AppendFixed(text, x, 10, decimals);
    } else {
      std::string shown;
      AppendGeneral(shown, x);
      AppendFixed(text, InputToFloat(shown), 10, decimals);
    }
  };
  if (texts == nullptr)
    write(out, h.value);
  else
    out += (*texts)(h.value, write);
}

double TZKW_FRM_GBZJ3::shownLayerShare(int part, int whole, std::string& scratch) const {
  const HeldCell& p = held_[0][static_cast<std::size_t>(part)];
  const HeldCell& w = held_[0][static_cast<std::size_t>(whole)];
  if (p.kind == HeldCell::Kind::General && w.kind == HeldCell::Kind::General) {
    // Each read back within 1e-14 of its number: the share within 2.1e-14
    // and a few roundings of the one their texts give; off by no more than
    // that unless it lies at a rounding boundary.
    const double share = 100 * p.value / w.value;
    if (FixedStable(share, 10, 0, 3e-14 * std::fabs(share)) && FixedStable(100 - share, 10, 0, 3e-12))
      return share;
  }
  const double partShown = shownLayerNumber(part, scratch);
  return 100 * partShown / shownLayerNumber(whole, scratch);
}

void TZKW_FRM_GBZJ3::cbt_computeClick() {
  popbox_jingdu.hide();
  // Fresh values, in the room the last calculation left.
  std::vector<LayerValues> layerRoom = std::move(work_.layers);
  work_ = Values{};
  work_.layers = std::move(layerRoom);
  Values& v = work_;
  Grid& g = StringGrid_GBZJ3;

  // Section.
  const std::optional<Section> chosen = section.read();
  if (!chosen) return;
  v.section = *chosen;

  // Equivalent diameter and the section the resistances use.
  v.method = cbb_deqcheck.itemIndex() < 0 ? 0 : cbb_deqcheck.itemIndex();
  v.basis = cbb_JmApU.itemIndex() == 1 ? 1 : 0;
  v.deq = EquivalentDiameter(v.section, v.method);
  beyondCodeFlag = BeyondCodeFlag(v.section.circular());
  if (v.section.circular() || v.basis == 0) {
    v.ap = SectionArea(v.section);
    v.perimeter = SectionPerimeter(v.section);
  } else {
    v.ap = CircleArea(v.deq);
    v.perimeter = CirclePerimeter(v.deq);
  }

  // The tip reduction factor must be a factor.
  const bool beyondBox = ckb_chaoguifan.checked();
  double reduction = 1;
  if (beyondBox && ckb_duanzhuzhejian.checked()) {
    // A text that is not a number is no factor either (never read as 0).
    const bool number = TryStrToFloat(cbe_duanzhuzhejian.text(), reduction);
    if (!number || !(reduction >= 0 && reduction <= 1)) fail(cbe_duanzhuzhejian, "端阻折减系数有错");
  }

  // Layers: lengths first, read as the layer grid reads its typed cells (an
  // empty cell is 0, a text that is no number is refused by its check).
  const int n = layerCount();
  if (n < 1) return;
  if (g.rowCount() < n) g.setRowCount(n);
  startWriting(n);
  // Read again only after the grid's data changed: the last reading of the
  // same rows passed its checks and holds what they hold.
  std::vector<RockLayer>& rock = rock_;
  if (g.dataRevision() != rockReadRevision_ || rock.size() != static_cast<std::size_t>(n)) {
    rockReadRevision_ = 0;  // until every layer has passed
    rock.resize(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
      if (g.cellView(col::kLr, r).empty()) g.setCell(col::kLr, r, "0.00");
      RockLayer& l = rock[static_cast<std::size_t>(r)];
      l.lr = lrNumber_(g, col::kLr, r, InputToFloat);
      if (!NotNegative(l.lr)) layerFail(r + 1, "嵌岩深度<0");
      l.frkText.assign(g.cellView(col::kFrk, r));
      l.frk = frkNumber_(l.frkText, InputToFloat);
    }
    if (!std::equal(rock.begin(), rock.end(), keptRock_.begin(), keptRock_.end(), SameLayer)) {
      keptRock_.assign(rock.begin(), rock.end());
      ++rockRevision_;
    }
    rockReadRevision_ = g.dataRevision();
  }
  for (const RockLayer& l : rock) v.sumLr += l.lr;
  v.group = FindBottomLayerGroup(rock);
  v.groupRatio = 1000 * v.group.length / v.deq;
  v.layers.resize(rock.size());
  for (LayerValues& lv : v.layers) lv = LayerValues{};

  // Depth ratio of each layer.
  const auto depthChoice = static_cast<DepthRatioChoice>(cbb_qianyanshengdu.itemIndex());
  for (int r = 0; r < n; ++r) {
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    lv.lr = rock[static_cast<std::size_t>(r)].lr;
    lv.hr = depthChoice == DepthRatioChoice::Own           ? lv.lr
            : depthChoice == DepthRatioChoice::BottomGroup ? v.group.length
                                                           : v.sumLr;
    lv.ratio = depthChoice == DepthRatioChoice::BottomGroup ? v.groupRatio : 1000 * lv.hr / v.deq;
    hold(col::kHr, r, lv.hr);
    hold(col::kRatio, r, lv.ratio);
  }

  // Hardness and the two strengths of each layer.
  for (int r = 0; r < n; ++r) {
    const RockLayer& l = rock[static_cast<std::size_t>(r)];
    if (!Positive(l.frk)) layerFail(r + 1, "单轴抗压强度值错");
    const char* hardness = RockHardnessClass(l.frk);
    v.layers[static_cast<std::size_t>(r)].frk = l.frk;
    v.layers[static_cast<std::size_t>(r)].hardness = hardness;
    holdWord(col::kRemark, r, hardness);
  }
  const auto coefficientRule = static_cast<StrengthRule>(cbb_qiangduzhi.itemIndex());
  const auto resistanceRule = static_cast<StrengthRule>(cbb_qiangduquzhi_czljs.itemIndex());
  for (int r = 0; r < n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const RuleStrength& fx = coefficientStrengths_(coefficientRule, rock, i, rockRevision_);
    const RuleStrength& fr = resistanceStrengths_(resistanceRule, rock, i, rockRevision_);
    v.layers[i].fx = fx.value;
    v.layers[i].fr = fr.value;
    holdText(col::kFx, r, fx.text);
    holdText(col::kFr, r, fr.text);
  }

  // Process.
  v.processIndex = cbb_czgy.itemIndex() < 0 ? 1 : cbb_czgy.itemIndex();
  const PilingProcess& process = kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)];
  v.processFactor = process.factor;
  v.psiC = process.psiC;

  // Coefficients of each layer. Beyond its depth ratio limit a layer takes
  // the coefficients at the limit; without the beyond-code box its counted
  // side length is capped at limit · deq.
  const CoefficientSource source = coefficientSource();
  std::vector<double>& limits = limits_;
  limits.resize(rock.size());
  for (int r = 0; r < n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    LayerValues& lv = v.layers[i];
    const double limit = lv.fx <= 15 ? 8 : 4;
    limits[i] = 0;
    const SplitCoefficients& sc = splitCoefficients_(lv.ratio, lv.fx, SplitCoefficientsJGJ94);
    double zp = sc.zetaP, zs = 0;
    if (lv.ratio <= limit) {
      zs = lv.ratio == 0 ? 0 : (sc.zetaR - sc.zetaP) / (4 * lv.ratio);
    } else {
      lv.beyondLimit = true;
      limits[i] = limit;
      zs = (sc.zetaR - sc.zetaP) / (4 * limit);
      zp = zp * reduction;
      if (beyondBox || !v.group.equalStrength) ++v.beyondCodeCount;
    }
    lv.zsDetermined = v.processFactor * zs;
    lv.zpDetermined = v.processFactor * zp;
    hold(col::kZsDetermined, r, lv.zsDetermined);
    hold(col::kZpDetermined, r, lv.zpDetermined);

    const double typedZs = typedZsNumber_(g, col::kTypedZs, r, InputToFloat);
    const double typedZp = typedZpNumber_(g, col::kTypedZp, r, InputToFloat);
    if (!NotNegative(typedZs)) layerFail(r + 1, "人工指定的侧阻系数小于0");
    if (!NotNegative(typedZp)) layerFail(r + 1, "人工指定的端阻系数小于0");
    if (source == CoefficientSource::Typed) {
      lv.zs = typedZs;
      lv.zp = typedZp;
      ++v.beyondCodeCount;
    } else {
      lv.zs = ChooseCoefficient(source, typedZs, lv.zsDetermined, v.beyondCodeCount);
      lv.zp = ChooseCoefficient(source, typedZp, lv.zpDetermined, v.beyondCodeCount);
    }
    hold(col::kZsUsed, r, lv.zs);
    hold(col::kZpUsed, r, lv.zp);
  }

  // Side lengths, all settled before any resistance is computed so that
  // every layer's resistance uses the length the grid shows.
  std::vector<SideLength>& lengths = lengths_;
  lengths.resize(rock.size());
  for (std::size_t i = 0; i < rock.size(); ++i) lengths[i] = {rock[i].lr, true};
  if (source != CoefficientSource::Typed && !beyondBox) {
    const bool fromTop = cbb_qianyanshengdu_czljs.itemIndex() == 1;
    for (std::size_t i = 0; i < rock.size(); ++i) {
      if (!v.layers[i].beyondLimit) continue;
      const double cap = limits[i] * v.deq / 1000;
      if (fromTop)
        lengths[i] = CapFromTop(rock, i, cap);
      else
        lengths = CapFromBottom(rock, cap);  // the lowest layer beyond its limit has the last word
    }
  }

  // Resistances.
  for (int r = 0; r < n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    LayerValues& lv = v.layers[i];
    lv.sideLength = lengths[i].value;
    // A length as typed is the length column's own text.
    if (lengths[i].asTyped)
      holdText(col::kSideLength, r, g.cellView(col::kLr, r));
    else
      hold(col::kSideLength, r, lengths[i].value);
    lv.qrs = lv.zs * lv.fr * v.perimeter * lv.sideLength;
    v.sumQrs += lv.qrs;
    lv.sumQrs = v.sumQrs;
    hold(col::kQrs, r, lv.qrs);
    hold(col::kSumQrs, r, lv.sumQrs);
  }
  const LayerValues& bottom = v.layers.back();
  v.qrp = bottom.zp * bottom.fr * v.ap / 1000;
  v.qrk = v.sumQrs + v.qrp;
  v.ra = v.qrk / 2;
  hold(col::kQrk, n - 1, v.qrk);
  hold(col::kQrp, n - 1, v.qrp);

  // Verdict.
  LayeredSocketChoices choices;
  choices.circular = v.section.circular();
  choices.layers = n;
  choices.coefficientSource = static_cast<int>(source);
  choices.beyondLimitBox = beyondBox;
  choices.beyondCodeCount = v.beyondCodeCount;
  choices.equalStrength = v.group.equalStrength;
  choices.depthRatioChoice = static_cast<int>(depthChoice);
  v.judgement = JudgeLayeredSocketJGJ94(choices);
  if (v.section.circular()) {
    edt_ddeq.setFontColor(colors::Green);
    edt_RaZW.setFontColor(colors::Blue);
    PaintJudgement({&edt_Quk, &edt_ra, &edt_percent}, v.judgement);
  } else {
    PaintJudgement({&edt_Quk, &edt_ddeq, &edt_ra, &edt_percent, &edt_RaZW}, v.judgement);
  }

  // Layer shares.
  for (int r = 0; r < n; ++r) {
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    lv.share = 100 * lv.qrs / v.qrk;
    hold(col::kShareText, r, lv.share, HeldCell::Kind::Percent);
    hold(col::kShareBar, r, lv.share, HeldCell::Kind::ShareBar);
  }

  // The combined-coefficient check of the bottom layer group, with the bottom layer's own strength.
  const double frkBottom = rock.back().frk;
  const SocketCoefficient& combined = combinedCoefficient_(v.groupRatio, frkBottom, SocketCoefficientJGJ94);
  v.usedGroupRatio = combined.clamped ? combined.limit : v.groupRatio;
  v.zetaRz = v.processFactor * combined.zeta;
  v.qrkz = v.zetaRz * frkBottom * v.ap / 1000;
  v.raz = v.qrkz / 2;

  // Shaft strength and the tip's share.
  v.fc = ConcreteFc(cbb_hnt.itemIndex());
  v.rc = v.psiC * v.fc * v.ap / 1000;
  v.tipShare = 100 * v.qrp / v.qrk;

  edt_ddeq.setText(deqTexts_(v.deq, [](std::string& out, double x) { out = FormatFixed(x, 7, 0); }));
  edt_kersair.setText(zetaTexts_(v.zetaRz, [](std::string& out, double x) { out = FormatFixed(x, 7, 4); }));
  // The result fields in the display precision chosen.
  const int item = precisionItem();
  auto byItem = [item](std::string& out, double x) { out = FormatByPrecision(x, item); };
  raTexts_.keyedBy(item);
  razTexts_.keyedBy(item);
  rcTexts_.keyedBy(item);
  // Neither is in a result row: made when shown.
  edt_Quk.holdText([](std::string& text, double x, int precision) { text = FormatByPrecision(x, precision); }, v.qrk,
                   item);
  WrittenNumber& ra = raTexts_(v.ra, byItem);
  edt_ra.setText(ra.text);
  raWritten_ = &ra;
  raWrittenAt_ = edt_ra.revision();
  WrittenNumber& raz = razTexts_(v.raz, byItem);
  edt_RaZW.setText(raz.text);
  razWritten_ = &raz;
  razWrittenAt_ = edt_RaZW.revision();
  edt_Rc.setText(rcTexts_(v.rc, byItem));
  edt_percent.holdText([](std::string& text, double x, int precision) { text = ShareByPrecision(x, precision); },
                       v.tipShare, item);
  std::swap(v_, work_);

  if (optimisationMode == 1) return;
  appendPile(sheetLines(pileCounter + 1));
}

}  // namespace vk
