/*
 * Looks after the files that make up a data file: one for records, one for memos and numbered ones
 * for keys, with a common stem and SQLite's journals beside them. It locks the directory, names
 * and checks the parts, and installs, renames and removes them so that an interruption leaves a
 * state that can be taken up again. Two rules run through it: a journal is played back before its
 * part changes name, and changes to the directory are synced in the order they are made.
 */
#include "platform/files/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/files/journal.h"
#include "platform/files/sqlite.h"

namespace tunebook {
namespace {

using Path = DataDirectory::Path;

constexpr std::string_view journal_ending = "-journal";
constexpr std::string_view draft_ending = "-tunebook-draft";

// A key part has exactly two digits: .K07 is a part, .K7 and .K100 are not.
bool is_part(std::string_view extension) {
  return extension == ".DAT" || extension == ".MEM" ||
         (extension.size() == 4 && extension.starts_with(".K") &&
          extension.find_first_not_of("0123456789", 2) == std::string_view::npos);
}

// The extension runs from the last dot, so TUNES.DAT-journal gives .DAT-journal. Testing the first
// four characters first also ensures that substr(4) is within range, since it throws beyond the
// end.
bool is_journal(std::string_view extension) {
  return is_part(extension.substr(0, 4)) && extension.substr(4) == journal_ending;
}

bool is_leftover(std::string_view extension) {
  if (!is_part(extension.substr(0, 4))) return false;
  const std::string_view ending = extension.substr(4);
  // SQLite names its super-journals with -mj and nine more characters, 12 in all.
  const bool is_super_journal = ending.starts_with("-mj") && ending.size() == 12;
  return ending == journal_ending || ending == draft_ending || is_super_journal;
}

Path with_ending(Path path, std::string_view ending) { return path += ending; }

// Reads errno, so it has to follow directly on the call whose result it is given.
void check(bool succeeded, const Path& file) {
  if (!succeeded) throw FileFailure(file.filename().string(), error_of_errno(errno));
}

// A file that is already gone counts as removed, so an interrupted removal can simply be repeated.
void remove_file(const Path& file) { check(unlink(file.c_str()) == 0 || errno == ENOENT, file); }

// The superuser may write anything, but a file marked read-only is not meant to be written.
bool is_writable(const Path& path) {
  struct stat status = {};
  return access(path.c_str(), W_OK) == 0 && stat(path.c_str(), &status) == 0 &&
         (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Serves install twice: with O_CREAT | O_EXCL to make an empty draft, and with no flags to flush
// what was written through another descriptor, since fsync works on the file and not on the
// descriptor.
void open_and_sync(const Path& file, int flags) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
  check(descriptor >= 0, file);
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  check(synced, file);
}

}  // namespace

// A failed open is not reported here; the negative descriptor makes lock() answer AccessDenied.
// The absolute path keeps later calls on the same directory if the working directory changes.
DataDirectory::DataDirectory(const Path& path)
    : path_(std::filesystem::absolute(path)),
      descriptor_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

// Closing the descriptor also gives up the flock.
DataDirectory::~DataDirectory() { close(descriptor_); }

FileError DataDirectory::lock() {
  if (is_locked_) return FileError::None;
  if (descriptor_ < 0) return FileError::AccessDenied;
  // LOCK_NB makes a lock held elsewhere an immediate FileInUse instead of a wait.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    return errno == EWOULDBLOCK ? FileError::FileInUse : error_of_errno(errno);
  }
  return error_from([this] {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      if (is_journal(entry.path().extension().string())) adopt_moved_journal(entry.path());
    }
    // Set last, so that if adopting a journal fails the next call tries again; taking the flock a
    // second time on the same descriptor succeeds.
    is_locked_ = true;
  });
}

Path DataDirectory::record_file(std::string_view name) const {
  return with_ending(path_ / name, ".DAT");
}

Path DataDirectory::memo_file(std::string_view name) const {
  return with_ending(path_ / name, ".MEM");
}

// Pads to two digits, 3 to .K03 and 12 to .K12, as is_part expects. A number above 99 would give a
// name that rename, remove and sweep do not find.
Path DataDirectory::key_file(std::string_view name, int number) const {
  return with_ending(path_ / name, (number < 10 ? ".K0" : ".K") + std::to_string(number));
}

// Only what is surely missing may be created: a dangling link or a failing disk counts as there.
bool DataDirectory::exists(const Path& part) {
  struct stat status = {};
  return lstat(part.c_str(), &status) == 0 || errno != ENOENT;
}

// Goes from the gravest answer to the mildest: missing, then unreadable or not a regular file,
// then ReadOnly. The error code keeps is_regular_file from throwing.
FileError DataDirectory::check_access(const Path& part) const {
  if (!exists(part)) return FileError::FileNotFound;
  std::error_code ignored;
  if (!is_regular_file(part, ignored) || access(part.c_str(), R_OK) != 0) {
    return FileError::AccessDenied;
  }
  // Writing a part takes a journal beside it.
  return is_writable(part) && is_writable(path_) ? FileError::None : FileError::ReadOnly;
}

// Writes to a draft beside the part and renames it into place, so the part's name refers to either
// the old content or the complete new one.
void DataDirectory::install(const Path& part, const std::function<void(const Path&)>& write) const {
  if (!is_writable(path_)) throw FileFailure(part.filename().string(), FileError::AccessDenied);
  const Path draft = with_ending(part, draft_ending);
  try {
    // A draft left by an interrupted run would make O_EXCL fail.
    remove_file(draft);
    open_and_sync(draft, O_CREAT | O_EXCL);
    write(draft);
    // Flushed before the rename; otherwise a crash could leave the new name on content that had
    // not reached the disk.
    open_and_sync(draft, 0);
    remove_file(with_ending(part, journal_ending));  // would be played back into the new file
    check(std::rename(draft.c_str(), part.c_str()) == 0, part);
  } catch (...) {
    // The result is ignored so that the first failure is the one reported.
    unlink(draft.c_str());
    throw;
  }
  sync(part);
}

// Also deletes journals, so those still needed must have been played back before.
void DataDirectory::sweep(std::string_view name) const {
  for (const Path& file : files_of(name, is_leftover)) remove_file(file);
}

// Reversed, the record file moves last: after an interruption the records are still under the old
// name.
void DataDirectory::rename(std::string_view from, std::string_view to) const {
  std::vector<Path> parts = settled_parts(from);
  std::ranges::reverse(parts);
  move_parts(parts, to);
}

// Takes the same arguments as the rename it reverses. After a partial rename it finds just the
// parts that had moved, and puts the record file back first.
void DataDirectory::undo_rename(std::string_view from, std::string_view to) const {
  move_parts(settled_parts(to), from);
}

// The record file goes first and each removal is synced, so an interruption leaves keys or memos
// without records, not the reverse.
void DataDirectory::remove(std::string_view name) const {
  for (const Path& part : files_of(name, is_part)) {
    remove_file(part);
    sync(part);
  }
  sweep(name);
}

// In alphabetical order, which puts the record file first.
std::vector<Path> DataDirectory::files_of(std::string_view name,
                                          bool (*wanted)(std::string_view)) const {
  // Collects the names before anything is done with them, so callers do not change the directory
  // while it is being read. The stem must match in full.
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    const Path& file = entry.path();
    if (file.stem() == name && wanted(file.extension().string())) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

// A journal is found by its part's name, so it has to be played back before that changes.
std::vector<Path> DataDirectory::settled_parts(std::string_view name) const {
  std::vector<Path> parts = files_of(name, is_part);
  for (const Path& part : parts) {
    // Opening the part and reading its schema version makes SQLite roll back a journal left by a
    // crash. The sweep below can then delete what remains.
    if (exists(with_ending(part, journal_ending)))
      Connection(part).execute("PRAGMA schema_version");
  }
  sweep(name);
  return parts;
}

void DataDirectory::move_parts(const std::vector<Path>& parts, std::string_view to) const {
  const auto target = [&](const Path& part) { return (path_ / to) += part.extension(); };
  // Checks every target before the first move, because rename replaces an existing file without a
  // word, and a clash found halfway would leave the parts under two names.
  for (const Path& part : parts) {
    if (exists(target(part))) {
      throw FileFailure(target(part).filename().string(), FileError::AccessDenied);
    }
  }
  for (const Path& part : parts) {
    check(std::rename(part.c_str(), target(part).c_str()) == 0, part);
    // Synced after each move, so that the order of the moves holds on disk too.
    sync(part);
  }
}

// Some file systems cannot sync a directory, and say so with EINVAL.
void DataDirectory::sync(const Path& changed) const {
  check(fsync(descriptor_) == 0 || errno == EINVAL, changed);
}

}  // namespace tunebook
