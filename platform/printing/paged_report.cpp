/*
 * Lays text out in blocks and streams them to a print job as pages. A block that does not fit in
 * what is left of the body first closes the page, which feeds through the rest of the body and the
 * footer, and a new header follows. Header lines count in the line counter, but not towards the
 * body.
 */
#include "platform/printing/paged_report.h"

#include <algorithm>
#include <utility>

namespace tunebook {

void PrintBlock::put(int line, int column, std::string_view text) {
  if (text.empty()) return;
  std::string& target = lines_.at(line);
  // The line only grows, with blanks filling a gap: "abc" at column 5 of an empty line makes it 4
  // + 3 = 7 long.
  target.resize(std::max(target.size(), column - 1 + text.size()), ' ');
  std::ranges::replace_copy_if(
      text, target.begin() + (column - 1), [](unsigned char code) { return code < ' '; }, ' ');
}

std::string PrintBlock::bytes() const {
  std::string bytes;
  for (const std::string& line : lines_) {
    if (!line.empty()) bytes.append("\r").append(line);
    bytes += '\n';
  }
  // The last line ends without a feed, so a block of 2 line feeds has 3 lines, and the next block
  // begins on the third.
  bytes.back() = '\r';
  return bytes;
}

PagedReport::PagedReport(PrintJob& job, Design design, int& page_number, int& line_count)
    : job_(job), design_(std::move(design)), page_number_(page_number), line_count_(line_count) {
  page_number_ = 0;
  begin_page();
}

void PagedReport::print(const PrintBlock& block) {
  if (body_line_feeds_ + block.line_feeds() > design_.page_length) new_page();
  send(block);
  body_line_feeds_ += block.line_feeds();
}

void PagedReport::new_page() {
  close();
  begin_page();
}

void PagedReport::close() {
  const int lacking = design_.page_length - body_line_feeds_;
  job_.write("\r");
  send(PrintBlock(lacking + design_.footer_line_feeds));
}

void PagedReport::begin_page() {
  ++page_number_;
  line_count_ = 1;
  body_line_feeds_ = 0;
  send(design_.header());
}

void PagedReport::send(const PrintBlock& block) {
  job_.write(block.bytes());
  line_count_ += block.line_feeds();
}

}  // namespace tunebook
