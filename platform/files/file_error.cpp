/*
 * Turns file error codes into fixed texts, and the errno of a failed system call into one of those
 * codes.
 */
#include "platform/files/file_error.h"

#include <cerrno>

namespace tunebook {

// The switch has no default, so a compiler that checks switches can point out an enumerator
// without a text. None leaves the switch and gives the empty text.
std::string_view error_text(FileError error) {
  switch (error) {
    case FileError::None: break;
    case FileError::FileNotFound: return "FILE NOT FOUND";
    case FileError::AccessDenied: return "ACCESS DENIED";
    case FileError::InsufficientMemory: return "INSUFFICIENT MEMORY";
    case FileError::RecordNotAvailable: return "RECORD NOT AVAILABLE";
    case FileError::RecordNotFound: return "RECORD NOT FOUND";
    case FileError::InvalidDataFile: return "INVALID DATA FILE";
    case FileError::InvalidKeyFile: return "INVALID KEY FILE";
    case FileError::DuplicateKey: return "CREATES DUPLICATE KEY";
    case FileError::KeysMustBeRebuilt: return "KEY FILE MUST BE REBUILT";
    case FileError::InvalidDeclaration: return "INVALID RECORD DECLARATION";
    case FileError::ReadOnly: return "FILE OPENED READ-ONLY";
    case FileError::MemoFileNotFound: return "MEMO FILE NOT FOUND";
    case FileError::FileInUse: return "FILE IN USE";
    case FileError::DiskFull: return "DISK FULL";
    case FileError::DiskError: return "DISK ERROR";
  }
  return "";
}

std::string error_text(std::string_view file, FileError error) {
  return std::string(file).append(": ").append(error_text(error));
}

// EEXIST counts as AccessDenied, like a missing permission. A number that is not listed becomes
// DiskError, and ENOENT is one of these, so a caller that must tell a missing file apart has to
// test for it separately.
FileError error_of_errno(int number) {
  switch (number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return FileError::AccessDenied;
    default: return FileError::DiskError;
  }
}

}  // namespace tunebook
