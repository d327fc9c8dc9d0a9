#include <random>

#include "database/start_up/start_up.h"
#include "tests/support/listener.h"

namespace tunebook {
namespace {

class Damage : public OpenDatabase, public testing::WithParamInterface<const char*> {
 protected:
  Damage() {
    given_references();
    given_frequencies(300, "|CHP|SAC|YOLO|CA|||POL|ST|A comment");
    app.reset();
    sound = directory.contents();
  }

  // Pages, prints, changes and deletes. Says whether the program had a message about the damage.
  bool is_reported(const std::string& bytes) {
    directory.restore(sound);
    write_file(directory / GetParam(), bytes);
    terminal = {};
    bool reported = false;
    terminal.on_wait = [&] {
      if (terminal.grid.at({13, 19}).code == 'P' && terminal.grid.at({13, 25}).code == 'E') {
        reported = true;  // in the stop box
        throw ProgramEnded();
      }
    };
    terminal.type("<Enter><Enter><PgDn><F10><PgUp><Del><Enter><Enter>7<Ctrl-Enter>");
    restart();
    try {
      TUNEBOOK(*app);
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("SCANLIST"));
      reported = true;
    } catch (const ProgramEnded&) {
      EXPECT_THAT(terminal.grid, testing::AnyOf(Shows("INVALID"), Shows("ACCESS DENIED")));
    } catch (const OutOfKeys&) {
      reported = false;  // nothing that it read was hit, or only the text of a record
    }
    app.reset();
    return reported;
  }

  TemporaryDirectory::Contents sound;
};

INSTANTIATE_TEST_SUITE_P(Each, Damage,
                         testing::Values("SCANLIST.DAT", "SCANLIST.K01", "SCANLIST.MEM"),
                         [](const auto& part) { return std::string(part.param).substr(9); });

TEST_P(Damage, ATruncatedFileGetsAMessage) {
  const std::string& bytes = sound[GetParam()];
  EXPECT_FALSE(is_reported(bytes));
  for (std::size_t size = 0; size < bytes.size(); size += 1024) {
    EXPECT_TRUE(is_reported(bytes.substr(0, size))) << size;
  }
}

TEST_P(Damage, FlippedBytesNeverCrashOrHang) {
  std::mt19937 random(1);
  int reported = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string bytes = sound[GetParam()];
    // Every other time among the first bytes of a page, which say where everything else is.
    std::size_t place = random() % bytes.size();
    if (attempt % 2 == 0) place = place / 4096 * 4096 + random() % 32;
    bytes[place] = static_cast<char>(bytes[place] ^ (1 + random() % 255));
    reported += is_reported(bytes) ? 1 : 0;
  }
  EXPECT_GT(reported, 0);
}

}  // namespace
}  // namespace tunebook
