#pragma once

#include <functional>

#include "platform/terminal/terminal.h"

namespace tunebook {

// Runs a program on the real terminal and gives its exit code. A fatal error is written to
// standard error after the terminal has been put back.
int run_on_terminal(const std::function<void(Terminal&)>& program);

}  // namespace tunebook
