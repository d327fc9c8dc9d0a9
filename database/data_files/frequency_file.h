/*
 * Lays out the SCANLIST file and defines the frequency and comments types that the scanner files
 * use as well. The fields are chained with then, each following the one before, so their order is
 * the order within the record. Licensee, city, county, state, type and area are stored as codes,
 * whose names are in the reference files.
 */
#pragma once

#include "platform/files/layout.h"

namespace tunebook {

// In megahertz. The field has room for one more digit than a form accepts or a list shows.
inline constexpr FieldType frequency_type = decimal(5, 4).showing_digits(4);
inline constexpr FieldType comments_type = memo(3, 30);

namespace SCN {
inline constexpr Field FREQUENCY{"SCN", "FREQUENCY", frequency_type};
inline constexpr Field LICENSEE = FREQUENCY.then("LICENSEE", text(5));
inline constexpr Field CITY = LICENSEE.then("CITY", text(5));
inline constexpr Field COUNTY = CITY.then("COUNTY", text(5));
inline constexpr Field STATE = COUNTY.then("STATE", text(2));
inline constexpr Field CALL_SIGN = STATE.then("CALL_SIGN", text(9));
inline constexpr Field USAGE_LEVEL = CALL_SIGN.then("USAGE_LEVEL", text(5));
inline constexpr Field TYPE_SERVICE = USAGE_LEVEL.then("TYPE_SERVICE", text(3));
inline constexpr Field AREA_SERVICE = TYPE_SERVICE.then("AREA_SERVICE", text(3));
inline constexpr Field COMMENTS = AREA_SERVICE.then("COMMENTS", comments_type);

inline constexpr FileKey FREQ_KEY{1, "FREQ_KEY", Duplicates, {FREQUENCY}};
// The frequency as second component puts the records of one licensee in order of frequency; the
// next three keys do the same.
inline constexpr FileKey LICENSEE_KEY{2, "LICENSEE_KEY", Duplicates, {LICENSEE, FREQUENCY}};
inline constexpr FileKey TRANCITY_KEY{3, "TRANCITY_KEY", Duplicates, {CITY, FREQUENCY}};
inline constexpr FileKey COUNTIES_KEY{4, "COUNTIES_KEY", Duplicates, {COUNTY, FREQUENCY}};
inline constexpr FileKey STATES_KEY{5, "STATES_KEY", Duplicates, {STATE, FREQUENCY}};

// The texts take 37 bytes and the nine-digit frequency 5, which makes 42. The comments are a memo,
// given apart and not counted.
inline constexpr Layout RECORD{
    "SCANLIST",
    42,
    {FREQUENCY, LICENSEE, CITY, COUNTY, STATE, CALL_SIGN, USAGE_LEVEL, TYPE_SERVICE, AREA_SERVICE},
    {FREQ_KEY, LICENSEE_KEY, TRANCITY_KEY, COUNTIES_KEY, STATES_KEY},
    COMMENTS};
}  // namespace SCN

}  // namespace tunebook
