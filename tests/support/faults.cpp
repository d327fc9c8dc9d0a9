/*
 * Makes the nth disk call of a process fail, or ends the process there. InjectedFault sets a
 * global fault and a countdown, and the C functions at the end ask strikes() before they do the
 * real work. run_with_fault arms the fault in a forked child, whose globals are a copy, so the
 * result comes back to the parent as bits of the exit code.
 */
#include "tests/support/faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace tunebook {
namespace {

// Exit codes of a faulted process; a sanitizer's is 1.
constexpr int ended_in_order = 64;
constexpr int struck_bit = 1;
constexpr int done_bit = 2;

std::optional<Fault> armed;
int calls_to_go = 0;

// With nth 3, two calls bring the count to 1 and pass, and the third brings it to 0 and is struck.
// Later calls go below 0 and pass, except for writes that need room on a full disk.
bool strikes(bool takes_room = false) {
  if (!armed || --calls_to_go > 0) return false;
  if (armed == Fault::Death) _exit(ended_in_order | struck_bit);
  errno = armed == Fault::DiskFull ? ENOSPC : EIO;
  return calls_to_go == 0 || (armed == Fault::DiskFull && takes_room);
}

bool grows(int descriptor, off_t end) {
  struct stat status = {};
  return armed && fstat(descriptor, &status) == 0 && end > status.st_size;
}

}  // namespace

InjectedFault::InjectedFault(Fault fault, int nth) {
  armed = fault;
  calls_to_go = nth;
}

InjectedFault::~InjectedFault() { armed.reset(); }

bool InjectedFault::has_struck() { return armed && calls_to_go <= 0; }

Outcome run_with_fault(Fault fault, int nth,
                       const std::function<bool(const std::function<void()>& arm)>& work) {
  const pid_t child = fork();
  if (child == 0) {
    // Declared outside the try block, because its destructor disarms the fault and has_struck
    // would then say no.
    std::optional<InjectedFault> injected;
    bool done = false;
    try {
      done = work([&] { injected.emplace(fault, nth); });
    } catch (const std::exception&) {
      done = false;
    }
    // _exit does not flush output buffered before the fork, which the parent still holds and would
    // print again.
    _exit(ended_in_order | (InjectedFault::has_struck() ? struck_bit : 0) | (done ? done_bit : 0));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal gets code 0, which lacks the bit tested next and so counts as a
  // crash.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  if ((code & ended_in_order) == 0) throw std::runtime_error("the process crashed");
  return {(code & struck_bit) != 0, (code & done_bit) != 0};
}

}  // namespace tunebook

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
  if (tunebook::strikes(tunebook::grows(descriptor, offset + static_cast<off_t>(count)))) return -1;
  // A raw system call, since calling pwrite64 by name would come straight back here.
  return syscall(SYS_pwrite64, descriptor, bytes, count, offset);
}

int ftruncate64(int descriptor, off64_t size) noexcept {
  return tunebook::strikes() ? -1 : static_cast<int>(syscall(SYS_ftruncate, descriptor, size));
}

// A process that dies loses nothing to the lack of a real sync, and the tests are much faster.
int fsync(int /*descriptor*/) { return tunebook::strikes() ? -1 : 0; }

int fdatasync(int descriptor) { return fsync(descriptor); }

int rename(const char* from, const char* to) noexcept {
  return tunebook::strikes() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int unlink(const char* path) noexcept {
  return tunebook::strikes() ? -1 : unlinkat(AT_FDCWD, path, 0);
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
