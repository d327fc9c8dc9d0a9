/*
 * Paints the converter's window once, in the constructor; after that show_work rewrites a single
 * ten-character field in it.
 */
#include "converter/progress_screen.h"

#include "platform/values/text.h"

namespace tunebook {
namespace {

constexpr Colour box_colour{White, Red};

}  // namespace

ProgressScreen::ProgressScreen(Screen& screen, const std::string& release_level)
    : window_(screen, Colour{White, Blue}) {
  // The shadow lies one row lower and two columns further right, and must come first, as the box
  // then covers the rest of it.
  window_.fill({5, 27, 13, 32}, U'█', {Black, Blue});
  window_.draw_box({4, 25, 13, 32}, box_colour, White);
  const auto line = [this](int row, std::string_view text) {
    window_.put({row, 26}, centre(text, 30), box_colour);
  };
  line(6, "Quillmere");
  line(7, "Tunebook  Release 2.25");
  line(9, "Data Files Converter");
  line(11, "Converting Files Structure");
  line(12, "for Tunebook Rel. " + release_level);
  window_.put({14, 28}, "Now Working on", box_colour);
}

void ProgressScreen::show_work(std::string_view work) {
  // Justified to the full ten columns, so a short text also overwrites a longer one before it.
  window_.put({14, 44}, right_justify(work, 10), box_colour);
}

}  // namespace tunebook
