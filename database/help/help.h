#pragma once

// The windows that F1 opens.

#include "database/kinds/tunebook.h"

namespace tunebook {

void MAIN_HELP(Tunebook& app);
void MENU_HELP(Tunebook& app);
void FORM_HELP(Tunebook& app);
void TABLE_HELP(Tunebook& app);

}  // namespace tunebook
