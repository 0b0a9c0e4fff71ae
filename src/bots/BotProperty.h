#pragma once
#include <cstdint>

namespace bots {

// The numbers of a bot hero's room properties.
enum class BotProperty : std::int32_t { botName = 1, maxHp = 2, level = 9 };

}  // namespace bots
