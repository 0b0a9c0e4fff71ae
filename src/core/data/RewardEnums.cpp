#include "src/core/data/RewardEnums.h"

#include "src/core/data/EnumNames.h"

namespace core {

RewardType ReadRewardType(const engine::DataReader& reader, std::string_view field) {
  static constexpr std::array<std::string_view, 9> kRewardTypeNames{
      "gold", "crystals", "chest", "ingots", "hero", "heroSkin", "heroParts", "item", "pickaxes"};
  return ReadEnumByName<RewardType>(reader, field, kRewardTypeNames);
}

ProgressRewardType ReadProgressRewardType(const engine::DataReader& reader, std::string_view field) {
  static constexpr std::array<std::string_view, 8> kProgressRewardTypeNames{
      "empty", "resource", "newMap", "chest", "quests", "gameMode", "items", "hero"};
  return ReadEnumByName<ProgressRewardType>(reader, field, kProgressRewardTypeNames);
}

}  // namespace core
