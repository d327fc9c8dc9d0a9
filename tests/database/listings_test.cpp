#include "database/frequencies/frequencies.h"
#include "database/selections/selections.h"
#include "database/start_up/start_up.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::HasSubstr;

class Listings : public OpenDatabase {
 protected:
  Listings() { given_references(); }

  const std::string fields = "|CHP|SAC|YOLO|CA|KA4993|High|POL|ST|";
  // Third starts at character 61, so with thirty characters to a row it is printed on the third
  // row and the second stays blank.
  const std::string comments = "First" + std::string(55, ' ') + "Third";
};

TEST_F(Listings, FullListingGroupsByFrequency) {
  // The records are added in descending order to show that the listing sorts them. GONE has no
  // licensee record, so that name is printed blank.
  add_records(app->SCANLIST, {"154.92|GONE", "42.34" + fields + comments});
  run(PRINT_ME_ALL, "");
  EXPECT_EQ(printed(4, 22), R"(
      Full Listing of Frequency Information                       Page   1

Listing for Frequency     42.3400  mhz.

      Licensee   Highway Patrol            Call Sign             KA4993
      City       Sacramento                Usage Level               High
      County     Yolo
      State      California                Service Information :
                                             Type     Police
      Comments :                             Area     Statewide
      First

      Third



Listing for Frequency    154.9200  mhz.

      Licensee                             Call Sign
)");
  EXPECT_EQ(pages_printed(), 1);
}

TEST_F(Listings, AGroupRunsOverPagesWithoutASecondHeader) {
  // Six records of one frequency form a single group that does not fit on one page. Page 2 repeats
  // the title but not the line that names the frequency.
  add_records(app->SCANLIST, Strings(6, "42.34" + fields));
  run(PRINT_ME_ALL, "");
  EXPECT_EQ(pages_printed(), 2);
  EXPECT_EQ(printed(70, 73), R"(
      Full Listing of Frequency Information                       Page   2


      Licensee   Highway Patrol            Call Sign             KA4993
)");
}

TEST_F(Listings, AnEmptyFileStillGetsItsPage) {
  run(PRINT_ME_ALL, "");
  EXPECT_EQ(printed(6, 8), "\nListing for Frequency      0.0000  mhz.\n\n\n");
  run(PRINT_ME_EDT, "");
  // The whole job is compared: two line feeds before the title, two after it and 62 more make up
  // the 66 lines of a page.
  EXPECT_EQ(printer.jobs.back(), "\r\n\n\r" + std::string(27, ' ') +
                                     "Frequency User Information\n\n\r\r\r" +
                                     std::string(62, '\n') + "\r");
}

TEST_F(Listings, CtrlEscAbandonsAListingAndOtherKeysAreDropped) {
  given_frequencies(20);
  // The Del and Enter sent along with the second F10 would delete a frequency if they reached the
  // list, so the count of 20 below shows that they were dropped.
  run(FREQ_LIST, "{<F10>x<Del><Ctrl-Esc>}{<F10><Del><Enter>}<Esc>");
  EXPECT_EQ(printer.jobs.size(), 1) << "the abandoned listing was delivered";
  EXPECT_THAT(printed(4, 4), HasSubstr("Page   1"));
  // Four frequencies fit on a page, so twenty of them fill five, and nothing of the abandoned
  // listing is counted.
  EXPECT_EQ(pages_printed(), 5);
  EXPECT_EQ(app->SCANLIST.count(SCN::FREQ_KEY), 20);
}

TEST_F(Listings, TheClockAndTheKeysWorkWhileThePrinterIsAwaited) {
  // The clock is drawn by this procedure, so its time appears only if idle work still gets its
  // turn during the wait for the printer.
  app->screen.set_idle_procedure(std::chrono::seconds(1), [this] { SHOW_TIME(*app); });
  printer.delivery = Delivery::Failed;
  // The callback stands for a slow delivery: it types keys and calls keep_alive as a printer would
  // while waiting. Ctrl-Break must not open the stop box at this point, and after Ctrl-Esc no job
  // may remain.
  printer.on_finish = [this](const Printer::KeepAlive& keep_alive) {
    terminal.type("{x<Ctrl-Break>}<Enter>");
    terminal.wait_for_key({});
    keep_alive();
    EXPECT_THAT(terminal.grid, Shows("9:05AM"));
    EXPECT_THAT(terminal.grid, testing::Not(Shows("Ctrl-Break")));
    terminal.type("{x<Ctrl-Esc>}");
    terminal.wait_for_key({});
    keep_alive();
  };
  run(PRINT_ME_ALL, "");
  EXPECT_THAT(printer.jobs, testing::IsEmpty());
}

TEST_F(Listings, TheUserIsToldWhenNoPrinterTookIt) {
  printer.delivery = Delivery::SavedInFile;
  EXPECT_THAT(look(PRINT_ME_ALL), Shows("NO PRINTER: LISTING SAVED IN LISTING.TXT"));
  printer.delivery = Delivery::Failed;
  printer.on_finish = [this](const auto&) {  // an impatient Esc must not answer the stop box
    terminal.type("{x<Esc>}");
    terminal.wait_for_key({});
  };
  EXPECT_THAT(look(PRINT_ME_ALL), Shows("PRINTER NOT READY"));
}

TEST_F(Listings, EachSelectionPrintsItsOwnRecordsUnderItsOwnName) {
  // Each case gives a listing, the line on which its text starts and the text itself. The layouts
  // differ on purpose in margins, order of fields and wording, and PRINT_ME_EDT alone shows the
  // state's code where the others print its name.
  const std::vector<std::tuple<Procedure, int, std::string>> cases{
      {PRINT_ME_EDT, 3, R"(
                           Frequency User Information

      Frequency              42.3400         Call Sign            KA4993
      Licensee  Highway Patrol               Usage Level              High
      City      Sacramento
      County    Yolo                         Service Information :
      State                       CA         Area      Statewide
                                             Type      Police
      Comments :
      First

      Third
)"},
      {PRINT_BY_LIC, 4, R"(
      Listing of Frequencies for Highway Patrol                    Page   1


      Frequency              42.3400     Licensee's Call Sign     KA4993
      City      Sacramento               Frequency Usage Level        High
      County    Yolo
      State     California               Service Information :
                                                 Area  Statewide
      Comments :                                 Type  Police
      First

      Third
)"},
      {PRINT_CITY, 4, R"(
      Listing of Frequencies for City of Sacramento                Page   1


      Frequency              42.3400      Licensee Call Sign      KA4993
      Licensee  Highway Patrol            Frequency Usage Level       High
      County    Yolo
      State     California                Service Information :
                                                  Type Police
      Comments :                                  Area Statewide
      First

      Third
)"},
      {LIST_BY_CNTY, 4, R"(
    Listing of Frequencies for County of Yolo                    Page   1


    Frequency              42.3400      Licensee Call Sign      KA4993
    Licensee  Highway Patrol            Frequency Usage Level       High
    City      Sacramento
    State     California                Service Information :
                                                Type Police
    Comments :                                  Area Statewide
    First

    Third
)"},
      {LIST_BY_STAT, 4, R"(
       Listing of Frequencies for State California                Page   1


       Frequency              42.3400   Licensee Call Sign       KA4993
       Licensee  Highway Patrol         Level of Usage               High
       City      Sacramento
       County    Yolo                   Service Information :
                                                Type  Police
       Comments :                               Area  Statewide
       First

       Third
)"},
  };
  // The outer two records sort before and after the wanted one by every code, so a listing that
  // starts too early or stops too late would print one of them.
  add_records(app->SCANLIST, {"30|A|A|A|AA", "42.34" + fields + comments, "999|Z|Z|Z|ZZ"});
  for (const auto& [listing, first_line, picture] : cases) {
    // Loads 42.34 into the buffer, from which the listing takes its selection. This is repeated
    // for each case because the listing before it may have left another record there.
    must(app->SCANLIST.get(2));
    run(listing, "");
    EXPECT_EQ(printed(first_line, 66), picture + std::string(55 - first_line, '\n'));
    EXPECT_EQ(pages_printed(), 1);
  }
}

TEST_F(Listings, ASelectionWithoutRecordsIsStillNamed) {
  add_records(app->SCANLIST, {"42.34||||NV"});
  // Only the buffer names the state, in small letters and with no matching frequency in the file,
  // yet the title must show its full name.
  fill_record(app->SCANLIST, "0||||ca");
  run(LIST_BY_STAT, "");
  EXPECT_THAT(printed(4, 4), HasSubstr("California"));
  EXPECT_THAT(printed(1, 66), testing::Not(HasSubstr("42.34")));
}

}  // namespace
}  // namespace tunebook
