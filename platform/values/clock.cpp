/*
 * Reads the system's clock into a DateTime and writes one out as text of a fixed width.
 */
#include "platform/values/clock.h"

#include <array>
#include <ctime>

#include "platform/values/text.h"

namespace tunebook {

DateTime local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string format_time(const DateTime& when) {
  // Hour 0 gives 11 % 12 + 1, which is 12; hour 13 gives 24 % 12 + 1, which is 1.
  const int hour = (when.hour + 11) % 12 + 1;
  return right_justify(std::to_string(hour), 2) + (when.minute < 10 ? ":0" : ":") +
         std::to_string(when.minute) + (when.hour < 12 ? "AM" : "PM");
}

std::string format_date(const DateTime& when) {
  static constexpr std::array months{"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
  const std::string month = months.at(when.month - 1);
  // The longest month with a two-digit day, as in "September 30, 1991", takes exactly 18.
  return fit(month + " " + std::to_string(when.day) + ", " + std::to_string(when.year), 18);
}

}  // namespace tunebook
