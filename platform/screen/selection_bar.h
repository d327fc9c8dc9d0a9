#pragma once

#include "platform/screen/hot_keys.h"
#include "platform/screen/window.h"

namespace tunebook {

// The bar that marks one row of a list. Rows count from 0 at the top of the list's area.
class SelectionBar {
 public:
  SelectionBar(Window& window, Area list) : window_(window), list_(list) {}

  // Waits for a key on a list whose first `filled` rows are in use. Gives Key::None if the key
  // only moved the bar. So Up and Down come back only from the edges of the page; Left comes
  // back as ShiftTab and Right as Tab.
  Key accept(int filled, const HotKeys& hot_keys);

  int row() const { return row_; }
  // From a row that is not in use, the bar starts on the first.
  void move_to(int row) { row_ = row; }

 private:
  Key step_up(Key key);
  Key step_down(Key key, int filled);

  Window& window_;
  Area list_;
  int row_ = 0;
};

}  // namespace tunebook
