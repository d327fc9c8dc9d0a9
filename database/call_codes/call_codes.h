#pragma once

// Call codes. A code's user is a licensee together with a type of service.

#include "database/kinds/tunebook.h"

namespace tunebook {

// Of all users.
void CALL_CODES(Tunebook& app);
void ADD_10_CODES(Tunebook& app);
void PRINT_CODES(Tunebook& app);

// Of the user of the frequency in the SCANLIST buffer.
void SHOW_CODES(Tunebook& app);
void UPDATE_CODES(Tunebook& app);
void PRINT_1_CODE(Tunebook& app);

inline std::vector<Copy> user_of_frequency() {
  return {{CAL::CODE_USER_ID, SCN::LICENSEE}, {CAL::CODE_USER_TY, SCN::TYPE_SERVICE}};
}

// Of the user of the channel in the SCANFREQ buffer.
void SHOW_CAL_CDE(Tunebook& app);
void ADD_EM_CODES(Tunebook& app);
void PRINT_U_CODE(Tunebook& app);

inline std::vector<Copy> user_of_channel() {
  return {{CAL::CODE_USER_ID, SFQ::LICENSEE}, {CAL::CODE_USER_TY, SFQ::TYPE_SERVICE}};
}

}  // namespace tunebook
