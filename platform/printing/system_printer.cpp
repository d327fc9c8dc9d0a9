#include "platform/printing/system_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/values/code_page.h"

namespace tunebook {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File open_for_appending(const char* path) {
  // Opening must not wait for a device or a pipe with nobody at the other end; writing may.
  const int descriptor =
      open(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  fcntl(descriptor, F_SETFL, O_APPEND);
  return File(fdopen(descriptor, "a"));
}

void write_to(const File& file, std::string_view bytes) {
  if (file && std::ferror(file.get()) == 0) std::fwrite(bytes.data(), 1, bytes.size(), file.get());
}

bool all_written(const File& file) {
  return file && std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
}

// Nameless. Beside the data if it can be, since /tmp may be small, or memory.
File open_spool() {
  const int descriptor = open(".", O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  return File(descriptor < 0 ? std::tmpfile() : fdopen(descriptor, "w+"));
}

bool succeeds(pid_t child, const std::function<void()>& keep_alive) {
  int status = 0;
  pid_t ended = 0;
  try {
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
      keep_alive();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  } catch (...) {
    kill(child, SIGKILL);
    throw;
  }
  return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool send_to_lp(const File& text, const std::function<void()>& keep_alive) {
  // At these pitches 80 columns by 66 lines fit within the margins of both A4 and Letter.
  static constexpr std::array<const char*, 6> command{
      "lp",
      "-t",
      "Tunebook",
      "-o",
      "cpi=11 lpi=7 page-left=36 page-right=18 page-top=36 page-bottom=36",
      nullptr};
  std::rewind(text.get());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(text.get()), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, command[0], &actions, nullptr,
                                 const_cast<char* const*>(command.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 && succeeds(child, keep_alive);
}

// A file has no sheets, so the form feeds that end the pages become line feeds again.
bool save_in_listing_file(const File& text) {
  const File listing = open_for_appending("LISTING.TXT");
  if (!listing) return false;
  std::rewind(text.get());
  for (int byte = std::fgetc(text.get()); byte != EOF; byte = std::fgetc(text.get())) {
    std::fputc(byte == '\f' ? '\n' : byte, listing.get());
  }
  return std::ferror(text.get()) == 0 && all_written(listing);
}

class DeviceJob final : public PrintJob {
 public:
  explicit DeviceJob(const char* path) : device_(open_for_appending(path)) {}

  void write(std::string_view bytes) override { write_to(device_, bytes); }
  Delivery finish(const std::function<void()>& /*keep_alive*/) override {
    return all_written(device_) ? Delivery::Printed : Delivery::Failed;
  }

 private:
  File device_;
};

// Gathers the listing in a temporary file, as UTF-8 with a form feed ending each page.
class SpooledJob final : public PrintJob {
 public:
  void write(std::string_view bytes) override {
    std::string text;
    for (const char byte : bytes) {
      if (byte == '\n') {
        text += ++lines_ % lines_per_page == 0 ? '\f' : '\n';
      } else if (byte != '\r') {
        text += to_utf8({&byte, 1});
      }
    }
    write_to(spool_, text);
  }

  Delivery finish(const std::function<void()>& keep_alive) override {
    if (!all_written(spool_)) return Delivery::Failed;
    if (send_to_lp(spool_, keep_alive)) return Delivery::Printed;
    return save_in_listing_file(spool_) ? Delivery::SavedInFile : Delivery::Failed;
  }

 private:
  File spool_ = open_spool();
  long lines_ = 0;
};

}  // namespace

std::unique_ptr<PrintJob> SystemPrinter::start_job() {
  const char* device = std::getenv("TUNEBOOK_PRINTER");
  if (device != nullptr && *device != '\0') return std::make_unique<DeviceJob>(device);
  return std::make_unique<SpooledJob>();
}

}  // namespace tunebook
