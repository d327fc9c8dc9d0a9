/*
 * Shows a menu's items and calls the procedure of the one chosen, round after round, bringing the
 * displays up to date before each key.
 */
#include "database/kinds/menu.h"

#include "platform/screen/menu_field.h"

namespace tunebook {

void run_menu(Tunebook& app, Window& window, const Menu& menu) {
  std::vector<Label> labels;
  labels.reserve(menu.items.size());
  for (const MenuItem& item : menu.items) labels.push_back({menu.row, item.column, item.text});
  MenuField field(window, labels, menu.colour, menu.bar);

  for (;;) {
    show_items(app, window, menu.displays);
    const Key key = field.accept(hot_keys_for(menu.function_keys));
    if (key == Key::Esc || key == Key::CtrlEsc) return;
    if (key == Key::CtrlEnter) continue;

    // A key other than Enter must be one of the menu's function keys here, since at throws for a
    // missing one.
    const Procedure chosen =
        key == Key::Enter ? menu.items[field.item()].procedure : menu.function_keys.at(key);
    if (chosen == nullptr) return;
    chosen(app);
    field.restart();
  }
}

}  // namespace tunebook
