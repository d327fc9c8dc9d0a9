/*
 * Describes files that already exist on disk, so lengths, order and keys have to stay as they are.
 * Each namespace holds one file: its fields, chained by then, its keys, and a RECORD that binds
 * them to a name and a record length. open_files.cpp renames an old file to that name, which frees
 * the current name for its successor. The record length leaves out COMMENTS, which is given
 * separately, and equals the sum of the other fields.
 */
#pragma once

// The data files of releases 1.00, 1.12 and 2.00, under the names that the converter gives them.

#include "database/data_files/frequency_file.h"

namespace tunebook {

// Release 1.00 kept the names in the frequency record.

namespace SN1 {
// Takes 5 of the record's 86, as the text fields before COMMENTS add up to 81.
inline constexpr Field FREQUENCY{"SN1", "FREQUENCY", frequency_type};
inline constexpr Field LICENSEE_NAME = FREQUENCY.then("LICENSEE_NAME", text(20));
inline constexpr Field CITY_NAME = LICENSEE_NAME.then("CITY_NAME", text(20));
inline constexpr Field COUNTY_NAME = CITY_NAME.then("COUNTY_NAME", text(20));
inline constexpr Field STATE = COUNTY_NAME.then("STATE", text(2));
inline constexpr Field CALL_SIGN = STATE.then("CALL_SIGN", text(9));
inline constexpr Field USAGE_LEVEL = CALL_SIGN.then("USAGE_LEVEL", text(4));
inline constexpr Field TYPE_SERVICE = USAGE_LEVEL.then("TYPE_SERVICE", text(3));
inline constexpr Field AREA_SERVICE = TYPE_SERVICE.then("AREA_SERVICE", text(3));
inline constexpr Field COMMENTS = AREA_SERVICE.then("COMMENTS", memo(3, 20));
// Duplicates, since several records may share one frequency.
inline constexpr FileKey KEY1{1, "KEY1", Duplicates, {FREQUENCY}};
inline constexpr FileKey KEY2{2, "KEY2", Duplicates, {LICENSEE_NAME}};
inline constexpr FileKey KEY3{3, "KEY3", Duplicates, {TYPE_SERVICE}};
// The length is 5 + 20 + 20 + 20 + 2 + 9 + 4 + 3 + 3 = 86.
inline constexpr Layout RECORD{"SCANR100",
                               86,
                               {FREQUENCY, LICENSEE_NAME, CITY_NAME, COUNTY_NAME, STATE, CALL_SIGN,
                                USAGE_LEVEL, TYPE_SERVICE, AREA_SERVICE},
                               {KEY1, KEY2, KEY3},
                               COMMENTS};
}  // namespace SN1

namespace TP1 {
inline constexpr Field TYPE_SERVICE{"TP1", "TYPE_SERVICE", text(3)};
inline constexpr Field TYPE_DESCRIB = TYPE_SERVICE.then("TYPE_DESCRIB", text(20));
// Unique, so a type code has at most one description.
inline constexpr FileKey KEY1{1, "KEY1", Unique, {TYPE_SERVICE}};
// Here the length is simply 3 + 20 = 23, as there is no memo to leave out.
inline constexpr Layout RECORD{"TYPER100", 23, {TYPE_SERVICE, TYPE_DESCRIB}, {KEY1}};
}  // namespace TP1

namespace AE1 {
inline constexpr Field AREA_SERVICE{"AE1", "AREA_SERVICE", text(3)};
inline constexpr Field AREA_DESCRIB = AREA_SERVICE.then("AREA_DESCRIB", text(20));
inline constexpr FileKey KEY1{1, "KEY1", Unique, {AREA_SERVICE}};
// Also 3 + 20 = 23. Only names set this apart from the layout of the types, so the length will not
// show up a mix-up of the two.
inline constexpr Layout RECORD{"AREAR100", 23, {AREA_SERVICE, AREA_DESCRIB}, {KEY1}};
}  // namespace AE1

// Release 1.12 had longer licensee names and comments, and more keys.

namespace SC1 {
inline constexpr Field FREQUENCY{"SC1", "FREQUENCY", frequency_type};
// Ten longer than in release 1.00, which alone brings the record from 86 to 96.
inline constexpr Field LICENSEE_NAME = FREQUENCY.then("LICENSEE_NAME", text(30));
inline constexpr Field CITY_NAME = LICENSEE_NAME.then("CITY_NAME", text(20));
inline constexpr Field COUNTY_NAME = CITY_NAME.then("COUNTY_NAME", text(20));
inline constexpr Field STATE = COUNTY_NAME.then("STATE", text(2));
inline constexpr Field CALL_SIGN = STATE.then("CALL_SIGN", text(9));
inline constexpr Field USAGE_LEVEL = CALL_SIGN.then("USAGE_LEVEL", text(4));
inline constexpr Field TYPE_SERVICE = USAGE_LEVEL.then("TYPE_SERVICE", text(3));
inline constexpr Field AREA_SERVICE = TYPE_SERVICE.then("AREA_SERVICE", text(3));
// Stands outside the record, so its longer text adds nothing to the 96.
inline constexpr Field COMMENTS = AREA_SERVICE.then("COMMENTS", comments_type);
// The licensee orders the records that share a frequency; even the pair may repeat.
inline constexpr FileKey KEY1{1, "KEY1", Duplicates, {FREQUENCY, LICENSEE_NAME}};
// The same pair turned round: sorted by licensee, then by frequency.
inline constexpr FileKey KEY2{2, "KEY2", Duplicates, {LICENSEE_NAME, FREQUENCY}};
inline constexpr FileKey KEY3{3, "KEY3", Duplicates, {TYPE_SERVICE}};
inline constexpr FileKey KEY4{4, "KEY4", Duplicates, {AREA_SERVICE}};
inline constexpr FileKey KEY5{5, "KEY5", Duplicates, {COUNTY_NAME, FREQUENCY}};
// Keeps the records of one state together, in order of frequency.
inline constexpr FileKey KEY6{6, "KEY6", Duplicates, {STATE, FREQUENCY}};
// The length is 5 + 30 + 20 + 20 + 2 + 9 + 4 + 3 + 3 = 96.
inline constexpr Layout RECORD{"SCANR112",
                               96,
                               {FREQUENCY, LICENSEE_NAME, CITY_NAME, COUNTY_NAME, STATE, CALL_SIGN,
                                USAGE_LEVEL, TYPE_SERVICE, AREA_SERVICE},
                               {KEY1, KEY2, KEY3, KEY4, KEY5, KEY6},
                               COMMENTS};
}  // namespace SC1

namespace TY1 {
inline constexpr Field TYPE_SERVICE{"TY1", "TYPE_SERVICE", text(3)};
inline constexpr Field TYPE_DESCRIB = TYPE_SERVICE.then("TYPE_DESCRIB", text(20));
inline constexpr FileKey KEY1{1, "KEY1", Unique, {TYPE_SERVICE}};
// Fields and key have the same shape as in TYPER100; the name tells the two releases apart once
// the file is renamed.
inline constexpr Layout RECORD{"TYPER112", 23, {TYPE_SERVICE, TYPE_DESCRIB}, {KEY1}};
}  // namespace TY1

namespace AR1 {
inline constexpr Field AREA_SERVICE{"AR1", "AREA_SERVICE", text(3)};
inline constexpr Field AREA_DESCRIB = AREA_SERVICE.then("AREA_DESCRIB", text(20));
inline constexpr FileKey KEY1{1, "KEY1", Unique, {AREA_SERVICE}};
// As with the types, the shape is that of release 1.00 and the name is what differs.
inline constexpr Layout RECORD{"AREAR112", 23, {AREA_SERVICE, AREA_DESCRIB}, {KEY1}};
}  // namespace AR1

// Release 2.00 had codes, though shorter ones. Its types, areas and licensees need no converting.

namespace SC2 {
inline constexpr Field FREQUENCY{"SC2", "FREQUENCY", frequency_type};
// A code of 5 characters, where release 1.12 had a name of 30.
inline constexpr Field LICENSEE = FREQUENCY.then("LICENSEE", text(5));
// As long as TRAN_CITY_ID in TR2, so that a code fits both.
inline constexpr Field CITY = LICENSEE.then("CITY", text(3));
// Likewise as long as COUNTY_IDENT in CO2.
inline constexpr Field COUNTY = CITY.then("COUNTY", text(3));
inline constexpr Field STATE = COUNTY.then("STATE", text(2));
inline constexpr Field CALL_SIGN = STATE.then("CALL_SIGN", text(9));
inline constexpr Field USAGE_LEVEL = CALL_SIGN.then("USAGE_LEVEL", text(4));
inline constexpr Field TYPE_SERVICE = USAGE_LEVEL.then("TYPE_SERVICE", text(3));
inline constexpr Field AREA_SERVICE = TYPE_SERVICE.then("AREA_SERVICE", text(3));
inline constexpr Field COMMENTS = AREA_SERVICE.then("COMMENTS", comments_type);
inline constexpr FileKey KEY1{1, "KEY1", Duplicates, {FREQUENCY}};
// The length is 5 + 5 + 3 + 3 + 2 + 9 + 4 + 3 + 3 = 37, less than half of release 1.12's, as codes
// have replaced the names.
inline constexpr Layout RECORD{
    "SCANR200",
    37,
    {FREQUENCY, LICENSEE, CITY, COUNTY, STATE, CALL_SIGN, USAGE_LEVEL, TYPE_SERVICE, AREA_SERVICE},
    {KEY1},
    COMMENTS};
}  // namespace SC2

namespace CO2 {
inline constexpr Field COUNTY_IDENT{"CO2", "COUNTY_IDENT", text(3)};
inline constexpr Field COUNTY_NAMES = COUNTY_IDENT.then("COUNTY_NAMES", text(20));
inline constexpr FileKey KEY1{1, "KEY1", Unique, {COUNTY_IDENT}};
// Unique as well, so neither a code nor a name can occur twice.
inline constexpr FileKey KEY2{2, "KEY2", Unique, {COUNTY_NAMES}};
inline constexpr Layout RECORD{"COUNR200", 23, {COUNTY_IDENT, COUNTY_NAMES}, {KEY1, KEY2}};
}  // namespace CO2

namespace TR2 {
inline constexpr Field TRAN_CITY_ID{"TR2", "TRAN_CITY_ID", text(3)};
inline constexpr Field CITY_NAMES = TRAN_CITY_ID.then("CITY_NAMES", text(20));
inline constexpr FileKey KEY1{1, "KEY1", Unique, {TRAN_CITY_ID}};
// As with the counties, one city name leads to one code only.
inline constexpr FileKey KEY2{2, "KEY2", Unique, {CITY_NAMES}};
inline constexpr Layout RECORD{"TRANR200", 23, {TRAN_CITY_ID, CITY_NAMES}, {KEY1, KEY2}};
}  // namespace TR2

namespace ST2 {
inline constexpr Field STATE_ABRV{"ST2", "STATE_ABRV", text(2)};
inline constexpr Field STATE_NAME = STATE_ABRV.then("STATE_NAME", text(20));
// Unique over both fields together: only the pair has to differ, so one abbreviation could stand
// beside two different names. The name comes first and decides the order.
inline constexpr FileKey KEY1{1, "KEY1", Unique, {STATE_NAME, STATE_ABRV}};
// The abbreviation is one character shorter than the codes of cities and counties, hence 2 + 20 =
// 22.
inline constexpr Layout RECORD{"STATR200", 22, {STATE_ABRV, STATE_NAME}, {KEY1}};
}  // namespace ST2

}  // namespace tunebook
