#pragma once

#include <string>

namespace tunebook {

struct DateTime {
  int year = 0;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;  // 0 to 23
  int minute = 0;
};

using Clock = DateTime (*)();

// The system's clock, in local time.
DateTime local_time();

std::string format_time(const DateTime& when);  // " 9:05AM"
std::string format_date(const DateTime& when);  // "May 4, 1991", padded to 18

}  // namespace tunebook
