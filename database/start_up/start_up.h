#pragma once

// The road from the program's start to its menus.

#include "database/kinds/tunebook.h"

namespace tunebook {

void TUNEBOOK(Tunebook& app);
void G_OPENFILES(Tunebook& app);
void SHOW_TIME(Tunebook& app);

void SCAN_MENU(Tunebook& app);
void WHICH_WAY(Tunebook& app);

}  // namespace tunebook
