#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/record_store.h"

namespace tunebook {

// A data file's parts, open together, and the transactions that keep them in step.
//
// A transaction is always under way, even between writes: SQLite then keeps its read locks and
// its cache, which makes a step several times faster. Other programs can read meanwhile.
class OpenFile {
 public:
  // Throws the FileFailure that says why the file cannot be used as it is.
  OpenFile(const DataDirectory& directory, const Layout& layout);

  RecordStore& records() { return records_; }
  KeyIndex& index(int key_number) { return indexes_.at(key_number - 1); }

  // Reads the record that a key entry leads to, and makes sure that it is that entry's.
  void read_entry(KeyIndex& index, const Place& entry, Record& record);
  // Reads the first record that has `record`'s value of the key, and gives its number or no_record.
  RecordNumber read_by_key(const FileKey& key, Record& record);

  [[nodiscard]] FileError add(const Record& record, RecordNumber& number);
  [[nodiscard]] FileError put(RecordNumber number, const Record& stored, const Record& record);
  [[nodiscard]] FileError remove(RecordNumber number, const Record& stored);
  [[nodiscard]] FileError write_note(std::string_view note);

  void begin_batch();
  // If keys_are_behind(), the batch left the key files stale.
  [[nodiscard]] FileError commit_batch();
  bool keys_are_behind() const { return keys_are_behind_; }

 private:
  struct Found {
    RecordNumber number;
    Record record;
  };

  bool repeats_unique_value(const Record& before, const Record& after);
  void update_keys(RecordNumber number, const Record& before, const Record& after);
  FileError transact(const std::function<void()>& work);
  void roll_back();

  RecordStore records_;
  std::vector<KeyIndex> indexes_;
  // Listings look the same few codes up again and again. By key number and value, for unique keys
  // only: what those find, no add can change.
  std::unordered_map<std::string, Found> found_;
  Record blank_;
  bool in_batch_ = false;
  bool keys_are_behind_ = false;
};

}  // namespace tunebook
