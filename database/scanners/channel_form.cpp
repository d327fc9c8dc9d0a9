/*
 * Edits one channel of a scanner: its frequency, licensee, type of service and notes. The checks
 * given to run_form may change the draft as well as judge it. Those for frequency and licensee
 * share SCANLIST's buffer: describe_wanted_record writes the draft's values there to search by,
 * and settle_type then works from the record found to choose the type, which is displayed but is
 * not an entry.
 */
#include "database/call_codes/call_codes.h"
#include "database/frequencies/frequencies.h"
#include "database/help/help.h"
#include "database/kinds/form.h"
#include "database/kinds/selection.h"
#include "database/references/references.h"
#include "database/scanners/scanners.h"

namespace tunebook {
namespace {

// Accepts 1 up to the scanner's NUMBER_CHNLS: with 200, channel 200 passes, while 201 and 0 are
// refused. If the scanner's record cannot be read, no channel passes.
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

// Puts what the channel says of its frequency record into that file's buffer.
void describe_wanted_record(Tunebook& app, const Draft& draft) {
  Record& wanted = app.SCANLIST.buffer();
  wanted.copy(SCN::FREQUENCY, draft.values, SFQ::FREQUENCY);
  wanted.copy(SCN::LICENSEE, draft.values, SFQ::LICENSEE);
  wanted.copy(SCN::TYPE_SERVICE, draft.values, SFQ::TYPE_SERVICE);
}

void take_type(Draft& draft, const Record& frequency) {
  draft.values.copy(SFQ::TYPE_SERVICE, frequency, SCN::TYPE_SERVICE);
}

// Follows the finding of a frequency record. A channel with a licensee goes only by that licensee's
// records of the frequency, and keeps its type if one of them has it, or if there are none.
void settle_type(Tunebook& app, Draft& draft) {
  const Record& record = app.SCANLIST.buffer();
  // A copy, since record refers to the live buffer, which the steps below overwrite.
  const Record found = record;
  if (draft.values.is_blank(SFQ::LICENSEE)) return take_type(draft, found);

  describe_wanted_record(app, draft);
  const Record wanted = record;
  // Takes its values from the buffer as it is built, so the buffer must already describe the
  // wanted record.
  Selection own_records(app, app.SCANLIST, SCN::LICENSEE_KEY,
                        {{SCN::LICENSEE, SCN::LICENSEE}, {SCN::FREQUENCY, SCN::FREQUENCY}});
  if (!own_records.first()) return;
  // The found record is preferred if it is the licensee's own, otherwise the first of the
  // licensee's records. Copied, because next() replaces the buffer.
  const Record closest = agree_in({SCN::LICENSEE}, found, wanted) ? found : record;
  // A channel of type F whose licensee has records of types P and F stops at the second and keeps
  // F; with P and R it takes the type of closest.
  do {
    if (agree_in({SCN::TYPE_SERVICE}, record, wanted)) return;
  } while (own_records.next());
  take_type(draft, closest);
}

Verdict known_frequency(Tunebook& app, Draft& draft, const Field& frequency) {
  describe_wanted_record(app, draft);
  if (!find_or_pick(app, SCN::FREQ_KEY, FREQ_LIST, draft, {frequency, SCN::FREQUENCY})) {
    return Verdict::Unresolved;
  }
  settle_type(app, draft);
  return Verdict::Passed;
}

Verdict licensed_on_frequency(Tunebook& app, Draft& draft, const Field& licensee) {
  describe_wanted_record(app, draft);
  if (!failed(app.SCANLIST.get(SCN::LICENSEE_KEY))) {
    settle_type(app, draft);
    return Verdict::Passed;
  }
  // The picked record settles both licensee and type, so settle_type is not called here.
  if (!request(app, RecordAction::Pick, SHOW_LICENEE)) return Verdict::Unresolved;
  draft.values.copy(licensee, app.SCANLIST.buffer(), SCN::LICENSEE);
  take_type(draft, app.SCANLIST.buffer());
  return Verdict::Passed;
}

}  // namespace

// clang-format off

void ADD_SCANFREQ(Tunebook& app) {
  // The channel check reads the scanner entered above it, and the licensee check reads the
  // frequency, so the order of the entries matters. The default identifier comes from the SCANNERS
  // buffer, which should hold the intended scanner when the form is opened.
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
          {6, 24, SFQ::FREQUENCY,    as_typed, known_frequency},
          {7, 28, SFQ::LICENSEE,     inserting_capitals, licensed_on_frequency},
          {9, 30, SFQ::COMMENTS,     inserting},
      },
      .defaults = {{SFQ::SCANNERS_IDS, SCA::SCANNERS_IDS}},
      .function_keys = {{Key::F1, FORM_HELP}, {Key::F2, SHOW_CAL_CDE}, {Key::F10, PRINT_SCANFR}},
  });
}

// clang-format on

}  // namespace tunebook
