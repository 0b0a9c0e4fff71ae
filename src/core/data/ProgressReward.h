#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/RewardEnums.h"
#include "src/core/data/Task.h"

namespace core {

class Item;

// One entry of a world's progress rewards, or an account level's reward.
struct ProgressReward {
  int ID = 0;  // unique over all worlds; 0 or below is left out of the new-map completion check
  ProgressRewardType rewardType = ProgressRewardType::empty;
  int gold = 0;
  int crystals = 0;
  std::string chest;  // chest asset name
  int worldNum = 0;
  int modeType = 0;  // game mode opened by a gameMode reward
  const core::Item* item = nullptr;
  int itemsCount = 0;
  std::string heroName;
  core::Task task;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("ID", &ProgressReward::ID),
        engine::Opt("rewardType", &ProgressReward::rewardType, ReadProgressRewardType),
        engine::Opt("gold", &ProgressReward::gold),
        engine::Opt("crystals", &ProgressReward::crystals),
        engine::Opt("chest", &ProgressReward::chest),
        engine::Opt("worldNum", &ProgressReward::worldNum),
        engine::Opt("modeType", &ProgressReward::modeType),
        engine::Opt("item", &ProgressReward::item, ReadItemRef),
        engine::Opt("itemsCount", &ProgressReward::itemsCount),
        engine::Opt("heroName", &ProgressReward::heroName),
        engine::Opt("task", &ProgressReward::task),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
