#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace tunebook {

constexpr int lines_per_page = 66;

enum class Delivery { Printed, SavedInFile, Failed };

// One listing on its way: code page 437, carriage returns and line feeds. Destroying it unfinished
// gives it up: a device keeps what it has taken, and the rest goes nowhere.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual void write(std::string_view bytes) = 0;
  [[nodiscard]] virtual Delivery finish() = 0;
};

class Printer {
 public:
  // A job calls it before it hands anything over, and often while it waits; it may throw.
  using KeepAlive = std::function<void()>;

  virtual ~Printer() = default;
  virtual std::unique_ptr<PrintJob> start_job(KeepAlive keep_alive) = 0;
};

}  // namespace tunebook
