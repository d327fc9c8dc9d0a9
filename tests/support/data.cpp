/*
 * Builds data files from barred text and reads them back in the same form, so that a test can
 * compare whole records as strings. Text goes through fill_record into the file's buffer and from
 * there into the file; records_of walks the file, and describe_record turns the buffer back into
 * text. All of them use the one buffer of the KeyedFile, so filling or walking a file replaces
 * what it held.
 */
#include "tests/support/data.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace tunebook {
namespace fs = std::filesystem;
namespace {

std::vector<Field> fields_of(const Layout& layout) {
  std::vector<Field> fields(layout.fields.begin(), layout.fields.end());
  // The memo becomes one more text field behind the last, so the loops below treat it like the
  // others. A layout with a memo needs at least one field for back() to start from.
  if (layout.memo_length > 0) fields.push_back(fields.back().then("", text(layout.memo_length)));
  return fields;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = fs::temp_directory_path() / "tunebook-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so the pattern becomes the path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() { fs::remove_all(path_); }

Strings TemporaryDirectory::names() const {
  Strings names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  // A directory is listed in no particular order; sorting makes results comparable.
  std::ranges::sort(names);
  return names;
}

TemporaryDirectory::Contents TemporaryDirectory::contents() const {
  Contents contents;
  for (const std::string& name : names()) contents[name] = read_file(path_ / name);
  return contents;
}

void TemporaryDirectory::restore(const Contents& contents) const {
  // Emptied first, so that files made since the snapshot do not outlast it.
  for (const std::string& name : names()) fs::remove(path_ / name);
  for (const auto& [name, bytes] : contents) write_file(path_ / name, bytes);
}

std::string read_file(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

long setting(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::stol(value) : otherwise;
}

void must(FileError error) {
  if (failed(error)) throw std::runtime_error(std::string(error_text(error)));
}

void fill_record(KeyedFile& file, std::string_view fields) {
  for (const Field& field : fields_of(file.layout())) {
    // From "POL|LA" this takes "POL", and the next line drops four characters, leaving "LA". The
    // last value has no bar, so min keeps the cut within the text. Fields beyond it are set from
    // an empty value, so nothing of an earlier record stays in them.
    const std::string_view value = fields.substr(0, fields.find('|'));
    fields.remove_prefix(std::min(value.size() + 1, fields.size()));
    if (field.type.is_number()) {
      file.buffer().set(field, parse_decimal(value, field.type.picture.places));
    } else {
      file.buffer().set(field, from_utf8(value));
    }
  }
}

void add_records(KeyedFile& file, const Strings& records) {
  for (const std::string& record : records) {
    fill_record(file, record);
    must(file.add());
  }
  file.buffer().clear();
}

std::string describe_record(KeyedFile& file) {
  std::string text;
  for (const Field& field : fields_of(file.layout())) {
    const std::string shown = file.buffer().shown(field);
    text += to_utf8(trim_right(field.type.is_number() ? trim_left(shown) : shown)) + '|';
  }
  // Bars at the end are dropped, as they may be in the input. If there is nothing but bars, npos +
  // 1 is 0 and the text is empty.
  return text.substr(0, text.find_last_not_of('|') + 1);
}

Strings records_of(KeyedFile& file) {
  Strings records;
  for (file.set(); !failed(file.next());) records.push_back(describe_record(file));
  return records;
}

void make_old_file(const fs::path& path, const Layout& layout, std::string_view name, int count,
                   const std::function<std::string(int)>& record) {
  DataDirectory directory(path);
  KeyedFile file(directory, layout);
  must(file.create());
  file.begin_batch();
  for (int i = 0; i < count; ++i) add_records(file, {record(i)});
  must(file.commit_batch([] {}));
  file.close();
  // The file was created under the layout's own name, so it takes the other one once it is closed.
  if (name != layout.name) directory.rename(layout.name, name);
}

bool keys_agree_with_records(KeyedFile& file) {
  using Entries = std::vector<std::pair<std::string, RecordNumber>>;
  return std::ranges::all_of(file.layout().keys, [&file](const FileKey& key) {
    Entries expected;
    for (file.set(); !failed(file.next());) {
      if (!file.buffer().has_entry_in(key)) continue;
      expected.emplace_back(file.buffer().sort_value(key), file.record_number());
    }
    // Pairs sort by value and then by record number: B in record 1 and A in records 2 and 3 become
    // A2, A3, B1. Walking the key must give that same order.
    std::ranges::sort(expected);
    Entries found;
    for (file.set(key); !failed(file.next());) {
      found.emplace_back(file.buffer().sort_value(key), file.record_number());
    }
    return found == expected && file.count(key) == std::ssize(expected);
  });
}

}  // namespace tunebook
