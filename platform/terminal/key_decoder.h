#pragma once

#include <string_view>

#include "platform/terminal/key.h"

namespace tunebook {

struct DecodedKey {
  Key key = Key::None;     // None: the bytes were no key at all, and are swallowed
  std::size_t length = 0;  // 0: more bytes are needed to tell
};

// Decodes the first key in what a terminal sent. With `complete` no more bytes are coming, and
// the result always takes at least one. `bytes` must not be empty.
DecodedKey decode_key(std::string_view bytes, bool complete);

}  // namespace tunebook
