#pragma once
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/EventLevelData.h"
#include "src/eventmodes/miner/EventQuests.h"
#include "src/eventmodes/miner/PickaxesData.h"
#include "src/eventmodes/miner/generator/RandomSource.h"
#include "src/events/GameEventData.h"

namespace eventmodes::miner {

// One week of the board, stored whole as "miner_event_data".
struct EventData final : events::GameEventData {
  static constexpr const char* kEventDataKey = "miner_event_data";

  // A fresh week: every level open and empty, pickaxes of the start, gifts and quests not drawn.
  explicit EventData(const EventConfig& config);

  int pickaxes = 0;
  int level = 0;  // index into levelsData
  bool isStartEventShowed = false;
  PickaxesShopData shopData;
  PacksData packsData;
  std::vector<EventLevelData> levelsData;  // one per configured level
  DailyRewardsData dailyRewardsData;
  EventQuests quests;
  EventQuests weeklyQuests;
  const EventConfig* config = nullptr;  // not owned
  int PickaxesAnimation = 0;  // pickaxe icons still flying; not saved

  // Restores a stored week of this configuration. A document that cannot be read whole (a key
  // missing, a wrong type, a level past the configured ones, a gem the level lacks, a cell off the
  // board) changes nothing: logged, false.
  bool SetProgressData(const engine::Json& document);
  // The document, keys in their fixed order.
  std::string GetJsonForSave() const;

  // nullptr when level is past the configured levels.
  EventLevelData* GetCurrentData();
  const EventLevelData* GetCurrentData() const;
  void OpenCell(int cellNumber);
  void CollectGem(int gemNumber);
  const GemConfig* GetGemConfig(int gemNumber) const;
  // To the next level and lays out its board; at the last level nothing changes.
  void SetNextLevel(generator::RandomSource& random);
  void AddPickaxes(int count) { pickaxes += count; }
  void RemovePickaxes(int count);
  void StartEventShowed() { isStartEventShowed = true; }
  bool CanCollectDailyReward() const;
  void OnDailyRewardCollected() { dailyRewardsData.AddCollectedRewards(); }
  engine::TimeSpan GetDailyRewardTimeRemains() const;
  // The daily quests, then the weekly ones.
  std::vector<events::QuestGameEventQuestData*> GetAllQuests();
  void OnAdsPackCollected();
  void OnPackPurchased(int packNumber) { packsData.SetPurchased(packNumber); }

 private:
  void Read(const engine::DataReader& document);
};

}  // namespace eventmodes::miner
