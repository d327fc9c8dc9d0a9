// Each piece of work meets a fault at its first call to the disk, then at its second, and so on
// until it gets through.

#include "database/start_up/start_up.h"
#include "tests/support/faults.h"
#include "tests/support/listener.h"
#include "tests/support/old_release.h"

namespace tunebook {
namespace {

using Arm = std::function<void()>;

// Each test runs once for each kind of fault. try_every_point() repeats a piece of work from the
// same starting files, and work passed to it calls its Arm just before the part that the faults
// are to meet.
class Interrupted : public Listener, public testing::WithParamInterface<Fault> {
 protected:
  // `check` looks at the directory after each attempt, and is told if the work reported success.
  void try_every_point(const std::function<bool(const Arm&)>& work,
                       const std::function<void(bool)>& check) {
    // The program is closed before the files are copied, and again after each check, so that
    // restore() does not replace files under an open handle.
    app.reset();
    const auto before = directory.contents();
    int nth = 0;
    // Ends with the first attempt that no fault struck. If the work made 25 calls to the disk,
    // attempts 1 to 25 would be struck and attempt 26 would get through.
    for (bool struck = true; struck && !HasFailure();) {
      SCOPED_TRACE(++nth);
      directory.restore(before);
      const Outcome outcome = run_with_fault(GetParam(), nth, work);
      struck = outcome.struck;
      EXPECT_TRUE(struck || outcome.reported_done);
      check(outcome.reported_done);
      app.reset();
    }
    // The count includes the last, unstruck attempt, so 21 means that twenty faults struck.
    EXPECT_GT(nth, 20) << "the faults do not reach the work";
  }

  void given_frequencies(const Strings& records) {
    G_OPENFILES(*app);
    add_records(app->SCANLIST, records);
  }

  bool start(const Arm& arm) {
    // Restarting before arm() keeps the restart itself out of reach of the fault, which then falls
    // in G_OPENFILES.
    restart();
    arm();
    G_OPENFILES(*app);
    return true;
  }

  Strings frequencies_after_restart() {
    start([] {});
    EXPECT_EQ(directory.names().size(), 34);
    EXPECT_TRUE(keys_agree_with_records(app->SCANLIST));
    return records_of(app->SCANLIST);
  }

  // Read under another path, as from a backup taken after the crash.
  Strings frequencies_in_a_copy() {
    const TemporaryDirectory copy;
    copy.restore(directory.contents());
    // With the original emptied, the copy cannot depend on anything there. A caller that needs the
    // contents again has to save them first.
    directory.restore({});
    SharedFiles files(copy.path());
    must(files.SCANLIST.open());
    EXPECT_TRUE(keys_agree_with_records(files.SCANLIST));
    return records_of(files.SCANLIST);
  }

  void try_write(FileError (KeyedFile::*write)(), const Strings& after) {
    given_frequencies({old_record});
    try_every_point(
        [&](const Arm& arm) {
          SharedFiles files(directory.path());
          KeyedFile& file = files.SCANLIST;
          // Opening, reading and filling come before arm(), so the first fault meets the write
          // itself. Record 1 is read because put() and remove() act on the record read last.
          must(file.open());
          must(file.get(1));
          fill_record(file, new_record);
          arm();
          const bool done = !failed((file.*write)());
          // The program goes on, and must see what a restart would.
          if (records_of(file) != (done ? after : Strings{old_record})) std::abort();
          if (!keys_agree_with_records(file)) std::abort();
          return done;
        },
        [&](bool done) {
          // Saved before the restart, which may repair what it finds, so that the copy below is
          // read from the very files that the fault left.
          const auto left_behind = directory.contents();
          const Strings found = frequencies_after_restart();
          // Only after a death may a write be there that was not reported.
          const bool is_there = done || (GetParam() == Fault::Death && found == after);
          // After an error or a full disk the result follows the report. After a death an
          // unreported add may show both records or the old one alone, but nothing in between.
          EXPECT_EQ(found, is_there ? after : Strings{old_record});
          app.reset();
          directory.restore(left_behind);
          EXPECT_EQ(frequencies_in_a_copy(), found);
        });
  }

  void try_conversion(const std::string& level) {
    make_release(directory, level);
    const TemporaryDirectory undisturbed;
    undisturbed.restore(directory.contents());
    run_converter(undisturbed, terminal, answers.at(level));
    const auto expected = current_records(undisturbed);
    try_every_point(
        [&](const Arm& arm) {
          arm();
          run_converter(directory, terminal, answers.at(level));
          return true;
        },
        [&](bool /*done*/) {
          // A second run finishes what the first left undone. Where nothing was left, the
          // converter refuses with the message below, and a fatal error with another message fails
          // the test.
          try {
            run_converter(directory, terminal, answers.at(level));
          } catch (const FatalError& error) {  // the first run had finished after all
            EXPECT_THAT(error.what(), testing::EndsWith("INVALID RECORD DECLARATION"));
          }
          EXPECT_EQ(current_records(directory), expected);
          EXPECT_EQ(directory.names(), undisturbed.names());
        });
  }

  // The two records differ in every field that they fill, so a mixture would match neither.
  const std::string old_record = "42.3400|CHP|SAC|YOLO|CA|||||Old comment";
  const std::string new_record = "154.2800|FIRE|RNO|WASH|NV|||||New comment";
};

// The names must keep to the order of testing::Values below. at() throws if a fourth fault is
// added without a name.
std::string name_of(const testing::TestParamInfo<Fault>& fault) {
  return Strings{"Error", "DiskFull", "Death"}.at(fault.index);
}
INSTANTIATE_TEST_SUITE_P(Faults, Interrupted,
                         testing::Values(Fault::Error, Fault::DiskFull, Fault::Death), name_of);

TEST_P(Interrupted, AnAddIsWholeOrAbsent) { try_write(&KeyedFile::add, {old_record, new_record}); }

TEST_P(Interrupted, AChangeIsWholeOrAbsent) { try_write(&KeyedFile::put, {new_record}); }

TEST_P(Interrupted, ADeleteIsWholeOrAbsent) { try_write(&KeyedFile::remove, {}); }

TEST_P(Interrupted, TheFirstStartIsCompletedByTheSecond) {
  try_every_point([&](const Arm& arm) { return start(arm); },
                  [&](bool) { EXPECT_EQ(frequencies_after_restart(), Strings{}); });
}

TEST_P(Interrupted, ARebuildOfKeysIsCompletedByTheNextStart) {
  given_frequencies({old_record});
  std::filesystem::remove(directory / "SCANLIST.K03");
  try_every_point([&](const Arm& arm) { return start(arm); },
                  [&](bool) { EXPECT_EQ(frequencies_after_restart(), Strings{old_record}); });
}

// Runs the README's commands for restoring a backup, with the two settings that head them replaced.
int restore(const TemporaryDirectory& data, const TemporaryDirectory& backup,
            const std::string& file) {
  const std::string readme = read_file(README_PATH);
  // The inner find() stops at the line break before file=, and adding 1 steps past it, so the
  // outer find() gives the end of that line. The commands from there to the closing fence follow
  // the new settings.
  const std::size_t start = readme.find('\n', readme.find("\nfile=") + 1);
  const std::string script = "cd '" + data.path().string() + "' || exit; backup='" +
                             backup.path().string() + "' file='" + file + "'" +
                             readme.substr(start, readme.find("```", start) - start);
  return std::system(script.c_str());  // NOLINT: a shell is what the commands are for
}

using KilledInASave = Interrupted;
INSTANTIATE_TEST_SUITE_P(Interrupted, KilledInASave, testing::Values(Fault::Death));

TEST_P(KilledInASave, TheReadmeRestoresABackupAndDestroysNothing) {
  given_frequencies({old_record});
  const TemporaryDirectory backup;
  const auto backed_up = directory.contents();
  backup.restore(backed_up);
  add_records(app->SCANLIST, {new_record});
  add_records(app->STATES, {"CA|California"});
  try_every_point(
      [&](const Arm& arm) {
        start([] {});
        arm();
        add_records(app->SCANLIST, {new_record});
        return true;
      },
      [&](bool /*done*/) {
        const auto left_behind = directory.contents();
        for (const std::string file : {"SCANLIST", "*"}) {
          directory.restore(left_behind);
          ASSERT_EQ(restore(directory, backup, file), 0);
          // The commands move the files they replace into a directory, taken here to be the last
          // name in the listing.
          const auto aside = directory / directory.names().back();
          for (const auto& [name, bytes] : left_behind) {
            const bool is_replaced = file == "*" || name.starts_with(file);
            EXPECT_TRUE(read_file(is_replaced ? aside / name : directory / name) == bytes) << name;
          }
          // The directory has to go first, because frequencies_after_restart() expects exactly 34
          // names.
          std::filesystem::remove_all(aside);
          EXPECT_EQ(frequencies_after_restart(), Strings{old_record});
          EXPECT_EQ(records_of(app->STATES).size(), file == "*" ? 0 : 1);
          app.reset();
        }
        EXPECT_TRUE(backup.contents() == backed_up);
      });
}

TEST_P(Interrupted, ConvertingRelease112AgainEndsAsOneRun) { try_conversion("1.12"); }

TEST_P(Interrupted, ConvertingRelease200AgainEndsAsOneRun) { try_conversion("2.00"); }

}  // namespace
}  // namespace tunebook
