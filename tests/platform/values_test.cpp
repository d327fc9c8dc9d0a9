/*
 * Pins down, by fixed examples, how numbers, times and text codes turn into bytes or display text
 * and back. Each test stands alone and shares no state. Scaled values are whole numbers that count
 * units of the last decimal place, so 146'5200 is 146.52 at four places.
 */
#include <gmock/gmock.h>

#include "platform/values/clock.h"
#include "platform/values/code_page.h"
#include "platform/values/decimal.h"

namespace tunebook {
namespace {

using namespace std::string_literals;

TEST(Decimal, PacksASignAndThenDigits) {
  // The s suffix keeps the zero bytes, at which a plain literal would end. The first half byte is
  // the sign, 0 or 8, and the rest are digits: 146'5200 in five bytes is 0, then 001465200.
  const std::vector<std::pair<Scaled, std::string>> cases{{146'5200, "\x00\x01\x46\x52\x00"s},
                                                          {99999'9999, "\x09\x99\x99\x99\x99"s},
                                                          {-1, "\x80\x00\x00\x00\x01"s},
                                                          {400, "\x04\x00"s}};
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(pack_decimal(value, static_cast<int>(bytes.size())), bytes);
    EXPECT_EQ(unpack_decimal(bytes), value);
  }
  // Two bytes hold a sign and three digits, so 1234 becomes the largest number that fits.
  EXPECT_EQ(unpack_decimal(pack_decimal(1234, 2)), 999);
}

TEST(Decimal, ShowsAsterisksRatherThanAnotherNumber) {
  EXPECT_EQ(format_decimal(1, {4, 4}), "   0.0001");
  EXPECT_EQ(format_decimal(9999'9999, {4, 4}), "9999.9999");
  // Four digits, the point and four more make nine columns; this number needs ten.
  EXPECT_EQ(format_decimal(10000'0000, {4, 4}), "*********");
  EXPECT_EQ(format_decimal(0, {3, 0}), "  0");
}

TEST(Decimal, ReadsOnlyATextThatIsANumberAsAWhole) {
  const std::vector<std::pair<std::string, Scaled>> cases{
      {" 146.52", 146'5200}, {"146.", 146'0000}, {".5", 5000},
      {"1.00005", 1'0001},   {"-2", -2'0000},    {"14x", 0},
      {"1.2.3", 0},          {"1 2", 0},         {"", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(parse_decimal(text, 4), value) << text;
}

TEST(Clock, ShowsTwelveHoursAndTheMonthInFull) {
  EXPECT_EQ(format_time({.hour = 0, .minute = 5}), "12:05AM");
  EXPECT_EQ(format_time({.hour = 12, .minute = 0}), "12:00PM");
  EXPECT_EQ(format_time({.hour = 21, .minute = 30}), " 9:30PM");
  EXPECT_EQ(format_date({2001, 5, 4}), "May 4, 2001       ");
}

TEST(CodePage, EveryCodeHasAHarmlessGlyphOfItsOwn) {
  // Two codes with one glyph could not both come back, so the round trip also proves the glyphs
  // distinct.
  for (int number = 1; number < 256; ++number) {
    const std::string code(1, static_cast<char>(number));
    const char32_t glyph = glyph_of(code[0]);
    EXPECT_TRUE(glyph >= 0x20 && (glyph < 0x7F || glyph > 0x9F)) << number;
    EXPECT_EQ(from_utf8(to_utf8(code)), code) << number;
  }
  EXPECT_EQ(to_utf8("\x11\xC4\xD9 \x82\x1B"), "◄─┘ é←");
}

}  // namespace
}  // namespace tunebook
