#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/data_directory.h"
#include "platform/files/record.h"

namespace tunebook {

class OpenFile;
enum class Direction;

// A data file and its one record buffer.
//
// The file has a position in one order, which set, next, previous and skip move, and apart from
// it a record last accessed, which every successful read or add sets and put and remove act on.
// A read that finds nothing leaves the buffer as it was. A write is on disk, whole, when it
// returns; if it fails the file is unchanged. Damage and failed reads throw FatalError.
class KeyedFile {
 public:
  // On an entry, or in the gap between two. It stays good whatever is added or deleted.
  class Position {
   public:
    RecordNumber record_number() const;  // of the entry that it is on

   private:
    friend class KeyedFile;
    int key_number_ = 0;  // 0: in the order of record numbers
    std::string place_;   // empty: before the first entry
  };

  // Called often while keys are built; may throw to abandon the work.
  using KeepAlive = std::function<void()>;

  KeyedFile(DataDirectory& directory, const Layout& layout);
  ~KeyedFile();

  const Layout& layout() const { return layout_; }
  Record& buffer() { return buffer_; }

  // Whether the record file exists and has this layout. Opens nothing.
  [[nodiscard]] FileError probe() { return probe_as(layout_.name); }
  [[nodiscard]] FileError probe_as(std::string_view name);
  [[nodiscard]] FileError open();
  // For a file that has no record file; leaves it open.
  [[nodiscard]] FileError create();
  // For a file whose memo file is lost; open() comes next.
  [[nodiscard]] FileError create_memo();
  // Leaves the file open. A failure is fatal.
  void build_keys(const KeepAlive& keep_alive);
  void close();

  // Before the first entry. From here alone, a skip back counts from the end.
  void set();
  void set(const FileKey& key);
  // In the gap before the first entry at or above the key's value in the buffer.
  void set_at(const FileKey& key);
  // On the entry of the record last accessed, which must be in the buffer.
  void set_on(const FileKey& key);
  const Position& position() const { return position_; }
  void resume(const Position& position) { position_ = position; }

  FileError next();
  FileError previous();
  // Moves without reading. Stops on the last entry, or before the first.
  void skip(int count);
  bool at_end();
  bool at_beginning();
  std::int64_t count(const FileKey& key);

  // These read without moving the position. Of equal key values, the lowest number is found.
  [[nodiscard]] FileError get(const FileKey& key);
  [[nodiscard]] FileError get(RecordNumber number);
  RecordNumber record_number() const { return last_accessed_; }

  [[nodiscard]] FileError add();
  [[nodiscard]] FileError put();
  // Leaves the position in the gap where the record was.
  [[nodiscard]] FileError remove();

  // The writes between these two are one, and much faster. Meanwhile only unique keys can be used.
  // Closing the file, or a write that fails for any reason but a duplicate, drops them all.
  void begin_batch();
  [[nodiscard]] FileError commit_batch(const KeepAlive& keep_alive);

  // Tells this state of this file from every other.
  std::int64_t stamp();
  // A text kept with the records and written like one of them; usually empty.
  std::string note();
  [[nodiscard]] FileError write_note(std::string_view note);
  // Reads every page of the records and memos, to find damage that would hide some of them.
  void verify();

 private:
  std::optional<std::string> neighbour(const std::string& place, Direction direction);
  FileError step(Direction direction);

  DataDirectory& directory_;
  const Layout& layout_;
  Record buffer_;
  std::unique_ptr<OpenFile> open_;
  Position position_;
  RecordNumber last_accessed_ = no_record;
};

}  // namespace tunebook
