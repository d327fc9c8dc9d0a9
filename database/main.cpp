/*
 * Starts the program on the terminal, with the current directory as its data path.
 */
#include "database/start_up/start_up.h"
#include "platform/printing/system_printer.h"
#include "platform/terminal/program.h"

int main() {
  using namespace tunebook;
  return run_on_terminal([](Terminal& terminal) {
    SystemPrinter printer;
    Tunebook app(".", terminal, printer, local_time);
    TUNEBOOK(app);
  });
}
