#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class DataReader;
}

namespace core {

enum class RewardType : std::int32_t {
  gold = 0, crystals = 1, chest = 2, ingots = 3, hero = 4, heroSkin = 5, heroParts = 6, item = 7, pickaxes = 8,
};
enum class ProgressRewardType : std::int32_t {
  empty = 0, resource = 1, newMap = 2, chest = 3, quests = 4, gameMode = 5, items = 6, hero = 7,
};

// Authored by member name; an unknown name fails the file.
RewardType ReadRewardType(const engine::DataReader& value);
ProgressRewardType ReadProgressRewardType(const engine::DataReader& value);

}  // namespace core
