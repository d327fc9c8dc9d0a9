/*
 * Gives a program its record-at-a-time view of a data file: calls work on one buffer, while an
 * OpenFile does the reading and writing. Movement goes through neighbour, which picks the record
 * file or a key by the position's key number and looks strictly beyond a place, so that place need
 * not exist. The record last accessed is kept apart from the position. Apart from setting
 * positions, work on records needs an open file, since open_ is used without a test.
 */
#include "platform/files/keyed_file.h"

#include <utility>

#include "platform/files/open_file.h"

namespace tunebook {

RecordNumber KeyedFile::Position::record_number() const { return number_at(place_); }

KeyedFile::KeyedFile(DataDirectory& directory, const Layout& layout)
    : directory_(directory), layout_(layout), buffer_(layout) {}

// Defined here because unique_ptr needs the complete OpenFile to delete it, and the header only
// declares that class.
KeyedFile::~KeyedFile() = default;

FileError KeyedFile::probe_as(std::string_view name) {
  if (const FileError error = directory_.lock(); failed(error)) return error;
  const auto file = directory_.record_file(name);
  const FileError access = directory_.check_access(file);
  // A read-only file still has its header checked, and ReadOnly is returned at the end only if the
  // layout fits.
  if (failed(access) && access != FileError::ReadOnly) return access;
  const FileError error = error_from([&] {
    Connection records(file);
    read_header(records, file, layout_);
  });
  return failed(error) ? error : access;
}

// Closes first, so a failed open leaves the file closed and its position lost. ReadOnly from probe
// counts as a failure here too.
FileError KeyedFile::open() {
  close();
  if (const FileError error = probe(); failed(error)) return error;
  return error_from([&] { open_ = std::make_unique<OpenFile>(directory_, layout_); });
}

// The record file is what makes a data file exist. Keys that a kill leaves missing are rebuilt,
// but a memo file must be there first.
FileError KeyedFile::create() {
  // FileNotFound is the only answer that lets creation go on. A file that probes without error
  // gives AccessDenied, so it is not overwritten.
  if (const FileError error = probe(); error != FileError::FileNotFound) {
    return failed(error) ? error : FileError::AccessDenied;
  }
  if (const FileError error = create_memo(); failed(error)) return error;
  return error_from([&] {
    create_record_file(directory_, layout_);
    build_keys([] {});
  });
}

FileError KeyedFile::create_memo() {
  if (layout_.memo_length == 0 || DataDirectory::exists(directory_.memo_file(layout_.name))) {
    return FileError::None;
  }
  return error_from([&] { create_memo_file(directory_, layout_); });
}

// The file is closed while its key files are replaced, and the open at the end starts with a fresh
// position and no record last accessed.
void KeyedFile::build_keys(const KeepAlive& keep_alive) {
  close();
  for (const FileKey& key : layout_.keys) build_key_file(directory_, layout_, key, keep_alive);
  if (const FileError error = open(); failed(error)) throw FileFailure(layout_.name, error);
}

void KeyedFile::close() {
  open_.reset();
  position_ = {};
  last_accessed_ = no_record;
}

void KeyedFile::set() { position_ = {}; }

void KeyedFile::set(const FileKey& key) {
  position_.key_number_ = key.number;
  position_.place_.clear();
}

// With no_record in place of a number, the place comes before the entries that have this value, so
// next() reads the first of them.
void KeyedFile::set_at(const FileKey& key) {
  position_.key_number_ = key.number;
  position_.place_ = place_of(buffer_.sort_value(key), no_record);
}

// With the real number the place is the record's own entry, so next() goes on to the one after it,
// even among equal values.
void KeyedFile::set_on(const FileKey& key) {
  position_.key_number_ = key.number;
  position_.place_ = place_of(buffer_.sort_value(key), last_accessed_);
}

FileError KeyedFile::next() { return step(Direction::Forward); }

FileError KeyedFile::previous() { return step(Direction::Back); }

// From the empty place, a skip back starts at a place past every entry, and the extra step is the
// one that reaches the last entry. With 5 entries, skip(-1) becomes two steps, to the 5th and then
// the 4th, so next() reads the 5th. Going forward, a missing neighbour leaves the place as it is;
// going back, it empties the place and ends the loop.
void KeyedFile::skip(int count) {
  Place& place = position_.place_;
  if (count < 0 && place.empty()) {
    place.assign(layout_.record_length + sizeof(RecordNumber) + 1, '\xFF');  // past every entry
    --count;
  }
  for (; count > 0; --count) place = neighbour(place, Direction::Forward).value_or(place);
  for (; count < 0 && !place.empty(); ++count) {
    place = neighbour(place, Direction::Back).value_or("");
  }
}

// Asks the file each time, so an entry added later is noticed. In an order without entries, this
// and at_beginning are both true.
bool KeyedFile::at_end() { return !neighbour(position_.place_, Direction::Forward); }

bool KeyedFile::at_beginning() { return !neighbour(position_.place_, Direction::Back); }

// Taken from the key's header in memory, without counting entries.
std::int64_t KeyedFile::count(const FileKey& key) {
  return open_->index(key.number).header().entries;
}

FileError KeyedFile::get(const FileKey& key) {
  const RecordNumber number = open_->read_by_key(key, buffer_);
  if (number == no_record) return FileError::RecordNotFound;
  last_accessed_ = number;
  return FileError::None;
}

FileError KeyedFile::get(RecordNumber number) {
  if (!open_->records().read(number, buffer_)) return FileError::RecordNotFound;
  last_accessed_ = number;
  return FileError::None;
}

FileError KeyedFile::add() {
  RecordNumber number = no_record;
  const FileError error = open_->add(buffer_, number);
  if (!failed(error)) last_accessed_ = number;
  return error;
}

// The record is read again into a second buffer, because buffer_ may already hold the new values
// and the write is given both old and new.
FileError KeyedFile::put() {
  Record stored(layout_);
  if (!open_->records().read(last_accessed_, stored)) return FileError::RecordNotAvailable;
  return open_->put(last_accessed_, stored, buffer_);
}

FileError KeyedFile::remove() {
  Record stored(layout_);
  if (!open_->records().read(last_accessed_, stored)) return FileError::RecordNotAvailable;
  if (const FileError error = open_->remove(last_accessed_, stored); failed(error)) return error;
  const int order = position_.key_number_;
  // The place is built from the deleted record's stored values, not from the buffer. After record
  // 7 is removed in number order, next() finds 8 and previous() finds 6. Clearing last_accessed_
  // in the same step keeps a second remove() from acting on that number.
  position_.place_ = place_of(order == 0 ? "" : stored.sort_value(open_->index(order).key()),
                              std::exchange(last_accessed_, no_record));
  return FileError::None;
}

void KeyedFile::begin_batch() { open_->begin_batch(); }

FileError KeyedFile::commit_batch(const KeepAlive& keep_alive) {
  const FileError error = open_->commit_batch();
  // Rebuilding closes and reopens the file, so the position and the record last accessed are lost.
  // It happens whether or not the commit failed, and its own failure is thrown, not returned.
  if (open_->keys_are_behind()) build_keys(keep_alive);
  return error;
}

std::int64_t KeyedFile::stamp() { return open_->records().stamp(); }

std::string KeyedFile::note() { return open_->records().note(); }

FileError KeyedFile::write_note(std::string_view note) { return open_->write_note(note); }

void KeyedFile::verify() { open_->records().verify(); }

std::optional<Place> KeyedFile::neighbour(const Place& place, Direction direction) {
  if (position_.key_number_ == 0) return open_->records().neighbour(place, direction);
  return open_->index(position_.key_number_).neighbour(place, direction);
}

// The record is read before the position moves, so at the end of the order, or when a read throws,
// the position and last_accessed_ stay as they were.
FileError KeyedFile::step(Direction direction) {
  std::optional<Place> entry = neighbour(position_.place_, direction);
  if (!entry) return FileError::RecordNotAvailable;
  const RecordNumber number = number_at(*entry);
  if (position_.key_number_ != 0) {
    open_->read_entry(open_->index(position_.key_number_), *entry, buffer_);
  } else if (!open_->records().read(number, buffer_)) {
    // The number has just come from the record file itself, so a record that cannot be found there
    // means damage.
    report_damage(directory_.record_file(layout_.name));
  }
  position_.place_ = std::move(*entry);
  last_accessed_ = number;
  return FileError::None;
}

}  // namespace tunebook
