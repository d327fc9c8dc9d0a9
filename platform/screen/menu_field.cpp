/*
 * Shows a row of items and moves a bar over them until a key ends the choice. The bar is painted
 * just for the wait, so accept() leaves the items in their normal colour, while the chosen index
 * stays for item() and the next call.
 */
#include "platform/screen/menu_field.h"

#include <utility>

#include "platform/values/text.h"

namespace tunebook {

MenuField::MenuField(Window& window, std::vector<Label> items, Colour normal, Colour bar)
    : window_(window), items_(std::move(items)), normal_(normal), bar_(bar.as_selected()) {
  for (const Label& item : items_) paint(item, normal_);
}

Key MenuField::accept(const HotKeys& hot_keys) {
  for (;;) {
    const Label& item = items_[item_];
    paint(item, bar_);
    const Key key = window_.read_key_in({item.row, item.column, 1, width_of(item.text)});
    paint(item, normal_);
    if (key == Key::Enter || key == Key::Down) return Key::Enter;
    if (key == Key::Esc || hot_keys.contains(key)) return key;
    move_bar(key);
  }
}

void MenuField::paint(const Label& item, Colour colour) {
  window_.put({item.row, item.column}, item.text, colour);
}

void MenuField::move_bar(Key key) {
  const int count = static_cast<int>(items_.size());
  switch (key) {
    case Key::Right:
    case Key::Tab: item_ = (item_ + 1) % count; return;
    case Key::Left:
    // Adding the count keeps the remainder from going negative: from item 0 of 4, (0 + 4 - 1) % 4
    // gives 3.
    case Key::ShiftTab: item_ = (item_ + count - 1) % count; return;
    case Key::Home:
    case Key::Up: item_ = 0; return;
    case Key::End: item_ = count - 1; return;
    default: break;
  }
  // The search starts after the bar and ends on the bar's own item, so repeating a letter goes
  // round the items that share it. With 4 items and the bar on 2, it tries 3, 0, 1, 2.
  for (int step = 1; step <= count && is_character(key); ++step) {
    const int candidate = (item_ + step) % count;
    // Each item needs a character other than a blank, as front() must not be called on an empty
    // text.
    if (upper(trim_left(items_[candidate].text).front()) == upper(character_of(key))) {
      item_ = candidate;
      return;
    }
  }
  window_.screen().beep();
}

}  // namespace tunebook
