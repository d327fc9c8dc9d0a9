/*
 * Applies the same random operations to a KeyedFile and to a plain model of it, and compares the
 * two after every turn. The model keeps its rows in a map and works out the key order from them at
 * each question, so it has no index to fall out of step. act() chooses an operation, and the
 * helpers run both sides and compare errors or buffers. In the model, place is the position in the
 * current order and accessed the record that put() and remove() act on; a move of one need not
 * move the other.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>
#include <utility>

#include "database/data_files/scanner_files.h"
#include "platform/values/text.h"
#include "tests/support/data.h"

namespace tunebook {
namespace {

// The scanner file, which has a unique key, one with duplicates and a memo, done the simple way.
struct Model {
  struct Row {
    std::string code, name, notes;
  };
  using Entry = std::pair<std::string, RecordNumber>;

  // Key 0 is record order: its text is empty, so the entries sort by number alone.
  static std::string value(const Row& row, int key) {
    std::string text = key == 0 ? "" : key == 1 ? row.name : row.code;
    std::ranges::transform(text, text.begin(), upper);
    return text;
  }

  std::set<Entry> entries(int key) const {
    std::set<Entry> all;
    for (const auto& [number, row] : rows) {
      // Blank values are left out of the real keys. Equal values follow each other by record
      // number.
      if (key == 0 || !value(row, key).empty()) all.emplace(value(row, key), number);
    }
    return all;
  }

  RecordNumber find(const Row& row, int key) const {
    for (const auto& [text, number] : entries(key)) {
      if (text == value(row, key)) return number;
    }
    return no_record;
  }

  // The place need not be an entry. From {AB, 0} with AB in record 3, forward gives record 3 and
  // backward the last entry before AB, so reading can also go on from a deleted record.
  std::optional<Entry> neighbour(bool forward) const {
    const std::set<Entry> all = entries(order);
    const auto entry = forward ? all.upper_bound(place) : all.lower_bound(place);
    if (entry == (forward ? all.end() : all.begin())) return std::nullopt;
    return forward ? *entry : *std::prev(entry);
  }

  void skip(int count) {
    // From the start, skipping back counts from the end. The extra step leaves the place before
    // the record reached: with records 1 to 3 in record order, skip(-1) ends at 2, and next()
    // reads 3.
    if (count < 0 && place == start) {
      place = {"\x7F", 0};
      --count;
    }
    for (; count > 0; --count) place = neighbour(true).value_or(place);
    for (; count < 0; ++count) place = neighbour(false).value_or(start);
  }

  FileError add(const Row& row) {
    if (find(row, 2) != no_record) return FileError::DuplicateKey;
    // The slot freed last is used first. With none free the rows are numbered without gaps, so the
    // size plus 1 is a new number.
    accessed = free_slots.empty() ? std::ssize(rows) + 1 : free_slots.back();
    if (!free_slots.empty()) free_slots.pop_back();
    rows[accessed] = row;
    return FileError::None;
  }

  FileError put(const Row& row) {
    if (accessed == no_record) return FileError::RecordNotAvailable;
    const RecordNumber owner = find(row, 2);
    if (owner != no_record && owner != accessed) return FileError::DuplicateKey;
    rows[accessed] = row;
    return FileError::None;
  }

  FileError remove() {
    if (accessed == no_record) return FileError::RecordNotAvailable;
    // The place is taken before the row is erased, since the key value comes from the row.
    place = {value(rows[accessed], order), accessed};
    rows.erase(accessed);
    free_slots.push_back(std::exchange(accessed, no_record));
    return FileError::None;
  }

  // Sorts before every entry, even one with empty text.
  static inline const Entry start{"", -1};
  std::map<RecordNumber, Row> rows;
  std::vector<RecordNumber> free_slots;
  int order = 0;
  Entry place = start;
  RecordNumber accessed = no_record;
};

class AgainstAModel : public testing::Test {
 protected:
  int any(int count) { return static_cast<int>(random() % count); }

  // At most two letters from a small choice, some in both cases, make blanks and duplicates
  // frequent.
  std::string any_text() {
    std::string text;
    for (int length = any(3); length > 0; --length) text += "aAbBcdefg"[any(9)];
    return text;
  }

  static const FileKey& key(int number) {
    return number == 1 ? SCA::SCANNERS_KEY : SCA::SCANNER_KEYS;
  }

  void expect_read(FileError error, RecordNumber number, FileError otherwise) {
    ASSERT_EQ(error, number != no_record ? FileError::None : otherwise);
    if (number != no_record) {
      model.accessed = number;
      row = model.rows.at(number);
    }
    // This is checked after a failed read too, which must leave the buffer as it was.
    EXPECT_EQ(trim_right(file.buffer().text(SCA::SCANNERS_IDS)), row.code);
    EXPECT_EQ(trim_right(file.buffer().text(SCA::SCANNER_NAME)), row.name);
    EXPECT_EQ(trim_right(file.buffer().text(SCA::COMMENTS)), row.notes);
  }

  void add() { EXPECT_EQ(file.add(), model.add(row)); }
  void put() { EXPECT_EQ(file.put(), model.put(row)); }
  void remove() { EXPECT_EQ(file.remove(), model.remove()); }

  void step(bool forward) {
    const auto entry = model.neighbour(forward);
    expect_read(forward ? file.next() : file.previous(), entry ? entry->second : no_record,
                FileError::RecordNotAvailable);
    model.place = entry.value_or(model.place);
  }

  void set(int order, bool at_value) {
    model.order = order;
    model.place = Model::start;
    if (order == 0) return file.set();
    if (!at_value) return file.set(key(order));
    file.set_at(key(order));
    // Number 0 comes before the records with this value, so next() reads the first of them.
    model.place = {Model::value(row, order), 0};
  }

  void reopen() {
    if (any(2) == 0) {
      must(file.open());
    } else {
      file.build_keys([] {});
    }
    set(0, false);
    model.accessed = no_record;
  }

  void act() {
    row = {any_text(), any_text(), any_text()};
    fill_record(file, row.code + "|" + row.name + "||" + row.notes);
    const int key_number = 1 + any(2);
    const int number = any(40);
    switch (any(14)) {
      case 0:
      // The file stays at 30 records or fewer, so numbers up to 39 ask for present and absent
      // ones.
      case 1: return model.rows.size() < 30 ? add() : remove();
      case 2: return put();
      case 3: return remove();
      case 4:
      case 5: return step(true);
      case 6:
      case 7: return step(false);
      case 8: return set(any(3), any(2) == 0);
      case 9:
      // The distance runs from 7 back to 6 forward.
      case 10: file.skip(number / 3 - 7); return model.skip(number / 3 - 7);
      case 11:
        return expect_read(file.get(key(key_number)), model.find(row, key_number),
                           FileError::RecordNotFound);
      case 12:
        return expect_read(file.get(number), model.rows.contains(number) ? number : no_record,
                           FileError::RecordNotFound);
      default:
        if (number < 4) reopen();
    }
  }

  std::mt19937 random{1};
  TemporaryDirectory path;
  DataDirectory directory{path.path()};
  KeyedFile file{directory, SCA::RECORD};
  Model model;
  Model::Row row;
};

TEST_F(AgainstAModel, KeyedFileAgreesOverALongRandomRun) {
  must(file.create());
  for (int turn = 0; turn < 20'000 && !HasFailure(); ++turn) {
    SCOPED_TRACE(turn);
    act();
    EXPECT_EQ(file.record_number(), model.accessed);
    EXPECT_EQ(file.at_end(), !model.neighbour(true));
    EXPECT_EQ(file.at_beginning(), !model.neighbour(false));
    EXPECT_EQ(file.count(key(1 + turn % 2)), std::ssize(model.entries(1 + turn % 2)));
  }
}

}  // namespace
}  // namespace tunebook
