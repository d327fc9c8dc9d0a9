#pragma once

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
  [[nodiscard]] virtual Delivery finish() = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::unique_ptr<PrintJob> start_job() = 0;
};

}  // namespace tunebook
