// The highway bridge code calculator's optimisation page: circular,
// elliptical, rectangular and square piles over their sizes, one rock layer
// with automatic coefficients over depth, strength, weathering and the grade
// or the index, with or without the overburden soil; twenty result columns
// and files with the soil appendix of the run.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/jtg3363/gqjc1.h"

namespace vk {

namespace {

namespace rc = layered_columns;
namespace sc = soil_columns;

// Option rows of the range grid; the overburden switch follows them.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kWeathering, kBasis, kGrade, kIndex };
// Result columns.
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kWeatheringCol, kBasisCol, kIntegrity, kC1, kC2, kSide_, kSideShare,
  kTip, kTipShare, kSocket, kSoil, kSoilShare, kRemark
};

const char* const kGradeWords[] = {"完整", "较完整", "较破碎", "破碎", "极破碎"};

// Each section type over its own sizes, then the layer with the grade or the
// index as the basis chooses.
const SectionEnumeration& Sections() {
  static const SectionEnumeration sections = [] {
    const auto integrity = SectionEnumeration::Loop::ChosenBy(kBasis, {kGrade, kIndex});
    return SectionEnumeration({kType, kD, kC, kA, kB, kSide},
                              {{{kD, kDepth, kFrk, kWeathering, kBasis, integrity},
                                {kD, kC, kDepth, kFrk, kWeathering, kBasis, integrity},
                                {kA, kB, kDepth, kFrk, kWeathering, kBasis, integrity},
                                {kSide, kDepth, kFrk, kWeathering, kBasis, integrity}}});
  }();
  return sections;
}

const char* const kAppendixRule = "*        -------------------------------------   *";

}  // namespace

SectionType TZKW_FRM_GQJC1::combinationType(const OptimisationCombination& c) { return Sections().type(c); }

// The overburden switch: 0 leaves the soil out, 1 takes in the soil layers
// standing in the grid. Then one layer with automatic coefficients for the
// whole run.
void TZKW_FRM_GQJC1::startRun(const std::vector<bool>& switches) {
  overburden_ = switches[0];
  cbb_tuchengshu.setItemIndex(overburden_ ? std::min(StringGrid_TC1.rowCount(), 9) : 0);
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuxishu.setItemIndex(1);
}

// The section, then the layer straight into the first row of the rock grid:
// the depth in metres (from the section's size, so made for each
// combination), the strength, the weathering, the basis, and the grade or
// the index, whichever the basis reads; the other cell keeps what it holds.
void TZKW_FRM_GQJC1::assign(const OptimisationCombination& c) {
  Grid& rock = StringGrid_YC1;
  section.assign(c, Sections());
  rock.setCell(rc::kLr, 0, FormatFixed(Sections().depthMetres(c, kDepth), 15, 2));
  rock.setCell(rc::kFrk, 0, c.text(kFrk));
  rock.setCell(rc::kWeathering, 0, kWeatheringWords[c.whole(kWeathering) - 1]);
  cbb_chazhiyiju.setItemIndex(c.whole(kBasis) - 1);
  if (c.value(kBasis) == 1) rock.setCell(rc::kGrade, 0, kGradeWords[c.whole(kGrade) - 1]);
  if (c.value(kBasis) == 2) rock.setCell(rc::kKv, 0, c.text(kIndex));
}

void TZKW_FRM_GQJC1::takeBack(const std::vector<std::string>& cells) {
  auto cell = [&cells](int c) {
    return c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : std::string();
  };
  section.takeBack(cell(kSection), cell(kDa), cell(kCb));
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuxishu.setItemIndex(1);
  cbb_chazhiyiju.setItemIndex(static_cast<int>(StrToInt(cell(kBasisCol))) - 1);
  Grid& g = StringGrid_YC1;
  g.setCell(rc::kLr, 0, cell(kHr));
  g.setCell(rc::kWeathering, 0, cell(kWeatheringCol));
  g.setCell(basis() == HighwayBasis::Grade ? rc::kGrade : rc::kKv, 0, cell(kIntegrity));
  g.setCell(rc::kFrk, 0, cell(kFrkCol));
  cbb_tuchengshu.setItemIndex(cell(kSoil) == "-" ? 0 : std::min(StringGrid_TC1.rowCount(), 9));
}

// The soil appendix describes the run: the switch, the soil count and the
// soil layers as the run began. Only a switch cell that reads "1" writes it.
std::optional<std::vector<std::string>> TZKW_FRM_GQJC1::runAppendix() const {
  const Grid& g1 = youHua.Grid1_Youhuaxuanxiang;
  // Without the overburden the files end with the empty line alone.
  if (g1.cellView(1, youHua.switchGridRow(0)) != "1") return std::vector<std::string>{};
  std::vector<std::string> lines = {std::string(50, '*'), "*  附录：桩侧土体侧阻力参数                      *",
                                    kAppendixRule,        "*        土层    土层    土层厚度    土层侧阻    *",
                                    "*        数 n    序号      li(m)      qik(kPa)   *", kAppendixRule};
  const Grid& soilGrid = StringGrid_TC1;
  const int n = std::min(soilCount(), soilGrid.rowCount());
  const auto R = FieldAlign::Right;
  for (int r = 0; r < n; ++r)
    lines.push_back(sheet::Row({{"*", 1, FieldAlign::AsIs, 8},
                                {cbb_tuchengshu.text(), 3, R, 5},
                                {soilGrid.cell(sc::kNumber, r), 3, R, 5},
                                {soilGrid.cell(sc::kLi, r), 7, R, 5},
                                {soilGrid.cell(sc::kQik, r), 7, R, 5},
                                {"*", 1, FieldAlign::AsIs, 0}}));
  lines.push_back(kAppendixRule);
  lines.push_back(std::string(50, '*'));
  return lines;
}

// The cells of a row from the pile just calculated and the combination: the
// sizes as the fields hold them after the calculation, Ra as its field
// shows it, the layer as typed, the forces without decimals. The soil counts
// only when the run takes in the overburden; the three shares of a row then
// add up to 100 as written.
void TZKW_FRM_GQJC1::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const HighwayPile& p = last_.values;
  const HighwayResult& res = p.result;
  static const HighwayRockRow kNoRow;
  const HighwayRockRow& layer = p.inputs.rock.empty() ? kNoRow : p.inputs.rock.front();
  const double soilSide = overburden_ ? res.sumRsik : 0.0;
  const double capacity = res.socketTotal + soilSide;
  // The shares of the capacity without decimals; "-" without a capacity.
  const bool shares = capacity != 0 && std::isfinite(capacity);
  const double tipShare = 100 * res.tip / capacity, soilShare = 100 * soilSide / capacity;
  // The rock side's share is what the tip's and the soil's leave of 100 as
  // they are written; without the soil, what the tip leaves.
  const double rockShare = !shares       ? 0.0
                           : overburden_ ? (100 - ShownFixed(tipShare, 15, 0)) - ShownFixed(soilShare, 15, 0)
                                         : (1 - res.tip / capacity) * 100;
  const int basis = static_cast<int>(c.value(kBasis));
  const double c1 = res.rock.empty() ? 0.0 : res.rock.front().k.c1;
  const double c2 = res.rock.empty() ? 0.0 : res.rock.front().k.c2;
  row << row.blank() << row.word(SectionWord(combinationType(c))) << row.typed(p.ddText)
      << (p.inputs.section.type == SectionType::Circular ? row.word("-") : row.typed(p.tyzdText))
      << row.byPrecision(res.ra, p.precision) << row.typed(layer.hi) << row.typed(layer.frk)
      << row.typed(layer.weathering) << row.whole(basis) << row.typed(basis == 1 ? layer.grade : layer.kv)
      << row.fixed(c1, 15, 3) << row.fixed(c2, 15, 3) << row.fixed(res.sumRria, 15, 0)
      << (shares ? row.percent(rockShare, 15) : row.word("-")) << row.fixed(res.tip, 15, 0)
      << (shares ? row.percent(tipShare, 15) : row.word("-")) << row.fixed(res.socketTotal, 15, 0)
      << (overburden_ ? row.fixed(soilSide, 15, 0) : row.word("-"))
      << (overburden_ && shares ? row.percent(soilShare, 15) : row.word("-")) << row.blank();
}

OptimisationDescription TZKW_FRM_GQJC1::optimisationDescription(TZKW_FRM_GQJC1& f) {
  OptimisationDescription d;
  d.enumeration = std::make_shared<SectionEnumeration>(Sections());
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 300;

  using K = RangeKind;
  OptionRow integrityIndex{"岩体完整性指数", "0.40", "0.80", "0.10", "取值范围(0.00,1.00]", K::Real,
                           "岩体完整性指数不能为负值或0", 1, 1, 'd', OptionText::Fixed(2)};
  integrityIndex.lowest = std::numeric_limits<double>::denorm_min();
  integrityIndex.highest = 1.0;
  integrityIndex.aboveMessage = "岩体完整性指数不能大于1";
  d.options = SectionOptionRows();
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation, which names the layer.
      {"嵌岩厚度 h(mm)", "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}},
      {"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"岩层风化程度", "1", "2", "1", "微风化1/中风化2", K::Integer, {}, 1, 2},
      {"自动插值依据", "1", "2", "1", "岩体完整程度1/岩体完整性指数2", K::Integer, {}, 1, 2},
      {"岩体完整程度", "1", "3", "1", "完整1/较完整2/较破碎3/破碎4/极破碎5", K::Integer, {}, 1, 5},
      integrityIndex,
  });
  // Row 12: 0 leaves the overburden out, 1 takes in the soil layers standing in the grid.
  SwitchRow overburden{"覆盖层是否考虑", "0", "不考虑0/考虑1"};
  overburden.rangeMessage = "是否考虑覆盖层标记只能是0或1";
  d.switches = {overburden};
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "输入0不起控制作用", {kRa}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = SectionResultColumns({
      ResultColumn::Plain("Ra(kN)", false),
      ResultColumn::Plain("hr(m)", true),
      ResultColumn::Plain("frk(MPa)", true),
      ResultColumn::Plain("风化程度", true),
      ResultColumn::Plain("插值依据", true),
      ResultColumn::Plain("完整程度", true),
      ResultColumn::Plain("系数 c1", true),
      ResultColumn::Plain("系数 c2", true),
      ResultColumn::Plain("Qsr(kN)", true),
      ResultColumn::Plain("侧阻占比", true),
      ResultColumn::Plain("Qpr(kN)", true),
      ResultColumn::Plain("端阻占比", true),
      ResultColumn::Plain("Qrk(kN)", true),
      ResultColumn::Plain("Rsk(kN)", true),
      ResultColumn::Plain("土侧阻占比", true),
      ResultColumn::Plain("备注", true),
  });
  d.columns.back().centred = false;

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}};
  d.otherColumnReply = "仅支持d、Ra排序";

  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;

  // The soil columns: "-" centred when the overburden was left out, numbers right-aligned.
  auto soil = [](int soilColumn, int width) {
    return FF::Custom([soilColumn, width](sheet::FieldLine& line, const FF::RowCells& cells) {
      if (CellOf(cells, kSoil) == "-")
        line.field(CellOf(cells, soilColumn), 8, C, 2);
      else
        line.field(CellOf(cells, soilColumn), width, R, 10 - width);
    });
  };
  d.file.tableWidth = 200;
  d.file.titleLead = 87;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  岩石风化  完整程度  端阻系数  "
      "侧阻系数  嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  嵌岩阻力  土侧阻力  土侧阻力  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  程    度  或 指 数     c1     "
      "   c2      Rsa(kN)  占百分比   Rpa(kN)  占百分比   Rra(kN)   Rsk(kN)  占百分比   Ra(kN)  ",
  };
  d.file.fields = SectionFileFields(
      kSection, kDa, kCb,
      {FF::Cell(kHr, 6, R, 4), FF::Cell(kFrkCol, 6, R, 4), FF::Cell(kWeatheringCol, 7, R, 3),
       FF::Cell(kIntegrity, 8, C, 2), FF::Cell(kC1, 8, C, 2), FF::Cell(kC2, 8, C, 2), FF::Cell(kSide_, 7, R, 3),
       FF::Cell(kSideShare, 6, R, 4), FF::Cell(kTip, 7, R, 3), FF::Cell(kTipShare, 6, R, 4), FF::Cell(kSocket, 7, R, 3),
       soil(kSoil, 7), soil(kSoilShare, 6), FF::Cell(kRa, 7, R, 2)});
  d.file.codeNote = " 注: 采用《公路桥涵地基与基础设计规范》(JTG 3363-2019)公式计算";
  return d;
}

}  // namespace vk
