#pragma once

#include <optional>
#include <vector>

#include "database/kinds/value.h"

namespace tunebook {

// Lines that stay together on a page. An item's row is the number of line feeds before it.
struct Block {
  int line_feeds;
  std::vector<Item> items;
};

// Follows each record: its memo from the second line to the last that is not blank, then a gap.
struct Comments {
  Field memo;
  int column;
  int gap;
};

// Records that agree in these fields are printed under one header.
struct Grouping {
  std::vector<Field> by;
  Block header;
  int gap = 0;
  bool starts_page = false;
};

struct Report {
  KeyedFile& file;
  const FileKey& order;
  std::vector<Copy> selecting;  // the key's leading fields; none: every record
  int page_length;              // the body's line feeds; what is left of 66 is the blank footer
  Block header;
  std::optional<Grouping> grouping;
  Block detail;
  std::optional<Comments> comments;
};

// Prints a listing, and tells the user if it reached no printer. Ctrl-Esc abandons it, silently.
// Without a selection, the record printed last is afterwards the file's last accessed.
void run_report(Tunebook& app, const Report& report);

}  // namespace tunebook
