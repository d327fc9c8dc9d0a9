#pragma once

#include <string>

#include "database/kinds/table.h"
#include "platform/screen/selection_bar.h"

namespace tunebook {

// What tables and selection tables have in common: the window, the bar, the locator and the
// meaning of the keys. They differ in where their rows come from, and how they find their place.
class Browser {
 public:
  virtual ~Browser() = default;

 protected:
  Browser(Tunebook& app, const Table& table);

  // Answers keys on the page that is shown, until the user leaves or picks.
  void browse();

  int page_size() const { return table_.window.list.rows; }
  const Field& located_field() const { return table_.order.components.back(); }
  void show_row(int row);  // from the file's buffer
  void scroll(int lines);
  // Blanks the rows that are not in use, and clears the buffer.
  void finish_page();

  virtual int rows_in_use() const = 0;
  virtual void prepare_headings() {}
  // Into the buffer, as the record last accessed. If it is gone, shows the page anew instead.
  virtual bool read_bar_record() = 0;
  // Goes to the value of located_field() in the buffer.
  virtual void locate() = 0;
  // Up or Down at the edge of the page, a paging key, or ShiftTab on the first row.
  virtual void move(Key key) = 0;
  // After the form has carried out a request.
  virtual void follow_write(RecordAction action) = 0;
  virtual void follow_function_key() = 0;
  // Keeps the page and the bar, but names may have changed in a pick list.
  virtual void repaint() = 0;

  Tunebook& app_;
  const Table& table_;
  KeyedFile& file_;
  Window window_;
  SelectionBar bar_;

 private:
  void call_form(RecordAction action);
  void call_function_key(Key key);
  void type_into_locator(Key key);
  void show_locator();

  std::string locator_;
};

}  // namespace tunebook
