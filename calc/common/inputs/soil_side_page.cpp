/*
 * Builds the soil side resistance page and computes Qsk as the sum of μ·li·qsik over its layers.
 * The constructor hides the page, lays out the layer grid with one default row, fills the
 * reference table and wires the handlers. calculate() only reads: carried() first refuses numbers
 * no calculation can carry, then layerResistance() runs layer by layer, building the running sum.
 * show() and showRead() write a result through showPage(), and on a refusal they report to
 * onRefused and call Abort(). Changing the perimeter, the layer count, a thickness or a qsik
 * clears Qsk and turns "计算" back on.
 */
#include "calc/common/inputs/soil_side_page.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"

namespace vk {

SoilSidePage::SoilSidePage(Form& form, Layout& inputPage, SoilSidePageConfig config)
    : form_(form), inputPage_(inputPage), config_(std::move(config)) {
  // The page starts hidden, and its button stays disabled until the tick box turns it on in
  // ckb_zhengmozhuliChange.
  Zhengmozhuli_FormLayer.hide();
  cbt_zhengmozhuli.setEnabled(false);

  Grid& g = Grid1_Zhengmozhulijisuan;
  g.setColumns({
      {"土层", 40, true, true},
      {"土厚li(m)", 70, true, false},
      {"qsik(kPa)", 70, true, false},
      {"周长μ(m)", 70, false, true},
      {"Qsik(kN)", 70, false, true},
      {"∑Qsik(kN)", 75, false, true},
      {"Qsik/Qsk", 70, false, true},
      {"占比图例", 75, false, true, false, Grid::ColumnKind::ShareBar},
      {"备注", 60, false, true},
  });
  // One default row: layer 1, li 10.000 m, qsik 40.00 kPa; the computed columns stay empty until
  // "计算".
  g.addRow({"1", "10.000", "40.00"});
  FillReferenceTable(config_.reference, lb_Zmzlzbiao, Grid2_Zhengmozhulizhibiao, lb_Zmzlzsm);

  ckb_zhengmozhuli.onChange = [this] { ckb_zhengmozhuliChange(); };
  cbt_zhengmozhuli.onClick = [this] { cbt_zhengmozhuliClick(); };
  cbt_Zmzlfanhui.onClick = [this] { cbt_ZmzlfanhuiClick(); };
  cbb_ZhengTuchengshu.onChange = [this] { cbb_ZhengTuchengshuChange(); };
  g.onCellEdited = [this](int c, int r) { Grid1_ZhengmozhulijisuanEditingDone(c, r); };
  cbt_ZmzlComputer.onClick = [this] { cbt_ZmzlComputerClick(); };
  cbt_ZhengZhankai.onClick = [this] { cbt_ZhengZhankaiClick(); };
}

void SoilSidePage::ckb_zhengmozhuliChange() {
  cbt_zhengmozhuli.setEnabled(ckb_zhengmozhuli.checked());
  if (config_.invalidateResults) config_.invalidateResults();
}

void SoilSidePage::cbt_zhengmozhuliClick() {
  inputPage_.hide();
  Zhengmozhuli_FormLayer.show();
}

void SoilSidePage::cbt_ZmzlfanhuiClick() {
  inputPage_.show();
  Zhengmozhuli_FormLayer.hide();
  if (config_.invalidateResults) config_.invalidateResults();
}

void SoilSidePage::invalidate() {
  lb_Qsk.setText({});
  cbt_ZmzlComputer.setEnabled(true);
}

void SoilSidePage::perimeterChanged() { invalidate(); }

void SoilSidePage::cbb_ZhengTuchengshuChange() {
  const int n = layerCount();
  Grid& g = Grid1_Zhengmozhulijisuan;
  // Every row's layer number is rewritten, since the count may have grown by several rows.
  g.setRowCount(n);
  for (int i = 0; i < n; ++i) g.setCell(kLayer, i, std::to_string(i + 1));
  invalidate();
}

void SoilSidePage::Grid1_ZhengmozhulijisuanEditingDone(int column, int) {
  // Edits to the layer number or to computed columns leave the shown result standing.
  if (column == kThickness || column == kQsik) invalidate();
}

void SoilSidePage::message(const std::string& text) {
  lb_ZMZxinxi.setFontColor(colors::Red);
  lb_ZMZxinxi.setText(text);
}

double SoilSidePage::Calculation::total() const { return ShownFixed(sum, 15, 2); }

SoilSidePage::Calculation SoilSidePage::calculate() const {
  Calculation c;
  c.layerCount = layerCount();
  c.typed = typedReader_.read(Grid1_Zhengmozhulijisuan, cbb_ZhengTuchengshu, c.layerCount);
  // Without a perimeter function μ is 0, so every layer's resistance comes out 0.
  c.mu = config_.perimeter ? config_.perimeter() : 0;
  // A refused calculation has no layers, and showPage returns before reading any.
  if (!carried(c)) return c;
  c.layers.resize(static_cast<std::size_t>(c.layerCount));
  // Layers must run in order because each one's running sum builds on the sum left by the layer
  // above. With μ 1.2, li 10 and qsik 40, layer 1 gives 480, and a second layer of 5 m at 60 kPa
  // adds 360 for a running sum of 840.
  for (int i = 0; i < c.layerCount; ++i) layerResistance(i, c);
  return c;
}

// Numbers no calculation can carry are refused before anything is computed.
bool SoilSidePage::carried(Calculation& c) const {
  const Grid& g = Grid1_Zhengmozhulijisuan;
  if (!Carried(c.mu)) {
    c.refusal = "桩身直径数据有错";
    return false;
  }
  // The layer's number is written only into a refusal: a run checks every
  // layer of every combination.
  for (int i = 0; i < c.layerCount; ++i) {
    // Thickness is tested before qsik, so a row with both wrong is refused as "第2层土厚度错" when it is
    // layer 2.
    const char* what = !Carried(g.number(kThickness, i)) ? "层土厚度错"
                       : !Carried(g.number(kQsik, i))    ? "层土侧阻力错"
                                                          : nullptr;
    if (what != nullptr) {
      c.refusal = "第" + std::to_string(i + 1) + what;
      return false;
    }
  }
  return true;
}

// Layer `i`'s resistance μ·li·qsik, a negative li or qsik reported and
// computed as 0, and the sum down to it.
void SoilSidePage::layerResistance(int i, Calculation& c) const {
  const Grid& g = Grid1_Zhengmozhulijisuan;
  double li = g.number(kThickness, i);
  double qsik = g.number(kQsik, i);
  // Each negative value overwrites c.message, so only the last bad layer's text survives. Only a
  // negative qsik sets negativeResistance.
  if (li < 0) {
    c.message = "第" + std::to_string(i + 1) + "层土厚度错";
    li = 0;
  }
  if (qsik < 0) {
    c.message = "第" + std::to_string(i + 1) + "层土侧阻力错";
    c.negativeResistance = true;
    qsik = 0;
  }
  Calculation::Layer& l = c.layers[static_cast<std::size_t>(i)];
  l.qsi = c.mu * li * qsik;
  c.sum += l.qsi;
  l.runningSum = c.sum;
}

SoilSidePage::ShownLayer SoilSidePage::Shown(const Calculation& c, int i) {
  const Calculation::Layer& l = c.layers[static_cast<std::size_t>(i)];
  ShownLayer s;
  s.perimeter = SoilFixed2(c.mu);
  s.qsi = SoilFixed2(l.qsi);
  // A layer's share is of its resistance as the row shows it.
  LayerShare share = ShareOfTotal(InputToFloat(s.qsi), c.sum);
  s.runningSum = SoilFixed2(l.runningSum);
  s.shareText = std::move(share.text);
  s.shareBar = std::move(share.bar);
  return s;
}

void SoilSidePage::showPage(const Calculation& c) {
  Grid& g = Grid1_Zhengmozhulijisuan;
  const int n = c.layerCount;
  if (config_.clearMessageOnCompute) lb_ZMZxinxi.setText({});
  // The grid is grown first so every setCell below stays within its rows. Old computed cells are
  // cleared even when the result is refused.
  if (g.rowCount() < n) g.setRowCount(n);
  for (int i = 0; i < n; ++i)
    for (int col = kPerimeter; col < kColumnCount; ++col) g.setCell(col, i, {});
  // On a refusal, Qsk is left empty and "计算" stays enabled.
  if (c.refused()) {
    message(c.refusal);
    lb_Qsk.setText({});
    return;
  }
  if (!c.message.empty()) message(c.message);
  if (c.negativeResistance && config_.onNegativeResistance) config_.onNegativeResistance();
  for (int i = 0; i < n; ++i) {
    const ShownLayer l = Shown(c, i);
    g.setCell(kPerimeter, i, l.perimeter);
    g.setCell(kLayerResistance, i, l.qsi);
    g.setCell(kRunningSum, i, l.runningSum);
    g.setCell(kShareText, i, l.shareText);
    g.setCell(kShareBar, i, l.shareBar);
  }
  lb_Qsk.setText("Qsk=" + SoilFixed2(c.sum) + "kN");
  // The button stays disabled until invalidate() turns it back on.
  cbt_ZmzlComputer.setEnabled(false);
}

void SoilSidePage::show(const Calculation& c) {
  showPage(c);
  // Only a refusal stops the calculation here; a negative-layer message alone does not.
  if (!c.refused()) return;
  if (onRefused) onRefused(c.refusal);
  Abort();
}

void SoilSidePage::showRead(const Calculation& c) {
  show(c);
  // stop() is the refusal or else the last layer message, so a layer below 0 also ends a reading
  // calculation.
  if (c.stop().empty()) return;
  if (onRefused) onRefused(c.stop());
  Abort();
}

void SoilSidePage::cbt_ZmzlComputerClick() { show(calculate()); }

void SoilSidePage::cbt_ZhengZhankaiClick() {
  Grid& g = Grid1_Zhengmozhulijisuan;
  // The state is kept in the button's own text: expanding shows all nine columns, and collapsing
  // keeps only the layer, li and qsik.
  if (cbt_ZhengZhankai.text() == "展开") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, true);
    cbt_ZhengZhankai.setText("折叠");
  } else if (cbt_ZhengZhankai.text() == "折叠") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c <= kQsik);
    cbt_ZhengZhankai.setText("展开");
  }
}

double SoilSidePage::lastRunningSum() const {
  // This reads the cell as shown, with two decimals, from the last result written to the page.
  return StrToFloat(Grid1_Zhengmozhulijisuan.cellView(kRunningSum, layerCount() - 1));
}

}  // namespace vk
