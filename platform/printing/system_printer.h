#pragma once

#include "platform/printing/printer.h"

namespace tunebook {

// Sends each listing to the file or device that TUNEBOOK_PRINTER names, as it is. Without one, it
// goes to the default printer through `lp` or, failing that, to the end of LISTING.TXT.
class SystemPrinter final : public Printer {
 public:
  std::unique_ptr<PrintJob> start_job(KeepAlive keep_alive) override;
};

}  // namespace tunebook
