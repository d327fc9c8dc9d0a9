/*
 * Opens data files at start-up and deals with what can be put right. open_or_create tries
 * open_existing, which rebuilds keys on demand, then creates a missing file or memo file, and
 * leaves other errors to give_up.
 */
#include "database/data_files/opening.h"

#include "platform/values/text.h"

namespace tunebook {

void for_each_with_dots(Screen& screen, Point start, std::string_view message,
                        const std::vector<KeyedFile*>& files,
                        const std::function<void(KeyedFile&)>& open) {
  screen.write(start, message);
  // The first dot falls on the message's own: for "Opening." at column 10 it is column 17, and the
  // second file's is 18.
  Point dot{start.row, start.column + width_of(message) - 1};
  for (KeyedFile* file : files) {
    screen.write(dot, ".");
    screen.refresh();
    open(*file);
    ++dot.column;
  }
}

FileError open_existing(Screen& screen, KeyedFile& file) {
  const FileError error = file.open();
  if (error != FileError::KeysMustBeRebuilt) return error;
  file.build_keys([&screen] { screen.keep_alive(); });
  return FileError::None;
}

void open_or_create(Screen& screen, KeyedFile& file) {
  FileError error = open_existing(screen, file);
  if (error == FileError::FileNotFound) {
    error = file.create();
  } else if (error == FileError::MemoFileNotFound) {
    // The user sees the error before a new memo file takes the lost one's place. The first open
    // failed, so the file is then opened again.
    screen.stop(error_text(file.layout().name, error));
    error = file.create_memo();
    if (!failed(error)) error = open_existing(screen, file);
  }
  if (failed(error)) give_up(screen, file, error);
}

void give_up(Screen& screen, const KeyedFile& file, FileError error) {
  if (error == FileError::InvalidDeclaration) throw FileFailure(file.layout().name, error);
  for (;;) screen.stop(error_text(file.layout().name, error));
}

}  // namespace tunebook
