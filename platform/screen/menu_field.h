#pragma once

#include <vector>

#include "platform/screen/hot_keys.h"
#include "platform/screen/window.h"

namespace tunebook {

// A row of items, with a bar on one of them.
class MenuField {
 public:
  MenuField(Window& window, std::vector<Label> items, Colour normal, Colour bar);

  // Lets the user move the bar. Gives Enter when an item is chosen, Esc, or a hot key.
  Key accept(const HotKeys& hot_keys);

  int item() const { return item_; }  // from 0
  void restart() { item_ = 0; }

 private:
  void paint(const Label& item, Colour colour);
  void move_bar(Key key);

  Window& window_;
  std::vector<Label> items_;
  Colour normal_;
  Colour bar_;
  int item_ = 0;
};

}  // namespace tunebook
