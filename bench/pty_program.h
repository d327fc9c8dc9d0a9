#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tunebook {

// One of the real programs, running on a terminal of its own.
class PtyProgram {
 public:
  PtyProgram(const char* program, const std::filesystem::path& directory);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t pid() const { return pid_; }
  void send(std::string_view bytes) const;
  // Waits until the program has written this text.
  void await(std::string_view text);
  // Lets it run, and says whether it has ended. Throws if it has failed.
  bool run_for(std::chrono::milliseconds time);
  double peak_megabytes() const { return peak_megabytes_; }  // once it has ended

 private:
  int terminal_ = -1;
  pid_t pid_;
  std::string unread_;
  double peak_megabytes_ = 0;
};

}  // namespace tunebook
