#pragma once

#include <optional>
#include <vector>

#include "database/kinds/function_keys.h"
#include "database/kinds/value.h"

namespace tunebook {

struct Column {
  int column;
  Value value;
};

// Shows what the user types to find a record by the last field of the table's key.
struct Locator {
  int row;
  int column;
  std::optional<Hue> ink;
};

struct TableWindow {
  WindowDesign design;
  Area list;  // a page of rows, as wide as the bar
  std::vector<Column> columns;
  std::optional<Locator> locator;
  std::vector<Item> headings;  // brought up to date after every key
};

struct Table {
  KeyedFile& file;
  const FileKey& order;
  TableWindow window;
  Procedure form;              // adds, changes and deletes; also opens when the table is empty
  FunctionKeys function_keys;  // each finds the bar's record in the buffer
};

// Shows every record of a key.
//
// Called with RECORD_ACTION Pick, it opens at the key value in the buffer, and Enter returns the
// bar's record in the buffer with Done. Every other way out leaves RECORD_ACTION as it was.
void run_table(Tunebook& app, const Table& table);

struct Selector {
  Procedure query_form;  // if the user is to be asked for the value first
  std::vector<Copy> fields;
};

// Shows the records that share the values of the key's leading fields. Picks as run_table does.
void run_selection_table(Tunebook& app, const Selector& selector, const Table& table);

}  // namespace tunebook
