/*
 * Turns the reward names found in authored data into enum values, with one name table per enum
 * handed to the shared name lookup.
 */
#include "src/core/data/RewardEnums.h"

#include "src/core/data/EnumNames.h"

namespace core {

RewardType ReadRewardType(const engine::DataReader& value) {
  // Each name stands at its enumerator's number, so "chest" at index 2 is RewardType::chest; keep
  // both in step.
  static constexpr std::array<std::string_view, 9> kRewardTypeNames{
      "gold", "crystals", "chest", "ingots", "hero", "heroSkin", "heroParts", "item", "pickaxes"};
  return ReadEnumByName<RewardType>(value, kRewardTypeNames);
}

ProgressRewardType ReadProgressRewardType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 8> kProgressRewardTypeNames{
      "empty", "resource", "newMap", "chest", "quests", "gameMode", "items", "hero"};
  return ReadEnumByName<ProgressRewardType>(value, kProgressRewardTypeNames);
}

}  // namespace core
