/*
 * Prints call codes in two ways: for one user, or for all users with a group for each. Both follow
 * CODE_MAIN, which sorts by licensee and then by type of service, so the records of a user lie
 * together. The one-user listing is shared by two procedures that differ in the buffer the user
 * comes from.
 */
#include "database/call_codes/call_codes.h"
#include "database/kinds/report.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

// clang-format off

void print_codes_of(Tunebook& app, const std::vector<Copy>& user) {
  // The user is the same on all pages, so the names stand in the page header and no grouping is
  // needed.
  run_report(app, {
      .file = app.CALLCODE,
      .order = CAL::CODE_MAIN,
      .selecting = user,
      .page_length = 57,
      .header = {.line_feeds = 7, .items = {
          {3, 11, "Listing of Call Codes for User"}, {3, 42, name_of(licensees, CAL::CODE_USER_ID)},
          {3, 64, "Page"},                           {3, 69, page_number()},
          {4, 22, "and Type of Service"},            {4, 42, name_of(types, CAL::CODE_USER_TY)},
          {6, 11, "Code Identifier"},                {6, 42, "Description of Code Used"},
      }},
      .detail = {.line_feeds = 2, .items = {{1, 11, CAL::CODE_NAME}, {1, 42, CAL::CODE_DESCRIB}}},
  });
}

}  // namespace

void PRINT_CODES(Tunebook& app) {
  // The fields in .by are those of CODE_MAIN, in the same order. Under another order one user
  // could turn up in several groups, each on a new page.
  run_report(app, {
      .file = app.CALLCODE,
      .order = CAL::CODE_MAIN,
      .page_length = 62,
      .header = {.line_feeds = 4, .items = {
          {3, 17, "Full Listing of Call Codes"}, {3, 57, "Page"}, {3, 62, page_number()},
      }},
      .grouping = Grouping{
          .by = {CAL::CODE_USER_ID, CAL::CODE_USER_TY},
          .header = {.line_feeds = 5, .items = {
              {0, 22, "Licensee Name"},   {0, 40, name_of(licensees, CAL::CODE_USER_ID)},
              {1, 22, "Type of Service"}, {1, 40, name_of(types, CAL::CODE_USER_TY)},
              {3, 17, "Call Code"},       {3, 35, "Description of Call Code"},
          }},
          .gap = 2,
          .starts_page = true,
      },
      .detail = {.line_feeds = 2, .items = {{1, 17, CAL::CODE_NAME}, {1, 35, CAL::CODE_DESCRIB}}},
  });
}

// clang-format on

void PRINT_1_CODE(Tunebook& app) { print_codes_of(app, user_of_frequency()); }

void PRINT_U_CODE(Tunebook& app) { print_codes_of(app, user_of_channel()); }

}  // namespace tunebook
