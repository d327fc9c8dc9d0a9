#pragma once

// Fixed-length text: code page 437 bytes, padded with blanks.

#include <string>
#include <string_view>

namespace tunebook {

int width_of(std::string_view text);
bool is_blank(std::string_view text);
std::string_view trim_left(std::string_view text);
std::string_view trim_right(std::string_view text);

// Each gives exactly `width` characters, cutting a text that is too long.
std::string fit(std::string_view text, int width);
std::string right_justify(std::string_view text, int width);
std::string centre(std::string_view text, int width);  // an odd blank goes to the right

// Only a to z change: accented letters keep their case.
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace tunebook
