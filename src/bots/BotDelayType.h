#pragma once

namespace bots {

// Which behaviour-configuration delay a tree's pause draws from.
enum class BotDelayType { levelUpPerk = 0, jinnPerk = 1, girlPerk = 2 };

}  // namespace bots
