// bench TUNEBOOK CONVERTS FREQUENCIES: what size costs. See scripts/bench.
//
// Everything is measured on the real programs, from the key to the bytes on their terminal.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/pty_program.h"
#include "bench/sample.h"
#include "tests/support/data.h"

namespace tunebook {
namespace {

using namespace std::chrono_literals;
using std::filesystem::path;

// Drives the real database and converter programs through a pseudo-terminal and prints each cost
// beside a yardstick, either the sqlite3 shell on the same data or the same work on a file of 1000
// frequencies. run_benchmark converts both samples first, because the database runs and the export
// for the shell need the current files. Times are held in seconds and become milliseconds only
// when printed. A missed target is printed and nothing more: it does not change the exit status.
constexpr int small_size = 1000;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy and takes the middle time, so a few slow rounds do not shift the figure. The
// list must not be empty; of 61 times it takes index 30, with 30 on either side.
double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

constexpr std::string_view unused_key = "\x1B[15~";

// The time until the keys have been answered on the screen. An unused key is sent after them, whose
// beep says so. Keys that look ahead take the first one before they draw, and need a second.
double time_keys(PtyProgram& program, std::string keys, int beeps = 1) {
  for (int i = 0; i < beeps; ++i) keys += unused_key;
  // Output left over from earlier work is read and dropped here, before the clock starts.
  program.run_for(2ms);
  const double started = now();
  program.send(keys);
  // Each await uses up one beep, so none is left to end the next timing early.
  for (int i = 0; i < beeps; ++i) program.await("\a");
  return now() - started;
}

// The clock covers the fork and the loading of the program but not its end: the result is worked
// out before the destructor closes the terminal.
double time_start(const char* program, const path& directory) {
  const double started = now();
  PtyProgram running(program, directory);
  running.await("Quillmere");
  return now() - started;
}

// The product and its remainder go first, so the result lies between 100 and 1999: round 6 gives
// 2022 % 1900 = 122, hence 222. As 337 and 1900 share no factor, no value returns within 1900
// rounds.
std::string some_frequency(int round) { return std::to_string(100 + round * 337 % 1900); }

struct KeyWork {
  const char* name;
  int rounds;
  const char* lead_in;  // from the frequency table
  // A plain function pointer, so the lambdas below cannot capture. It returns seconds, and may do
  // untimed work first.
  double (*time)(PtyProgram&, int round);
};
constexpr std::array key_work{
    KeyWork{"scroll", 401, "1000\x1B[F",
            [](PtyProgram& program, int) { return time_keys(program, "\x1B[B"); }},
    KeyWork{"page", 61, "", [](PtyProgram& program, int) { return time_keys(program, "\x1B[6~"); }},
    KeyWork{"locate", 401, "",
            [](PtyProgram& program, int round) {
              time_keys(program, "\x1B[H");
              return time_keys(program, some_frequency(round), 2);
            }},
    KeyWork{"save a record", 101, "",
            [](PtyProgram& program, int round) {
              // These keys are answered before the next is sent and their time is dropped, so only
              // the last key counts.
              time_keys(program, std::string("\r").append(some_frequency(round)));
              return time_keys(program, "\n");
            }},
};

double time_shell(const path& directory, const char* script) {
  write_file(directory / "script", script);
  // This moves the whole benchmark, not just the shell. The database baseline.db stays here
  // between calls, which is how later scripts find the tables of earlier ones.
  std::filesystem::current_path(directory);
  const double started = now();
  if (std::system("sqlite3 -bail baseline.db <script >output") != 0) {
    throw std::runtime_error("the sqlite3 shell failed");
  }
  return now() - started;
}

struct Run {
  double seconds;
  double megabytes;
};

// Esc is pressed until the program has ended; it does nothing while work is under way.
Run run_program(const char* program, const path& directory, std::string_view keys) {
  PtyProgram running(program, directory);
  running.run_for(300ms);
  const double started = now();
  running.send(keys);
  while (!running.run_for(40ms)) running.send("\x1B");
  // A finished program may wait up to about 40 ms for the next Esc, and that counts too. The peak
  // is known by now, as run_for has just collected the program.
  return {now() - started, running.peak_megabytes()};
}

void report_waiting(const char* program, const path& directory) {
  PtyProgram running(program, directory);
  const auto schedule = [&running] {
    std::array<double, 3> figures{};  // nanoseconds run, nanoseconds delayed, times run
    std::ifstream("/proc/" + std::to_string(running.pid()) + "/schedstat") >> figures[0] >>
        figures[1] >> figures[2];
    return figures;
  };
  running.run_for(1300ms);
  const auto before = schedule();
  running.run_for(3s);
  const auto after = schedule();
  std::printf("%-24s woke %.0f times and ran %.1f ms in 3 s\n", "waiting for a key",
              after[2] - before[2], (after[0] - before[0]) / 1e6);
}

// A cost of 0.003 s against 0.0025 s prints as 3.000, 2.500 and 1.20. An excused cost counts as
// met whatever its ratio.
void report(const char* work, double cost, double yardstick, double target, bool excused = false) {
  const double ratio = cost / yardstick;
  std::printf("%-24s %12.3f %12.3f %7.2f %7.1f  %s\n", work, cost * 1000, yardstick * 1000, ratio,
              target, ratio <= target || excused ? "met" : "MISSED");
}

// The two sizes take turns, so that whatever else the machine does weighs on both.
void compare(const char* work, int rounds, const std::function<double(int)>& at_large_size,
             const std::function<double(int)>& at_small_size) {
  std::vector<double> large;
  std::vector<double> small;
  for (int round = 0; round < rounds; ++round) {
    large.push_back(at_large_size(round));
    small.push_back(at_small_size(round));
  }
  report(work, median(large), median(small), 1.5);
}

PtyProgram& after(PtyProgram& program, const std::string& keys) {
  program.await("Quillmere");
  time_keys(program, keys, 2);
  return program;
}

void heading(const std::string& cost, const std::string& yardstick) {
  std::printf("\n%-24s %12s %12s %7s %7s\n", "milliseconds", cost.c_str(), yardstick.c_str(),
              "ratio", "target");
}

void run_benchmark(const char* database, const char* converter, int size) {
  const TemporaryDirectory small;
  const TemporaryDirectory large;
  const TemporaryDirectory shell;
  setenv("TUNEBOOK_PRINTER", (shell / "listing").c_str(), 1);
  make_old_sample(small.path(), small_size);
  make_old_sample(large.path(), size);
  run_program(converter, small.path(), "\t\r");
  const Run conversion = run_program(converter, large.path(), "\t\r");
  const Run listing = run_program(database, large.path(), "\r\r\x1B[21~");
  // Run for its peak memory alone, which is known only once a program has ended; the time is taken
  // below.
  const Run selecting = run_program(database, large.path(), "\rs\rCA\r");
  export_sample(large.path(), shell.path());
  // Covers the table and its indexes as well as the rows, and must come before the scripts that
  // query them.
  const double import = time_shell(shell.path(), import_frequencies);
  time_shell(shell.path(), import_names);

  heading("at " + std::to_string(size), "sqlite3");
  const double selection = [&] {
    PtyProgram program(database, large.path());
    return time_keys(after(program, "\rs\rCA"), "\r", 2);
  }();
  // Under one second is enough whatever the ratio: 0.9 s against 0.1 s is 9 times as long, yet
  // met.
  report("open a tenth of them", selection, time_shell(shell.path(), select_one_state), 4,
         selection < 1);
  report("print them all", listing.seconds, time_shell(shell.path(), list_with_names), 4);
  report("convert release 1.12", conversion.seconds, import, 4);

  heading("at " + std::to_string(size), "at " + std::to_string(small_size));
  compare(
      "start to main menu", 51, [&](int) { return time_start(database, large.path()); },
      [&](int) { return time_start(database, small.path()); });
  for (const KeyWork& work : key_work) {
    PtyProgram on_large(database, large.path());
    PtyProgram on_small(database, small.path());
    after(on_large, std::string("\r\r") + work.lead_in);
    after(on_small, std::string("\r\r") + work.lead_in);
    compare(
        work.name, work.rounds, [&](int round) { return work.time(on_large, round); },
        [&](int round) { return work.time(on_small, round); });
  }

  std::printf("\n%-24s TUNEBOOK %.0f MB, CONVERTS %.0f MB (target 64)\n", "peak memory",
              std::max(listing.megabytes, selecting.megabytes), conversion.megabytes);
  report_waiting(database, large.path());
}

}  // namespace
}  // namespace tunebook

int main(int count, char** arguments) try {
  if (count != 4) throw std::invalid_argument("usage: bench TUNEBOOK CONVERTS FREQUENCIES");
  tunebook::run_benchmark(arguments[1], arguments[2], std::stoi(arguments[3]));
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
