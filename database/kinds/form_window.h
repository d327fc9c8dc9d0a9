#pragma once

#include <memory>
#include <vector>

#include "database/kinds/form.h"

namespace tunebook {

// An open form: it takes the user's input into a draft, but writes nothing.
class FormWindow {
 public:
  FormWindow(Tunebook& app, const Form& form, Draft& draft);
  ~FormWindow();

  // From the first entry on. True once every entry has passed its check, false if the user leaves.
  bool fill_in();
  // True on Enter or Ctrl-Enter, false if the user leaves.
  bool confirm();

 private:
  Key edit(const Entry& entry);
  bool call_function_key(Key key);
  void complete(bool sweep);
  Verdict check(const Entry& entry);
  bool step_back();
  void go_to(std::size_t entry);
  void announce_request();
  void show();
  void show_entries();

  Tunebook& app_;
  const Form& form_;
  Draft& draft_;
  Window window_;
  HotKeys hot_keys_;
  std::string message_beneath_;  // of the form that this one was opened from
  std::size_t current_ = 0;
  std::vector<std::size_t> way_back_;  // the earlier entries that the cursor has been in
  std::unique_ptr<Editor> editor_;     // outlasts a function key, so that typing can go on
};

}  // namespace tunebook
