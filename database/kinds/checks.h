#pragma once

// What a form can require of a field when the user completes it.

#include <functional>
#include <string_view>

#include "database/kinds/reference.h"

namespace tunebook {

// What a form shows, and would write.
struct Draft {
  Record values;
  RecordNumber number;  // of the record that the form was opened on; no_record in an add
};

enum class Verdict {
  Passed,
  Refused,     // back to the field
  Unresolved,  // back to the field too, but a Ctrl-Enter sweep goes on
};

// Finds the draft in its file's buffer as well, but only changes to the draft count.
using Check = std::function<Verdict(Tunebook&, Draft&, const Field&)>;

// Not blank, or not zero.
Verdict required(Tunebook& app, Draft& draft, const Field& field);
// Required, and no other record has the same value of the key.
Check required_and_unique(const FileKey& key);
// A code of the reference file, or else one that the user picks from it.
Check look_up(const Reference& reference, Verdict without_a_choice = Verdict::Unresolved);

// For checks of an instance's own.

// Beeps, and puts the message, if there is one, on the message line.
Verdict refuse(Tunebook& app, std::string_view message = {});

// Gets the record whose key value the key's file has in its buffer or, if there is none, lets the
// user pick one and copies the choice into the draft. False if the user chose none.
bool find_or_pick(Tunebook& app, const FileKey& key, Procedure pick_list, Draft& draft,
                  const Copy& choice);

}  // namespace tunebook
