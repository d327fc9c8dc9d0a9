/*
 * Runs the converter on a temporary directory of old data files, with its keys scripted, and
 * compares the records, file names and screen that result. Most tests build a release with
 * make_release, sometimes spoil or replace one of its files, then call convert or run. Tests of
 * failure compare the directory's whole contents before and after, since a conversion that cannot
 * go through must leave the old files as they were.
 */
#include "converter/converter.h"

#include "converter/old_layouts.h"
#include "converter/reference_writer.h"
#include "platform/files/sqlite.h"
#include "tests/support/old_release.h"
#include "tests/support/pictures.h"

namespace tunebook {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ThrowsMessage;

class Converting : public testing::Test {
 protected:
  void run(const std::string& keys) { run_converter(directory, terminal, keys); }

  // Answers the prompt with the keys kept for the level, then reads back what the directory holds
  // in the current layouts.
  std::map<std::string, Strings> convert(const std::string& level) {
    run(answers.at(level));
    return current_records(directory);
  }

  void replace(const Layout& layout, std::string_view name, const Strings& records) {
    // The file that make_release wrote goes first, so that the new one holds the given records
    // alone.
    DataDirectory(directory.path()).remove(name);
    make_old_file(directory, layout, name, records);
  }

  // Both a finished conversion and an empty directory that was merely opened and left end with
  // this many files.
  static constexpr int current_file_count = 25;
  TemporaryDirectory directory;
  ScriptedTerminal terminal;
};

TEST_F(Converting, PromptOffersTheThreeReleases) {
  // The prompt is still waiting when the script ends, so the exception is the expected way out and
  // the grid keeps the open window.
  EXPECT_THROW(run("<Left>"), OutOfKeys);
  EXPECT_EQ(picture_of(terminal.grid, {2, 22, 5, 36}), R"(
┌──────────────────────────────────┐
│  Enter the Release Level of the  │
│  Data Files You Wish to Convert  │
│  from .. [0.00  1.00 1.12 2.00]  │
└──────────────────────────────────┘
)");
  EXPECT_EQ(selected_text(terminal.grid), "2.00");
}

TEST_F(Converting, EarlyReleasesHaveTheirNamesGathered) {
  for (const std::string level : {"1.00", "1.12"}) {
    // The second level starts from an emptied directory, so files converted for the first cannot
    // satisfy its checks.
    directory.restore({});
    make_release(directory, level);
    // Names that stood in the frequencies themselves move to reference files, and each gets as its
    // code the number of the record that brought it in: Reno comes from the second frequency and
    // gets 2, Washoe from the third and gets 3.
    const std::map<std::string, Strings> expected{
        {"SCANLIST",
         {"154.9200|1|1|1|CA|KA4993|High|POL|ST|First line          Second line", "42.3400|1|2||NV",
          "453.1000|||3"}},
        {"TYPESERV", {"POL|Police"}},
        {"AREASERV", {"ST|Statewide"}},
        {"LICENSEE", {"1|Highway Patrol"}},
        {"TRANCITY", {"1|Sacramento", "2|Reno"}},
        {"COUNTIES", {"1|Yolo", "3|Washoe"}},
        {"STATES", {"CA|CA", "NV|NV"}}};
    EXPECT_EQ(convert(level), expected);
    EXPECT_EQ(directory.names().size(), current_file_count);
  }
  // The grid is left from the last pass, hence Rel. 1.12 in the picture.
  EXPECT_EQ(picture_of(terminal.grid, {6, 25, 12, 34}), R"(
│          Quillmere           │██
│    Tunebook  Release 2.25    │██
│                              │██
│     Data Files Converter     │██
│                              │██
│  Converting Files Structure  │██
│    for Tunebook Rel. 1.12    │██
│                              │██
│  Now Working on           3  │██
│                              │██
└──────────────────────────────┘██
  ████████████████████████████████
)");
}

TEST_F(Converting, Release200KeepsItsCodesAndStateNames) {
  make_release(directory, "2.00");
  // The conversion has to succeed although this part of the county file is gone.
  fs::remove(directory / "COUNTIES.K02");
  // Codes already in use are kept, and so is the name California. NV is used by a frequency but
  // has no name here, so its code serves as its name.
  const std::map<std::string, Strings> expected{
      {"SCANLIST", {"154.9200|CHP|SAC|YOL|CA|KA4993|High|POL|ST|First line", "42.3400|CHP|||NV"}},
      {"TYPESERV", {"POL|Police"}},
      {"AREASERV", {"ST|Statewide"}},
      {"LICENSEE", {"CHP|Highway Patrol"}},
      {"TRANCITY", {"SAC|Sacramento"}},
      {"COUNTIES", {"YOL|Yolo"}},
      {"STATES", {"CA|California", "NV|NV"}}};
  EXPECT_EQ(convert("2.00"), expected);
  EXPECT_EQ(directory.names().size(), current_file_count);
}

TEST_F(Converting, EveryCodeStillResolvesWhenNamesOrCodesClash) {
  make_release(directory, "1.12");
  // FIRE clashes with Fire, as case does not count, and adding its code would give FIRE Z, which
  // is also taken, so it becomes FIRE 2 Z. The second Emergency Management is cut to make room for
  // a blank and its code within twenty characters.
  replace(TY1::RECORD, "TYPESERV",
          {"X|Fire Z", "Y|Fire", "Z|FIRE", "A|Emergency Management", "EMA|Emergency Management"});
  // Both names are cut to the same twenty characters, so the two frequencies must end up sharing
  // one licensee.
  replace(SC1::RECORD, "SCANLIST",
          {"1|Twenty characters in One|||ca", "2|Twenty characters in Two|||NV"});
  // Code 1 is taken by a record that was there before, so the new licensee gets the spare code
  // A0001 instead.
  make_old_file(directory, LIC::RECORD, "LICENSEE", {"1|Here first"});
  // The name NV already belongs to XX, so the state added for code NV has to be called NV NV.
  make_old_file(directory, STA::RECORD, "STATES", {"CA|California", "XX|NV"});
  auto records = convert("1.12");
  EXPECT_THAT(records["TYPESERV"],
              ElementsAre("X|Fire Z", "Y|Fire", "Z|FIRE 2 Z", "A|Emergency Management",
                          "EMA|Emergency Manage EMA"));
  EXPECT_THAT(records["LICENSEE"], ElementsAre("1|Here first", "A0001|Twenty characters in"));
  EXPECT_THAT(records["STATES"], ElementsAre("CA|California", "XX|NV", "NV|NV NV"));
  EXPECT_THAT(records["SCANLIST"], ElementsAre("1.0000|A0001|||CA", "2.0000|A0001|||NV"));
}

TEST_F(Converting, CountsBeyondFiveDigitsGetSpareCodes) {
  SharedFiles files(directory.path());
  must(files.TRANCITY.create());
  ReferenceWriter writer(files.TRANCITY, city_keys);
  EXPECT_EQ(writer.code_for("Last", 99999), "99999");
  // These 35 names use up the spare codes A0001 to A0009 and A000A to A000Z, so the next one
  // carries over to A0010.
  for (int count = 100'000; count < 100'035; ++count) writer.code_for(std::to_string(count), count);
  EXPECT_EQ(writer.code_for("Next", 100'035), "A0010");
}

TEST_F(Converting, WhatCannotBeConvertedIsLeftAsItWas) {
  make_release(directory, "1.00");
  const auto sound = directory.contents();
  // Each call takes its own snapshot, because the caller may have spoiled a file just before, and
  // puts the sound release back afterwards for the next case.
  const auto expect_fatal = [&](const std::string& level, const std::string& message) {
    const auto before = directory.contents();
    EXPECT_THAT([&] { convert(level); }, ThrowsMessage<FatalError>(message));
    EXPECT_EQ(directory.contents(), before) << message;
    directory.restore(sound);
  };
  expect_fatal("1.12", "SCANR112: INVALID RECORD DECLARATION");
  expect_fatal("2.00", "SCANR200: INVALID RECORD DECLARATION");
  // Even an empty file is refused when its layout is not the one that release 1.00 used.
  replace(ARE::RECORD, "AREASERV", {});
  expect_fatal("1.00", "AREAR100: INVALID RECORD DECLARATION");
  Connection(directory / "SCANLIST.DAT").execute("UPDATE record SET number = 0 WHERE number = 1");
  expect_fatal("1.00", "SCANR100.DAT: INVALID DATA FILE");
  // This conversion succeeds, so the next attempt meets files that are already in the current
  // layouts and must refuse them.
  convert("1.00");
  expect_fatal("1.00", "SCANR100: INVALID RECORD DECLARATION");
}

TEST_F(Converting, AMissingFileOrATakenNameStopsItWithTheRenamesUndone) {
  make_release(directory, "1.00");
  const auto expect_stop = [&](const std::string& message) {
    const auto before = directory.contents();
    EXPECT_THROW(run("<Enter><Enter><Esc>"), ProgramEnded);
    EXPECT_THAT(terminal.grid, Shows(message));
    EXPECT_EQ(directory.contents(), before);
  };
  DataDirectory(directory.path()).remove("AREASERV");
  expect_stop("AREAR100: FILE NOT FOUND");
  // AREASERV is still missing, so the different message shows that the taken name is met before
  // the missing file.
  write_file(directory / "TYPER100.K01", "in the way");
  expect_stop("ACCESS DENIED");
}

TEST_F(Converting, TouchesOnlyADataFilesOwnParts) {
  make_release(directory, "1.00");
  // Names that closely resemble those of the data files and their renamed copies, but belong to
  // the user.
  const Strings own{"SCANLIST.BAK", "SCANLIST.DAT-new", "SCANLIST.DAT.bak", "SCANR100.TXT"};
  for (const std::string& name : own) write_file(directory / name, "mine");
  convert("1.00");
  for (const std::string& name : own) EXPECT_EQ(read_file(directory / name), "mine") << name;
}

TEST_F(Converting, LeavingThePromptChangesNoOldFiles) {
  make_release(directory, "1.12");
  const auto before = directory.contents();
  // The directory is not restored between the three ways of leaving, so the one comparison below
  // covers them all.
  for (const char* keys : {"<Esc>", "<Ctrl-Esc>", "<Ctrl-Enter>"}) run(keys);
  EXPECT_EQ(directory.contents(), before);

  directory.restore({});
  run("<Esc>");
  EXPECT_EQ(directory.names().size(), current_file_count);
}

TEST_F(Converting, CtrlBreakStopsItAndASecondRunFinishes) {
  make_release(directory, "1.00");
  EXPECT_THROW(run("{<Enter><Ctrl-Break>}<Esc>"), ProgramEnded);
  EXPECT_THAT(terminal.grid, Shows("Ctrl-Break"));
  // Unlike a failure, an interruption leaves the old file under its new name, and the second run
  // has to carry on from there.
  EXPECT_TRUE(fs::exists(directory / "SCANR100.DAT"));
  EXPECT_EQ(convert("1.00")["SCANLIST"].size(), 3);
}

}  // namespace
}  // namespace tunebook
