/*
 * Checks how decode_key() turns terminal bytes into keys. It answers with a key and the number of
 * bytes that the key took; a length of 0 asks for more bytes, and the second argument says that no
 * more will come. A table gives the spellings used by different terminals, and a long random run
 * checks that the decoder gets to the end of whatever it is fed.
 */
#include "platform/terminal/key_decoder.h"

#include <gmock/gmock.h>

#include <random>

#include "tests/support/data.h"

namespace tunebook {
namespace {

// ^ stands for Esc.
std::string bytes_of(std::string text) {
  std::ranges::replace(text, '^', '\x1B');
  return text;
}

TEST(KeyDecoder, KnowsEachKeyInEveryDialectAndWaitsForAllOfIt) {
  const std::vector<std::pair<Key, std::vector<std::string>>> cases{
      {Key::Enter, {"\r", "^OM", "^[57414u", "^[13;129u"}},
      {Key::Esc, {"^[27u", "^[27;65u"}},
      {Key::Backspace, {"\x7F", "\b"}},
      {Key::ShiftTab, {"^[Z", "^\t", "^[27;2;9~", "^[9;2u"}},
      {Key::Up, {"^[A", "^OA", "^[1;129A", "^[57419u"}},
      {Key::Home, {"^[H", "^OH", "^[1~", "^[7~"}},
      {Key::Ins, {"^[2~", "\x0E", "^[27;5;110~", "^[110;5u"}},
      {Key::F1, {"^OP", "^[P", "^[11~", "^[[A", "^1", "^[27;3;49~", "^[49;3u"}},
      {Key::F3, {"^OR", "^[13~", "^[[C", "^3"}},
      {Key::F10, {"^[21~", "^0"}},
      {Key::CtrlEnter, {"\n", "^[27;5;13~", "^[13;5u", "^[106;197u"}},
      {Key::CtrlEsc, {"\x18", "^[27;5;27~", "^[27;5u", "^[27;5;120~"}},
      {Key::CtrlBreak, {"\x03", "^[99;5u", "^[57362;5u"}},
      {Key::CtrlPgUp, {"^[5;5~", "^[1;5H"}},
      {Key::CtrlPgDn, {"^[6;5~", "^[1;5F"}},
      {key_of('A'), {"A", "^[27;2;65~"}},
      {key_of('7'), {"^[57406;129u"}},
      {key_of('\x82'), {"é"}},
      {Key::Other, {"€", "\xFF", "\x01", "^x", "^[15~"}},
      {Key::None, {"^[?1;2c", "^[<0;3;4M", "^[200~", "^[12;40R", "^]11;rgb:0/0/0\a", "^Pabc^\\"}},
  };
  for (const auto& [key, spellings] : cases) {
    for (const std::string& spelling : spellings) {
      const std::string bytes = bytes_of(spelling);
      // The z that follows must not be counted, which shows that the decoder stops at the end of
      // the key.
      const DecodedKey decoded = decode_key(bytes + "z", false);
      EXPECT_EQ(decoded.key, key) << spelling;
      EXPECT_EQ(decoded.length, bytes.size()) << spelling;
      // Each unfinished beginning has to wait: of the three bytes of Esc [ A, the first one and
      // the first two give 0.
      for (std::size_t length = 1; length < bytes.size(); ++length) {
        EXPECT_EQ(decode_key(bytes.substr(0, length), false).length, 0) << spelling;
      }
    }
  }
}

TEST(KeyDecoder, TakesEscForTheKeyOnlyWhenNothingCanFollowIt) {
  EXPECT_EQ(decode_key("\x1B", true).key, Key::Esc);
  EXPECT_EQ(decode_key("\x1B\x1B", false).key, Key::Esc);
  // The Enter that follows Esc is left for the next call.
  EXPECT_EQ(decode_key("\x1B\r", false).length, 1);
  EXPECT_EQ(decode_key("\x1B[1;", true).key, Key::None);
}

TEST(KeyDecoder, GetsThroughRandomBytes) {
  const std::string_view likely = "\x1B\x1B\x1B[[O;;0123456789~u";
  std::mt19937 random(1);
  for (long left = setting("TUNEBOOK_RANDOM_BYTES", 200'000); left > 0; left -= 20) {
    std::string bytes(20, ' ');
    for (char& byte : bytes) {
      // One byte in three is arbitrary; the rest come from characters that start or fill escape
      // sequences, so that such sequences turn up often.
      byte = random() % 3 == 0 ? static_cast<char>(random()) : likely[random() % likely.size()];
    }
    for (std::string_view rest = bytes; !rest.empty();) {
      const auto [key, length] = decode_key(rest, true);
      // A length of 0 would keep this loop going for ever, and one beyond the rest would break
      // remove_prefix().
      ASSERT_TRUE(length >= 1 && length <= rest.size());
      ASSERT_TRUE(key == Key::None || is_character(key) ||
                  (key >= Key::Enter && key <= Key::Other));
      rest.remove_prefix(length);
    }
  }
}

}  // namespace
}  // namespace tunebook
