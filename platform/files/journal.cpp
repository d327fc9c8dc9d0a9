#include "platform/files/journal.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/files/file_error.h"

namespace tunebook {
namespace {

namespace fs = std::filesystem;

// By SQLite's file format, such a journal ends in: a page number, the name, its length and its
// checksum, four bytes for each number, and then these bytes.
constexpr std::string_view magic = "\xD9\xD5\x05\xF9\x20\xA1\x63\xD7";
constexpr std::size_t before_name = 4;
constexpr std::size_t after_name = 8 + magic.size();

// Empty if it names none.
std::string super_journal_of(const fs::path& journal, std::size_t size) {
  std::string tail(std::min<std::size_t>(size, before_name + PATH_MAX + after_name), '\0');
  std::ifstream file(journal, std::ios::binary);
  file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
  if (tail.size() < after_name || !tail.ends_with(magic)) return "";

  const std::size_t name_end = tail.size() - after_name;
  std::size_t length = 0;
  for (const unsigned char byte : tail.substr(name_end, 4)) length = length << 8 | byte;
  return before_name + length > name_end ? "" : tail.substr(name_end - length, length);
}

}  // namespace

void adopt_moved_journal(const fs::path& journal) {
  std::error_code error;
  const std::size_t size = fs::file_size(journal, error);
  const fs::path named = error ? "" : super_journal_of(journal, size);
  const fs::path here = journal.parent_path() / named.filename();
  if (!fs::is_regular_file(here, error) || fs::equivalent(named, here, error)) return;

  fs::resize_file(journal, size - before_name - named.native().size() - after_name, error);
  if (error) throw FileFailure(journal.filename().string(), error_of_errno(error.value()));
}

}  // namespace tunebook
