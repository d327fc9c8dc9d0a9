#pragma once

// Making and reading data files. A record is written as its fields with bars between them,
// "146.52|POL|LA", the memo last; fields at the end may be left out.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/keyed_file.h"

namespace tunebook {

using Strings = std::vector<std::string>;

// A new directory under TMPDIR, removed with all that it holds.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  Strings names() const;
  // Every file's name and bytes.
  using Contents = std::map<std::string, std::string>;
  Contents contents() const;
  void restore(const Contents& contents) const;

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

// A number from the environment, for longer runs by hand.
long setting(const char* name, long otherwise);

// Throws on any error.
void must(FileError error);

void fill_record(KeyedFile& file, std::string_view fields);
void add_records(KeyedFile& file, const Strings& records);
std::string describe_record(KeyedFile& file);
// In the order of their numbers.
Strings records_of(KeyedFile& file);

// Makes a data file as an earlier release left it: with its layout, but under `name`.
void make_old_file(const std::filesystem::path& path, const Layout& layout, std::string_view name,
                   int count, const std::function<std::string(int)>& record);

// Whether each key holds exactly the records that belong in it, in order.
bool keys_agree_with_records(KeyedFile& file);

}  // namespace tunebook
