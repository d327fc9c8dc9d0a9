#pragma once

#include <cstdint>

namespace tunebook {

// A key of the keyboard. The values 32 to 254 are the characters of code page 437.
enum class Key : std::uint16_t {
  None = 0,
  Enter = 256,
  Esc,
  Tab,
  ShiftTab,
  Backspace,
  Ins,
  Del,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  F1,
  F2,
  F3,
  F10,
  CtrlEnter,
  CtrlEsc,
  CtrlPgUp,
  CtrlPgDn,
  CtrlQ,
  CtrlBreak,
  Other,  // any key without a use
};

constexpr Key key_of(char character) {
  return static_cast<Key>(static_cast<unsigned char>(character));
}
constexpr bool is_character(Key key) { return key >= key_of(' ') && key <= key_of('\xFE'); }
constexpr char character_of(Key key) { return static_cast<char>(key); }

}  // namespace tunebook
