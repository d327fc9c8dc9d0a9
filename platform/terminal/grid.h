#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tunebook {

// The sixteen colours of the PC text screen.
enum Hue : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

struct Colour {
  Hue ink = LightGrey;
  Hue paper = Black;
  bool selected = false;  // a bar or the field being edited: must show even without colours

  Colour as_selected() const { return {ink, paper, true}; }
  bool operator==(const Colour&) const = default;
};

// Rows and columns count from 1.
struct Point {
  int row = 1;
  int column = 1;

  bool operator==(const Point&) const = default;
};

struct Area {
  int row = 1;
  int column = 1;
  int rows = 1;
  int columns = 1;

  int last_row() const { return row + rows - 1; }
  int last_column() const { return column + columns - 1; }

  template <typename Visit>
  void for_each_point(Visit visit) const {
    for (int r = row; r <= last_row(); ++r) {
      for (int c = column; c <= last_column(); ++c) visit(Point{r, c});
    }
  }
};

struct Cell {
  char code = ' ';  // code page 437
  Colour colour;

  bool operator==(const Cell&) const = default;
};

// What the screen shows. Everything drawn must lie within it.
class Grid {
 public:
  static constexpr int rows = 25;
  static constexpr int columns = 80;
  static constexpr Area whole{1, 1, rows, columns};

  Cell& at(Point point) { return cells_.at(point.row - 1).at(point.column - 1); }
  const Cell& at(Point point) const { return cells_.at(point.row - 1).at(point.column - 1); }

  void write(Point start, std::string_view codes, Colour colour);
  void fill(Area area, Cell cell);
  void recolour(Area area, Colour colour);
  void copy(Area area, const Grid& source);

 private:
  std::array<std::array<Cell, columns>, rows> cells_{};
};

}  // namespace tunebook
