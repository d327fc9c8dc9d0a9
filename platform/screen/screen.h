#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/terminal/terminal.h"

namespace tunebook {

// The 80x25 screen and its keyboard. What is drawn reaches the terminal at the next wait for a key.
class Screen {
 public:
  // What each window has for itself, and hands back to the one beneath when it closes.
  struct Focus {
    Colour colour;
    std::optional<Point> cursor;
    Area used_last = Grid::whole;  // the next pop-up opens beside it
  };

  explicit Screen(Terminal& terminal) : terminal_(terminal) {}

  Grid& grid() { return grid_; }
  Focus& focus() { return focus_; }

  // These use the colour of the window on top, and their area becomes the one used last.
  void write(Point start, std::string_view codes);
  void blank(Area area);
  void scroll(Area area, int lines);  // up if positive

  void refresh();
  void beep() { terminal_.beep(); }

  // Waits for a key. Ctrl-Break is dealt with on the way, and never returned.
  Key read_key();
  // The key that read_key() would give without waiting, or Key::None.
  Key waiting_key();
  // The key read last; it outlives the procedure that read it. Opening a window forgets it.
  Key last_key() const { return last_key_; }
  void forget_last_key() { last_key_ = Key::None; }

  // For long work to call as often as it likes: shows progress and notices Ctrl-Break.
  void keep_alive();

  // Called at this interval while a key is awaited.
  void set_idle_procedure(std::chrono::seconds interval, std::function<void()> procedure);
  // For whoever awaits something other than a key to call often: runs that procedure when due.
  void idle();

  // The stop box: returns if the user goes on, and throws ProgramEnded if not.
  void stop(std::string_view message);

 private:
  Key next_key();
  void notice_break();

  Terminal& terminal_;
  Grid grid_;
  Focus focus_;
  std::deque<Key> typed_ahead_;
  Key last_key_ = Key::None;
  std::chrono::milliseconds idle_interval_ = std::chrono::hours(1);
  std::function<void()> idle_procedure_;
  std::chrono::steady_clock::time_point next_sign_of_life_;
  std::chrono::steady_clock::time_point next_idle_call_;
};

}  // namespace tunebook
