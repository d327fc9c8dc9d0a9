#pragma once

struct screen;  // of curses

namespace tunebook {

// Holds the terminal in full-screen mode, and puts it back when destroyed or when a signal ends
// the program. Throws FatalError if there is no usable terminal.
class TtySession {
 public:
  TtySession();
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  // Tells curses if the window's size has changed, and says whether it had.
  static bool follow_resize();

 private:
  screen* screen_ = nullptr;
};

}  // namespace tunebook
