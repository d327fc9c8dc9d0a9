#pragma once

#include <string>
#include <vector>

#include "database/data_files/call_code_file.h"
#include "database/data_files/scanner_files.h"
#include "database/data_files/shared_files.h"
#include "platform/printing/printer.h"
#include "platform/screen/screen.h"
#include "platform/values/clock.h"

namespace tunebook {

// What a table asks of its form, or a form of its pick list. Whoever carries it out sets Done.
enum class RecordAction { Done = 0, Add = 1, Change = 2, Delete = 3, Pick = 4 };

// All that the procedures share. They pass values to one another in the files' record buffers.
struct Tunebook : SharedFiles {
  Tunebook(const std::filesystem::path& path, Terminal& terminal, Printer& its_printer,
           Clock its_clock)
      : SharedFiles(path), screen(terminal), printer(its_printer), clock(its_clock) {}

  KeyedFile& file_of(const Field& field) const { return owner_of(field, files); }
  Record& buffer_of(const Field& field) const { return file_of(field).buffer(); }

  Screen screen;
  Printer& printer;
  Clock clock;

  KeyedFile CALLCODE{directory, CAL::RECORD};
  KeyedFile SCANNERS{directory, SCA::RECORD};
  KeyedFile SCANFREQ{directory, SFQ::RECORD};
  // In the order in which they are opened.
  const std::vector<KeyedFile*> files{&SCANLIST, &TYPESERV, &AREASERV, &LICENSEE, &COUNTIES,
                                      &TRANCITY, &CALLCODE, &STATES,   &SCANNERS, &SCANFREQ};

  RecordAction RECORD_ACTION = RecordAction::Done;
  std::string FORM_MESSAGE;
  int REPORT_PAGE_NO = 0;
  int REPORT_LINE_COUNT = 0;
};

using Procedure = void (*)(Tunebook&);

// Calls a form or a pick list with a request, and says whether it carried the request out.
// RECORD_ACTION is afterwards what it was before.
inline bool request(Tunebook& app, RecordAction action, Procedure procedure) {
  const RecordAction before = app.RECORD_ACTION;
  app.RECORD_ACTION = action;
  procedure(app);
  const bool done = app.RECORD_ACTION == RecordAction::Done;
  app.RECORD_ACTION = before;
  return done;
}

}  // namespace tunebook
