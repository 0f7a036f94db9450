#pragma once
// How the main window pages by mouse wheel and swipe.
//
// A forward step (wheel turned toward the user, or a left swipe) and a
// backward step (wheel turned away, a wheel delta of 0, or a right swipe) lead
// from page to page as below; the Tools page (3) is left out of the round and
// is a dead end: it is reached only through its page dot.
//
//   page on show   forward      backward
//   0 Home         1 slide      5 jump
//   1 Industry     2 slide      0 slide
//   2 Local        4 jump       1 slide
//   3 Tools        -            -
//   4 Instructions 5 slide      2 jump
//   5 About        0 jump       4 slide
#include <QPointF>
#include <optional>

namespace vk {

enum class PageStep { Forward, Backward };
enum class Swipe { Left, Right };

struct PageTurn {
  int page;
  bool slide;  // to the neighbouring page; otherwise a direct jump
};

std::optional<PageTurn> turnPage(int page, PageStep step);

// `delta` is the wheel's vertical turn, negative toward the user.
PageStep wheelStep(int delta);
PageStep swipeStep(Swipe swipe);

// A drag from `from` to `to` (screen pixels) is a swipe when it runs mostly
// sideways for at least kSwipeDistance.
inline constexpr double kSwipeDistance = 80;
std::optional<Swipe> recogniseSwipe(const QPointF& from, const QPointF& to);

}  // namespace vk
