/*
 * Puts scanners and their channels on screen as tables from which forms, listings and further
 * tables are opened. The record buffers link one table to the next: the scanner in the SCANNERS
 * buffer decides which channels are listed, and the frequency in the SCANFREQ buffer decides which
 * frequency records are offered. A table therefore has to be opened while the buffer it selects by
 * holds the wanted record.
 */
#include "database/call_codes/call_codes.h"
#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/references/references.h"
#include "database/scanners/scanners.h"

namespace tunebook {
namespace {

// clang-format off

Table scanner_table(Tunebook& app) {
  // Returns a fresh description on each call, so a caller may change its copy without affecting
  // the other. The list fills rows 6 to 17 (6 + 12 - 1), just above the divider at 18; a change to
  // one of these numbers calls for the others to follow.
  return {
      .file = app.SCANNERS,
      .order = SCA::SCANNERS_KEY,
      .window = {
          .design = {
              .rows = 21, .columns = 52, .colour = {Black, LightGrey}, .frame = Red,
              .dividers = {3, 18},
              .rules = {{5, 4, 20}, {5, 27, 8}, {5, 38, 10}},
              .labels = {
                  { 2,  4, "List of Scanners"},
                  { 4,  4, "Name of Scanner        Channels   Scanner Id"},
                  {19,  3, "F1", Red},  {19,  6, "Help"},
                  {19, 40, "F10", Red}, {19, 44, "Print"},
              },
          },
          .list = {.row = 6, .column = 3, .rows = 12, .columns = 44},
          .columns = {{4, SCA::SCANNER_NAME}, {30, SCA::NUMBER_CHNLS}, {41, SCA::SCANNERS_IDS}},
          .locator = Locator{2, 28, Red},
      },
      .form = ADD_SCANNER,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F10, PRINT_SCNNRS}},
  };
}

}  // namespace

// Adds the F3 label and the F3 procedure together, so that the screen does not offer a key that
// does nothing. The label's 22 characters run from column 15 to 36 and so end before F10 at 40.
void SHOW_SCANNER(Tunebook& app) {
  Table table = scanner_table(app);
  std::vector<Label>& labels = table.window.design.labels;
  labels.insert(labels.end(), {{19, 12, "F3", Red}, {19, 15, "Channel Usage for Unit"}});
  table.function_keys[Key::F3] = SHOW_USAGES;
  run_table(app, table);
}

// Has no F3: it is opened from the channel form, which F3 would lead back into.
void SHOW_SCANS(Tunebook& app) { run_table(app, scanner_table(app)); }

void SHOW_USAGES(Tunebook& app) {
  // The pair reads from right to left: the code in the SCANNERS buffer is what SCANFREQ records
  // must carry. F10 selects by the SCANFREQ buffer instead, and so needs the heading below to have
  // kept the scanner there.
  run_selection_table(app, {.fields = {{SFQ::SCANNERS_IDS, SCA::SCANNERS_IDS}}}, {
      .file = app.SCANFREQ,
      .order = SFQ::SCANFREQ_KEY,
      .window = {
          .design = {
              .rows = 21, .columns = 66, .colour = {Black, Cyan}, .frame = White,
              .dividers = {3, 18},
              .rules = {{5, 4, 3}, {5, 9, 9}, {5, 20, 20}, {5, 42, 20}},
              .labels = {
                  { 2,  7, "List of Frequencies for Scanner", Yellow},
                  { 4,  4, "Ch.  Frequency  Licensee              Type of Service", Yellow},
                  {19,  4, "F1 for Help     F2 Call Codes      F10 Usage List for Unit", Yellow},
              },
          },
          .list = {.row = 6, .column = 3, .rows = 12, .columns = 60},
          .columns = {
              { 4, SFQ::CHANNEL_NUMB},
              { 9, SFQ::FREQUENCY},
              {20, name_of(licensees, SFQ::LICENSEE)},
              {42, name_of(types, SFQ::TYPE_SERVICE)},
          },
          // Also keeps the scanner in its buffer, for the form and for the table beneath.
          .headings = {{2, 39, name_of(scanners, SFQ::SCANNERS_IDS)}},
      },
      .form = ADD_SCANFREQ,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F2, SHOW_CAL_CDE}, {Key::F10, PRINT_SCANFR}},
  });
}

// clang-format on

// The pick list of a channel's licensee.
void SHOW_LICENEE(Tunebook& app) {
  // Reuses the general frequency table and only narrows it to the records whose frequency equals
  // the one in the SCANFREQ buffer.
  run_selection_table(app, {.fields = {{SCN::FREQUENCY, SFQ::FREQUENCY}}}, frequency_table(app));
}

}  // namespace tunebook
