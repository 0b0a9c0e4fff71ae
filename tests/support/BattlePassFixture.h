/*
 * Gives tests a small battle-pass document, parsed from text at each call, so a caller may change
 * its copy freely.
 */
#pragma once
#include "engine/Json.h"

namespace testing_support {

// Two explorer tiers of 30 tokens and a bonus of 100, each tier paying a little gold.
inline engine::Json TwoTierPassesData() {
  // The six gold amounts all differ (1, 2, 5, 6, 7 and 8), so a single payment tells which reward
  // it came from: 7 is the free reward of the second tier.
  return engine::Json::parse(R"({
    "chestsNames": ["SilverChest", "GoldChest", "GoldTokensChest"],
    "randomItemIcons": {"randonEpicWeaponImageName": "EW", "randonEpicChestImageName": "EC", "randonEpicNeckImageName": "EN",
      "randonEpicRingImageName": "ER", "randomEpicEarringImageName": "EE", "randonRareWeaponImageName": "RW",
      "randonRareChestImageName": "RC", "randonRareNeckImageName": "RN", "randonRareRingImageName": "RR",
      "randomRareEarringImageName": "RE"},
    "infinityReward": {"tokensCost": 100, "freeReward": {"gold": 1}, "battlepassReward": {"gold": 2}},
    "explorerPassRewards": [
      {"tokensCost": 30, "freeReward": {"gold": 5}, "battlepassReward": {"gold": 6}},
      {"tokensCost": 30, "freeReward": {"gold": 7}, "battlepassReward": {"gold": 8}}]
  })");
}

}  // namespace testing_support
