#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/data_files/shared_files.h"

namespace tunebook {

// Any failed write ends the conversion, while the old files are still there.
void require(const KeyedFile& file, FileError error);

// Adds to a current reference file what it lacks. Doing the same again adds nothing.
class ReferenceWriter {
 public:
  ReferenceWriter(KeyedFile& file, const CodeAndName& keys) : file_(file), keys_(keys) {}

  // Sees that the code is there, and gives it as the file spells it. If another code has the
  // name, this one gets the name with the code at its end, after a number if that is taken too.
  std::string ensure(std::string_view code, std::string_view name);

  // The code of a name; blank for a blank name. A new name gets the count if that fits and is
  // free, and otherwise five letters and digits.
  std::string code_for(std::string_view name, std::int64_t count);

 private:
  bool has(const FileKey& key, std::string_view value);
  std::string add(std::string_view code, std::string_view name);
  std::string next_spare_code();

  KeyedFile& file_;
  CodeAndName keys_;
  std::string spare_code_ = "A0000";
};

}  // namespace tunebook
