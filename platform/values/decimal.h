#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tunebook {

// A decimal number counted in units of its last place: with four places, 146.52 is 1465200.
using Scaled = std::int64_t;

// How many digits a number has on either side of its point.
struct Picture {
  int digits = 0;
  int places = 0;

  constexpr int width() const { return digits + (places > 0 ? 1 + places : 0); }
};

// Packed decimal: a sign in the first half byte, then a digit in each further one.
// A value too large for `size` bytes is stored as the largest that fits.
std::string pack_decimal(Scaled value, int size);
Scaled unpack_decimal(std::string_view packed);

// Right-aligned in the picture's width; asterisks if the value does not fit.
std::string format_decimal(Scaled value, Picture picture);

// The number that the whole text spells, rounded to `places`; 0 if it spells none.
Scaled parse_decimal(std::string_view text, int places);

}  // namespace tunebook
