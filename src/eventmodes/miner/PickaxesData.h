#pragma once
#include <vector>

#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/eventmodes/miner/RewardsConfig.h"

namespace eventmodes::miner {

// Single pickaxes for crystals or adverts.
struct PickaxesShopData {
  int ADcount = 0;
  engine::DateTime ADRefreshTime = engine::DateTime::MinValue;  // UTC
  const PickaxesShopConfig* config = nullptr;  // not owned

  explicit PickaxesShopData(const PickaxesShopConfig& config) : ADcount(config.AD_count), config(&config) {}

  // The adverts come back once they ran out and their refresh time has passed.
  void RefreshAdCount();
  engine::TimeSpan GetTimeRemains() const;
  engine::Json GetSaveData() const;
  // "ADcount" is required, "ADRefreshTime" read when present.
  void Restore(const engine::DataReader& record);
};

// The pickaxe packs.
struct PacksData {
  int adsCount = 0;
  engine::DateTime nextAds = engine::DateTime::MinValue;  // UTC
  std::vector<int> purchasedPacks;  // pack numbers, in purchase order
  const MinerPacksConfig* config = nullptr;  // not owned

  explicit PacksData(const MinerPacksConfig& config) : config(&config) { ResetAdsCount(); }

  // The advert count of the configured advert packs (the last one wins); unchanged without one.
  void ResetAdsCount();
  void Update();
  void SetNextAdsTime();
  engine::TimeSpan GetAdsTimeRemains() const;
  void SetPurchased(int packNumber) { purchasedPacks.push_back(packNumber); }
  bool IsPackPurchased(int packNumber) const;
  engine::Json GetSaveData() const;
  // "adsCount" and "adsTime" are required; a passed "adsTime" resets the count.
  void Restore(const engine::DataReader& record);
};

// The daily gifts.
struct DailyRewardsData {
  int rewardsCollected = 0;  // the next day to collect has this index
  engine::DateTime nextRewardTime = engine::DateTime::MinValue;  // local wall clock

  // One more day collected; the next one at the next local 1:00.
  void AddCollectedRewards();
};

}  // namespace eventmodes::miner
