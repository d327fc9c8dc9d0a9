/*
 * Runs one form for adding, editing and deleting call codes under three procedure names. They
 * differ in the user that a new record starts with and in the hue of the F1 label. ADD_10_CODES
 * gives no user, so it has to be typed in, while the other two take it from the SCANLIST or the
 * SCANFREQ buffer.
 */
#include "database/call_codes/call_codes.h"
#include "database/help/help.h"
#include "database/kinds/form.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

// clang-format off

void edit_call_code(Tunebook& app, const std::vector<Copy>& user, Hue help_key) {
  // The brackets at columns 28 and 49 leave exactly the twenty columns of a licensee's or type's
  // name, from 29 to 48. Either user field may be blank, but .not_all_blank keeps both from being
  // so.
  run_form(app, {
      .file = app.CALLCODE,
      .window = {
          .rows = 11, .columns = 54, .colour = {LightGrey, Red}, .frame = Black, .dividers = {3, 8},
          .labels = {
              {2, 12, "Add / Edit / Delete User Codes"},
              {4,  4, "Code Used ......................."},
              {5,  4, "Description ."},
              {6,  4, "Licensee ...."}, {6, 26, ". ["},   {6, 49, "]"},
              {7,  4, "Type Service"},  {7, 24, "... ["}, {7, 49, "]"},
              {9,  4, "F1", help_key},  {9,  7, "for HELP         Quillmere"},
          },
      },
      .colours = {.brackets = Black},
      .displays = {
          {3, 11, in_brackets(form_message()), Black},
          {6, 29, name_of(licensees, CAL::CODE_USER_ID), Yellow},
          {7, 29, name_of(types, CAL::CODE_USER_TY), Yellow},
      },
      .entries = {
          {4, 39, CAL::CODE_NAME,    inserting_capitals, required},
          {5, 19, CAL::CODE_DESCRIB, inserting,          required},
          {6, 19, CAL::CODE_USER_ID, inserting_capitals, look_up(licensees)},
          {7, 19, CAL::CODE_USER_TY, inserting_capitals, look_up(types)},
      },
      .defaults = user,
      .not_all_blank = {CAL::CODE_USER_ID, CAL::CODE_USER_TY},
      .function_keys = {{Key::F1, FORM_HELP}},
  });
}

// clang-format on

}  // namespace

void ADD_10_CODES(Tunebook& app) { edit_call_code(app, {}, White); }

void UPDATE_CODES(Tunebook& app) { edit_call_code(app, user_of_frequency(), Yellow); }

void ADD_EM_CODES(Tunebook& app) { edit_call_code(app, user_of_channel(), Yellow); }

}  // namespace tunebook
