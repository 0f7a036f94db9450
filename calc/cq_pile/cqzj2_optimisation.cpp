// The optimisation page of the Chongqing soil friction calculator: the socket
// resistance calculator's page with two switch rows for the soil pages, the
// downdrag load and the load limits with their ratios in 20 result columns,
// four screening intervals, seven sortable columns and a soil appendix at the
// end of its files.
#include <string>
#include <vector>

#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/cq_pile/cq_pile_optimisation.h"
#include "calc/cq_pile/cqzj2.h"

namespace vk {

namespace {

using namespace cq_optimisation;

// Result columns after the socket resistance calculator's first twelve.
enum SoilColumn : int { kQgn = 12, kNk, kNkPercent, kN, kNPercent, kSoilRemark, kDowndragSwitch, kSideSwitch };
// Switch rows of the range grid.
enum Switch : int { kDowndragOn, kSideOn };

// 100·limit/capacity of the shown texts, whole per cent; "-" without a capacity.
std::string PercentText(const std::string& limit, const std::string& capacity) {
  const double whole = InputToFloat(capacity);
  if (whole == 0) return "-";
  return FormatFixed(100 * InputToFloat(limit) / whole, 15, 0) + "%";
}

}  // namespace

OptimisationDescription TZKW_FRM_CQZJ2::optimisationDescription(TZKW_FRM_CQZJ2& f) {
  OptimisationDescription d = CqPileOptimisation(f);

  d.switches = {{"负摩阻力是否考虑", "1", "不考虑0/考虑1"}, {"土侧阻力是否考虑", "0", "不考虑0/考虑1"}};
  d.screenings = {{"筛选 Ra(kN)", "12000", "14000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}},
                  {"筛选 [Nk](kN)", "12000", "14000", "筛选条件三，输入0不起控制作用", {kNk}},
                  {"筛选 [N](kN)", "6000", "8000", "筛选条件四，输入0不起控制作用", {kN}}};

  // The remark moves behind the load limit columns; the switch flags are
  // kept for the take-back and never shown.
  ResultColumn remark = d.columns.back();
  d.columns.pop_back();
  auto shown = [](const char* header, int width) {
    return ResultColumn{header, width, width, false, ResultCell::Empty()};
  };
  auto hidden = [](const char* header) {
    ResultColumn c{header, 0, 0, true, ResultCell::Empty()};
    c.hidden = true;
    return c;
  };
  d.columns.push_back(shown("Qgn(kN)", 70));
  d.columns.push_back(shown("[Nk](kN)", 80));
  d.columns.push_back(shown("[Nk]/Ra", 70));
  d.columns.push_back(shown("[N](kN)", 70));
  d.columns.push_back(shown("[N]/Rc", 70));
  d.columns.push_back(std::move(remark));
  d.columns.push_back(hidden("IdQgn"));
  d.columns.push_back(hidden("IdFsk"));

  d.sortable.push_back({kNk, "[Nk]", false});
  d.sortable.push_back({kNkPercent, "[Nk]/Ra", true});
  d.sortable.push_back({kN, "[N]", false});
  d.sortable.push_back({kNPercent, "[N]/Rc", true});
  d.otherColumnReply = "仅支持d、Ra、Rc、[Nk]、[N]及比率排序";

  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right;
  d.file.tableWidth = 210;
  d.file.headerLines[0] += " 下拉荷载  荷载限值  荷载比率  荷载限值  荷载比率 ";
  d.file.headerLines[1] += "  Qgn(kN)  [Nk](kN)   [Nk]/Ra   [N](kN)   [N]/Rc  ";
  d.file.fields.back().gap = 3;  // Rc is no longer the last field
  d.file.fields.insert(d.file.fields.end(),
                       {FF::Cell(kQgn, 7, kRight, 3), FF::Cell(kNk, 7, kRight, 3), FF::Cell(kNkPercent, 7, kRight, 3),
                        FF::Cell(kN, 7, kRight, 3), FF::Cell(kNPercent, 7, kRight, 2)});
  (void)kSoilRemark;
  return d;
}

void TZKW_FRM_CQZJ2::startRun(const std::vector<bool>& switches) {
  downdrag.ckb_fumozhuli.setChecked(switches[kDowndragOn]);
  side.ckb_zhengmozhuli.setChecked(switches[kSideOn]);
  CqPileForm::startRun(switches);
}

void TZKW_FRM_CQZJ2::takeBack(const std::vector<std::string>& cells) {
  takeBackPile(cells);
  TakeBackSwitch(downdrag.ckb_fumozhuli, cells[kDowndragSwitch]);
  TakeBackSwitch(side.ckb_zhengmozhuli, cells[kSideSwitch]);
}

std::optional<std::vector<std::string>> TZKW_FRM_CQZJ2::runAppendix() const {
  return soil_sheet::AppendixLines(soil_sheet::TakeSnapshot(downdrag, side));
}

// The socket resistance cells, then Qgn, the load limits with their shares
// of Ra and Rc as the fields show them, the remark and the switch flags.
void TZKW_FRM_CQZJ2::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = values();
  const std::string ra = RaText(v), rc = RcText(v);
  writeSocketCells(c, row, row.typed(ra), row.typed(rc));
  const SoilValues& s = v.soil;
  const std::string nk = FormatByPrecision(s.nk, v.precision, 7), n = FormatByPrecision(s.n, v.precision, 7);
  row << row.byPrecision(s.qgn, v.precision) << row.typed(nk) << row.typed(PercentText(nk, ra)) << row.typed(n)
      << row.typed(PercentText(n, rc)) << row.blank() << row.word(s.downdragUsed ? "1" : "0")
      << row.word(s.sideUsed ? "1" : "0");
}

}  // namespace vk
