#pragma once
#include <cstdint>

namespace effects {

// The tag of every buff; control buffs are refused by control-immune targets, potions are counted
// against the inventory's limit.
enum class BuffTag : std::int32_t { damage = 0, control = 1, heal = 2, improve = 3, disimprove = 4, potion = 5, other = 6 };

}  // namespace effects
