/*
 * Builds the page's section loops once, at construction, from the option row numbers, and gives a
 * copy of them to each description. startRun sets the window's fixed inputs before a run.
 */
#include "calc/common/bases/layered_rock_optimisation.h"

#include <array>
#include <memory>
#include <utility>

namespace vk {

namespace {

SectionEnumeration Sections(const LayeredRockRows& rows) {
  // One loop over the basis row, whose value chooses whether the grade row or the index row is
  // looped next.
  const auto integrity = SectionEnumeration::Loop::ChosenBy(rows.basis, {rows.grade, rows.index});
  SectionEnumeration::Loops shared = {rows.depth, rows.frk};
  // The weathering row joins only when its number is not negative. With the default -1 the shared
  // tail is four loops (depth, frk, basis, integrity); otherwise it is five.
  if (rows.weathering >= 0) shared.emplace_back(rows.weathering);
  shared.emplace_back(rows.basis);
  shared.push_back(integrity);
  // Each of the four section types first loops over its own size rows (1; 1 and 2; 3 and 4; 5),
  // then over the shared tail appended below.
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

  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.otherColumnReply = "仅支持d、Ra排序";
  return d;
}

// setItemIndex calls a box's onChange only when its index actually changes, so these lines are
// quiet on a window already set this way.
void LayeredRockPage::startRun(const LayeredRockInputs& in) const {
  in.rocks.cbb_yanchengshu.setItemIndex(0);
  in.strengthMode.setItemIndex(1);
  in.coefficientSource.setItemIndex(1);
}

}  // namespace vk
