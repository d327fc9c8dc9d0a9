#pragma once

#include <chrono>
#include <string>

#include "platform/terminal/key.h"

namespace tunebook {

// Turns the bytes of standard input into keys.
class Keyboard {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // Waits until `deadline` at most. Gives Key::None earlier if the window is resized.
  // Throws ProgramEnded when the input ends.
  Key read(Time deadline);

 private:
  Key take_key();
  Time end_of_sequence() const;
  bool receive(Time deadline);

  std::string pending_;
  Time last_arrival_;
};

}  // namespace tunebook
