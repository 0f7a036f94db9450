#pragma once
// The section of a page over the four section types as one page input: the
// six range rows it opens with (SectionOptionRows), assigned through the
// form's `section` group by the page's enumeration, and taken back from the
// row's section word and its two size cells.
//
//   SectionInput<&Sections, kSection, kDa, kCb>()
#include <string>
#include <utility>

#include "calc/common/page/page_inputs.h"
#include "calc/common/page/section_enumeration.h"

namespace vk {

template <const SectionEnumeration& (*kSections)(), int kWordColumn, int kFirstColumn, int kSecondColumn>
auto SectionInput(std::string shortSideMinimum = "1000") {
  return PageInput{.id = kSections().rows().type,
                   .rows = SectionOptionRows(std::move(shortSideMinimum))}
             .assigns([](auto& f, const OptimisationCombination& c) { f.section.assign(c, kSections()); })
             .takesBack([](auto& f, const TakenRow& row) {
                          f.section.takeBack(row[kWordColumn], row[kFirstColumn], row[kSecondColumn]);
                        });
}

}  // namespace vk
