/*
 * Gives each player property a number and turns it into the string key that PhotonPlayerExtensions
 * reads and writes.
 */
#pragma once
#include <cstdint>
#include <string>

namespace net {

// Player custom-property keys; a property is stored under "p" plus its number.
enum class PlayerProperty : std::int32_t {
  // The numbers are part of the keys shared with the room, so clients with different numbering
  // would read one property as another.
  Hero = 0,
  Kills = 1,
  Dies = 2,
  Name = 3,
  Level = 4,
  isCombat = 5,
  isInPause = 6,
  AccountID = 7,
  isEndGame = 8,
  Perks = 9,
  PerksValues = 10,
  MaxHp = 11,
  MobHpCoef = 12,
  MobAddHpCoef = 13,
  EliteHpCoef = 14,
  EliteAddHpCoef = 15,
  MinibossHpCoef = 16,
  MinibossAddHpCoef = 17,
  BossHpCoef = 18,
  BossAddHpCoef = 19,
  HM_MobHpCoef = 20,
  HM_MobAddHpCoef = 21,
  HM_EliteHpCoef = 22,
  HM_EliteAddHpCoef = 23,
  HM_MinibossHpCoef = 24,
  HM_MinibossAddHpCoef = 25,
  HM_BossHpCoef = 26,
  HM_BossAddHpCoef = 27,
  angelAreaSize = 28,
  orbSize = 29,
  orbDamage = 30,
  orbRadius = 31,
  addCritDamage = 32,
  perk1Level = 33,
  perk2Level = 34,
  skinName = 35,
  isReady = 36,
};

// Hero gives "p0" and isReady gives "p36".
inline std::string PlayerPropertyKey(PlayerProperty prop) {
  std::string key = "p";
  key += std::to_string(static_cast<std::int32_t>(prop));
  return key;
}

}  // namespace net
