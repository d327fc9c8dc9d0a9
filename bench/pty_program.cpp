/*
 * Runs a program on a pseudo-terminal of 80 columns by 25 rows, types to it and reads what it
 * draws. await keeps its reading in unread_ and cuts it after the match, whereas run_for drops
 * what it reads, so text that passes during run_for cannot be awaited later.
 */
#include "bench/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace tunebook {

PtyProgram::PtyProgram(const char* program, const std::filesystem::path& directory) {
  const winsize size{.ws_row = 25, .ws_col = 80};
  pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("no terminal to be had");
  if (pid_ == 0) {
    // The child moves first, so a relative program path is looked up from the data directory.
    std::filesystem::current_path(directory);
    setenv("TERM", "xterm-256color", 1);
    execl(program, program, nullptr);
    // Reached only if execl fails; run_for then throws on the status.
    _exit(127);
  }
  fcntl(terminal_, F_SETFD, FD_CLOEXEC);
}

PtyProgram::~PtyProgram() {
  close(terminal_);  // hangs up, which ends it
  waitpid(pid_, nullptr, 0);
}

void PtyProgram::send(std::string_view bytes) const {
  [[maybe_unused]] const auto ignored = write(terminal_, bytes.data(), bytes.size());
}

void PtyProgram::await(std::string_view text) {
  std::array<char, 4096> output{};
  while (unread_.find(text) == std::string::npos) {
    pollfd terminal{terminal_, POLLIN, 0};
    constexpr int patience_ms = 60'000;
    const auto count =
        poll(&terminal, 1, patience_ms) > 0 ? read(terminal_, output.data(), output.size()) : 0;
    if (count <= 0) throw std::runtime_error("the program does not answer");
    unread_.append(output.data(), count);
  }
  unread_.erase(0, unread_.find(text) + text.size());
}

bool PtyProgram::run_for(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  std::array<char, 4096> output{};
  while (std::chrono::steady_clock::now() < end) {
    pollfd terminal{terminal_, POLLIN, 0};
    // A failed read after a successful poll means that the terminal has hung up, which is taken as
    // the program's end.
    if (poll(&terminal, 1, 1) <= 0 || read(terminal_, output.data(), output.size()) > 0) continue;
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    if (status != 0) throw std::runtime_error("the program failed");
    // Linux counts this in kilobytes: 65536 becomes 64.
    peak_megabytes_ = static_cast<double>(usage.ru_maxrss) / 1024;
    return true;
  }
  return false;
}

}  // namespace tunebook
