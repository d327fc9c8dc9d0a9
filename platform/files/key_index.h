#pragma once

#include <optional>

#include "platform/files/file_format.h"

namespace tunebook {

enum class Direction { Forward, Back };

// One key's file, attached to the connection of its records.
class KeyIndex {
 public:
  KeyIndex(Connection& connection, const std::filesystem::path& file, const FileKey& key);

  const FileKey& key() const { return key_; }
  const std::filesystem::path& file() const { return file_; }
  const KeyHeader& header() const { return header_; }

  // The entry next to a place.
  std::optional<Place> neighbour(const Place& place, Direction direction);
  // The first entry with this key value.
  std::optional<Place> find(const std::string& value);

  // An empty place stands for no entry.
  void replace(const Place& old_entry, const Place& new_entry);
  void write_header(std::int64_t stamp);
  void reread_header();

 private:
  Connection& connection_;
  std::filesystem::path file_;
  const FileKey& key_;
  std::string schema_;
  KeyHeader header_;
  Statement after_;
  Statement before_;
  Statement insert_;
  Statement erase_;
  Statement update_header_;
};

}  // namespace tunebook
