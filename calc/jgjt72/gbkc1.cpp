/*
 * Computes a rock-socketed pile from its section and the rock layers in the grid: each layer's end
 * and side resistances, the side sum, the tip part, Qu, Ra = Qu/2, the tip share and a verdict
 * against the code. The input handlers enable, colour and hint controls and clear old results.
 * calculate() fills one Values in a fixed order of steps, and show() writes its derived cells and
 * result fields. The compute button chains the two and appends the pile's sheet lines.
 */
#include "calc/jgjt72/gbkc1.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/sheet.h"

namespace vk::jgjt72 {

namespace {

namespace col = kc1_columns;
using jgjt72::Basis;

// Warned in the status bar when the source chooser holds item 0, 2 or 3.
constexpr const char* kTypedHint = "提示：指定的值需自行确定其合理性";

// Font size 14 for the sheet, around one table titled 嵌岩桩计算书 whose two heading lines run from pile
// number to compliance verdict.
CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBKC1";
  c.code = TZKW_FRM_GBKC1::kCode;
  c.sheetFontSize = 14;
  c.useTable({160,
              "嵌岩桩计算书",
              {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩深度  极限侧阻  "
               "极限侧阻  极限端阻  极限端阻  嵌岩阻力  桩承载力  计算结果 ",
               " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μr(m)     hr(m)    Qsr(kN)  "
               "占百分比   Qpr(kN)  占百分比   Qrk(kN)   Ra(kN)   合规判定 "},
              CodeNote(TZKW_FRM_GBKC1::kCode),
              58});
  return c;
}

// Twenty columns in grid order, which is the order the kc1_columns indices in this file follow; at
// first only the layer, lr and frk columns show.
std::vector<Grid::Column> LayerColumns() {
  using K = Grid::ColumnKind;
  const std::vector<std::string> grades = {"完整", "较完整", "较破碎", "破碎", "极破碎"};
  // header, width, visible, read-only, centred, kind, pick list
  return {
      {"岩层", 40, true, true, true},
      {"嵌岩 lr(m)", 70, true, false, true},
      {" 风化程度", 70, false, false, true, K::PickList, kWeatheringWords},
      {" 完整程度", 70, false, false, true, K::PickList, grades},
      {"完整性指数", 78, false, false, true},
      {"   frk(MPa)", 80, true, false, true},
      {"指定端阻qpr(kPa)", 120, false, false, true},
      {"指定侧阻qsir(kPa)", 120, false, false, true},
      {"插值端阻qpr(kPa)", 120, false, true, true},
      {"插值侧阻qsir(kPa)", 120, false, true, true},
      {"计算端阻qpr(kPa)", 120, false, true, true},
      {"计算侧阻qsir(kPa)", 120, false, true, true},
      {"   Qu(kN)", 80, false, true, true},
      {"   Qpr(kN)", 80, false, true, true},
      {" ∑Qsir(kN)", 80, false, true, true},
      {"   Qsir(kN)", 80, false, true, true},
      {"   Qsir/Qu", 80, false, true, true},
      {"侧阻占比图例", 64, false, true, false, K::ShareBar},
      {"       备        注", 200, false, true, false},
      {"", 64, false, true, false},
  };
}

// The columns shown for a resistance source, basis and fold state.
std::array<bool, col::kCount> VisibleColumns(CoefficientSource source, Basis basis, bool expanded) {
  // Everything starts hidden; the layer number and socket length lr show in every mode.
  std::array<bool, col::kCount> v{};
  v[col::kLayer] = v[col::kLr] = true;
  // Automatic shows only the rock-derived columns, Typed only the typed qpr and qsir, and any
  // other source both kinds.
  const bool typed = source != CoefficientSource::Automatic;
  const bool derived = source != CoefficientSource::Typed;
  // Strength basis shows frk alone, WeatheringGrade shows weathering and grade, and
  // WeatheringIndex shows weathering and kv.
  if (derived) {
    v[col::kWeathering] = basis != Basis::Strength;
    v[col::kGrade] = basis == Basis::WeatheringGrade;
    v[col::kKv] = basis == Basis::WeatheringIndex;
    v[col::kFrk] = basis == Basis::Strength;
  }
  v[col::kTypedQpr] = v[col::kTypedQsir] = typed;
  // Folded, no result column shows. Unfolded, every column from the used qpr through the note
  // shows, the derived pair shows only when rock values are derived, and any column after the note
  // stays hidden.
  if (expanded) {
    v[col::kQprDerived] = v[col::kQsirDerived] = derived;
    for (int c = col::kQprUsed; c <= col::kNote; ++c) v[static_cast<std::size_t>(c)] = true;
  }
  return v;
}

}  // namespace

// CalculatorForm is built from Config() before the section group gets sectionConfig for this form;
// the basis chooser and factor controls start disabled.
TZKW_FRM_GBKC1::TZKW_FRM_GBKC1() : CalculatorForm(Config()), SectionGroupMembers(*this, sectionConfig(*this)) {
  lb_cxm.setFontColor(0xFF8A2BE2);
  showAsResults({&edt_Quk, &edt_ra, &edt_percent});
  // Only a double click on its label (lb_chazhiyijuDblClick) enables the basis chooser.
  cbb_chazhiyiju.setEnabled(false);
  lb_duanzhuxishu.setEnabled(false);
  cbe_duanzhuxishu.setEnabled(false);
  lb_chezhuduanzhuquzhi.setFontColor(colors::Black);
  lb_chazhiyiju.setFontColor(colors::Black);

  cbb_chezhuduanzhuquzhi.onChange = [this] { cbb_chezhuduanzhuquzhiChange(); };
  cbb_chazhiyiju.onChange = [this] { cbb_chazhiyijuChange(); };
  lb_chazhiyiju.onDblClick = [this] { lb_chazhiyijuDblClick(); };
  ckb_duanzhuxishu.onChange = [this] { ckb_duanzhuxishuChange(); };
  cbe_duanzhuxishu.onChange = [this] { cbe_duanzhuxishuChange(); };
}

// A reset of the section group or any change of section type makes the shown results stale, so
// both clear them.
SectionGroupConfig TZKW_FRM_GBKC1::sectionConfig(TZKW_FRM_GBKC1& f) {
  SectionGroupConfig c;
  c.captionGap = 1;
  c.reset = [&f] { f.resetResults(); };
  c.typeChanged = [&f](int) { f.resetResults(); };
  return c;
}

RockLayerGridConfig TZKW_FRM_GBKC1::rockGridConfig() {
  RockLayerGridConfig c;
  c.gridName = "StringGrid_KC1";
  c.countCaption = "嵌岩段岩层数";
  c.columns = LayerColumns();
  // Fills the eight typed columns: layer 1, lr 1.00 m, 中风化, 较完整, kv 0.65, frk 25, typed qpr 9000
  // and qsir 800.
  c.firstRow = {"1", "1.00", "中风化", "较完整", "0.65", "25.00", "9000.00", "800.00"};
  for (int k = col::kQprDerived; k < col::kCount; ++k) c.derivedColumns.push_back(k);
  // Every change leads to the set of the source mode, basis and fold state.
  c.columnShows = [this](GridChange, bool expandedNow) {
    // Source and basis come from the choosers at the moment of the change, not from the last
    // calculation.
    const auto shown = VisibleColumns(source(), basis(), expandedNow);
    ColumnShows shows(col::kCount);
    for (std::size_t k = 0; k < shows.size(); ++k) shows[k] = shown[k] ? ColumnShow::Show : ColumnShow::Hide;
    return shows;
  };
  c.reset = [this] { resetResults(); };
  return c;
}

// ---- Input change handlers ----

void TZKW_FRM_GBKC1::enableFactorControls() {
  ckb_duanzhuxishu.setEnabled(true);
  lb_duanzhuxishu.setEnabled(ckb_duanzhuxishu.checked());
  cbe_duanzhuxishu.setEnabled(ckb_duanzhuxishu.checked());
}

void TZKW_FRM_GBKC1::cbb_chezhuduanzhuquzhiChange() {
  // An index outside 0 … 3, such as -1 with nothing chosen, changes nothing and keeps the results.
  const int m = cbb_chezhuduanzhuquzhi.itemIndex();
  if (m < 0 || m > 3) return;
  rocks.choiceChanged();
  // Item 0 locks the basis and factor controls and warns; item 1 unlocks them and empties the
  // status; items 2 and 3 unlock them and warn.
  if (m == 0) {
    for (Control* c : {static_cast<Control*>(&lb_chazhiyiju), static_cast<Control*>(&cbb_chazhiyiju),
                       static_cast<Control*>(&ckb_duanzhuxishu), static_cast<Control*>(&lb_duanzhuxishu),
                       static_cast<Control*>(&cbe_duanzhuxishu)})
      c->setEnabled(false);
    lb_chezhuduanzhuquzhi.setFontColor(colors::Magenta);
    status.warning(kTypedHint);
  } else {
    // The basis chooser itself stays as it was: only a double click on its label unlocks it.
    lb_chazhiyiju.setEnabled(true);
    enableFactorControls();
    if (m == 1) {
      lb_chezhuduanzhuquzhi.setFontColor(colors::Black);
      status.show({}, colors::Black);
    } else {
      lb_chezhuduanzhuquzhi.setFontColor(colors::Magenta);
      status.warning(kTypedHint);
    }
  }
  resetResults();
}

void TZKW_FRM_GBKC1::cbb_chazhiyijuChange() {
  rocks.choiceChanged();
  lb_chazhiyiju.setFontColor(basis() == Basis::Strength ? colors::Black : colors::Red);
  lb_chazhiyiju.setEnabled(true);
  enableFactorControls();
  resetResults();
}

void TZKW_FRM_GBKC1::lb_chazhiyijuDblClick() { cbb_chazhiyiju.setEnabled(!cbb_chazhiyiju.enabled()); }

void TZKW_FRM_GBKC1::ckb_duanzhuxishuChange() {
  lb_duanzhuxishu.setEnabled(ckb_duanzhuxishu.checked());
  cbe_duanzhuxishu.setEnabled(ckb_duanzhuxishu.checked());
  resetResults();
}

// A refused factor shows its message and red field; the calculation refuses it again.
void TZKW_FRM_GBKC1::cbe_duanzhuxishuChange() {
  // Results are cleared before the check, so a refused factor leaves none shown. Text that is not
  // a number counts as refused, and the red colour stays until an accepted value is typed.
  resetResults();
  double f = 0;
  const bool number = TryStrToFloat(cbe_duanzhuxishu.text(), f);
  const jgjt72::FactorReading reading = number ? jgjt72::ReadEndFactor(f) : jgjt72::FactorReading::Refused;
  if (reading == jgjt72::FactorReading::Refused) {
    status.error(jgjt72::kFactorError);
    cbe_duanzhuxishu.setFontColor(colors::Red);
    return;
  }
  if (reading == jgjt72::FactorReading::Hinted)
    status.warning(jgjt72::kFactorHint);
  else
    status.clearText();
  cbe_duanzhuxishu.setFontColor(colors::Black);
}

// ---- The calculation ----

namespace {

// The derived cells of layer row `r` into `row`, whose typed cells are
// there: made anew as far as the calculation got with the layer. Without a
// capacity a layer has no share.
void DerivedCells(const TZKW_FRM_GBKC1::Values& v, std::size_t r, TZKW_FRM_GBKC1::LayerRow& row) {
  // Every derived column is emptied first, so a layer the run stopped at keeps no figures from an
  // earlier run.
  for (int c = col::kQprDerived; c < col::kCount; ++c) row[static_cast<std::size_t>(c)].clear();
  auto at = [&row](int c) -> std::string& { return row[static_cast<std::size_t>(c)]; };
  const TZKW_FRM_GBKC1::Values::Layer& l = v.layers[r];
  using S = TZKW_FRM_GBKC1::Values::Layer::Stage;
  // Each stage the layer reached adds its cells; the stages are ordered, so a later stage also
  // shows the cells of the earlier ones.
  if (l.stage >= S::kClassed) {
    at(col::kNote) = l.note;
    at(col::kHardness) = l.hardness;
  }
  if (l.stage >= S::kResistances) {
    if (!l.typedOnly) {
      at(col::kQprDerived) = FormatGeneral(l.qprDerived);
      at(col::kQsirDerived) = FormatGeneral(l.qsirDerived);
    }
    // When the derived value won, the used cell copies the derived text, so both cells read alike.
    at(col::kQprUsed) = l.derivedQprUsed ? at(col::kQprDerived) : FormatGeneral(l.qpr);
    at(col::kQsirUsed) = l.derivedQsirUsed ? at(col::kQsirDerived) : FormatGeneral(l.qsir);
  }
  if (l.stage >= S::kSide) {
    at(col::kQsir) = FormatGeneral(l.qsi);
    at(col::kSumQsir) = r == 0 ? at(col::kQsir) : FormatGeneral(l.sumQsi);
  }
  // Only the bottom layer reaches kTotals (in tipResistance), so Qu and Qpr appear on the last row
  // alone.
  if (l.stage >= S::kTotals) {
    at(col::kQu) = FormatGeneral(v.qu);
    at(col::kQpr) = FormatGeneral(v.qpr);
  }
  if (v.complete) {
    // The share of the side resistance as its cell shows it.
    const double share = 100 * InputToFloat(at(col::kQsir)) / v.qu;
    // With Qu 0 the share is infinite or NaN, and both share cells show "-". For example, a Qsir
    // cell of 2010.64 and Qu 6534.53 give about 30.77.
    const bool defined = std::isfinite(share);
    at(col::kShareText) = defined ? FormatFixed(share, 7, 2) + "%" : "-";
    at(col::kShareBar) = defined ? FormatGeneral(share) : "-";
  }
}

}  // namespace

std::vector<TZKW_FRM_GBKC1::LayerRow> TZKW_FRM_GBKC1::LayerRows(const Values& v) {
  std::vector<LayerRow> rows(v.layers.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::copy(v.layers[r].typed.begin(), v.layers[r].typed.end(), rows[r].begin());
    DerivedCells(v, r, rows[r]);
  }
  return rows;
}

Calculated<TZKW_FRM_GBKC1::Values> TZKW_FRM_GBKC1::calculate() const {
  // What the layers found before a refusal stays for the grid to show.
  return Calculate<Values>([this](Findings& f, Values& v) {
    // Each step reads what the earlier ones stored in v: the choices come before the layer loop, a
    // layer's qsir before its side part, and the side sum before the tip and Qu. No section or no
    // layer ends the run with nothing computed.
    if (!readSection(v, f)) return;
    if (!readLayers(v)) return;
    socketLengths(v, f);
    readChoices(v);
    for (std::size_t i = 0; i < v.layers.size(); ++i) {
      layerResistances(v, i, f);
      sideResistance(v, i, f);
    }
    tipResistance(v);
    capacity(v);
    judge(v);
    keepChoiceTexts(v);
  });
}

// The section, its sizes checked; no section chosen: no calculation.
bool TZKW_FRM_GBKC1::readSection(Values& v, Findings& f) const {
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) return false;
  v.section = *chosen;
  const Section& s = v.section;
  v.perimeter = SectionPerimeter(s);
  v.ap = SectionArea(s);
  SizeTexts(s, cbe_dd, cbe_tyzd, v.ddText, v.tyzdText);
  // A circle reads no second size: its row shows the 0 it computed with,
  // not whatever the unused field holds.
  if (s.circular()) v.tyzdText = FormatGeneral(s.c);
  return true;
}

// The typed cells of every layer row; no layer: no calculation.
bool TZKW_FRM_GBKC1::readLayers(Values& v) const {
  const Grid& g = StringGrid_KC1;
  const int n = layerCount();
  // With no layer the run stops before layersRead is set, so show() leaves the grid untouched.
  if (n < 1) return false;
  v.layersRead = true;
  v.layers.resize(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    auto& typed = v.layers[static_cast<std::size_t>(r)].typed;
    for (int c = 0; c < col::kQprDerived; ++c) typed[static_cast<std::size_t>(c)] = g.cellView(c, r);
  }
  return true;
}

// The socket lengths of all layers, each checked, before any resistance.
void TZKW_FRM_GBKC1::socketLengths(Values& v, Findings& f) const {
  for (std::size_t i = 0; i < v.layers.size(); ++i) {
    const int r = static_cast<int>(i);
    // A negative lr and an unreadable one get different messages; v.hr sums the lengths, so 1.00
    // and 0.50 give 1.50.
    const double lr = InputToFloat(v.layers[i].typed[col::kLr]);
    if (!NotNegative(lr))
      f.refuse("第" + std::to_string(r + 1) + (BelowZero(lr) ? "层岩石嵌岩深度<0" : "层岩石嵌岩深度数据有错"));
    v.layers[i].lr = lr;
    v.hr += lr;
  }
}

void TZKW_FRM_GBKC1::readChoices(Values& v) const {
  v.source = source();
  v.basis = basis();
  v.factorOn = ckb_duanzhuxishu.checked();
}

// Layer `i`'s resistances qpr and qsir: typed, derived from its rock, or the
// two combined.
void TZKW_FRM_GBKC1::layerResistances(Values& v, std::size_t i, Findings& f) const {
  const int layer = static_cast<int>(i) + 1;
  Values::Layer& l = v.layers[i];
  // The layer's cells as the calculation read them.
  auto cell = [&l](int c) -> std::string_view { return l.typed[static_cast<std::size_t>(c)]; };
  // Only the modes with typed values read them.
  const bool typedRead = v.source != CoefficientSource::Automatic;
  const double typedQpr = typedRead ? InputToFloat(cell(col::kTypedQpr)) : 0;
  const double typedQsir = typedRead ? InputToFloat(cell(col::kTypedQsir)) : 0;
  if (v.source == CoefficientSource::Typed) {
    const std::string refused = jgjt72::TypedResistanceFailure(layer, typedQpr, typedQsir);
    if (!refused.empty()) f.refuse(refused);
    l.qpr = typedQpr;
    l.qsir = typedQsir;
    // Any typed layer marks the pile beyond the code, so judge() gives no Compliant; the stage
    // jumps to kResistances, with an empty note and hardness "-".
    v.beyondCodeCount = 1;
    l.typedOnly = true;
    l.hardness = "-";
    l.stage = Values::Layer::kResistances;
    return;
  }
  jgjt72::LayerRock rock;
  if (v.basis == Basis::Strength) {
    rock.frk = InputToFloat(cell(col::kFrk));
  } else {
    rock.weathering = cell(col::kWeathering);
    rock.grade = cell(col::kGrade);
    rock.kv = InputToFloat(cell(col::kKv));
  }
  jgjt72::DerivedResistance d = jgjt72::DeriveResistance(v.basis, layer, rock);
  if (!d.ok()) f.refuse(d.failure);
  if (d.hardRockCapped) f.status(jgjt72::kHardRockNote, colors::Red);
  if (v.basis != Basis::Strength) v.beyondCodeCount = 1;
  l.note = std::move(d.note);
  l.hardness = d.hardness;
  // Set before the factor and typed checks, so a refusal there still leaves the note and hardness
  // on the row.
  l.stage = Values::Layer::kClassed;
  l.range = d.range;
  // The factor scales the derived qpr before combining, so the derived cell already includes it.
  if (v.factorOn) d.qpr *= endFactor(f);
  if (typedRead) {
    // Typed values are refused below 0 in every mode that reads them.
    const std::string refused = jgjt72::TypedResistanceFailure(layer, typedQpr, typedQsir);
    if (!refused.empty()) f.refuse(refused);
  }
  l.qpr = jgjt72::CombineResistance(v.source, typedQpr, d.qpr, v.beyondCodeCount);
  l.qsir = jgjt72::CombineResistance(v.source, typedQsir, d.qsir, v.beyondCodeCount);
  l.qprDerived = d.qpr;
  l.qsirDerived = d.qsir;
  // Exact equality decides: a typed value equal to the derived one also shows the derived text.
  l.derivedQprUsed = l.qpr == d.qpr;
  l.derivedQsirUsed = l.qsir == d.qsir;
  l.stage = Values::Layer::kResistances;
}

// The adjustment factor of the end resistance, checked.
double TZKW_FRM_GBKC1::endFactor(Findings& f) const {
  const double factor = cbe_duanzhuxishu.number();
  const jgjt72::FactorReading reading = jgjt72::ReadEndFactor(factor);
  if (reading == jgjt72::FactorReading::Refused) f.refuse(cbe_duanzhuxishu, jgjt72::kFactorError);
  if (reading == jgjt72::FactorReading::Hinted) f.warning(jgjt72::kFactorHint);
  f.colour(cbe_duanzhuxishu, colors::Black);
  return factor;
}

// Layer `i`'s side resistance and the running sum down to it.
void TZKW_FRM_GBKC1::sideResistance(Values& v, std::size_t i, Findings& f) const {
  Values::Layer& l = v.layers[i];
  // The side part is qsir · lr · perimeter / 1000; for example, qsir 800, lr 1.00 and perimeter
  // 2513.3 give 2010.64.
  const double qsi = l.qsir * l.lr * v.perimeter / 1000;
  if (!std::isfinite(qsi)) f.refuse("第" + std::to_string(i + 1) + "层岩石嵌岩深度数据有错");
  v.qsr += qsi;
  l.qsi = qsi;
  l.sumQsi = v.qsr;
  l.stage = Values::Layer::kSide;
}

// The tip resistance of the bottom layer, and the ultimate capacity.
void TZKW_FRM_GBKC1::tipResistance(Values& v) const {
  Values::Layer& bottom = v.layers.back();
  // Only the bottom layer's qpr bears: qpr 9000 with Ap 502654.8 gives 9000 · 502654.8 / 1000000 ≈
  // 4523.89. back() is reached only after readLayers found a layer.
  v.qpr = bottom.qpr * v.ap / 1000000;
  v.qu = v.qpr + v.qsr;
  bottom.stage = Values::Layer::kTotals;
}

void TZKW_FRM_GBKC1::capacity(Values& v) const {
  // complete is set only here, so show() fills the result fields only after a run reaches this
  // step. With the examples, Qu 6534.53 gives Ra ≈ 3267.27 and a tip share of 100 · 4523.89 /
  // 6534.53 ≈ 69.23.
  v.complete = true;
  v.ra = v.qu / 2;
  v.tipShare = 100 * v.qpr / v.qu;
}

void TZKW_FRM_GBKC1::judge(Values& v) const {
  // No beyond-code mark gives Compliant. Typed, or a source neither Automatic nor Typed on the
  // Strength basis, shows magenta, and every other marked case shows red.
  if (v.beyondCodeCount == 0)
    v.judgement = Compliant();
  else if (v.source == CoefficientSource::Typed ||
           (v.source != CoefficientSource::Automatic && v.basis == Basis::Strength))
    v.judgement = BeyondCode(colors::Magenta);
  else
    v.judgement = BeyondCode(colors::Red);
}

// What the sheets print besides the numbers.
void TZKW_FRM_GBKC1::keepChoiceTexts(Values& v) const {
  v.layerCountText = cbb_yanchengshu.text();
  v.sourceText = ItemWord(kSourceItems, cbb_chezhuduanzhuquzhi.itemIndex());
  v.basisText = ItemWord(kBasisItems, cbb_chazhiyiju.itemIndex());
  v.factorText = cbe_duanzhuxishu.text();
  v.precision = precisionItem();
}

void TZKW_FRM_GBKC1::show(const Calculated<Values>& r) {
  resetResults();
  const Values& v = r.values;
  if (v.layersRead) {
    // The layer rows the calculation got to, each written whole.
    Grid& g = StringGrid_KC1;
    const int n = static_cast<int>(v.layers.size());
    if (g.rowCount() < n) g.setRowCount(n);
    const std::vector<LayerRow> rows = LayerRows(v);
    std::vector<std::string> cells;
    for (int row = 0; row < n; ++row) {
      // Each row is read back and only its derived columns are replaced, so the typed cells stay
      // as the user left them.
      g.readRow(row, cells);
      for (int c = col::kQprDerived; c < col::kCount; ++c)
        cells[static_cast<std::size_t>(c)] = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
      g.setRow(row, cells);
    }
  }
  CalculatorForm::show(r.findings);
  if (!v.complete) return;
  PaintJudgement({&edt_Quk, &edt_ra, &edt_percent}, v.judgement);
  edt_Quk.setText(byPrecision(v.qu));
  edt_ra.setText(byPrecision(v.ra));
  edt_percent.setText(ShareByPrecision(v.tipShare, precisionItem()));
}

void TZKW_FRM_GBKC1::cbt_computeClick() {
  last_.remake([this] { return calculate(); });
  show(*last_);
  // The sheet lines carry the next pile number; the precision pop-up is hidden only when
  // appendPile returns true.
  if (appendPile([this] { return sheetLines(last_->values, pileCounter + 1); })) popbox_jingdu.hide();
}

}  // namespace vk::jgjt72
