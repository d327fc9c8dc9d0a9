/*
 * Sends keys to the main menu and checks where the bar lands, which window opens and what the
 * screen looks like around it. Nearly everything goes through SCAN_MENU, so reaching the menu for
 * the access order takes an Enter first. The scripts usually stop with a window open, and look
 * then gives the screen as it stands.
 */
#include "database/start_up/start_up.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

using Menus = OpenDatabase;

TEST_F(Menus, KeysMoveTheBar) {
  // Each case gives the keys, the item under the bar afterwards and the number of beeps. The bar
  // wraps round at both ends, and a letter moves to the next item that begins with it, in either
  // case: three times c reaches County and a fourth returns to Call Codes. Keys without a meaning,
  // such as x and F5 here, beep and leave the bar alone.
  const std::vector<std::tuple<std::string, std::string, int>> cases{
      {"<Left>", "Exit", 0},
      {"<End><Tab><Right>", "Types", 0},
      {"CcC", "County", 0},
      {"ccccx<F5>", "Call Codes", 2},
      {"e<Up>", "Frequency", 0},
      {"e<F1><Esc>", "Frequency", 0},
      {"a<Ctrl-Enter>", "Areas", 0},
      {"<Down>L", "Licensee", 0},
      {"<Enter><Shift-Tab><Enter>", "Frequency", 0},
  };
  for (const auto& [keys, item, beeps] : cases) {
    EXPECT_EQ(selected_text(look(SCAN_MENU, keys)), item) << keys;
    EXPECT_EQ(terminal.beeps, beeps) << keys;
  }
  // Each of these leaves the menu; the last one moves to Exit and chooses it.
  for (const char* leave : {"<Esc>", "<Ctrl-Esc>", "e<Enter>"}) run(SCAN_MENU, leave);
}

TEST_F(Menus, EachItemOpensItsWindow) {
  // Keys that begin with Enter go through the access order menu, where a single c means City; in
  // the main menu c is Call Codes and City needs cc.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<Enter>f", "Frequency / Licensee Information"},
      {"<Enter>l", "Please Enter Licensee"},
      {"<Enter>c", "Please Enter City"},
      {"<Enter>cc", "Please Enter County"},
      {"<Enter>s", "Please Enter the State"},
      {"t", "Types of Service Provided"},
      {"a", "Areas of Services Provided"},
      {"c", "Add / Edit / Delete User Codes"},
      {"l", "Modify Licensees Information"},
      {"cc", "Modify City Information"},
      {"ccc", "Modify County Information"},
      {"s", "Modify State Information"},
      {"ss", "Add / Modify Scanner Information"},
  };
  for (const auto& [keys, title] : cases) {
    EXPECT_THAT(look(SCAN_MENU, keys + "<Enter>"), Shows(title));
    // Whichever window is open, F1 brings up the same help.
    EXPECT_THAT(look(SCAN_MENU, keys + "<Enter><F1>"), Shows("Help for Information Maintainance"));
  }
}

TEST_F(Menus, AccessOrderOpensBesideTheItemOrElseBesideTheClock) {
  const std::string window = R"(
┌──────────────────────────────────────────────────┐
│  By What Order is the Database to be Accessed ?  │
│  Frequency  Licensee  City  County  State  Exit  │
├──────────────────────────────────────────────────┤
│     Press F1 to Display the Help Information     │
└──────────────────────────────────────────────────┘
)";
  // The grid is held by reference, so after the second look below the same name shows the new
  // screen.
  const Grid& screen = look(SCAN_MENU, "<Enter>");
  EXPECT_EQ(picture_of(screen, {3, 13, 6, 52}), window);
  EXPECT_EQ(screen.at({5, 15}).colour, (Colour{Red, LightGrey, true}));
  // No idle time has passed yet, so the bottom line with the clock is still empty.
  EXPECT_EQ(text_at(screen, {25, 1}, 80), "");

  // The idle time before Enter lets the clock be drawn, and the window then opens at row 18
  // instead of row 3.
  look(SCAN_MENU, "<Idle><Enter><Idle>");
  EXPECT_EQ(picture_of(screen, {18, 14, 6, 52}), window);
  EXPECT_EQ(picture_of(screen, {25, 1, 1, 80}), R"(
     9:05AM             September 30, 1991       Quillmere
)");
  EXPECT_EQ(screen.at({25, 75}).colour, (Colour{White, Red}));
}

TEST_F(Menus, HelpShowsTheDateAndClosesOnlyItself) {
  // The second F1 and Ctrl-Enter must neither close the help nor open another window over it.
  const Grid& screen = look(SCAN_MENU, "<Enter><F1><F1><Ctrl-Enter>");
  EXPECT_EQ(picture_of(screen, {6, 11, 15, 57}), R"(
┌───────────────────────────────────────────────────────┐
│  Help for the Frequencies Menu    September 30, 1991  │
├───────────────────────────────────────────────────────┤
│  Use the → or ← keys to Select the Desired Operation  │
│  Frequency -  To Display by order of  Frequency Only  │
│  Licensee  -  Show for Certain Licensee by Frequency  │
│  City      -  Show for a Certain  City  by Frequency  │
│  County    -  Show for a Certain County by Frequency  │
│  State     -  Show for a Certain  State by Frequency  │
│  Exit      -  Exit Frequency Sub-system to Main Menu  │
├───────────────────────────────────────────────────────┤
│  Press the  ESC  key to Return to the  Tunebook       │
├───────────────────────────────────────────────────────┤
│  Quillmere                              Tunebook      │
└───────────────────────────────────────────────────────┘
)");
  // The window ends on row 20, so this cell lies just below it, two columns in from its left edge.
  EXPECT_EQ(screen.at({21, 13}).colour, (Colour{Yellow, Black}));
  EXPECT_THAT(look(SCAN_MENU, "<F1>"), Shows("Help for Main Menu"));
  // Ctrl-Esc and Enter each close only the help, so the final Esc is still needed to leave the
  // menu.
  run(SCAN_MENU, "<F1><Ctrl-Esc><F1><Enter><Esc>");
}

}  // namespace
}  // namespace tunebook
