#pragma once

// Screens and listings as text, to compare with what a user should see.

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/terminal/grid.h"

namespace tunebook {

// In UTF-8, a line feed before each row and after the last, without trailing blanks: so that it
// equals a raw string whose picture starts on a line of its own.
std::string picture_of(const Grid& grid, Area area = Grid::whole);
// One row's text, without blanks at either end.
std::string text_at(const Grid& grid, Point start, int width);
// The text under the bar or in the field being edited, likewise.
std::string selected_text(const Grid& grid);
// Where a text first stands. Throws if it is nowhere.
Point find_text(const Grid& grid, std::string_view text);

// Expects the picture somewhere on the screen.
void expect_window(const Grid& grid, const std::string& picture);

// What a printer makes of these bytes: lines `first` to `last`, from 1, as a picture.
std::string printed_lines(std::string_view bytes, int first, int last);

MATCHER_P(Shows, text, "") {
  *result_listener << "which is" << picture_of(arg);
  return picture_of(arg).find(text) != std::string::npos;
}

void PrintTo(const Grid& grid, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Colour& colour, std::ostream* out);

}  // namespace tunebook
