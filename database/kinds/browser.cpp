/*
 * Runs the key loop of a window that lists records. Each round shows headings and locator, waits
 * for a key in the bar and turns it into a form, a function key's procedure, typing in the locator
 * or a move. Where the rows come from and how the page follows a change is left to the virtual
 * methods. Records pass through the file's buffer, which read_bar_record fills before a procedure
 * or a form uses it.
 */
#include "database/kinds/browser.h"

#include "platform/values/text.h"

namespace tunebook {
namespace {

bool is_typing(Key key) { return is_character(key) || key == Key::Backspace; }

}  // namespace

Browser::Browser(Tunebook& app, const Table& table)
    : app_(app),
      table_(table),
      file_(table.file),
      window_(app.screen, table.window.design),
      bar_(window_, table.window.list) {}

void Browser::browse() {
  const HotKeys hot_keys = hot_keys_for(table_.function_keys);
  // An empty list offers an add at once. If it is still empty in the next round, the browser
  // closes; without this flag the form would open again and again.
  bool offered_first_record = false;
  for (;;) {
    prepare_headings();
    show_items(app_, window_, table_.window.headings);
    if (rows_in_use() == 0) {
      if (offered_first_record) return;
      offered_first_record = true;
      call_form(RecordAction::Add);
      continue;
    }
    offered_first_record = false;

    show_locator();
    const Key key = bar_.accept(rows_in_use(), hot_keys);
    if (table_.function_keys.contains(key)) {
      call_function_key(key);
      continue;
    }
    if (is_typing(key)) {
      type_into_locator(key);
      continue;
    }
    // Only typing and function keys keep the locator's text; after another key the next search
    // starts afresh.
    locator_.clear();
    show_locator();
    switch (key) {
      case Key::Esc:
      case Key::CtrlEsc: return;
      case Key::Ins: call_form(RecordAction::Add); break;
      case Key::Del: call_form(RecordAction::Delete); break;
      case Key::CtrlEnter: call_form(RecordAction::Change); break;
      case Key::Enter:
        if (app_.RECORD_ACTION != RecordAction::Pick) {
          call_form(RecordAction::Change);
        } else if (read_bar_record()) {
          // The picked record stays in the file's buffer, from which find_or_pick copies the code.
          app_.RECORD_ACTION = RecordAction::Done;
          return;
        }
        break;
      default: move(key);
    }
  }
}

void Browser::show_row(int row) {
  for (const auto& [column, value] : table_.window.columns) {
    window_.put({table_.window.list.row + row, column}, value(app_));
  }
}

void Browser::scroll(int lines) {
  app_.screen.scroll(window_.on_screen(table_.window.list), lines);
}

void Browser::finish_page() {
  file_.buffer().clear();
  Area unused = window_.on_screen(table_.window.list);
  // With 13 list rows and 5 in use, the area moves down by 5 and 8 rows are blanked.
  unused.row += rows_in_use();
  unused.rows -= rows_in_use();
  if (unused.rows > 0) app_.screen.blank(unused);
}

void Browser::call_form(RecordAction action) {
  if (action == RecordAction::Add) {
    file_.buffer().clear();
  } else if (!read_bar_record()) {
    return;
  }
  if (request(app_, action, table_.form)) {
    follow_write(action);
  } else {
    repaint();
  }
}

void Browser::call_function_key(Key key) {
  if (!read_bar_record()) return;
  // A list opened from a pick list is one too, but what is picked there is not this list's pick.
  request(app_, app_.RECORD_ACTION, table_.function_keys.at(key));
  follow_function_key();
}

void Browser::type_into_locator(Key key) {
  if (!table_.window.locator) return;
  const Field& field = located_field();
  if (key == Key::Backspace) {
    if (!locator_.empty()) locator_.pop_back();
  } else if (width_of(locator_) < field.type.width()) {
    locator_ += character_of(key);
  }
  // While more typing waits, the search is put off, so fast typing costs one search and not one
  // for each character. An emptied locator leaves the page where it is.
  if (locator_.empty() || is_typing(app_.screen.waiting_key())) return;

  if (field.type.is_number()) {
    file_.buffer().set(field, parse_decimal(locator_, field.type.picture.places));
  } else {
    file_.buffer().set(field, locator_);
  }
  locate();
}

void Browser::show_locator() {
  if (!table_.window.locator) return;
  const auto [row, column, ink] = *table_.window.locator;
  window_.put({row, column}, fit(locator_, located_field().type.width()), ink);
  window_.place_cursor(Point{row, column + width_of(locator_)});
}

}  // namespace tunebook
