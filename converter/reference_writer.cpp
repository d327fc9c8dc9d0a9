/*
 * Finds or adds records in one reference file through its code key and its name key. Both public
 * methods probe with has, which leaves a record it finds in the file's buffer, so the code can be
 * read from there at once. What is not found goes through add, where a failed write throws.
 */
#include "converter/reference_writer.h"

#include "platform/values/text.h"

namespace tunebook {

void require(const KeyedFile& file, FileError error) {
  if (failed(error)) throw FileFailure(file.layout().name, error);
}

std::string ReferenceWriter::ensure(std::string_view code, std::string_view name) {
  if (has(keys_.code_key, code)) return file_.buffer().shown(keys_.code());
  if (is_blank(code) && (is_blank(name) || has(keys_.name_key, name))) return "";  // nothing new

  std::string free_name(name);
  // With "Police" taken and the code "PD", this tries "Police PD", then "Police 2 PD". The name is
  // cut to make room for the ending, which stays whole.
  for (int attempt = 1; has(keys_.name_key, free_name); ++attempt) {
    std::string ending = attempt == 1 ? " " : std::to_string(attempt).insert(0, 1, ' ') + ' ';
    ending += trim_right(code);
    free_name = trim_right(name.substr(0, keys_.name().type.size - ending.size()));
    free_name += ending;
  }
  return add(code, free_name);
}

std::string ReferenceWriter::code_for(std::string_view name, std::int64_t count) {
  // Cut before the search, so that the key is compared with the name as it would be stored.
  name = name.substr(0, keys_.name().type.size);
  if (is_blank(name)) return "";
  if (has(keys_.name_key, name)) return file_.buffer().shown(keys_.code());

  std::string code = std::to_string(count);
  while (width_of(code) > keys_.code().type.size || has(keys_.code_key, code)) {
    code = next_spare_code();
  }
  return add(code, name);
}

bool ReferenceWriter::has(const FileKey& key, std::string_view value) {
  file_.buffer().set(key.components.front(), value);
  return !failed(file_.get(key));
}

std::string ReferenceWriter::add(std::string_view code, std::string_view name) {
  file_.buffer().set(keys_.code(), code);
  file_.buffer().set(keys_.name(), name);
  require(file_, file_.add());
  return std::string(code);
}

// Counts in base 36. The first place is always a letter, so no count can make the same code.
std::string ReferenceWriter::next_spare_code() {
  auto place = spare_code_.rbegin();
  // Carries as in addition: "A0009" gives "A000A", and "A000Z" gives "A0010".
  for (; *place == 'Z'; ++place) *place = '0';
  *place = *place == '9' ? 'A' : static_cast<char>(*place + 1);
  return spare_code_;
}

}  // namespace tunebook
