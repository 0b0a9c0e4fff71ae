#pragma once
#include <string>

namespace engine {

// A random (version 4) GUID as 36 lowercase characters, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
// Not deterministic on purpose: ids made on different devices must differ. Thread-safe.
std::string NewGuid();

}  // namespace engine
