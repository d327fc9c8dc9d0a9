#include "platform/printing/system_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "platform/values/code_page.h"

namespace tunebook {
namespace {

namespace fs = std::filesystem;
using KeepAlive = Printer::KeepAlive;

constexpr std::chrono::milliseconds moment{50};
constexpr std::size_t portion_size = 4096;

// Appends to a file or a device. It never blocks in a call, so a stalled printer can be given up.
class DeviceJob final : public PrintJob {
 public:
  DeviceJob(const char* path, KeepAlive keep_alive)
      : device_(
            open(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)),
        has_failed_(device_ < 0),
        keep_alive_(std::move(keep_alive)) {}
  ~DeviceJob() override {
    if (device_ >= 0) close(device_);
  }
  DeviceJob(const DeviceJob&) = delete;
  DeviceJob& operator=(const DeviceJob&) = delete;

  void write(std::string_view bytes) override {
    if (has_failed_) return;
    unsent_ += bytes;
    if (unsent_.size() >= portion_size) send();
  }

  Delivery finish() override {
    send();
    if (has_failed_) return Delivery::Failed;
    await_room();  // closing a USB printer would cancel the write that is still under way
    return Delivery::Printed;
  }

 private:
  void send() {
    while (!has_failed_ && !unsent_.empty()) {
      await_room();
      const ssize_t taken = ::write(device_, unsent_.data(), unsent_.size());
      if (taken > 0) {
        unsent_.erase(0, taken);
      } else if (taken == 0 || errno == EAGAIN || errno == EINTR) {
        std::this_thread::sleep_for(moment);  // a parallel port always claims to have room
      } else {
        has_failed_ = true;
      }
    }
  }

  void await_room() {
    pollfd room{device_, POLLOUT, 0};
    while (poll(&room, 1, static_cast<int>(moment.count())) <= 0) keep_alive_();
    keep_alive_();
  }

  int device_;
  bool has_failed_;
  KeepAlive keep_alive_;
  std::string unsent_;
};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Nameless. Beside the data if it can be, since /tmp may be small, or memory.
File open_spool() {
  const int descriptor = open(".", O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  return File(descriptor < 0 ? std::tmpfile() : fdopen(descriptor, "w+"));
}

bool succeeds(pid_t child, const KeepAlive& keep_alive) {
  int status = 0;
  pid_t ended = 0;
  try {
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
      keep_alive();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  } catch (...) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    throw;
  }
  return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool send_to_lp(const File& text, const KeepAlive& keep_alive) {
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
bool append_to(const char* path, const File& text, const KeepAlive& keep_alive) {
  DeviceJob file(path, keep_alive);
  std::rewind(text.get());
  std::array<char, portion_size> portion{};
  while (const std::size_t size = std::fread(portion.data(), 1, portion.size(), text.get())) {
    std::ranges::replace(portion, '\f', '\n');
    file.write({portion.data(), size});
  }
  return std::ferror(text.get()) == 0 && file.finish() == Delivery::Printed;
}

// If this is given up half-way, the file is left as it was.
bool save_in_listing_file(const File& text, const KeepAlive& keep_alive) {
  const char* const path = "LISTING.TXT";
  std::error_code ignored;
  const bool is_new = fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
  const auto old_size = fs::file_size(path, ignored);
  try {
    return append_to(path, text, keep_alive);
  } catch (...) {
    if (is_new) {
      fs::remove(path, ignored);
    } else {
      fs::resize_file(path, old_size, ignored);
    }
    throw;
  }
}

// Gathers the listing in a temporary file, as UTF-8 with a form feed ending each page.
class SpooledJob final : public PrintJob {
 public:
  explicit SpooledJob(KeepAlive keep_alive) : keep_alive_(std::move(keep_alive)) {}

  void write(std::string_view bytes) override {
    std::string text;
    for (const char byte : bytes) {
      if (byte == '\n') {
        text += ++lines_ % lines_per_page == 0 ? '\f' : '\n';
      } else if (byte != '\r') {
        text += to_utf8({&byte, 1});
      }
    }
    if (is_whole()) std::fwrite(text.data(), 1, text.size(), spool_.get());
  }

  Delivery finish() override {
    if (!is_whole() || std::fflush(spool_.get()) != 0) return Delivery::Failed;
    keep_alive_();
    if (send_to_lp(spool_, keep_alive_)) return Delivery::Printed;
    return save_in_listing_file(spool_, keep_alive_) ? Delivery::SavedInFile : Delivery::Failed;
  }

 private:
  bool is_whole() const { return spool_ && std::ferror(spool_.get()) == 0; }

  KeepAlive keep_alive_;
  File spool_ = open_spool();
  long lines_ = 0;
};

}  // namespace

std::unique_ptr<PrintJob> SystemPrinter::start_job(KeepAlive keep_alive) {
  const char* device = std::getenv("TUNEBOOK_PRINTER");
  if (device == nullptr || *device == '\0') {
    return std::make_unique<SpooledJob>(std::move(keep_alive));
  }
  return std::make_unique<DeviceJob>(device, std::move(keep_alive));
}

}  // namespace tunebook
