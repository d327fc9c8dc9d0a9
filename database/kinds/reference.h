#pragma once

#include "database/kinds/value.h"

namespace tunebook {

// A file that other files refer to by code, and the table in which the user picks from it.
struct Reference : CodeAndName {
  Procedure pick_list;
};

// The name that belongs to the code in a field; blank if the reference file has none.
// Leaves the record that it found, or a cleared one, in the reference file's buffer.
Value name_of(const Reference& reference, const Field& code);

}  // namespace tunebook
