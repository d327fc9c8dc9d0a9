// write_old_release LEVEL: fills the current directory as that release would have.

#include "tests/support/old_release.h"

int main(int count, char** arguments) {
  if (count != 2) return 2;
  const tunebook::TemporaryDirectory directory;
  tunebook::make_release(directory, arguments[1]);
  std::filesystem::copy(directory.path(), ".");
}
