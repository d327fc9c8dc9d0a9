/*
 * Keeps a record file and its key files in step by giving them the same stamp. Opening fails
 * unless each key file is there and carries the record file's stamp. Every write goes through
 * transact, which runs the work, stamps the files, commits and begins the next transaction; within
 * a batch the stamp and the commit wait for commit_batch. A FileFailure during a write is rolled
 * back and returned as a FileError, while FileDamage goes on to the caller.
 */
#include "platform/files/open_file.h"

#include <algorithm>

namespace tunebook {

OpenFile::OpenFile(const DataDirectory& directory, const Layout& layout)
    : records_(directory, layout), blank_(layout) {
  const std::int64_t stamp = records_.stamp();
  bool keys_are_current = true;
  for (const FileKey& key : layout.keys) {
    const auto file = directory.key_file(layout.name, key.number);
    const FileError error = directory.check_access(file);
    if (error == FileError::FileNotFound) {
      // The loop goes on, so that a later key file that cannot be accessed is reported before a
      // rebuild is asked for. The gap this leaves in indexes_ is never seen, as the constructor
      // then throws.
      keys_are_current = false;
      continue;
    }
    if (failed(error)) throw FileFailure(layout.name, error);
    const KeyIndex& index = indexes_.emplace_back(records_.connection(), file, key);
    if (index.header().stamp != stamp) keys_are_current = false;
  }
  if (!keys_are_current) throw FileFailure(layout.name, FileError::KeysMustBeRebuilt);
  directory.sweep(layout.name);
  records_.connection().execute("BEGIN");
}

void OpenFile::read_entry(KeyIndex& index, const Place& entry, Record& record) {
  const RecordNumber number = number_at(entry);
  if (!records_.read(number, record) || entry_of(record, number, index.key()) != entry) {
    report_damage(index.file());
  }
}

RecordNumber OpenFile::read_by_key(const FileKey& key, Record& record) {
  constexpr std::size_t most_remembered = 10'000;
  const std::string value = record.sort_value(key);
  // The last character tells the keys apart, so equal values of two keys cannot be confused.
  const std::string question = value + static_cast<char>(key.number);
  if (const auto known = found_.find(question); known != found_.end()) {
    record = known->second.record;
    return known->second.number;
  }

  const std::optional<Place> entry = index(key.number).find(value);
  if (!entry) return no_record;
  read_entry(index(key.number), *entry, record);
  // A miss is not remembered, since a later add could make it a hit. Once the map is full, lookups
  // still work but go to the index.
  if (key.kind == Unique && found_.size() < most_remembered) {
    found_.emplace(question, Found{number_at(*entry), record});
  }
  return number_at(*entry);
}

FileError OpenFile::add(const Record& record, RecordNumber& number) {
  // Comparing with the blank record lets many records leave a unique key blank.
  if (repeats_unique_value(blank_, record)) return FileError::DuplicateKey;
  return transact([&] {
    number = records_.insert(record);
    update_keys(number, blank_, record);
  });
}

FileError OpenFile::put(RecordNumber number, const Record& stored, const Record& record) {
  // `stored` must be the record as it is in the file: its old key entries are worked out from it.
  if (repeats_unique_value(stored, record)) return FileError::DuplicateKey;
  found_.clear();
  return transact([&] {
    records_.update(number, record);
    update_keys(number, stored, record);
  });
}

FileError OpenFile::remove(RecordNumber number, const Record& stored) {
  found_.clear();
  return transact([&] {
    records_.erase(number);
    update_keys(number, stored, blank_);
  });
}

FileError OpenFile::write_note(std::string_view note) {
  return transact([&] { records_.write_note(note); });
}

// Building keys afterwards is several times faster than keeping them up, but a unique key has to
// be consulted at every add.
void OpenFile::begin_batch() {
  in_batch_ = true;
  keys_are_behind_ = std::ranges::none_of(
      indexes_, [](const KeyIndex& index) { return index.key().kind == Unique; });
}

FileError OpenFile::commit_batch() {
  in_batch_ = false;
  return transact([] {});
}

bool OpenFile::repeats_unique_value(const Record& before, const Record& after) {
  return std::ranges::any_of(indexes_, [&](KeyIndex& index) {
    const FileKey& key = index.key();
    // An unchanged value is skipped, because the search would find the record's own entry.
    return key.kind == Unique && after.sort_value(key) != before.sort_value(key) &&
           index.find(after.sort_value(key));
  });
}

void OpenFile::update_keys(RecordNumber number, const Record& before, const Record& after) {
  if (keys_are_behind_) return;
  for (KeyIndex& index : indexes_) {
    index.replace(entry_of(before, number, index.key()), entry_of(after, number, index.key()));
  }
}

FileError OpenFile::transact(const std::function<void()>& work) {
  // Stays empty until a stamp is drawn. An empty optional equals no number, so a failure before
  // that is never taken for a finished commit.
  std::optional<std::int64_t> stamp;
  try {
    work();
    // The transaction stays open, so a later failure in the batch undoes this write too.
    if (in_batch_) return FileError::None;
    stamp = new_stamp();
    records_.write_stamp(*stamp);
    for (KeyIndex& index : indexes_) {
      if (!keys_are_behind_) index.write_header(*stamp);
    }
    records_.connection().execute("COMMIT; BEGIN");
    return FileError::None;
  } catch (const FileDamage&) {
    throw;
  } catch (const FileFailure& failure) {
    roll_back();
    // A commit can fail after the point of no return; the user must not write the record again.
    if (records_.stamp() == stamp) return FileError::None;
    // The rollback has undone the whole batch, so later writes commit singly and keep the keys up
    // again.
    in_batch_ = keys_are_behind_ = false;
    return failure.error();
  }
}

void OpenFile::roll_back() {
  found_.clear();
  Connection& connection = records_.connection();
  // SQLite rolls back by itself after some errors, such as a full disk, and a second ROLLBACK
  // would then fail.
  if (connection.in_transaction()) connection.execute("ROLLBACK");
  connection.execute("BEGIN");
  for (KeyIndex& index : indexes_) index.reread_header();
}

}  // namespace tunebook
