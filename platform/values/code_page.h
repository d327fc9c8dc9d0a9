#pragma once

// Code page 437, in which all text is stored, shown and printed, and its way to and from Unicode.

#include <optional>
#include <string>
#include <string_view>

namespace tunebook {

// Control codes have glyphs too, so the result is never one that a terminal would obey.
char32_t glyph_of(char code);
std::optional<char> code_of(char32_t glyph);

std::string to_utf8(std::string_view codes);
// For the program's own texts. A character outside the code page becomes a question mark.
std::string from_utf8(std::string_view text);

struct Utf8Character {
  std::optional<char32_t> value;  // none: malformed
  std::size_t length = 0;         // 0: the text ends inside the character
};
Utf8Character first_utf8_character(std::string_view text);

}  // namespace tunebook
