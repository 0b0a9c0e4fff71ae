#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/RewardEnums.h"

namespace core {

class Item;

// One reward the shop's free-reward slot may offer.
struct FreeReward {
  RewardType rewardType = RewardType::gold;
  const core::Item* item = nullptr;
  int count = 0;
  std::string rewardName;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("rewardType", &FreeReward::rewardType, ReadRewardType),
        engine::Opt("item", &FreeReward::item, ReadItemRef),
        engine::Req("count", &FreeReward::count),
        engine::Opt("rewardName", &FreeReward::rewardName),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
