/*
 * Runs the two menus from which the rest of the program is reached. The main menu lies in the
 * title screen and opens tables directly, except for Frequency, which leads to a second menu that
 * asks for the order of access. In both, the Exit item is the one without a procedure.
 */
#include "database/call_codes/call_codes.h"
#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/kinds/menu.h"
#include "database/references/references.h"
#include "database/scanners/scanners.h"
#include "database/selections/selections.h"
#include "database/start_up/start_up.h"
#include "database/start_up/title.h"

namespace tunebook {

// clang-format off

void SCAN_MENU(Tunebook& app) {
  // The title goes first because it draws the box in rows 1 to 3 that holds the menu. The items
  // sit in its row 2 and use its White on Cyan; moving the box means moving them.
  Window window(app.screen, Colour{White, Blue});
  draw_title(window);
  run_menu(app, window, {
      .row = 2,
      .items = {
          { 4, "Frequency",  WHICH_WAY},
          {14, "Types",      TYPE_LIST},
          {20, "Areas",      AREA_LIST},
          {26, "Call Codes", CALL_CODES},
          {37, "Licensees",  LIST_LICENSE},
          {47, "City",       LIST_CITIES},
          {52, "County",     COUNTY_LIST},
          {59, "State",      STATE_LIST},
          {65, "Scanner",    SHOW_SCANNER},
          {73, "Exit"},
      },
      .colour = {White, Cyan},
      .bar = {Black, LightGrey},
      .function_keys = {{Key::F1, MAIN_HELP}},
  });
}

void WHICH_WAY(Tunebook& app) {
  Window window(app.screen, {
      .rows = 7, .columns = 54, .colour = {White, Red}, .frame = Yellow, .dividers = {4},
      .labels = {
          {2, 4, "By What Order is the Database to be Accessed ?"},
          {5, 7, "Press F1 to Display the Help Information"},
      },
  });
  // The blanks around the names are part of the items and make them adjoin: " Frequency " covers 3
  // to 13, " Licensee " starts at 14 and ends at 23, " City " starts at 24. A changed name shifts
  // the columns after it.
  run_menu(app, window, {
      .row = 3,
      .items = {
          { 3, " Frequency ", FREQ_LIST},
          {14, " Licensee ",  LICN_LIST},
          {24, " City ",      CITY_LISTING},
          {30, " County ",    LIST_COUNTY},
          {38, " State ",     LIST_STATE},
          {45, " Exit "},
      },
      .colour = {White, Red},
      .bar = {Red, LightGrey},
      .function_keys = {{Key::F1, MENU_HELP}},
  });
}

// clang-format on

}  // namespace tunebook
