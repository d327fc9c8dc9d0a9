#pragma once

#include <vector>

#include "database/data_files/frequency_file.h"
#include "database/data_files/reference_files.h"
#include "platform/files/keyed_file.h"

namespace tunebook {

// The seven files that the database and the converter have in common.
struct SharedFiles {
  explicit SharedFiles(const std::filesystem::path& path) : directory(path) {}

  DataDirectory directory;
  KeyedFile SCANLIST{directory, SCN::RECORD};
  KeyedFile TYPESERV{directory, TYP::RECORD};
  KeyedFile AREASERV{directory, ARE::RECORD};
  KeyedFile LICENSEE{directory, LIC::RECORD};
  KeyedFile COUNTIES{directory, COU::RECORD};
  KeyedFile TRANCITY{directory, TRA::RECORD};
  KeyedFile STATES{directory, STA::RECORD};
};

// The file, among these, that has the field.
KeyedFile& owner_of(const Field& field, const std::vector<KeyedFile*>& files);

}  // namespace tunebook
