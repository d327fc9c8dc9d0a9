#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/layout.h"

namespace tunebook {

// A record's slot in its file, from 1.
using RecordNumber = std::int64_t;
constexpr RecordNumber no_record = 0;

// A field that takes its value from another, usually in another file's buffer.
struct Copy {
  Field to;
  Field from;
};

// The values of one record, with its memo.
class Record {
 public:
  explicit Record(const Layout& layout);

  // Texts and the memo become blank, numbers zero.
  void clear();

  std::string_view text(const Field& field) const;
  Scaled number(const Field& field) const;
  bool is_blank(const Field& field) const;  // or zero
  // A text as it is, a number in its picture.
  std::string shown(const Field& field) const;

  void set(const Field& field, std::string_view text);  // cut or padded to fit
  void set(const Field& field, Scaled number);
  void copy(const Field& field, const Record& source, const Field& source_field);

  // Bytes that compare as the keys compare this field.
  std::string sort_value(const Field& field) const;
  std::string sort_value(const FileKey& key) const;
  bool has_entry_in(const FileKey& key) const;

  // As stored.
  std::string_view image() const;
  std::string_view memo() const;
  void load(std::string_view image, std::string_view memo);

 private:
  const Layout* layout_;
  std::string bytes_;  // the image, then the memo
};

}  // namespace tunebook
