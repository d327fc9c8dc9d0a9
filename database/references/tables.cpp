/*
 * Shows each reference file as a scrolling list in name order, with a locator to find a name by
 * typing. The public procedures state only texts, colours, page size and the procedures to call;
 * run_reference_table works out the window from them and calls run_table. RECORD_ACTION is passed
 * through untouched, so when a caller has set Pick, Enter hands back the chosen record in the
 * file's buffer.
 */
#include "database/help/help.h"
#include "database/kinds/table.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

// A reference file's names, in their order.
struct ReferenceTable {
  const Reference& reference;
  Procedure form;
  Procedure listing;
  Label title;
  // Changing it moves all that lies below the list, as run_reference_table counts from it.
  int page_size = 12;
  Colour colour{White, Blue};
  Hue frame = Yellow;
  Hue emphasis = Yellow;  // of the locator and of the keys in the hint line
};

void run_reference_table(Tunebook& app, const ReferenceTable& table) {
  const Field& name = table.reference.name();
  // The list starts at row 6: 12 names fill rows 6 to 17, the divider is at 18, the hints are at
  // 19 and the window has 21 rows. With 13 names, each of the last three is one more.
  const int hints = table.page_size + 7;
  // clang-format off
  run_table(app, {
      .file = app.file_of(name),
      .order = table.reference.name_key,
      .window = {
          .design = {
              .rows = hints + 2, .columns = 26, .colour = table.colour, .frame = table.frame,
              .dividers = {3, 5, hints - 1},
              .labels = {
                  table.title,
                  {hints,  3, "F1", table.emphasis},  {hints,  6, "Help"},
                  {hints, 14, "F10", table.emphasis}, {hints, 18, "Print"},
              },
          },
          .list = {.row = 6, .column = 2, .rows = table.page_size, .columns = 22},
          .columns = {{3, name}},
          .locator = Locator{4, 3, table.emphasis},
      },
      .form = table.form,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F10, table.listing}},
  });
  // clang-format on
}

}  // namespace

void TYPE_LIST(Tunebook& app) {
  run_reference_table(app, {.reference = types,
                            .form = UPDATE_TYPES,
                            .listing = PRINT_ME_TYP,
                            .title = {2, 5, "Types of Service"},
                            .colour = {White, Red},
                            .frame = Black});
}

void AREA_LIST(Tunebook& app) {
  run_reference_table(app, {.reference = areas,
                            .form = UPDATE_AREA,
                            .listing = PRINT_ME_ARE,
                            .title = {2, 7, "Service Area", Red},
                            .page_size = 13,
                            .colour = {Black, LightGrey},
                            .frame = Red,
                            .emphasis = Red});
}

// Given by position, so the values must keep the member order of ReferenceTable: reference, form,
// listing, title. The rest take their defaults.
void LIST_CITIES(Tunebook& app) {
  run_reference_table(app, {cities, UPDATE_CITY, PRINT_CITIES, {2, 5, "Listing of Cities"}});
}

void LIST_LICENSE(Tunebook& app) {
  run_reference_table(app, {licensees, UPDATE_LICEN, PRINT_LICENS, {2, 3, "Listing of Licensees"}});
}

void COUNTY_LIST(Tunebook& app) {
  run_reference_table(app, {counties, UPDATE_COUNT, PRINT_COUNTY, {2, 3, "Listing of  Counties"}});
}

void STATE_LIST(Tunebook& app) {
  run_reference_table(app, {states, UPDATE_STATE, PRINT_STATE, {2, 4, "Listing of  States"}});
}

}  // namespace tunebook
