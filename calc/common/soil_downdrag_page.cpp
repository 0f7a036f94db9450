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
    const bool input = c >= kBottom && c <= kQsik;
    columns.push_back({kHeaders[c], c == kShape ? 130 : 80, input || c == kLayer, !input, false,
                       c == kShareBar ? Grid::ColumnKind::ShareBar : Grid::ColumnKind::Text});
  }
  Grid& g = Grid1_Fumozhulijisuan;
  g.setColumns(std::move(columns));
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

void SoilDowndragPage::invalidate() {
  ++changes_;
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
  for (int i = 0; i < m; ++i) g.setCell(kLayer, i, std::to_string(i + 1));
  invalidate();
}

void SoilDowndragPage::Grid1_FumozhulijisuanEditingDone(int column, int) {
  if (column >= kBottom && column <= kQsik) invalidate();
}

void SoilDowndragPage::message(const std::string& text) {
  lb_FMZxinxi.setFontColor(colors::Red);
  lb_FMZxinxi.setText(text);
}

void SoilDowndragPage::refuse(Control* input, const std::string& text) {
  message(text);
  if (input) input->setFontColor(colors::Red);
  lb_FQgn.setText({});
  last_ = {};
  if (onRefused) onRefused(text);
  Abort();
}

void SoilDowndragPage::inputKey(double mu, std::string& key) const {
  const Grid& g = Grid1_Fumozhulijisuan;
  key.assign(reinterpret_cast<const char*>(&mu), sizeof mu);
  for (const std::string* t : {&cbe_Junbuhezai.text(), &edt_Dimianbiaogao.text(), &edt_Zhuangdingbiaogao.text()}) {
    key += '\t';
    key += *t;
  }
  for (int i = 0; i < layerCount() && i < g.rowCount(); ++i)
    for (int c = kLayer; c <= kQsik; ++c) {
      key += c == kLayer ? '\n' : '\t';
      key += g.cellView(c, i);
    }
}

void SoilDowndragPage::cbt_FmzlComputerClick() {
  Grid& g = Grid1_Fumozhulijisuan;
  const int m = layerCount();
  if (g.rowCount() >= m && last_.valid && last_.changes == changes_) {
    const double mu = config_.perimeter ? config_.perimeter() : 0;
    inputKey(mu, key_);
    if (key_ == last_.key) {
      lb_FMZxinxi.setFontColor(lastMessageColor_);
      lb_FMZxinxi.setText(last_.message);
      cbe_Junbuhezai.setFontColor(lastLoadColor_);
      lb_FQgn.setText(last_.resultLine);
      cbt_FmzlComputer.setEnabled(false);
      return;
    }
  }
  last_ = {};
  double p = cbe_Junbuhezai.number();
  const double eg = edt_Dimianbiaogao.number();
  const double ep = edt_Zhuangdingbiaogao.number();
  read_ = {p, eg, ep};

  if (g.rowCount() < m) g.setRowCount(m);
  std::vector<std::vector<std::string>> rows(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i) {
    auto& r = rows[static_cast<size_t>(i)];
    r = g.row(i);
    for (int c = kPerimeter; c < kColumnCount; ++c) r[static_cast<size_t>(c)].clear();
  }
  lb_FMZxinxi.setFontColor(colors::Black);
  lb_FMZxinxi.setText({});

  // Numbers no calculation can carry are refused before anything is written.
  if (!Carried(p)) refuse(&cbe_Junbuhezai, "地面大面积荷载p数据有错");
  if (!Carried(eg)) refuse(&edt_Dimianbiaogao, "地面标高数据有错");
  if (!Carried(ep)) refuse(&edt_Zhuangdingbiaogao, "桩顶标高数据有错");
  if (config_.perimeter && !Carried(config_.perimeter())) refuse(nullptr, "桩身直径数据有错");
  for (const auto& r : rows) {
    const std::string& k = r[kLayer];
    if (!Carried(InputToFloat(r[kBottom]))) refuse(nullptr, "第" + k + "层层底标高数据有错");
    if (!Carried(InputToFloat(r[kGamma]))) refuse(nullptr, "第" + k + "层土重度数据有错");
    if (!Carried(InputToFloat(r[kXi]))) refuse(nullptr, "第" + k + "层土负摩阻力系数数据有错");
    if (!Carried(InputToFloat(r[kQsik]))) refuse(nullptr, "第" + k + "层土侧阻力值数据有错");
  }
  for (Edit* e : {&edt_Dimianbiaogao, &edt_Zhuangdingbiaogao}) e->setFontColor(colors::Black);

  double sigma = p;
  double top = eg;
  PilePresence state = eg < ep ? PilePresence::Through : PilePresence::None;
  double qgn = 0;
  if (p < 0) {
    p = 0;
    sigma = 0;
    message("地面大面积荷载p<0,取0计算");
    cbe_Junbuhezai.setFontColor(colors::Red);
  } else {
    cbe_Junbuhezai.setFontColor(colors::Black);
  }
  const double mu = config_.perimeter ? config_.perimeter() : 0;

  for (int i = 0; i < m; ++i) {
    auto& r = rows[static_cast<size_t>(i)];
    auto set = [&r](int c, std::string text) { r[static_cast<size_t>(c)] = std::move(text); };
    const std::string& k = r[kLayer];
    const double ei = InputToFloat(r[kBottom]);
    double gamma = InputToFloat(r[kGamma]);
    double xi = InputToFloat(r[kXi]);
    double qsik = InputToFloat(r[kQsik]);

    double dz = top - ei;
    if (dz < 0) dz = 0;
    double l = ep - ei;
    if (!(dz > 0)) {
      l = 0;
      message("第" + k + "层层底标高高于上一层底标高");
    }
    if (gamma < 0) {
      gamma = 0;
      message("第" + k + "层土重度小于0,取0计算");
    }
    if (xi < 0) {
      xi = 0;
      message("第" + k + "层土负摩阻力系数小于0,取0计算");
    } else if (xi > 1) {
      message("请注意第" + k + "层土负摩阻力系数的合理性");
    }
    if (qsik < 0) {
      qsik = 0;
      message("第" + k + "层土侧阻力值小于0,取0计算");
    }

    const double su = sigma;
    const double sr = gamma * dz;
    const double sd = su + sr;
    const double sv = (su + sd) / 2;

    if (l > 0) {
      if (state == PilePresence::None) {
        state = PilePresence::Begins;
        set(kRemark, "本层有桩");
      }
    } else {
      state = PilePresence::None;
      set(kRemark, "本层无桩");
    }

    double qgi = 0;
    set(kPerimeter, SoilFixed2(mu));
    set(kThickness, SoilFixed2(dz));
    set(kSoilTop, SoilFixed2(su));
    set(kSoilGain, SoilFixed2(sr));
    set(kSoilBottom, SoilFixed2(sd));
    set(kSoilMean, SoilFixed2(sv));
    if (state == PilePresence::None) {
      set(kPileLength, "0.00");
      for (int c = kPileTop; c <= kQsinMean; ++c) set(c, "-");
      set(kQgin, "0.00");
      set(kRunningQgn, "0.00");
      set(kShape, "-");
    } else {
      double pu = 0, rp = 0, pd = 0, pv = 0;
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
      double usedTop = 0, usedBottom = 0, qmax = 0, qmaxAt = 0, qv = 0;
      std::string shape;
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
      set(kPileLength, SoilFixed2(l));
      set(kPileTop, SoilFixed2(pu));
      set(kPileGain, SoilFixed2(rp));
      set(kPileBottom, SoilFixed2(pd));
      set(kPileMean, SoilFixed2(pv));
      set(kQsinTop, SoilFixed2(qu));
      set(kQsinBottom, SoilFixed2(qd));
      set(kUsedTop, SoilFixed2(usedTop));
      set(kUsedBottom, SoilFixed2(usedBottom));
      set(kQsinMax, SoilFixed2(qmax));
      set(kQsinMaxAt, SoilFixed2(qmaxAt));
      set(kQsinMean, SoilFixed2(qv));
      set(kQgin, SoilFixed2(qgi));
      set(kRunningQgn, SoilFixed2(qgn));
      set(kShape, shape);
    }
    sigma = sd;
    top = ei;
  }

  for (int i = 0; i < m; ++i) {
    auto& r = rows[static_cast<size_t>(i)];
    const LayerShare share = ShareOfTotal(InputToFloat(r[kQgin]), qgn);
    r[kShareText] = share.text;
    r[kShareBar] = share.bar;
    g.setRow(i, r);
  }
  shownTotal_ = StrToFloat(SoilFixed2(qgn));
  lb_FQgn.setText("Qgn=" + SoilFixed2(qgn) + "kN");
  cbt_FmzlComputer.setEnabled(false);
  inputKey(mu, last_.key);
  last_.message = lb_FMZxinxi.text();
  lastMessageColor_ = lb_FMZxinxi.fontColor();
  lastLoadColor_ = cbe_Junbuhezai.fontColor();
  last_.resultLine = lb_FQgn.text();
  last_.changes = changes_;
  last_.valid = true;
}

double SoilDowndragPage::total() const { return shownTotal_; }

void SoilDowndragPage::cbt_fmzlzhankaiClick() {
  Grid& g = Grid1_Fumozhulijisuan;
  if (cbt_fmzlzhankai.text() == "展开") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c != kName);
    cbt_fmzlzhankai.setText("折叠");
  } else if (cbt_fmzlzhankai.text() == "折叠") {
    for (int c = 0; c < kColumnCount; ++c) g.setColumnVisible(c, c == kLayer || (c >= kBottom && c <= kQsik));
    cbt_fmzlzhankai.setText("展开");
  }
}

}  // namespace vk
