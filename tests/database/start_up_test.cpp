/*
 * Checks how TUNEBOOK opens its data files when it starts. On an empty directory it creates them.
 * On a used one it rebuilds key files, asks before it replaces a memo file, and stops with a
 * message at a file it can't use. SecondStart prepares the used directory and restarts the
 * program, so that a test can spoil files before TUNEBOOK opens them.
 */
#include "database/start_up/start_up.h"

#include "converter/old_layouts.h"
#include "tests/support/faults.h"
#include "tests/support/listener.h"
#include "tests/support/old_release.h"

namespace tunebook {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST_F(Listener, FirstStartCreatesEveryFileWithADotForEach) {
  Strings dots;
  // Collects the progress line at every redraw, so the size check also fails if a dot is skipped
  // or a line is shown twice.
  terminal.on_show = [&] {
    const std::string line = text_at(terminal.grid, {10, 24}, 40);
    if (line.starts_with("Accessing")) dots.push_back(line);
  };
  run(TUNEBOOK, "<Esc>");
  EXPECT_EQ(directory.names().size(), 34);
  EXPECT_THAT(directory.names(), testing::IsSupersetOf({"SCANLIST.K05", "SCANNERS.MEM"}));
  ASSERT_EQ(dots.size(), 10);
  EXPECT_EQ(dots.back(), "Accessing Data Files  ..........");
}

TEST_F(Listener, AFailedCreationIsReported) {
  const InjectedFault fault(Fault::DiskFull, 3);
  EXPECT_THAT(look(TUNEBOOK, "<Enter>"), Shows("SCANLIST: DISK FULL"));
}

TEST_F(Listener, AFileOfAnotherLayoutIsFatal) {
  make_old_file(directory, SN1::RECORD, "SCANLIST", {"146.52"});
  // Taken before the start, to prove that refusing the old layout changes no byte on disk.
  const auto before = directory.contents();
  EXPECT_THAT([&] { TUNEBOOK(*app); },
              testing::ThrowsMessage<FatalError>("SCANLIST: INVALID RECORD DECLARATION"));
  EXPECT_EQ(directory.contents(), before);
}

class SecondStart : public OpenDatabase {
 protected:
  SecondStart() {
    // Must be read before the record is added: that makes it a well-formed key file that is out of
    // date.
    first_key_file = read_file(directory / "SCANLIST.K02");
    add_records(app->SCANLIST, {"146.52|CHP||||||||Calling"});
    restart();
  }
  std::string first_key_file;
};

TEST_F(SecondStart, RebuildsMissingAndStaleKeys) {
  fs::remove(directory / "STATES.K01");
  write_file(directory / "SCANLIST.K02", first_key_file);
  run(TUNEBOOK, "<Esc>");
  EXPECT_EQ(directory.names().size(), 34);
  // The old key file knew of no records, so a count of 1 shows that it was rebuilt and not just
  // accepted.
  EXPECT_EQ(app->SCANLIST.count(SCN::LICENSEE_KEY), 1);
}

TEST_F(SecondStart, GoesNoFurtherThanAFileThatItCannotUse) {
  const auto replace = [&](const char* name, const std::string& bytes) {
    // Copies name and bytes, because the function runs later, in the loop, when the parameters of
    // replace are gone.
    return [=, this] { write_file(directory / name, bytes); };
  };
  // Two of these get the bytes of a genuine key file in the wrong place, so being well formed
  // isn't enough: K03 must refuse the contents of K02.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {replace("STATES.DAT", "Somebody's letter"), "STATES: INVALID DATA FILE"},
      {replace("CALLCODE.DAT", ""), "CALLCODE: INVALID DATA FILE"},
      {replace("SCANLIST.MEM", first_key_file), "SCANLIST: INVALID DATA FILE"},
      {replace("SCANLIST.K03", first_key_file), "SCANLIST: INVALID KEY FILE"},
      {[&] { fs::resize_file(directory / "LICENSEE.K01", 5000); }, "LICENSEE: INVALID KEY FILE"},
      {[&] { fs::permissions(directory / "SCANLIST.DAT", fs::perms::owner_read); },
       "SCANLIST: FILE OPENED READ-ONLY"},
  };
  const auto sound = directory.contents();
  for (const auto& [spoil, message] : cases) {
    // The order matters: the previous program ends before its files are put back, and the snapshot
    // follows the damage, so any difference afterwards was made by TUNEBOOK.
    restart();
    directory.restore(sound);
    spoil();
    const auto spoilt = directory.contents();
    EXPECT_THAT(look(TUNEBOOK, "<Enter><Enter>"), Shows(message));
    EXPECT_EQ(directory.contents(), spoilt) << message;
  }
}

TEST_F(SecondStart, ReplacesALostMemoFileOnlyIfTheUserAgrees) {
  fs::remove(directory / "SCANLIST.MEM");
  EXPECT_THAT(look(TUNEBOOK), Shows("SCANLIST: MEMO FILE NOT FOUND"));
  EXPECT_FALSE(fs::exists(directory / "SCANLIST.MEM"));
  restart();
  run(TUNEBOOK, "<Enter><Esc>");
  // The record survives, but its comment, Calling, went with the old memo file.
  EXPECT_THAT(records_of(app->SCANLIST), ElementsAre("146.5200|CHP"));
}

TEST_F(SecondStart, IsKeptOutWhileAnotherProgramRuns) {
  // Holds the lock until the test ends, playing the part of the other program.
  DataDirectory other(directory.path());
  must(other.lock());
  EXPECT_THAT(look(TUNEBOOK, "<Enter>"), Shows("SCANLIST: FILE IN USE"));
}

}  // namespace
}  // namespace tunebook
