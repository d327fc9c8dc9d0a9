#pragma once

#include <string>
#include <string_view>

#include "platform/screen/window.h"

namespace tunebook {

class ProgressScreen {
 public:
  ProgressScreen(Screen& screen, const std::string& release_level);

  // A file's name, or the count of frequencies so far.
  void show_work(std::string_view work);

 private:
  Window window_;
};

}  // namespace tunebook
