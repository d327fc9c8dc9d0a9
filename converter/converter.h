#pragma once

#include <deque>
#include <string>
#include <vector>

#include "database/data_files/shared_files.h"
#include "platform/screen/screen.h"

namespace tunebook {

// All that the converter's procedures share.
struct Converter : SharedFiles {
  Converter(const std::filesystem::path& path, Terminal& terminal)
      : SharedFiles(path), screen(terminal) {}

  Screen screen;
  // In the order in which they are opened.
  const std::vector<KeyedFile*> files{&SCANLIST, &TYPESERV, &AREASERV, &LICENSEE,
                                      &COUNTIES, &TRANCITY, &STATES};
  // The chosen release's files, frequencies first. They stay closed if an earlier run has already
  // begun to delete them.
  std::deque<KeyedFile> old_files;
  std::string RELEASE_LEVEL = "0.00";
};

struct OldFile {
  const Layout& layout;
  const Layout& successor;  // whose name the release kept it under
};

struct Release {
  std::string level;
  std::vector<OldFile> files;  // frequencies first
  void (*convert)(Converter&);
};

const std::vector<Release>& releases();
// The one that RELEASE_LEVEL names, if any.
const Release* chosen_release(const Converter& app);

void CONVERTS(Converter& app);
void TEST_FILES(Converter& app);
void G_OPENFILES(Converter& app);

void CONVERTS_100(Converter& app);
void CONVERTS_112(Converter& app);
void CONVERTS_200(Converter& app);

}  // namespace tunebook
