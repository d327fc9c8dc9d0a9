#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/files/file_error.h"

namespace tunebook {

// The directory that holds the data files. A data file's parts are NAME.DAT, NAME.Knn and
// NAME.MEM; nothing here touches a file that is not a part, or left over from writing one.
// Operations that return no error throw FileFailure.
class DataDirectory {
 public:
  using Path = std::filesystem::path;

  explicit DataDirectory(const Path& path);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

  // Keeps every other program out for as long as this object lives. Comes before all else.
  [[nodiscard]] FileError lock();

  Path record_file(std::string_view name) const;
  Path memo_file(std::string_view name) const;
  Path key_file(std::string_view name, int number) const;

  static bool exists(const Path& part);
  // Why the part cannot be both read and written, if it cannot.
  FileError check_access(const Path& part) const;

  // Has `write` fill an empty file, which then takes the part's place in one step.
  void install(const Path& part, const std::function<void(const Path&)>& write) const;
  // Removes what a killed program left behind. Every journal must have been settled.
  void sweep(std::string_view name) const;

  // REN. Refuses with AccessDenied rather than overwrite. The record file moves last, so a rename
  // that was cut short can be repeated.
  void rename(std::string_view from, std::string_view to) const;
  // Takes rename(from, to) back, through the same stages in reverse.
  void undo_rename(std::string_view from, std::string_view to) const;
  // DEL. The record file goes first, so what remains is never taken for a data file.
  void remove(std::string_view name) const;

 private:
  std::vector<Path> files_of(std::string_view name, bool (*wanted)(std::string_view)) const;
  std::vector<Path> settled_parts(std::string_view name) const;
  void move_parts(const std::vector<Path>& parts, std::string_view to) const;
  void sync(const Path& changed) const;

  Path path_;
  int descriptor_;
  bool is_locked_ = false;
};

}  // namespace tunebook
