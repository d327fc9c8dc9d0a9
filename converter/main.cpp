/*
 * Runs the converter on the data files in the current directory.
 */
#include "converter/converter.h"
#include "platform/terminal/program.h"

int main() {
  using namespace tunebook;
  return run_on_terminal([](Terminal& terminal) {
    Converter app(".", terminal);
    CONVERTS(app);
  });
}
