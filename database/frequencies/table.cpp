/*
 * Describes a browsing window over app.SCANLIST, in the order of SCN::FREQ_KEY, and hands it to
 * run_table. Licensee and city are codes in the record, so name_of looks up their names when a row
 * is shown. The description is a temporary of the call in FREQ_LIST, which keeps it alive until
 * run_table returns.
 */
#include "database/call_codes/call_codes.h"
#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/references/references.h"

namespace tunebook {

// clang-format off

Table frequency_table(Tunebook& app) {
  // Heading, rule and value of a column must start at the same place: Call Sign has 36 in all
  // three. The list's 13 rows from row 6 end at row 18, just above the divider in row 19.
  return {
      .file = app.SCANLIST,
      .order = SCN::FREQ_KEY,
      .window = {
          .design = {
              .rows = 22, .columns = 76, .colour = {Black, Cyan}, .frame = White,
              .dividers = {3, 19},
              .rules = {{5, 3, 9}, {5, 14, 20}, {5, 36, 9}, {5, 47, 20}, {5, 69, 4}},
              .labels = {
                  {2, 17, "Listing of Frequencies for"}, {2, 54, "mhz"},
                  {4,  3, "Frequency", Yellow}, {4, 14, "Licensee", Yellow},
                  {4, 36, "Call Sign", Yellow}, {4, 47, "Licensee City", Yellow},
                  {4, 69, "Used", Yellow},
                  {20,  3, "F1", Yellow},              {20,  6, "Help"},
                  {20, 12, "F2", Yellow},              {20, 15, "Call Codes"},
                  {20, 27, "F10", Yellow},             {20, 31, "Print or"},
                  {20, 40, "Enter Frequency", Yellow}, {20, 56, "for Direct Access"},
              },
          },
          .list = {.row = 6, .column = 3, .rows = 13, .columns = 71},
          .columns = {
              { 3, SCN::FREQUENCY},
              {14, name_of(licensees, SCN::LICENSEE)},
              {36, SCN::CALL_SIGN},
              {47, name_of(cities, SCN::CITY)},
              {69, SCN::USAGE_LEVEL},
          },
          .locator = Locator{2, 44, Yellow},
      },
      .form = UPDATE_FREQS,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F2, SHOW_CODES}, {Key::F10, PRINT_ME_ALL}},
  };
}

// clang-format on

// Also the pick list of a channel's frequency.
void FREQ_LIST(Tunebook& app) { run_table(app, frequency_table(app)); }

}  // namespace tunebook
