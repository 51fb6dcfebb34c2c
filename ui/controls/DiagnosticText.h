#pragma once
// The text of a message of the engine or of the entry checks in the language
// whose catalogues are installed: the message's key names its text in the
// program-text table, and the message's values are filled in again.
#include <string>

#include "engine/Diagnostic.h"

namespace vm {

// The message as the user reads it; its English text when it has no key,
// or when the catalogue lacks the key's text.
std::string DiagnosticText(const Diagnostic& message);

}  // namespace vm
