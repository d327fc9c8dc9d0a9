/*
 * Converts numbers between a 64-bit count of last places, packed decimal bytes and text. The work
 * is done on the magnitude and the sign is added apart from it, so rounding and cutting treat both
 * signs alike. A value that does not fit never wraps round: packing and parsing clamp it, and
 * formatting shows asterisks.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <cstdlib>

#include "platform/values/text.h"

namespace tunebook {
namespace {

constexpr unsigned negative_bit = 0x80;

constexpr Scaled power_of_ten(int exponent) {
  Scaled power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

bool all_digits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string pack_decimal(Scaled value, int size) {
  // The sign takes half a byte, which leaves 2 * size - 1 digits: five bytes hold at most
  // 999999999.
  Scaled rest = std::min(std::abs(value), power_of_ten(2 * size - 1) - 1);
  std::string packed(size, '\0');
  for (int i = size - 1; i >= 0; --i, rest /= 100) {
    const Scaled sign = i == 0 && value < 0 ? negative_bit : 0;
    packed[i] = static_cast<char>(sign | (rest / 10 % 10) << 4 | rest % 10);
  }
  return packed;
}

Scaled unpack_decimal(std::string_view packed) {
  const auto first = static_cast<unsigned char>(packed.front());
  Scaled value = first & 0x0F;
  for (const unsigned char pair : packed.substr(1)) {
    value = (value * 10 + (pair >> 4)) * 10 + (pair & 0x0F);
  }
  return (first & negative_bit) != 0 ? -value : value;
}

std::string format_decimal(Scaled value, Picture picture) {
  const Scaled unit = power_of_ten(picture.places);
  const Scaled size = std::abs(value);
  std::string text = value < 0 ? "-" : "";
  text += std::to_string(size / unit);
  // Adding the unit keeps leading zeros: for .0005 with four places it gives 10005, and dropping
  // the first digit leaves 0005.
  if (picture.places > 0) text.append(".").append(std::to_string(unit + size % unit), 1);
  if (width_of(text) > picture.width()) text.assign(picture.width(), '*');
  return right_justify(text, picture.width());
}

Scaled parse_decimal(std::string_view text, int places) {
  text = trim_right(trim_left(text));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  const std::string_view whole = text.substr(0, text.find('.'));
  // Without a point, whole is the entire text, and min keeps the start from passing the end, where
  // substr would throw.
  std::string fraction(text.substr(std::min(whole.size() + 1, text.size())));
  if (!all_digits(whole) || !all_digits(fraction)) return 0;
  fraction.resize(places + 1, '0');  // one more, to round by

  constexpr Scaled ceiling = power_of_ten(17);
  Scaled value = 0;
  for (const char digit : std::string(whole) + fraction) {
    // The ceiling keeps value * 10 + 9 inside 64 bits however many digits follow.
    value = std::min(value * 10 + (digit - '0'), ceiling);
  }
  // For 146.52 with four places, value is 14652000 here and becomes 1465200.
  value = (value + 5) / 10;
  return negative ? -value : value;
}

}  // namespace tunebook
