/*
 * Walks the records whose leading key fields equal the values captured at construction: first()
 * resets the buffer and positions the file, then next() reads on until a record differs.
 */
#include "database/kinds/selection.h"

#include <algorithm>

namespace tunebook {

bool agree_in(const std::vector<Field>& fields, const Record& one, const Record& other) {
  return std::ranges::all_of(
      fields, [&](const Field& field) { return one.sort_value(field) == other.sort_value(field); });
}

Selection::Selection(Tunebook& app, KeyedFile& file, const FileKey& order,
                     const std::vector<Copy>& fields)
    : file_(file), order_(order), values_(file.layout()) {
  for (const auto& [field, source] : fields) {
    fields_.push_back(field);
    values_.copy(field, app.buffer_of(source), source);
  }
}

bool Selection::first() {
  fill_buffer();
  if (fields_.empty()) {
    file_.set(order_);
  } else {
    file_.set_at(order_);
  }
  return next();
}

bool Selection::next() {
  // With no fields agree_in is true, so only a failed read ends the walk.
  if (!failed(file_.next()) && includes_buffer()) return true;
  fill_buffer();
  return false;
}

}  // namespace tunebook
