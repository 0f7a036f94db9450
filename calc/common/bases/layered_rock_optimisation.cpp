#include "calc/common/bases/layered_rock_optimisation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk {

namespace {

namespace col = layered_columns;
namespace res = layered_results;

// Numbers of the basis row.
constexpr int kByGrade = 1, kByIndex = 2;

SectionEnumeration Sections(const LayeredRockRows& rows) {
  const auto integrity = SectionEnumeration::Loop::ChosenBy(rows.basis, {rows.grade, rows.index});
  SectionEnumeration::Loops shared = {rows.depth, rows.frk};
  if (rows.weathering >= 0) shared.emplace_back(rows.weathering);
  shared.emplace_back(rows.basis);
  shared.push_back(integrity);
  std::array<SectionEnumeration::Loops, 4> loops = {SectionEnumeration::Loops{1}, SectionEnumeration::Loops{1, 2},
                                                    SectionEnumeration::Loops{3, 4}, SectionEnumeration::Loops{5}};
  for (auto& l : loops) l.insert(l.end(), shared.begin(), shared.end());
  return SectionEnumeration({0, 1, 2, 3, 4, 5}, loops);
}

}  // namespace

LayeredRockPage::LayeredRockPage(const LayeredRockRows& rows, LayeredRockRanges ranges, LayeredRockHeaders headers)
    : rows_(rows), ranges_(std::move(ranges)), headers_(std::move(headers)), sections_(Sections(rows)) {}

OptimisationDescription LayeredRockPage::description() const {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 300;
  d.enumeration = std::make_shared<SectionEnumeration>(sections_);

  using K = RangeKind;
  OptionRow kv{"岩体完整性指数", ranges_.indexMinimum, ranges_.indexMaximum, "0.10", "取值范围(0.00,1.00]", K::Real,
               "岩体完整性指数不能为负值或0", 1, 1, 'd', OptionText::Fixed(2)};
  kv.lowest = std::numeric_limits<double>::denorm_min();
  kv.highest = 1.0;
  kv.aboveMessage = "岩体完整性指数不能大于1";
  d.options = SectionOptionRows();
  // A negative depth is left to the calculation, which names the layer.
  d.options.push_back({"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)",
                       K::SocketDepth, {}});
  d.options.push_back({"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
                       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)});
  if (rows_.weathering >= 0)
    d.options.push_back({"岩层风化程度", "1", "2", "1", "微风化1/中风化2", K::Integer, {}, 1, 2});
  d.options.push_back({"自动插值依据", "1", "2", "1", "岩体完整程度1/岩体完整性指数2", K::Integer, {}, 1, 2});
  const int grades = static_cast<int>(ranges_.gradeWords.size());
  d.options.push_back({"岩体完整程度", "1", "3", "1", ranges_.gradeNote, K::Integer, {}, 1, grades});
  d.options.push_back(kv);

  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = SectionResultColumns({
      ResultColumn::Plain("Ra(kN)", false),
      ResultColumn::Plain(headers_.depth, true),
      ResultColumn::Plain("frk(MPa)", true),
      ResultColumn::Plain("风化程度", true),
      ResultColumn::Plain("插值依据", true),
      ResultColumn::Plain("完整程度", true),
      ResultColumn::Plain(headers_.c1, true),
      ResultColumn::Plain(headers_.c2, true),
      ResultColumn::Plain(headers_.sideSum, true),
      ResultColumn::Plain("侧阻占比", true),
      ResultColumn::Plain(headers_.tip, true),
      ResultColumn::Plain("端阻占比", true),
  });
  if (!headers_.total.empty()) d.columns.push_back(ResultColumn::Plain(headers_.total, true));
  d.columns.push_back(ResultColumn::Plain("备注", true, 64));
  d.columns[res::kWeathering].hidden = !headers_.weatheringShown;

  d.sortable = {{res::kDa, "d", false}, {res::kRa, "Ra", false}};
  d.otherColumnReply = "仅支持d、Ra排序";
  return d;
}

void LayeredRockPage::startRun(const LayeredRockInputs& in) const {
  in.rocks.cbb_yanchengshu.setItemIndex(0);
  in.strengthMode.setItemIndex(1);
  in.coefficientSource.setItemIndex(1);
}

void LayeredRockPage::assign(const LayeredRockInputs& in, const OptimisationCombination& c) const {
  in.section.assign(c, sections_);
  Grid& g = in.rocks.grid;
  g.setCell(col::kLr, 0, FormatFixed(sections_.depthMetres(c, rows_.depth), 15, 2));
  g.setCell(col::kFrk, 0, c.text(rows_.frk));
  if (rows_.weathering >= 0)
    g.setCell(col::kWeathering, 0, kWeatheringWords[static_cast<std::size_t>(c.whole(rows_.weathering) - 1)]);
  // The basis first, then the integrity cell it reads.
  const int basis = c.whole(rows_.basis);
  in.basis.setItemIndex(basis - 1);
  if (basis == kByGrade)
    g.setCell(col::kGrade, 0, ranges_.gradeWords[static_cast<std::size_t>(c.whole(rows_.grade) - 1)]);
  else if (basis == kByIndex)
    g.setCell(col::kKv, 0, c.text(rows_.index));
}

// The coefficients are shown as the layer row's cells hold them (in the
// general format, 15 digits), as the sheets print them. The resistances and
// shares are the pile's own numbers, as its sheets print them, not the
// numbers those cells read back as: on an exact half of the shown digit the
// two round apart.
void LayeredRockPage::writeRow(const OptimisationCombination& c, const LayeredRockRow& v, ResultRow& row) const {
  // A number whose cell text does not read back stops the row as reading it
  // does, in the order the cells are read (any other number reads back).
  for (double x : {v.total, v.tip, v.sideSum, v.c1, v.c2})
    if (!std::isfinite(x)) StrToFloat(FormatGeneral(x));
  const SectionType type = sections_.type(c);
  row << row.blank() << row.word(SectionWord(type)) << row.typed(v.first)
      << (type == SectionType::Circular ? row.word("-") : row.typed(v.second))
      << row.byPrecision(v.ra, v.precision, v.raDigits)
      << (v.depthImplied ? row.word("0.00") : row.typed(v.depth)) << row.typed(v.frk) << row.typed(v.weathering)
      << row.whole(c.whole(rows_.basis)) << row.typed(v.integrity)
      << row.fixedOfGeneral(v.c1, 10, 3) << row.fixedOfGeneral(v.c2, 10, 3)
      << row.fixed(v.sideSum, 10, 0) << row.percent(v.sideShare, 10) << row.fixed(v.tip, 10, 0)
      << row.percent(v.tipShare, 10);
  if (!headers_.total.empty()) row << row.fixed(v.total, 10, 0);
  row << row.blank();
}

void LayeredRockPage::takeBack(const LayeredRockInputs& in, const std::vector<std::string>& cells) const {
  in.section.takeBack(cells[res::kSection], cells[res::kDa], cells[res::kCb]);
  startRun(in);  // the modes every row was computed in
  in.basis.setItemIndex(static_cast<int>(StrToInt(cells[res::kBasis])) - 1);
  Grid& g = in.rocks.grid;
  g.setCell(col::kLr, 0, cells[res::kDepth]);
  g.setCell(col::kWeathering, 0, cells[res::kWeathering]);
  g.setCell(in.basis.itemIndex() == 1 ? col::kKv : col::kGrade, 0, cells[res::kIntegrity]);
  g.setCell(col::kFrk, 0, cells[res::kFrk]);
}

}  // namespace vk
