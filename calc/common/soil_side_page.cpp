/*
 * Computes a pile's side resistance layer by layer in a grid: each row's Qsik = μ·li·qsik, a
 * running sum, and each layer's share of the total, with the total Qsk shown in a label. Edits to
 * the thickness or qsik columns, a change of layer count and perimeter changes all go through
 * invalidate, which bumps a change counter and re-enables the compute button. Compute keeps its
 * last result in last_ and replays it when neither the counter nor the input key has moved since.
 * The page replaces the input page while open, and returning or toggling the check box calls the
 * config's invalidateResults.
 */
#include "calc/common/soil_side_page.h"

#include "calc/common/checks.h"
#include "calc/common/number.h"

namespace vk {

SoilSidePage::SoilSidePage(Form& form, Layout& inputPage, SoilSidePageConfig config)
    : form_(form), inputPage_(inputPage), config_(std::move(config)) {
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
  // The starting layer: li = 10 and qsik = 40, so a perimeter of μ = 1.2 gives Qsik = 1.2 × 10 ×
  // 40 = 480 kN.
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
  ++changes_;
  lb_Qsk.setText({});
  cbt_ZmzlComputer.setEnabled(true);
}

void SoilSidePage::perimeterChanged() { invalidate(); }

void SoilSidePage::cbb_ZhengTuchengshuChange() {
  const int n = layerCount();
  Grid& g = Grid1_Zhengmozhulijisuan;
  g.setRowCount(n);
  // Only the layer numbers are written; rows added by setRowCount keep their other cells empty.
  for (int i = 0; i < n; ++i) g.setCell(kLayer, i, std::to_string(i + 1));
  invalidate();
}

void SoilSidePage::Grid1_ZhengmozhulijisuanEditingDone(int column, int) {
  // Edits to output columns leave the cached result standing.
  if (column == kThickness || column == kQsik) invalidate();
}

void SoilSidePage::message(const std::string& text) {
  lb_ZMZxinxi.setFontColor(colors::Red);
  lb_ZMZxinxi.setText(text);
  last_.message = text;
}

void SoilSidePage::refuse(Control* input, const std::string& text) {
  message(text);
  if (input) input->setFontColor(colors::Red);
  lb_Qsk.setText({});
  // Resetting last_ clears valid, so the next compute cannot replay a refused run.
  last_ = {};
  if (onRefused) onRefused(text);
  Abort();
}

void SoilSidePage::inputKey(double mu, std::string& key) const {
  const Grid& g = Grid1_Zhengmozhulijisuan;
  // The key starts with the perimeter's raw bytes, so any change of μ misses the cache, even one
  // without a perimeterChanged call; each layer then adds its thickness and qsik text.
  key.assign(reinterpret_cast<const char*>(&mu), sizeof mu);
  for (int i = 0; i < layerCount() && i < g.rowCount(); ++i) {
    key += '\n';
    key += g.cellView(kThickness, i);
    key += '\t';
    key += g.cellView(kQsik, i);
  }
}

void SoilSidePage::cbt_ZmzlComputerClick() {
  Grid& g = Grid1_Zhengmozhulijisuan;
  const int n = layerCount();
  if (config_.clearMessageOnCompute) lb_ZMZxinxi.setText({});
  const double mu = config_.perimeter ? config_.perimeter() : 0;
  // The cache is used only after a finished compute with no invalidate since, and only when the
  // inputs read back the same.
  if (g.rowCount() >= n && last_.valid && last_.changes == changes_) {
    inputKey(mu, key_);
    if (key_ == last_.key) {
      if (!last_.message.empty()) message(last_.message);
      if (lastNegativeResistance_ && config_.onNegativeResistance) config_.onNegativeResistance();
      lb_Qsk.setText(last_.resultLine);
      cbt_ZmzlComputer.setEnabled(false);
      return;
    }
  }
  last_ = {};
  lastNegativeResistance_ = false;
  // The grid is only grown here, never shrunk.
  if (g.rowCount() < n) g.setRowCount(n);
  // Every output column from the perimeter on is cleared, so a refused run leaves no stale
  // figures.
  for (int i = 0; i < n; ++i)
    for (int c = kPerimeter; c < kColumnCount; ++c) g.setCell(c, i, {});

  // Numbers no calculation can carry are refused before anything is written.
  if (!Carried(mu)) refuse(nullptr, "桩身直径数据有错");
  for (int i = 0; i < n; ++i) {
    const std::string layer = std::to_string(i + 1);
    if (!Carried(InputToFloat(g.cellView(kThickness, i)))) refuse(nullptr, "第" + layer + "层土厚度错");
    if (!Carried(InputToFloat(g.cellView(kQsik, i)))) refuse(nullptr, "第" + layer + "层土侧阻力错");
  }

  double sum = 0;
  for (int i = 0; i < n; ++i) {
    double li = InputToFloat(g.cellView(kThickness, i));
    double qsik = InputToFloat(g.cellView(kQsik, i));
    const std::string layer = std::to_string(i + 1);
    // A negative value is reported but still used unless negativeAsZero is set; only the last
    // message reported is kept for replay.
    if (li < 0) {
      message("第" + layer + "层土厚度错");
      if (config_.negativeAsZero) li = 0;
    }
    if (qsik < 0) {
      message("第" + layer + "层土侧阻力错");
      lastNegativeResistance_ = true;
      if (config_.onNegativeResistance) config_.onNegativeResistance();
      if (config_.negativeAsZero) qsik = 0;
    }
    const double qsi = mu * li * qsik;
    sum += qsi;
    g.setCell(kPerimeter, i, SoilFixed2(mu));
    g.setCell(kLayerResistance, i, SoilFixed2(qsi));
    g.setCell(kRunningSum, i, SoilFixed2(sum));
  }
  for (int i = 0; i < n; ++i) {
    // Shares are taken from the cell text just written, so they use the same rounded figures the
    // user sees.
    const LayerShare share = ShareOfTotal(InputToFloat(g.cellView(kLayerResistance, i)), sum);
    g.setCell(kShareText, i, share.text);
    g.setCell(kShareBar, i, share.bar);
  }
  lb_Qsk.setText("Qsk=" + SoilFixed2(sum) + "kN");
  cbt_ZmzlComputer.setEnabled(false);
  // The result is cached only when the run gets this far.
  last_.resultLine = lb_Qsk.text();
  inputKey(mu, last_.key);
  last_.changes = changes_;
  last_.valid = true;
}

void SoilSidePage::cbt_ZhengZhankaiClick() {
  Grid& g = Grid1_Zhengmozhulijisuan;
  // The button's own caption is the state; any other caption leaves the columns as they are.
  if (cbt_ZhengZhankai.text() == "展开") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, true);
    cbt_ZhengZhankai.setText("折叠");
  } else if (cbt_ZhengZhankai.text() == "折叠") {
    // Collapsed, only the columns up to the qsik column stay visible.
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c <= kQsik);
    cbt_ZhengZhankai.setText("展开");
  }
}

double SoilSidePage::lastRunningSum() const {
  // Parses the text that the last compute wrote into the last layer's running-sum cell, which
  // equals that run's Qsk.
  return StrToFloat(Grid1_Zhengmozhulijisuan.cellView(kRunningSum, layerCount() - 1));
}

}  // namespace vk
