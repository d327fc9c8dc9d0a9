/*
 * Writes small data directories in the layouts of earlier releases, runs the converter on them and
 * reads the result. make_release picks the layouts and records by level, run_converter answers the
 * prompts from a script, and current_records opens the converted files and checks their keys
 * before listing them. The last two each build a Converter of their own, so the files on disk are
 * all that passes between them.
 */
#include "tests/support/old_release.h"

#include "converter/converter.h"
#include "converter/old_layouts.h"

namespace tunebook {

void make_old_file(const TemporaryDirectory& directory, const Layout& layout, std::string_view name,
                   const Strings& records) {
  make_old_file(directory.path(), layout, name, static_cast<int>(records.size()),
                [&records](int i) { return records[i]; });
}

void make_release(const TemporaryDirectory& directory, const std::string& level) {
  const Strings types{"POL|Police"};
  const Strings areas{"ST|Statewide"};
  // Shared by the two older levels, which hold names in full where the last level holds codes. The
  // first two records name the same licensee in different case, and the third has none.
  const Strings frequencies{
      "154.92|Highway Patrol|Sacramento|Yolo|CA|KA4993|High|POL|ST|First line          Second line",
      "42.34|HIGHWAY PATROL|Reno||NV",
      "453.1|||Washoe",
  };
  if (level == "1.00") {
    make_old_file(directory, SN1::RECORD, "SCANLIST", frequencies);
    make_old_file(directory, TP1::RECORD, "TYPESERV", types);
    make_old_file(directory, AE1::RECORD, "AREASERV", areas);
  } else if (level == "1.12") {
    make_old_file(directory, SC1::RECORD, "SCANLIST", frequencies);
    make_old_file(directory, TY1::RECORD, "TYPESERV", types);
    make_old_file(directory, AR1::RECORD, "AREASERV", areas);
  } else {
    // Any other level lands here. NV has no record in STATES below, so one frequency carries a
    // code that its lookup file lacks.
    make_old_file(directory, SC2::RECORD, "SCANLIST",
                  {"154.92|CHP|SAC|YOL|CA|KA4993|High|POL|ST|First line", "42.34|CHP|||NV"});
    make_old_file(directory, CO2::RECORD, "COUNTIES", {"YOL|Yolo"});
    make_old_file(directory, TR2::RECORD, "TRANCITY", {"SAC|Sacramento"});
    make_old_file(directory, ST2::RECORD, "STATES", {"CA|California"});
    make_old_file(directory, LIC::RECORD, "LICENSEE", {"CHP|Highway Patrol"});
    make_old_file(directory, TYP::RECORD, "TYPESERV", types);
    make_old_file(directory, ARE::RECORD, "AREASERV", areas);
  }
}

void run_converter(const TemporaryDirectory& directory, ScriptedTerminal& terminal,
                   std::string_view keys) {
  Converter app(directory.path(), terminal);
  terminal.type(keys);
  // OutOfKeys is not caught here, so a script that is too short ends in an exception.
  CONVERTS(app);
}

std::map<std::string, Strings> current_records(const TemporaryDirectory& directory) {
  ScriptedTerminal unused;
  Converter app(directory.path(), unused);
  std::map<std::string, Strings> records;
  for (KeyedFile* file : app.files) {
    const std::string name(file->layout().name);
    must(file->open());
    // Checked before the records are listed; each of the two walks starts again from the
    // beginning.
    if (!keys_agree_with_records(*file)) throw std::runtime_error(name + "'s keys are wrong");
    records[name] = records_of(*file);
  }
  return records;
}

}  // namespace tunebook
