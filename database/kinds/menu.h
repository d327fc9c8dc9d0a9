#pragma once

#include <string_view>
#include <vector>

#include "database/kinds/function_keys.h"
#include "database/kinds/value.h"

namespace tunebook {

struct MenuItem {
  int column;
  std::string_view text;
  Procedure procedure;  // none: the item leaves the menu
};

struct Menu {
  int row;
  std::vector<MenuItem> items;
  Colour colour;
  Colour bar;
  std::vector<Item> displays;
  FunctionKeys function_keys;
};

// Calls the items that the user chooses in this window, until the user leaves.
void run_menu(Tunebook& app, Window& window, const Menu& menu);

}  // namespace tunebook
