/*
 * Prints SCANLIST records in order of frequency: PRINT_ME_ALL gives the whole file in groups, and
 * PRINT_ME_EDT the records of a single frequency. Both use an eight-line block for a record and
 * turn most codes into names from the reference files.
 */
#include "database/frequencies/frequencies.h"
#include "database/kinds/report.h"
#include "database/references/references.h"

namespace tunebook {

// clang-format off

void PRINT_ME_ALL(Tunebook& app) {
  // The grouping is by the one field of FREQ_KEY, so all users of a frequency come under one
  // heading. Rows count from 0, and the eight line feeds of the detail cover rows 0 to 7. The
  // first comment line is part of the detail, in row 7, so its column must agree with the one in
  // .comments.
  run_report(app, {
      .file = app.SCANLIST,
      .order = SCN::FREQ_KEY,
      .page_length = 59,
      .header = {.line_feeds = 5, .items = {
          {3, 7, "Full Listing of Frequency Information"}, {3, 67, "Page"}, {3, 72, page_number()},
      }},
      .grouping = Grouping{.by = {SCN::FREQUENCY}, .header = {.line_feeds = 1, .items = {
          {0, 1, "Listing for Frequency"}, {0, 25, SCN::FREQUENCY}, {0, 36, "mhz."},
      }}},
      .detail = {.line_feeds = 8, .items = {
          {1,  7, "Licensee"},    {1, 18, name_of(licensees, SCN::LICENSEE)},
          {1, 44, "Call Sign"},   {1, 66, SCN::CALL_SIGN},
          {2,  7, "City"},        {2, 18, name_of(cities, SCN::CITY)},
          {2, 44, "Usage Level"}, {2, 70, SCN::USAGE_LEVEL},
          {3,  7, "County"},      {3, 18, name_of(counties, SCN::COUNTY)},
          {4,  7, "State"},       {4, 18, name_of(states, SCN::STATE)},
          {4, 44, "Service Information :"},
          {5, 46, "Type"},        {5, 55, name_of(types, SCN::TYPE_SERVICE)},
          {6,  7, "Comments :"},
          {6, 46, "Area"},        {6, 55, name_of(areas, SCN::AREA_SERVICE)},
          {7,  7, SCN::COMMENTS.line(1)},
      }},
      .comments = Comments{.memo = SCN::COMMENTS, .column = 7, .gap = 3},
  });
}

void PRINT_ME_EDT(Tunebook& app) {
  // The second field of a pair supplies the value to look for. Here it is the same field, so the
  // frequency in the buffer at the call decides which records are printed. FREQ_KEY allows
  // duplicates, so there may be several: with 155.0100 in the buffer, each record of 155.0100 gets
  // its own block. The state is printed as its two-letter code.
  run_report(app, {
      .file = app.SCANLIST,
      .order = SCN::FREQ_KEY,
      .selecting = {{SCN::FREQUENCY, SCN::FREQUENCY}},
      .page_length = 60,
      .header = {.line_feeds = 4, .items = {{2, 28, "Frequency User Information"}}},
      .detail = {.line_feeds = 8, .items = {
          {0,  7, "Frequency"},   {0, 28, SCN::FREQUENCY},
          {0, 46, "Call Sign"},   {0, 67, SCN::CALL_SIGN},
          {1,  7, "Licensee"},    {1, 17, name_of(licensees, SCN::LICENSEE)},
          {1, 46, "Usage Level"}, {1, 71, SCN::USAGE_LEVEL},
          {2,  7, "City"},        {2, 17, name_of(cities, SCN::CITY)},
          {3,  7, "County"},      {3, 17, name_of(counties, SCN::COUNTY)},
          {3, 46, "Service Information :"},
          {4,  7, "State"},       {4, 35, SCN::STATE},
          {4, 46, "Area"},        {4, 56, name_of(areas, SCN::AREA_SERVICE)},
          {5, 46, "Type"},        {5, 56, name_of(types, SCN::TYPE_SERVICE)},
          {6,  7, "Comments :"},
          {7,  7, SCN::COMMENTS.line(1)},
      }},
      .comments = Comments{.memo = SCN::COMMENTS, .column = 7, .gap = 3},
  });
}

// clang-format on

}  // namespace tunebook
