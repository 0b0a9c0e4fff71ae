#pragma once
#include <string>

namespace ui {

// A mode's unlock sentence in the current language, its marked part in the unlock colour.
std::string LockDescription(const char* term);

}  // namespace ui
