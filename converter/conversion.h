#pragma once

#include <vector>

#include "converter/converter.h"

namespace tunebook {

// An old file of codes and names, and the current one that takes them.
struct CopiedReference {
  const char* label;  // on the progress screen
  Field code;
  Field name;
  CodeAndName into;
};

// A name in the old frequency record, which goes into a reference file and leaves a code behind.
struct GatheredName {
  Field code;
  Field name;
  CodeAndName into;
};

struct Conversion {
  std::vector<CopiedReference> references;
  std::vector<Copy> fields;  // of the frequency record
  std::vector<GatheredName> names;
};

// Copies the old files into the current ones, and deletes them once all is safely there.
// After an interruption at any point, running it again ends as one undisturbed run would have.
void convert(Converter& app, const Conversion& conversion);

// Whether the open SCANLIST says that it has taken in the chosen release's files.
bool old_files_await_deletion(Converter& app);

}  // namespace tunebook
