/*
 * Fixes three outcomes as 32-bit numbers; a value-initialized ShowResult reads as Success.
 */
#pragma once
#include <cstdint>

namespace backend {

enum class ShowResult : std::int32_t { Success = 0, Skipped = 1, Failed = 2 };

}  // namespace backend
