/*
 * Makes and checks the SQLite tables behind a data file: the records, the memos, and a sorted set
 * of entries for each key. To make a part, DataDirectory::install supplies an empty draft, which
 * is filled in one transaction through a Connection that ends with the lambda. The record file has
 * to exist before its key files, since they are filled from its records and copy its stamp. The
 * header readers later hold an existing file against the declared layout or key.
 */
#include "platform/files/file_format.h"

#include <random>
#include <utility>

#include "platform/values/text.h"

namespace tunebook {
namespace {

using std::filesystem::path;

constexpr int number_size = sizeof(RecordNumber);

// A draft is synced as a whole before it is installed, and thrown away if anything fails.
constexpr const char* begin_draft =
    "PRAGMA main.journal_mode = OFF; PRAGMA main.synchronous = OFF; BEGIN";

// Bytes are counted from 1 and the range includes its end: offset 4 with size 3 gives 5-7.
std::string describe(const Field& field) {
  return std::string(field.prefix).append(":").append(field.name) +
         (field.type.is_number() ? " decimal, bytes " : " text, bytes ") +
         std::to_string(field.offset + 1) + "-" + std::to_string(field.offset + field.type.size);
}

// This text is stored in the key file and compared byte for byte by read_key_header, so new
// wording here or in the description of a field would make existing key files count as damaged.
std::string describe(const FileKey& key) {
  std::string text = std::string(key.name) + (key.kind == Unique ? " unique" : " duplicates");
  for (const Field& field : key.components) text += " (" + describe(field) + ")";
  return text;
}

std::string describe(const Layout& layout) {
  std::string text;
  for (const Field& field : layout.fields) text += describe(field) + "\n";
  for (const FileKey& key : layout.keys) text += "key " + describe(key) + "\n";
  return text;
}

}  // namespace

// The number goes last, high byte first, so that byte order is also numeric order for numbers that
// are not negative: 258 ends in 01 02 and sorts after 2, which ends in 00 02. Among equal values
// the lowest record number therefore comes first.
Place place_of(std::string value, RecordNumber number) {
  for (int byte = number_size - 1; byte >= 0; --byte) {
    value += static_cast<char>(number >> (8 * byte));
  }
  return value;
}

Place entry_of(const Record& record, RecordNumber number, const FileKey& key) {
  return record.has_entry_in(key) ? place_of(record.sort_value(key), number) : Place();
}

// Reads back the tail that place_of appended. The place must have at least number_size bytes; an
// empty one holds no number, and substr would throw.
RecordNumber number_at(const Place& place) {
  std::uint64_t number = 0;
  for (const unsigned char byte : std::string_view(place).substr(place.size() - number_size)) {
    number = number << 8 | byte;
  }
  return static_cast<RecordNumber>(number);
}

// The distribution's default range starts at 0, so a stamp is not negative.
std::int64_t new_stamp() {
  std::random_device source;
  return std::uniform_int_distribution<std::int64_t>()(source);
}

void create_record_file(const DataDirectory& directory, const Layout& layout) {
  directory.install(directory.record_file(layout.name), [&](const path& draft) {
    Connection file(draft);
    file.execute(begin_draft);
    file.execute(
        "CREATE TABLE header (record_length INTEGER NOT NULL, key_count INTEGER NOT NULL,"
        " memo_length INTEGER NOT NULL, reuses_slots INTEGER NOT NULL, declaration TEXT NOT NULL,"
        " stamp INTEGER NOT NULL);"
        "CREATE TABLE record (number INTEGER PRIMARY KEY, image BLOB NOT NULL);"
        "CREATE TABLE free_slot (freed INTEGER PRIMARY KEY, number INTEGER NOT NULL)");
    // The literal 1 goes into reuses_slots; read_header refuses a file with anything else there.
    Statement(file, "INSERT INTO header VALUES (?, ?, ?, 1, ?, ?)")
        .run(layout.record_length, layout.keys.size(), layout.memo_length, describe(layout),
             new_stamp());
    file.execute("COMMIT");
  });
}

void create_memo_file(const DataDirectory& directory, const Layout& layout) {
  directory.install(directory.memo_file(layout.name), [](const path& draft) {
    Connection file(draft);
    file.execute(begin_draft);
    file.execute("CREATE TABLE memo (number INTEGER PRIMARY KEY, text BLOB NOT NULL); COMMIT");
  });
}

// The entries are inserted in sorted order, so the tree grows at its end. Uniqueness is not
// checked here: the record number makes entries with equal values differ, so both are stored.
void build_key_file(const DataDirectory& directory, const Layout& layout, const FileKey& key,
                    const std::function<void()>& keep_alive) {
  const path records = directory.record_file(layout.name);
  directory.install(directory.key_file(layout.name, key.number), [&](const path& draft) {
    Record record(layout);
    Connection file(draft);
    file.attach(records, "records");
    // Runs inside the INSERT below, which is how keep_alive gets its turns during a long build.
    // The width is checked before load, because the fields are found by their offsets in the
    // image.
    file.define("entry_of", [&](RecordNumber number, std::string_view image) {
      keep_alive();
      if (number < 1 || width_of(image) != layout.record_length) report_damage(records);
      record.load(image, "");
      return entry_of(record, number, key);
    });
    file.execute(begin_draft);
    file.execute(
        "CREATE TABLE key_header (key TEXT NOT NULL, stamp INTEGER NOT NULL,"
        " entries INTEGER NOT NULL);"
        "CREATE TABLE entry (place BLOB PRIMARY KEY) WITHOUT ROWID");
    // What is ignored is the NULL of a record without an entry.
    Statement(file,
              "INSERT OR IGNORE INTO main.entry"
              " SELECT entry_of(number, image) FROM records.record ORDER BY 1",
              records)
        .run();
    // The arguments are worked out before this statement runs, so changes() still counts the rows
    // of the INSERT above. Ignored rows are left out: 10 records, 3 of them without an entry, give
    // 7.
    Statement(file, "INSERT INTO main.key_header SELECT ?, stamp, ? FROM records.header")
        .run(describe(key), file.changes());
    file.execute("COMMIT");
  });
}

// The header must have exactly one row; none or a second one is damage. A single row whose numbers
// differ from the layout is InvalidDeclaration instead.
std::int64_t read_header(Connection& records, const path& file, const Layout& layout) {
  Statement select(
      records,
      "SELECT record_length, key_count, memo_length, reuses_slots, stamp FROM main.header");
  auto header = select.query();
  if (!header.step()) report_damage(file);
  if (header.integer(0) != layout.record_length || header.integer(1) != layout.keys.size() ||
      header.integer(2) != layout.memo_length || header.integer(3) != 1) {
    throw FileFailure(layout.name, FileError::InvalidDeclaration);
  }
  const std::int64_t stamp = header.integer(4);
  if (header.step()) report_damage(file);
  return stamp;
}

KeyHeader read_key_header(Connection& connection, const std::string& schema, const path& file,
                          const FileKey& key) {
  // The schema name is joined into the text because SQLite can bind values but not names.
  Statement select(connection, "SELECT key, stamp, entries FROM " + schema + ".key_header", file);
  auto header = select.query();
  if (!header.step() || header.bytes(0) != describe(key)) report_damage(file);
  return {header.integer(1), header.integer(2)};
}

}  // namespace tunebook
