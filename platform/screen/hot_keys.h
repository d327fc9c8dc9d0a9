#pragma once

#include <algorithm>
#include <vector>

#include "platform/terminal/key.h"

namespace tunebook {

// The keys that end the editing of any field at once: Ctrl-Enter, Ctrl-Esc and those added.
class HotKeys {
 public:
  void add(Key key) { keys_.push_back(key); }
  bool contains(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

 private:
  std::vector<Key> keys_{Key::CtrlEnter, Key::CtrlEsc};
};

}  // namespace tunebook
