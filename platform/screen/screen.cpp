/*
 * Stands between the windows and the terminal, holding the picture of the screen and the keys
 * typed ahead. Drawing changes just the grid, which refresh() sends out. Keys are taken from the
 * queue before the terminal is asked; keep_alive() and waiting_key() put keys there, so that a
 * later read_key() still gets them. A Ctrl-Break met on the way opens the stop box, which returns
 * or throws ProgramEnded.
 */
#include "platform/screen/screen.h"

#include <algorithm>
#include <utility>

#include "platform/screen/window.h"
#include "platform/values/endings.h"
#include "platform/values/text.h"

namespace tunebook {

using namespace std::chrono_literals;

void Screen::write(Point start, std::string_view codes) {
  grid_.write(start, codes, focus_.colour);
  focus_.used_last = {start.row, start.column, 1, width_of(codes)};
}

void Screen::blank(Area area) {
  grid_.fill(area, {' ', focus_.colour});
  focus_.used_last = area;
}

void Screen::scroll(Area area, int lines) {
  // The rows are read from a copy because the area is blanked first. With lines = 1, row 5 takes
  // what stood on row 6, and the last row stays blank.
  const Grid before = grid_;
  blank(area);
  area.for_each_point([&](Point point) {
    const int source = point.row + lines;
    if (source >= area.row && source <= area.last_row()) {
      grid_.at(point) = before.at({source, point.column});
    }
  });
}

void Screen::refresh() { terminal_.show(grid_, focus_.cursor); }

Key Screen::read_key() {
  for (;;) {
    last_key_ = next_key();
    if (last_key_ != Key::CtrlBreak) return last_key_;
    stop("Ctrl-Break");
  }
}

Key Screen::waiting_key() {
  if (typed_ahead_.empty()) {
    const Key key = terminal_.poll_key();
    if (key == Key::None) return key;
    // The key stays in the queue, so asking again gives the same key until read_key() takes it.
    typed_ahead_.push_back(key);
  }
  if (typed_ahead_.front() != Key::CtrlBreak) return typed_ahead_.front();
  notice_break();
  // The break and the keys before it are gone from the queue, so this looks at what followed them.
  return waiting_key();
}

void Screen::keep_alive() {
  const auto now = std::chrono::steady_clock::now();
  if (now < next_sign_of_life_) return;
  next_sign_of_life_ = now + 100ms;
  refresh();
  // Takes all the waiting keys, since a Ctrl-Break may stand behind others.
  for (Key key = terminal_.poll_key(); key != Key::None; key = terminal_.poll_key()) {
    typed_ahead_.push_back(key);
  }
  notice_break();
}

// Keys typed before a Ctrl-Break were not meant for its stop box, and are dropped.
void Screen::notice_break() {
  const auto ctrl_break = std::ranges::find(typed_ahead_, Key::CtrlBreak);
  if (ctrl_break == typed_ahead_.end()) return;
  // Keys typed after the break stay in the queue, where the stop box finds them as its answer.
  typed_ahead_.erase(typed_ahead_.begin(), ctrl_break + 1);
  stop("Ctrl-Break");
  refresh();  // the work goes on, and no wait for a key will take the box away
}

void Screen::set_idle_procedure(std::chrono::seconds interval, std::function<void()> procedure) {
  // In whole ticks of 18.2 to the second, so that a clock never misses one.
  const auto ticks = interval.count() * 182 / 10;
  // Both divisions round down: 1 second gives 182 / 10 = 18 ticks, and 180,000 / 182 = 989 ms.
  idle_interval_ = std::chrono::milliseconds(ticks * 10'000 / 182);
  idle_procedure_ = std::move(procedure);
}

void Screen::idle() {
  const auto now = std::chrono::steady_clock::now();
  if (now < next_idle_call_) return;
  next_idle_call_ = now + idle_interval_;
  if (idle_procedure_) idle_procedure_();
  refresh();
}

void Screen::stop(std::string_view message) {
  constexpr int width = 46;
  const std::string_view advice = "Press Esc to quit program, Enter to continue";
  // The box is a local object, so the screen beneath comes back both on return and when
  // ProgramEnded is thrown.
  Window box(*this, {.rows = 6,
                     .columns = width + 6,
                     .colour = {White, Red},
                     .frame = Yellow,
                     .corner = Point{10, 16}});
  box.put({2, 3}, centre(message, width));
  box.put({4, 3}, centre(advice, width), Yellow);
  for (;;) {
    // Uses next_key() rather than read_key(), so that Ctrl-Break in the box beeps instead of
    // opening another box.
    switch (next_key()) {
      case Key::Enter:
      case Key::CtrlEnter: return;
      case Key::Esc:
      case Key::CtrlEsc:
      case Key::CtrlQ: throw ProgramEnded();
      default: beep();
    }
  }
}

Key Screen::next_key() {
  if (!typed_ahead_.empty()) {
    const Key key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
  }
  for (;;) {
    // Drawing is sent out when the queue is empty, and again after each run of the idle procedure,
    // so that what it drew appears.
    refresh();
    if (const Key key = terminal_.wait_for_key(idle_interval_); key != Key::None) return key;
    if (idle_procedure_) idle_procedure_();
  }
}

}  // namespace tunebook
