#pragma once

#include <string>

#include "platform/screen/hot_keys.h"
#include "platform/screen/window.h"

namespace tunebook {

// The editing of one entry field.
class Editor {
 public:
  virtual ~Editor() = default;

  // What the field shows: all its places, line after line.
  virtual std::string text() const = 0;
  // The cursor's place within the field.
  virtual Point cursor() const = 0;
  // Acts on a key; false if the key means nothing here, or what it types does not fit.
  virtual bool press(Key key) = 0;

  // Edits in `field` until the user is done there. Gives Enter when the field is completed, Esc
  // or Up when it is left backwards, or a hot key.
  Key accept(Window& window, Area field, Colour colour, const HotKeys& hot_keys);
};

// Shows a text in a field of one or more lines.
void show_field(Window& window, Area field, std::string_view text, Colour colour);

}  // namespace tunebook
