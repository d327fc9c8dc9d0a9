#include "platform/terminal/tty_session.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <string>
#include <string_view>

#include "platform/values/endings.h"

namespace tunebook {
namespace {

// xterm's modifyOtherKeys and kitty's keyboard protocol, which report Ctrl-Enter and Ctrl-Esc.
constexpr std::string_view report_all_keys = "\x1B[>4;2m\x1B[>1u";
constexpr std::string_view report_usual_keys = "\x1B[<u\x1B[>4m";

// For the signal handlers, which may not call curses.
termios shell_modes;
std::string leave_full_screen;
bool extended_keys = false;
volatile std::sig_atomic_t resized = 0;

void send(std::string_view bytes) {
  [[maybe_unused]] const auto ignored = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

void put_back_and_die(int signal) {
  if (extended_keys) send(report_usual_keys);
  send(leave_full_screen);
  tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void handle_deadly_signals(void (*handler)(int)) {
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                           SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    std::signal(signal, handler);
  }
}

void watch_for_resizing() {
  std::signal(SIGWINCH, [](int) { resized = 1; });
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGWINCH);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
}

// The C locale says nothing about the terminal, and today's terminals speak UTF-8.
void choose_locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

// Without the delay that it may end in.
std::string capability(const char* name) {
  const char* found = tigetstr(name);
  const std::string text = found == nullptr ? "" : found;
  return text.substr(0, text.find("$<"));
}

}  // namespace

TtySession::TtySession() {
  if (tcgetattr(STDIN_FILENO, &shell_modes) != 0 || isatty(STDOUT_FILENO) == 0) {
    throw FatalError("NO TERMINAL: THIS PROGRAM NEEDS A SCREEN AND A KEYBOARD");
  }
  choose_locale();
  watch_for_resizing();
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr || capability("cup").empty()) {
    if (screen_ != nullptr) endwin();
    throw FatalError("UNUSABLE TERMINAL: CHECK THE SETTING OF TERM");
  }

  leave_full_screen = capability("sgr0") + capability("cnorm") + capability("rmcup");
  // The Linux console knows neither protocol, and older ones take kitty's for a cursor command.
  extended_keys = !std::string_view(termname()).starts_with("linux");
  handle_deadly_signals(put_back_and_die);

  raw();
  noecho();
  nonl();
  typeahead(-1);
  start_color();
  refresh();
  if (extended_keys) send(report_all_keys);  // only now: kitty keeps a mode for each screen
}

TtySession::~TtySession() {
  if (extended_keys) send(report_usual_keys);
  erase();
  refresh();
  endwin();
  handle_deadly_signals(SIG_DFL);
  delscreen(screen_);
}

bool TtySession::follow_resize() {
  if (resized == 0) return false;
  resized = 0;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) resize_term(size.ws_row, size.ws_col);
  clearok(curscr, true);
  return true;
}

}  // namespace tunebook
