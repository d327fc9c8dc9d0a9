#pragma once

// The user's scanners, and the frequencies on their channels.

#include "database/kinds/reference.h"

namespace tunebook {

void SHOW_SCANNER(Tunebook& app);
void SHOW_SCANS(Tunebook& app);  // the pick list
void ADD_SCANNER(Tunebook& app);
void PRINT_1_SCAN(Tunebook& app);  // the scanner whose code is in the buffer
void PRINT_SCNNRS(Tunebook& app);

void SHOW_USAGES(Tunebook& app);  // the channels of the scanner in the SCANNERS buffer
void ADD_SCANFREQ(Tunebook& app);
void SHOW_LICENEE(Tunebook& app);  // the records of the frequency in the SCANFREQ buffer
void PRINT_SCANFR(Tunebook& app);  // the channels of the scanner in the SCANFREQ buffer

inline constexpr Reference scanners{{SCA::SCANNER_KEYS, SCA::SCANNERS_KEY}, SHOW_SCANS};

}  // namespace tunebook
