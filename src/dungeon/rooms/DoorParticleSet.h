#pragma once
#include <cstdint>

namespace dungeon {

// What the dungeon doors show; travels as a 32-bit integer.
enum class DoorParticleSet : std::int32_t { previous = 0, battleClose = 1, close = 2, open = 3 };

}  // namespace dungeon
