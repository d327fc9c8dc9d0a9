#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace tunebook {

constexpr int lines_per_page = 66;

enum class Delivery { Printed, SavedInFile, Failed };

// One listing on its way: code page 437, carriage returns and line feeds.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual void write(std::string_view bytes) = 0;
  // Calls `keep_alive` while it waits; if that throws, the job is given up.
  [[nodiscard]] virtual Delivery finish(const std::function<void()>& keep_alive) = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::unique_ptr<PrintJob> start_job() = 0;
};

}  // namespace tunebook
