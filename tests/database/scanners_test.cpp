/*
 * Drives the scanner table, its form and the channel table that F3 opens for the scanner under the
 * bar. The fixture stores two scanners and three frequency records, and tests add channels to
 * SCANFREQ where they need them. Keys go in through SHOW_SCANNER, and results are read from the
 * screen, the printer or the files. A channel refers to a scanner, a frequency and a licensee, so
 * many tests follow what happens when one of these isn't found.
 */
#include "database/scanners/scanners.h"

#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scanners : public OpenDatabase {
 protected:
  Scanners() {
    given_references();
    // Codes and names sort in opposite ways, B for Base and A for Handheld, so a list in order of
    // code can't pass for one in order of name. The note is padded to 12 + 18 = 30 characters, the
    // width of a line of notes, which puts Discone on the second line.
    add_records(app->SCANNERS,
                {"B|Base|20|In the shack" + std::string(18, ' ') + "Discone", "A|Handheld|400"});
    // Two licensees share 42.34 with different types, while 154.28 has only FIRE. Tests of the
    // type and of the licensee list depend on this.
    add_records(app->SCANLIST, {"42.34|CHP||||||POL", "42.34|FIRE||||||FD", "154.28|FIRE||||||FD"});
  }

  Strings channels() { return records_of(app->SCANFREQ); }
};

TEST_F(Scanners, TableLocatesByNameAndOffersChannelsUnlessItIsAPickList) {
  expect_window(look(SHOW_SCANNER, "ha"), R"(
│  List of Scanners        ha                    │
├────────────────────────────────────────────────┤
│  Name of Scanner        Channels   Scanner Id  │
│  ────────────────────   ────────   ──────────  │
│  Base                       20        B        │
│  Handheld                  400        A        │
)");
  EXPECT_THAT(terminal.grid, Shows("│ F1 Help  F3 Channel Usage for Unit   F10 Print │"));
  EXPECT_THAT(selected_text(look(SHOW_SCANNER, "ha<F3><Esc>")), testing::StartsWith("Handheld"));
  // As a pick list the table neither offers F3 nor obeys it: the key only beeps.
  EXPECT_THAT(look(SHOW_SCANS, "<F3>"),
              Shows("│ F1 Help                              F10 Print │"));
  EXPECT_EQ(terminal.beeps, 1);
}

TEST_F(Scanners, FormWantsAFreeCodeAndAName) {
  // The bar starts on Base, whose code B is replaced by a. The form turns it into A, which
  // Handheld already has.
  expect_window(look(SHOW_SCANNER, "<Enter><Del>a<Enter>"), R"(
│   Add / Modify Scanner Information   │
├───[    CREATES DUPLICATE KEY     ]───┤
│  Identifier for Scanner ... [A    ]  │
│  Name ...... [Base                ]  │
│  Number of Channels ......... [ 20]  │
├──────────────────────────────────────┤
│  Notes and Comments about Scanner :  │
│      In the shack                    │
│      Discone                         │
│                                      │
├──────────────────────────────────────┤
│  F1 for Help      F10 to Print Unit  │
)");
  // The first Ctrl-Enter is refused for want of a name. The second is accepted although another
  // scanner is called Base: the code must be unique, the name need not be.
  run(SHOW_SCANNER, "<Ins>c<Ctrl-Enter>Base<Ctrl-Enter><Esc>");
  EXPECT_EQ(records_of(app->SCANNERS).back(), "C|Base|0");
}

TEST_F(Scanners, FormPrintsItsScannerEveryTime) {
  // Prints twice from the delete form and then confirms. Equal jobs show that the first printing
  // left the record and its notes as they were, and the right scanner must still be the one
  // deleted.
  run(SHOW_SCANNER, "<Del><F10><F10><Enter><Esc>");
  EXPECT_EQ(printed(5, 11), R"(
                         Listing of Scanner Information

  Scanner   Name of Scanner         Number
Identifier                         Channels     Notes and Comments about Unit
   B        Base                      20       In the shack
                                               Discone

)");
  EXPECT_EQ(pages_printed(), 1);
  EXPECT_EQ(printer.jobs.front(), printer.jobs.back());
  EXPECT_THAT(records_of(app->SCANNERS), ElementsAre("A|Handheld|400"));
}

TEST_F(Scanners, ListingIsInOrderOfName) {
  run(SHOW_SCANNER, "<F10><Esc>");
  EXPECT_EQ(printed(5, 19), R"(
                       List of All Scanners    Page   1


                        Identifier for Scanner   B

                        Base                        20

                        In the shack
                        Discone





                        Identifier for Scanner   A
)");
  EXPECT_EQ(pages_printed(), 1);
}

using Channels = Scanners;

TEST_F(Channels, AreFilledThroughThreePickListsThenListedAndPrinted) {
  // Scanner C's channel is there to be left out of the list for Base.
  add_records(app->SCANFREQ, {"B|20|154.28|FIRE|FD", "C|1|42.34"});
  // The unknown scanner x brings up the first pick list, where b finds Base. No record has
  // frequency 40, so the second list opens and Enter takes 42.34. The blank licensee opens the
  // third, where Down passes CHP to reach FIRE. The type is never typed: it comes with the chosen
  // record.
  const Grid& screen = look(SHOW_SCANNER,
                            "<F3><Ins>x<Enter>b<Enter>7<Enter>40<Enter><Enter>"
                            "<Enter><Down><Enter>Tactical<Enter><F10>");
  expect_window(screen, R"(
│     List of Frequencies for Scanner Base                     │
├──────────────────────────────────────────────────────────────┤
│  Ch.  Frequency  Licensee              Type of Service       │
│  ───  ─────────  ────────────────────  ────────────────────  │
│    7    42.3400  County Fire           Fire                  │
│   20   154.2800  County Fire           Fire                  │
│                                                              │
)");
  EXPECT_EQ(printed(3, 13), R"(
    List of Frequency Usage for Scanner  Base                     Page   1


    Channel Number               7   Frequency                     42.3400
                                     Licensee         County Fire
                                     Type of Service  Fire

                                     Comments    Tactical


    Channel Number              20   Frequency                    154.2800
)");
  EXPECT_EQ(pages_printed(), 1);
}

TEST_F(Channels, NumberMustBeOneThatTheScannerHas) {
  // With no channels stored, F3 leads directly to the add form. The second Enter offers channel 0
  // and the third offers 21, and both are refused, hence two beeps. Base has 20 channels, so 20
  // itself is let through to the frequency.
  expect_window(look(SHOW_SCANNER, "<F3><Enter><Enter>21<Enter>"), R"(
│  Modify Scanner Usage     Channel Number to Large      │
├─────────────────────────────────┬──────────────────────┤
│  Identifier for Scanner [B    ] │  F1 Help   F2 Codes  │
│  Channel Number ......... [ 21] │  F10  Lists Scanner  │
│  Frequency ........ [   0.0000] └──────────────────────┤
│  Licensee ............. [     ][                    ]  │
│  Type of Service ........ [   ][                    ]  │
│  Notes and Comments ..... [                         ]  │
)");
  EXPECT_EQ(terminal.beeps, 2);
  EXPECT_EQ(selected_text(look(SHOW_SCANNER, "<F3><Enter>20<Enter>")), "0.0000");
}

TEST_F(Channels, TypeIsTheStoredOneUntilACheckFindsAFrequency) {
  add_records(app->SCANFREQ, {"B|1|42.34|FIRE|POL"});
  // Leaves a frequency record with type FD in SCANLIST, which a new channel's form must not pick
  // up as its own type.
  must(app->SCANLIST.get(3));
  EXPECT_THAT(look(SHOW_SCANNER, "<F3><Ins>"), Shows("........ [   ]"));
  EXPECT_THAT(look(SHOW_SCANNER, "<F3><Enter>"), Shows("[POL][Police"));
  // F2 adds a code while the form is open, and it is stored with POL, the type the channel had on
  // file. F10 changes nothing either. Only the check made by Ctrl-Enter finds FIRE's record for
  // 42.34 and replaces POL with FD.
  run(SHOW_SCANNER, "<F3><Enter><F2>x<Enter>y<Ctrl-Enter><Esc><F10><Ctrl-Enter><Esc><Esc>");
  EXPECT_THAT(records_of(app->CALLCODE), ElementsAre("X|y|FIRE|POL"));
  EXPECT_THAT(channels(), ElementsAre("B|1|42.3400|FIRE|FD"));
}

TEST_F(Channels, TypeComesOnlyFromTheLicenseesOwnRecords) {
  // Now 42.34 has two records that differ only in the case of the licensee, FIRE with FD and fire
  // with AIR, and CHP has a different type on each frequency.
  add_records(app->SCANLIST, {"42.34|fire||||||AIR", "154.28|CHP||||||SEA"});
  struct Case {
    std::string before, keys, after;
  };
  const std::string to_frequency = "<Enter><Enter>";
  // A stored type stands if any record of that licensee on that frequency has it, so FIRE keeps
  // AIR thanks to fire. Otherwise a matching record supplies it: CHP goes from POL to SEA on
  // moving to 154.28. An unknown licensee such as EMS opens the list, and Esc there leaves
  // licensee and type alone. With a blank licensee, AIR gives way to POL.
  const std::vector<Case> cases{
      {"42.3400|FIRE|AIR", "<Ctrl-Enter>", "42.3400|FIRE|AIR"},
      {"42.3400|EMS|AIR", "<Ctrl-Enter><Esc>", "42.3400|EMS|AIR"},
      {"42.3400|EMS|FD", "<Ctrl-Enter><End><Enter>", "42.3400|fire|AIR"},
      {"42.3400|CHP|POL", to_frequency + "154.28<Ctrl-Enter>", "154.2800|CHP|SEA"},
      {"42.3400|CHP|POL", to_frequency + "<Enter><Del><Del><Del>fire<Ctrl-Enter>",
       "42.3400|FIRE|FD"},
      {"42.3400||AIR", "<Ctrl-Enter><Esc>", "42.3400||POL"},
  };
  for (const auto& [before, keys, after] : cases) {
    add_records(app->SCANFREQ, {"B|1|" + before});
    run(SHOW_SCANNER, "<F3><Enter>" + keys + "<Esc><Esc>");
    EXPECT_THAT(channels(), ElementsAre("B|1|" + after)) << before << keys;
    // The next case expects exactly one channel, so this one has to go.
    must(app->SCANFREQ.remove());
  }
  add_records(app->SCANFREQ, {"B|1|42.34|FIRE|FD"});
  // Passing the frequency field must keep FD, though CHP has a record with POL on the same
  // frequency.
  EXPECT_THAT(look(SHOW_SCANNER, "<F3><Enter>" + to_frequency + "<Enter>"), Shows("[FD ][Fire"));
}

TEST_F(Channels, LicenseeIsCheckedAgainstTheFormsOwnFrequency) {
  add_records(app->SCANFREQ, {"B|1|150|FIRE"});
  // FIRE has the next frequency up, but nobody has this one: so the empty list offers its form.
  const std::string keys = "<F3><Enter><Ctrl-Enter><Esc>";
  EXPECT_THAT(look(SHOW_SCANNER, keys), Shows("Frequency / Licensee Information"));
  run(SHOW_SCANNER, keys + "<Esc><Esc><Esc>");
  // No type has been filled in: FIRE's FD belongs to 154.28, not to 150.
  EXPECT_THAT(channels(), ElementsAre("B|1|150.0000|FIRE"));
}

TEST_F(Channels, ASweepStopsAtAScannerThatDoesNotExist) {
  // Up returns to the scanner field, where x lands in front of B. Ctrl-Enter checks the fields
  // again from there, and as XB is unknown it goes no further: after Esc the cursor is still on XB
  // and nothing has been written.
  EXPECT_EQ(selected_text(look(SHOW_SCANNER, "<F3><Enter>1<Up>x<Ctrl-Enter><Esc>")), "XB");
  EXPECT_THAT(channels(), IsEmpty());
}

TEST_F(Channels, TheTableSurvivesItsScannerBeingDeletedFromThePickList) {
  // The unknown XB opens the scanner pick list, and Base is deleted there. The table underneath
  // had its bar on Base, so on return it has to settle on a row that still exists.
  const Grid& screen = look(SHOW_SCANNER, "<F3>x<Enter>b<Del><Enter><Esc><Esc>");
  EXPECT_THAT(screen, testing::Not(Shows("Base")));
  EXPECT_THAT(selected_text(screen), testing::StartsWith("Handheld"));
}

}  // namespace
}  // namespace tunebook
