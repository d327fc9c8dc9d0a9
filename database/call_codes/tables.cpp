/*
 * Shows call codes in scrolling tables: CALL_CODES has those of all users, and show_codes_of has
 * those of one. Each table is tied to a form for changes and, under F10, to a printed listing. For
 * a single user the table, form and listing must all take the user from the same buffer, which is
 * why the form and listing are passed in together with it.
 */
#include "database/call_codes/call_codes.h"
#include "database/help/help.h"
#include "database/kinds/table.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

// clang-format off

void show_codes_of(Tunebook& app, const std::vector<Copy>& user, Procedure form, Procedure listing) {
  // The rules under the headings are as wide as the fields, 10 and 30, and start in the same
  // columns, 4 and 18. The list takes rows 7 to 18, just between the rules in row 6 and the
  // divider in row 19. A change to one of these numbers affects the others.
  run_selection_table(app, {.fields = user}, {
      .file = app.CALLCODE,
      .order = CAL::CODE_MAIN,
      .window = {
          .design = {
              .rows = 22, .columns = 52, .colour = {Black, LightGrey}, .frame = Red,
              .dividers = {4, 19},
              .rules = {{6, 4, 10}, {6, 18, 30}},
              .labels = {
                  { 2,  3, "List of Codes for User"},
                  { 3, 21, "Type"},
                  { 5,  4, "Call Codes    Description of Code"},
                  {20,  3, "F1", Red},  {20,  6, "for Help Screen"},
                  {20, 29, "F10", Red}, {20, 33, "to Print Listing"},
              },
          },
          .list = {.row = 7, .column = 3, .rows = 12, .columns = 46},
          .columns = {{4, CAL::CODE_NAME}, {18, CAL::CODE_DESCRIB}},
          .headings = {
              {2, 29, name_of(licensees, CAL::CODE_USER_ID), Red},
              {3, 29, name_of(types, CAL::CODE_USER_TY), Red},
          },
      },
      .form = form,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F10, listing}},
  });
}

}  // namespace

void CALL_CODES(Tunebook& app) {
  // A row shows the licensee by name, which takes columns 48 to 67, but the type by its
  // three-character code, since the list ends at column 73.
  run_table(app, {
      .file = app.CALLCODE,
      .order = CAL::CODE_MAIN,
      .window = {
          .design = {
              .rows = 21, .columns = 78, .colour = {Black, LightGrey}, .frame = Red,
              .dividers = {3, 18},
              .rules = {{5, 4, 10}, {5, 16, 30}, {5, 48, 20}, {5, 70, 4}},
              .labels = {
                  { 2, 23, "Listing of Call Codes for All Users"},
                  { 4,  4, "Call Code   Description of Code             Licensee              Type"},
                  {19,  4, "F1", Red},  {19,  7, "for Help Screen"},
                  {19, 54, "F10", Red}, {19, 58, "to Print Listing"},
              },
          },
          .list = {.row = 6, .column = 3, .rows = 12, .columns = 71},
          .columns = {
              { 4, CAL::CODE_NAME},
              {16, CAL::CODE_DESCRIB},
              {48, name_of(licensees, CAL::CODE_USER_ID)},
              {70, CAL::CODE_USER_TY},
          },
      },
      .form = ADD_10_CODES,
      .function_keys = {{Key::F1, TABLE_HELP}, {Key::F10, PRINT_CODES}},
  });
}

// clang-format on

void SHOW_CODES(Tunebook& app) {
  // The SCANLIST buffer must already hold the frequency whose user is wanted.
  show_codes_of(app, user_of_frequency(), UPDATE_CODES, PRINT_1_CODE);
}

void SHOW_CAL_CDE(Tunebook& app) {
  // Here the user comes from the channel in the SCANFREQ buffer.
  show_codes_of(app, user_of_channel(), ADD_EM_CODES, PRINT_U_CODE);
}

}  // namespace tunebook
