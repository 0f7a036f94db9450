/*
 * Runs the highway-code rock-socketed pile window. The constructor fills the default rows and
 * hooks each input control to a handler that ends in resetResults, which clears Ra and the tip
 * share. calculate reads the section, the rock grid and the soil grid into HighwayInputs and runs
 * HighwayCapacity, keeping the result even when a layer stops it. show clears the fields, writes
 * the grids' derived cells, shows the findings, then colours and fills the results.
 * cbt_computeClick remakes last_ from calculate, shows it and appends the pile's sheet lines.
 */
#include "calc/jtg3363/gqjc1.h"

#include <cmath>
#include <utility>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jtg3363 {

namespace {

namespace rc = layered_columns;
namespace sc = soil_columns;

// Shown as a warning whenever the coefficient source is not automatic.
constexpr const char* kTypedHint = "提示：指定的系数需自行确定其合理性";
// Shown when a beyond-code coefficient came from the integrity-index basis in a non-typed mode.
constexpr const char* kIndexHint = "提示 ： 根据完整性指数在规范发挥系数下限区间插值";
constexpr int kDefaultWidth = 64;  // the grid's own column width

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GQJC1";
  c.code = TZKW_FRM_GQJC1::kCode;
  c.sheetFontSize = 14;
  c.tableHeader = HighwayTableHeader();
  c.tableFooter = HighwayTableFooter();
  return c;
}

// A share with two decimals and "%", "-" when Ra is 0.
std::string ShareCell(double share) { return std::isfinite(share) ? FormatFixed(share, 7, 2) + "%" : "-"; }
// The bar cell holds the bare number, without the percent sign; a non-finite share gives "-".
std::string ShareBar(double share) { return std::isfinite(share) ? FormatGeneral(share) : "-"; }

}  // namespace

std::vector<Grid::Column> TZKW_FRM_GQJC1::RockGridColumns() {
  // The 22 headers and 22 widths pair by index and must follow the rc column constants; the grade
  // words are the integrity choices.
  return LayeredRockColumns({"岩层", "嵌岩hi(m)", " 风化程度", " 完整程度", "完整性指数", "frki (MPa)", "端阻系数 c1",
                             "侧阻系数c2", "计算采用 c1", "计算采用c2", "端阻 qpa(kPa)", "侧阻 qra(kPa)", "  Rra (kN)",
                             "   Rpa (kN)", " ∑Rria (kN)", "   Rria (kN)", "   Rria/Ra", "侧阻占比图例",
                             "       备        注", "", "插值系数C1", "插值系数C2"},
                            {40, 70, 70, 70, 78, 70, 86, 86, 86, 86, kDefaultWidth, kDefaultWidth, 80, 80, 80, 80, 80,
                             kDefaultWidth, 200, kDefaultWidth, 88, 88},
                            {"完整", "较完整", "较破碎", "破碎", "极破碎"}, false);
}

std::vector<Grid::Column> TZKW_FRM_GQJC1::SoilGridColumns() {
  using K = Grid::ColumnKind;
  // Order must match the sc constants, kNumber through kRemark.
  return {
      {"土层", 40, true, true},
      {"土厚 li(m)", 70, true, false},
      {" qik (KPa)", 70, true, false},
      {"侧阻力发挥系数 ζs", 126, false, true},
      {" ∑Rsik (kN)", 80, false, true},
      {"  Rsik (kN)", 80, false, true},
      {"   Rsik/Ra", 80, false, true},
      {"土侧阻占比图例", 116, false, true, false, K::ShareBar},
      {"       备        注", 200, false, true},
  };
}

RockLayerGridConfig TZKW_FRM_GQJC1::rockGridConfig() {
  RockLayerGridConfig c;
  c.gridName = "StringGrid_YC1";
  c.countCaption = "嵌岩段岩层数";
  c.columns = RockGridColumns();
  // Eight cells in header order: layer, hi, weathering, grade, kv, frk, typed c1 and typed c2.
  c.firstRow = {"1", "1.00", "中风化", "较完整", "0.75", "25.00", "0.50", "0.04"};
  c.derivedColumns = LayeredDerivedColumns();
  // The shows are recomputed from the current state, whatever the change kind or flag.
  c.columnShows = [this](GridChange, bool) { return rockColumnShows(); };
  c.reset = [this] { resetResults(); };
  c.afterExpandFold = [this](bool expanded) { soilExpandFold(expanded); };
  return c;
}

// Which rock columns show for the mode, the basis and the expand state.
ColumnShows TZKW_FRM_GQJC1::rockColumnShows() const {
  const CoefficientSource m = mode();
  const bool typed = m == CoefficientSource::Typed;
  const bool grade = basis() == HighwayBasis::Grade;
  const bool expanded = rocks.expanded();
  // Everything starts hidden. Typed mode hides weathering and integrity, the grade basis shows the
  // grade and not kv, and the typed coefficients show in every mode but automatic.
  ColumnShows shows(rc::kCount, ColumnShow::Hide);
  auto set = [&shows](int col, bool show) { shows[static_cast<std::size_t>(col)] = show ? ColumnShow::Show : ColumnShow::Hide; };
  set(rc::kLayer, true);
  set(rc::kLr, true);
  set(rc::kWeathering, !typed);
  set(rc::kGrade, !typed && grade);
  set(rc::kKv, !typed && !grade);
  set(rc::kFrk, true);
  set(rc::kTypedC1, m != CoefficientSource::Automatic);
  set(rc::kTypedC2, m != CoefficientSource::Automatic);
  // Every column from kC1 through kRemark follows the expand state.
  for (int col = rc::kC1; col <= rc::kRemark; ++col) set(col, expanded);
  return shows;
}

// sectionConfig's lambdas hold a reference to this form, which must outlive the section group.
TZKW_FRM_GQJC1::TZKW_FRM_GQJC1() : CalculatorForm(Config()), SectionGroupMembers(*this, sectionConfig(*this)) {
  showAsResults({&edt_ra, &edt_percent});
  lb_cxm.setFontColor(0xFF8A2BE2);
  // The first soil row matches the soil count chooser's starting item 1.
  StringGrid_TC1.addRow({"1", "5.00", "200.00"});
  // Applied after the rows exist, so the first column shows match the starting choices.
  rocks.applyColumns(GridChange::Choice);

  cbb_tuchengshu.onChange = [this] { cbb_tuchengshuChange(); };
  ckb_zhuankongzhuang.onChange = [this] { ckb_zhuankongzhuangChange(); };
  StringGrid_TC1.onCellEdited = [this](int c, int r) { StringGrid_TC1EditingDone(c, r); };
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
  cbb_chazhiyiju.onChange = [this] { cbb_chazhiyijuChange(); };
}

// ---- Input change handlers ----

SectionGroupConfig TZKW_FRM_GQJC1::sectionConfig(TZKW_FRM_GQJC1& f) {
  SectionGroupConfig c;
  c.reset = [&f] { f.resetResults(); };
  c.typeChanged = [&f](int) { f.resetResults(); };
  return c;
}

void TZKW_FRM_GQJC1::resetResults() { resetOutputs({&edt_ra, &edt_percent}); }

void TZKW_FRM_GQJC1::cbb_tuchengshuChange() {
  // With no soil layers the soil grid goes and the rock grid takes its space.
  const int n = soilCount();
  if (n == 0) {
    StringGrid_TC1.setEnabled(false);
    StringGrid_TC1.hide();
    StringGrid_YC1.setBounds({8, 184, 352, 202});
  } else {
    StringGrid_TC1.setEnabled(true);
    StringGrid_TC1.show();
    StringGrid_YC1.setBounds({8, 286, 352, 100});
    // Rows that stay keep their cells; new ones come numbered.
    StringGrid_TC1.setRowCount(n + 1);
    // Numbers are written into n+1 rows and the count is then cut to n, so each kept row r carries
    // r+1.
    for (int r = 0; r <= n; ++r) StringGrid_TC1.setCell(sc::kNumber, r, std::to_string(r + 1));
    StringGrid_TC1.setRowCount(n);
  }
  resetResults();
}

void TZKW_FRM_GQJC1::ckb_zhuankongzhuangChange() { resetResults(); }

void TZKW_FRM_GQJC1::StringGrid_TC1EditingDone(int, int) { resetResults(); }

// Typed mode disables the basis chooser and the drilled-pile box; the label colour and the status
// line follow automatic.
void TZKW_FRM_GQJC1::cbb_chezhuxishuChange() {
  const bool automatic = mode() == CoefficientSource::Automatic;
  const bool typed = mode() == CoefficientSource::Typed;
  rocks.choiceChanged();
  for (Control* c : {static_cast<Control*>(&lb_chazhiyiju), static_cast<Control*>(&cbb_chazhiyiju),
                     static_cast<Control*>(&ckb_zhuankongzhuang)})
    c->setEnabled(!typed);
  lb_chezhuxishu.setFontColor(automatic ? colors::Black : colors::Magenta);
  if (automatic)
    status.show({}, colors::Black);
  else
    status.warning(kTypedHint);
  resetResults();
}

void TZKW_FRM_GQJC1::cbb_chazhiyijuChange() {
  rocks.choiceChanged();
  // rocks.choiceChanged runs first; the chooser is then enabled again.
  cbb_chazhiyiju.setEnabled(true);
  resetResults();
}

// The soil grid follows the rock grid's expand/fold; rows beyond the soil
// count go, as the grid redraws.
void TZKW_FRM_GQJC1::soilExpandFold(bool expanded) {
  for (int col = sc::kZetaS; col <= sc::kRemark; ++col) StringGrid_TC1.setColumnVisible(col, expanded);
  // Trims rows beyond the soil count when the grid holds more.
  if (StringGrid_TC1.rowCount() > soilCount()) StringGrid_TC1.setRowCount(soilCount());
}

// ---- The calculation ----

// The derived cells of every layer row, one row at a time: the layers the
// calculation handled get theirs (the shares once Ra is known), the others
// stay empty.
void TZKW_FRM_GQJC1::writeRockCells(const HighwayResult& r, std::size_t layers, bool automatic) {
  Grid& g = StringGrid_YC1;
  const bool complete = r.stop.empty();
  // Grows the grid so that row(row) exists for each layer.
  if (g.rowCount() < static_cast<int>(layers)) g.setRowCount(static_cast<int>(layers));
  for (std::size_t i = 0; i < layers; ++i) {
    const int row = static_cast<int>(i);
    std::vector<std::string> cells = g.row(row);
    auto set = [&cells](int col, std::string text) { cells[static_cast<std::size_t>(col)] = std::move(text); };
    // The coefficient and result cells are cleared first, so layers past the handled ones stay
    // empty.
    for (int col : {rc::kC1, rc::kC2}) set(col, {});
    for (int col = rc::kTotal; col < rc::kCount; ++col) set(col, {});
    // r.rock is shorter than layers when a layer stopped the calculation.
    if (i < r.rock.size()) {
      const HighwayRockResult& l = r.rock[i];
      set(rc::kHardness, l.hardness);
      set(rc::kC1, FormatGeneral(l.k.c1));
      set(rc::kC2, FormatGeneral(l.k.c2));
      set(rc::kEnd, FormatGeneral(l.qpa));
      set(rc::kSide, FormatGeneral(l.qra));
      set(rc::kAutoC1, FormatGeneral(l.k.autoC1));
      set(rc::kAutoC2, FormatGeneral(l.k.autoC2));
      // The remark is written in every mode except typed, since automatic is mode != Typed.
      if (automatic) set(rc::kRemark, l.k.note);
      set(rc::kSideSum, FormatGeneral(l.sumRria));
      set(rc::kLayerSide, FormatGeneral(l.rria));
      // The socket total and the tip go on the last layer's row, and only when that layer was
      // handled.
      if (i + 1 == layers) {
        set(rc::kTotal, FormatGeneral(r.socketTotal));
        set(rc::kTip, FormatGeneral(r.tip));
      }
      // Shares appear only when nothing stopped the calculation.
      if (complete) {
        set(rc::kShareText, ShareCell(l.share));
        set(rc::kShareBar, ShareBar(l.share));
      }
    }
    g.setRow(row, cells);
  }
}

void TZKW_FRM_GQJC1::writeSoilCells(const HighwayResult& r, std::size_t soils) {
  Grid& g = StringGrid_TC1;
  const bool complete = r.stop.empty();
  for (std::size_t j = 0; j < soils; ++j) {
    const int row = static_cast<int>(j);
    std::vector<std::string> cells = g.row(row);
    // Clears every derived cell of the row before writing; zetaS is the same value in each handled
    // row.
    for (int col = sc::kZetaS; col <= sc::kRemark; ++col) cells[static_cast<std::size_t>(col)].clear();
    if (j < r.soil.size()) {
      const HighwaySoilResult& s = r.soil[j];
      cells[sc::kZetaS] = FormatGeneral(r.zetaS);
      cells[sc::kSumRsik] = FormatGeneral(s.sumRsik);
      cells[sc::kRsik] = FormatGeneral(s.rsik);
      if (complete) {
        cells[sc::kShareText] = ShareCell(s.share);
        cells[sc::kShareBar] = ShareBar(s.share);
      }
    }
    g.setRow(row, cells);
  }
}

void TZKW_FRM_GQJC1::writeDerivedCells(const HighwayPile& p) {
  const HighwayResult& r = p.result;
  const HighwayInputs& in = p.inputs;
  // The larger and smaller modes count as automatic here, so they also get remarks.
  writeRockCells(r, in.rock.size(), in.mode != CoefficientSource::Typed);
  // The soil rows are cleared and written once every rock layer has been handled.
  if (r.rock.size() == in.rock.size()) writeSoilCells(r, in.soil.size());
}

namespace {

// The chosen item's text; empty when none is chosen.
std::string_view ItemText(const ComboBox& box) {
  // A negative index means nothing is chosen.
  if (box.itemIndex() < 0) return {};
  return box.items()[static_cast<std::size_t>(box.itemIndex())];
}

}  // namespace

std::string HighwayRaText(const HighwayPile& p) { return FormatByPrecision(p.result.ra, p.precision, 7); }

Calculated<HighwayPile> TZKW_FRM_GQJC1::calculate() const {
  // What the layers found before a stop stays for the grids to show.
  return Calculate<HighwayPile>([this](Findings& f, HighwayPile& p) {
    p.precision = precisionItem();
    HighwayInputs& in = p.inputs;

    // The section.
    const std::optional<Section> chosen = section.read(f);
    // p.computed is not set on this path, so show writes no grid cells.
    if (!chosen) return;
    in.section = *chosen;
    const Section& s = in.section;

    // The layers as typed.
    in.mode = mode();
    in.basis = basis();
    in.drilled = ckb_zhuankongzhuang.checked();
    const Grid& rockGrid = StringGrid_YC1;
    // A negative layer count reads as 0 rows.
    const int layers = std::max(rocks.layerCount(), 0);
    in.rock.resize(static_cast<std::size_t>(layers));
    for (int r = 0; r < layers; ++r) {
      auto cell = [&rockGrid, r](int c) { return rockGrid.cellView(c, r); };
      HighwayRockRow& row = in.rock[static_cast<std::size_t>(r)];
      row.number = cell(rc::kLayer);
      row.hi = cell(rc::kLr);
      row.weathering = cell(rc::kWeathering);
      row.grade = cell(rc::kGrade);
      row.kv = cell(rc::kKv);
      row.frk = cell(rc::kFrk);
      row.c1 = cell(rc::kTypedC1);
      row.c2 = cell(rc::kTypedC2);
    }
    const Grid& soilGrid = StringGrid_TC1;
    // Capped at the grid's row count so every cellView stays inside the grid.
    const int soils = std::min(soilCount(), soilGrid.rowCount());
    in.soil.resize(static_cast<std::size_t>(soils));
    for (int r = 0; r < soils; ++r) {
      HighwaySoilRow& row = in.soil[static_cast<std::size_t>(r)];
      row.number = soilGrid.cellView(sc::kNumber, r);
      row.li = soilGrid.cellView(sc::kLi, r);
      row.qik = soilGrid.cellView(sc::kQik, r);
    }

    p.result = HighwayCapacity(in);
    const HighwayResult& res = p.result;
    // Set before the stop check, so a stopped calculation still lets show write the cells it
    // reached.
    p.computed = true;
    for (const StatusMessage& m : res.messages) f.status(m.text, m.color);
    // Each message is reported before the stop refuses the calculation.
    if (!res.stop.empty()) f.refuse(res.stop);

    // The display texts are gathered even after a refusal.
    p.shownType = ShownType(s);
    SizeTexts(s, cbe_dd, cbe_tyzd, p.ddText, p.tyzdText);
    p.soilCountText = ItemText(cbb_tuchengshu);
    p.rockCountText = ItemText(cbb_yanchengshu);
    p.modeText = ItemText(cbb_chezhuxishu);
    p.basisText = ItemText(cbb_chazhiyiju);
  });
}

void TZKW_FRM_GQJC1::show(const Calculated<HighwayPile>& r) {
  resetResults();
  const HighwayPile& p = r.values;
  // A layer that stops the calculation leaves the derived cells as far as it got.
  if (p.computed) writeDerivedCells(p);
  CalculatorForm::show(r.findings);
  // The findings are shown first; without a computed pile nothing else is written.
  if (!p.computed) return;
  const HighwayResult& res = p.result;
  const HighwayInputs& in = p.inputs;

  // Colours by the beyond-code count.
  if (res.beyondCode == 0) {
    edt_ra.setFontColor(colors::Green);
    edt_percent.setFontColor(colors::Green);
  } else {
    edt_ra.setFontColor(colors::Magenta);
    edt_percent.setFontColor(colors::Magenta);
    if (in.basis == HighwayBasis::Index && in.mode != CoefficientSource::Typed)
      status.warning(kIndexHint);
    else
      status.show(status.text(), colors::Magenta);
  }

  // The result fields by the display precision.
  edt_ra.setText(HighwayRaText(p));
  // A non-finite share shows "-". From kTens up it is truncated to a whole percent; otherwise it
  // takes 2 - precision decimals, so precision 0 gives two and 1 gives one.
  if (!std::isfinite(res.tipShare))
    edt_percent.setText("-");
  else if (p.precision >= kTens)
    edt_percent.setText(FormatFixed(std::trunc(res.tipShare), 7, 0) + "%");
  else
    edt_percent.setText(FormatFixed(res.tipShare, 7, 2 - p.precision) + "%");
}

void TZKW_FRM_GQJC1::cbt_computeClick() {
  // last_ is remade before show and before the sheet lines, which read pile() from it.
  last_.remake([this] { return calculate(); });
  show(*last_);
  // The precision pop-up hides only when appendPile reports that it appended.
  if (appendPile([this] { return HighwaySheetLines(pile(), pileCounter + 1); })) popbox_jingdu.hide();
}

}  // namespace vk::jtg3363
