/*
 * Turns a code into a name when the value is shown, by searching the reference file through that
 * file's own buffer.
 */
#include "database/kinds/reference.h"

namespace tunebook {

Value name_of(const Reference& reference, const Field& code) {
  return Value([reference, code](Tunebook& app) {
    KeyedFile& file = app.file_of(reference.code());
    file.buffer().copy(reference.code(), app.buffer_of(code), code);
    if (failed(file.get(reference.code_key))) file.buffer().clear();
    return file.buffer().shown(reference.name());
  });
}

}  // namespace tunebook
