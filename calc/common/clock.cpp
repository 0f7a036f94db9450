#include "calc/common/clock.h"

#include <cstdio>

namespace vk {

std::string FormatTimeText(const DateTime& t) {
  char buf[96];  // room for six full-width ints
  int length = 0;
  // Midnight stands for "date only": the sheets then show no time at all.
  if (t.hour == 0 && t.minute == 0 && t.second == 0)
    length = std::snprintf(buf, sizeof buf, "%04d/%d/%d", t.year, t.month, t.day);
  else
    length = std::snprintf(buf, sizeof buf, "%04d/%d/%d %d:%02d:%02d", t.year, t.month, t.day, t.hour,
                           t.minute, t.second);
  return std::string(buf, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace vk
