/*
 * Calculates a rock-socketed pile's capacity over a grid of rock layers and shows it on the form,
 * its result rows and its sheets. The change handlers only enable or disable controls, recolour
 * labels and clear the results. `calculate` fills one `Values` in a fixed order: section, all
 * layer lengths, optional weathering check, the mode choices, then each layer top first, the
 * totals and the kept texts. Later steps depend on earlier ones: the summed socket length decides
 * the shallow-socket rule for every layer, and the side sum runs down the layers. `show` and the
 * sheets print only from that `Values`.
 */
#include "calc/common/bases/layered_rock_form.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/sheet.h"

namespace vk {

namespace {

namespace col = layered_columns;

// Shown as a warning whenever the coefficient source is anything but automatic.
constexpr const char* kTypedHint = "提示：指定的系数需自行确定其合理性";
// Used by both resistance modes when the layers' summed socket length is under 0.5.
constexpr const char* kShallowSocket = "桩身嵌岩深度<0.5m，不计侧阻力";

// `layer` is the 1-based layer number, so callers holding a row index pass r + 1; `what` must
// carry the rest of the message, starting with "层".
[[noreturn]] void LayerRefuse(Findings& f, int layer, const std::string& what) {
  f.refuse("第" + std::to_string(layer) + what);
}

// For example, layer 2 and "嵌岩深度" give "第2层岩石嵌岩深度未输入，隐含取0.00".
std::string Implied(int layer, const char* what) {
  return "第" + std::to_string(layer) + "层岩石" + what + "未输入，隐含取0.00";
}

}  // namespace

// The section group gets lambdas that capture this form, so they stay valid only as long as the
// form does. `choiceChanged` runs before the handlers are bound so the grid's columns start out
// matching the initial modes.
LayeredRockForm::LayeredRockForm(LayeredRockSetup setup)
    : CalculatorForm(setup.config), SectionGroupMembers(*this, sectionConfig(*this)), setup_(std::move(setup)) {
  showAsResults({&edt_Quk, &edt_ra, &edt_percent});
  lb_cxm.setFontColor(0xFF8A2BE2);
  rocks.choiceChanged();

  cbb_qiangduzhi.onChange = [this] { cbb_qiangduzhiChange(); };
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
  cbb_wanzhengchengdu.onChange = [this] { cbb_wanzhengchengduChange(); };
  ckb_dixiashui.onChange = [this] { ckb_dixiashuiChange(); };
  ckb_ruanzhiyan.onChange = [this] { ckb_ruanzhiyanChange(); };
}

// A type change and a reset both clear the results; the new type index is ignored.
SectionGroupConfig LayeredRockForm::sectionConfig(LayeredRockForm& f) {
  SectionGroupConfig c;
  c.reset = [&f] { f.resetResults(); };
  c.typeChanged = [&f](int) { f.resetResults(); };
  return c;
}

// The grid asks `layerColumnShows` on each change, so the visible columns always follow the form's
// current modes whatever the change was.
RockLayerGridConfig LayeredRockForm::rockGridConfig() {
  RockLayerGridConfig c;
  c.gridName = "StringGrid_QB2";
  c.columns = setup_.columns;
  c.firstRow = setup_.firstRow;
  c.derivedColumns = LayeredDerivedColumns();
  c.columnShows = [this](GridChange, bool expanded) { return layerColumnShows(expanded); };
  c.reset = [this] { resetResults(); };
  return c;
}

// The columns follow the strength input mode, the coefficient source mode,
// the interpolation basis and the expand state; the weathering column only
// where the code reads it; the three bookkeeping columns are never shown.
ColumnShows LayeredRockForm::layerColumnShows(bool expanded) const {
  return LayeredColumnShows({typedResistances(), coefficientSource(), byIndex(), setup_.weatheringShown}, expanded);
}

// ---- Input change handlers ----

void LayeredRockForm::resetResults() { resetOutputs({&edt_Quk, &edt_ra, &edt_percent}); }

// The integrity basis and the drilled and soft-rock options only take part when coefficients are
// derived, so they follow the source mode; the factor input also needs the drilled box checked.
void LayeredRockForm::applyCoefficientControls() {
  const bool automatic = coefficientSource() != CoefficientSource::Typed;
  for (Control* c : {static_cast<Control*>(&lb_wanzhengchengdu), static_cast<Control*>(&cbb_wanzhengchengdu),
                     static_cast<Control*>(&ckb_dixiashui), static_cast<Control*>(&ckb_ruanzhiyan)})
    c->setEnabled(automatic);
  enableFactor(automatic && ckb_dixiashui.checked());
}

// Typed qpk and qsrk bypass every coefficient, so all coefficient controls go off. Otherwise the
// source box comes back and `applyCoefficientControls` decides the rest. The clause label changes
// only where the setup names a clause.
void LayeredRockForm::cbb_qiangduzhiChange() {
  if (typedResistances()) {
    for (Control* c : {static_cast<Control*>(&lb_chezhuxishu), static_cast<Control*>(&cbb_chezhuxishu),
                       static_cast<Control*>(&lb_wanzhengchengdu), static_cast<Control*>(&cbb_wanzhengchengdu),
                       static_cast<Control*>(&ckb_dixiashui), static_cast<Control*>(&ckb_ruanzhiyan)})
      c->setEnabled(false);
    enableFactor(false);
    if (setup_.typedClause != nullptr) lb_guifan2.setText(setup_.typedClause);
  } else {
    lb_chezhuxishu.setEnabled(true);
    cbb_chezhuxishu.setEnabled(true);
    if (setup_.strengthClause != nullptr) lb_guifan2.setText(setup_.strengthClause);
    applyCoefficientControls();
  }
  rocks.choiceChanged();
  resetResults();
}

// The grid columns are switched before the controls, then the label colour and status tell whether
// the user vouches for the coefficients.
void LayeredRockForm::cbb_chezhuxishuChange() {
  rocks.choiceChanged();
  applyCoefficientControls();
  if (coefficientSource() == CoefficientSource::Automatic) {
    lb_chezhuxishu.setFontColor(colors::Black);
    status.info({});
  } else {
    lb_chezhuxishu.setFontColor(setup_.typedSourceColour);
    status.warning(kTypedHint);
  }
  resetResults();
}

// Switching the basis changes which of the grade and index columns is shown.
void LayeredRockForm::cbb_wanzhengchengduChange() {
  rocks.choiceChanged();
  cbb_wanzhengchengdu.setEnabled(true);
  resetResults();
}

// The factor input follows the checkbox alone here.
void LayeredRockForm::ckb_dixiashuiChange() {
  enableFactor(ckb_dixiashui.checked());
  resetResults();
}

void LayeredRockForm::ckb_ruanzhiyanChange() { resetResults(); }

// ---- The calculation ----

Calculated<LayeredRockForm::Values> LayeredRockForm::calculate() const {
  // A refusal keeps what was found before it: the layer rows show it.
  return Calculate<Values>([this](Findings& f, Values& v) {
    // Precision and the share source are copied into the values so that `show` and the sheets use
    // what this calculation used.
    v.precision = precisionItem();
    v.sharesFromCells = setup_.sharesFromCells;
    Notes notes{f, status.color()};
    // Lengths are all read before any layer is calculated: `socketLength` must be the total before
    // the first layer checks it against 0.5.
    readSection(f, v);
    readLayerLengths(f, notes, v);
    if (setup_.weatheringWordsChecked) checkWeatheringWords(f, v);
    readChoices(v);
    // Top first, because `layerSideResistance` keeps a running side sum and stores it per layer.
    for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) layerResistances(f, notes, r, v);
    totals(v);
    keepLayerTexts(v);
  });
}

// One layer, top first: its cells, its unit resistances from the typed
// values or from the strength, and its side resistance into the running sum.
void LayeredRockForm::layerResistances(Findings& f, Notes& notes, int r, Values& v) const {
  // `sideLength` starts as the layer's length and is zeroed only for a shallow typed socket when
  // the setup asks for it.
  LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
  readLayerCells(v, r, lv);
  double sideLength = lv.lr;
  if (v.typedResistances) {
    typedUnitResistances(f, notes, r + 1, lv);
    // The typed side resistance stays in its cell but counts nothing.
    if (v.socketLength < 0.5 && setup_.shallowSocketDropsTypedSide) {
      sideLength = 0;
      notes.show(kShallowSocket, colors::Black);
    }
    // The clause is set per layer, but every layer in a run sets the same one.
    v.clause = setup_.typedClause;
  } else {
    strengthUnitResistances(f, notes, r, v, lv);
    v.clause = setup_.strengthClause;
  }
  layerSideResistance(r, sideLength, v, lv);
}

void LayeredRockForm::readSection(Findings& f, Values& v) const {
  // Without a section the calculation stops here and nothing further is read.
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) Abort();
  v.section = *chosen;
  SizeTexts(v.section, cbe_dd, cbe_tyzd, v.dText, v.cText);
  v.area = SectionArea(v.section);
  v.perimeter = SectionPerimeter(v.section);
}

// A length shown as "0.00" reads again as the 0 it was.
void LayeredRockForm::readLayerLengths(Findings& f, Notes& notes, Values& v) const {
  // `layersReached` is set before any refusal can happen, so `show` clears and rewrites the layer
  // rows even when a later layer stops the run.
  const int n = rocks.layerCount();
  v.layersReached = true;
  v.layers.reset(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    const double lr = lv.lr = rocks.cellNumber(col::kLr, r);
    // NotNegative rejects both negatives and non-numbers; BelowZero picks which message the user
    // sees.
    if (!NotNegative(lr)) LayerRefuse(f, r + 1, BelowZero(lr) ? "层岩石嵌岩深度<0" : "层岩石嵌岩深度数据有错");
    // A length of 0 is allowed: it is noted as implied, shown later as "0.00", and adds nothing to
    // the total.
    if (lr == 0) {
      notes.note(Implied(r + 1, "嵌岩深度"));
      lv.lrImplied = true;
    }
    v.socketLength += lr;
  }
}

// Where the weathering enters no result its cell still goes into the result
// rows: it is one of its words or left empty.
void LayeredRockForm::checkWeatheringWords(Findings& f, const Values& v) const {
  for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) {
    // An empty cell passes; any other text must be one of the weathering words exactly.
    const std::string_view weathering = StringGrid_QB2.cellView(col::kWeathering, r);
    if (!weathering.empty() && std::find(kWeatheringWords.begin(), kWeatheringWords.end(), weathering) == kWeatheringWords.end())
      LayerRefuse(f, r + 1, "层岩石风化程度未明确");
  }
}

void LayeredRockForm::readChoices(Values& v) const {
  v.typedResistances = typedResistances();
  v.source = coefficientSource();
  v.byIndex = byIndex();
  v.drilled = ckb_dixiashui.checked();
  v.softRock = ckb_ruanzhiyan.checked();
  // An empty factor text leaves the default factor text in the values.
  if (const std::string_view factor = factorText(); !factor.empty()) v.factorText = factor;
}

// The index and the typed coefficients are read only where the mode reads
// them; a cell that is no number reads as NaN, which its check refuses.
void LayeredRockForm::readLayerCells(const Values& v, int r, LayerValues& lv) const {
  // Typed resistances read no index and no coefficients, so those fields keep their defaults.
  if (v.typedResistances) return;
  if (v.byIndex) lv.kv = rocks.cellNumber(col::kKv, r);
  if (v.source != CoefficientSource::Automatic) {
    lv.typedC1 = rocks.cellNumber(col::kTypedC1, r);
    lv.typedC2 = rocks.cellNumber(col::kTypedC2, r);
  }
}

// `k` is the 1-based layer number; `r` is its grid row. The end cell is checked before the side
// cell, so a bad end cell is the one reported.
void LayeredRockForm::typedUnitResistances(Findings& f, Notes& notes, int k, LayerValues& lv) const {
  const int r = k - 1;
  lv.end = rocks.cellNumber(col::kEnd, r);
  if (!NotNegative(lv.end)) LayerRefuse(f, k, BelowZero(lv.end) ? "层岩石端阻qpk<0" : "层岩石端阻qpk数据有错");
  if (lv.end == 0) {
    notes.note(Implied(k, "端阻"));
    lv.endImplied = true;
  }
  lv.side = rocks.cellNumber(col::kSide, r);
  if (!NotNegative(lv.side))
    LayerRefuse(f, k, BelowZero(lv.side) ? "层岩石侧阻qsrk<0" : "层岩石侧阻qsrk数据有错");
  if (lv.side == 0) {
    notes.note(Implied(k, "侧阻"));
    lv.sideImplied = true;
  }
}

// `checkStrength` refuses a bad frk before the hardness class is taken from it. With a typed
// source, c1a and c2a stay 0. Otherwise the reduced code values are computed first and, for a
// mixed source, `ChooseCoefficient` picks between them and the typed ones.
void LayeredRockForm::strengthUnitResistances(Findings& f, Notes& notes, int r, Values& v, LayerValues& lv) const {
  const int k = r + 1;
  lv.frk = rocks.cellNumber(col::kFrk, r);
  checkStrength(f, k, lv.frk);
  lv.hardness = RockHardnessClass(lv.frk);

  double c1 = 0, c2 = 0, c1a = 0, c2a = 0;
  if (v.source == CoefficientSource::Typed) {
    typedCoefficients(f, notes, k, v, lv, c1, c2);
  } else {
    reducedCoefficients(f, notes, r, v, lv, c1a, c2a);
    c1 = c1a;
    c2 = c2a;
    if (v.source != CoefficientSource::Automatic) {
      checkTypedCoefficient(f, notes, k, lv.typedC1, true);
      checkTypedCoefficient(f, notes, k, lv.typedC2, false);
      c1 = ChooseCoefficient(v.source, lv.typedC1, c1a, v.beyondCodeCount, CoefficientTie::Typed);
      c2 = ChooseCoefficient(v.source, lv.typedC2, c2a, v.beyondCodeCount, CoefficientTie::Typed);
    }
  }
  // For example, c1 = 0.5 and frk = 30 give an end resistance of 0.5 × 30 × 1000 = 15000.
  lv.end = c1 * lv.frk * 1000;
  // A shallow socket zeroes c2 as well as the side value, so the layer's recorded C2 reads 0.
  if (v.socketLength < 0.5) {
    c2 = 0;
    lv.side = 0;
    notes.show(kShallowSocket, colors::Black);
  } else {
    lv.side = c2 * lv.frk * 1000;
  }
  lv.coefficients = true;
  lv.c1 = c1;
  lv.c2 = c2;
  lv.c1a = c1a;
  lv.c2a = c2a;
}

// Typed coefficients alone: an empty one is taken as 0, and every typed
// value counts as beyond the code.
void LayeredRockForm::typedCoefficients(Findings& f, Notes& notes, int k, Values& v, LayerValues& lv, double& c1,
                                        double& c2) const {
  c1 = lv.typedC1;
  // This first check refuses NaN and anything outside [0, 1] before 0 can be taken as implied.
  // `checkTypedCoefficient` then adds only the recommended-range hint.
  if (!(c1 >= 0 && c1 <= 1)) LayerRefuse(f, k, "层岩石端阻系数C1有错");
  if (c1 == 0) {
    notes.note(Implied(k, "端阻系数"));
    lv.c1Implied = true;
  } else {
    checkTypedCoefficient(f, notes, k, c1, true);
  }
  c2 = lv.typedC2;
  if (!(c2 >= 0 && c2 <= 1)) LayerRefuse(f, k, "层岩石侧阻系数C2有错");
  if (c2 == 0) {
    notes.note(Implied(k, "侧阻系数"));
    lv.c2Implied = true;
  } else {
    checkTypedCoefficient(f, notes, k, c2, false);
  }
  // Any typed-only layer marks the whole result as beyond the code.
  v.beyondCodeCount = 1;
}

// The determined coefficients with a drilled pile's factor and the soft
// rock's 0.8.
void LayeredRockForm::reducedCoefficients(Findings& f, Notes& notes, int r, const Values& v, LayerValues& lv,
                                          double& c1a, double& c2a) const {
  // Example: a determined 0.6 with a drilled factor of 0.9 and soft rock becomes 0.6 × 0.9 × 0.8 =
  // 0.432. The 0.8 applies only to the two soft hardness classes.
  determinedCoefficients(f, r, v, lv, c1a, c2a);
  const double factor = drilledFactor(f, notes);
  if (v.drilled) {
    c1a *= factor;
    c2a *= factor;
  }
  const std::string_view hardness = lv.hardness;
  if (v.softRock && (hardness == "软岩" || hardness == "较软岩")) {
    c1a *= 0.8;
    c2a *= 0.8;
  }
}

// A typed coefficient out of [0, 1] stops the calculation; one outside the
// recommended range is a hint.
void LayeredRockForm::checkTypedCoefficient(Findings& f, Notes& notes, int k, double typed, bool end) const {
  const char* what = end ? "端阻系数C1" : "侧阻系数C2";
  // Written as a negated range test so that a NaN cell also refuses.
  if (!(typed >= 0 && typed <= 1)) LayerRefuse(f, k, std::string("层岩石") + what + "有错");
  const LayeredRockSetup::Recommended& range = end ? setup_.c1Range : setup_.c2Range;
  // The hint appears only where the setup gives a recommended range text; a value on either bound
  // passes.
  if (range.text != nullptr && (typed < range.low || typed > range.high))
    notes.show("提示：第" + std::to_string(k) + "层岩石" + what + "不在规范建议值" + range.text + "之内",
               colors::Magenta);
}

void LayeredRockForm::layerSideResistance(int r, double sideLength, Values& v, LayerValues& lv) const {
  // For example, a side value of 2000, a length of 1.0 and a perimeter of 3141.6 give 2000 × 1.0 ×
  // 3141.6 / 1000 = 6283.2. `lv.sum` keeps the running total down to this layer.
  lv.layerSide = lv.side * sideLength * v.perimeter / 1000;
  v.sideSum += lv.layerSide;
  lv.sum = v.sideSum;
  // Only the bottom layer's end resistance becomes the tip, and only then is the capacity set. A
  // refusal in an earlier layer therefore leaves the capacity at its default.
  if (r + 1 == static_cast<int>(v.layers.size())) {
    v.tip = lv.end * v.area / 1000000;
    v.capacity = v.tip + v.sideSum;
  }
  lv.complete = true;
}

void LayeredRockForm::totals(Values& v) const {
  // With a capacity of 0 the shares are not finite; `show` prints "-" for the tip share in that
  // case.
  v.ra = v.capacity / setup_.safetyFactor;
  v.tipShare = v.tip * 100 / v.capacity;
  v.sideShare = v.sideSum * 100 / v.capacity;
  v.judgement = v.beyondCodeCount == 0 ? Compliant() : BeyondCode(setup_.beyondCodeColour);
}

// The typed cells of each layer as the sheets and the result rows print
// them: showing the calculation writes "0.00" into those it took as 0. Only
// the cells the modes print are kept (a run calculates each combination).
void LayeredRockForm::keepLayerTexts(Values& v) const {
  // Coefficient texts are kept only when the coefficients were typed. Only one of the grade and
  // index texts is kept, as the basis says, so a result row prints exactly the cells the
  // calculation read.
  const Grid& g = StringGrid_QB2;
  const bool typedCoefficients = !v.typedResistances && v.source != CoefficientSource::Automatic;
  constexpr std::string_view kZero = "0.00";
  for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) {
    LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
    auto typedCoefficient = [&](int column, bool implied) {
      return !typedCoefficients ? std::string_view() : implied ? kZero : g.cellView(column, r);
    };
    lv.texts.keep({g.cellView(col::kLayer, r), lv.lrImplied ? kZero : g.cellView(col::kLr, r),
                   g.cellView(col::kWeathering, r), v.byIndex ? std::string_view() : g.cellView(col::kGrade, r),
                   v.byIndex ? g.cellView(col::kKv, r) : std::string_view(), g.cellView(col::kFrk, r),
                   typedCoefficient(col::kTypedC1, lv.c1Implied), typedCoefficient(col::kTypedC2, lv.c2Implied)});
  }
}

// ---- Showing it ----

int LayeredRockForm::resultDigits(const Values& v) const {
  // Truncated results may run longer.
  return setup_.widerTruncatedResults && v.precision > 2 ? 10 : 7;
}

// The width comes from `resultDigits`, so truncated precisions may print up to 10 digits where the
// setup allows.
std::string LayeredRockForm::resultText(const Values& v, double value) const {
  return byPrecision(value, resultDigits(v));
}

// A layer's row as far as the calculation came: the inputs it took as 0,
// its hardness, its remark, then its derived cells, written together.
void LayeredRockForm::showLayer(const Values& v, int r) {
  // Writes back "0.00" into each cell taken as 0, so the grid reads again as the calculation saw
  // it.
  Grid& g = StringGrid_QB2;
  const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
  if (lv.lrImplied) g.setCell(col::kLr, r, "0.00");
  if (lv.endImplied) g.setCell(col::kEnd, r, "0.00");
  if (lv.sideImplied) g.setCell(col::kSide, r, "0.00");
  if (lv.hardness != nullptr) g.setCell(col::kHardness, r, lv.hardness);
  if (lv.c1Implied) g.setCell(col::kTypedC1, r, "0.00");
  if (lv.c2Implied) g.setCell(col::kTypedC2, r, "0.00");
  // The remark needs an integrity word; the weathering word leads it only where the layer has one.
  if (lv.integrityWord != nullptr) {
    if (lv.weathering != nullptr)
      WriteLayeredRemark(g, r, {lv.weathering, lv.hardness, ",", "岩体", lv.integrityWord});
    else
      WriteLayeredRemark(g, r, {lv.hardness, ",", "岩体", lv.integrityWord});
  }
  // Derived cells are written only for layers the calculation finished; a refused layer keeps just
  // its notes.
  if (lv.complete) WriteLayeredLayer(g, r, LayerCells(v, r));
}

void LayeredRockForm::show(const Calculated<Values>& calculated) {
  // Derived cells are cleared only when the layers were reached; a section refusal leaves the grid
  // as it was.
  resetResults();
  const Values& v = calculated.values;
  Grid& g = StringGrid_QB2;
  if (v.layersReached) {
    rocks.clearDerived();
    for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) showLayer(v, r);
  }
  if (v.clause != nullptr) lb_guifan2.setText(v.clause);
  // The findings are shown before the shares and result fields are written.
  CalculatorForm::show(calculated.findings);

  // The layers' shares of the capacity; none without a capacity.
  for (int r = 0; r < static_cast<int>(v.layers.size()); ++r) WriteLayeredShare(g, r, LayerShare(v, r));
  PaintJudgement({&edt_Quk, &edt_ra, &edt_percent}, v.judgement);
  // Depending on the setup, the first field shows either the tip or the whole capacity.
  edt_Quk.setText(resultText(v, setup_.firstResultIsTip ? v.tip : v.capacity));
  edt_ra.setText(resultText(v, v.ra));
  const int digits = resultDigits(v);
  // Share decimals follow the display precision; a non-finite share shows "-".
  edt_percent.setText(
      std::isfinite(v.tipShare) ? FormatFixed(v.tipShare, digits, sheet::ShareDecimals(v.precision)) + "%" : "-");
}

// `last_` keeps the calculation, so the sheets print the same values that `show` wrote.
void LayeredRockForm::cbt_computeClick() {
  last_.remake([this] { return calculate(); });
  show(*last_);
  // Only a calculation that wrote its sheets closes the precision pop-up: after
  // a refusal the user mends the input and picks a precision again.
  if (appendPile([this] { return setup_.sheetLines(last_->values, pileCounter + 1, config().blockRule); }))
    popbox_jingdu.hide();
}

// ---- The optimisation run ----

LayeredRockInputs LayeredRockForm::runInputs() { return {rocks, cbb_qiangduzhi, cbb_chezhuxishu}; }

// The flags are ignored; the run always starts from the current grid and the two mode boxes.
void LayeredRockForm::startRun(const std::vector<bool>&) { optimisationPage().startRun(runInputs()); }

// ---- Sheet pieces ----

void LayerTexts::keep(const std::array<std::string_view, kCount>& texts) {
  // Usually all of them fit the room, in one pass.
  std::size_t total = 0;
  // Texts are packed end to end, and `ends_[i]` holds the end offset of text i. For example, texts
  // of sizes 3, 0 and 5 give ends 3, 3 and 8. If the next text would overrun `kRoom`, everything
  // is rebuilt in `heap_` instead.
  for (std::size_t i = 0; i < kCount; ++i) {
    const std::string_view text = texts[i];
    if (total + text.size() > kRoom) return keepLong(texts);
    // The copy is skipped for empty views, whose data pointer may be null.
    if (!text.empty()) std::memcpy(room_ + total, text.data(), text.size());
    total += text.size();
    ends_[i] = static_cast<std::uint32_t>(total);
  }
  // A set that fits drops any text that an earlier, longer set left in `heap_`.
  if (!heap_.empty()) heap_.clear();
}

void LayerTexts::keepLong(const std::array<std::string_view, kCount>& texts) {
  heap_.clear();
  for (std::size_t i = 0; i < kCount; ++i) {
    heap_ += texts[i];
    ends_[i] = static_cast<std::uint32_t>(heap_.size());
  }
}

// A single layer lives in `one_` and more than one in `more_`. `one_` is reset only when a
// previous calculation used it; with 0 layers it is left as it was.
void LayeredRockLayers::reset(std::size_t n) {
  if (n > 1) {
    more_.assign(n, LayeredRockLayer{});
  } else {
    more_.clear();
    if (size_ != 0) one_ = LayeredRockLayer{};
  }
  size_ = n;
}

LayeredLayerCells LayeredRockForm::LayerCells(const Values& v, int r) {
  const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
  LayeredLayerCells cells;
  // An unfinished layer gives empty cells, so its row and its share show nothing.
  if (!lv.complete) return cells;
  if (lv.coefficients) cells.setCoefficients(lv.c1, lv.c2, lv.end, lv.side, lv.c1a, lv.c2a);
  if (r + 1 == static_cast<int>(v.layers.size())) cells.setBottom(v.capacity, v.tip);
  cells.setSides(lv.sum, lv.layerSide);
  return cells;
}

// A layer's side resistance as a share of the capacity; none without a capacity.
double LayeredRockForm::LayerShare(const Values& v, int r) {
  // With `sharesFromCells`, the share uses the layer side as its printed cell reads back, so
  // shares agree with the shown digits rather than with the exact value.
  const double side = v.sharesFromCells ? InputToFloat(LayerCells(v, r).layerSide)
                                        : v.layers[static_cast<std::size_t>(r)].layerSide;
  return side * 100 / v.capacity;
}

std::string LayeredRockForm::ShownCell(const Values& v, int column, int r) {
  const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
  switch (column) {
    case col::kLayer:
    case col::kLr:
    case col::kWeathering:
    case col::kGrade:
    case col::kKv:
    case col::kFrk:
    case col::kTypedC1:
    // These eight columns are the texts kept by `keepLayerTexts`, so a column the modes did not
    // print comes back empty.
    case col::kTypedC2: return std::string(lv.texts[column]);
    case col::kShareText: return LayeredShareText(LayerShare(v, r));
    case col::kHardness: return lv.hardness != nullptr ? lv.hardness : "";
    default: break;
  }
  const LayeredLayerCells cells = LayerCells(v, r);
  switch (column) {
    case col::kC1: return cells.c1;
    case col::kC2: return cells.c2;
    case col::kAutoC1: return cells.autoC1;
    case col::kAutoC2: return cells.autoC2;
    case col::kTotal: return cells.total;
    case col::kTip: return cells.tip;
    case col::kSideSum: return cells.sideSum;
    case col::kLayerSide: return cells.layerSide;
    default: return {};
  }
}

// The shown cell is read back and reformatted with two decimals; an empty cell goes through
// `InputToFloat` like any other text.
std::string LayeredRockForm::ShownNumber(const Values& v, int column, int r, int width) {
  return FormatFixed(InputToFloat(ShownCell(v, column, r)), width, 2);
}

std::string LayeredRockForm::TypedCell(const LayerValues& lv, int column) {
  const std::string text(lv.texts[column]);
  // Any column not named here falls through to typedC2.
  const double value = column == col::kLr        ? lv.lr
                       : column == col::kKv      ? lv.kv
                       : column == col::kFrk     ? lv.frk
                       : column == col::kTypedC1 ? lv.typedC1
                                                 : lv.typedC2;
  return sheet::AsRead(text, value);
}

}  // namespace vk
