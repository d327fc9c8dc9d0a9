/*
 * Takes the program from an empty screen through the opening of its data files to the main menu,
 * which comes last because its tables read those files.
 */
#include "database/start_up/start_up.h"

#include "database/data_files/opening.h"
#include "platform/values/text.h"

namespace tunebook {

void TUNEBOOK(Tunebook& app) {
  app.screen.focus().colour = {White, Blue};
  app.screen.blank(Grid::whole);
  G_OPENFILES(app);
  SCAN_MENU(app);
}

void G_OPENFILES(Tunebook& app) {
  for_each_with_dots(app.screen, {10, 24}, "Accessing Data Files  .", app.files,
                     [&app](KeyedFile& file) { open_or_create(app.screen, file); });
  // Set after the files are opened, so the clock joins in once the opening display is over.
  app.screen.set_idle_procedure(std::chrono::seconds(1), [&app] { SHOW_TIME(app); });
  app.screen.blank(Grid::whole);
}

void SHOW_TIME(Tunebook& app) {
  const DateTime now = app.clock();
  app.screen.write({25, 5}, format_time(now));
  app.screen.write({25, 25}, format_date(now));
  app.screen.write({25, 50}, fit("Quillmere", 26));
}

}  // namespace tunebook
