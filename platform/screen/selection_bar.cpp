/*
 * Marks one row of a list while waiting for a key, and takes the mark off before acting on it. A
 * move within the page gives Key::None, and the caller calls accept() again; a move over the edge
 * gives the key back, so that the caller can turn the page.
 */
#include "platform/screen/selection_bar.h"

namespace tunebook {

Key SelectionBar::accept(int filled, const HotKeys& hot_keys) {
  if (row_ < 0 || row_ >= filled) row_ = 0;
  // Computed once per call, which is why every change of row_ below also returns.
  const Area bar{list_.row + row_, list_.column, 1, list_.columns};
  for (;;) {
    window_.recolour(bar, Colour{White, Black}.as_selected());
    const Key key = window_.read_key_in(bar);
    window_.recolour(bar, window_.colour());
    if (is_character(key) || hot_keys.contains(key)) return key;
    switch (key) {
      case Key::Up: return step_up(key);
      case Key::Left:
      case Key::ShiftTab: return step_up(Key::ShiftTab);
      case Key::Down: return step_down(key, filled);
      case Key::Right:
      case Key::Tab: return step_down(Key::Tab, filled);
      case Key::Home: row_ = 0; return Key::None;
      case Key::End: row_ = filled - 1; return Key::None;
      case Key::Enter:
      case Key::Esc:
      case Key::Backspace:
      case Key::Ins:
      case Key::Del:
      case Key::PgUp:
      case Key::PgDn:
      case Key::CtrlPgUp:
      case Key::CtrlPgDn: return key;
      default: window_.screen().beep();
    }
  }
}

Key SelectionBar::step_up(Key key) {
  if (row_ == 0) return key;
  --row_;
  return Key::None;
}

Key SelectionBar::step_down(Key key, int filled) {
  if (++row_ < filled) return Key::None;
  // Down from a full page leaves the bar on the bottom row for the next page. If 4 of 10 rows are
  // filled, row 9 is not in use, and accept() starts again on row 0.
  row_ = list_.rows - 1;
  return key;
}

}  // namespace tunebook
