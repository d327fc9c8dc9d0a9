#include <algorithm>
#include <optional>

#include "database/kinds/browser.h"
#include "database/kinds/selection.h"
#include "platform/files/memory_table.h"

namespace tunebook {
namespace {

// Gathers its records once, and then keeps the list in step with what its form writes.
class SelectionTable final : public Browser {
 public:
  SelectionTable(Tunebook& app, const Table& table) : Browser(app, table) {}

  void run(const Selector& selector) {
    if (selector.query_form != nullptr) {
      selector.query_form(app_);
      const Key last = app_.screen.last_key();
      if (last == Key::Esc || last == Key::CtrlEsc) return;
    }
    selection_.emplace(app_, file_, table_.order, selector.fields);
    gather();
    show_page(0, 0);
    browse();
  }

 private:
  int rows_in_use() const override { return std::min(entries_.size(), page_size()); }
  int last_page() const { return entries_.size() - rows_in_use(); }
  int bar_entry() const { return top_ + bar_.row(); }

  void prepare_headings() override { selection_->fill_buffer(); }

  bool read_bar_record() override {
    if (read(bar_entry())) return true;
    gather();
    show_page(top_, bar_.row());
    return false;
  }

  void locate() override { show_entry(entries_.locate(sort_value())); }

  void move(Key key) override {
    const int last_row = page_size() - 1;
    switch (key) {
      case Key::Down:
        if (top_ < last_page()) scroll_to(top_ + 1);
        break;
      case Key::Up:
        if (top_ > 0) scroll_to(top_ - 1);
        break;
      case Key::PgDn:
        show_page(top_ + page_size(), top_ == last_page() ? last_row : bar_.row());
        break;
      case Key::PgUp: show_page(top_ - page_size(), top_ == 0 ? 0 : bar_.row()); break;
      case Key::CtrlPgDn: show_page(last_page(), last_row); break;
      case Key::CtrlPgUp: show_page(0, 0); break;
      case Key::ShiftTab:  // steps back into the locator or, without one, to the very start
        if (table_.window.locator) break;
        gather();
        show_page(0, 0);
        break;
      default: break;
    }
  }

  void follow_write(RecordAction action) override {
    if (action != RecordAction::Add) entries_.remove(bar_entry());
    if (action == RecordAction::Delete) return show_page(top_, bar_.row());
    if (selection_->includes_buffer()) {
      add_entry();
      show_entry(entries_.find(file_.record_number()));
    } else {
      show_entry(entries_.find(last_read_));
    }
  }

  void follow_function_key() override { show_entry(bar_entry()); }

  void repaint() override {
    const RecordNumber last_read = last_read_;
    show_page(top_, bar_.row());
    last_read_ = last_read;
  }

  void gather() {
    entries_.clear();
    for (bool more = selection_->first(); more; more = selection_->next()) {
      add_entry();
      if (entries_.size() % 1000 == 0) app_.screen.keep_alive();
    }
  }

  void add_entry() { entries_.add(file_.record_number(), sort_value()); }

  // Within a selection, only a number can be left of the key to order by.
  Scaled sort_value() const {
    return located_field().type.is_number() ? file_.buffer().number(located_field()) : 0;
  }

  bool read(int entry) {
    last_read_ = entries_.at(entry);
    return !failed(file_.get(last_read_));
  }

  void scroll_to(int top) {
    scroll(top - top_);
    top_ = top;
    if (read(bar_entry())) show_row(bar_.row());
  }

  // With the bar on it, and as near the top as a full page allows. Past the end is the last.
  void show_entry(int entry) { show_page(entry, std::max(entry - last_page(), 0)); }

  void show_page(int top, int bar_row) {
    top_ = std::clamp(top, 0, last_page());
    bar_.move_to(std::max(std::min(bar_row, rows_in_use() - 1), 0));
    for (int row = 0; row < rows_in_use(); ++row) {
      if (read(top_ + row)) show_row(row);
    }
    finish_page();
  }

  std::optional<Selection> selection_;
  MemoryTable entries_;
  int top_ = 0;
  RecordNumber last_read_ = no_record;  // where the bar goes after a write outside the selection
};

}  // namespace

void run_selection_table(Tunebook& app, const Selector& selector, const Table& table) {
  SelectionTable(app, table).run(selector);
}

}  // namespace tunebook
