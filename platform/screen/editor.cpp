/*
 * Runs the dialogue of one entry field: show it, place the cursor, read a key, and repeat until a
 * key leads out of the field.
 */
#include "platform/screen/editor.h"

namespace tunebook {

Key Editor::accept(Window& window, Area field, Colour colour, const HotKeys& hot_keys) {
  for (;;) {
    show_field(window, field, text(), colour.as_selected());
    window.place_cursor(Point{field.row + cursor().row - 1, field.column + cursor().column - 1});
    const Key key = window.read_key_in(field);
    if (hot_keys.contains(key)) return key;
    // The editor comes before the switch so that a field of several lines can use Enter, Up and
    // Down itself; they leave the field when press() refuses them.
    if (press(key)) continue;
    switch (key) {
      case Key::Enter:
      case Key::Tab:
      case Key::Down: return Key::Enter;
      case Key::Up:
      case Key::ShiftTab: return Key::Up;
      case Key::Esc: return key;
      default: window.screen().beep();
    }
  }
}

void show_field(Window& window, Area field, std::string_view text, Colour colour) {
  for (int row = field.row; row <= field.last_row(); ++row) {
    window.put({row, field.column}, text.substr(0, field.columns), colour);
    // The text must fill all the field's places, since no more may be removed than is left.
    text.remove_prefix(field.columns);
  }
}

}  // namespace tunebook
