/*
 * Plays a typed script back as key presses and keeps the last screen shown. type() appends to a
 * queue of keys, each marked by whether it is already waiting when the program polls. wait_for_key
 * takes the next key whatever its mark, while poll_key takes one that is marked and otherwise
 * reports none.
 */
#include "tests/support/scripted_terminal.h"

#include <map>

#include "platform/values/code_page.h"

namespace tunebook {
namespace {

Key key_named(std::string_view name) {
  // clang-format off
  static const std::map<std::string_view, Key> keys{
      {"Enter", Key::Enter}, {"Esc", Key::Esc}, {"Tab", Key::Tab}, {"Shift-Tab", Key::ShiftTab},
      {"Backspace", Key::Backspace}, {"Ins", Key::Ins}, {"Del", Key::Del},
      {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
      {"Home", Key::Home}, {"End", Key::End}, {"PgUp", Key::PgUp}, {"PgDn", Key::PgDn},
      {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F10", Key::F10}, {"F5", Key::Other},
      {"Ctrl-Enter", Key::CtrlEnter}, {"Ctrl-Esc", Key::CtrlEsc}, {"Ctrl-Q", Key::CtrlQ},
      {"Ctrl-PgUp", Key::CtrlPgUp}, {"Ctrl-PgDn", Key::CtrlPgDn}, {"Ctrl-Break", Key::CtrlBreak},
      {"Idle", Key::None},
  };
  // clang-format on
  return keys.at(name);
}

}  // namespace

void ScriptedTerminal::type(std::string_view script) {
  const std::string codes = from_utf8(script);
  bool in_braces = false;
  bool is_early = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == '{' || codes[i] == '}') {
      in_braces = codes[i] == '{';
      is_early = false;
      continue;
    }
    Key key = key_of(codes[i]);
    if (codes[i] == '<') {
      const std::size_t end = codes.find('>', i);
      key = key_named(codes.substr(i + 1, end - i - 1));
      i = end;
    }
    keys_.push_back({key, is_early});
    // The first key in braces has to be waited for and the rest are early: in "{ab}c" only b is
    // early, since the closing brace resets the mark before c.
    is_early = in_braces;
  }
}

void ScriptedTerminal::show(const Grid& shown, std::optional<Point> shown_cursor) {
  grid = shown;
  cursor = shown_cursor;
  // Called after the screen and cursor are stored, so the hook sees the new ones.
  if (on_show) on_show();
}

Key ScriptedTerminal::wait_for_key(std::chrono::milliseconds /*patience*/) {
  // The hook comes before the test for an empty queue, so that keys it types still count.
  if (on_wait) on_wait();
  if (keys_.empty()) throw OutOfKeys();
  return take();
}

Key ScriptedTerminal::poll_key() {
  return !keys_.empty() && keys_.front().is_early ? take() : Key::None;
}

Key ScriptedTerminal::take() {
  const Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

}  // namespace tunebook
