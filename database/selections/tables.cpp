/*
 * Shows the frequencies that share one licensee, city, county or state. The public procedures
 * build a FrequencySelection, and show_selection turns it into a table with a query form, an
 * update form, call codes on F2 and a listing on F10. The form leaves the code in the SCANLIST
 * buffer; the table selects by it, and the listing does so again. Query form, key and listing must
 * therefore agree on the same field. City and county also share their window layout through
 * place_window.
 */
#include "database/call_codes/call_codes.h"
#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/references/references.h"
#include "database/selections/selections.h"

namespace tunebook {
namespace {

// The frequencies that share the code with which `order` begins.
struct FrequencySelection {
  // A reference, so the key must outlive the selection; those passed here belong to SCN.
  const FileKey& order;
  // Must fill the field with which order begins, as GET_CITY fills SCN::CITY for TRANCITY_KEY;
  // otherwise the table would select by whatever that field held before.
  Procedure query_form;
  // Run by F10. It selects by the buffer on its own account, so it has to use the same key as the
  // table to print what the table shows.
  Procedure listing;
  TableWindow window;
};

// clang-format off

void show_selection(Tunebook& app, const FrequencySelection& selection) {
  // Taking the field from the key keeps the two in step. With STATES_KEY, for instance, the pair
  // makes the state in the buffer the one that listed records must have.
  const Field& code = selection.order.components.front();
  run_selection_table(app, {.query_form = selection.query_form, .fields = {{code, code}}}, {
      .file = app.SCANLIST,
      .order = selection.order,
      .window = selection.window,
      .form = UPDATE_FREQS,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F2, SHOW_CODES}, {Key::F10, selection.listing}},
  });
}

// For a city and for a county.
TableWindow place_window(const char* title, const Item& name) {
  // Labels in row 4, rules in row 5 and list columns start at the same columns, 4, 15, 37 and 48,
  // and must be moved together. The last column ends at 67 (48 + 20 - 1), inside the list's 3 to
  // 68, and the 13 rows from 6 end at 18, above the divider at 19. The name goes into the heading,
  // as it is the same for the whole table.
  return {
      .design = {
          .rows = 22, .columns = 72, .colour = {Black, Cyan}, .frame = White, .dividers = {3, 19},
          .rules = {{5, 4, 9}, {5, 15, 20}, {5, 37, 9}, {5, 48, 20}},
          .labels = {
              {2,  4, title},
              {4,  4, "Frequency", Yellow}, {4, 15, "Licensee", Yellow},
              {4, 37, "Call Sign", Yellow}, {4, 48, "Type of Service", Yellow},
              {20,  4, "F1", Yellow},    {20,  7, "for Help"},
              {20, 18, "F2", Yellow},    {20, 21, "Call Codes"},
              {20, 33, "F10", Yellow},   {20, 37, "Print Listing"},
              {20, 53, "Enter", Yellow}, {20, 59, "Frequency"},
          },
      },
      .list = {.row = 6, .column = 3, .rows = 13, .columns = 66},
      .columns = {
          { 4, SCN::FREQUENCY},
          {15, name_of(licensees, SCN::LICENSEE)},
          {37, SCN::CALL_SIGN},
          {48, name_of(types, SCN::TYPE_SERVICE)},
      },
      .locator = Locator{2, 59},
      .headings = {name},
  };
}

}  // namespace

void LICN_LIST(Tunebook& app) {
  // The licensee is in the heading, so the columns give county and city instead. The type is shown
  // as its bare code, not through name_of, because just 4 columns are left for it: 58 to 61, where
  // the list ends (2 + 60 - 1).
  show_selection(app, {
      .order = SCN::LICENSEE_KEY, .query_form = GET_LICENSEE, .listing = PRINT_BY_LIC,
      .window = {
          .design = {
              .rows = 22, .columns = 65, .colour = {Black, Cyan}, .frame = White,
              .dividers = {3, 19},
              .rules = {{5, 3, 9}, {5, 14, 20}, {5, 36, 20}, {5, 58, 4}},
              .labels = {
                  {2,  3, "Listing of Frequencies for"},
                  {4,  3, "Frequency", Yellow},        {4, 14, "County of Service", Yellow},
                  {4, 36, "Transmitter City", Yellow}, {4, 58, "Type", Yellow},
                  {20,  3, "F1", Yellow},    {20,  6, "for Help"},
                  {20, 15, "F2", Yellow},    {20, 18, "Call Codes"},
                  {20, 29, "F10", Yellow},   {20, 33, "Print Listing"},
                  {20, 47, "Enter", Yellow}, {20, 53, "Frequency"},
              },
          },
          .list = {.row = 6, .column = 2, .rows = 13, .columns = 60},
          .columns = {
              { 3, SCN::FREQUENCY},
              {14, name_of(counties, SCN::COUNTY)},
              {36, name_of(cities, SCN::CITY)},
              {58, SCN::TYPE_SERVICE},
          },
          .locator = Locator{2, 53},
          .headings = {{2, 30, name_of(licensees, SCN::LICENSEE), White}},
      },
  });
}

void CITY_LISTING(Tunebook& app) {
  // The title's 31 characters run from column 4 to 34, which puts the name at 36. A name of 20
  // characters ends at 55, short of the locator at 59.
  show_selection(app, {
      .order = SCN::TRANCITY_KEY, .query_form = GET_CITY, .listing = PRINT_CITY,
      .window = place_window("Listing of Frequencies for City",
                             {2, 36, name_of(cities, SCN::CITY), White}),
  });
}

void LIST_COUNTY(Tunebook& app) {
  // This title is two characters longer than the city's, so the name starts at 38 instead of 36;
  // it still ends before the locator if it is no wider than 20.
  show_selection(app, {
      .order = SCN::COUNTIES_KEY, .query_form = GET_COUNTY, .listing = LIST_BY_CNTY,
      .window = place_window("List of Frequencies for County of",
                             {2, 38, name_of(counties, SCN::COUNTY), White}),
  });
}

void LIST_STATE(Tunebook& app) {
  // Has its own window because it shows the city by name and not the call sign, which takes three
  // columns of 20 and the full 80 of the screen. The list has 12 rows, from 6 to 17, one fewer
  // than the other selections, so the divider sits at 18 and the key labels at 19.
  show_selection(app, {
      .order = SCN::STATES_KEY, .query_form = GET_STATE, .listing = LIST_BY_STAT,
      .window = {
          .design = {
              .rows = 21, .columns = 80, .colour = {Black, Cyan}, .frame = White,
              .dividers = {3, 18},
              .rules = {{5, 4, 9}, {5, 14, 20}, {5, 35, 20}, {5, 56, 20}},
              .labels = {
                  {2,  6, "Listing of Frequencies for State of"},
                  {4,  4, "Frequency", Yellow},       {4, 14, "Licensee", Yellow},
                  {4, 35, "Type of Service", Yellow}, {4, 56, "City", Yellow},
                  {19,  4, "F1", Yellow},    {19,  7, "for Help"},
                  {19, 18, "F2", Yellow},    {19, 21, "for Call Codes"},
                  {19, 38, "F10", Yellow},   {19, 42, "to Print Listing"},
                  {19, 61, "Enter", Yellow}, {19, 67, "Frequency"},
              },
          },
          .list = {.row = 6, .column = 3, .rows = 12, .columns = 74},
          .columns = {
              { 4, SCN::FREQUENCY},
              {14, name_of(licensees, SCN::LICENSEE)},
              {35, name_of(types, SCN::TYPE_SERVICE)},
              {56, name_of(cities, SCN::CITY)},
          },
          .locator = Locator{2, 65},
          .headings = {{2, 43, name_of(states, SCN::STATE), White}},
      },
  });
}

// clang-format on

}  // namespace tunebook
