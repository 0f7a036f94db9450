/*
 * Carries out the paging rules: the round of pages with its slides and jumps, the direction of a
 * wheel turn or swipe, and when a drag counts as a swipe.
 */
#include "app/paging.h"

#include <cmath>

namespace vk {

std::optional<PageTurn> turnPage(int page, PageStep step) {
  const bool forward = step == PageStep::Forward;
  switch (page) {
    case 0: return forward ? PageTurn{1, true} : PageTurn{5, false};
    case 1: return forward ? PageTurn{2, true} : PageTurn{0, true};
    case 2: return forward ? PageTurn{4, false} : PageTurn{1, true};
    case 4: return forward ? PageTurn{5, true} : PageTurn{2, false};
    case 5: return forward ? PageTurn{0, false} : PageTurn{4, true};
    default: return std::nullopt;  // the Tools page, or no page at all
  }
}

// A delta of 0 counts as backward, along with a positive delta.
PageStep wheelStep(int delta) { return delta < 0 ? PageStep::Forward : PageStep::Backward; }

PageStep swipeStep(Swipe swipe) { return swipe == Swipe::Left ? PageStep::Forward : PageStep::Backward; }

std::optional<Swipe> recogniseSwipe(const QPointF& from, const QPointF& to) {
  const double dx = to.x() - from.x();
  const double dy = to.y() - from.y();
  // The drag must be at least 80 pixels sideways and at least twice as wide as it is tall: dx −100
  // with dy 40 is a left swipe, but with dy 60 (120 > 100) it is not.
  if (std::abs(dx) < kSwipeDistance || std::abs(dy) * 2 > std::abs(dx)) return std::nullopt;
  return dx < 0 ? Swipe::Left : Swipe::Right;
}

}  // namespace vk
