/*
 * Translates between the one-byte codes of code page 437 and Unicode, with a single table for both
 * directions: glyph_of() indexes it by code and code_of() searches it. to_utf8() and from_utf8()
 * work through these character by character, and what has no code becomes a question mark.
 */
#include "platform/values/code_page.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tunebook {
namespace {

constexpr std::u32string_view glyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(glyphs.size() == 256);

// Three bytes are enough, as every glyph in the table lies below 0x10000. For 0xE9 the bytes are
// 0xC3 and 0xA9.
void append_utf8(std::string& text, char32_t glyph) {
  const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
  if (glyph < 0x80) {
    append(glyph);
    return;
  }
  if (glyph < 0x800) {
    append(0xC0 | glyph >> 6);
  } else {
    append(0xE0 | glyph >> 12);
    append(0x80 | (glyph >> 6 & 0x3F));
  }
  append(0x80 | (glyph & 0x3F));
}

}  // namespace

char32_t glyph_of(char code) { return glyphs[static_cast<unsigned char>(code)]; }

std::optional<char> code_of(char32_t glyph) {
  const auto code = glyphs.find(glyph, 1);  // code 0 only looks like a blank
  if (code == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(code);
}

std::string to_utf8(std::string_view codes) {
  std::string text;
  for (const char code : codes) append_utf8(text, glyph_of(code));
  return text;
}

std::string from_utf8(std::string_view text) {
  std::string codes;
  while (!text.empty()) {
    const auto [glyph, length] = first_utf8_character(text);
    codes += code_of(glyph.value_or(U'?')).value_or('?');
    // At least one byte goes each time, or a length of 0 would repeat this loop for ever.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return codes;
}

Utf8Character first_utf8_character(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte's leading ones give the length: 0xE2 has three. None means ASCII, and a single
  // one marks a byte from the middle of a character.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4) return {std::nullopt, 1};

  char32_t value = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == text.size()) return {};
    const auto byte = static_cast<unsigned char>(text[i]);
    // The length stops before the byte that does not fit, so that it can be read as the start of
    // the next character.
    if (std::countl_one(byte) != 1) return {std::nullopt, i};
    value = value << 6 | (byte & 0x3FU);
  }
  constexpr std::array<char32_t, 5> smallest_of_length{0, 0, 0x80, 0x800, 0x10000};
  // Refuses a value spelt in more bytes than it needs: 0xC0 0x80 gives 0, which is below 0x80.
  if (value < smallest_of_length[length]) return {std::nullopt, length};
  return {value, length};
}

}  // namespace tunebook
