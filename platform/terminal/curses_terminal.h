/*
 * A Terminal that draws with curses and reads its keys from standard input, keeping what it last
 * showed.
 */
#pragma once

#include <map>
#include <utility>

#include "platform/terminal/keyboard.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/tty_session.h"

namespace tunebook {

// The real terminal, with the grid centred in its window.
class CursesTerminal final : public Terminal {
 public:
  void show(const Grid& grid, std::optional<Point> cursor) override;
  void beep() override;
  Key wait_for_key(std::chrono::milliseconds patience) override;
  Key poll_key() override;

 private:
  void draw();
  void draw_cell(int y, int x, const Cell& cell);
  short colour_pair(short ink, short paper);

  TtySession session_;
  Keyboard keyboard_;
  // Kept from the last show(), for redrawing when the window is resized.
  Grid grid_;
  std::optional<Point> cursor_;
  // From ink and paper, as curses numbers the colours, to the number of their pair.
  std::map<std::pair<short, short>, short> colour_pairs_;
};

}  // namespace tunebook
