#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace effects {

// The tag of every buff; control buffs are refused by control-immune targets, potions are counted
// against the inventory's limit.
enum class BuffTag : std::int32_t { damage = 0, control = 1, heal = 2, improve = 3, disimprove = 4, potion = 5, other = 6 };

inline constexpr std::array<std::string_view, 7> kBuffTagNames{"damage", "control", "heal",  "improve",
                                                               "disimprove", "potion", "other"};

}  // namespace effects
