/*
 * Lays out two linked files: SCANNERS has a record for a scanner, and SCANFREQ has one for a
 * channel, which names its scanner through SCANNERS_IDS.
 */
#pragma once

#include "database/data_files/frequency_file.h"

namespace tunebook {

// The user's scanners.
namespace SCA {
inline constexpr Field SCANNERS_IDS{"SCA", "SCANNERS_IDS", text(5)};
inline constexpr Field SCANNER_NAME = SCANNERS_IDS.then("SCANNER_NAME", text(20));
inline constexpr Field NUMBER_CHNLS = SCANNER_NAME.then("NUMBER_CHNLS", decimal(3, 0));
inline constexpr Field COMMENTS = NUMBER_CHNLS.then("COMMENTS", comments_type);

inline constexpr FileKey SCANNERS_KEY{1, "SCANNERS_KEY", Duplicates, {SCANNER_NAME}};
// Only the code is unique. Two scanners may have the same name and are then told apart by this
// key.
inline constexpr FileKey SCANNER_KEYS{2, "SCANNER_KEYS", Unique, {SCANNERS_IDS}};

// 5 + 20 bytes of text and 2 for the three-digit number make 27; the memo is not counted.
inline constexpr Layout RECORD{"SCANNERS",
                               27,
                               {SCANNERS_IDS, SCANNER_NAME, NUMBER_CHNLS},
                               {SCANNERS_KEY, SCANNER_KEYS},
                               COMMENTS};
}  // namespace SCA

// The frequency on each of their channels.
namespace SFQ {
inline constexpr Field SCANNERS_IDS{"SFQ", "SCANNERS_IDS", text(5)};
inline constexpr Field CHANNEL_NUMB = SCANNERS_IDS.then("CHANNEL_NUMB", decimal(3, 0));
inline constexpr Field FREQUENCY = CHANNEL_NUMB.then("FREQUENCY", frequency_type);
inline constexpr Field LICENSEE = FREQUENCY.then("LICENSEE", text(5));
inline constexpr Field TYPE_SERVICE = LICENSEE.then("TYPE_SERVICE", text(3));
// Plain text inside the record, not a memo as in SCA.
inline constexpr Field COMMENTS = TYPE_SERVICE.then("COMMENTS", text(25));

// Sorts by scanner and then by channel. Duplicates are allowed, so the key does not stop two
// records for one channel.
inline constexpr FileKey SCANFREQ_KEY{1, "SCANFREQ_KEY", Duplicates, {SCANNERS_IDS, CHANNEL_NUMB}};
inline constexpr FileKey FREQ_USED_ID{2, "FREQ_USED_ID", Duplicates, {FREQUENCY}};

inline constexpr Layout RECORD{
    "SCANFREQ",
    45,
    {SCANNERS_IDS, CHANNEL_NUMB, FREQUENCY, LICENSEE, TYPE_SERVICE, COMMENTS},
    {SCANFREQ_KEY, FREQ_USED_ID}};
}  // namespace SFQ

}  // namespace tunebook
