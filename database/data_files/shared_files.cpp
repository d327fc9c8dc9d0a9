/*
 * Finds a field's file by asking each layout in turn; the first owner wins, and having none
 * throws.
 */
#include "database/data_files/shared_files.h"

#include <stdexcept>

namespace tunebook {

KeyedFile& owner_of(const Field& field, const std::vector<KeyedFile*>& files) {
  for (KeyedFile* file : files) {
    if (file->layout().owns(field)) return *file;
  }
  throw std::logic_error("no file has the field " + std::string(field.name));
}

}  // namespace tunebook
