#include <algorithm>
#include <deque>

#include "database/kinds/browser.h"

namespace tunebook {
namespace {

// Holds only the page, as positions in the key, so nothing that it calls can move it off its place.
class FileTable final : public Browser {
 public:
  FileTable(Tunebook& app, const Table& table) : Browser(app, table) {}

  void run() {
    if (app_.RECORD_ACTION == RecordAction::Pick) {
      locate();
      if (!page_.empty()) read_bar_record();
    } else {
      show_first_page();
    }
    browse();
  }

 private:
  int rows_in_use() const override { return static_cast<int>(page_.size()); }

  bool read_bar_record() override {
    if (!failed(file_.get(page_.at(bar_.row()).record_number()))) return true;
    repaint();
    return false;
  }

  void locate() override {
    file_.set_at(table_.order);
    const bool found = !failed(file_.at_end() ? file_.previous() : file_.next());
    if (found) file_.skip(-1);
    fill_page(file_.record_number());
  }

  void move(Key key) override {
    switch (key) {
      case Key::Down: scroll_down(); break;
      case Key::Up: scroll_up(); break;
      case Key::PgDn: page_down(); break;
      case Key::PgUp: page_up(); break;
      case Key::CtrlPgUp: show_first_page(); break;
      case Key::CtrlPgDn: show_last_page(); break;
      default: break;
    }
  }

  void follow_write(RecordAction action) override {
    if (action == RecordAction::Delete) {
      repaint();
    } else {
      go_to_record_last_accessed();
    }
  }

  void follow_function_key() override { go_to_record_last_accessed(); }

  void repaint() override {
    if (page_.empty()) {
      file_.set(table_.order);
    } else {
      file_.resume(page_.front());
      file_.skip(-1);
    }
    fill_page();
  }

  // The page starts with the first record that has the same key value or, if that page would not
  // reach this record, with the record itself.
  void go_to_record_last_accessed() {
    const RecordNumber number = file_.record_number();
    if (failed(file_.get(number))) return repaint();
    file_.set_on(table_.order);
    const KeyedFile::Position own_place = file_.position();
    file_.set_at(table_.order);
    fill_page(number);
    if (is_on_page(number)) return;
    file_.resume(own_place);
    file_.skip(-1);
    fill_page(number);
  }

  bool is_on_page(RecordNumber number) const {
    return std::ranges::find(page_, number, &KeyedFile::Position::record_number) != page_.end();
  }

  void scroll_down() {
    file_.resume(page_.back());
    if (failed(file_.next())) return;
    page_.pop_front();
    page_.push_back(file_.position());
    scroll(1);
    show_row(rows_in_use() - 1);
  }

  void scroll_up() {
    file_.resume(page_.front());
    if (failed(file_.previous())) return;
    page_.pop_back();
    page_.push_front(file_.position());
    scroll(-1);
    show_row(0);
  }

  void page_down() {
    file_.resume(page_.back());
    if (file_.at_end()) return bar_.move_to(rows_in_use() - 1);
    fill_page();
  }

  void page_up() {
    file_.resume(page_.front());
    if (file_.at_beginning()) return bar_.move_to(0);
    file_.skip(-page_size() - 1);
    fill_page();
  }

  void show_first_page() {
    file_.set(table_.order);
    fill_page();
    bar_.move_to(0);
  }

  void show_last_page() {
    set_before_last_page();
    fill_page();
    bar_.move_to(rows_in_use() - 1);
  }

  void set_before_last_page() {
    file_.set(table_.order);
    file_.skip(-page_size());
  }

  // Shows the records that follow the position, or the last full page if too few do. The bar goes
  // to the marked record if that is among them, and otherwise keeps its row.
  void fill_page(RecordNumber marked = no_record) {
    read_page(marked);
    if (rows_in_use() < page_size() && rows_in_use() < file_.count(table_.order)) {
      set_before_last_page();
      read_page(marked);
    }
    finish_page();
  }

  void read_page(RecordNumber marked) {
    page_.clear();
    while (rows_in_use() < page_size() && !failed(file_.next())) {
      if (file_.record_number() == marked) bar_.move_to(rows_in_use());
      show_row(rows_in_use());
      page_.push_back(file_.position());
    }
  }

  std::deque<KeyedFile::Position> page_;
};

}  // namespace

void run_table(Tunebook& app, const Table& table) { FileTable(app, table).run(); }

}  // namespace tunebook
