/*
 * Draws the title screen in layers: the menu's box, the large framed box with its lettering, then
 * two smaller boxes on top, each with its shadow. The lettering is kept as text of full and half
 * blocks and is drawn at two half rows to a cell, which allows a shadow half a cell deep. Later
 * layers cover earlier ones, so the order of drawing matters.
 */
#include "database/start_up/title.h"

#include <array>
#include <string_view>

namespace tunebook {
namespace {

// Rows 6 to 23 and columns 5 to 78, inside the frame that draw_title puts around them. Its row
// count also sizes the array, so a line added to the lettering needs a matching change here.
constexpr Area lettering_area{6, 5, 18, 74};
constexpr std::array<std::u32string_view, lettering_area.rows> lettering{
    U" █████████████",
    U" █▀▀▀▀███▀▀▀▀█",
    U"      ███",
    U"      ███   ███   ███  ███▄████▄   ▄█████▄",
    U"      ███   ███   ███  ███▀ ▀███  ███   ███",
    U"      ███   ███   ███  ███   ███  █████████",
    U"      ███   ███   ███  ███   ███  ███",
    U"    ▄▄███▄▄ ████▄████  ███   ███  ▀███▄▄▄██",
    U"    ▀▀▀▀▀▀▀  ▀▀▀▀ ▀▀▀  ▀▀▀   ▀▀▀    ▀▀▀▀▀▀",
    U"",
    U"                 ███                                    ███",
    U"    █████████    ███                                    ███",
    U"    █▀▀▀▀▀▀▀█    ███▄█████▄   ▄████████▄   ▄████████▄   ███   ▄██▀",
    U"    █       █    ███▀  ▀███   ███▀  ▀███   ███▀  ▀███   ███ ▄██▀",
    U"    █       █    ███    ███   ███    ███   ███    ███   ██████▄",
    U"    █       █    ███▄  ▄███   ███▄  ▄███   ███▄  ▄███   ███ ▀███▄",
    U" ▄███    ▄███    ███▀█████▀   ▀████████▀   ▀████████▀   ███   ▀███▄",
    U"▀███▀   ▀███▀                              ▄▄▄▄▄▄▄▄▄▄",
};

// The lettering is drawn in half cells, which are about square. Both count from 0.
bool is_inked(int half_row, int column) {
  if (half_row < 0 || column < 0) return false;
  const std::u32string_view line = lettering[half_row / 2];
  const char32_t glyph = column < std::ssize(line) ? line[column] : U' ';
  return glyph == U'█' || glyph == (half_row % 2 == 0 ? U'▀' : U'▄');
}

Hue hue_at(int half_row, int column) {
  if (is_inked(half_row, column)) return LightGrey;
  // A point not inked itself is in shadow if the one a half row above and a column to the left is
  // inked, so the shadow falls down and to the right.
  return is_inked(half_row - 1, column - 1) ? Black : Blue;
}

void draw_lettering(Window& window) {
  lettering_area.for_each_point([&](Point point) {
    // Two half rows to a screen row: row 8 gives 4, so its cell shows half rows 4 and 5.
    const int half_row = 2 * (point.row - lettering_area.row);
    const Hue upper = hue_at(half_row, point.column - lettering_area.column);
    const Hue lower = hue_at(half_row + 1, point.column - lettering_area.column);
    const Area cell{point.row, point.column};
    // A cell has one foreground and one background, so two hues need a half block. The choice
    // keeps LightGrey in front and Blue behind: Black over LightGrey becomes a lower half block in
    // LightGrey on Black. Cells that are Blue throughout are left as they are.
    if (upper == lower) {
      if (upper != Blue) window.fill(cell, U'█', {upper, Blue});
    } else if (upper == LightGrey || lower == Blue) {
      window.fill(cell, U'▀', {upper, lower});
    } else {
      window.fill(cell, U'▄', {lower, upper});
    }
  });
}

}  // namespace

void draw_title(Window& window) {
  constexpr Colour shadow{Black, Blue};
  constexpr Colour frame_in_shadow{LightGrey, Black};

  window.draw_box({1, 2, 3, 77}, {White, Cyan}, White);
  window.fill({1, 79}, U'▄', shadow);
  window.fill({2, 79, 2, 1}, U'█', shadow);
  // The shadow lies one column right and half a row down, hence the half block at the top of
  // column 79 and the row of upper halves under the box.
  window.fill({4, 3, 1, 77}, U'▀', shadow);

  window.draw_box({5, 2, 20, 78}, window.colour(), White);
  draw_lettering(window);
  // The lettering's last row is 23, so the shadow of its feet falls on the frame in row 24. The
  // ink in columns 6 to 8, for example, shades 7 to 9. Recolouring keeps the frame's line, which a
  // fill would replace.
  for (const Area foot : {Area{24, 7, 1, 3}, Area{24, 15, 1, 3}, Area{24, 49, 1, 10}}) {
    window.recolour(foot, frame_in_shadow);
  }

  window.draw_box({5, 20, 3, 28}, {White, Cyan}, Yellow);
  window.put({6, 22}, "Press F1 for Help Anytime", Colour{White, Cyan});
  // Writes over the same two letters in yellow: "Press " takes six columns from 22, so F1 is at
  // 28.
  window.put({6, 28}, "F1", Colour{Yellow, Cyan});
  window.fill({6, 48, 2, 1}, U'█', shadow);
  window.fill({8, 21, 1, 28}, U'▀', shadow);

  window.draw_box({5, 49, 10, 30}, {White, Red}, Yellow);
  window.put({6, 51}, "Tunebook", Colour{White, Red});
  window.put({7, 51}, "Release 3.00", Colour{White, Red});
  window.put({9, 51}, "Quillmere", Colour{White, Red});
  window.fill({15, 50, 1, 29}, U'▀', shadow);
  // The red box ends at column 78, so its right shadow falls on the outer frame at 79 and is
  // recoloured for the same reason as the feet.
  window.recolour({6, 79, 10, 1}, frame_in_shadow);
}

}  // namespace tunebook
