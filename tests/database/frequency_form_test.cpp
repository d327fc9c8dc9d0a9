/*
 * Types into the frequency form, opened from the frequency list, and checks the field under the
 * bar, the beeps and what reaches the file. Where keys run out with the form open, look gives the
 * screen at that moment; run is used when the script leaves the list again and the stored records
 * matter. Several tests end by checking that an abandoned or failed change left the record alone.
 */
#include "database/frequencies/frequencies.h"
#include "tests/support/faults.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::ElementsAre;

class FrequencyForm : public OpenDatabase {
 protected:
  Strings stored() { return records_of(app->SCANLIST); }

  // What follows the frequency in a record; the two empty fields before POL are the call sign and
  // the usage level.
  const std::string codes = "|CHP|SAC|YOLO|CA|||POL|ST";
};

TEST_F(FrequencyForm, TakesAFirstFrequencyAndItsReferencesFromNothing) {
  std::string keys = "146.52<Enter>";
  // The reference files are still empty, so each unknown code has to be added with its name on the
  // way before the form moves on to the next field.
  for (const char* reference : {"chp<Enter>Patrol", "sac<Enter>Sacramento", "y<Enter>Yolo",
                                "ca<Enter>California", "pol<Enter>Police", "st<Enter>Statewide"}) {
    keys.append("<Enter>").append(reference).append("<Enter><Enter>");
  }
  run(FREQ_LIST, keys + " ka4993<Enter>High<Enter>Calling<Enter><Enter><Enter><Esc>");
  // Codes typed in small letters are stored in capitals, except that of the state, which stays ca.
  EXPECT_THAT(stored(), ElementsAre("146.5200|CHP|SAC|Y|ca|KA4993|High|POL|ST|Calling"));

  const Grid& screen = look(FREQ_LIST, "<Del>");
  EXPECT_EQ(picture_of(screen, {3, 13, 17, 54}), R"(
┌────────────────────────────────────────────────────┐
│            Frequency / Licensee Information        │
├────────────[    Press Enter to Delete     ]────────┤
│  Frequency . [ 146.5200]    Detailed Information   │
│  Licensee ...... [CHP  ]   [Patrol              ]  │
│  City .......... [SAC  ]   [Sacramento          ]  │
│  County ........ [Y    ]   [Yolo                ]  │
│  State ............ [ca]   [California          ]  │
├────────────────────────────────────────────────────┤
│  Service Information :      Service  Information   │
│       Type ....... [POL]   [Police              ]  │
│       Area ....... [ST ]   [Statewide           ]  │
├──────────────────────────┬─────────────────────────┤
│  Call Sign . [KA4993   ] │  Press F1 key for Help  │
│  Usage Level ... [High ] │        F10 to Printout  │
├──────────────────────────┴─────────────────────────┤
│  Comments ........ Calling                         │
)");
  // The form's last row is 19 and its right edge column 66, so the cursor waits inside the frame,
  // at the end of the comments.
  EXPECT_EQ(terminal.cursor, (Point{19, 64}));
}

TEST_F(FrequencyForm, MovesBetweenItsFields) {
  given_references();
  given_frequencies(1, codes);
  // Typing replaces characters in place: x over SAC gives XAC, and zz over CHP gives ZZP. A
  // frequency of 0 is refused with a beep, while 9999.9999, the largest that fits, is accepted. In
  // the last case a look at the help must not end the number, so 14 and then 6 make 146.
  const std::vector<std::tuple<std::string, std::string, int>> cases{
      {"0<Enter>", "0.0000", 1},
      {"9999.9999<Enter><Up><Up>", "9999.9999", 0},
      {"<Enter><Enter>x<Shift-Tab><Tab>", "XAC", 0},
      {"<Enter>zz<Enter><Esc>", "ZZP", 0},
      {"<Enter>zz<Enter>", "Highway Patrol", 0},  // the pick list opens at the name shown
      {"<Enter>zz<Enter><Up><Enter><Esc>", "FIRE", 0},
      {"14<F1><Esc>6", "146.0000", 0},
  };
  for (const auto& [keys, field, beeps] : cases) {
    EXPECT_EQ(selected_text(look(FREQ_LIST, "<Enter>" + keys)), field) << keys;
    EXPECT_EQ(terminal.beeps, beeps) << keys;
  }
  // Leaves the form twice with a changed frequency and then backs out of a deletion; the stored
  // record must survive all three.
  run(FREQ_LIST, "<Enter>7<Enter><Esc><Esc><Enter>8<Enter><Ctrl-Esc><Del>x<Up><Esc><Esc>");
  EXPECT_EQ(terminal.beeps, 1);
  EXPECT_THAT(stored(), ElementsAre("101.0000" + codes));
}

TEST_F(FrequencyForm, ASweepWritesCodesWhosePickListsWereLeft) {
  given_references();
  run(FREQ_LIST, "146.52<Enter> new<Ctrl-Enter><Esc><Enter><Esc><Ctrl-Esc><Esc><Esc><Esc>");
  // Leaving a pick list with Esc does not discard the typed code, so NEW is stored.
  EXPECT_THAT(stored(), ElementsAre("146.5200|NEW|SAC"));
}

TEST_F(FrequencyForm, WritesItsOwnRecordAfterPrintingWhatItShows) {
  given_references();
  given_frequencies(3, codes);
  // The first frequency becomes 102 and the last, 103, is deleted, each after a printout from
  // within the form. Two equal records remain, which shows that printing did not lead the form to
  // another record.
  run(FREQ_LIST, "<Enter>102<F10><Ctrl-Enter><End><Del><F10><Enter><Esc>");
  EXPECT_THAT(printer.jobs.front(), testing::HasSubstr("102.0000"));
  EXPECT_THAT(stored(), ElementsAre("102.0000" + codes, "102.0000" + codes));
}

TEST_F(FrequencyForm, NeverTurnsATooWideValueIntoAnother) {
  add_records(app->SCANLIST, {"12345.6"});
  // Written out, the value is 12345.6000, ten characters for a field of nine, so asterisks appear.
  // Saving from that field must be refused, or the asterisks would be read back as some other
  // number.
  EXPECT_EQ(selected_text(look(FREQ_LIST, "<Enter><F10><Ctrl-Enter>")), "*********");
  EXPECT_EQ(terminal.beeps, 1);
  EXPECT_EQ(app->SCANLIST.buffer().number(SCN::FREQUENCY), 12345'6000);
}

TEST_F(FrequencyForm, KeepsItsOwnMessageAfterAnotherForm) {
  given_frequencies(1);
  EXPECT_THAT(look(FREQ_LIST, "<Enter><Enter><Enter><Esc>"), Shows("Record will be Changed"));
}

TEST_F(FrequencyForm, StaysOpenWithItsValuesWhenAWriteFails) {
  given_references();
  given_frequencies(1, codes);
  const auto with_full_disk = [&](const std::string& keys) {
    // The fault ends when the lambda returns, so each call meets a full disk anew and the later
    // steps run without it.
    const InjectedFault fault(Fault::DiskFull, 1);
    return look(FREQ_LIST, keys);
  };
  EXPECT_THAT(with_full_disk("<Enter>7<Enter><Ctrl-Enter>"), Shows("  DISK FULL  "));
  // After the message is answered, the form still holds the typed 7 although the file does not.
  EXPECT_EQ(selected_text(with_full_disk("<Enter>7<Enter><Ctrl-Enter><Enter>")), "7.0000");
  EXPECT_THAT(with_full_disk("<Del><Enter><Enter>"), Shows("Press Enter to Delete"));
  EXPECT_THAT(stored(), ElementsAre("101.0000" + codes));

  const InjectedFault once(Fault::Error, 1);
  // The first Ctrl-Enter fails, Enter answers the message, and the second Ctrl-Enter stores the
  // same values without any retyping.
  run(FREQ_LIST, "<Enter>7<Ctrl-Enter><Enter><Ctrl-Enter><Esc>");
  EXPECT_THAT(stored(), ElementsAre("7.0000" + codes));
}

}  // namespace
}  // namespace tunebook
