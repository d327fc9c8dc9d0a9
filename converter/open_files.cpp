/*
 * Decides which data files the converter works on and opens them. With a release chosen, its files
 * are first renamed out of the way, opened and verified, and only then are the current files
 * opened or created under the freed names. A failure with the old files puts their names back,
 * except where a successor already stands.
 */
#include <algorithm>

#include "converter/conversion.h"
#include "database/data_files/opening.h"

namespace tunebook {
namespace {

bool exists(const Converter& app, const Layout& layout) {
  return DataDirectory::exists(app.directory.record_file(layout.name));
}

bool has_old_files(Converter& app) {
  const auto is_renamed = [&app](const OldFile& file) { return exists(app, file.layout); };
  const auto has_renamed = [&](const Release& old) {
    return std::ranges::any_of(old.files, is_renamed);
  };
  const auto is_old = [](KeyedFile* file) {
    // A file under a current name that does not fit the current layout counts as old.
    return file->probe() == FileError::InvalidDeclaration;
  };
  return std::ranges::any_of(releases(), has_renamed) || std::ranges::any_of(app.files, is_old);
}

// An interrupted run has renamed some already, and may have begun their successors.
void rename_old_files(Converter& app, const Release& release) {
  for (const auto& [layout, successor] : release.files) {
    // If the old name is taken, the file under the current name may be a successor already begun,
    // so it is left alone.
    if (!exists(app, layout) && exists(app, successor)) {
      app.directory.rename(successor.name, layout.name);
    }
  }
}

void undo_renames(Converter& app, const Release& release) {
  for (KeyedFile& file : app.old_files) file.close();
  for (const auto& [layout, successor] : release.files) {
    if (exists(app, layout) && !exists(app, successor)) {
      app.directory.undo_rename(successor.name, layout.name);
    }
  }
}

void open_old_files(Converter& app, const Release& release) {
  app.screen.write({8, 21}, "Configuring for Release " + release.level + " Conversion");
  app.screen.refresh();
  std::vector<KeyedFile*> files;
  for (const OldFile& old : release.files) {
    // A deque does not move its elements when it grows at the end, so these pointers stay valid.
    files.push_back(&app.old_files.emplace_back(app.directory, old.layout));
  }

  KeyedFile& frequencies = *files.front();
  // True when the frequencies are not renamed yet and the file under the current name does not fit
  // this release.
  if (!exists(app, frequencies.layout()) &&
      frequencies.probe_as(SCN::RECORD.name) == FileError::InvalidDeclaration) {
    // The copying was finished earlier, so the old files stay closed and only their deletion
    // remains.
    if (!failed(app.SCANLIST.open()) && old_files_await_deletion(app)) return;
    give_up(app.screen, frequencies, FileError::InvalidDeclaration);  // before any rename
  }

  const auto fail_on = [&](const KeyedFile& file, FileError error) {
    if (!failed(error)) return;
    undo_renames(app, release);
    give_up(app.screen, file, error);
  };
  fail_on(frequencies, error_from([&] { rename_old_files(app, release); }));
  try {
    for_each_with_dots(app.screen, {10, 20}, "Accessing Rel " + release.level + " Data Structure .",
                       files,
                       [&](KeyedFile& file) { fail_on(file, open_existing(app.screen, file)); });
    for (KeyedFile* file : files) file->verify();
  } catch (...) {
    // fail_on may have done this already; a second call finds no renamed file left to put back.
    undo_renames(app, release);
    throw;
  }
}

}  // namespace

void G_OPENFILES(Converter& app) {
  if (const Release* release = chosen_release(app)) {
    open_old_files(app, *release);
  } else if (has_old_files(app)) {
    // Old files are there but no release was chosen, so nothing is opened or created.
    return;
  }
  for_each_with_dots(app.screen, {12, 20}, "Accessing Rel 2.25 Data Structure .", app.files,
                     [&app](KeyedFile& file) { open_or_create(app.screen, file); });
  app.screen.blank(Grid::whole);
}

}  // namespace tunebook
