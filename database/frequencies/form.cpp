/*
 * Describes the form for one SCANLIST record and hands it to run_form. Six of the entries are
 * codes, each checked through look_up against its reference file, and the name that belongs to the
 * code is displayed in brackets on the same row. The frequency has a check of its own.
 */
#include "database/kinds/form.h"

#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/references/references.h"

namespace tunebook {
namespace {

Verdict in_range(Tunebook& app, Draft& draft, const Field& field) {
  // The number is scaled by four decimals, so 9999'9999 stands for 9999.9999 MHz. The field itself
  // could hold 99999.9999, and this check keeps such values out. Zero and negative numbers are
  // refused as well.
  constexpr Scaled highest = 9999'9999;
  const Scaled frequency = draft.values.number(field);
  return frequency > 0 && frequency <= highest ? Verdict::Passed : refuse(app);
}

}  // namespace

// clang-format off

void UPDATE_FREQS(Tunebook& app) {
  // The code entries start in different columns so that all end at column 25: a licensee's five
  // characters start at 21, a type's three at 23 and a state's two at 24. The line pieces at
  // column 28 join the dividers in rows 13 and 16, so they have to move with them. The cut-out
  // takes away the lower left corner, columns 1 to 18, and the comments start to the right of it,
  // at 22. F10 prints by the frequency in the buffer, not by the single record.
  run_form(app, {
      .file = app.SCANLIST,
      .window = {
          .rows = 21, .columns = 56, .colour = {White, Red}, .frame = LightGrey,
          .dividers = {3, 9, 13, 16},
          .labels = {
              { 2, 14, "Frequency / Licensee Information"},
              { 4,  4, "Frequency ."}, {4, 31, "Detailed Information"},
              { 5,  4, "Licensee ......"},
              { 6,  4, "City .........."},
              { 7,  4, "County ........"},
              { 8,  4, "State ............"},
              {10,  4, "Service Information :      Service  Information"},
              {11,  9, "Type ......."},
              {12,  9, "Area ......."},
              {13, 28, "┬", LightGrey}, {14, 28, "│", LightGrey},
              {15, 28, "│", LightGrey}, {16, 28, "┴", LightGrey},
              {14,  4, "Call Sign ."},
              {14, 31, "Press"}, {14, 37, "F1", Yellow}, {14, 40, "key for Help"},
              {15,  4, "Usage Level ..."}, {15, 37, "F10", Yellow}, {15, 41, "to Printout"},
              {17,  4, "Comments ........"},
          },
          .cut_out = Area{.row = 19, .column = 1, .rows = 2, .columns = 18},
      },
      .displays = {
          { 3, 14, in_brackets(form_message()), LightGrey},
          { 5, 30, in_brackets(name_of(licensees, SCN::LICENSEE))},
          { 6, 30, in_brackets(name_of(cities, SCN::CITY))},
          { 7, 30, in_brackets(name_of(counties, SCN::COUNTY))},
          { 8, 30, in_brackets(name_of(states, SCN::STATE))},
          {11, 30, in_brackets(name_of(types, SCN::TYPE_SERVICE))},
          {12, 30, in_brackets(name_of(areas, SCN::AREA_SERVICE))},
      },
      .entries = {
          { 4, 17, SCN::FREQUENCY,    as_typed, in_range},
          { 5, 21, SCN::LICENSEE,     capitals, look_up(licensees)},
          { 6, 21, SCN::CITY,         capitals, look_up(cities)},
          { 7, 21, SCN::COUNTY,       capitals, look_up(counties)},
          { 8, 24, SCN::STATE,        as_typed, look_up(states)},
          {11, 23, SCN::TYPE_SERVICE, capitals, look_up(types)},
          {12, 23, SCN::AREA_SERVICE, capitals, look_up(areas)},
          {14, 17, SCN::CALL_SIGN,    capitals},
          {15, 21, SCN::USAGE_LEVEL,  as_typed},
          {17, 22, SCN::COMMENTS,     as_typed},
      },
      .function_keys = {{Key::F1, FORM_HELP}, {Key::F10, PRINT_ME_EDT}},
  });
}

// clang-format on

}  // namespace tunebook
