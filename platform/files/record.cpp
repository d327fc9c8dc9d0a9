/*
 * Holds one record as a single string of fixed length, the image and then the memo, and converts
 * fields on their way in and out. Numbers lie packed and texts padded, and both kinds of set end
 * in a replacement of exactly the field's bytes, so the offsets of the layout stay true. Sort
 * values are built from the same bytes for the keys to compare.
 */
#include "platform/files/record.h"

#include <algorithm>
#include <cassert>

#include "platform/values/text.h"

namespace tunebook {

Record::Record(const Layout& layout) : layout_(&layout) { clear(); }

void Record::clear() {
  bytes_.assign(layout_->record_length + layout_->memo_length, ' ');
  // Spaces are no packed number, so each number field needs a zero of its own.
  for (const Field& field : layout_->fields) {
    if (field.type.is_number()) set(field, Scaled{0});
  }
}

std::string_view Record::text(const Field& field) const {
  assert(layout_->owns(field));
  // The view points into bytes_, so it does not outlast a change to the record.
  return std::string_view(bytes_).substr(field.offset, field.type.size);
}

Scaled Record::number(const Field& field) const { return unpack_decimal(text(field)); }

bool Record::is_blank(const Field& field) const {
  return field.type.is_number() ? number(field) == 0 : tunebook::is_blank(text(field));
}

std::string Record::shown(const Field& field) const {
  if (field.type.is_number()) return format_decimal(number(field), field.type.picture);
  return std::string(text(field));
}

void Record::set(const Field& field, std::string_view text) {
  assert(layout_->owns(field));
  bytes_.replace(field.offset, field.type.size, fit(text, field.type.size));
}

void Record::set(const Field& field, Scaled number) {
  set(field, pack_decimal(number, field.type.size));
}

void Record::copy(const Field& field, const Record& source, const Field& source_field) {
  // A number is unpacked and packed again, so the two fields may differ in size.
  if (field.type.is_number()) {
    set(field, source.number(source_field));
  } else {
    set(field, source.text(source_field));
  }
}

std::string Record::sort_value(const Field& field) const {
  std::string value(text(field));
  if (!field.type.is_number()) {
    std::ranges::transform(value, value.begin(), upper);
    return value;
  }
  // Big-endian, and shifted by half its range so that negative numbers come first.
  Scaled shifted = number(field) + (Scaled{1} << (8 * field.type.size - 1));
  // Fills the bytes from the last to the first. In two bytes the shift is 32768: -1 becomes 7F FF,
  // 0 becomes 80 00 and 1 becomes 80 01.
  for (auto byte = value.rbegin(); byte != value.rend(); ++byte, shifted >>= 8) {
    *byte = static_cast<char>(shifted);
  }
  return value;
}

std::string Record::sort_value(const FileKey& key) const {
  std::string value;
  // Each component has a fixed width, so the values need no separator and the first one decides
  // before the second.
  for (const Field& field : key.components) value += sort_value(field);
  return value;
}

bool Record::has_entry_in(const FileKey& key) const {
  return !std::ranges::all_of(key.components, [&](const Field& field) { return is_blank(field); });
}

std::string_view Record::image() const {
  return std::string_view(bytes_).substr(0, layout_->record_length);
}

std::string_view Record::memo() const {
  return std::string_view(bytes_).substr(layout_->record_length);
}

void Record::load(std::string_view image, std::string_view memo) {
  // The image must be exactly record_length bytes long, or the memo would start at the wrong
  // place. A short memo is padded, and a long one is cut.
  bytes_.assign(image).append(memo).resize(layout_->record_length + layout_->memo_length, ' ');
}

}  // namespace tunebook
