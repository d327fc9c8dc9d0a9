#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/screen/screen.h"

namespace tunebook {

// A fixed text, in UTF-8. Without an ink of its own it takes the window's.
struct Label {
  int row;
  int column;
  std::string_view text;
  std::optional<Hue> ink;
};

// A horizontal line, such as that under a column's heading.
struct Rule {
  int row;
  int column;
  int length;
};

// A framed box with a drop shadow. Its last row and its last two columns are the shadow's.
struct WindowDesign {
  int rows;
  int columns;
  Colour colour;
  Hue frame;
  std::vector<int> dividers;  // rows
  std::vector<Rule> rules;
  std::vector<Label> labels;
  Hue shadow = LightGrey;
  std::optional<Area> cut_out;  // a bottom left corner that the box goes without
  std::optional<Point> corner;  // none: beside the area used last
};

// Where a pop-up of this size opens.
Point place_pop_up(int rows, int columns, Area used_last);

// A window for as long as it lives; then the screen shows again what lay beneath.
// Its points and areas count from its own top left corner.
class Window {
 public:
  Window(Screen& screen, const WindowDesign& design);
  Window(Screen& screen, Colour colour);  // the whole screen, blank
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Screen& screen() const { return screen_; }
  Colour colour() const { return colour_; }
  Point on_screen(Point point) const;
  Area on_screen(Area area) const;

  void put(Point start, std::string_view codes, Colour colour);
  void put(Point start, std::string_view codes, std::optional<Hue> ink = {});
  void put(const Label& label);
  void fill(Area area, char32_t glyph, Colour colour);
  void recolour(Area area, Colour colour);
  // A single-line frame around a blank inside.
  void draw_box(Area area, Colour inside, Hue frame);

  void place_cursor(std::optional<Point> point);
  // Waits for a key in this field, beside which a pop-up that the key calls will open.
  Key read_key_in(Area field);

 private:
  Window(Screen& screen, Point corner, int rows, int columns, Colour colour);
  void draw_shadow(Area box, Hue ink);
  void cut_out(Area box, Area corner, Hue frame, Hue shadow);

  Screen& screen_;
  Area area_;
  Colour colour_;
  Grid beneath_;
  Screen::Focus focus_beneath_;
};

}  // namespace tunebook
