/*
 * Draws windows on the shared grid and puts back what they covered. A window copies the grid and
 * the focus when it opens and restores them when it closes, so windows must close in the reverse
 * order of opening. Callers count rows and columns from 1 within the window, and on_screen() turns
 * them into screen positions before the grid is touched.
 */
#include "platform/screen/window.h"

#include "platform/values/code_page.h"

namespace tunebook {

// Prefers the place below and to the right of the area used last, then above or to the left, and
// otherwise centres; rows and columns are settled separately. On 25 rows, a pop-up of 6 goes to
// row 11 if row 10 was used. For row 22, 28 is too far down, so it takes rows 16 to 21.
Point place_pop_up(int rows, int columns, Area used_last) {
  Point corner{(Grid::rows - rows) / 2 + 1, (Grid::columns - columns) / 2 + 1};
  if (used_last.row + rows <= Grid::rows) {
    corner.row = used_last.row + 1;
  } else if (used_last.row > rows) {
    corner.row = used_last.row - rows;
  }
  if (used_last.last_column() + columns <= Grid::columns) {
    corner.column = used_last.last_column() + 1;
  } else if (used_last.column >= columns) {
    corner.column = used_last.column - columns + 1;
  }
  return corner;
}

Window::Window(Screen& screen, Point corner, int rows, int columns, Colour colour)
    : screen_(screen),
      area_{corner.row, corner.column, rows, columns},
      colour_(colour),
      beneath_(screen.grid()),
      focus_beneath_(screen.focus()) {
  screen.focus().colour = colour;
  screen.focus().cursor.reset();
  // A key that led to this window must not be taken for one pressed in it.
  screen.forget_last_key();
}

Window::Window(Screen& screen, Colour colour)
    : Window(screen, {}, Grid::rows, Grid::columns, colour) {
  fill(Grid::whole, U' ', colour);
}

Window::Window(Screen& screen, const WindowDesign& design)
    : Window(screen,
             design.corner.value_or(
                 place_pop_up(design.rows, design.columns, screen.focus().used_last)),
             design.rows, design.columns, design.colour) {
  // The last row and the last two columns are left for the shadow: a window of 6 by 52 has a box
  // of 5 by 50.
  const Area box{1, 1, design.rows - 1, design.columns - 2};
  const Colour frame{design.frame, colour_.paper};
  // The shadow's area overlaps the box, so it must come first and be painted over.
  draw_shadow(box, design.shadow);
  draw_box(box, colour_, design.frame);
  for (const int row : design.dividers) {
    fill({row, 1}, U'├', frame);
    fill({row, 2, 1, box.columns - 2}, U'─', frame);
    fill({row, box.columns}, U'┤', frame);
  }
  for (const Rule& rule : design.rules) fill({rule.row, rule.column, 1, rule.length}, U'─', frame);
  if (design.cut_out) cut_out(box, *design.cut_out, design.frame, design.shadow);
  for (const Label& label : design.labels) put(label);
}

Window::~Window() {
  screen_.grid().copy(area_, beneath_);
  screen_.focus() = focus_beneath_;
}

Point Window::on_screen(Point point) const {
  return {area_.row + point.row - 1, area_.column + point.column - 1};
}

Area Window::on_screen(Area area) const {
  const Point corner = on_screen(Point{area.row, area.column});
  return {corner.row, corner.column, area.rows, area.columns};
}

void Window::put(Point start, std::string_view codes, Colour colour) {
  screen_.grid().write(on_screen(start), codes, colour);
}

void Window::put(Point start, std::string_view codes, std::optional<Hue> ink) {
  put(start, codes, Colour{ink.value_or(colour_.ink), colour_.paper});
}

void Window::put(const Label& label) {
  // Labels are UTF-8 and need converting, while the other put() functions take codes of the code
  // page.
  put({label.row, label.column}, from_utf8(label.text), label.ink);
}

void Window::fill(Area area, char32_t glyph, Colour colour) {
  // The glyph must exist in the code page, since value() has nothing to give otherwise.
  screen_.grid().fill(on_screen(area), {code_of(glyph).value(), colour});
}

void Window::recolour(Area area, Colour colour) {
  screen_.grid().recolour(on_screen(area), colour);
}

void Window::draw_box(Area area, Colour inside, Hue frame) {
  const Colour line{frame, inside.paper};
  // Paints from the outside in, each fill covering the middle of the one before, so that just a
  // thin edge of each line remains. The corners come last.
  fill(area, U'─', line);
  fill({area.row + 1, area.column, area.rows - 2, area.columns}, U'│', line);
  fill({area.row + 1, area.column + 1, area.rows - 2, area.columns - 2}, U' ', inside);
  fill({area.row, area.column}, U'┌', line);
  fill({area.row, area.last_column()}, U'┐', line);
  fill({area.last_row(), area.column}, U'└', line);
  fill({area.last_row(), area.last_column()}, U'┘', line);
}

void Window::draw_shadow(Area box, Hue ink) {
  // Changes colours and not characters, so the text beneath still shows in the shadow.
  recolour({box.row + 1, box.column + 2, box.rows, box.columns}, {ink, Black});
}

// The frame and the shadow step around the corner.
void Window::cut_out(Area box, Area corner, Hue frame, Hue shadow) {
  const Colour line{frame, colour_.paper};
  // The corner must start in column 1 and end on the box's last row. For a box of 10 rows and a
  // corner of 3 by 10 at row 8, top is 7 and side is 11.
  const int top = corner.row - 1;
  const int side = corner.last_column() + 1;
  screen_.grid().copy(on_screen(corner), beneath_);
  // Removes the shadow below the corner as well. It goes one column past the new side, because the
  // shadow that remains starts two columns to the right of it.
  screen_.grid().copy(on_screen(Area{box.rows + 1, 1, 1, side + 1}), beneath_);
  // The new bottom edge casts its own shadow on the row below, also two columns in.
  recolour({corner.row, 3, 1, corner.columns - 2}, {shadow, Black});
  fill({top, 1, 1, side}, U'─', line);
  fill({top, side, corner.rows, 1}, U'│', line);
  fill({top, 1}, U'└', line);
  fill({top, side}, U'┐', line);
  fill({box.rows, side}, U'└', line);
}

void Window::place_cursor(std::optional<Point> point) {
  screen_.focus().cursor = point ? std::optional(on_screen(*point)) : std::nullopt;
}

Key Window::read_key_in(Area field) {
  // Recorded before the wait, so that a pop-up opened by this key is placed beside the field.
  screen_.focus().used_last = on_screen(field);
  return screen_.read_key();
}

}  // namespace tunebook
