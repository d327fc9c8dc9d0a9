#pragma once

#include <optional>
#include <string>

#include "platform/screen/editor.h"
#include "platform/values/decimal.h"

namespace tunebook {

// Edits a number in its picture. The first character typed replaces the value.
class NumberEditor final : public Editor {
 public:
  NumberEditor(Scaled value, Picture picture) : original_(value), picture_(picture) {}

  Scaled value() const;

  std::string text() const override;
  Point cursor() const override;
  bool press(Key key) override;

 private:
  bool type(char character);
  std::string original_as_typed() const;

  Scaled original_;
  Picture picture_;
  std::optional<std::string> typed_;  // none: untouched
};

}  // namespace tunebook
