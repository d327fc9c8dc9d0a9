/*
 * Prints the six reference files as two-column listings, each code beside its name, in name order.
 * Each PRINT_ procedure states its title, columns and headings in a ReferenceListing, and
 * print_reference builds the report's header and detail from it. No selecting fields are given, so
 * the report covers the whole file.
 */
#include "database/kinds/report.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

struct Heading {
  int column;
  const char* first_line;
  // Stays empty where one line is heading enough, as over the cities' names.
  const char* second_line = "";
};

// Each code with its name, in the order of the names.
struct ReferenceListing {
  const Reference& reference;
  Item title;
  int page_column;
  Heading code;
  Heading name;
  // In line feeds: 57 leaves 66 - 57 = 9 for the footer, and the 56 of the areas leaves 10.
  int page_length = 57;
};

// clang-format off

void print_reference(Tunebook& app, const ReferenceListing& listing) {
  // Bound by position, so the names must keep the order of the struct's members.
  const auto& [reference, title, page_column, code, name, page_length] = listing;
  // The header's 7 line feeds and the detail's row 1 put the first record at row 8, and the
  // detail's 2 line feeds leave a blank line between records.
  run_report(app, {
      .file = app.file_of(reference.code()),
      .order = reference.name_key,
      .page_length = page_length,
      .header = {.line_feeds = 7, .items = {
          title, {3, page_column, "Page"}, {3, page_column + 5, page_number()},
          {5, code.column, code.first_line},  {5, name.column, name.first_line},
          {6, code.column, code.second_line}, {6, name.column, name.second_line},
      }},
      .detail = {.line_feeds = 2, .items = {
          {1, code.column, reference.code()}, {1, name.column, reference.name()},
      }},
  });
}

}  // namespace

void PRINT_ME_TYP(Tunebook& app) {
  print_reference(app, {
      .reference = types, .title = {3, 21, "Listing of Service Types"}, .page_column = 52,
      .code = {21, "Service", "Identifier"}, .name = {40, "Type of Service", "Description"},
  });
}

void PRINT_ME_ARE(Tunebook& app) {
  print_reference(app, {
      .reference = areas, .title = {3, 23, "Listing of Service Areas"}, .page_column = 51,
      .code = {23, "Area", "Identifier"}, .name = {39, "Service Area", "Description"},
      .page_length = 56,
  });
}

void PRINT_CITIES(Tunebook& app) {
  print_reference(app, {
      .reference = cities, .title = {3, 25, "Listing of Cities"}, .page_column = 50,
      .code = {25, "City", "Identifier"}, .name = {38, "City Names"},
  });
}

void PRINT_LICENS(Tunebook& app) {
  print_reference(app, {
      .reference = licensees, .title = {3, 25, "Listing of Licensees"}, .page_column = 49,
      .code = {25, "Licensee", "Identifier"}, .name = {37, "Licensee"},
  });
}

void PRINT_COUNTY(Tunebook& app) {
  print_reference(app, {
      .reference = counties, .title = {3, 20, "Listing of County Information"}, .page_column = 55,
      .code = {25, "County", "Identifier"}, .name = {38, "County"},
  });
}

void PRINT_STATE(Tunebook& app) {
  print_reference(app, {
      .reference = states, .title = {3, 24, "Listing of States"}, .page_column = 50,
      .code = {24, "State", "Abbreviation"}, .name = {38, "State Name"},
  });
}

// clang-format on

}  // namespace tunebook
