/*
 * Turns screen cells and printer bytes into UTF-8 text that a test can compare. Cells are first
 * gathered as code page bytes, one per column, then searched or trimmed, and converted last, so
 * that a position in the string is still a column. The PrintTo functions at the end are what
 * GoogleTest calls to describe these types in its messages.
 */
#include "tests/support/pictures.h"

#include <stdexcept>
#include <vector>

#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace tunebook {
namespace {

std::string codes_at(const Grid& grid, Point start, int width) {
  std::string codes;
  Area{start.row, start.column, 1, width}.for_each_point(
      [&](Point at) { codes += grid.at(at).code; });
  return codes;
}

}  // namespace

std::string picture_of(const Grid& grid, Area area) {
  std::string picture = "\n";
  for (int row = area.row; row <= area.last_row(); ++row) {
    picture += to_utf8(trim_right(codes_at(grid, {row, area.column}, area.columns))) + "\n";
  }
  return picture;
}

std::string text_at(const Grid& grid, Point start, int width) {
  return to_utf8(trim_left(trim_right(codes_at(grid, start, width))));
}

std::string selected_text(const Grid& grid) {
  std::string codes;
  // Selected cells from different rows run together, with no line feed between them.
  Grid::whole.for_each_point([&](Point at) {
    if (grid.at(at).colour.selected) codes += grid.at(at).code;
  });
  return to_utf8(trim_left(trim_right(codes)));
}

Point find_text(const Grid& grid, std::string_view text) {
  for (int row = 1; row <= Grid::rows; ++row) {
    // The text is searched for in code page bytes: in UTF-8 an é before it would take two bytes
    // and shift the column. The result counts from 0 and the screen from 1.
    const auto column = codes_at(grid, {row, 1}, Grid::columns).find(from_utf8(text));
    if (column != std::string::npos) return {row, static_cast<int>(column) + 1};
  }
  throw std::runtime_error(std::string(text) + " is not on the screen:" + picture_of(grid));
}

void expect_window(const Grid& grid, const std::string& picture) {
  // The picture opens with a line feed. In "\nAB\nCD\n" the first row is "AB", and three line
  // feeds less one give two rows. The first row also sets the width compared, so it must be as
  // wide as the window.
  const std::string first_row = picture.substr(1, picture.find('\n', 1) - 1);
  const Point corner = find_text(grid, first_row);
  const int rows = static_cast<int>(std::ranges::count(picture, '\n')) - 1;
  EXPECT_EQ(picture_of(grid, {corner.row, corner.column, rows, width_of(from_utf8(first_row))}),
            picture);
}

std::string printed_lines(std::string_view bytes, int first, int last) {
  std::vector<std::string> lines(1);
  std::size_t column = 0;
  for (const char byte : bytes) {
    if (byte == '\r') {
      // A carriage return goes back without erasing, so "ABC\rX" prints as "XBC". A line feed
      // keeps the column, so "AB\nC" puts the C in the third column of the next line.
      column = 0;
    } else if (byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back().resize(std::max(lines.back().size(), column + 1), ' ');
      lines.back()[column++] = byte;
    }
  }
  std::string picture = "\n";
  for (int line = first; line <= last; ++line)
    picture += to_utf8(trim_right(lines.at(line - 1))) + "\n";
  return picture;
}

void PrintTo(const Grid& /*grid*/, std::ostream* out) { *out << "the screen"; }

void PrintTo(const Point& point, std::ostream* out) {
  *out << "row " << point.row << ", column " << point.column;
}

// The plus signs make a small integer print as a number and not as a character.
void PrintTo(const Colour& colour, std::ostream* out) {
  *out << +colour.ink << " on " << +colour.paper << (colour.selected ? ", selected" : "");
}

}  // namespace tunebook
