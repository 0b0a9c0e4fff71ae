#pragma once
#include <cstdint>

namespace bots {

// The numbers of a bot hero's room properties: bot id i keeps property n under "p" + i + n. Each
// number is always written and read with one type (in the comment).
enum class BotPhotonProperty : std::int32_t {
  isWithAds = 0,            // bool
  isStrong = 1,             // bool
  maxHp = 2,                // int
  destroy = 3,              // bool
  bossNumber = 4,           // byte, 0 for none
  passedBosses = 5,         // bytes
  passedJinns = 6,          // bytes
  isGirlVisited = 7,        // bool
  botName = 8,              // text
  level = 9,                // byte
  orbDamage = 10,           // byte
  orbRadius = 11,           // byte
  orbSize = 12,             // byte
  configID = 13,            // byte
  behaviorID = 14,          // byte
  perks = 15,               // bytes
  vampireBloodStacks = 16,  // byte
  skinName = 17,            // text
  angelAreaSize = 18,       // byte
  lifes = 19,               // byte
  perk1Level = 20,          // byte
  perk2Level = 21,          // byte
  powerLevel = 22,          // byte
  lastProperty = 23,        // never written
};

}  // namespace bots
