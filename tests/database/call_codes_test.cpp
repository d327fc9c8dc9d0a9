/*
 * Drives the call code screens and listings with scripted keys and checks the screen, the stored
 * records and the printed pages. A code belongs to a user, which is a licensee together with a
 * type of service. The fixture stores one frequency whose user is CHP and POL, so that screens
 * opened from the frequency list have a user to work for; tests that need codes add them with
 * given_codes.
 */
#include "database/call_codes/call_codes.h"

#include "database/frequencies/frequencies.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CallCodes : public OpenDatabase {
 protected:
  CallCodes() {
    given_references();
    add_records(app->SCANLIST, {"42.34|CHP||||||POL"});
  }

  void given_codes() {
    // The third code names its user in small letters, to show that case does not separate users:
    // 10-20 must be listed and printed along with 10-4.
    add_records(app->CALLCODE, {"E1|Engine|FIRE|FD", "10-4|Understood|CHP|POL",
                                "10-20|Location|chp|pol", "904|Fire|CHP|FD"});
  }
};

TEST_F(CallCodes, TableListsEveryUserAndIgnoresTyping) {
  given_codes();
  // The order goes by the user's codes and not by the names shown: CHP comes before FIRE although
  // County Fire sorts before Highway Patrol. Typing a letter must leave the bar on the first row.
  expect_window(look(CALL_CODES, "e<Backspace>"), R"(
│                     Listing of Call Codes for All Users                  │
├──────────────────────────────────────────────────────────────────────────┤
│  Call Code   Description of Code             Licensee              Type  │
│  ──────────  ──────────────────────────────  ────────────────────  ────  │
│  904         Fire                            Highway Patrol        FD    │
│  10-4        Understood                      Highway Patrol        POL   │
│  10-20       Location                        Highway Patrol        pol   │
│  E1          Engine                          County Fire           FD    │
)");
  EXPECT_THAT(selected_text(terminal.grid), testing::StartsWith("904"));
}

TEST_F(CallCodes, TheBarStaysOnItsCodeAmongMoreThanAPageOfOneUser) {
  for (int code = 101; code <= 133; ++code) {
    add_records(app->CALLCODE, {std::to_string(code) + "|Text|CHP|POL"});
  }
  // The expected numbers follow from a page of twelve rows: with 133 as the last code, the final
  // page starts at 122, and after 134 is added it starts at 123. The case that adds a code has to
  // stay last, or the earlier ones would meet a longer list.
  const std::vector<std::tuple<std::string, int, int>> keys_top_and_bar{
      {"<End><F1><Esc>", 101, 112},
      {"<End><Down><F1><Esc>", 113, 113},
      {"<PgDn><Down><Down><Enter><Ctrl-Enter>", 115, 115},
      {"<Ctrl-PgDn><Up><F1><Esc>", 122, 132},
      {"<Ins>134<Enter>New<Enter>chp<Enter>pol<Ctrl-Enter>", 123, 134},
  };
  for (const auto& [keys, top, bar] : keys_top_and_bar) {
    const Grid& screen = look(CALL_CODES, keys);
    const Point title = find_text(screen, "│  Call Code");
    // The first code stands two rows below the headings, past the rule, and stoi skips the blanks
    // before it.
    EXPECT_EQ(std::stoi(text_at(screen, {title.row + 2, title.column + 1}, 10)), top) << keys;
    EXPECT_EQ(std::stoi(selected_text(screen)), bar) << keys;
  }
}

TEST_F(CallCodes, AFrequencyWithoutCodesOffersAFormForItsUser) {
  expect_window(look(FREQ_LIST, "<F2>"), R"(
│          Add / Edit / Delete User Codes          │
├─────────[     Record will be Added     ]─────────┤
│  Code Used ....................... [          ]  │
│  Description . [                              ]  │
│  Licensee .... [CHP  ] . [Highway Patrol      ]  │
│  Type Service  [POL] ... [Police              ]  │
├──────────────────────────────────────────────────┤
│  F1 for HELP         Quillmere                   │
)");
  // Two keys are refused with a beep along the way, and the code typed in small letters is stored
  // in capitals while the description stays as typed.
  run(FREQ_LIST, "<F2><Enter>code 3<Ctrl-Enter>Lights<Ctrl-Enter><Esc><Esc>");
  EXPECT_EQ(terminal.beeps, 2);
  EXPECT_THAT(records_of(app->CALLCODE), ElementsAre("CODE 3|Lights|CHP|POL"));
}

TEST_F(CallCodes, AChangedCodeGoesLastUntilTheListIsBuiltAgain) {
  given_codes();
  // Saving 10-4, even unchanged, moves it behind 10-20 in the list on the screen.
  expect_window(look(FREQ_LIST, "<F2><Enter><Ctrl-Enter>"), R"(
│ List of Codes for User    Highway Patrol       │
│                   Type    Police               │
├────────────────────────────────────────────────┤
│  Call Codes    Description of Code             │
│  ──────────    ──────────────────────────────  │
│  10-20         Location                        │
│  10-4          Understood                      │
│                                                │
)");
  // Once the list has been built again, 10-4 is back in its place above 10-20.
  const Grid& screen = look(FREQ_LIST, "<F2><Enter><Ctrl-Enter><Left><Left>");
  EXPECT_LT(find_text(screen, "10-4").row, find_text(screen, "10-20").row);
}

TEST_F(CallCodes, PickingACodeDoesNotPickItsFrequency) {
  given_codes();
  // The code list is opened from a frequency list that is itself being used to pick, so it must
  // hand back this shared setting as it found it.
  app->RECORD_ACTION = RecordAction::Pick;
  run(FREQ_LIST, "<F2><Enter><Esc>");
  EXPECT_EQ(app->RECORD_ACTION, RecordAction::Pick);
}

TEST_F(CallCodes, ACodeWithoutAnyUserIsRefused) {
  // The two Esc keys leave the form open, which is why the second run can go on typing chp into
  // it. A licensee alone is then enough of a user, and the type stays blank.
  const std::string keys = "x<Enter>y<Ctrl-Enter><Esc><Esc>";
  look(CALL_CODES, keys);
  EXPECT_EQ(terminal.beeps, 1);
  EXPECT_THAT(records_of(app->CALLCODE), testing::IsEmpty());
  run(CALL_CODES, keys + "chp<Ctrl-Enter><Esc><Esc>");
  EXPECT_THAT(records_of(app->CALLCODE), ElementsAre("X|y|CHP"));
}

TEST_F(CallCodes, FullListingGivesEachUserAPage) {
  given_codes();
  run(CALL_CODES, "<F10><Esc>");
  // The four codes belong to three users, CHP with FD, CHP with POL and FIRE with FD, as 10-20
  // joins 10-4.
  EXPECT_EQ(pages_printed(), 3);
  EXPECT_EQ(printed(70, 80), R"(
                Full Listing of Call Codes              Page   2
                     Licensee Name     Highway Patrol
                     Type of Service   Police

                Call Code         Description of Call Code


                10-4              Understood

                10-20             Location

)");
  EXPECT_THAT(printed(143, 143), HasSubstr("Engine"));
}

TEST_F(CallCodes, OneUserIsPrintedFromAFrequencyOrAChannel) {
  given_codes();
  run(FREQ_LIST, "<F2><F10><Esc><Esc>");
  EXPECT_EQ(printed(4, 13), R"(
          Listing of Call Codes for User Highway Patrol        Page   1
                     and Type of Service Police

          Code Identifier                Description of Code Used

          10-4                           Understood

          10-20                          Location


)");
  // With the frequency cleared, the user can only come from the channel, and the listing must
  // equal the first one byte for byte.
  app->SCANLIST.buffer().clear();
  fill_record(app->SCANFREQ, "S|1|42.34|CHP|POL");
  run(SHOW_CAL_CDE, "<F10><Esc>");
  EXPECT_EQ(printer.jobs.back(), printer.jobs.front());
}

}  // namespace
}  // namespace tunebook
