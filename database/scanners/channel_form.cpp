#include "database/call_codes/call_codes.h"
#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/kinds/form.h"
#include "database/references/references.h"
#include "database/scanners/scanners.h"

namespace tunebook {
namespace {

Verdict within_scanner(Tunebook& app, Draft& draft, const Field& channel) {
  if (draft.values.number(channel) <= 0) return refuse(app);
  Record& scanner = app.SCANNERS.buffer();
  scanner.copy(SCA::SCANNERS_IDS, draft.values, SFQ::SCANNERS_IDS);
  if (failed(app.SCANNERS.get(SCA::SCANNER_KEYS)) ||
      draft.values.number(channel) > scanner.number(SCA::NUMBER_CHNLS)) {
    return refuse(app, "Channel Number to Large");
  }
  return Verdict::Passed;
}

// Finds a frequency record by the form's own values, or has the user pick one and takes `source`
// from it. The channel's type of service is that record's, and comes from nowhere else.
Check in_frequency_file(const FileKey& key, Procedure pick_list, const Field& source) {
  return [&key, pick_list, &source](Tunebook& app, Draft& draft, const Field& field) {
    Record& frequency = app.SCANLIST.buffer();
    frequency.copy(SCN::FREQUENCY, draft.values, SFQ::FREQUENCY);
    frequency.copy(SCN::LICENSEE, draft.values, SFQ::LICENSEE);
    if (!find_or_pick(app, key, pick_list, draft, {field, source})) return Verdict::Unresolved;
    draft.values.copy(SFQ::TYPE_SERVICE, frequency, SCN::TYPE_SERVICE);
    return Verdict::Passed;
  };
}

}  // namespace

// clang-format off

void ADD_SCANFREQ(Tunebook& app) {
  run_form(app, {
      .file = app.SCANFREQ,
      .window = {
          .rows = 11, .columns = 60, .colour = {LightGrey, Red}, .frame = Yellow, .dividers = {3},
          .labels = {
              {2,  4, "Modify Scanner Usage"},
              {4,  4, "Identifier for Scanner"},
              {5,  4, "Channel Number ........."},
              {6,  4, "Frequency ........"},
              {7,  4, "Licensee ............."},
              {8,  4, "Type of Service ........"}, {8, 29, "[   ]", Yellow},
              {9,  4, "Notes and Comments ....."},
              {3, 35, "┬", Yellow},
              {4, 35, "│  F1        F2", Yellow}, {4, 41, "Help", White}, {4, 51, "Codes", White},
              {5, 35, "│  F10", Yellow},          {5, 43, "Lists Scanner", White},
              {6, 35, "└──────────────────────┤", Yellow},
              {7, 34, "[                    ]", White},
              {8, 34, "[                    ]", White},
          },
      },
      .displays = {
          {2, 26, form_message(), Yellow},
          {7, 35, name_of(licensees, SFQ::LICENSEE), Yellow},
          {8, 30, SFQ::TYPE_SERVICE, White},
          {8, 35, name_of(types, SFQ::TYPE_SERVICE), Yellow},
      },
      .entries = {
          // Under a scanner that does not exist, no list would show the channel.
          {4, 28, SFQ::SCANNERS_IDS, inserting_capitals, look_up(scanners, Verdict::Refused)},
          {5, 30, SFQ::CHANNEL_NUMB, as_typed, within_scanner},
          {6, 24, SFQ::FREQUENCY,    as_typed,
           in_frequency_file(SCN::FREQ_KEY, FREQ_LIST, SCN::FREQUENCY)},
          {7, 28, SFQ::LICENSEE,     inserting_capitals,
           in_frequency_file(SCN::LICENSEE_KEY, SHOW_LICENEE, SCN::LICENSEE)},
          {9, 30, SFQ::COMMENTS,     inserting},
      },
      .defaults = {{SFQ::SCANNERS_IDS, SCA::SCANNERS_IDS}},
      .function_keys = {{Key::F1, FORM_HELP}, {Key::F2, SHOW_CAL_CDE}, {Key::F10, PRINT_SCANFR}},
  });
}

// clang-format on

}  // namespace tunebook
