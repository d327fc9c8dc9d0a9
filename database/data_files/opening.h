#pragma once

// How both programs open their files at start-up.

#include <string_view>
#include <vector>

#include "platform/files/keyed_file.h"
#include "platform/screen/screen.h"

namespace tunebook {

// Writes a message that ends in a dot, and one more dot before each file after the first.
void for_each_with_dots(Screen& screen, Point start, std::string_view message,
                        const std::vector<KeyedFile*>& files,
                        const std::function<void(KeyedFile&)>& open);

// Rebuilds the keys if they need it.
[[nodiscard]] FileError open_existing(Screen& screen, KeyedFile& file);
// Also creates a missing file, and offers to replace a lost memo file. Returns only on success.
void open_or_create(Screen& screen, KeyedFile& file);

// Ends the program over a file that cannot be used: with a fatal error if its layout is another,
// and otherwise with a stop box that comes back until the user quits.
[[noreturn]] void give_up(Screen& screen, const KeyedFile& file, FileError error);

}  // namespace tunebook
