#pragma once

#include <filesystem>

namespace tunebook {

// The journals of one commit name a common super-journal, and count as done once that is gone.
// SQLite names it by its absolute path: so if the directory is moved or copied after a crash, it
// would take a half-written commit for a finished one. If this journal's super-journal has come
// along with it, this takes the stale name out, and SQLite plays the journal back as it should.
void adopt_moved_journal(const std::filesystem::path& journal);

}  // namespace tunebook
