/*
 * Stores records by slot number in one SQLite file and their memos in a second one, attached to
 * the same connection. The statements are prepared once, on opening, and run again for each call.
 * An erased record's slot goes on a list of free slots, from which insert draws before it
 * lengthens the file. Nothing here commits: the writes belong to whatever transaction the
 * connection has under way.
 */
#include "platform/files/record_store.h"

#include <limits>

#include "platform/values/text.h"

namespace tunebook {
namespace {

// Read in a key's order, the records of a large file each lie on another page, so that only the
// tree's upper pages are worth keeping. A larger cache makes paging wait for fresh memory.
void limit_cache(Connection& connection, const std::string& schema) {
  // A positive cache_size counts pages; a negative one would count kibibytes.
  constexpr int pages = 128;
  connection.execute("PRAGMA " + schema + ".cache_size = " + std::to_string(pages));
}

}  // namespace

// The members are set up in the order of their declaration: the connection has to come before the
// statements, and memo_ comes last because attach_memo uses the layout, the memo file's path and
// the connection.
RecordStore::RecordStore(const DataDirectory& directory, const Layout& layout)
    : layout_(layout),
      file_(directory.record_file(layout.name)),
      memo_file_(directory.memo_file(layout.name)),
      connection_(file_),
      select_(connection_, "SELECT image FROM main.record WHERE number = ?"),
      after_(connection_, "SELECT number FROM main.record WHERE number > ? ORDER BY 1"),
      before_(connection_, "SELECT number FROM main.record WHERE number < ? ORDER BY 1 DESC"),
      insert_(connection_, "INSERT INTO main.record (number, image) VALUES (?, ?)"),
      update_(connection_, "UPDATE main.record SET image = ?2 WHERE number = ?1"),
      erase_(connection_, "DELETE FROM main.record WHERE number = ?"),
      last_freed_(connection_, "SELECT freed, number FROM main.free_slot ORDER BY 1 DESC"),
      take_slot_(connection_, "DELETE FROM main.free_slot WHERE freed = ?"),
      free_slot_(connection_, "INSERT INTO main.free_slot (number) VALUES (?)"),
      memo_(attach_memo(directory)) {
  connection_.require_whole_pages(file_, "main");
  limit_cache(connection_, "main");
  // Only with a rollback journal is a commit atomic across all the parts.
  connection_.execute("PRAGMA journal_mode = DELETE");
}

std::optional<RecordStore::MemoStatements> RecordStore::attach_memo(
    const DataDirectory& directory) {
  // Without a memo in the layout memo_ stays empty, and reads and writes pass over the memo file.
  if (layout_.memo_length == 0) return std::nullopt;
  if (const FileError error = directory.check_access(memo_file_); failed(error)) {
    throw FileFailure(layout_.name,
                      error == FileError::FileNotFound ? FileError::MemoFileNotFound : error);
  }
  // The statements below name this schema, so they can only be prepared once the file is attached.
  // They carry the memo file's path so that a failure names that file and not the record file.
  connection_.attach(memo_file_, "memos");
  limit_cache(connection_, "memos");
  return MemoStatements{
      {connection_, "SELECT text FROM memos.memo WHERE number = ?", memo_file_},
      {connection_, "REPLACE INTO memos.memo (number, text) VALUES (?, ?)", memo_file_},
      {connection_, "DELETE FROM memos.memo WHERE number = ?", memo_file_}};
}

bool RecordStore::read(RecordNumber number, Record& record) {
  auto row = select_.query(number);
  if (!row.step()) return false;
  const std::string_view image = row.bytes(0);
  // Both checks come before load, so a damaged record or memo leaves the caller's record
  // untouched.
  if (width_of(image) != layout_.record_length) report_damage(file_);
  if (!memo_) {
    record.load(image, "");
    return true;
  }
  auto memo_row = memo_->select.query(number);
  // No row means a blank memo, which is how write_memo stores one.
  const std::string_view memo = memo_row.step() ? memo_row.bytes(0) : "";
  // Blanks at the end do not count as excess, since load may cut them without loss.
  if (width_of(trim_right(memo)) > layout_.memo_length) report_damage(memo_file_);
  record.load(image, memo);
  return true;
}

std::optional<Place> RecordStore::neighbour(const Place& place, Direction direction) {
  const bool forward = direction == Direction::Forward;
  // An empty place becomes 0, so going forward from it gives the first record. A negative number
  // becomes the maximum, so going backward gives the last.
  RecordNumber from = place.empty() ? no_record : number_at(place);
  if (from < 0) from = std::numeric_limits<RecordNumber>::max();  // the place past all others
  auto row = (forward ? after_ : before_).query(from);
  if (!row.step()) return std::nullopt;
  const RecordNumber number = row.integer(0);
  // A step must lead strictly onward, or a caller that walks the file could go round for ever.
  // Forward from 7, a 9 is good, but a 7 or a 5 means damage.
  if (forward ? number <= from : number >= from) report_damage(file_);
  return place_of("", number);
}

RecordNumber RecordStore::insert(const Record& record) {
  RecordNumber number = 1;
  // The free slot with the highest `freed` is taken first. With none free, the number is one past
  // the last, so 6 after 5, and 1 in an empty file. The search for the last stays below the
  // maximum, so adding 1 cannot overflow.
  if (auto slot = last_freed_.query(); slot.step()) {
    number = slot.integer(1);
    take_slot_.run(slot.integer(0));
  } else if (auto last = before_.query(std::numeric_limits<RecordNumber>::max()); last.step()) {
    number = last.integer(0) + 1;
  }
  if (number < 1) report_damage(file_);
  insert_.run(number, Blob{record.image()});
  write_memo(number, record.memo());
  return number;
}

void RecordStore::update(RecordNumber number, const Record& record) {
  // The SQL numbers its parameters, so the record number is bound first although it stands last in
  // the statement.
  update_.run(number, Blob{record.image()});
  write_memo(number, record.memo());
}

void RecordStore::erase(RecordNumber number) {
  erase_.run(number);
  // The slot is listed as free whether or not a record was there, so the number must be that of a
  // record in use. Otherwise insert could be handed the same slot twice.
  free_slot_.run(number);
  write_memo(number, "");
}

void RecordStore::write_memo(RecordNumber number, std::string_view memo) {
  if (!memo_) return;
  // A blank memo takes no row at all, and any earlier row has to go.
  if (is_blank(memo)) {
    memo_->erase.run(number);
  } else {
    memo_->replace.run(number, Blob{memo});
  }
}

std::int64_t RecordStore::stamp() { return read_header(connection_, file_, layout_); }

void RecordStore::write_stamp(std::int64_t stamp) {
  Statement(connection_, "UPDATE main.header SET stamp = ?").run(stamp);
}

std::string RecordStore::note() {
  // The table exists only while a note is pending. Preparing a SELECT on a missing table fails,
  // and Connection::check would report that as damage.
  Statement has_table(connection_, "SELECT 1 FROM main.sqlite_master WHERE name = 'pending_note'");
  if (!has_table.query().step()) return "";
  Statement select(connection_, "SELECT text FROM main.pending_note");
  auto row = select.query();
  return std::string(row.step() ? row.bytes(0) : "");
}

void RecordStore::write_note(std::string_view note) {
  // Dropping the table first leaves one row at most. SQLite undoes this with the rest if the
  // transaction is rolled back.
  connection_.execute("DROP TABLE IF EXISTS main.pending_note");
  if (note.empty()) return;
  connection_.execute("CREATE TABLE main.pending_note (text TEXT NOT NULL)");
  Statement(connection_, "INSERT INTO main.pending_note VALUES (?)").run(note);
}

void RecordStore::verify() {
  const auto check = [&](const std::string& schema, const std::filesystem::path& file) {
    // The 1 stops the check at the first problem; a sound file gives the single row "ok".
    Statement pragma(connection_, "PRAGMA " + schema + ".quick_check(1)", file);
    auto finding = pragma.query();
    if (!finding.step() || finding.bytes(0) != "ok") report_damage(file);
  };
  check("main", file_);
  if (before_.query(1).step()) report_damage(file_);  // a number that no read would reach
  if (memo_) check("memos", memo_file_);
}

}  // namespace tunebook
