/*
 * Turns literals, fields, messages, page numbers and dates into Values, each holding a function
 * that runs at every use, so the text follows the app's state at that moment.
 */
#include "database/kinds/value.h"

#include "platform/values/text.h"

namespace tunebook {

// Only the pointer is kept, so the text must outlive the Value, as a literal does.
Value::Value(const char* text) : source_([text](Tunebook&) { return text; }) {}

Value::Value(const Field& field)
    : source_([field](Tunebook& app) { return app.buffer_of(field).shown(field); }) {}

Value form_message() {
  return Value([](Tunebook& app) { return centre(app.FORM_MESSAGE, 30); });
}

Value page_number() {
  return Value([](Tunebook& app) { return format_decimal(app.REPORT_PAGE_NO, {.digits = 3}); });
}

Value todays_date() {
  return Value([](Tunebook& app) { return format_date(app.clock()); });
}

Value in_brackets(const Value& value) {
  return Value([value](Tunebook& app) { return value(app).insert(0, 1, '[') + ']'; });
}

void show_items(Tunebook& app, Window& window, const std::vector<Item>& items) {
  for (const Item& item : items) window.put({item.row, item.column}, item.value(app), item.ink);
}

}  // namespace tunebook
