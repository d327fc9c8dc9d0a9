/*
 * Puts the grid on the real screen and fetches keys. show() keeps a copy of the grid and cursor
 * and draws them; wait_for_key() draws that same copy again when the window has been resized, so
 * the caller need not show it anew. Drawing centres the grid and turns each cell's colours into
 * what the terminal offers: 256 colours, eight with bold, or reverse video.
 */
#include "platform/terminal/curses_terminal.h"

#include <curses.h>

#include <algorithm>
#include <array>

#include "platform/values/code_page.h"
#include "platform/values/endings.h"

namespace tunebook {
namespace {

// Themes redefine the first sixteen of a terminal's 256 colours, but not these.
constexpr std::array<short, 16> fixed_colours{16,  19, 34, 37, 124, 127, 130, 248,
                                              240, 63, 83, 87, 203, 207, 227, 231};
// In the order of Hue, whose value modulo 8 is the index: Yellow, 14, gives 6, COLOR_YELLOW.
constexpr std::array<short, 8> basic_colours{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The bottom row holds only the clock and shadows, so a window of 24 rows will do.
bool too_small() { return LINES < Grid::rows - 1 || COLS < Grid::columns; }

}  // namespace

void CursesTerminal::show(const Grid& grid, std::optional<Point> cursor) {
  grid_ = grid;
  cursor_ = cursor;
  draw();
}

void CursesTerminal::beep() { ::beep(); }

// Reads at least once even with no patience, which poll_key() relies on. A resize ends a read
// early with Key::None, and the loop then goes round again until the deadline.
Key CursesTerminal::wait_for_key(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  do {
    const Key key = keyboard_.read(deadline);
    if (TtySession::follow_resize()) draw();
    // Keys must not act on a screen that cannot be seen.
    if (key != Key::None && !too_small()) return key;
    if (key == Key::CtrlBreak) throw ProgramEnded();
  } while (std::chrono::steady_clock::now() < deadline);
  return Key::None;
}

Key CursesTerminal::poll_key() { return wait_for_key({}); }

void CursesTerminal::draw() {
  erase();
  if (too_small()) {
    curs_set(0);
    mvaddstr(0, 0, "Please enlarge this window to at least 80 columns by 24 rows.");
    refresh();
    return;
  }

  const int top = std::max(LINES - Grid::rows, 0) / 2 - 1;
  const int left = (COLS - Grid::columns) / 2 - 1;
  Area{1, 1, std::min(LINES, Grid::rows), Grid::columns}.for_each_point(
      [&](Point point) { draw_cell(top + point.row, left + point.column, grid_.at(point)); });
  if (cursor_) move(top + cursor_->row, left + cursor_->column);
  curs_set(cursor_ ? 1 : 0);
  refresh();
}

void CursesTerminal::draw_cell(int y, int x, const Cell& cell) {
  const auto [ink, paper, selected] = cell.colour;
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (COLORS == 256) {
    pair = colour_pair(fixed_colours[ink], fixed_colours[paper]);
  } else if (COLORS >= 8) {
    pair = colour_pair(basic_colours[ink % 8], basic_colours[paper % 8]);
    if (ink >= DarkGrey) attributes = A_BOLD;
  } else if (selected) {
    attributes = A_REVERSE;
  }

  const std::array<wchar_t, 2> text{static_cast<wchar_t>(glyph_of(cell.code)), L'\0'};
  cchar_t character{};
  setcchar(&character, text.data(), attributes, pair, nullptr);
  mvadd_wch(y, x, &character);
}

// A pair of colours gets its number at first use, from 1 up, since curses keeps pair 0 for the
// default colours.
short CursesTerminal::colour_pair(short ink, short paper) {
  const auto next = static_cast<short>(colour_pairs_.size() + 1);
  const auto [entry, is_new] = colour_pairs_.try_emplace({ink, paper}, next);
  if (is_new) init_pair(next, ink, paper);
  return entry->second;
}

}  // namespace tunebook
