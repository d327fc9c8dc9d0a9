#pragma once

#include "platform/files/layout.h"

// The codes that a licensee uses for a type of service.
namespace tunebook::CAL {

inline constexpr Field CODE_NAME{"CAL", "CODE_NAME", text(10)};
inline constexpr Field CODE_DESCRIB = CODE_NAME.then("CODE_DESCRIB", text(30));
inline constexpr Field CODE_USER_ID = CODE_DESCRIB.then("CODE_USER_ID", text(5));
inline constexpr Field CODE_USER_TY = CODE_USER_ID.then("CODE_USER_TY", text(3));

inline constexpr FileKey CODE_MAIN{1, "CODE_MAIN", Duplicates, {CODE_USER_ID, CODE_USER_TY}};

inline constexpr Layout RECORD{
    "CALLCODE", 48, {CODE_NAME, CODE_DESCRIB, CODE_USER_ID, CODE_USER_TY}, {CODE_MAIN}};

}  // namespace tunebook::CAL
