#pragma once
#include <cstdint>

namespace core {

// The units a remaining-time text shows, largest first.
enum class TimeStringFormat : std::int32_t { DHMS = 0, DHM = 1, HMS = 2, HM = 3, MS = 4, S = 5 };

}  // namespace core
