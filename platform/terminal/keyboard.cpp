/*
 * Collects bytes in pending_ and hands them out as keys. read() first decodes what is pending,
 * then waits for more. Once a started sequence has been quiet for too long it is decoded as
 * complete, which is how a lone Esc is told from the start of a longer sequence.
 */
#include "platform/terminal/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/terminal/key_decoder.h"
#include "platform/values/endings.h"

namespace tunebook {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

Key Keyboard::read(Time deadline) {
  for (;;) {
    if (const Key key = take_key(); key != Key::None) return key;
    if (receive(pending_.empty() ? deadline : std::min(deadline, end_of_sequence()))) continue;
    // At the deadline or after a signal, a sequence that still has time stays in pending_ for the
    // next read().
    if (pending_.empty() || steady_clock::now() < end_of_sequence()) return Key::None;

    const auto [key, length] = decode_key(pending_, true);
    pending_.erase(0, length);
    if (key != Key::None) return key;
  }
}

Key Keyboard::take_key() {
  while (!pending_.empty()) {
    // Bytes that were no key are dropped, and the loop goes on with those after them.
    const auto [key, length] = decode_key(pending_, false);
    pending_.erase(0, length);
    if (length == 0 || key != Key::None) return key;
  }
  return Key::None;
}

// A lone Esc must act at once; a sequence that has begun can wait for a slow line.
Keyboard::Time Keyboard::end_of_sequence() const {
  return last_arrival_ + (pending_ == "\x1B" ? 25ms : 250ms);
}

bool Keyboard::receive(Time deadline) {
  // A deadline already past becomes a wait of 0, since ppoll refuses a negative one.
  const std::chrono::nanoseconds wait = std::max(deadline - steady_clock::now(), Time::duration{});
  const timespec timeout{wait / 1s, (wait % 1s).count()};
  sigset_t none_blocked;  // SIGWINCH is let in only here, so that it cannot slip past the wait
  sigemptyset(&none_blocked);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (ppoll(&input, 1, &timeout, &none_blocked) <= 0) return false;

  std::array<char, 256> bytes{};
  const auto count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  // A count of 0 is the end of the input.
  if (count <= 0) throw ProgramEnded();
  pending_.append(bytes.data(), count);
  last_arrival_ = steady_clock::now();
  return true;
}

}  // namespace tunebook
