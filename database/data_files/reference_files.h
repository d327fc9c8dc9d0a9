/*
 * Describes six files of one shape: a short code, a twenty-character name and a unique key on each
 * of the two. CodeAndName picks out the two keys, so that code such as ReferenceWriter can search
 * and fill any of these files without knowing which it has. The key numbers cannot serve for this,
 * since key 1 is on the name in four files and on the code in two.
 */
#pragma once

// The six files that give a name to a code.

#include "platform/files/layout.h"

namespace tunebook {

namespace TYP {
inline constexpr Field TYPE_SERVICE{"TYP", "TYPE_SERVICE", text(3)};
inline constexpr Field TYPE_DESCRIB = TYPE_SERVICE.then("TYPE_DESCRIB", text(20));
// Unique, so two types cannot share a description. That is why ReferenceWriter::ensure has to
// alter a name that is taken.
inline constexpr FileKey TYPE_KEY{1, "TYPE_KEY", Unique, {TYPE_DESCRIB}};
inline constexpr FileKey TYPES_KEY{2, "TYPES_KEY", Unique, {TYPE_SERVICE}};
inline constexpr Layout RECORD{"TYPESERV", 23, {TYPE_SERVICE, TYPE_DESCRIB}, {TYPE_KEY, TYPES_KEY}};
}  // namespace TYP

namespace ARE {
inline constexpr Field AREA_SERVICE{"ARE", "AREA_SERVICE", text(3)};
inline constexpr Field AREA_DESCRIB = AREA_SERVICE.then("AREA_DESCRIB", text(20));
inline constexpr FileKey AREA_KEY{1, "AREA_KEY", Unique, {AREA_DESCRIB}};
inline constexpr FileKey AREAS_KEY{2, "AREAS_KEY", Unique, {AREA_SERVICE}};
inline constexpr Layout RECORD{"AREASERV", 23, {AREA_SERVICE, AREA_DESCRIB}, {AREA_KEY, AREAS_KEY}};
}  // namespace ARE

namespace LIC {
inline constexpr Field LICENSEE_ID{"LIC", "LICENSEE_ID", text(5)};
inline constexpr Field LICENSEE_NAM = LICENSEE_ID.then("LICENSEE_NAM", text(20));
// Two names that are easily mixed up: LICENSEE_KEY finds a record by name and LICENSES_KEY by
// code. SCN has a LICENSEE_KEY too, on other fields.
inline constexpr FileKey LICENSEE_KEY{1, "LICENSEE_KEY", Unique, {LICENSEE_NAM}};
inline constexpr FileKey LICENSES_KEY{2, "LICENSES_KEY", Unique, {LICENSEE_ID}};
inline constexpr Layout RECORD{
    "LICENSEE", 25, {LICENSEE_ID, LICENSEE_NAM}, {LICENSEE_KEY, LICENSES_KEY}};
}  // namespace LIC

namespace COU {
inline constexpr Field COUNTY_IDENT{"COU", "COUNTY_IDENT", text(5)};
inline constexpr Field COUNTY_NAMES = COUNTY_IDENT.then("COUNTY_NAMES", text(20));
// Here, as in TRA, key 1 is on the code and key 2 on the name.
inline constexpr FileKey COUNTIES_KEY{1, "COUNTIES_KEY", Unique, {COUNTY_IDENT}};
inline constexpr FileKey COUNTY_KEY{2, "COUNTY_KEY", Unique, {COUNTY_NAMES}};
inline constexpr Layout RECORD{
    "COUNTIES", 25, {COUNTY_IDENT, COUNTY_NAMES}, {COUNTIES_KEY, COUNTY_KEY}};
}  // namespace COU

namespace TRA {
inline constexpr Field TRAN_CITY_ID{"TRA", "TRAN_CITY_ID", text(5)};
inline constexpr Field CITY_NAMES = TRAN_CITY_ID.then("CITY_NAMES", text(20));
inline constexpr FileKey CITIES_KEY{1, "CITIES_KEY", Unique, {TRAN_CITY_ID}};
inline constexpr FileKey CITY_KEY{2, "CITY_KEY", Unique, {CITY_NAMES}};
inline constexpr Layout RECORD{"TRANCITY", 25, {TRAN_CITY_ID, CITY_NAMES}, {CITIES_KEY, CITY_KEY}};
}  // namespace TRA

namespace STA {
inline constexpr Field STATE_ABRV{"STA", "STATE_ABRV", text(2)};
inline constexpr Field STATE_NAME = STATE_ABRV.then("STATE_NAME", text(20));
inline constexpr FileKey STATES_KEY{1, "STATES_KEY", Unique, {STATE_NAME}};
inline constexpr FileKey STATES_ABRVS{2, "STATES_ABRVS", Unique, {STATE_ABRV}};
// The record is shorter than the others, 2 + 20 = 22 bytes, because a state's code has two
// characters.
inline constexpr Layout RECORD{"STATES", 22, {STATE_ABRV, STATE_NAME}, {STATES_KEY, STATES_ABRVS}};
}  // namespace STA

// A reference file's two keys, each on one field.
struct CodeAndName {
  // References, so the keys must outlive the pair. Those used below are constants that last as
  // long as the program.
  const FileKey& code_key;
  const FileKey& name_key;

  // Takes the first component alone, so a key on several fields would lose the rest.
  constexpr const Field& code() const { return code_key.components.front(); }
  constexpr const Field& name() const { return name_key.components.front(); }
};

// The code key comes first. Both are of the same type, so the compiler would accept them the wrong
// way round, and codes would then be searched for as names.
inline constexpr CodeAndName type_keys{TYP::TYPES_KEY, TYP::TYPE_KEY};
inline constexpr CodeAndName area_keys{ARE::AREAS_KEY, ARE::AREA_KEY};
inline constexpr CodeAndName licensee_keys{LIC::LICENSES_KEY, LIC::LICENSEE_KEY};
inline constexpr CodeAndName county_keys{COU::COUNTIES_KEY, COU::COUNTY_KEY};
inline constexpr CodeAndName city_keys{TRA::CITIES_KEY, TRA::CITY_KEY};
inline constexpr CodeAndName state_keys{STA::STATES_ABRVS, STA::STATES_KEY};

}  // namespace tunebook
