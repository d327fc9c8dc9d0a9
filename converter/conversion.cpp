/*
 * Moves an old release's records into the current files, then deletes the old ones.
 * copy_everything fills the reference files before the frequencies, whose names are exchanged for
 * codes on the way, and holds it all in batches until the end. The commit order, the note and the
 * deletion order together let an interrupted run be taken up again.
 */
#include "converter/conversion.h"

#include "converter/progress_screen.h"
#include "converter/reference_writer.h"

namespace tunebook {
namespace {

// SCANLIST receives the frequencies in one write, last of all, and with them this note. It keeps
// the note until the old files are gone, and so tells a later run how far this one came.
std::string note_prefix(const Converter& app) {
  return "holds " + std::string(app.old_files.front().layout().name) + " ";
}

std::string note_on_old_files(Converter& app) {
  // The stamp ties the note to this one old file, so a note about another does not pass for it.
  return note_prefix(app) + std::to_string(app.old_files.front().stamp());
}

bool is_copied_already(Converter& app) {
  const std::string_view name = app.old_files.front().layout().name;
  // The frequencies are deleted first. Once they are gone there is no stamp to compare, and the
  // start of the note has to do.
  if (!DataDirectory::exists(app.directory.record_file(name))) return old_files_await_deletion(app);
  return app.SCANLIST.note() == note_on_old_files(app);
}

ReferenceWriter writer_for(Converter& app, const CodeAndName& keys) {
  return {owner_of(keys.code(), app.files), keys};
}

void copy_reference(Converter& app, const CopiedReference& reference) {
  ReferenceWriter writer = writer_for(app, reference.into);
  for (KeyedFile& old : app.old_files) {
    if (!old.layout().owns(reference.code)) continue;
    for (old.set(); !failed(old.next()); app.screen.keep_alive()) {
      writer.ensure(old.buffer().text(reference.code), old.buffer().text(reference.name));
    }
  }
}

void copy_frequencies(Converter& app, const Conversion& conversion, ProgressScreen& progress) {
  ReferenceWriter states = writer_for(app, state_keys);
  std::vector<ReferenceWriter> writers;
  writers.reserve(conversion.names.size());
  for (const GatheredName& name : conversion.names) writers.push_back(writer_for(app, name.into));

  KeyedFile& old = app.old_files.front();
  Record& record = app.SCANLIST.buffer();
  std::int64_t RECORD_COUNT = 0;
  for (old.set(); !failed(old.next()); app.screen.keep_alive()) {
    progress.show_work(std::to_string(++RECORD_COUNT));
    for (const auto& [to, from] : conversion.fields) record.copy(to, old.buffer(), from);
    auto writer = writers.begin();
    for (const GatheredName& name : conversion.names) {
      // writers was filled in the order of conversion.names, so the two are walked in step.
      record.set(name.code, (writer++)->code_for(old.buffer().text(name.name), RECORD_COUNT));
    }
    // Read from the new record, so conversion.fields must already have brought the state over. It
    // serves as both code and name.
    const std::string_view state = record.text(SCN::STATE);
    record.set(SCN::STATE, states.ensure(state, state));
    require(app.SCANLIST, app.SCANLIST.add());
  }
  app.screen.refresh();
}

void copy_everything(Converter& app, const Conversion& conversion, ProgressScreen& progress) {
  for (KeyedFile* file : app.files) file->begin_batch();
  for (const CopiedReference& reference : conversion.references) {
    progress.show_work(reference.label);
    app.screen.refresh();
    copy_reference(app, reference);
  }
  copy_frequencies(app, conversion, progress);

  // Written inside the batch, so the note is committed along with the records it speaks for.
  require(app.SCANLIST, app.SCANLIST.write_note(note_on_old_files(app)));
  const auto commit = [&app](KeyedFile& file) {
    require(file, file.commit_batch([&app] { app.screen.keep_alive(); }));
  };
  for (KeyedFile* file : app.files) {
    // Were SCANLIST committed here and the run cut short, its note would vouch for files still
    // unwritten.
    if (file != &app.SCANLIST) commit(*file);
  }
  commit(app.SCANLIST);
}

}  // namespace

void convert(Converter& app, const Conversion& conversion) {
  ProgressScreen progress(app.screen, app.RELEASE_LEVEL);
  if (!is_copied_already(app)) copy_everything(app, conversion, progress);
  for (KeyedFile& old : app.old_files) {
    old.close();
    app.directory.remove(old.layout().name);
  }
  // Cleared only after the last deletion, since until then it marks the remaining old files as
  // leftovers.
  require(app.SCANLIST, app.SCANLIST.write_note(""));
}

bool old_files_await_deletion(Converter& app) {
  return app.SCANLIST.note().starts_with(note_prefix(app));
}

}  // namespace tunebook
