/*
 * Prints through SystemPrinter in a temporary directory and checks where the bytes end up. PATH
 * holds that directory alone, so lp is the script that a test writes there, or is not found. A job
 * goes to the device named in TUNEBOOK_PRINTER, or else to lp, with LISTING.TXT to fall back on,
 * and the keep-alive function passed to it can end it by throwing. The last test looks at the
 * bytes of a PrintBlock instead.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "platform/printing/paged_report.h"
#include "platform/printing/system_printer.h"
#include "tests/support/data.h"

namespace tunebook {
namespace {

namespace fs = std::filesystem;

class SystemPrinting : public testing::Test {
 protected:
  // With PATH changed, the scripts have to name programs in full, such as /bin/cat.
  SystemPrinting() {
    fs::current_path(directory.path());
    setenv("PATH", directory.path().c_str(), 1);
    unsetenv("TUNEBOOK_PRINTER");
  }
  ~SystemPrinting() override {
    // This runs before the directory member is destroyed, so the process is no longer inside it.
    // The environment belongs to the whole process and would otherwise carry over into later
    // tests.
    fs::current_path(start);
    setenv("PATH", path.c_str(), 1);
    unsetenv("TUNEBOOK_PRINTER");
  }

  static void given_lp(const std::string& script) {
    write_file("lp", "#!/bin/sh\n" + script);
    fs::permissions("lp", fs::perms::owner_all);
  }

  static Delivery print(const std::string& bytes, const Printer::KeepAlive& keep_alive) {
    const auto job = SystemPrinter().start_job(keep_alive);
    job->write(bytes);
    return job->finish();
  }
  Delivery print() const {
    return print(page, [] {});
  }

  static Printer::KeepAlive give_up_when(const std::function<bool()>& condition) {
    return [condition] {
      if (condition()) throw ProgramEnded();
    };
  }

  const std::string page = "\rcaf\x82" + std::string(66, '\n') + "\r";
  const fs::path start = fs::current_path();
  const std::string path = std::getenv("PATH");
  TemporaryDirectory directory;
};

TEST_F(SystemPrinting, AppendsTheBytesToANamedDeviceOrSaysThatItCannot) {
  setenv("TUNEBOOK_PRINTER", "device", 1);
  EXPECT_EQ(print(), Delivery::Printed);
  EXPECT_EQ(print(), Delivery::Printed);
  EXPECT_EQ(read_file("device"), page + page);
  // The first device opens but refuses the bytes; the second cannot be opened.
  for (const char* device : {"/dev/full", "no/such/file"}) {
    setenv("TUNEBOOK_PRINTER", device, 1);
    EXPECT_EQ(print(), Delivery::Failed);
  }
}

TEST_F(SystemPrinting, GivesLpOneSheetAPage) {
  given_lp("/bin/cat >job");
  EXPECT_EQ(print(), Delivery::Printed);
  // The last of the 66 line ends becomes a form feed, and the carriage returns are dropped.
  EXPECT_EQ(read_file("job"), "café" + std::string(65, '\n') + "\f");
  EXPECT_FALSE(fs::exists("LISTING.TXT"));
}

TEST_F(SystemPrinting, FallsBackOnATextFile) {
  EXPECT_EQ(print(), Delivery::SavedInFile);
  given_lp("/bin/cat >/dev/null; exit 1");
  EXPECT_EQ(print(), Delivery::SavedInFile);
  const std::string text = "café" + std::string(66, '\n');
  EXPECT_EQ(read_file("LISTING.TXT"), text + text);

  fs::remove("LISTING.TXT");
  fs::create_directory("LISTING.TXT");
  EXPECT_EQ(print(), Delivery::Failed);
}

TEST_F(SystemPrinting, CanBeGivenUpWhileLpHangs) {
  // exec makes sleep the lp process itself, with no shell in between.
  given_lp("exec /bin/sleep 1000");
  int calls = 0;
  EXPECT_THROW(print(page, give_up_when([&] { return ++calls == 3; })), ProgramEnded);
  EXPECT_FALSE(fs::exists("LISTING.TXT"));
}

TEST_F(SystemPrinting, GivingUpLeavesTheTextFileAsItWas) {
  const std::string listing(50'000, 'x');
  // Throws once more than 10,000 of the 50,000 bytes are in the file, so that there is something
  // to take back.
  const auto half_way = give_up_when(
      [] { return fs::exists("LISTING.TXT") && fs::file_size("LISTING.TXT") > 10'000; });
  EXPECT_THROW(print(listing, half_way), ProgramEnded);
  EXPECT_FALSE(fs::exists("LISTING.TXT"));
  write_file("LISTING.TXT", "earlier");
  EXPECT_THROW(print(listing, half_way), ProgramEnded);
  EXPECT_EQ(read_file("LISTING.TXT"), "earlier");
}

TEST_F(SystemPrinting, AStalledDeviceIsAwaitedOrGivenUp) {
  ASSERT_EQ(mkfifo("device", 0600), 0);
  setenv("TUNEBOOK_PRINTER", "device", 1);
  // O_NONBLOCK lets this open without a writer, and lets take_all() stop when the pipe is empty.
  const int device = open("device", O_RDONLY | O_NONBLOCK);
  std::string printed;
  const auto take_all = [&] {
    std::array<char, 5000> bytes{};
    for (ssize_t size = 0; (size = read(device, bytes.data(), bytes.size())) > 0;) {
      printed.append(bytes.data(), size);
    }
  };
  std::string listing;  // several times what a pipe holds
  for (int number = 0; number < 600'000; ++number) listing += std::to_string(number);
  listing.resize(3 * fcntl(device, F_GETPIPE_SZ));

  int calls = 0;
  EXPECT_EQ(print(listing,
                  [&] {
                    // The pipe is emptied at every third call, so in between the job has to wait
                    // for room.
                    if (++calls % 3 == 0) take_all();
                  }),
            Delivery::Printed);
  take_all();
  EXPECT_TRUE(printed == listing);

  printed.clear();
  calls = 0;
  EXPECT_THROW(print(listing, give_up_when([&] { return ++calls == 4; })), ProgramEnded);
  take_all();
  // What was sent before giving up must be an unbroken beginning of the listing.
  EXPECT_TRUE(listing.starts_with(printed) && printed != listing);
  close(device);
}

TEST(PrintBlock, SendsNoStoredControlCode) {
  PrintBlock block(2);
  // The three control characters become spaces, which puts three between a and b.
  block.put(1, 3, "a\x1B\f\nb");
  EXPECT_EQ(block.bytes(), "\n\r  a   b\n\r");
}

}  // namespace
}  // namespace tunebook
