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

LayeredRockPage::LayeredRockPage(const LayeredRockRows& rows, LayeredRockRanges ranges)
    : rows_(rows), ranges_(std::move(ranges)), sections_(Sections(rows)) {}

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

}  // namespace vk
