#pragma once

#include <optional>
#include <string>

#include "platform/files/key_index.h"

namespace tunebook {

// The record file and the memo file of an open data file, and the connection that its keys share.
class RecordStore {
 public:
  RecordStore(const DataDirectory& directory, const Layout& layout);

  Connection& connection() { return connection_; }

  // The record is left as it was if the slot is empty.
  bool read(RecordNumber number, Record& record);
  std::optional<Place> neighbour(const Place& place, Direction direction);

  RecordNumber insert(const Record& record);
  void update(RecordNumber number, const Record& record);
  void erase(RecordNumber number);

  std::int64_t stamp();
  void write_stamp(std::int64_t stamp);
  std::string note();
  void write_note(std::string_view note);

  void verify();

 private:
  struct MemoStatements {
    Statement select;
    Statement replace;
    Statement erase;
  };
  std::optional<MemoStatements> attach_memo(const DataDirectory& directory);
  void write_memo(RecordNumber number, std::string_view memo);

  const Layout& layout_;
  std::filesystem::path file_;
  std::filesystem::path memo_file_;
  Connection connection_;
  Statement select_;
  Statement after_;
  Statement before_;
  Statement insert_;
  Statement update_;
  Statement erase_;
  Statement last_freed_;
  Statement take_slot_;
  Statement free_slot_;
  std::optional<MemoStatements> memo_;
};

}  // namespace tunebook
