#pragma once

#include <vector>

#include "database/kinds/checks.h"
#include "database/kinds/function_keys.h"
#include "platform/screen/text_editor.h"

namespace tunebook {

inline constexpr TextOptions as_typed{};
inline constexpr TextOptions capitals{.capitals = true};
inline constexpr TextOptions inserting{.insert = true};
inline constexpr TextOptions inserting_capitals{.capitals = true, .insert = true};

// An entry field, in square brackets, or a memo box. A text loses its leading blanks when
// completed.
struct Entry {
  int row;
  int column;
  Field field;
  TextOptions options;
  Check check;
};

struct EntryColours {
  Hue brackets = Yellow;
  Colour resting{White, Red};
  Colour editing{Red, LightGrey};
};

struct Form {
  KeyedFile& file;
  WindowDesign window;
  EntryColours colours;
  std::vector<Item> displays;  // brought up to date after every field
  std::vector<Entry> entries;
  std::vector<Copy> defaults;        // filled in for an add
  std::vector<Field> not_all_blank;  // or no list would ever show the record
  FunctionKeys function_keys;        // each finds what the form shows in the buffer
};

// Adds, changes or deletes the record in the file's buffer, as RECORD_ACTION asks; for a change
// or a delete it must be the record last accessed. Sets Done only once the file is written. An
// added or changed record is then in the buffer, and the last accessed.
void run_form(Tunebook& app, const Form& form);

struct QueryForm {
  WindowDesign window;
  Entry entry;
  FunctionKeys function_keys;
};

// Asks for one field of a file's buffer. If the user leaves instead, the last key is Esc or
// Ctrl-Esc.
void run_query_form(Tunebook& app, const QueryForm& query);

}  // namespace tunebook
