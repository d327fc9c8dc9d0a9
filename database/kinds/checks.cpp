/*
 * Holds checks for form fields, and the pick that settles a missing code. Reading a record for a
 * check overwrites its file's buffer, so what the user entered is kept apart in the draft.
 */
#include "database/kinds/checks.h"

namespace tunebook {

Verdict required(Tunebook& app, Draft& draft, const Field& field) {
  return draft.values.is_blank(field) ? refuse(app) : Verdict::Passed;
}

// The check refers to key without copying it, so key must outlive the check. In a change the
// record found may be the one being edited, which its number tells; in an add draft.number is
// no_record, so a match is a duplicate.
Check required_and_unique(const FileKey& key) {
  return [&key](Tunebook& app, Draft& draft, const Field& field) {
    KeyedFile& file = app.file_of(field);
    if (!failed(file.get(key)) && file.record_number() != draft.number) {
      return refuse(app, error_text(FileError::DuplicateKey));
    }
    return required(app, draft, field);
  };
}

Check look_up(const Reference& reference, Verdict without_a_choice) {
  return [reference, without_a_choice](Tunebook& app, Draft& draft, const Field& field) {
    // get searches by what the reference file's buffer holds, so the code goes there first.
    app.buffer_of(reference.code()).copy(reference.code(), draft.values, field);
    const bool found = find_or_pick(app, reference.code_key, reference.pick_list, draft,
                                    {field, reference.code()});
    return found ? Verdict::Passed : without_a_choice;
  };
}

Verdict refuse(Tunebook& app, std::string_view message) {
  app.screen.beep();
  if (!message.empty()) app.FORM_MESSAGE = message;
  return Verdict::Refused;
}

bool find_or_pick(Tunebook& app, const FileKey& key, Procedure pick_list, Draft& draft,
                  const Copy& choice) {
  KeyedFile& file = app.file_of(choice.from);
  if (!failed(file.get(key))) return true;
  if (!request(app, RecordAction::Pick, pick_list)) return false;
  draft.values.copy(choice.to, file.buffer(), choice.from);
  return true;
}

}  // namespace tunebook
