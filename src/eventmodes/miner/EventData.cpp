/*
 * Keeps one week's progress in memory, passes gameplay calls on to the board of the current level,
 * and turns the week into a JSON document and back. Opening cells, collecting gems and looking up
 * a gem go through GetCurrentData, so they have no effect when the index matches no level. Saving
 * writes the board of the current level alone; loading rebuilds the other levels from their
 * position relative to it. Loading works on a copy, which replaces this object only once the
 * document has been read to its end.
 */
#include "src/eventmodes/miner/EventData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/SavedValues.h"

namespace eventmodes::miner {

using core::TimeManager;

// The configuration is kept by pointer, here and in each level, so it must outlive this object and
// its copies.
EventData::EventData(const EventConfig& config)
    : pickaxes(config.pickaxesAtStart),
      shopData(config.shopConfig),
      packsData(config.minerPacksConfig),
      quests(config.questsConfig, config.icon),
      weeklyQuests(config.weeklyQuestsConfig, config.icon),
      config(&config) {
  eventType = events::GameEventType::miner_event;
  levelsData.reserve(config.levels.size());
  for (const EventLevelConfig& levelConfig : config.levels) levelsData.emplace_back(levelConfig, false);
}

// Success replaces both quest lists, so pointers taken earlier from GetAllQuests must be fetched
// again.
bool EventData::SetProgressData(const engine::Json& document) {
  // Read into a copy so that a document failing halfway leaves this week as it was.
  EventData restored = *this;
  try {
    restored.Read(engine::DataReader(document, kEventDataKey));
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("The stored miner week is not used: ") + error.what());
    return false;
  }
  *this = std::move(restored);
  return true;
}

// An absent key leaves the value the object already had. The daily reward fields are the
// exception.
void EventData::Read(const engine::DataReader& document) {
  if (!document.json().is_object()) document.Fail("expected an object");
  if (document.Has("pickaxes")) pickaxes = document.Required<int>("pickaxes");
  if (document.Has("packs")) packsData.Restore(document.Child("packs"));
  // Reset first, so that without these keys no earlier count or time survives the load.
  dailyRewardsData = DailyRewardsData{};
  if (document.Has("dailyRewards")) dailyRewardsData.rewardsCollected = document.Required<int>("dailyRewards");
  if (document.Has("dailyRewardTime")) dailyRewardsData.nextRewardTime = ReadUnixTime(document, "dailyRewardTime");
  if (document.Has("startShowed")) isStartEventShowed = document.Required<std::int64_t>("startShowed") == 1;
  if (document.Has("shopData")) shopData.Restore(document.Child("shopData"));
  // Must be read before levelData, which needs the index to know whose board was stored. With 5
  // levels, 0 to 4 pass and 5 fails.
  if (document.Has("levelNumber")) {
    level = document.Required<int>("levelNumber");
    if (level < 0 || level >= static_cast<int>(levelsData.size())) {
      document.Fail("levelNumber", "the week has " + std::to_string(levelsData.size()) + " levels");
    }
  }
  // With level 2 of 5, levels 0 and 1 come back claimed with no cells or gems, level 2 takes the
  // stored board, and levels 3 and 4 start unclaimed.
  if (document.Has("levelData")) {
    std::vector<EventLevelData> levels;
    levels.reserve(config->levels.size());
    for (std::size_t i = 0; i < config->levels.size(); ++i) {
      const int index = static_cast<int>(i);
      if (index == level) {
        levels.emplace_back(document.Child("levelData"), config->levels[i]);
      } else {
        levels.emplace_back(config->levels[i], index < level);
      }
    }
    levelsData = std::move(levels);
  }
  if (document.Has("quests")) quests.Restore(document.Child("quests"));
  if (document.Has("weeklyQuests")) weeklyQuests.Restore(document.Child("weeklyQuests"));
}

std::string EventData::GetJsonForSave() const {
  engine::Json json = engine::Json::object();
  json["pickaxes"] = pickaxes;
  json["packs"] = packsData.GetSaveData();
  json["dailyRewards"] = dailyRewardsData.rewardsCollected;
  json["dailyRewardTime"] = UnixTime(dailyRewardsData.nextRewardTime);
  json["startShowed"] = Flag(isStartEventShowed);
  json["shopData"] = shopData.GetSaveData();
  json["levelNumber"] = level;
  json["eventNumber"] = eventNumber;
  const EventLevelData* current = GetCurrentData();
  // An index without a level saves an empty object instead of reading through null.
  json["levelData"] = current ? current->GetSaveData() : engine::Json::object();
  json["quests"] = quests.GetSaveData();
  json["weeklyQuests"] = weeklyQuests.GetSaveData();
  return json.dump();
}

EventLevelData* EventData::GetCurrentData() {
  return level >= 0 && level < static_cast<int>(levelsData.size()) ? &levelsData[static_cast<std::size_t>(level)] : nullptr;
}

// The cast breaks no const promise: the other overload changes nothing, and the result is const
// again.
const EventLevelData* EventData::GetCurrentData() const { return const_cast<EventData*>(this)->GetCurrentData(); }

void EventData::OpenCell(int cellNumber) {
  if (EventLevelData* current = GetCurrentData()) current->AddOpenedCell(cellNumber);
}

void EventData::CollectGem(int gemNumber) {
  if (EventLevelData* current = GetCurrentData()) current->AddCollectedGem(gemNumber);
}

const GemConfig* EventData::GetGemConfig(int gemNumber) const {
  const EventLevelData* current = GetCurrentData();
  return current ? current->GetGemConfig(gemNumber) : nullptr;
}

void EventData::SetNextLevel(generator::RandomSource& random) {
  // The size is cast before 1 is subtracted, so an empty list gives -1 and returns; unsigned
  // arithmetic would wrap to a huge number. With 5 levels, index 3 moves on to 4 and index 4
  // stays.
  if (level >= static_cast<int>(levelsData.size()) - 1) return;
  level += 1;
  levelsData[static_cast<std::size_t>(level)].GenerateField(random);
}

// Stops at zero: taking 5 from 3 leaves 0.
void EventData::RemovePickaxes(int count) { pickaxes = std::max(0, pickaxes - count); }

// Needs both a reward left in the configured list and a local time strictly past nextRewardTime;
// at that exact moment the answer is still false.
bool EventData::CanCollectDailyReward() const {
  return dailyRewardsData.rewardsCollected < static_cast<int>(config->dailyRewardsConfig.dailyRewards.size()) &&
         dailyRewardsData.nextRewardTime < TimeManager::GetLocalTime();
}

// Negative once the reward time has passed.
engine::TimeSpan EventData::GetDailyRewardTimeRemains() const {
  return dailyRewardsData.nextRewardTime - TimeManager::GetLocalTime();
}

// The pointers lead into the two lists, so drawing or restoring quests invalidates them.
std::vector<events::QuestGameEventQuestData*> EventData::GetAllQuests() {
  std::vector<events::QuestGameEventQuestData*> all;
  all.reserve(quests.questsList.size() + weeklyQuests.questsList.size());
  for (auto& quest : quests.questsList) all.push_back(&quest);
  for (auto& quest : weeklyQuests.questsList) all.push_back(&quest);
  return all;
}

// Going from 2 to 1 leaves the next ads time alone; going from 1 to 0 sets it.
void EventData::OnAdsPackCollected() {
  if (packsData.adsCount > 0) packsData.adsCount -= 1;
  if (packsData.adsCount == 0) packsData.SetNextAdsTime();
}

}  // namespace eventmodes::miner
