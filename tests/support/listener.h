#pragma once

// The whole real database on real files, with scripted keys, a fixed clock and a captured printer.

#include <gmock/gmock.h>

#include <optional>

#include "database/kinds/tunebook.h"
#include "tests/support/data.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_terminal.h"

namespace tunebook {

class CapturedPrinter final : public Printer {
 public:
  std::unique_ptr<PrintJob> start_job(KeepAlive keep_alive) override;

  Strings jobs;
  std::function<void(const KeepAlive&)> on_finish;
  Delivery delivery = Delivery::Printed;
};

DateTime fixed_time();  // 9:05 in the morning of September 30, 1991

class Listener : public testing::Test {
 protected:
  Listener() { restart(); }

  // A new program on the same files, with nothing opened yet.
  void restart();

  // The procedure must return on exactly these keys.
  void run(Procedure procedure, std::string_view keys);
  // The screen after these keys, on which the procedure must still be waiting.
  const Grid& look(Procedure procedure, std::string_view keys = "");

  TemporaryDirectory directory;
  ScriptedTerminal terminal;
  CapturedPrinter printer;
  std::optional<Tunebook> app;
};

// With its files open, and empty.
class OpenDatabase : public Listener {
 protected:
  OpenDatabase();

  // Licensees CHP and FIRE, city SAC, county YOLO, states CA and NV, types POL and FD, area ST.
  void given_references();
  // 101, 102 and so on, with whatever further fields are given.
  void given_frequencies(int count, const std::string& further_fields = "");

  int pages_printed() const;
  std::string printed(int first_line, int last_line) const;
};

}  // namespace tunebook
