#include "platform/terminal/program.h"

#include <csignal>
#include <cstdio>

#include "platform/terminal/curses_terminal.h"
#include "platform/values/endings.h"

namespace tunebook {

int run_on_terminal(const std::function<void(Terminal&)>& program) {
  // A printer that goes away and a file that may grow no further are failed writes, not deaths.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    CursesTerminal terminal;
    program(terminal);
  } catch (const ProgramEnded&) {
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 255;
  }
  return 0;
}

}  // namespace tunebook
