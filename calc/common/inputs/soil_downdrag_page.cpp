/*
 * Computes the pile's negative skin friction load Qgn layer by layer from a soil grid and writes
 * the derived values back into the same grid. calculate first reads the ground load, the ground
 * and pile top elevations and the perimeter μ, and refuses any value that Carried rejects. It then
 * walks the layers from the top, handing each one the stress on the previous bottom, that bottom's
 * elevation, the pile's presence and the running Qgn. showPage writes either the refusal or every
 * layer's cells, shares and the total, and show also reports a refusal. Every input change clears
 * the shown Qgn and enables the compute button again, which a shown result disables.
 */
#include "calc/common/inputs/soil_downdrag_page.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"

namespace vk {

SoilDowndragPage::SoilDowndragPage(Form& form, Layout& inputPage, SoilDowndragPageConfig config)
    : form_(form), inputPage_(inputPage), config_(std::move(config)) {
  // The downdrag layer starts hidden, and its opening button stays disabled until the check box is
  // ticked.
  Fumozhuli_FormLayer.hide();
  cbt_fumozhuli.setEnabled(false);

  static const char* const kHeaders[kColumnCount] = {"土层",
                                                     "土层名称",
                                                     "底标高Ei(m)",
                                                     "γi(kN/m3)",
                                                     "  ξni",
                                                     "qsik(kPa)",
                                                     "周长μ(m)",
                                                     "土层Δzi(m)",
                                                     "顶σisu'(kPa)",
                                                     "自重σris'(kPa)",
                                                     "底σisd'(kPa)",
                                                     "层平均σisv'",
                                                     "桩侧土厚li(m)",
                                                     "顶σipu'(kPa)",
                                                     "自重σrip'(kPa)",
                                                     "底σipd'(kPa)",
                                                     "层平均σipv'",
                                                     "顶qsinpu(kPa)",
                                                     "底qsinpd(kPa)",
                                                     "计算用qsinpu(kPa)",
                                                     "计算用qsinpd(kPa)",
                                                     "层qsinpmax",
                                                     "qsinpmax位置(m)",
                                                     "层平均qsinpv",
                                                     "Qgin(kN)",
                                                     "∑Qgin(kN)",
                                                     "Qgin/Qgn",
                                                     "占比图例",
                                                     "负摩阻应力分布图形",
                                                     "备注"};
  std::vector<Grid::Column> columns;
  for (int c = 0; c < kColumnCount; ++c) {
    // Columns kBottom to kQsik are the typed inputs. The third flag is set for them and for the
    // layer number, matching the columns the folded view shows. Only the share bar column is of
    // the bar kind, and only the shape column is 130 wide.
    const bool input = c >= kBottom && c <= kQsik;
    columns.push_back({kHeaders[c], c == kShape ? 130 : 80, input || c == kLayer, !input, false,
                       c == kShareBar ? Grid::ColumnKind::ShareBar : Grid::ColumnKind::Text});
  }
  Grid& g = Grid1_Fumozhulijisuan;
  g.setColumns(std::move(columns));
  // One starting layer is filled in; further rows come from the layer count combo.
  g.addRow({"1", "新近填土", "-10.000", "17.00", "0.30", "25.00"});
  FillReferenceTable(config_.reference, lb_fmzlxsbiao, Grid2_Fumozhulixishubiao, lb_fmzlxssm);

  ckb_fumozhuli.onChange = [this] { ckb_fumozhuliChange(); };
  cbt_fumozhuli.onClick = [this] { cbt_fumozhuliClick(); };
  cbt_Fmzlfanhui.onClick = [this] { cbt_FmzlfanhuiClick(); };
  cbe_Junbuhezai.onChange = [this] { cbe_JunbuhezaiChange(); };
  edt_Dimianbiaogao.onChange = [this] { edt_DimianbiaogaoChange(); };
  edt_Zhuangdingbiaogao.onChange = [this] { edt_ZhuangdingbiaogaoChange(); };
  cbb_Tuchengshu.onChange = [this] { cbb_TuchengshuChange(); };
  g.onCellEdited = [this](int c, int r) { Grid1_FumozhulijisuanEditingDone(c, r); };
  cbt_FmzlComputer.onClick = [this] { cbt_FmzlComputerClick(); };
  cbt_fmzlzhankai.onClick = [this] { cbt_fmzlzhankaiClick(); };
}

void SoilDowndragPage::ckb_fumozhuliChange() {
  // The page can only be opened while the box is ticked, and either way the window's results are
  // invalidated.
  cbt_fumozhuli.setEnabled(ckb_fumozhuli.checked());
  if (config_.invalidateResults) config_.invalidateResults();
}

void SoilDowndragPage::cbt_fumozhuliClick() {
  inputPage_.hide();
  Fumozhuli_FormLayer.show();
}

void SoilDowndragPage::cbt_FmzlfanhuiClick() {
  inputPage_.show();
  Fumozhuli_FormLayer.hide();
  // Returning invalidates the window's results, since the page's inputs may have changed while it
  // was shown.
  if (config_.invalidateResults) config_.invalidateResults();
}

void SoilDowndragPage::invalidate() {
  // Each page input change ends here. shownTotal_ keeps the last shown value.
  lb_FQgn.setText({});
  cbt_FmzlComputer.setEnabled(true);
}

void SoilDowndragPage::perimeterChanged() { invalidate(); }
void SoilDowndragPage::cbe_JunbuhezaiChange() { invalidate(); }
void SoilDowndragPage::edt_DimianbiaogaoChange() { invalidate(); }
void SoilDowndragPage::edt_ZhuangdingbiaogaoChange() { invalidate(); }

void SoilDowndragPage::cbb_TuchengshuChange() {
  const int m = layerCount();
  Grid& g = Grid1_Fumozhulijisuan;
  g.setRowCount(m);
  // Every row 0 to m-1 gets its number i+1 in the layer column after the resize.
  for (int i = 0; i < m; ++i) g.setCell(kLayer, i, std::to_string(i + 1));
  invalidate();
}

void SoilDowndragPage::Grid1_FumozhulijisuanEditingDone(int column, int) {
  // Only edits to the typed columns invalidate the result.
  if (column >= kBottom && column <= kQsik) invalidate();
}

void SoilDowndragPage::message(const std::string& text) {
  lb_FMZxinxi.setFontColor(colors::Red);
  lb_FMZxinxi.setText(text);
}

// The total through ShownFixed(qgn, 15, 2); showPage keeps it as shownTotal_, which total()
// returns.
double SoilDowndragPage::Calculation::total() const { return ShownFixed(qgn, 15, 2); }

namespace {

using Layer = SoilDowndragPage::Calculation::Layer;
using ReadInputs = SoilDowndragPage::ReadInputs;

// A load, unit weight, coefficient ξn or qsik typed below 0 is computed as
// 0, which the page says.
bool ComputedAsZero(double typed) { return typed < 0; }

// What a layer hands down to the next: the effective stress on its bottom,
// its bottom elevation, where the pile stands and Qgn down to it.
struct HandedDown {
  // The effective stress on the previous layer's bottom, which is the next layer's top stress; it
  // starts as the ground load p.
  double sigma = 0;
  // The previous layer's bottom elevation, starting at the ground elevation Eg.
  double top = 0;
  PilePresence state = PilePresence::None;
  double qgn = 0;
};

// The stress on the ground and where the pile starts: above the ground the
// pile stands beside the first layer already. A negative load counts as 0.
HandedDown StartValues(SoilDowndragPage::Calculation& c) {
  const ReadInputs& read = c.inputs.read;
  // usedInputs has already set a negative load to 0; only the message is set here.
  if (c.inputs.negativeLoad) c.message = "地面大面积荷载p<0,取0计算";
  // Worked: Eg 0 and Ep 0.5 give Through, so the pile is beside the first layer in full. Ep -2
  // gives None until a layer's bottom lies below -2.
  return {read.load, read.ground, read.ground < read.pileTop ? PilePresence::Through : PilePresence::None, 0};
}

// The soil column's effective stresses: on the layer's top, its gain, on its
// bottom and their mean.
void SoilStresses(double sigma, double gamma, double dz, Layer& r) {
  // Worked: σ 10, γ 17, Δz 2 give sr 34, sd 44 and sv 27.
  r.dz = dz;
  r.su = sigma;
  r.sr = gamma * dz;
  r.sd = r.su + r.sr;
  r.sv = (r.su + r.sd) / 2;
}

// Whether the pile stands beside the layer: it begins in the first layer
// with a length beside it, and a layer without one leaves none.
void PileBeside(double l, PilePresence& state, Layer& r) {
  // l > 0 means the pile top lies above the layer's bottom. None becomes Begins with the remark,
  // while Begins and Through stay as they are. l <= 0 leaves None with the "no pile" remark.
  if (l > 0) {
    if (state == PilePresence::None) {
      state = PilePresence::Begins;
      r.remark = "本层有桩";
    }
  } else {
    state = PilePresence::None;
    r.remark = "本层无桩";
  }
}

// The stresses along the pile's length beside the layer (all of it once the
// pile has begun above), and qsin = ξn·σ' at its two ends.
void PileStresses(double l, double gamma, double xi, PilePresence& state, Layer& r) {
  // Through means the pile was beside the layer above, or stands above the ground, so the whole
  // thickness counts and the pile stresses are the soil's. Otherwise the pile starts in this
  // layer: only the lower l counts, and its top stress is taken Δz - l down. Worked: su 10, γ 17,
  // Δz 3, l 1 give pu 44, rp 17, pd 61 and pv 52.5.
  if (state == PilePresence::Through) {
    r.l = r.dz;
    r.pu = r.su;
    r.rp = r.sr;
    r.pd = r.sd;
    r.pv = r.sv;
  } else {
    r.l = l;
    r.pu = gamma * (r.dz - l) + r.su;
    r.rp = gamma * l;
    r.pd = r.rp + r.pu;
    r.pv = (r.pu + r.pd) / 2;
    // The layers below now take the whole-thickness branch.
    state = PilePresence::Through;
  }
  // Worked: ξn 0.3 and pu 44 give qu 13.2.
  r.qu = xi * r.pu;
  r.qd = xi * r.pd;
}

// qsin capped at qsik along the length, the shape it draws, its mean and the
// layer's downdrag load Qgin.
void Distribution(double qsik, double gamma, double xi, double mu, Layer& r) {
  const double l = r.l, qu = r.qu, qd = r.qd;
  // qsik at or below qsin at the top: the cap holds along the whole length.
  if (qsik <= qu) {
    r.shape = "矩形";
    r.usedTop = r.usedBottom = qsik;
    r.qmax = qsik;
    r.qmaxAt = 0;
    r.qv = qsik;
    r.qgi = mu * l * qsik;
  } else if (qsik > qd) {
    if (qu > 0)
      r.shape = "梯形";
    else if (qu == 0)
      r.shape = "三角形";
    r.usedTop = qu;
    r.usedBottom = qd;
    r.qmax = qd;
    r.qmaxAt = l;
    r.qv = (qu + qd) / 2;
    r.qgi = mu * l * r.qv;
  } else {
    // qsik lies between qu and qd, and qsin grows by ξn·γ per metre, so qsik is reached l1 down
    // the length. Here qd - qu = ξn·γ·length > 0, so neither divisor is 0. Worked: qu 13.2, qsik
    // 25, ξn 0.3, γ 17 give l1 = 11.8 / 5.1 ≈ 2.31.
    const double l1 = (qsik - qu) / (xi * gamma);
    const double lc = l - l1;
    r.usedTop = qu;
    r.usedBottom = qsik;
    r.qmax = qsik;
    // The length starts Δz - l below the layer's top, and the cap starts l1 further down, which is
    // Δz - lc.
    r.qmaxAt = r.dz - lc;
    // The mean is the trapezoid's mean over l1 plus the capped part over lc, taken over the whole
    // length l.
    r.qv = ((qu + qsik) / 2 * l1 + qsik * lc) / l;
    r.qgi = mu * l * r.qv;
    if (qu > 0)
      r.shape = lc > 0 ? "梯形+矩形" : "梯形";
    else if (qu == 0)
      r.shape = lc > 0 ? "三角形+矩形" : "三角形";
  }
}

}  // namespace

SoilDowndragPage::Calculation SoilDowndragPage::calculate() const {
  Calculation c;
  c.layerCount = layerCount();
  c.inputs = usedInputs();
  // A refused read returns with the count, the inputs and the refusal only; layers stays empty.
  if (!readInputs(c)) return c;
  HandedDown carried = StartValues(c);
  c.layers.resize(static_cast<std::size_t>(c.layerCount));
  for (int i = 0; i < c.layerCount; ++i) {
    Layer& r = c.layers[static_cast<std::size_t>(i)];
    const LayerInput in = layerInput(i, carried.top, c);
    SoilStresses(carried.sigma, in.gamma, in.dz, r);
    PileBeside(in.l, carried.state, r);
    // A layer without the pile keeps pile false and adds nothing to Qgn, but its bottom stress is
    // still handed down.
    if (carried.state != PilePresence::None) {
      PileStresses(in.l, in.gamma, in.xi, carried.state, r);
      Distribution(in.qsik, in.gamma, in.xi, c.mu, r);
      carried.qgn += r.qgi;
      r.pile = true;
      r.runningQgn = carried.qgn;
    }
    carried.sigma = r.sd;
    carried.top = in.bottom;
  }
  c.qgn = carried.qgn;
  return c;
}

// The text of row `row`'s cell: rows the grid does not have yet are empty
// but for their number; the page adds them when shown.
std::string_view SoilDowndragPage::cell(int column, int row) const {
  const Grid& g = Grid1_Fumozhulijisuan;
  return row < g.rowCount() ? g.cellView(column, row) : std::string_view();
}

SoilDowndragPage::UsedInputs SoilDowndragPage::usedInputs() const {
  UsedInputs in;
  in.read = {cbe_Junbuhezai.number(), edt_Dimianbiaogao.number(), edt_Zhuangdingbiaogao.number()};
  // The load read here is the one calculate uses. A negative load becomes 0 and is flagged, and
  // showPage paints the field red for the flag.
  if (ComputedAsZero(in.read.load)) {
    in.read.load = 0;
    in.negativeLoad = true;
  }
  in.layers = usedLayers();
  return in;
}

const std::shared_ptr<const TypedLayers>& SoilDowndragPage::usedLayers() const {
  const int count = layerCount();
  const std::shared_ptr<const TypedLayers>& typed = typedReader_.read(Grid1_Fumozhulijisuan, cbb_Tuchengshu, count);
  // When the reader gives the same pointer as the last call, the layers used last time are
  // returned as they were. The reference is to usedKept_, so the next call changes what it shows.
  if (typed == typedKept_) return usedKept_;
  // A copy only where a cell is computed as 0: mostly the layers stand as typed.
  std::shared_ptr<TypedLayers> replaced;
  for (int i = 0; i < count; ++i)
    for (int k : {Calculation::kTypedGamma, Calculation::kTypedXi, Calculation::kTypedQsik}) {
      // Only γ, ξn and qsik are replaced by SoilFixed2(0); the bottom elevation stays as typed.
      if (!ComputedAsZero(InputToFloat(typed->cell(i, k)))) continue;
      if (!replaced) replaced = std::make_shared<TypedLayers>(*typed);
      replaced->cells[static_cast<std::size_t>(i * typed->columns + k)] = SoilFixed2(0);
    }
  typedKept_ = typed;
  usedKept_ = replaced ? std::shared_ptr<const TypedLayers>(std::move(replaced)) : typed;
  return usedKept_;
}

// p, Eg, Ep and μ, then every layer's numbers: those no calculation can
// carry are refused before anything is computed.
bool SoilDowndragPage::readInputs(Calculation& c) const {
  const Grid& g = Grid1_Fumozhulijisuan;
  const double p = cbe_Junbuhezai.number();
  const double eg = edt_Dimianbiaogao.number();
  const double ep = edt_Zhuangdingbiaogao.number();
  // The lambda records the message and the control to paint red, which is none for μ and the grid
  // cells. It returns false, so the first failing check ends the read.
  auto refuse = [&c](const Control* input, std::string text) {
    c.refusal = std::move(text);
    c.refusingInput = input;
    return false;
  };
  if (!Carried(p)) return refuse(&cbe_Junbuhezai, "地面大面积荷载p数据有错");
  if (!Carried(eg)) return refuse(&edt_Dimianbiaogao, "地面标高数据有错");
  if (!Carried(ep)) return refuse(&edt_Zhuangdingbiaogao, "桩顶标高数据有错");
  const double mu = config_.perimeter ? config_.perimeter() : 0;
  // μ comes from the window's perimeter function and is 0 without one. A bad μ is reported as a
  // diameter error, with no control to paint.
  if (!Carried(mu)) return refuse(nullptr, "桩身直径数据有错");
  for (int i = 0; i < c.layerCount; ++i) {
    // Layer messages carry the number in the layer column, for example "第3层层底标高数据有错".
    auto layer = [&](const char* what) { return refuse(nullptr, "第" + std::string(cell(kLayer, i)) + what); };
    if (!Carried(g.number(kBottom, i))) return layer("层层底标高数据有错");
    if (!Carried(g.number(kGamma, i))) return layer("层土重度数据有错");
    if (!Carried(g.number(kXi, i))) return layer("层土负摩阻力系数数据有错");
    if (!Carried(g.number(kQsik, i))) return layer("层土侧阻力值数据有错");
  }
  c.mu = mu;
  return true;
}

// Layer `i`'s numbers, those out of range replaced with a message, its
// thickness below `top` and the pile's length beside it.
SoilDowndragPage::LayerInput SoilDowndragPage::layerInput(int i, double top, Calculation& c) const {
  const Grid& g = Grid1_Fumozhulijisuan;
  auto note = [this, &c, i](const char* before, const char* after) {
    // Each note replaces c.message, so only the last out-of-range value noted over all layers is
    // shown.
    c.message.assign(before).append(cell(kLayer, i)).append(after);
  };
  LayerInput in;
  in.bottom = g.number(kBottom, i);
  in.gamma = g.number(kGamma, i);
  in.xi = g.number(kXi, i);
  in.qsik = g.number(kQsik, i);
  // Worked: a previous bottom of -10 and this bottom of -14 give Δz 4. A bottom above the previous
  // one gives Δz 0.
  in.dz = top - in.bottom;
  if (in.dz < 0) in.dz = 0;
  in.l = c.inputs.read.pileTop - in.bottom;
  // The negated test also catches a NaN thickness, which then takes the note and no pile length.
  if (!(in.dz > 0)) {
    in.l = 0;
    note("第", "层层底标高高于上一层底标高");
  }
  if (ComputedAsZero(in.gamma)) {
    in.gamma = 0;
    note("第", "层土重度小于0,取0计算");
  }
  if (ComputedAsZero(in.xi)) {
    in.xi = 0;
    note("第", "层土负摩阻力系数小于0,取0计算");
  } else if (in.xi > 1) {
    note("请注意第", "层土负摩阻力系数的合理性");
  }
  if (ComputedAsZero(in.qsik)) {
    in.qsik = 0;
    note("第", "层土侧阻力值小于0,取0计算");
  }
  return in;
}

void SoilDowndragPage::showPage(const Calculation& c) {
  Grid& g = Grid1_Fumozhulijisuan;
  const int m = c.layerCount;
  // A calculation made for more layers than the grid has gets its rows first.
  if (g.rowCount() < m) g.setRowCount(m);
  lb_FMZxinxi.setFontColor(colors::Black);
  lb_FMZxinxi.setText({});
  if (c.refused()) {
    message(c.refusal);
    // The calculation keeps only a const pointer to the refusing input, hence the const_cast to
    // paint it red.
    if (c.refusingInput) const_cast<Control*>(c.refusingInput)->setFontColor(colors::Red);
    lb_FQgn.setText({});
    return;
  }
  for (Edit* e : {&edt_Dimianbiaogao, &edt_Zhuangdingbiaogao}) e->setFontColor(colors::Black);
  cbe_Junbuhezai.setFontColor(c.inputs.negativeLoad ? colors::Red : colors::Black);
  if (!c.message.empty()) message(c.message);

  // Each row is read whole and padded to every column, so the typed cells stay while the derived
  // ones are rewritten.
  for (int i = 0; i < m; ++i) {
    std::vector<std::string> r = g.row(i);
    r.resize(kColumnCount);
    ShownCells(c, i, r);
    g.setRow(i, r);
  }
  shownTotal_ = c.total();
  lb_FQgn.setText("Qgn=" + SoilFixed2(c.qgn) + "kN");
  cbt_FmzlComputer.setEnabled(false);
}

void SoilDowndragPage::ShownCells(const Calculation& c, int i, std::vector<std::string>& r) {
  const Calculation::Layer& l = c.layers[static_cast<std::size_t>(i)];
  auto set = [&r](int col, std::string text) { r[static_cast<std::size_t>(col)] = std::move(text); };
  // Everything from the perimeter column on is derived and cleared first, so no value from an
  // earlier run stays.
  for (int col = kPerimeter; col < kColumnCount; ++col) r[static_cast<std::size_t>(col)].clear();
  set(kRemark, l.remark);
  set(kPerimeter, SoilFixed2(c.mu));
  set(kThickness, SoilFixed2(l.dz));
  set(kSoilTop, SoilFixed2(l.su));
  set(kSoilGain, SoilFixed2(l.sr));
  set(kSoilBottom, SoilFixed2(l.sd));
  set(kSoilMean, SoilFixed2(l.sv));
  // A row without the pile shows zero length and load, and "-" for the pile stresses and the
  // shape.
  if (!l.pile) {
    set(kPileLength, "0.00");
    for (int col = kPileTop; col <= kQsinMean; ++col) set(col, "-");
    set(kQgin, "0.00");
    set(kRunningQgn, "0.00");
    set(kShape, "-");
  } else {
    set(kPileLength, SoilFixed2(l.l));
    set(kPileTop, SoilFixed2(l.pu));
    set(kPileGain, SoilFixed2(l.rp));
    set(kPileBottom, SoilFixed2(l.pd));
    set(kPileMean, SoilFixed2(l.pv));
    set(kQsinTop, SoilFixed2(l.qu));
    set(kQsinBottom, SoilFixed2(l.qd));
    set(kUsedTop, SoilFixed2(l.usedTop));
    set(kUsedBottom, SoilFixed2(l.usedBottom));
    set(kQsinMax, SoilFixed2(l.qmax));
    set(kQsinMaxAt, SoilFixed2(l.qmaxAt));
    set(kQsinMean, SoilFixed2(l.qv));
    set(kQgin, SoilFixed2(l.qgi));
    set(kRunningQgn, SoilFixed2(l.runningQgn));
    set(kShape, l.shape);
  }
  // A layer's share is of its load as the row shows it.
  LayerShare share = ShareOfTotal(InputToFloat(r[kQgin]), c.qgn);
  // ShareOfTotal gives both the percent text and the bar.
  r[kShareText] = std::move(share.text);
  r[kShareBar] = std::move(share.bar);
}

void SoilDowndragPage::show(const Calculation& c) {
  showPage(c);
  if (!c.refused()) return;
  // A refusal is shown on the page first, then handed to onRefused, and Abort is called.
  if (onRefused) onRefused(c.refusal);
  Abort();
}

void SoilDowndragPage::cbt_FmzlComputerClick() { show(calculate()); }

double SoilDowndragPage::total() const { return shownTotal_; }

void SoilDowndragPage::cbt_fmzlzhankaiClick() {
  Grid& g = Grid1_Fumozhulijisuan;
  // Expanding shows every column but the name, and folding shows the layer and typed columns
  // again. Any other caption leaves the grid as it is.
  if (cbt_fmzlzhankai.text() == "展开") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c != kName);
    cbt_fmzlzhankai.setText("折叠");
  } else if (cbt_fmzlzhankai.text() == "折叠") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c == kLayer || (c >= kBottom && c <= kQsik));
    cbt_fmzlzhankai.setText("展开");
  }
}

}  // namespace vk
