/*
 * Looks up and changes one key's entries in a file attached to the records' own connection, so
 * that one transaction can cover both. Lookups go to the file, but replace adjusts the entry count
 * in memory only: write_header has to follow to store it, and reread_header brings back what the
 * file holds, as is needed after a rollback.
 */
#include "platform/files/key_index.h"

namespace tunebook {
namespace {

std::string attach(Connection& connection, const std::filesystem::path& file, const FileKey& key) {
  std::string schema = "key" + std::to_string(key.number);
  connection.attach(file, schema);
  return schema;
}

std::size_t entry_size(const FileKey& key) {
  std::size_t size = sizeof(RecordNumber);
  for (const Field& field : key.components) size += field.type.size;
  return size;
}

}  // namespace

// The order of the members matters: schema_ attaches the file, and the header and the statements
// after it name that schema.
KeyIndex::KeyIndex(Connection& connection, const std::filesystem::path& file, const FileKey& key)
    : connection_(connection),
      file_(file),
      key_(key),
      schema_(attach(connection, file, key)),
      header_(read_key_header(connection, schema_, file, key)),
      after_(connection, "SELECT place FROM " + schema_ + ".entry WHERE place > ? ORDER BY 1",
             file),
      before_(connection, "SELECT place FROM " + schema_ + ".entry WHERE place < ? ORDER BY 1 DESC",
              file),
      insert_(connection, "INSERT INTO " + schema_ + ".entry VALUES (?)", file),
      erase_(connection, "DELETE FROM " + schema_ + ".entry WHERE place = ?", file),
      update_header_(connection, "UPDATE " + schema_ + ".key_header SET stamp = ?, entries = ?",
                     file) {}

std::optional<Place> KeyIndex::neighbour(const Place& place, Direction direction) {
  const bool forward = direction == Direction::Forward;
  // Bound as a blob because SQLite sorts text below every blob, whatever its bytes.
  auto entries = (forward ? after_ : before_).query(Blob{place});
  if (!entries.step()) return std::nullopt;
  Place entry(entries.bytes(0));
  // A damaged tree could otherwise lead round in circles.
  const bool in_order = forward ? entry > place : entry < place;
  if (!in_order || entry.size() != entry_size(key_)) report_damage(file_);
  return entry;
}

// A bare value is shorter than its entries and sorts just before them, so the next entry is the
// one with the lowest record number. The value must have the key's full width, or the prefix test
// would accept longer values too.
std::optional<Place> KeyIndex::find(const std::string& value) {
  std::optional<Place> entry = neighbour(value, Direction::Forward);
  if (entry && !entry->starts_with(value)) entry.reset();
  return entry;
}

// An unchanged entry costs no write. An old entry that is not there to delete means that the key
// and the records disagree, hence damage.
void KeyIndex::replace(const Place& old_entry, const Place& new_entry) {
  if (old_entry == new_entry) return;
  if (!old_entry.empty()) {
    erase_.run(Blob{old_entry});
    if (connection_.changes() != 1) report_damage(file_);
    --header_.entries;
  }
  if (!new_entry.empty()) {
    insert_.run(Blob{new_entry});
    ++header_.entries;
  }
}

void KeyIndex::write_header(std::int64_t stamp) {
  update_header_.run(stamp, header_.entries);
  header_.stamp = stamp;
}

void KeyIndex::reread_header() { header_ = read_key_header(connection_, schema_, file_, key_); }

}  // namespace tunebook
