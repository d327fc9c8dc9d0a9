#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/printer.h"

namespace tunebook {

// Text that stays together on a page. Line 0 is the one on which the printer stands.
class PrintBlock {
 public:
  explicit PrintBlock(int line_feeds) : lines_(line_feeds + 1) {}

  int line_feeds() const { return static_cast<int>(lines_.size()) - 1; }
  // Columns count from 1. Control codes, which a printer would obey, print as blanks.
  void put(int line, int column, std::string_view text);
  std::string bytes() const;

 private:
  std::vector<std::string> lines_;
};

// Breaks a run of blocks into pages of 66 lines: a header, a body, and a blank footer.
class PagedReport {
 public:
  struct Design {
    int page_length;  // the line feeds of the body
    int footer_line_feeds;
    std::function<PrintBlock()> header;  // called for every page, after its number is set
  };

  // Prints the first page's header. The report keeps the two counters up to date.
  PagedReport(PrintJob& job, Design design, int& page_number, int& line_count);

  void print(const PrintBlock& block);
  void new_page();
  // Completes the last page.
  void close();

 private:
  void begin_page();
  void send(const PrintBlock& block);

  PrintJob& job_;
  Design design_;
  int& page_number_;
  int& line_count_;
  int body_line_feeds_ = 0;
};

}  // namespace tunebook
