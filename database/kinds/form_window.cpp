/*
 * Takes the user's input for a form, entry by entry, into a draft. edit moves the editor's text
 * into the draft, complete checks it, and go_to sets the entry to work on next. show copies the
 * draft to the file's buffer so that displays can read it. current_ runs from 0 to the number of
 * entries, and reaching that number ends fill_in. FORM_MESSAGE is borrowed while the window is
 * open and given back by the destructor.
 */
#include "database/kinds/form_window.h"

#include <algorithm>

#include "platform/screen/number_editor.h"
#include "platform/values/text.h"

namespace tunebook {
namespace {

Area area_of(const Entry& entry) {
  return {entry.row, entry.column, entry.field.type.lines, entry.field.type.width()};
}

std::unique_ptr<Editor> editor_for(const Entry& entry, const Record& values) {
  const FieldType& type = entry.field.type;
  if (type.is_number()) {
    return std::make_unique<NumberEditor>(values.number(entry.field), type.picture);
  }
  return std::make_unique<TextEditor>(values.text(entry.field), type.width(), entry.options);
}

}  // namespace

FormWindow::FormWindow(Tunebook& app, const Form& form, Draft& draft)
    : app_(app),
      form_(form),
      draft_(draft),
      window_(app.screen, form.window),
      hot_keys_(hot_keys_for(form.function_keys)),
      message_beneath_(app.FORM_MESSAGE) {
  for (const Entry& entry : form.entries) {
    if (entry.field.type.lines > 1) continue;
    window_.put({entry.row, entry.column - 1}, "[", form.colours.brackets);
    window_.put({entry.row, area_of(entry).last_column() + 1}, "]", form.colours.brackets);
  }
}

FormWindow::~FormWindow() { app_.FORM_MESSAGE = std::move(message_beneath_); }

bool FormWindow::fill_in() {
  announce_request();
  go_to(0);
  while (current_ < form_.entries.size()) {
    show();
    const Key key = edit(form_.entries[current_]);
    if (key == Key::CtrlEsc) return false;
    // Other keys are first tried as function keys and then mean a step back. When there is no
    // earlier entry to go to, only Esc leaves the form.
    if (key == Key::Enter || key == Key::CtrlEnter) {
      complete(key == Key::CtrlEnter);
    } else if (!call_function_key(key) && !step_back() && key == Key::Esc) {
      return false;
    }
  }
  show();
  return true;
}

// Nothing can be edited here, but function keys still work. Up is ignored in silence, while other
// keys without a meaning beep.
bool FormWindow::confirm() {
  announce_request();
  const Area last = area_of(form_.entries.back());
  const Area prompt{last.row, last.last_column() + 1, 1, 0};
  window_.place_cursor(Point{prompt.row, prompt.column});
  for (;;) {
    show();
    const Key key = window_.read_key_in(prompt);
    if (key == Key::Enter || key == Key::CtrlEnter) return true;
    if (key == Key::Esc || key == Key::CtrlEsc) return false;
    if (key != Key::Up && !call_function_key(key)) app_.screen.beep();
  }
}

Key FormWindow::edit(const Entry& entry) {
  if (!editor_) editor_ = editor_for(entry, draft_.values);
  const Key key = editor_->accept(window_, area_of(entry), form_.colours.editing, hot_keys_);
  const FieldType& type = entry.field.type;
  // The draft takes the text whatever key ended the edit, so a step back or a function key loses
  // nothing typed.
  const std::string text = editor_->text();
  if (!type.is_number()) {
    draft_.values.set(entry.field, text);
  } else if (!text.starts_with('*')) {  // asterisks stand for an untouched value too wide to show
    draft_.values.set(entry.field, parse_decimal(text, type.picture.places));
  }
  show_entries();
  return key;
}

bool FormWindow::call_function_key(Key key) {
  if (!form_.function_keys.contains(key)) return false;
  form_.file.buffer() = draft_.values;
  form_.function_keys.at(key)(app_);
  return true;
}

// Checks the current entry or, in a sweep, every entry from it on.
void FormWindow::complete(bool sweep) {
  announce_request();
  // go_to later drops the entries from its target on. A sweep from entry 1 that is refused at 4
  // keeps 1 here, so Esc returns to 1; a refusal at 1 itself removes it again.
  way_back_.push_back(current_);
  const std::vector<Entry>& entries = form_.entries;
  const std::size_t end = sweep ? entries.size() : current_ + 1;
  for (std::size_t entry = current_; entry < end; ++entry) {
    const Verdict verdict = check(entries[entry]);
    if (verdict == Verdict::Refused || (verdict == Verdict::Unresolved && !sweep)) {
      return go_to(entry);
    }
  }

  const std::vector<Field>& wanted = form_.not_all_blank;
  const auto is_blank = [this](const Field& field) { return draft_.values.is_blank(field); };
  // Tested only once the last entry is done, as until then the user may still fill one of the
  // wanted fields.
  if (end == entries.size() && !wanted.empty() && std::ranges::all_of(wanted, is_blank)) {
    app_.screen.beep();
    // The first wanted field must be among the entries: otherwise this gives entries.size(), which
    // fill_in takes for a completed form.
    return go_to(std::ranges::find(entries, wanted.front(), &Entry::field) - entries.begin());
  }
  go_to(end);
}

Verdict FormWindow::check(const Entry& entry) {
  if (!entry.field.type.is_number()) {
    const Field first_line = entry.field.line(1);  // the other lines of a memo stay where they are
    draft_.values.set(first_line, trim_left(draft_.values.text(first_line)));
  }
  if (!entry.check) return Verdict::Passed;
  show_entries();
  // Checks such as required_and_unique search by the values in the buffer.
  form_.file.buffer() = draft_.values;
  return entry.check(app_, draft_, entry.field);
}

// False if there is no earlier entry to go to.
bool FormWindow::step_back() {
  // With nowhere to go back to, the first entry starts over with a new editor and the request's
  // message is restored.
  if (way_back_.empty()) {
    announce_request();
    go_to(0);
    return false;
  }
  go_to(way_back_.back());
  return true;
}

void FormWindow::go_to(std::size_t entry) {
  current_ = entry;
  // With 0, 1 and 2 in the list, a step back to 2 leaves 0 and 1, so repeated steps keep moving
  // towards the first entry.
  std::erase_if(way_back_, [entry](std::size_t visited) { return visited >= entry; });
  editor_.reset();
}

void FormWindow::announce_request() {
  switch (app_.RECORD_ACTION) {
    case RecordAction::Add: app_.FORM_MESSAGE = "Record will be Added"; break;
    case RecordAction::Change: app_.FORM_MESSAGE = "Record will be Changed"; break;
    case RecordAction::Delete: app_.FORM_MESSAGE = "Press Enter to Delete"; break;
    default: break;
  }
}

void FormWindow::show() {
  // A check or a function key may have left another record in the buffer, and the displays would
  // show that one.
  form_.file.buffer() = draft_.values;
  show_items(app_, window_, form_.displays);
  show_entries();
}

void FormWindow::show_entries() {
  for (const Entry& entry : form_.entries) {
    show_field(window_, area_of(entry), draft_.values.shown(entry.field), form_.colours.resting);
  }
}

}  // namespace tunebook
