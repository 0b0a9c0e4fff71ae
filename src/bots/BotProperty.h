#pragma once
#include <cstdint>

namespace bots {

// The numbers of a bot hero's room properties.
enum class BotProperty : std::int32_t {
  botName = 1,
  maxHp = 2,
  level = 9,
  skinName = 17,
  angelAreaSize = 18,
  perk1Level = 20,
  perk2Level = 21,
  powerLevel = 22,
};

}  // namespace bots
