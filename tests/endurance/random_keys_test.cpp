/*
 * Types random keys into the program's own menus and checks between them that no existing record
 * changed except the one on view. The terminal calls back when it waits for a key; the callback
 * compares the files with the records it last saw, remembers the picture of a newly opened form,
 * and types the next key. Running out of keys raises an exception, which ends the menu loop. The
 * seed and the number of keys are settings, so a run can be repeated or made longer.
 */
#include <iostream>
#include <random>

#include "database/start_up/start_up.h"
#include "platform/values/code_page.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

// Presses keys at random, and watches what they do to the records.
class RandomKeys : public Listener, public testing::WithParamInterface<bool> {
 protected:
  using Records = std::map<RecordNumber, Record>;

  void fill_files() {
    for (int i = 0; i < 30; ++i) {
      const std::string n = std::to_string(i);
      const std::string code = std::to_string(i % 3);
      for (KeyedFile* file : {&app->TYPESERV, &app->AREASERV, &app->LICENSEE, &app->COUNTIES,
                              &app->TRANCITY, &app->STATES, &app->SCANNERS}) {
        add_records(*file, {n + "|Name " + n + "|500"});
      }
      // i / 2 gives each frequency to two records: 0 and 1 both get 1, and 28 and 29 both get 15.
      add_records(app->SCANLIST,
                  {std::to_string(1 + i / 2) + "|" + code + "|1|1|1|K" + n + "||1|1"});
      add_records(app->CALLCODE, {n + "|Code " + n + "|" + code + "|1"});
      add_records(app->SCANFREQ, {code + "|" + std::to_string(1 + i) + "|1|1|1|Channel " + n});
    }
  }

  // A key listed more often is pressed more often: Enter alone stands here six times and Esc
  // twice.
  std::string any_key() {
    // clang-format off
    static const Strings keys{
        "<Enter>", "<Enter>", "<Enter>", "<Enter>", "<Enter>", "<Enter>", "<Ctrl-Enter>",
        "<Ctrl-Enter>", "<Esc>", "<Esc>", "<Ctrl-Esc>", "<Ins>", "<Del>", "<Backspace>", "<Tab>",
        "<Shift-Tab>", "<Up>", "<Down>", "<Down>", "<Left>", "<Right>", "<Home>", "<End>", "<PgUp>",
        "<PgDn>", "<Ctrl-PgUp>", "<Ctrl-PgDn>", "<F1>", "<F2>", "<F3>", "<F3>", "<F5>", "<F10>",
        "{<F10><Ctrl-Esc>}", "<Ctrl-Break><Enter>", "<Idle>", "0", "1", "1", "2", "{12}", ".", " ",
        "c", "c", "l", "s", "s", "é"};
    // clang-format on
    return keys[random() % keys.size()];
  }

  // Through a handle of its own, so as not to disturb the program's buffers and positions.
  Records read_records(const Layout& layout) {
    KeyedFile file(app->directory, layout);
    must(file.open());
    EXPECT_TRUE(keys_agree_with_records(file)) << layout.name;
    Records records;
    for (file.set(); !failed(file.next());) records.emplace(file.record_number(), file.buffer());
    return records;
  }

  // Any record that was changed or deleted is the one that its form showed when it opened.
  void check_writes(KeyedFile& file) {
    Watched& watched = files[file.layout().name];
    if (file.stamp() == watched.stamp) return;
    const Records now = read_records(file.layout());
    int touched = 0;
    // The loop goes over the records seen last time, so a newly added record passes without a
    // check.
    for (const auto& [number, record] : watched.records) {
      const auto same = now.find(number);
      if (same != now.end() && same->second.image() == record.image() &&
          same->second.memo() == record.memo()) {
        continue;
      }
      ++touched;
      // The form must have shown each field in brackets with the value it had before the change.
      for (const Field& field : file.layout().fields) {
        EXPECT_THAT(watched.form, testing::HasSubstr(to_utf8('[' + record.shown(field) + ']')));
      }
    }
    EXPECT_LE(touched, 1);
    rewrites += touched;
    watched.records = now;
    watched.stamp = file.stamp();
  }

  // A form has opened if its title is new on the screen, and no key has been read since.
  void note_opened_form() {
    // clang-format off
    static const std::map<std::string_view, std::string_view> titles{
        {"SCANLIST", "Frequency / Licensee"}, {"TYPESERV", "Types of Service Provided"},
        {"AREASERV", "Areas of Services"},    {"LICENSEE", "Modify Licensees"},
        {"COUNTIES", "Modify County"},        {"TRANCITY", "Modify City"},
        {"CALLCODE", "Add / Edit / Delete"},  {"STATES", "Modify State"},
        {"SCANNERS", "Add / Modify Scanner"}, {"SCANFREQ", "Modify Scanner Usage"}};
    // clang-format on
    const std::string before = std::exchange(screen, picture_of(terminal.grid));
    // The picture is already exchanged here, so a title that came up after a key was read is not
    // taken for a new form at the next wait either.
    if (app->screen.last_key() != Key::None) return;
    for (const auto& [name, title] : titles) {
      if (screen.find(title) != std::string::npos && before.find(title) == std::string::npos) {
        files[name].form = screen;
      }
    }
  }

  void press_keys(long count) {
    terminal.on_wait = [&] {
      // Keys still queued from a longer sequence are used up first. Returning with none queued
      // leaves the terminal nothing to read, which ends the run.
      if (terminal.has_keys() || HasFailure() || count-- == 0) return;
      // Writes are checked before a new form is noted, because they belong to the form that was
      // open until now.
      for (KeyedFile* file : app->files) check_writes(*file);
      note_opened_form();
      printer.jobs.clear();
      terminal.type(any_key());
    };
    // The menu can return when a key leaves it, so it is entered again until an exception breaks
    // the loop.
    for (;;) SCAN_MENU(*app);
  }

  struct Watched {
    std::int64_t stamp = 0;
    Records records;
    std::string form;
  };
  std::map<std::string_view, Watched> files;
  std::string screen;
  int rewrites = 0;
  std::mt19937 random{static_cast<unsigned>(setting("TUNEBOOK_SEED", 1))};
};

INSTANTIATE_TEST_SUITE_P(From, RandomKeys, testing::Bool(),
                         [](const auto& filled) { return filled.param ? "Filled" : "Empty"; });

TEST_P(RandomKeys, TouchOnlyTheRecordShownAndLeaveTheKeysInStep) {
  G_OPENFILES(*app);
  if (GetParam()) fill_files();
  EXPECT_THROW(press_keys(setting("TUNEBOOK_RANDOM_KEYS", 15'000)), OutOfKeys);
  // Without a single change the checks on writes would have proved nothing.
  EXPECT_GT(rewrites, 0);
  std::cout << rewrites << " records changed or deleted\n";

  restart();
  for (KeyedFile* file : app->files) {
    must(file->open());
    EXPECT_TRUE(keys_agree_with_records(*file));
  }
}

}  // namespace
}  // namespace tunebook
