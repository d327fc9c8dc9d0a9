/*
 * Makes matching data for both sides of the benchmark: files in the layouts of release 1.12 and,
 * after their conversion, the same records as text with bars, which the shell scripts import. The
 * columns of table f must follow the order of the exported fields, since .import fills them by
 * position.
 */
#include "bench/sample.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "converter/old_layouts.h"
#include "database/data_files/shared_files.h"
#include "tests/support/data.h"

namespace tunebook {

void make_old_sample(const std::filesystem::path& directory, int frequencies) {
  // The fixed seed keeps the records the same from run to run.
  std::mt19937 random(1);
  const auto any = [&random](const char* stem, unsigned count) {
    return stem + std::to_string(random() % count);
  };
  make_old_file(directory, SC1::RECORD, "SCANLIST", frequencies, [&](int i) {
    // Where i is 0, 10, 20 and so on the state is CA; the others get a number from 0 to 48.
    const std::string state = i % 10 == 0 ? "CA" : any("", 49);
    return any("1", 1000) + any(".", 10000) + any("|Licensee ", 3000) + any("|City ", 3000) +
           any("|County ", 2000) + "|" + state + any("|KMA", 100000) + "|High" + any("|T", 50) +
           any("|A", 20) + (i % 2 == 0 ? any("|Heard on day ", 365) : "|");
  });
  const auto codes = [](const char* letter, const char* word) {
    // Copies both pointers, as it outlives the call that made it. For T and 7 it gives "T7|Type
    // 7".
    return [=](int i) { return letter + std::to_string(i) + "|" + word + std::to_string(i); };
  };
  make_old_file(directory, TY1::RECORD, "TYPESERV", 50, codes("T", "Type "));
  make_old_file(directory, AR1::RECORD, "AREASERV", 20, codes("A", "Area "));
}

void export_sample(const std::filesystem::path& directory, const std::filesystem::path& into) {
  SharedFiles files(directory);
  for (KeyedFile* file : {&files.SCANLIST, &files.TYPESERV, &files.AREASERV, &files.LICENSEE,
                          &files.COUNTIES, &files.TRANCITY, &files.STATES}) {
    const Layout& layout = file->layout();
    // The memo is not among the fields: nine fields and a memo need nine bars, two fields alone
    // need one.
    const int bars = layout.fields.size() - (layout.memo_length > 0 ? 0 : 1);
    std::ofstream text(into / layout.name);
    must(file->open());
    while (!failed(file->next())) {
      const std::string record = describe_record(*file);
      // Missing bars are added at the end, so a record with empty last columns still fills the
      // whole row.
      text << record << std::string(bars - std::ranges::count(record, '|'), '|') << '\n';
    }
  }
}

// The table comes before .import, which would otherwise take column names from the first line.
// Index k5 lets one state be read in order of frequency.
const char* const import_frequencies = R"(
CREATE TABLE f (frequency REAL, licensee TEXT, city TEXT, county TEXT, state TEXT, sign TEXT,
                usage TEXT, type TEXT, area TEXT, comments TEXT);
.import SCANLIST f
CREATE INDEX k1 ON f (frequency);
CREATE INDEX k2 ON f (licensee, frequency);
CREATE INDEX k3 ON f (city, frequency);
CREATE INDEX k4 ON f (county, frequency);
CREATE INDEX k5 ON f (state, frequency);
)";

const char* const import_names = R"(
CREATE TABLE l (code TEXT PRIMARY KEY, name TEXT);
CREATE TABLE c (code TEXT PRIMARY KEY, name TEXT);
CREATE TABLE o (code TEXT PRIMARY KEY, name TEXT);
CREATE TABLE s (code TEXT PRIMARY KEY, name TEXT);
CREATE TABLE t (code TEXT PRIMARY KEY, name TEXT);
CREATE TABLE a (code TEXT PRIMARY KEY, name TEXT);
.import LICENSEE l
.import TRANCITY c
.import COUNTIES o
.import STATES s
.import TYPESERV t
.import AREASERV a
)";

const char* const select_one_state = "SELECT * FROM f WHERE state = 'CA' ORDER BY frequency;";

// LEFT JOIN keeps a frequency even if one of its codes has no name.
const char* const list_with_names = R"(
SELECT frequency, l.name, c.name, o.name, s.name, sign, usage, t.name, a.name, comments FROM f
  LEFT JOIN l ON l.code = licensee LEFT JOIN c ON c.code = city LEFT JOIN o ON o.code = county
  LEFT JOIN s ON s.code = state LEFT JOIN t ON t.code = type LEFT JOIN a ON a.code = area
  ORDER BY frequency;
)";

}  // namespace tunebook
