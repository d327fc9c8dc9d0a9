/*
 * Shows the edit forms of the six code-and-name files through one shared layout. Each UPDATE_
 * procedure fills a ReferenceForm with its texts and whatever departs from the defaults, and
 * run_reference_form turns that into a run_form call. What is done with the record depends on
 * RECORD_ACTION, so the caller has to set it first.
 */
#include "database/help/help.h"
#include "database/kinds/form.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

// A code and its name, both required and both unique.
struct ReferenceForm {
  const Reference& reference;
  Procedure listing;
  Label title;
  const char* code_label;
  const char* name_label;
  std::vector<Label> hints{
      {7, 4, "F1", Yellow}, {7, 7, "for HELP"}, {7, 24, "F10", Yellow}, {7, 28, "to PRINT"}};
  TextOptions code_options = inserting_capitals;
  int columns = 40;
  // The message is centred in 30 columns and gets two brackets, so it takes 32 from here: 4 to 35,
  // or 5 to 36 in the forms that begin at 5.
  int message_column = 4;
  int last_column = 34;  // of both fields
  Colour colour{White, Red};
  EntryColours entry_colours;
};

// clang-format off

void run_reference_form(Tunebook& app, const ReferenceForm& form) {
  const Reference& reference = form.reference;
  // Aligns both fields on their right edge: with last_column 34, a field of size 3 starts at 34 +
  // 1 - 3 = 32 and fills 32 to 34.
  const auto column_of = [&](const Field& field) { return form.last_column + 1 - field.type.size; };
  // A copy, because form is const and its hints are only the first part of the labels.
  std::vector<Label> labels = form.hints;
  labels.insert(labels.end(), {form.title, {4, 4, form.code_label}, {5, 4, form.name_label}});
  // The file follows from the owner of the code field. Each entry is checked against the key of
  // its own field, so code and name are tested for duplicates separately.
  run_form(app, {
      .file = app.file_of(reference.code()),
      .window = {
          .rows = 9, .columns = form.columns, .colour = form.colour, .frame = Black,
          .dividers = {3, 6}, .labels = labels,
      },
      .colours = form.entry_colours,
      .displays = {{3, form.message_column, in_brackets(form_message()), Black}},
      .entries = {
          {4, column_of(reference.code()), reference.code(), form.code_options,
           required_and_unique(reference.code_key)},
          {5, column_of(reference.name()), reference.name(), inserting,
           required_and_unique(reference.name_key)},
      },
      .function_keys = {{Key::F1, FORM_HELP}, {Key::F10, form.listing}},
  });
}

}  // namespace

void UPDATE_TYPES(Tunebook& app) {
  run_reference_form(app, {
      .reference = types, .listing = PRINT_ME_TYP,
      .title = {2, 8, "Types of Service Provided"},
      .code_label = "Identifier for Service Type",
      .name_label = "Description",
      .hints = {{7,  4, "F1", Yellow},  {7,  7, "for Help Screens"},
                {7, 25, "F10", Yellow}, {7, 29, "for Print"}},
      .columns = 41, .message_column = 5, .last_column = 36,
  });
}

void UPDATE_AREA(Tunebook& app) {
  run_reference_form(app, {
      .reference = areas, .listing = PRINT_ME_ARE,
      .title = {2, 8, "Areas of Services Provided"},
      .code_label = "Identifier for Service Area",
      .name_label = "Description",
      .hints = {{7,  4, "F1", Black},  {7,  7, "for Help Screen"},
                {7, 25, "F10", Black}, {7, 29, "for Print"}},
      .columns = 42, .message_column = 5, .last_column = 36,
      .colour = {Red, LightGrey},
      .entry_colours = {.brackets = Black, .resting = {Black, LightGrey},
                        .editing = {LightGrey, Black}},
  });
}

void UPDATE_CITY(Tunebook& app) {
  run_reference_form(app, {
      .reference = cities, .listing = PRINT_CITIES,
      .title = {2, 9, "Modify City Information"},
      .code_label = "Identifier for City ....",
      .name_label = "City Name",
  });
}

void UPDATE_LICEN(Tunebook& app) {
  run_reference_form(app, {
      .reference = licensees, .listing = PRINT_LICENS,
      .title = {2, 6, "Modify Licensees Information"},
      .code_label = "Identifier for Licensee",
      .name_label = "Licensee",
  });
}

void UPDATE_COUNT(Tunebook& app) {
  run_reference_form(app, {
      .reference = counties, .listing = PRINT_COUNTY,
      .title = {2, 8, "Modify County Information"},
      .code_label = "Identifier for County ..",
      .name_label = "County ..",
  });
}

// Replaces the capitals option for the code; the other five forms keep that default.
void UPDATE_STATE(Tunebook& app) {
  run_reference_form(app, {
      .reference = states, .listing = PRINT_STATE,
      .title = {2, 8, "Modify State Information"},
      .code_label = "State Postal Abreviation ..",
      .name_label = "State ...",
      .code_options = inserting,
  });
}

// clang-format on

}  // namespace tunebook
