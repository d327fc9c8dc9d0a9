/*
 * Checks how lists of frequencies scroll, page, locate typed text and follow their forms.
 * BothKinds runs the same keys through a plain table and a selection table, and its expect
 * compares the frequency that heads the page and the one under the bar. FileTable holds tests of
 * single tables: names shown for codes, the place after printing, and picking. Pick lists report
 * through the shared RECORD_ACTION, which tests set before a run and read after it.
 */
#include "database/frequencies/frequencies.h"
#include "database/references/references.h"
#include "database/selections/selections.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::ElementsAre;

struct Kind {
  const char* name;
  Procedure table;
  // Gets past the question of the selection table, so that the keys of a case start on the first
  // row in both kinds.
  std::string opening_keys;
};

// What tables and selection tables have in common. Both of these have pages of 13 rows.
class BothKinds : public OpenDatabase, public testing::WithParamInterface<Kind> {
 protected:
  struct Case {
    std::string keys;
    int top;  // the frequency that heads the page
    int bar;
  };

  // Frequencies run from 101 to 100 + count. All have licensee CHP, so both kinds list the same
  // rows.
  void given(int count) {
    given_references();
    given_frequencies(count, "|CHP|SAC|YOLO|CA|||POL|ST");
  }

  const Grid& after(const std::string& keys) {
    return look(GetParam().table, GetParam().opening_keys + keys);
  }

  // Runs the table anew for each case, but changes to the file last from one case to the next. The
  // heading is searched for because the two windows differ in place. The first row is two lines
  // below it, and stoi drops the decimals, so 110.5 counts as 110.
  void expect(const std::vector<Case>& cases) {
    for (const auto& [keys, top, bar] : cases) {
      const Grid& screen = after(keys);
      const Point title = find_text(screen, "│ Frequency");
      EXPECT_EQ(std::stoi(text_at(screen, {title.row + 2, title.column + 1}, 10)), top) << keys;
      EXPECT_EQ(std::stoi(selected_text(screen)), bar) << keys;
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Tables, BothKinds,
                         testing::Values(Kind{"Table", FREQ_LIST, ""},
                                         Kind{"SelectionTable", LICN_LIST, "chp<Enter>"}),
                         [](const auto& kind) { return kind.param.name; });

TEST_P(BothKinds, ScrollsAndPages) {
  given(30);
  // With 13 rows, End is 101 + 12 = 113 and the last page starts at 130 - 12 = 118. PgDn keeps the
  // bar on its row: from 102 it goes to 115, with 114 on top. A second one would put 127 on top,
  // so it stops at 118. Once the page can't move, the next PgDn takes the bar to the last row.
  // PgUp mirrors this: 118 - 13 = 105, then 101.
  expect({{"<Up><Left><Shift-Tab>", 101, 101},
          {"<End><Tab>", 101, 113},
          {"<End><Down><Down>", 103, 115},
          {"<End><Down><Down><Home><Up>", 102, 102},
          {"<Down><PgDn>", 114, 115},
          {"<Down><PgDn><PgDn>", 118, 119},
          {"<Down><PgDn><PgDn><PgDn><Down>", 118, 130},
          {"<Ctrl-PgDn><PgUp>", 105, 117},
          {"<Ctrl-PgDn><PgUp><PgUp>", 101, 113},
          {"<Ctrl-PgDn><PgUp><PgUp><PgUp>", 101, 101},
          {"<Ctrl-PgDn><Ctrl-PgUp>", 101, 101},
          {"<Down><Down><F1><Esc>", 103, 103}});
}

TEST_P(BothKinds, AShortListStaysWhereItIs) {
  given(3);
  // The third Down comes round to 101, whereas at the end of the long list above the bar stays on
  // 130.
  expect({{"<Down><Down><Down>", 101, 101},
          {"<PgDn>", 101, 103},
          {"<Ctrl-PgDn><PgUp>", 101, 101},
          {"102", 101, 102},
          {"<End><F1><Esc>", 101, 103}});
}

TEST_P(BothKinds, LocatesWhatIsTyped) {
  given(30);
  // Finds the first frequency not below the number, so 104.5 gives 105, and puts it on top unless
  // that would leave the page short, as with 125. Text that isn't a number, such as 110x, goes to
  // the start until the x is erased. Braces mark keys typed ahead: the locator must be up to date
  // before PgDn acts, which goes from 110 to 118. Home clears the locator, so 105 isn't added to
  // 120.
  expect({{"104.5", 105, 105},
          {"125", 118, 125},
          {"999999999", 118, 130},
          {"110x", 101, 101},
          {"110x<Backspace>", 110, 110},
          {"{110}", 110, 110},
          {"{1100<Backspace><PgDn>}", 118, 118},
          {"<PgDn>{1<Backspace>}", 114, 114},
          {"120<Home>105", 105, 105}});
  // The locator holds nine characters, and the tenth is dropped.
  EXPECT_THAT(after("1234567890"), Shows(" 123456789 "));
}

TEST_P(BothKinds, FollowsItsFormAndStaysPutIfTheFormIsLeft) {
  given(30);
  // These cases build on each other and can't be reordered. The third deletes 102, so after the
  // fourth deletes 101 the list starts at 103. Without 130 the last page starts at 129 - 12 = 117.
  // Then 103 becomes 110.5 and the bar follows it to its new place. The first two leave the form
  // after printing, and the bar must not have moved.
  expect({{"<PgDn><Down><Enter><F10><Esc>", 114, 115},
          {"<PgDn><Down><Ins>101<F10><Esc><Down>", 114, 116},
          {"<Down><Del><Enter>", 101, 103},
          {"<Del><Enter>", 103, 103},
          {"<Ctrl-PgDn><Del><Enter>", 117, 129},
          {"<Enter>110.5<Ctrl-Enter>", 110, 110},
          {"<Ins>102<Enter>chp<Ctrl-Enter><Esc><Esc><Esc><Esc><Esc>", 102, 102}});
}

TEST_P(BothKinds, TypeAheadNeverDropsACommand) {
  given(1);
  // All these keys are waiting before the table draws its row, and Ins and the whole form must
  // still be carried out.
  after("{<Ins>146.52<Enter>chp<Ctrl-Enter><Esc><Esc><Esc><Esc><Esc>}");
  EXPECT_THAT(records_of(app->SCANLIST), ElementsAre(testing::StartsWith("101"), "146.5200|CHP"));
}

TEST_P(BothKinds, AnEmptyListOffersItsFormOnce) {
  given(1);
  EXPECT_THAT(after("<Del><Enter>"), Shows("Record will be Added"));
  // One Esc must be enough: leaving the form that opened by itself also leaves the empty table.
  run(GetParam().table, GetParam().opening_keys + "<Esc>");
  // No Ins here, as the form is already open when 146 is typed.
  expect({{"146<Enter>chp<Ctrl-Enter><Esc><Esc><Esc><Esc><Esc>", 146, 146}});
}

using FileTable = OpenDatabase;

TEST_F(FileTable, ShowsNamesForCodesUnderAReadableBar) {
  given_references();
  // GONE has no licensee record, so its name stays blank, while chp is found in spite of its case.
  add_records(app->SCANLIST, {"1294.5|GONE|SAC|||KB6|Low", "42.34|chp||||KA4993|Heavy"});
  const Grid& screen = look(FREQ_LIST, "42");
  EXPECT_EQ(picture_of(screen, {2, 3, 8, 74}), R"(
┌────────────────────────────────────────────────────────────────────────┐
│               Listing of Frequencies for 42        mhz                 │
├────────────────────────────────────────────────────────────────────────┤
│ Frequency  Licensee              Call Sign  Licensee City         Used │
│ ─────────  ────────────────────  ─────────  ────────────────────  ──── │
│   42.3400  Highway Patrol        KA4993                           Heavy│
│ 1294.5000                        KB6        Sacramento            Low  │
│                                                                        │
)");
  // Row 7 is under the bar and row 8 is not.
  EXPECT_EQ(screen.at({7, 5}).colour, (Colour{White, Black, true}));
  EXPECT_EQ(screen.at({8, 5}).colour, (Colour{Black, Cyan}));
  EXPECT_EQ(terminal.cursor, (Point{3, 48}));
}

TEST_F(FileTable, EndsUpWhereItsListingDid) {
  given_frequencies(30);
  EXPECT_EQ(selected_text(look(FREQ_LIST, "<F10>")), "130.0000");
  // Cancelled as it begins, the listing leaves the table at its own starting point, 101, and not
  // on the page from 114 that was showing.
  EXPECT_EQ(selected_text(look(FREQ_LIST, "<PgDn>{<F10><Ctrl-Esc>}")), "101.0000");
}

TEST_F(FileTable, PicksOnlyWithEnter) {
  given_references();
  app->RECORD_ACTION = RecordAction::Pick;
  // The name already in the record decides where the pick list opens: the first state from m
  // onwards is Nevada.
  fill_record(app->STATES, "XX|m");
  EXPECT_EQ(selected_text(look(STATE_LIST)), "Nevada");
  // Ctrl-Enter doesn't pick, so after Esc the caller still finds Pick and knows that nothing was
  // chosen.
  run(STATE_LIST, "<Ctrl-Enter><Ctrl-Enter><Esc>");
  EXPECT_EQ(app->RECORD_ACTION, RecordAction::Pick);
  run(STATE_LIST, "nE<Enter>");
  EXPECT_EQ(app->RECORD_ACTION, RecordAction::Done);
  EXPECT_EQ(describe_record(app->STATES), "NV|Nevada");
}

TEST_F(FileTable, TheFormOfAnEmptyPickListLeavesNoTrace) {
  app->RECORD_ACTION = RecordAction::Pick;
  run(TYPE_LIST, "x<Enter><Esc><Enter>Taxi<Enter><Ctrl-Esc>");
  // The form saved a record of its own, but its result must not reach the caller, who would take
  // it for a choice.
  EXPECT_EQ(app->RECORD_ACTION, RecordAction::Pick);
  EXPECT_THAT(records_of(app->TYPESERV), ElementsAre("X|Taxi"));
}

}  // namespace
}  // namespace tunebook
