#pragma once

#include <map>

#include "database/kinds/tunebook.h"
#include "platform/screen/hot_keys.h"

namespace tunebook {

// The procedure that each of a window's function keys calls.
using FunctionKeys = std::map<Key, Procedure>;

inline HotKeys hot_keys_for(const FunctionKeys& function_keys) {
  HotKeys hot_keys;
  for (const auto& [key, procedure] : function_keys) hot_keys.add(key);
  return hot_keys;
}

}  // namespace tunebook
