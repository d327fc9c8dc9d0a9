#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/editor.h"

namespace tunebook {

struct TextOptions {
  bool capitals = false;
  bool insert = false;  // rather than overwrite, until the user presses Ins
};

// Edits a text field, or a memo box of several lines. An edit never shifts another line.
class TextEditor final : public Editor {
 public:
  TextEditor(std::string_view text, int width, TextOptions options);

  std::string text() const override;
  Point cursor() const override;
  bool press(Key key) override;

 private:
  bool on_last_line() const { return line_ + 1 == lines_.size(); }
  bool type(char character);
  bool go_to_line(std::size_t line);
  bool step_left();
  void step_right();
  void delete_character();

  std::vector<std::string> lines_;
  int width_;
  TextOptions options_;
  std::size_t line_ = 0;
  int place_ = 0;  // equals the width once the last place has been typed
};

}  // namespace tunebook
