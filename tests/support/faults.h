#pragma once

// Faults in the calls by which anything reaches the disk: pwrite, fsync, fdatasync, ftruncate,
// rename and unlink. The test program defines these functions itself, and so comes between the C
// library and all its users, SQLite among them.

#include <functional>

namespace tunebook {

enum class Fault {
  Error,     // that one call fails
  DiskFull,  // that call and all later writes that would take more room
  Death,     // the process stops dead
};

// While it lives, the `nth` call from now, counted from 1, meets the fault.
class InjectedFault {
 public:
  InjectedFault(Fault fault, int nth);
  ~InjectedFault();
  InjectedFault(const InjectedFault&) = delete;
  InjectedFault& operator=(const InjectedFault&) = delete;

  static bool has_struck();
};

struct Outcome {
  bool struck;
  bool reported_done;
};

// Runs `work` in a process of its own, with the fault armed once `work` calls its argument.
// `work` says whether it succeeded; an exception counts as no.
Outcome run_with_fault(Fault fault, int nth,
                       const std::function<bool(const std::function<void()>& arm)>& work);

}  // namespace tunebook
