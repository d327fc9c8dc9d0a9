/*
 * Changes cells through at(), which throws std::out_of_range for a point outside the grid, so a
 * text or area that overruns stops there with the cells before it already changed.
 */
#include "platform/terminal/grid.h"

namespace tunebook {

void Grid::write(Point start, std::string_view codes, Colour colour) {
  for (const char code : codes) at({start.row, start.column++}) = {code, colour};
}

void Grid::fill(Area area, Cell cell) {
  area.for_each_point([&](Point point) { at(point) = cell; });
}

void Grid::recolour(Area area, Colour colour) {
  area.for_each_point([&](Point point) { at(point).colour = colour; });
}

void Grid::copy(Area area, const Grid& source) {
  area.for_each_point([&](Point point) { at(point) = source.at(point); });
}

}  // namespace tunebook
