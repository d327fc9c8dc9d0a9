/*
 * Prints the frequencies of one licensee, city, county or state. The four public procedures differ
 * in key, heading and layout, and pass these to print_selection, which adds the comments and the
 * selection and runs the report. The code to select by is not an argument: it is taken from the
 * SCANLIST buffer, where a query form or table must have left it. Codes are printed as names
 * through the small functions that wrap name_of.
 */
#include "database/kinds/report.h"
#include "database/references/references.h"
#include "database/selections/selections.h"

namespace tunebook {
namespace {

// The frequencies that share the code with which `order` begins.
struct SelectionListing {
  // Held by reference, so the key must outlive the listing; the callers pass keys that belong to
  // SCN, not temporaries.
  const FileKey& order;
  std::vector<Item> header;
  std::vector<Item> detail;
  // One column serves the comments label, the first comment line and the Comments setting, which
  // keeps the three aligned.
  int comments_column;
  int gap = 3;
};

// Takes the listing by value because it appends to the detail. The rows 6 and 7 it adds share the
// 8-line detail with the caller's items, so callers must keep the left of those rows free: with
// column 7 the label covers columns 7 to 16, well clear of the service items from 49 onwards.
void print_selection(Tunebook& app, SelectionListing listing) {
  // The key's first component serves as the selection field, so one choice of key settles both
  // which records are printed and their order. A key that began with another field would select by
  // that field.
  const Field& code = listing.order.components.front();
  listing.detail.push_back({6, listing.comments_column, "Comments :"});
  listing.detail.push_back({7, listing.comments_column, SCN::COMMENTS.line(1)});
  run_report(app, {.file = app.SCANLIST,
                   .order = listing.order,
                   .selecting = {{code, code}},
                   .page_length = 59,
                   .header = {.line_feeds = 5, .items = listing.header},
                   .detail = {.line_feeds = 8, .items = listing.detail},
                   .comments = Comments{SCN::COMMENTS, listing.comments_column, listing.gap}});
}

// These six turn a code in the SCANLIST record into the name from its reference file. Headers and
// details share them: the one the selection fixes goes into the heading, the others vary from
// record to record.
Value licensee() { return name_of(licensees, SCN::LICENSEE); }
Value city() { return name_of(cities, SCN::CITY); }
Value county() { return name_of(counties, SCN::COUNTY); }
Value state() { return name_of(states, SCN::STATE); }
Value type() { return name_of(types, SCN::TYPE_SERVICE); }
Value area() { return name_of(areas, SCN::AREA_SERVICE); }

}  // namespace

// clang-format off

void PRINT_BY_LIC(Tunebook& app) {
  // The licensee stands in the heading, so the detail names the city, county and state instead.
  // Unlike the other three listings this one puts the area above the type and sets its own gap.
  print_selection(app, {
      .order = SCN::LICENSEE_KEY,
      .header = {
          {3, 7, "Listing of Frequencies for"}, {3, 34, licensee()}, {3, 68, "Page"}, {3, 73, page_number()},
      },
      .detail = {
          {1, 7, "Frequency"}, {1, 28, SCN::FREQUENCY}, {1, 42, "Licensee's Call Sign"},  {1, 67, SCN::CALL_SIGN},
          {2, 7, "City"},      {2, 17, city()},         {2, 42, "Frequency Usage Level"}, {2, 71, SCN::USAGE_LEVEL},
          {3, 7, "County"},    {3, 17, county()},
          {4, 7, "State"},     {4, 17, state()},        {4, 42, "Service Information :"},
                                                        {5, 50, "Area"}, {5, 56, area()},
                                                        {6, 50, "Type"}, {6, 56, type()},
      },
      .comments_column = 7,
      .gap = 2,
  });
}

void PRINT_CITY(Tunebook& app) {
  // The city is fixed by the selection, which frees its place in the detail for the licensee. The
  // title's 34 characters from column 7 end at 40, and the name follows at 42.
  print_selection(app, {
      .order = SCN::TRANCITY_KEY,
      .header = {
          {3, 7, "Listing of Frequencies for City of"}, {3, 42, city()}, {3, 68, "Page"}, {3, 73, page_number()},
      },
      .detail = {
          {1, 7, "Frequency"}, {1, 28, SCN::FREQUENCY}, {1, 43, "Licensee Call Sign"},    {1, 67, SCN::CALL_SIGN},
          {2, 7, "Licensee"},  {2, 17, licensee()},     {2, 43, "Frequency Usage Level"}, {2, 71, SCN::USAGE_LEVEL},
          {3, 7, "County"},    {3, 17, county()},
          {4, 7, "State"},     {4, 17, state()},        {4, 43, "Service Information :"},
                                                        {5, 51, "Type"}, {5, 56, type()},
                                                        {6, 51, "Area"}, {6, 56, area()},
      },
      .comments_column = 7,
  });
}

void LIST_BY_CNTY(Tunebook& app) {
  // The detail is the city listing's layout moved two columns to the left, with the city where the
  // county was. The name stays at 42 because the title starts two columns earlier but is two
  // characters longer. The comments column moves to 5 along with the labels.
  print_selection(app, {
      .order = SCN::COUNTIES_KEY,
      .header = {
          {3, 5, "Listing of Frequencies for County of"}, {3, 42, county()}, {3, 66, "Page"}, {3, 71, page_number()},
      },
      .detail = {
          {1, 5, "Frequency"}, {1, 26, SCN::FREQUENCY}, {1, 41, "Licensee Call Sign"},    {1, 65, SCN::CALL_SIGN},
          {2, 5, "Licensee"},  {2, 15, licensee()},     {2, 41, "Frequency Usage Level"}, {2, 69, SCN::USAGE_LEVEL},
          {3, 5, "City"},      {3, 15, city()},
          {4, 5, "State"},     {4, 15, state()},        {4, 41, "Service Information :"},
                                                        {5, 49, "Type"}, {5, 54, type()},
                                                        {6, 49, "Area"}, {6, 54, area()},
      },
      .comments_column = 5,
  });
}

void LIST_BY_STAT(Tunebook& app) {
  // The state goes into the heading and the county takes over its row 4. The left margin is 8
  // here, so comments_column has to be 8 too.
  print_selection(app, {
      .order = SCN::STATES_KEY,
      .header = {
          {3, 8, "Listing of Frequencies for State"}, {3, 41, state()}, {3, 67, "Page"}, {3, 72, page_number()},
      },
      .detail = {
          {1, 8, "Frequency"}, {1, 29, SCN::FREQUENCY}, {1, 41, "Licensee Call Sign"}, {1, 66, SCN::CALL_SIGN},
          {2, 8, "Licensee"},  {2, 18, licensee()},     {2, 41, "Level of Usage"},     {2, 70, SCN::USAGE_LEVEL},
          {3, 8, "City"},      {3, 18, city()},
          {4, 8, "County"},    {4, 18, county()},       {4, 41, "Service Information :"},
                                                        {5, 49, "Type"}, {5, 55, type()},
                                                        {6, 49, "Area"}, {6, 55, area()},
      },
      .comments_column = 8,
  });
}

// clang-format on

}  // namespace tunebook
