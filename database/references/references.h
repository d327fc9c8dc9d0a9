/*
 * Ties together the table, form and listing of each of six code files. A table opens its form to
 * change records, both run the listing on F10, and the Reference objects give other screens the
 * keys and the table with which to look up a code.
 */
#pragma once

// The six reference files. Each table is also the pick list of its file's codes.

#include "database/kinds/reference.h"

namespace tunebook {

void TYPE_LIST(Tunebook& app);
void AREA_LIST(Tunebook& app);
void LIST_CITIES(Tunebook& app);
void LIST_LICENSE(Tunebook& app);
void COUNTY_LIST(Tunebook& app);
void STATE_LIST(Tunebook& app);

void UPDATE_TYPES(Tunebook& app);
void UPDATE_AREA(Tunebook& app);
void UPDATE_CITY(Tunebook& app);
void UPDATE_LICEN(Tunebook& app);
void UPDATE_COUNT(Tunebook& app);
void UPDATE_STATE(Tunebook& app);

void PRINT_ME_TYP(Tunebook& app);
void PRINT_ME_ARE(Tunebook& app);
void PRINT_CITIES(Tunebook& app);
void PRINT_LICENS(Tunebook& app);
void PRINT_COUNTY(Tunebook& app);
void PRINT_STATE(Tunebook& app);

// Inline, so every includer shares one object and a reference kept to it stays valid.
inline constexpr Reference types{type_keys, TYPE_LIST};
inline constexpr Reference areas{area_keys, AREA_LIST};
inline constexpr Reference cities{city_keys, LIST_CITIES};
inline constexpr Reference licensees{licensee_keys, LIST_LICENSE};
inline constexpr Reference counties{county_keys, COUNTY_LIST};
inline constexpr Reference states{state_keys, STATE_LIST};

}  // namespace tunebook
