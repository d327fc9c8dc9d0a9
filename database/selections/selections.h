#pragma once

// The frequencies of one licensee, city, county or state.

#include "database/kinds/tunebook.h"

namespace tunebook {

void LICN_LIST(Tunebook& app);
void CITY_LISTING(Tunebook& app);
void LIST_COUNTY(Tunebook& app);
void LIST_STATE(Tunebook& app);

// Each asks for a code, and leaves it in the SCANLIST buffer.
void GET_LICENSEE(Tunebook& app);
void GET_CITY(Tunebook& app);
void GET_COUNTY(Tunebook& app);
void GET_STATE(Tunebook& app);

// Each selects by its code in the SCANLIST buffer.
void PRINT_BY_LIC(Tunebook& app);
void PRINT_CITY(Tunebook& app);
void LIST_BY_CNTY(Tunebook& app);
void LIST_BY_STAT(Tunebook& app);

}  // namespace tunebook
