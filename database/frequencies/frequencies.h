#pragma once

// The frequencies, in their own order.

#include "database/kinds/table.h"

namespace tunebook {

void FREQ_LIST(Tunebook& app);
void UPDATE_FREQS(Tunebook& app);

void PRINT_ME_ALL(Tunebook& app);
void PRINT_ME_EDT(Tunebook& app);  // the records of the frequency in the buffer

// For a selection of frequencies that looks and acts as FREQ_LIST does.
Table frequency_table(Tunebook& app);

}  // namespace tunebook
