/*
 * Leads the conversion from start to end: lock the directory, ask for the release level, open the
 * files, then call that release's own procedure. Without a chosen release nothing is converted,
 * though G_OPENFILES still runs.
 */
#include "converter/converter.h"

#include "database/data_files/opening.h"
#include "platform/screen/menu_field.h"

namespace tunebook {

void CONVERTS(Converter& app) {
  app.screen.focus().colour = {White, Blue};
  app.screen.blank(Grid::whole);
  // The lock is taken before any data file is opened or renamed.
  if (const FileError error = app.directory.lock(); failed(error)) {
    give_up(app.screen, app.SCANLIST, error);
  }
  TEST_FILES(app);
  app.screen.blank(Grid::whole);
  G_OPENFILES(app);
  if (const Release* release = chosen_release(app)) release->convert(app);
}

void TEST_FILES(Converter& app) {
  Window window(app.screen, {.rows = 6,
                             .columns = 38,
                             .colour = {Black, Cyan},
                             .frame = White,
                             .labels = {{2, 4, "Enter the Release Level of the"},
                                        {3, 4, "Data Files You Wish to Convert"},
                                        {4, 4, "from .. ["},
                                        {4, 13, app.RELEASE_LEVEL, Yellow},
                                        {4, 33, "]"}}});
  std::vector<Label> items;
  int column = 14;
  // The column grows before it is used, so the levels stand at 19, 24 and so on.
  for (const Release& release : releases()) items.push_back({4, column += 5, release.level});
  MenuField menu(window, items, {Yellow, Cyan}, {Cyan, Black});
  // Leaving the menu with another key keeps RELEASE_LEVEL as it was.
  if (menu.accept({}) == Key::Enter) app.RELEASE_LEVEL = releases()[menu.item()].level;
}

}  // namespace tunebook
