/*
 * Asks for the one code by which frequencies are to be selected, in four small windows that differ
 * in wording, field and reference file. The entry is bound to a SCANLIST field, and the selection
 * tables and listings later read their code from that field. look_up ties the entry to its
 * reference file, whose list the prompt offers on Enter. The selection tables name these
 * procedures as their query_form, so the code is asked for there before it is used.
 */
#include "database/help/help.h"
#include "database/kinds/form.h"
#include "database/references/references.h"
#include "database/selections/selections.h"

namespace tunebook {
namespace {

// Three characters that take three screen cells but nine bytes in UTF-8, so widths must be counted
// in characters. The labels after it start four or five columns further on, which leaves it room.
constexpr const char* enter_key = "◄─┘";

}  // namespace

// clang-format off

void GET_LICENSEE(Tunebook& app) {
  // The entry shares row 3 with the prompt, whose 27 characters from column 8 end at 34; a longer
  // text would run towards the entry at 38.
  run_query_form(app, {
      .window = {
          .rows = 7, .columns = 47, .colour = {White, Red}, .frame = Black, .dividers = {4},
          .labels = {
              {2, 3, "Please Enter Licensee Identifier or Press"},
              {3, 3, enter_key, Yellow}, {3, 8, "for a List of Valid choices"},
              {5, 3, "Press"}, {5, 10, "F1", Yellow}, {5, 13, "to Display the Help Information"},
          },
      },
      .entry = {3, 38, SCN::LICENSEE, capitals, look_up(licensees)},
      .function_keys = {{Key::F1, FORM_HELP}},
  });
}

void GET_CITY(Tunebook& app) {
  // The prompt ends at column 32 of row 3 and the entry starts at 35, so there is little room to
  // lengthen it.
  run_query_form(app, {
      .window = {
          .rows = 7, .columns = 45, .colour = {White, Red}, .frame = Yellow, .dividers = {4},
          .labels = {
              {2, 4, "Please Enter City Identifier or Press"},
              {3, 4, enter_key, Yellow}, {3, 8, "for List of Valid Entries"},
              {5, 5, "Press"}, {5, 11, "F1", Yellow}, {5, 14, "to Display the Help Screen"},
          },
      },
      .entry = {3, 35, SCN::CITY, capitals, look_up(cities)},
      .function_keys = {{Key::F1, FORM_HELP}},
  });
}

void GET_COUNTY(Tunebook& app) {
  // A third line of prompt pushes the entry to row 4 and the divider to row 5; the three have to
  // move together.
  run_query_form(app, {
      .window = {
          .rows = 8, .columns = 48, .colour = {White, Red}, .frame = Yellow, .dividers = {5},
          .labels = {
              {2, 4, "Please Enter County Identifier to Create"},
              {3, 4, "Listing by or Press"}, {3, 24, enter_key, Yellow}, {3, 28, "for a Listing of"},
              {4, 4, "all Valid Counties in the System"},
              {6, 4, "Press"}, {6, 10, "F1", Yellow}, {6, 13, "to Display the Help Information"},
          },
      },
      .entry = {4, 38, SCN::COUNTY, capitals, look_up(counties)},
      .function_keys = {{Key::F1, FORM_HELP}},
  });
}

void GET_STATE(Tunebook& app) {
  // The entry is as_typed where the other three are capitals, so letters keep the case the user
  // gives them. Four lines of prompt put it on row 5.
  run_query_form(app, {
      .window = {
          .rows = 9, .columns = 44, .colour = {White, Red}, .frame = Yellow, .dividers = {6},
          .labels = {
              {2, 4, "Please Enter the State Identifier to"},
              {3, 4, "Create Listing of Frequencies for or"},
              {4, 4, "Press"}, {4, 10, enter_key, Yellow}, {4, 14, "for a Listing of ALL Valid"},
              {5, 4, "State Identifiers in database"},
              {7, 5, "Press"}, {7, 11, "F1", Yellow}, {7, 14, "to Display the Help Screen"},
          },
      },
      .entry = {5, 37, SCN::STATE, as_typed, look_up(states)},
      .function_keys = {{Key::F1, FORM_HELP}},
  });
}

// clang-format on

}  // namespace tunebook
