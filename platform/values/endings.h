#pragma once

// The two ways in which a program ends early. Both unwind to `main`.

#include <stdexcept>

namespace tunebook {

// Something that the program cannot go on from: exit code 255.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user quit from a stop box, or the keyboard is gone: exit code 0.
class ProgramEnded : public std::exception {};

}  // namespace tunebook
