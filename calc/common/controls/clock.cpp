#include "calc/common/controls/clock.h"

#include <cstdio>

namespace vk {

DateTime LocalDateTime(std::time_t t) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);  // the C runtime's thread-safe form, arguments the other way round
#else
  localtime_r(&t, &local);
#endif
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  // tm_sec may read 60 during a leap second; the sheets have no place for it.
  d.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return d;
}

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
