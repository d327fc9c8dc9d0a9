/*
 * Edits a number as a string of typed characters, kept apart from the original value until the
 * user changes something. The value and the text shown are both derived from that string, so each
 * accepted key reformats the whole field.
 */
#include "platform/screen/number_editor.h"

#include <algorithm>

#include "platform/values/text.h"

namespace tunebook {

Scaled NumberEditor::value() const {
  return typed_ ? parse_decimal(*typed_, picture_.places) : original_;
}

std::string NumberEditor::text() const { return format_decimal(value(), picture_); }

Point NumberEditor::cursor() const {
  const auto point = typed_ ? typed_->find('.') : std::string::npos;
  if (point == std::string::npos) return {1, picture_.digits};
  // Before a point is typed the cursor stays on the last digit, and afterwards it follows the
  // decimals. With 3 digits in the picture, "12." gives column 3 + 1 + 1 = 5.
  return {1, std::min(picture_.digits + width_of(typed_->substr(point)) + 1, picture_.width())};
}

bool NumberEditor::press(Key key) {
  if (is_character(key)) return type(character_of(key));
  if (key == Key::Del) {
    typed_.emplace();
  } else if (key == Key::Backspace) {
    // Backspace works on the untouched value too: 12.50 becomes "12.5", and then "12.".
    if (!typed_) typed_ = original_as_typed();
    if (!typed_->empty()) typed_->pop_back();
  } else {
    return false;
  }
  return true;
}

bool NumberEditor::type(char character) {
  std::string typed = typed_.value_or("");
  const auto point = typed.find('.');
  const bool in_places = point != std::string::npos;
  if (character >= '0' && character <= '9') {
    // Digits before and after the point have separate limits, and leading zeros count.
    const int used = width_of(in_places ? typed.substr(point + 1) : typed);
    if (used == (in_places ? picture_.places : picture_.digits)) return false;
    typed += character;
  } else if (character == '.' && !in_places && picture_.places > 0) {
    typed += character;
  } else if (character != ' ' || !typed.empty()) {  // a blank first leaves the field blank
    return false;
  }
  // Stored only now, so a refused first character leaves the original value untouched.
  typed_ = typed;
  return true;
}

// The shortest way to type the original value; nothing if it cannot be typed.
std::string NumberEditor::original_as_typed() const {
  std::string typed(trim_left(format_decimal(original_, picture_)));
  // type() accepts neither of these characters, so such a value cannot be edited further and
  // Backspace starts from nothing.
  if (typed.find_first_of("*-") != std::string::npos) return "";
  if (picture_.places > 0) {
    // "12.50" becomes "12.5", and "12.00" becomes "12." and then "12". Without places this would
    // wrongly turn 120 into 12.
    typed.erase(typed.find_last_not_of('0') + 1);
    if (typed.ends_with('.')) typed.pop_back();
  }
  return typed;
}

}  // namespace tunebook
