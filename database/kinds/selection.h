#pragma once

#include <vector>

#include "database/kinds/tunebook.h"

namespace tunebook {

// Whether two records agree in these fields as the keys see it: letter case does not count.
bool agree_in(const std::vector<Field>& fields, const Record& one, const Record& other);

// The records that share the values of a key's leading fields; with no fields, all its records.
class Selection {
 public:
  // Takes the values that the fields' sources have at this moment.
  Selection(Tunebook& app, KeyedFile& file, const FileKey& order, const std::vector<Copy>& fields);

  // Clears the file's buffer but for the selecting values.
  void fill_buffer() { file_.buffer() = values_; }
  bool includes_buffer() const { return agree_in(fields_, file_.buffer(), values_); }

  // These read a record. When there is none, the buffer is as fill_buffer() leaves it.
  bool first();
  bool next();

 private:
  KeyedFile& file_;
  const FileKey& order_;
  std::vector<Field> fields_;
  Record values_;
};

}  // namespace tunebook
