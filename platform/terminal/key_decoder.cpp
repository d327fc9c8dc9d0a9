/*
 * Turns the bytes that terminals send into keys, whichever of several conventions they follow.
 * decode_key() looks at the first byte: ESC leads on to escape sequences and reports, and other
 * bytes are read as a UTF-8 character. An ordinary sequence is split into numbers and a last byte,
 * the last byte decides how the numbers are read, and modified() applies Shift, Alt and Ctrl to
 * the bare key. Key::Other stands for a key that has no use here, Key::None for bytes that are no
 * key.
 */
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace tunebook {
namespace {

constexpr char escape = '\x1B';
constexpr auto npos = std::string_view::npos;

// Modifier bits, as xterm and kitty number them.
constexpr unsigned shift = 1;
constexpr unsigned alt = 2;
constexpr unsigned ctrl = 4;
constexpr unsigned caps_and_num_lock = 64 | 128;

// Keeps the low five bits, as Ctrl does on a terminal: 'C' is 0x43 and gives 3.
constexpr char32_t control(char letter) { return letter & 0x1F; }

Key plain_key(char32_t code) {
  switch (code) {
    case '\r': return Key::Enter;
    case '\t': return Key::Tab;
    case escape: return Key::Esc;
    case '\b':
    case 0x7F: return Key::Backspace;
    case control('C'): return Key::CtrlBreak;
    case control('J'): return Key::CtrlEnter;
    case control('N'): return Key::Ins;
    case control('Q'): return Key::CtrlQ;
    case control('X'): return Key::CtrlEsc;
    default: break;
  }
  // A character outside the code page becomes 0, which is_character() refuses, so it ends up as
  // Key::Other.
  const Key key = key_of(code_of(code).value_or('\0'));
  return is_character(key) ? key : Key::Other;
}

Key with_ctrl(Key key) {
  switch (key) {
    case Key::Enter: return Key::CtrlEnter;
    case Key::Esc: return Key::CtrlEsc;
    case Key::PgUp:
    case Key::Home: return Key::CtrlPgUp;
    case Key::PgDn:
    case Key::End: return Key::CtrlPgDn;
    default: break;
  }
  // Ctrl with a letter goes through the control code that a plain terminal would send: 'q' becomes
  // 'Q', then 0x11, then Key::CtrlQ. The range ends at '[' because Ctrl-[ is Esc.
  const char letter = is_character(key) ? upper(character_of(key)) : '\0';
  return letter >= 'A' && letter <= '[' ? plain_key(control(letter)) : Key::Other;
}

Key with_alt(Key key) {
  if (key == key_of('1')) return Key::F1;
  if (key == key_of('2')) return Key::F2;
  if (key == key_of('3')) return Key::F3;
  if (key == key_of('0')) return Key::F10;
  return Key::Other;
}

Key with_shift(Key key) {
  if (key == Key::Tab) return Key::ShiftTab;
  if (is_character(key)) return key_of(upper(character_of(key)));
  return key == Key::Enter || key == Key::Backspace || key == Key::Esc ? key : Key::Other;
}

Key modified(Key key, unsigned parameter) {
  if (key == Key::None) return key;
  // The parameter is one more than the sum of the bits, and a missing one arrives as 0. So 5 means
  // Ctrl, and 69 means Ctrl with caps lock on, whose bit is masked out.
  switch ((std::max(parameter, 1U) - 1) & ~caps_and_num_lock) {
    case 0: return key;
    case shift: return with_shift(key);
    case alt:
    case alt | shift: return with_alt(key);  // some keyboards need Shift for their digits
    case ctrl: return with_ctrl(key);
    default: return Key::Other;
  }
}

// The last byte of ESC [ A or ESC O P.
Key lettered_key(char letter) {
  switch (letter) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'F': return Key::End;
    case 'H': return Key::Home;
    case 'P': return Key::F1;
    case 'Q': return Key::F2;
    case 'R': return Key::F3;
    case 'Z': return Key::ShiftTab;
    case 'E':
    case 'S': return Key::Other;
    default: return Key::None;
  }
}

// The number in ESC [ 5 ~.
Key numbered_key(unsigned number) {
  switch (number) {
    case 1:
    case 7: return Key::Home;
    case 2: return Key::Ins;
    case 3: return Key::Del;
    case 4:
    case 8: return Key::End;
    case 5: return Key::PgUp;
    case 6: return Key::PgDn;
    case 11: return Key::F1;
    case 12: return Key::F2;
    case 13: return Key::F3;
    case 21: return Key::F10;
    default: return number <= 34 ? Key::Other : Key::None;
  }
}

// A key named by its code point, as kitty and xterm's modifyOtherKeys do.
Key coded_key(unsigned code, unsigned modifiers) {
  constexpr unsigned pause = 57362;
  constexpr unsigned keypad_zero = 57399;
  constexpr std::string_view keypad_characters = "0123456789./*-+\r=,";
  constexpr std::array keypad_keys{Key::Left, Key::Right, Key::Up,  Key::Down, Key::PgUp,
                                   Key::PgDn, Key::Home,  Key::End, Key::Ins,  Key::Del};

  if (code == pause && modified(Key::Esc, modifiers) == Key::CtrlEsc) return Key::CtrlBreak;
  // Unsigned, so a code below keypad_zero wraps round to a huge number and fails both size checks.
  // 57417 is 18 past it, just beyond the 18 characters, and so becomes index 0 of keypad_keys,
  // Left.
  std::size_t keypad = code - keypad_zero;
  if (keypad < keypad_characters.size()) {
    return modified(plain_key(keypad_characters[keypad]), modifiers);
  }
  keypad -= keypad_characters.size();
  return modified(keypad < keypad_keys.size() ? keypad_keys[keypad] : plain_key(code), modifiers);
}

std::array<unsigned, 3> parameters_of(std::string_view text) {
  std::array<unsigned, 3> parameters{};
  for (unsigned& parameter : parameters) {
    // from_chars stops at a colon, so "97:65;5" gives 97 and 5; an absent number stays 0.
    std::from_chars(text.data(), text.data() + text.size(), parameter);
    const auto separator = text.find(';');
    if (separator == npos) break;
    text.remove_prefix(separator + 1);
  }
  return parameters;
}

Key sequence_key(std::string_view parameters, char last) {
  if (parameters.find_first_not_of("0123456789;:") != npos) return Key::None;
  const auto [number, modifiers, code] = parameters_of(parameters);
  switch (last) {
    case 'u': return coded_key(number, modifiers);
    case '^': return with_ctrl(numbered_key(number));  // rxvt
    case '~':
      // After 27 the modifiers come before the code: 27;5;13 is Ctrl with code 13, which is
      // Key::CtrlEnter.
      return number == 27 ? coded_key(code, modifiers) : modified(numbered_key(number), modifiers);
    // Lettered keys have 1 or nothing in front, so that modifiers can come second: 1;5H is
    // Ctrl-Home, given as CtrlPgUp.
    default: return number <= 1 ? modified(lettered_key(last), modifiers) : Key::None;
  }
}

// ESC [ or ESC O, then parameters, then a last byte.
DecodedKey decode_sequence(std::string_view bytes) {
  // This must come first, because the loop below would take the second [ for the last byte. A
  // fourth byte of A gives 11, which is F1.
  if (bytes.starts_with("\x1B[[")) {  // the Linux console's F1 to F5
    if (bytes.size() < 4) return {};
    return {numbered_key(11 + bytes[3] - 'A'), 4};
  }
  if (bytes.starts_with("\x1BOM")) return {Key::Enter, 3};  // on the keypad
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // The length stops short of this byte, so the key that it starts is decoded next.
    if (byte < ' ' || byte > '~') return {Key::None, i};  // broken off by another key
    if (byte >= '@') return {sequence_key(bytes.substr(2, i - 2), bytes[i]), i + 1};
  }
  return {};
}

// A terminal's report, which ends in BEL or in ESC and a backslash.
DecodedKey decode_report(std::string_view bytes) {
  const auto end = bytes.find_first_of("\a\x1B", 2);
  if (end == npos) return {};
  if (bytes[end] == '\a') return {Key::None, end + 1};
  // An ESC at the very end may be half of the closing pair, so it takes another byte to tell. If
  // no backslash follows, that ESC starts something new and is left in place.
  if (end + 1 == bytes.size()) return {};
  return {Key::None, bytes[end + 1] == '\\' ? end + 2 : end};
}

DecodedKey decode_character(std::string_view bytes) {
  const auto [code, length] = first_utf8_character(bytes);
  return {code ? plain_key(*code) : Key::Other, length};
}

DecodedKey decode_escaped(std::string_view bytes) {
  if (bytes.size() == 1) return {};
  switch (bytes[1]) {
    case '[':
    case 'O': return decode_sequence(bytes);
    case ']':
    case 'P':
    case '_': return decode_report(bytes);
    case '\t': return {Key::ShiftTab, 2};  // the Linux console
    default: break;
  }
  if (static_cast<unsigned char>(bytes[1]) < ' ') return {Key::Esc, 1};  // two keys in a hurry
  const auto [key, length] = decode_character(bytes.substr(1));
  // Alt is sent as ESC before the character: ESC 1 is F1 and takes two bytes.
  return length == 0 ? DecodedKey{} : DecodedKey{with_alt(key), length + 1};
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, bool complete) {
  const DecodedKey decoded = bytes[0] == escape ? decode_escaped(bytes) : decode_character(bytes);
  if (decoded.length > 0 || !complete) return decoded;
  // Nothing more will come, so a lone ESC was the key itself, and other unfinished bytes are
  // dropped together.
  return {bytes == "\x1B" ? Key::Esc : Key::None, bytes.size()};
}

}  // namespace tunebook
