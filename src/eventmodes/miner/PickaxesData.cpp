/*
 * Keeps the advert counters, refill times, purchased packs and daily gift progress, and converts
 * the shop and pack data to and from JSON. Advert counts refill from the config when their time
 * has passed, checked against the UTC clock. Nothing refills by itself: RefreshAdCount, Update or
 * Restore has to be called.
 */
#include "src/eventmodes/miner/PickaxesData.h"

#include <algorithm>

#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/SavedValues.h"

namespace eventmodes::miner {

using core::TimeManager;

void PickaxesShopData::RefreshAdCount() {
  // Views that are left are never topped up: at 1 the count stays 1 even after the refresh time,
  // and at 0 it returns to AD_count.
  if (ADcount == 0 && TimeManager::GetUtcNow() > ADRefreshTime) ADcount = config->AD_count;
}

// Negative once the refresh time has passed, so callers that display it must clamp it.
engine::TimeSpan PickaxesShopData::GetTimeRemains() const { return ADRefreshTime - TimeManager::GetUtcNow(); }

engine::Json PickaxesShopData::GetSaveData() const {
  engine::Json json = engine::Json::object();
  json["ADcount"] = ADcount;
  json["ADRefreshTime"] = UnixTime(ADRefreshTime);
  return json;
}

void PickaxesShopData::Restore(const engine::DataReader& record) {
  ADcount = record.Required<int>("ADcount");
  if (record.Has("ADRefreshTime")) ADRefreshTime = ReadUnixTime(record, "ADRefreshTime");
  // Adverts that came back while the game was closed are granted at load. With no saved time,
  // ADRefreshTime keeps its earlier value.
  RefreshAdCount();
}

void PacksData::ResetAdsCount() {
  for (const RewardsPack& pack : config->packs) {
    if (pack.adsCount > 0) adsCount = pack.adsCount;
  }
}

void PacksData::Update() {
  if (adsCount == 0 && nextAds < TimeManager::GetUtcNow()) ResetAdsCount();
}

void PacksData::SetNextAdsTime() { nextAds = TimeManager::GetUtcNow().AddDays(1); }

engine::TimeSpan PacksData::GetAdsTimeRemains() const { return nextAds - TimeManager::GetUtcNow(); }

bool PacksData::IsPackPurchased(int packNumber) const {
  return std::find(purchasedPacks.begin(), purchasedPacks.end(), packNumber) != purchasedPacks.end();
}

engine::Json PacksData::GetSaveData() const {
  engine::Json json = engine::Json::object();
  json["adsCount"] = adsCount;
  json["adsTime"] = UnixTime(nextAds);
  // Restore reads this exact key, so the spelling must match there and in existing saves, or the
  // purchases are not found.
  json["parchasedPacks"] = engine::Json(purchasedPacks);
  return json;
}

void PacksData::Restore(const engine::DataReader& record) {
  adsCount = record.Required<int>("adsCount");
  nextAds = ReadUnixTime(record, "adsTime");
  // Unlike Update, this does not wait for the count to reach 0: a saved count of 1 is also
  // replaced once the time has passed.
  if (nextAds < TimeManager::GetUtcNow()) ResetAdsCount();
  if (record.Has("parchasedPacks")) {
    for (const int pack : record.Required<std::vector<int>>("parchasedPacks")) purchasedPacks.push_back(pack);
  }
}

void DailyRewardsData::AddCollectedRewards() {
  rewardsCollected += 1;
  nextRewardTime = TimeManager::Get1AM();
}

}  // namespace eventmodes::miner
