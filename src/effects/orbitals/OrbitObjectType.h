#pragma once
#include <cstdint>

namespace effects {

// What an orbit holds; the add call carries it as its number.
enum class OrbitObjectType : std::int32_t { shield = 0, fireball = 1, frostball = 2, lightningball = 3 };

// Which improvement of the balls a perk raises; the improve call carries it as its number.
enum class OrbitObjectImprovement : std::int32_t { size = 0, damage = 1, radius = 2 };

}  // namespace effects
