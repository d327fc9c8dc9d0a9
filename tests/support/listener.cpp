/*
 * Runs the database's procedures against scripted keys and collects what they print. A test types
 * keys and calls a procedure through run, which expects it to return, or through look, which
 * expects it to be still waiting. The terminal signals the end of the script by throwing
 * OutOfKeys, and that exception is how look gets out of a waiting procedure. Printed jobs gather
 * in the printer and are read back from the last one.
 */
#include "tests/support/listener.h"

#include <algorithm>

#include "database/start_up/start_up.h"

namespace tunebook {
namespace {

class CapturedJob final : public PrintJob {
 public:
  CapturedJob(CapturedPrinter& printer, Printer::KeepAlive keep_alive)
      : printer_(printer), keep_alive_(std::move(keep_alive)) {}

  void write(std::string_view bytes) override { bytes_ += bytes; }
  Delivery finish() override {
    // The hook runs before the job is recorded and before the delivery is read, so it sees the
    // jobs without this one and may still change the outcome.
    if (printer_.on_finish) printer_.on_finish(keep_alive_);
    printer_.jobs.push_back(bytes_);
    return printer_.delivery;
  }

 private:
  CapturedPrinter& printer_;
  Printer::KeepAlive keep_alive_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<PrintJob> CapturedPrinter::start_job(KeepAlive keep_alive) {
  return std::make_unique<CapturedJob>(*this, std::move(keep_alive));
}

DateTime fixed_time() { return {1991, 9, 30, 9, 5}; }

// emplace destroys the old program before it builds the new one, so the two do not share the
// files. The terminal and the printer keep their state.
void Listener::restart() { app.emplace(directory.path(), terminal, printer, fixed_time); }

void Listener::run(Procedure procedure, std::string_view keys) {
  terminal.beeps = 0;
  terminal.type(keys);
  try {
    procedure(*app);
  } catch (const OutOfKeys&) {
    ADD_FAILURE() << "still waiting after " << keys << picture_of(terminal.grid);
  }
  EXPECT_FALSE(terminal.has_keys()) << "returned before the end of " << keys;
}

const Grid& Listener::look(Procedure procedure, std::string_view keys) {
  const RecordAction request = app->RECORD_ACTION;
  terminal.beeps = 0;
  terminal.type(keys);
  EXPECT_THROW(procedure(*app), OutOfKeys) << keys;
  // The exception left the procedure halfway, so the request is put back for the next call to
  // start from the same one.
  app->RECORD_ACTION = request;
  return terminal.grid;
}

OpenDatabase::OpenDatabase() { G_OPENFILES(*app); }

void OpenDatabase::given_references() {
  add_records(app->LICENSEE, {"CHP|Highway Patrol", "FIRE|County Fire"});
  add_records(app->TRANCITY, {"SAC|Sacramento"});
  add_records(app->COUNTIES, {"YOLO|Yolo"});
  add_records(app->STATES, {"CA|California", "NV|Nevada"});
  add_records(app->TYPESERV, {"POL|Police", "FD|Fire"});
  add_records(app->AREASERV, {"ST|Statewide"});
}

void OpenDatabase::given_frequencies(int count, const std::string& further_fields) {
  for (int i = 1; i <= count; ++i) {
    // Further fields must bring their own leading bar: "|CHP" gives "101|CHP", while "CHP" would
    // give "101CHP", which is no number.
    add_records(app->SCANLIST, {std::to_string(100 + i) + further_fields});
  }
}

int OpenDatabase::pages_printed() const {
  const auto lines = static_cast<int>(std::ranges::count(printer.jobs.back(), '\n'));
  EXPECT_EQ(lines % lines_per_page, 0) << "the last page is not whole";
  return lines / lines_per_page;
}

std::string OpenDatabase::printed(int first_line, int last_line) const {
  // With no job the index wraps round to a huge number, and at() throws.
  return printed_lines(printer.jobs.at(printer.jobs.size() - 1), first_line, last_line);
}

}  // namespace tunebook
