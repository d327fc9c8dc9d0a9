#pragma once

// The benchmark's data, for Tunebook and for the sqlite3 shell that it is compared with.

#include <filesystem>
#include <string>

namespace tunebook {

// Release 1.12's files, with a few thousand names. Every tenth frequency is in the state CA.
void make_old_sample(const std::filesystem::path& directory, int frequencies);

// Writes a converted sample as text files with bars, one for each data file.
void export_sample(const std::filesystem::path& directory, const std::filesystem::path& into);

// Shell scripts for the exported sample, to be run in this order.
extern const char* const import_frequencies;
extern const char* const import_names;
extern const char* const select_one_state;
extern const char* const list_with_names;

}  // namespace tunebook
