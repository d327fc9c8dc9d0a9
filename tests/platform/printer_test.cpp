#include <gmock/gmock.h>

#include "platform/printing/paged_report.h"
#include "platform/printing/system_printer.h"
#include "tests/support/data.h"

namespace tunebook {
namespace {

namespace fs = std::filesystem;

class SystemPrinting : public testing::Test {
 protected:
  SystemPrinting() {
    fs::current_path(directory.path());
    setenv("PATH", directory.path().c_str(), 1);
    unsetenv("TUNEBOOK_PRINTER");
  }
  ~SystemPrinting() override {
    fs::current_path(start);
    setenv("PATH", path.c_str(), 1);
    unsetenv("TUNEBOOK_PRINTER");
  }

  static void given_lp(const std::string& script) {
    write_file("lp", "#!/bin/sh\n" + script);
    fs::permissions("lp", fs::perms::owner_all);
  }

  Delivery print() const {
    const auto job = SystemPrinter().start_job();
    job->write(page);
    return job->finish([] {});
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
  for (const char* device : {"/dev/full", "no/such/file"}) {
    setenv("TUNEBOOK_PRINTER", device, 1);
    EXPECT_EQ(print(), Delivery::Failed);
  }
}

TEST_F(SystemPrinting, GivesLpOneSheetAPage) {
  given_lp("/bin/cat >job");
  EXPECT_EQ(print(), Delivery::Printed);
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
  given_lp("exec /bin/sleep 1000");
  const auto job = SystemPrinter().start_job();
  EXPECT_THROW(static_cast<void>(job->finish([] { throw ProgramEnded(); })), ProgramEnded);
}

TEST(PrintBlock, SendsNoStoredControlCode) {
  PrintBlock block(2);
  block.put(1, 3, "a\x1B\f\nb");
  EXPECT_EQ(block.bytes(), "\n\r  a   b\n\r");
}

}  // namespace
}  // namespace tunebook
