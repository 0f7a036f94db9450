#pragma once
#include <ctime>
#include <string>

namespace vk {

struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// The local calendar time of `t` (seconds since the epoch), on every
// platform the program builds for. A leap second reads as second 59.
DateTime LocalDateTime(std::time_t t);

// "yyyy/M/d H:mm:ss" ("2026/12/12 9:05:07"); exactly at midnight only the date.
std::string FormatTimeText(const DateTime& t);

}  // namespace vk
