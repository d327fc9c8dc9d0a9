/*
 * Carries a record through a form: the buffer is copied into a draft, a FormWindow works on the
 * draft, and the result is written to the file. After a failed write the error is shown and the
 * same window goes on with the draft intact, so nothing typed is lost.
 */
#include "database/kinds/form.h"

#include "database/kinds/form_window.h"

namespace tunebook {
namespace {

FileError write(KeyedFile& file, RecordAction action, const Draft& draft) {
  if (action != RecordAction::Add) {
    // A check or a listing may have read other records since the form opened.
    if (const FileError error = file.get(draft.number); failed(error)) return error;
  }
  // Has to follow the get above, which fills the buffer with the stored record.
  file.buffer() = draft.values;
  switch (action) {
    case RecordAction::Add: return file.add();
    case RecordAction::Change: return file.put();
    case RecordAction::Delete: return file.remove();
    default: return FileError::None;
  }
}

}  // namespace

void run_form(Tunebook& app, const Form& form) {
  const RecordAction action = app.RECORD_ACTION;
  Draft draft{form.file.buffer(), form.file.record_number()};
  if (action == RecordAction::Add) {
    draft.number = no_record;
    for (const auto& [to, from] : form.defaults) draft.values.copy(to, app.buffer_of(from), from);
  }

  FormWindow window(app, form, draft);
  while (action == RecordAction::Delete ? window.confirm() : window.fill_in()) {
    const FileError error = write(form.file, action, draft);
    if (!failed(error)) {
      app.RECORD_ACTION = RecordAction::Done;
      return;
    }
    app.screen.stop(error_text(error));
  }
}

// Builds a form of one entry that starts blank. Nothing is written; the completed answer is left
// in the file's buffer, where fill_in puts it at its end.
void run_query_form(Tunebook& app, const QueryForm& query) {
  const Form form{.file = app.file_of(query.entry.field),
                  .window = query.window,
                  .entries = {query.entry},
                  .function_keys = query.function_keys};
  Draft draft{form.file.buffer(), no_record};
  draft.values.set(query.entry.field, "");
  FormWindow(app, form, draft).fill_in();
}

}  // namespace tunebook
