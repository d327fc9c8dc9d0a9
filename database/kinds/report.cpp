/*
 * Prints a listing of the selected records in pages, with optional groups and comment lines. A
 * Listing reads one record ahead, so it knows after each detail whether the group ends. Ctrl-Esc
 * is looked for while blocks are printed and when the job calls back; it throws Abandoned, which
 * deliver turns into an empty result. run_report then speaks up only if the listing went to a file
 * or failed.
 */
#include "database/kinds/report.h"

#include "database/kinds/selection.h"
#include "platform/printing/paged_report.h"

namespace tunebook {
namespace {

PrintBlock fill_in(Tunebook& app, const Block& block) {
  PrintBlock filled(block.line_feeds);
  for (const Item& item : block.items) filled.put(item.row, item.column, item.value(app));
  return filled;
}

class Abandoned : public std::exception {};

// Ctrl-Esc abandons the listing. Other keys pressed while it prints do nothing.
void watch_keys(Screen& screen) {
  // Waiting keys are read and dropped one by one, so Ctrl-Esc is found even behind others.
  while (screen.waiting_key() != Key::None) {
    if (screen.read_key() == Key::CtrlEsc) throw Abandoned();
  }
}

class Listing {
 public:
  // The footer takes what header and body leave, so that the three add up to lines_per_page.
  Listing(Tunebook& app, const Report& report, PrintJob& job)
      : app_(app),
        report_(report),
        buffer_(report.file.buffer()),
        selection_(app, report.file, report.order, report.selecting),
        has_record_(selection_.first()),
        pages_(job,
               {.page_length = report.page_length,
                .footer_line_feeds = lines_per_page - report.header.line_feeds - report.page_length,
                .header = [&app, &report] { return fill_in(app, report.header); }},
               app.REPORT_PAGE_NO, app.REPORT_LINE_COUNT) {}

  void print_all() {
    // The first group is opened here because advance opens one only where the grouping fields
    // change; end_group after the loop closes the last.
    begin_group();
    while (has_record_) {
      print(fill_in(app_, report_.detail));
      print_comments();
      advance();
    }
    end_group();
    print(PrintBlock(0));
    pages_.close();
  }

 private:
  void advance() {
    // next replaces both the buffer and the record last accessed. The copy is needed to compare
    // the grouping fields, the number to return to the printed record if the user abandons the
    // listing between groups.
    const Record printed = buffer_;
    const RecordNumber number = report_.file.record_number();
    has_record_ = selection_.next();
    if (!has_record_ || !report_.grouping || agree_in(report_.grouping->by, printed, buffer_)) {
      return;
    }
    try {
      end_group();
      if (report_.grouping->starts_page) pages_.new_page();
    } catch (const Abandoned&) {
      static_cast<void>(report_.file.get(number));  // the one read ahead was never printed
      throw;
    }
    begin_group();
  }

  void begin_group() {
    if (report_.grouping) print(fill_in(app_, report_.grouping->header));
  }

  void end_group() {
    if (report_.grouping) print(PrintBlock(report_.grouping->gap));
  }

  void print_comments() {
    if (!report_.comments) return;
    const auto& [memo, column, gap] = *report_.comments;
    int last = memo.type.lines;
    while (last > 1 && buffer_.is_blank(memo.line(last))) --last;
    for (int line = 2; line <= last; ++line) {
      PrintBlock block(1);
      block.put(0, column, buffer_.text(memo.line(line)));
      print(block);
    }
    pages_.print(PrintBlock(gap));
  }

  void print(const PrintBlock& block) {
    pages_.print(block);
    watch_keys(app_.screen);
  }

  Tunebook& app_;
  const Report& report_;
  Record& buffer_;
  Selection selection_;
  bool has_record_;  // read before the first page header, which may show the selecting values
  PagedReport pages_;
};

// Nothing if the user abandoned the listing.
std::optional<Delivery> deliver(Tunebook& app, const Report& report) {
  const std::unique_ptr<PrintJob> job = app.printer.start_job([&app] {
    app.screen.idle();
    watch_keys(app.screen);
  });
  try {
    job->write("\r");  // wherever the last job left the print head
    Listing(app, report, *job).print_all();
    return job->finish();
  } catch (const Abandoned&) {
    return std::nullopt;
  }
}

}  // namespace

void run_report(Tunebook& app, const Report& report) {
  const std::optional<Delivery> delivery = deliver(app, report);
  // An abandoned listing ends without a message.
  if (!delivery) return;
  while (app.screen.waiting_key() != Key::None) app.screen.read_key();  // not meant for a stop box
  switch (*delivery) {
    case Delivery::Printed: break;
    case Delivery::SavedInFile: app.screen.stop("NO PRINTER: LISTING SAVED IN LISTING.TXT"); break;
    case Delivery::Failed: app.screen.stop("PRINTER NOT READY"); break;
  }
}

}  // namespace tunebook
