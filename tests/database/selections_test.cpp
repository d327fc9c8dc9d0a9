/*
 * Tests four tables that list only the frequencies of one licensee, city, county or state. Each
 * procedure first asks for the code, through a field backed by a pick list, and then shows, prints
 * and edits the matching SCANLIST records. The tests cover the ways into and out of that question,
 * the limits of the selection, and what happens to a record whose code no longer fits.
 */
#include "database/selections/selections.h"

#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::HasSubstr;

class Selections : public OpenDatabase {
 protected:
  Selections() { given_references(); }

  // Everything after the frequency, with its leading bar, so that a number put in front makes a
  // whole record.
  const std::string fields = "|CHP|SAC|YOLO|CA|KA4993||POL|ST";
};

TEST_F(Selections, EachAsksForItsCodeAndListsItsRecords) {
  // The keys answer the question in different ways: a blank field that opens the pick list, lower
  // case, Ctrl-Enter, and a leading space.
  const std::vector<std::tuple<Procedure, std::string, std::string, std::string>> cases{
      {LICN_LIST, "<Enter>h<Enter>", "for Highway Patrol", R"(
│ Listing of Frequencies for Highway Patrol                   │
├─────────────────────────────────────────────────────────────┤
│ Frequency  County of Service     Transmitter City      Type │
│ ─────────  ────────────────────  ────────────────────  ──── │
│   42.3400  Yolo                  Sacramento            POL  │
│                                                             │
)"},
      {CITY_LISTING, "sac<Ctrl-Enter>", "City of Sacramento", R"(
│  Listing of Frequencies for City Sacramento                        │
├────────────────────────────────────────────────────────────────────┤
│  Frequency  Licensee              Call Sign  Type of Service       │
│  ─────────  ────────────────────  ─────────  ────────────────────  │
│    42.3400  Highway Patrol        KA4993     Police                │
│                                                                    │
)"},
      {LIST_COUNTY, " yolo<Enter>", "County of Yolo", R"(
│  List of Frequencies for County of Yolo                            │
├────────────────────────────────────────────────────────────────────┤
│  Frequency  Licensee              Call Sign  Type of Service       │
│  ─────────  ────────────────────  ─────────  ────────────────────  │
│    42.3400  Highway Patrol        KA4993     Police                │
│                                                                    │
)"},
      {LIST_STATE, "ca<Enter>", "State California", R"(
│    Listing of Frequencies for State of  California                         │
├────────────────────────────────────────────────────────────────────────────┤
│  Frequency Licensee             Type of Service      City                  │
│  ───────── ──────────────────── ──────────────────── ────────────────────  │
│    42.3400 Highway Patrol       Police               Sacramento            │
│                                                                            │
)"},
  };
  // The A and Z records sort before and after the wanted one by frequency and by all four codes,
  // so a selection that runs over at either end shows an extra row.
  add_records(app->SCANLIST, {"30|A|A|A|AA", "42.34" + fields, "999|Z|Z|Z|ZZ"});
  for (const auto& [table, keys, heading, picture] : cases) {
    expect_window(look(table, keys + "<F10>"), picture);
    EXPECT_THAT(printed(4, 4), HasSubstr(heading));
    EXPECT_THAT(look(table, keys + "<F2>"), Shows("List of Codes for User    Highway Patrol"));
  }
}

TEST_F(Selections, LeavingTheQueryLeavesTheTable) {
  // Nothing is compared here: what counts is that these keys are enough to get out of the
  // procedure, with no table opening after the question is abandoned.
  for (const char* keys : {"<Esc>", "chp<Ctrl-Esc>", "x<Enter><Esc><Esc>", "x<Ctrl-Enter><Esc>"}) {
    run(LICN_LIST, keys);
  }
  must(app->TRANCITY.get(1));
  must(app->TRANCITY.remove());
  run(CITY_LISTING, "<Ctrl-Enter><Esc>");  // out of the form that the empty pick list opens
}

TEST_F(Selections, LetterCaseHidesNothingAndIsKept) {
  add_records(app->SCANLIST, {"101|CHP|SAC|YOLO|ca|||POL|ST", "102" + fields, "103||||cA"});
  // Opens the form of 101 and saves it unchanged, which must not turn its ca into CA.
  const Grid& screen = look(LIST_STATE, "CA<Enter><Enter><Ctrl-Enter><F10>");
  for (const char* frequency : {"101.0", "102.0", "103.0"}) {
    EXPECT_THAT(screen, Shows(frequency));
    EXPECT_THAT(printer.jobs.back(), HasSubstr(frequency));
  }
  EXPECT_THAT(records_of(app->SCANLIST).front(), HasSubstr("|ca|"));
}

TEST_F(Selections, ARecordOfAnotherCodeIsWrittenButNotListed) {
  given_frequencies(20, fields);
  // Moves 101 to another licensee from within the CHP list. The row vanishes, and the bar ends on
  // 120, the last of the frequencies 101 to 120.
  const Grid& screen = look(LICN_LIST, "chp<Enter><Enter><Enter>fire<Ctrl-Enter>");
  EXPECT_THAT(selected_text(screen), testing::StartsWith("120.0"));
  EXPECT_THAT(look(LICN_LIST, "fire<Enter>"), Shows("101.0"));

  // Adds a record with no licensee to the FIRE list. It is stored, but doesn't belong in that
  // list. The check below reads screen again, which relies on look returning the same live grid
  // each time.
  look(LICN_LIST, "fire<Enter><Ins>7<Ctrl-Enter><Esc><Esc><Esc><Esc><Esc><Esc>");
  EXPECT_THAT(screen, testing::Not(Shows("7.0000")));
  EXPECT_EQ(records_of(app->SCANLIST).back(), "7.0000");
}

}  // namespace
}  // namespace tunebook
