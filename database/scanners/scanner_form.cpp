/*
 * Describes the form that adds or changes a scanner, with its entries bound to fields of the
 * SCANNERS file, so that the listing on F10 can pick up the unit being edited.
 */
#include "database/help/help.h"
#include "database/kinds/form.h"
#include "database/scanners/scanners.h"

namespace tunebook {

// clang-format off

void ADD_SCANNER(Tunebook& app) {
  // The code has to be unique under SCANNER_KEYS because channel records refer to a scanner by it.
  // F10 depends on the first entry, since PRINT_1_SCAN selects by that same field.
  run_form(app, {
      .file = app.SCANNERS,
      .window = {
          .rows = 15, .columns = 42, .colour = {LightGrey, Red}, .frame = Yellow,
          .dividers = {3, 7, 12},
          .labels = {
              { 2,  5, "Add / Modify Scanner Information"},
              { 4,  4, "Identifier for Scanner ..."},
              { 5,  4, "Name ......"},
              { 6,  4, "Number of Channels ........."},
              { 8,  4, "Notes and Comments about Scanner :"},
              {13,  4, "F1", Yellow},  {13,  7, "for Help"},
              {13, 21, "F10", Yellow}, {13, 25, "to Print Unit"},
          },
      },
      .displays = {{3, 5, in_brackets(form_message()), Yellow}},
      .entries = {
          {4, 32, SCA::SCANNERS_IDS, inserting_capitals, required_and_unique(SCA::SCANNER_KEYS)},
          {5, 17, SCA::SCANNER_NAME, inserting,          required},
          {6, 34, SCA::NUMBER_CHNLS},
          {9,  8, SCA::COMMENTS,     inserting},
      },
      .function_keys = {{Key::F1, FORM_HELP}, {Key::F10, PRINT_1_SCAN}},
  });
}

// clang-format on

}  // namespace tunebook
