/*
 * Describes three printed reports on scanners and their channels, and hands each description to
 * run_report. Two of them select by the scanner code held in the buffer of the file they read, so
 * a table or form must have put it there first; the third takes the whole file.
 */
#include "database/kinds/report.h"
#include "database/references/references.h"
#include "database/scanners/scanners.h"

namespace tunebook {

// clang-format off

void PRINT_1_SCAN(Tunebook& app) {
  // Pairing SCANNERS_IDS with itself compares the records with the code now in the same buffer,
  // which narrows the file to one unit.
  run_report(app, {
      .file = app.SCANNERS,
      .order = SCA::SCANNER_KEYS,
      .selecting = {{SCA::SCANNERS_IDS, SCA::SCANNERS_IDS}},
      .page_length = 58,
      .header = {.line_feeds = 8, .items = {
          {4, 26, "Listing of Scanner Information"},
          {6,  3,   "Scanner   Name of Scanner         Number"},
          {7,  1, "Identifier                         Channels     Notes and Comments about Unit"},
      }},
      .detail = {.line_feeds = 1, .items = {
          {0,  4, SCA::SCANNERS_IDS}, {0, 13, SCA::SCANNER_NAME},
          {0, 38, SCA::NUMBER_CHNLS}, {0, 48, SCA::COMMENTS.line(1)},
      }},
      .comments = Comments{.memo = SCA::COMMENTS, .column = 48, .gap = 5},
  });
}

void PRINT_SCNNRS(Tunebook& app) {
  // With no selection the whole file is printed, in the order the scanner table shows on screen.
  // The header's 6 lines and nine details of 6 make 60, one full page, as long as no further
  // comment lines are added.
  run_report(app, {
      .file = app.SCANNERS,
      .order = SCA::SCANNERS_KEY,
      .page_length = 60,
      .header = {.line_feeds = 6, .items = {
          {4, 24, "List of All Scanners    Page"}, {4, 53, page_number()},
      }},
      .detail = {.line_feeds = 6, .items = {
          {1, 25, "Identifier for Scanner"}, {1, 50, SCA::SCANNERS_IDS},
          {3, 25, SCA::SCANNER_NAME},        {3, 52, SCA::NUMBER_CHNLS},
          {5, 25, SCA::COMMENTS.line(1)},
      }},
      .comments = Comments{.memo = SCA::COMMENTS, .column = 25, .gap = 4},
  });
}

void PRINT_SCANFR(Tunebook& app) {
  // The code is read from the SCANFREQ buffer here, not from SCANNERS. Selection and grouping use
  // the same field, so there is one group; its header carries the scanner's name and the page
  // number, which leaves the page header without items.
  run_report(app, {
      .file = app.SCANFREQ,
      .order = SFQ::SCANFREQ_KEY,
      .selecting = {{SFQ::SCANNERS_IDS, SFQ::SCANNERS_IDS}},
      .page_length = 65,
      .header = {.line_feeds = 1},
      .grouping = Grouping{
          .by = {SFQ::SCANNERS_IDS},
          .header = {.line_feeds = 3, .items = {
              {1,  5, "List of Frequency Usage for Scanner"},
              {1, 42, name_of(scanners, SFQ::SCANNERS_IDS)},
              {1, 67, "Page"}, {1, 72, page_number()},
          }},
          .gap = 1,
      },
      .detail = {.line_feeds = 7, .items = {
          {1,  5, "Channel Number"},  {1, 32, SFQ::CHANNEL_NUMB},
          {1, 38, "Frequency"},       {1, 66, SFQ::FREQUENCY},
          {2, 38, "Licensee"},        {2, 55, name_of(licensees, SFQ::LICENSEE)},
          {3, 38, "Type of Service"}, {3, 55, name_of(types, SFQ::TYPE_SERVICE)},
          {5, 38, "Comments"},        {5, 50, SFQ::COMMENTS},
      }},
  });
}

// clang-format on

}  // namespace tunebook
