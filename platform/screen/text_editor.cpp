/*
 * Edits text cut into lines of equal width, with the cursor kept as a line and a place in it. Each
 * edit leaves its line exactly as long as it was, so text() can simply join the lines. Keys that
 * find no room are refused, and Editor::accept() then leaves the field or beeps.
 */
#include "platform/screen/text_editor.h"

#include <algorithm>

#include "platform/values/text.h"

namespace tunebook {

TextEditor::TextEditor(std::string_view text, int width, TextOptions options)
    : width_(width), options_(options) {
  // The text must be a whole number of lines long, and not empty, because the other methods index
  // the current line: 120 characters at width 40 give 3 lines.
  for (; !text.empty(); text.remove_prefix(width)) lines_.emplace_back(text.substr(0, width));
}

std::string TextEditor::text() const {
  std::string text;
  for (const std::string& line : lines_) text += line;
  return text;
}

Point TextEditor::cursor() const {
  return {static_cast<int>(line_) + 1, std::min(place_ + 1, width_)};
}

bool TextEditor::press(Key key) {
  if (is_character(key)) return type(character_of(key));
  switch (key) {
    case Key::Enter:
    case Key::Down: return !on_last_line() && go_to_line(line_ + 1);
    case Key::Up: return line_ > 0 && go_to_line(line_ - 1);
    case Key::Left:
      // After the last place has been typed, the cursor already shows on that place. At width 10,
      // place 10 becomes 9 here, and step_left() makes it 8.
      place_ = cursor().column - 1;
      step_left();
      break;
    case Key::Right: step_right(); break;
    case Key::Home: place_ = 0; break;
    case Key::End: place_ = width_of(trim_right(lines_[line_])); break;
    case Key::Ins: options_.insert = !options_.insert; break;
    case Key::Del: delete_character(); break;
    case Key::Backspace:
      // Here the place is not adjusted first: from 10 it goes to 9, so the character just typed is
      // deleted.
      if (step_left()) delete_character();
      break;
    default: return false;
  }
  return true;
}

bool TextEditor::type(char character) {
  if (place_ == width_ && (on_last_line() || !go_to_line(line_ + 1))) return false;
  std::string& line = lines_[line_];
  if (options_.insert) {
    // The shift drops the last character, so it must be a blank. With "ab  ", X at place 1 gives
    // "aab " and then "aXb ".
    if (line.back() != ' ') return false;
    std::shift_right(line.begin() + place_, line.end(), 1);
  }
  line[place_++] = options_.capitals ? upper(character) : character;
  return true;
}

bool TextEditor::go_to_line(std::size_t line) {
  line_ = line;
  place_ = 0;
  return true;
}

bool TextEditor::step_left() {
  if (place_ == 0) {
    if (line_ == 0) return false;
    --line_;
    // One past the end, so that the decrement below lands on the last place of the line above.
    place_ = width_;
  }
  --place_;
  return true;
}

void TextEditor::step_right() {
  if (place_ + 1 < width_) {
    ++place_;
  } else if (!on_last_line()) {
    go_to_line(line_ + 1);
  }
}

// Past the last place, the cursor still shows on it: so that is what the user means.
void TextEditor::delete_character() {
  place_ = std::min(place_, width_ - 1);
  // The blank added at the end keeps the line at its full width.
  lines_[line_].erase(place_, 1).push_back(' ');
}

}  // namespace tunebook
