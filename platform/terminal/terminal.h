#pragma once

#include <chrono>
#include <optional>

#include "platform/terminal/grid.h"
#include "platform/terminal/key.h"

namespace tunebook {

// The user's display and keyboard. Reading throws ProgramEnded once the keyboard is gone.
class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void show(const Grid& grid, std::optional<Point> cursor) = 0;
  virtual void beep() = 0;

  // The next key, or Key::None if there was none within `patience`.
  virtual Key wait_for_key(std::chrono::milliseconds patience) = 0;
  // A key that has been pressed already, or Key::None.
  virtual Key poll_key() = 0;
};

}  // namespace tunebook
