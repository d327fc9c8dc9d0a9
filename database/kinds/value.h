#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/kinds/tunebook.h"
#include "platform/screen/window.h"

namespace tunebook {

// Something that a window shows or a listing prints, worked out afresh each time.
class Value {
 public:
  using Source = std::function<std::string(Tunebook&)>;

  Value(const char* text);
  Value(const Field& field);  // from its file's buffer
  explicit Value(Source source) : source_(std::move(source)) {}

  std::string operator()(Tunebook& app) const { return source_(app); }

 private:
  Source source_;
};

Value form_message();
Value page_number();
Value todays_date();
Value in_brackets(const Value& value);

// A value at its place. Without an ink of its own it takes the window's.
struct Item {
  int row;
  int column;
  Value value;
  std::optional<Hue> ink;
};

void show_items(Tunebook& app, Window& window, const std::vector<Item>& items);

}  // namespace tunebook
