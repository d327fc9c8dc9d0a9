#pragma once

// The declaration of a data file. A layout that does not add up fails to compile.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/values/decimal.h"

namespace tunebook {

template <typename T, std::size_t Capacity>
class ConstantList {
 public:
  constexpr ConstantList(std::initializer_list<T> items) {
    for (const T& item : items) items_.at(size_++) = item;
  }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr const T& front() const { return items_.front(); }
  constexpr const T& back() const { return items_.at(size_ - 1); }
  constexpr int size() const { return size_; }

 private:
  std::array<T, Capacity> items_{};
  int size_ = 0;
};

struct FieldType {
  int size = 0;     // in bytes
  Picture picture;  // how a number shows; empty for a text
  int lines = 1;

  constexpr bool is_number() const { return picture.digits > 0; }
  constexpr int width() const { return is_number() ? picture.width() : size / lines; }

  constexpr FieldType showing_digits(int digits) const { return {size, {digits, picture.places}}; }
};

constexpr FieldType text(int size) { return {size}; }
constexpr FieldType memo(int lines, int width) { return {lines * width, {}, lines}; }
constexpr FieldType decimal(int digits, int places) {
  return {(digits + places + 2) / 2, {digits, places}};
}

struct Field {
  std::string_view prefix;  // tells which file it belongs to
  std::string_view name;
  FieldType type;
  int offset = 0;

  // The field that follows this one. A memo follows the last field.
  constexpr Field then(std::string_view next_name, FieldType next_type) const {
    return {prefix, next_name, next_type, offset + type.size};
  }
  // One line of a memo, from 1.
  constexpr Field line(int number) const {
    return {prefix, name, text(type.width()), offset + (number - 1) * type.width()};
  }
  constexpr bool operator==(const Field& other) const {
    return prefix == other.prefix && offset == other.offset;
  }
};

enum KeyKind { Unique, Duplicates };

// Orders records by its components, ignoring letter case, and equal ones by record number.
// A record whose components are all blank or zero has no entry.
struct FileKey {
  int number = 0;  // from 1; names the key's file
  std::string_view name;
  KeyKind kind = Duplicates;
  ConstantList<Field, 2> components = {};
};

struct Layout {
  using Fields = ConstantList<Field, 9>;
  using Keys = ConstantList<FileKey, 6>;

  consteval Layout(std::string_view file_name, int length, Fields record_fields, Keys file_keys,
                   std::optional<Field> memo_field = {})
      : name(file_name),
        record_length(length),
        memo_length(memo_field ? memo_field->type.size : 0),
        fields(record_fields),
        keys(file_keys) {
    int offset = 0;
    for (const Field& field : fields) {
      require(field.offset == offset);
      offset += field.type.size;
    }
    require(offset == record_length && (!memo_field || memo_field->offset == offset));
    int number = 0;
    for (const FileKey& key : keys) require(key.number == ++number);
  }

  constexpr bool owns(const Field& field) const { return field.prefix == fields.front().prefix; }

  std::string_view name;
  int record_length;
  int memo_length;
  Fields fields;
  Keys keys;

 private:
  static constexpr void require(bool holds) {
    if (!holds) throw std::logic_error("the layout does not add up");
  }
};

}  // namespace tunebook
