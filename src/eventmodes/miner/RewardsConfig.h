#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "src/items/Reward.h"

namespace eventmodes::miner {

// A reward of the board: its kind, count and, for a chest, the chest's name. Fails the file when a
// chest names none or a count is negative.
items::Reward ReadReward(const engine::DataReader& value);

// One reward as configured and shown in a gift, pack or level slot.
struct DailyReward {
  items::Reward reward;
  std::string icon;
  engine::Vector2 iconPosition{0.0f, 0.0f};
  float iconScale = 1.0f;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("reward", &DailyReward::reward, ReadReward),
        engine::Req("icon", &DailyReward::icon),
        engine::Opt("iconPosition", &DailyReward::iconPosition),
        engine::Opt("iconScale", &DailyReward::iconScale),
    };
  }
};

// The count of the first pickaxes reward; 0 without one.
int GetPickaxes(const std::vector<DailyReward>& rewards);

// One gift day.
struct DailyRewards {
  std::vector<DailyReward> rewards;

  int GetPickaxes() const { return miner::GetPickaxes(rewards); }

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("rewards", &DailyRewards::rewards)}; }
};

struct DailyRewardsConfig {
  std::vector<DailyRewards> dailyRewards;  // one per gift day, in order

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("dailyRewards", &DailyRewardsConfig::dailyRewards)}; }
};

// A pickaxe pack: an advert pack (adsCount > 0) or a store pack (a non-empty iapID, sold at price).
struct RewardsPack {
  int adsCount = 0;
  std::string iapID;
  std::string price;  // the store stand-in's price text
  std::vector<DailyReward> rewards;

  int GetPickaxes() const { return miner::GetPickaxes(rewards); }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("adsCount", &RewardsPack::adsCount),
        engine::Opt("iapID", &RewardsPack::iapID),
        engine::Opt("price", &RewardsPack::price),
        engine::Req("rewards", &RewardsPack::rewards),
    };
  }
  void AfterRead(const engine::DataReader& reader) const;
};

struct MinerPacksConfig {
  std::vector<RewardsPack> packs;  // index = pack number

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("packs", &MinerPacksConfig::packs)}; }
};

// The single-pickaxe shop.
struct PickaxesShopConfig {
  int crystalsPrice = 0;
  int pickaxesForCrystals = 1;
  int AD_count = 0;
  int AD_RefreshTime = 0;  // authored; not used by the event

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("crystalsPrice", &PickaxesShopConfig::crystalsPrice),
        engine::Opt("pickaxesForCrystals", &PickaxesShopConfig::pickaxesForCrystals),
        engine::Req("AD_count", &PickaxesShopConfig::AD_count),
        engine::Opt("AD_RefreshTime", &PickaxesShopConfig::AD_RefreshTime),
    };
  }
};

}  // namespace eventmodes::miner
