#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/data.h"
#include "tests/support/scripted_terminal.h"

namespace tunebook {

// The keys that choose each release at the converter's prompt.
inline const std::map<std::string, std::string> answers{
    {"1.00", "<Enter>"}, {"1.12", "<Right><Enter>"}, {"2.00", "2<Enter>"}};

void make_old_file(const TemporaryDirectory& directory, const Layout& layout, std::string_view name,
                   const Strings& records);
// A small directory as that release left it.
void make_release(const TemporaryDirectory& directory, const std::string& level);

void run_converter(const TemporaryDirectory& directory, ScriptedTerminal& terminal,
                   std::string_view keys);

// The records of the seven current files, by file name. Throws unless their keys agree with them.
std::map<std::string, Strings> current_records(const TemporaryDirectory& directory);

}  // namespace tunebook
