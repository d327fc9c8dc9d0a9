#pragma once

#include <string>
#include <string_view>

#include "platform/values/endings.h"

namespace tunebook {

enum class FileError {
  None = 0,
  FileNotFound = 2,
  AccessDenied = 5,
  InsufficientMemory = 8,
  RecordNotAvailable = 33,
  RecordNotFound = 35,
  InvalidDataFile = 36,
  InvalidKeyFile = 38,
  DuplicateKey = 40,
  KeysMustBeRebuilt = 46,
  InvalidDeclaration = 47,
  ReadOnly = 67,
  MemoFileNotFound = 100,
  FileInUse,
  DiskFull,
  DiskError,
};

constexpr bool failed(FileError error) { return error != FileError::None; }

std::string_view error_text(FileError error);
// "SCANLIST: DISK FULL"
std::string error_text(std::string_view file, FileError error);
// What a failed system call means.
FileError error_of_errno(int number);

// Fatal, unless the operation under way catches it and returns its error.
class FileFailure : public FatalError {
 public:
  FileFailure(std::string_view file, FileError error)
      : FatalError(error_text(file, error)), error_(error) {}

  FileError error() const { return error_; }

 private:
  FileError error_;
};

// A file's contents make no sense. Once the file is open, this is always fatal.
class FileDamage : public FileFailure {
 public:
  using FileFailure::FileFailure;
};

template <typename Operation>
FileError error_from(Operation operation) {
  try {
    operation();
    return FileError::None;
  } catch (const FileFailure& failure) {
    return failure.error();
  }
}

}  // namespace tunebook
