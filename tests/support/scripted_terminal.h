#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/terminal/terminal.h"

namespace tunebook {

class OutOfKeys : public std::runtime_error {
 public:
  OutOfKeys() : std::runtime_error("the program waits for a key, but the script has ended") {}
};

// A patient user, who presses a key only when the program waits for one.
//
// In a script, <Enter> is that key and <Idle> lets the idle interval pass. Keys in {braces} are
// pressed in one go, so that all but the first are already waiting.
class ScriptedTerminal final : public Terminal {
 public:
  void type(std::string_view script);
  bool has_keys() const { return !keys_.empty(); }

  void show(const Grid& shown, std::optional<Point> shown_cursor) override;
  void beep() override { ++beeps; }
  Key wait_for_key(std::chrono::milliseconds patience) override;
  Key poll_key() override;

  Grid grid;
  std::optional<Point> cursor;
  int beeps = 0;
  std::function<void()> on_show;
  std::function<void()> on_wait;  // may type more

 private:
  struct Press {
    Key key;
    bool is_early;
  };
  Key take();

  std::deque<Press> keys_;
};

}  // namespace tunebook
