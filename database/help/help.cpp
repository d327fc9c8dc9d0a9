/*
 * Opens windows of fixed help text that stay until the user leaves. The public procedures differ
 * only in the data they pass to show_help, which draws the window and runs a menu whose single
 * item is the word ESC. Their signature lets a window's function keys call them, as the table of
 * frequencies does with TABLE_HELP.
 */
#include "database/help/help.h"

#include "database/kinds/menu.h"

namespace tunebook {
namespace {

// What differs between the help windows; colours and dividers are settled in show_help. The row of
// the ESC item follows from rows, so the labels must keep a gap for it there.
struct Help {
  int rows;
  int columns;
  int item_column;  // of the "ESC" in the line that says how to leave
  std::vector<Item> displays;
  std::vector<Label> labels;
};

void show_help(Tunebook& app, const Help& help) {
  // The labels have to fit this sum: with 19 rows the leaving line is row 15 and the dividers are
  // rows 3, 14 and 16. One more line of text means one more in rows, and the lower labels one row
  // further down.
  const int leaving_row = help.rows - 4;
  Window window(app.screen, {.rows = help.rows,
                             .columns = help.columns,
                             .colour = {White, Green},
                             .frame = Black,
                             .dividers = {3, leaving_row - 1, leaving_row + 1},
                             .labels = help.labels,
                             .shadow = Yellow});
  // The item has no procedure, so Enter on it leaves the menu just as the Esc key does.
  run_menu(app, window,
           {.row = leaving_row,
            .items = {{help.item_column, "ESC"}},
            .colour = {Yellow, Green},
            .bar = {Yellow, Green},
            .displays = help.displays});
}

}  // namespace

// clang-format off

void MAIN_HELP(Tunebook& app) {
  // The sentence in row 4 leaves gaps for the arrows, which are labels of their own because of
  // their colour. It starts in column 4, so the gaps are columns 11 to 13 and 16 to 18, with the
  // arrows in the middle at 12 and 17.
  show_help(app, {
      .rows = 19, .columns = 59, .item_column = 14,
      .displays = {{2, 37, todays_date(), Yellow}},
      .labels = {
          { 2, 4, "Help for Main Menu"},
          { 4, 4, "Use the   or   keys to Select the Desired Operation"},
          { 4, 12, "→", Yellow}, {4, 17, "←", Yellow},
          { 5, 4, "Frequency -  Displays and Maintains the Frequencies"},
          { 6, 4, "Area      -  Display, Print, and Maintain the Areas"},
          { 7, 4, "Type      -  Display, Print, and Maintain the Types"},
          { 8, 4, "Licensee  -  Display and Maintain the Licensee Data"},
          { 9, 4, "City      -  Display and Maintain  Cities  Database"},
          {10, 4, "County    -  List and Maintain the County Databases"},
          {11, 4, "States    -  List and Maintain the States Databases"},
          {12, 4, "Scanner   -  List and Maintain  Scanners and Usages"},
          {13, 4, "Exit      -  Leave the Tunebook Rel 3.00 System"},
          {15, 4, "Press the"}, {15, 19, "key to return to Tunebook System"},
          {17, 4, "Quillmere"}, {17, 43, "Tunebook"},
      },
  });
}

void MENU_HELP(Tunebook& app) {
  // With 16 rows the ESC item is in row 12. "Press the" ends in column 12 and the text goes on in
  // 20, so item_column 15 leaves two blanks on either side.
  show_help(app, {
      .rows = 16, .columns = 59, .item_column = 15,
      .displays = {{2, 37, todays_date(), Yellow}},
      .labels = {
          { 2, 4, "Help for the Frequencies Menu"},
          { 4, 4, "Use the   or   keys to Select the Desired Operation"},
          { 4, 12, "→", Yellow}, {4, 17, "←", Yellow},
          { 5, 4, "Frequency -  To Display by order of  Frequency Only"},
          { 6, 4, "Licensee  -  Show for Certain Licensee by Frequency"},
          { 7, 4, "City      -  Show for a Certain  City  by Frequency"},
          { 8, 4, "County    -  Show for a Certain County by Frequency"},
          { 9, 4, "State     -  Show for a Certain  State by Frequency"},
          {10, 4, "Exit      -  Exit Frequency Sub-system to Main Menu"},
          {12, 4, "Press the"}, {12, 20, "key to Return to the  Tunebook"},
          {14, 4, "Quillmere"}, {14, 43, "Tunebook"},
      },
  });
}

void FORM_HELP(Tunebook& app) {
  // No displays are given, so this window shows no date.
  show_help(app, {
      .rows = 17, .columns = 51, .item_column = 10,
      .labels = {
          { 2, 9, "Help for Information Maintainance"},
          { 4, 4, "Enter the Known Information to complete the"},
          { 5, 4, "Data Entry Form.  The Information you Enter"},
          { 6, 4, "will be recorded or modified."},
          { 7, 4, "You may use the   or   keys to navigate the"},
          { 7, 20, "↑", Yellow}, {7, 25, "↓", Yellow},
          { 8, 4, "different entry fields.  The"}, {8, 34, "ESC", Yellow}, {8, 39, "key will"},
          { 9, 4, "back you up one field or  exit you from the"},
          {10, 4, "entry screen.  The"}, {10, 23, "◄── BKSP", Yellow}, {10, 33, "key allows you"},
          {11, 4, "to edit the Current Entry field."},
          {13, 4, "Press"}, {13, 14, "key to Return to the Tunebook"},
          {15, 4, "Quillmere"}, {15, 35, "Tunebook"},
      },
  });
}

void TABLE_HELP(Tunebook& app) {
  // A key name in yellow splits its line into three labels: PGDN fills columns 12 to 15, so the
  // text goes on in 17.
  show_help(app, {
      .rows = 18, .columns = 49, .item_column = 11,
      .labels = {
          { 2, 5, "Help for Tabular Display of Information"},
          { 4, 4, "Use the   or   to Select the Desired Item"},
          { 4, 12, "↑", Yellow}, {4, 17, "↓", Yellow},
          { 5, 4, "Use the"}, { 5, 12, "PGDN", Yellow}, { 5, 17, "key to Display the next full"},
          { 6, 8, "screen of  Information from the Files"},
          { 7, 4, "Use the"}, { 7, 12, "PGUP", Yellow}, { 7, 17, "key to  Display the previous"},
          { 8, 8, "screen of  Information from the Files"},
          { 9, 4, "Use the"}, { 9, 12, "INS", Yellow},  { 9, 17, "key to Add  more Information"},
          {10, 4, "Use the"}, {10, 12, "◄─┘", Yellow},  {10, 16, "key to  Edit highlighted item"},
          {11, 4, "Use the"}, {11, 12, "DEL", Yellow},  {11, 16, "key to Remove the Highlighted"},
          {12, 4, "Type Desired"}, {12, 17, "Item Name", Yellow}, {12, 27, "to  Jump to Record"},
          {14, 4, "Press"}, {14, 16, "to return to the Tunebook"},
          {16, 4, "Quillmere"}, {16, 33, "Tunebook"},
      },
  });
}

// clang-format on

}  // namespace tunebook
