/*
 * Trims by narrowing a view of the caller's bytes, which must outlive the result, and pads by
 * building a new string that fit brings to the exact width.
 */
#include "platform/values/text.h"

#include <algorithm>

namespace tunebook {

int width_of(std::string_view text) { return static_cast<int>(text.size()); }

bool is_blank(std::string_view text) { return trim_left(text).empty(); }

std::string_view trim_left(std::string_view text) {
  // A text of blanks only gives npos, which min turns into the end of the text, so the result is
  // empty.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trim_right(std::string_view text) {
  // For blanks only, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string fit(std::string_view text, int width) {
  std::string fitted(text);
  fitted.resize(width, ' ');
  return fitted;
}

std::string right_justify(std::string_view text, int width) {
  const int spare = std::max(width - width_of(text), 0);
  return fit(std::string(spare, ' ').append(text), width);
}

std::string centre(std::string_view text, int width) {
  const int spare = std::max(width - width_of(text), 0);
  return fit(std::string(spare / 2, ' ').append(text), width);
}

}  // namespace tunebook
