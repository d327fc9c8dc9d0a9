#pragma once

// The tables in a data file's parts (docs/file-format.md): making them and recognising them.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/files/data_directory.h"
#include "platform/files/record.h"
#include "platform/files/sqlite.h"

namespace tunebook {

// A place in a key's order: the key's value, then the record number. Places compare as bytes.
// In the order of record numbers the value is empty.
using Place = std::string;
Place place_of(std::string value, RecordNumber number);
// A record's entry in a key; empty if it has none.
Place entry_of(const Record& record, RecordNumber number, const FileKey& key);
RecordNumber number_at(const Place& place);

std::int64_t new_stamp();

void create_record_file(const DataDirectory& directory, const Layout& layout);
void create_memo_file(const DataDirectory& directory, const Layout& layout);
void build_key_file(const DataDirectory& directory, const Layout& layout, const FileKey& key,
                    const std::function<void()>& keep_alive);

// The stamp of a record file, which must have this layout.
std::int64_t read_header(Connection& records, const std::filesystem::path& file,
                         const Layout& layout);

struct KeyHeader {
  std::int64_t stamp;
  std::int64_t entries;
};
// The header of an attached key file, which must be one of this key.
KeyHeader read_key_header(Connection& connection, const std::string& schema,
                          const std::filesystem::path& file, const FileKey& key);

}  // namespace tunebook
