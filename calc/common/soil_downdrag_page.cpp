/*
 * A page that, for the soil layers along a pile, works out effective stresses, side friction and
 * its load. The constructor builds the layer grid and wires the handlers; any input change clears
 * the shown total and enables the compute button again. calculate checks every number, then walks
 * the layers from top to bottom, carrying the soil stress and whether the pile has started. For
 * each layer it builds the stresses, the friction distribution, the layer load and the running
 * sum. showPage writes a Calculation to the grid and labels; show also reports a refusal. total()
 * returns the value kept by the last successful showPage.
 */
#include "calc/common/soil_downdrag_page.h"

#include "calc/common/checks.h"
#include "calc/common/number.h"

namespace vk {

SoilDowndragPage::SoilDowndragPage(Form& form, Layout& inputPage, SoilDowndragPageConfig config)
    : form_(form), inputPage_(inputPage), config_(std::move(config)) {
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
    // Columns kBottom to kQsik are the typed ones. The shape column is wider than the rest, and
    // only the share-bar column draws a bar.
    const bool input = c >= kBottom && c <= kQsik;
    columns.push_back({kHeaders[c], c == kShape ? 130 : 80, input || c == kLayer, !input, false,
                       c == kShareBar ? Grid::ColumnKind::ShareBar : Grid::ColumnKind::Text});
  }
  Grid& g = Grid1_Fumozhulijisuan;
  g.setColumns(std::move(columns));
  // The grid starts with one sample layer.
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
  cbt_fumozhuli.setEnabled(ckb_fumozhuli.checked());
  // The invalidateResults callback is optional and is called only when set.
  if (config_.invalidateResults) config_.invalidateResults();
}

void SoilDowndragPage::cbt_fumozhuliClick() {
  inputPage_.hide();
  Fumozhuli_FormLayer.show();
}

void SoilDowndragPage::cbt_FmzlfanhuiClick() {
  inputPage_.show();
  Fumozhuli_FormLayer.hide();
  if (config_.invalidateResults) config_.invalidateResults();
}

// Only the label and the button are reset. shownTotal_ keeps the last shown value, so total() is
// unchanged.
void SoilDowndragPage::invalidate() {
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
  // The layer column is renumbered from 1 for the chosen count.
  for (int i = 0; i < m; ++i) g.setCell(kLayer, i, std::to_string(i + 1));
  invalidate();
}

void SoilDowndragPage::Grid1_FumozhulijisuanEditingDone(int column, int) {
  // Only edits to the typed columns make a shown result stale.
  if (column >= kBottom && column <= kQsik) invalidate();
}

void SoilDowndragPage::message(const std::string& text) {
  lb_FMZxinxi.setFontColor(colors::Red);
  lb_FMZxinxi.setText(text);
}

double SoilDowndragPage::Calculation::total() const { return ShownFixed(qgn, 15, 2); }

SoilDowndragPage::Calculation SoilDowndragPage::calculate() const {
  const Grid& g = Grid1_Fumozhulijisuan;
  Calculation c;
  const int m = c.layerCount = layerCount();
  // Rows the grid does not have yet are empty but for their number; the page
  // adds them when shown.
  auto cell = [&g](int column, int row) { return row < g.rowCount() ? g.cellView(column, row) : std::string_view(); };
  double p = cbe_Junbuhezai.number();
  const double eg = edt_Dimianbiaogao.number();
  const double ep = edt_Zhuangdingbiaogao.number();
  c.read = {p, eg, ep};

  // Numbers no calculation can carry are refused before anything is computed.
  auto refuse = [&c](const Control* input, std::string text) {
    c.refusal = std::move(text);
    c.refusingInput = input;
    return c;
  };
  if (!Carried(p)) return refuse(&cbe_Junbuhezai, "地面大面积荷载p数据有错");
  if (!Carried(eg)) return refuse(&edt_Dimianbiaogao, "地面标高数据有错");
  if (!Carried(ep)) return refuse(&edt_Zhuangdingbiaogao, "桩顶标高数据有错");
  const double mu = config_.perimeter ? config_.perimeter() : 0;
  // A page whose config has no perimeter callback reads μ as 0, which passes this check. This
  // refusal names no field.
  if (!Carried(mu)) return refuse(nullptr, "桩身直径数据有错");
  for (int i = 0; i < m; ++i) {
    // Layer messages take the number text shown in the layer column.
    auto layer = [&](const char* what) { return refuse(nullptr, "第" + std::string(cell(kLayer, i)) + what); };
    if (!Carried(g.number(kBottom, i))) return layer("层层底标高数据有错");
    if (!Carried(g.number(kGamma, i))) return layer("层土重度数据有错");
    if (!Carried(g.number(kXi, i))) return layer("层土负摩阻力系数数据有错");
    if (!Carried(g.number(kQsik, i))) return layer("层土侧阻力值数据有错");
  }

  double sigma = p;
  double top = eg;
  // If the ground level is below the pile top (eg < ep), the pile runs through the soil from the
  // first layer on. Otherwise no layer holds pile until one has pile length.
  PilePresence state = eg < ep ? PilePresence::Through : PilePresence::None;
  double qgn = 0;
  // The load is zeroed only after it has passed the check. c.message is replaced by every later
  // message, so only the last one survives.
  if (p < 0) {
    p = 0;
    sigma = 0;
    c.message = "地面大面积荷载p<0,取0计算";
    c.negativeLoad = true;
  }
  c.mu = mu;

  c.layers.resize(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) {
    Calculation::Layer& r = c.layers[static_cast<std::size_t>(i)];
    auto message = [&c, &cell, i](const char* before, const char* after) {
      c.message.assign(before).append(cell(kLayer, i)).append(after);
    };
    const double ei = g.number(kBottom, i);
    double gamma = g.number(kGamma, i);
    double xi = g.number(kXi, i);
    double qsik = g.number(kQsik, i);

    // dz is the layer thickness from the level above (the ground for layer 1), floored at 0. l is
    // the pile length above this layer's bottom. For example, eg = 0, ep = -1 and Ei = -10 give dz
    // = 10 and l = 9.
    double dz = top - ei;
    if (dz < 0) dz = 0;
    double l = ep - ei;
    // A bottom that is not below the level above gives no thickness and no pile.
    if (!(dz > 0)) {
      l = 0;
      message("第", "层层底标高高于上一层底标高");
    }
    if (gamma < 0) {
      gamma = 0;
      message("第", "层土重度小于0,取0计算");
    }
    if (xi < 0) {
      xi = 0;
      message("第", "层土负摩阻力系数小于0,取0计算");
    } else if (xi > 1) {
      message("请注意第", "层土负摩阻力系数的合理性");
    }
    if (qsik < 0) {
      qsik = 0;
      message("第", "层土侧阻力值小于0,取0计算");
    }

    // For example, p = 20, γ = 17 and dz = 10 give su = 20, sr = 170, sd = 190 and sv = 105.
    const double su = sigma;
    const double sr = gamma * dz;
    const double sd = su + sr;
    const double sv = (su + sd) / 2;

    // The first layer with pile length while the state is None becomes Begins, meaning the pile
    // top lies inside it. A layer without pile length resets the state to None. Layers reached in
    // Through stay Through.
    if (l > 0) {
      if (state == PilePresence::None) {
        state = PilePresence::Begins;
        r.remark = "本层有桩";
      }
    } else {
      state = PilePresence::None;
      r.remark = "本层无桩";
    }

    r.dz = dz;
    r.su = su;
    r.sr = sr;
    r.sd = sd;
    r.sv = sv;
    if (state != PilePresence::None) {
      double pu = 0, rp = 0, pd = 0, pv = 0;
      // Through: the pile spans the whole layer, so its stresses equal the soil's.
      if (state == PilePresence::Through) {
        l = dz;
        pu = su;
        rp = sr;
        pd = sd;
        pv = sv;
      } else {
        pu = gamma * (dz - l) + su;
        rp = gamma * l;
        pd = rp + pu;
        pv = (pu + pd) / 2;
        state = PilePresence::Through;
      }
      const double qu = xi * pu;
      const double qd = xi * pd;
      double usedTop = 0, usedBottom = 0, qmax = 0, qmaxAt = 0, qv = 0, qgi = 0;
      const char* shape = "";
      // qsik at or below qu caps the friction over the whole length, giving a rectangle.
      if (qsik <= qu) {
        shape = "矩形";
        usedTop = usedBottom = qsik;
        qmax = qsik;
        qmaxAt = 0;
        qv = qsik;
        qgi = mu * l * qsik;
      } else if (qsik > qd) {
        if (qu > 0)
          shape = "梯形";
        else if (qu == 0)
          shape = "三角形";
        usedTop = qu;
        usedBottom = qd;
        qmax = qd;
        qmaxAt = l;
        qv = (qu + qd) / 2;
        qgi = mu * l * qv;
      } else {
        // Here qu < qsik ≤ qd, so qd − qu = ξ·γ·l > 0 and the divisor is not 0. Friction rises by
        // ξγ per metre for l1, then stays at qsik for lc. For example, qu = 11.1, qd = 57, ξ =
        // 0.3, γ = 17, qsik = 25 and l = 9 give l1 ≈ 2.725, lc ≈ 6.275 and qv ≈ 22.90. qmaxAt is
        // dz − lc, about 3.725 with dz = 10.
        const double l1 = (qsik - qu) / (xi * gamma);
        const double lc = l - l1;
        usedTop = qu;
        usedBottom = qsik;
        qmax = qsik;
        qmaxAt = dz - lc;
        qv = ((qu + qsik) / 2 * l1 + qsik * lc) / l;
        qgi = mu * l * qv;
        if (qu > 0)
          shape = lc > 0 ? "梯形+矩形" : "梯形";
        else if (qu == 0)
          shape = lc > 0 ? "三角形+矩形" : "三角形";
      }
      qgn += qgi;
      r.pile = true;
      r.l = l;
      r.pu = pu;
      r.rp = rp;
      r.pd = pd;
      r.pv = pv;
      r.qu = qu;
      r.qd = qd;
      r.usedTop = usedTop;
      r.usedBottom = usedBottom;
      r.qmax = qmax;
      r.qmaxAt = qmaxAt;
      r.qv = qv;
      r.qgi = qgi;
      r.runningQgn = qgn;
      r.shape = shape;
    }
    // The next layer starts from the soil stress at this bottom, not the pile's.
    sigma = sd;
    top = ei;
  }
  c.qgn = qgn;
  return c;
}

void SoilDowndragPage::showPage(const Calculation& c) {
  Grid& g = Grid1_Fumozhulijisuan;
  const int m = c.layerCount;
  read_ = c.read;
  // Rows are added before any cell of a layer beyond the grid is written.
  if (g.rowCount() < m) g.setRowCount(m);
  lb_FMZxinxi.setFontColor(colors::Black);
  lb_FMZxinxi.setText({});
  // On a refusal, the message and the refusing field turn red and the total label is cleared. The
  // layer rows keep what they showed.
  if (c.refused()) {
    message(c.refusal);
    if (c.refusingInput) const_cast<Control*>(c.refusingInput)->setFontColor(colors::Red);
    lb_FQgn.setText({});
    return;
  }
  for (Edit* e : {&edt_Dimianbiaogao, &edt_Zhuangdingbiaogao}) e->setFontColor(colors::Black);
  cbe_Junbuhezai.setFontColor(c.negativeLoad ? colors::Red : colors::Black);
  if (!c.message.empty()) message(c.message);

  for (int i = 0; i < m; ++i) {
    const Calculation::Layer& l = c.layers[static_cast<std::size_t>(i)];
    std::vector<std::string> r = g.row(i);
    r.resize(kColumnCount);
    auto set = [&r](int col, std::string text) { r[static_cast<std::size_t>(col)] = std::move(text); };
    // Result columns are cleared first, so nothing from an earlier run remains. Typed columns keep
    // their text.
    for (int col = kPerimeter; col < kColumnCount; ++col) r[static_cast<std::size_t>(col)].clear();
    set(kRemark, l.remark);
    set(kPerimeter, SoilFixed2(c.mu));
    set(kThickness, SoilFixed2(l.dz));
    set(kSoilTop, SoilFixed2(l.su));
    set(kSoilGain, SoilFixed2(l.sr));
    set(kSoilBottom, SoilFixed2(l.sd));
    set(kSoilMean, SoilFixed2(l.sv));
    if (!l.pile) {
      set(kPileLength, "0.00");
      // A layer without pile shows dashes for every pile stress and friction column.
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
    const LayerShare share = ShareOfTotal(InputToFloat(r[kQgin]), c.qgn);
    // The layer load is read back from its rounded text and compared with the unrounded total.
    r[kShareText] = share.text;
    r[kShareBar] = share.bar;
    g.setRow(i, r);
  }
  // This is the value total() returns until the next successful showPage.
  shownTotal_ = c.total();
  lb_FQgn.setText("Qgn=" + SoilFixed2(c.qgn) + "kN");
  // The button stays off until an input change calls invalidate.
  cbt_FmzlComputer.setEnabled(false);
}

void SoilDowndragPage::show(const Calculation& c) {
  showPage(c);
  // The callback and Abort run only after the page has shown the refusal.
  if (!c.refused()) return;
  if (onRefused) onRefused(c.refusal);
  Abort();
}

void SoilDowndragPage::cbt_FmzlComputerClick() { show(calculate()); }

double SoilDowndragPage::total() const { return shownTotal_; }

void SoilDowndragPage::cbt_fmzlzhankaiClick() {
  Grid& g = Grid1_Fumozhulijisuan;
  // The button text decides: expanding shows every column but the name, folding shows the layer
  // and typed columns. Any other text changes nothing.
  if (cbt_fmzlzhankai.text() == "展开") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c != kName);
    cbt_fmzlzhankai.setText("折叠");
  } else if (cbt_fmzlzhankai.text() == "折叠") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c == kLayer || (c >= kBottom && c <= kQsik));
    cbt_fmzlzhankai.setText("展开");
  }
}

}  // namespace vk
