/*
 * Turns one configuration entry and its saved progress into a complete event. Rewards and quests
 * are read in listed order and matched to the saved values by position, so reordering the
 * configuration moves progress to other quests. The availability of the quests is computed last,
 * from the finished data. Data errors end the reading of the whole entry and come out as a logged
 * null.
 */
#include "src/events/QuestsGameEventEntry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/Chest.h"
#include "src/events/EventEntryValues.h"
#include "src/events/GameEventQuestType.h"

namespace events {
namespace {

using engine::DataReader;

// A number of the saved value; anything but a 32-bit integer reads as 0.
int ProgressInt(const engine::Json& saved, const char* key) {
  if (!saved.is_object()) return 0;
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_number_integer()) return 0;
  // Read as 64 bits first, so a number beyond int is noticed by the range check instead of being
  // cut to some other value.
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

QuestsEventReward ReadQuestsReward(const DataReader& reward) {
  if (!reward.json().is_object()) reward.Fail("expected a reward object");
  QuestsEventReward out;
  // The first key found decides the kind: an entry with both "chest" and "gold" gives the chest.
  if (reward.Has("chest")) {
    out.chestName = reward.Required<std::string>("chest");
    out.chest = core::Chest::Get(out.chestName);
  } else if (reward.Has("gold")) {
    out.gold = RequiredInt(reward, "gold");
  } else if (reward.Has("ingots")) {
    out.ingots = RequiredInt(reward, "ingots");
  } else if (reward.Has("crystals")) {
    out.crystals = RequiredInt(reward, "crystals");
  } else if (reward.Has("hero")) {
    out.heroName = reward.Required<std::string>("hero");
  } else if (reward.Has("skinName")) {
    out.skinName = reward.Required<std::string>("skinName");
  } else {
    // The reward is still added, so the ones after it keep their index and the received count
    // still fits.
    engine::Log::Warning("Quests event: a reward at " + reward.json().dump() + " names no kind; it grants nothing");
  }
  out.points = RequiredInt(reward, "points");
  return out;
}

void ReadQuestsRewards(const DataReader& entry, int received, QuestsGameEventData& data) {
  const DataReader rewards = entry.Child("rewards");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    QuestsEventReward& reward = data.rewards.emplace_back(ReadQuestsReward(rewards.At(i)));
    // A saved count of 2 marks rewards 0 and 1. A count beyond the list marks them all.
    reward.isReceived = static_cast<int>(i) < received;
  }
}

// The saved entry of quest k, or null; a longer saved list's extra entries are never asked for.
const engine::Json* SavedQuestProgress(const engine::Json& saved, std::size_t k) {
  if (!saved.is_object()) return nullptr;
  const auto list = saved.find("quests");
  if (list == saved.end() || !list->is_array() || k >= list->size()) return nullptr;
  // Points into the saved value, so it holds only as long as that value lives and stays unchanged.
  return &(*list)[k];
}

void ReadQuestsQuest(const DataReader& quest, int day, const engine::Json& saved, QuestsGameEventData& data) {
  const std::string typeName = quest.Required<std::string>("questType");
  const std::optional<GameEventQuestType> type = FindGameEventQuestType(typeName);
  // The dereference of type below relies on Fail not returning. One unknown kind drops the whole
  // event, not just this quest.
  if (!type) quest.Child("questType").Fail("names no quest kind");
  // Held by pointer, so the configuration stays in place when the vector grows and the quest's
  // link to it remains good.
  auto& config = *data.questConfigs.emplace_back(std::make_unique<QuestGameEventQuestConfig>());
  config.questType = *type;
  config.questName = quest.Required<std::string>("name");
  config.value = RequiredInt(quest, "value");
  config.points = RequiredInt(quest, "points");
  // The two icons stay empty until SetCoinAndEventImagesToQuests fills them for all quests at
  // once.
  QuestGameEventQuestData& state = data.quests.emplace_back(config, std::string(), std::string());
  state.day = day;
  // The index runs on across the days: after three quests on day 0, the first of day 1 is number
  // 3. A saved value of 12 against a target of 10 becomes 10, which counts as reached because
  // claims ask for equality. The upper bound is kept at 0 or more because clamp needs its bounds
  // in order.
  if (const engine::Json* kept = SavedQuestProgress(saved, data.quests.size() - 1)) {
    // A target lowered since the save leaves the quest claimable rather than stuck past it.
    state.value = std::clamp(ProgressInt(*kept, "value"), 0, std::max(config.value, 0));
    state.isComplete = ProgressInt(*kept, "isComplete") == 1;
  }
}

void ReadQuestsDays(const DataReader& entry, const engine::Json& saved, QuestsGameEventData& data) {
  const DataReader days = entry.Child("days");
  for (std::size_t d = 0; d < days.size(); ++d) {
    const DataReader quests = days.At(d).Child("quests");
    // The position in the list is the day's number, so an empty day still counts and shifts the
    // ones after it.
    for (std::size_t q = 0; q < quests.size(); ++q) ReadQuestsQuest(quests.At(q), static_cast<int>(d), saved, data);
  }
}

std::shared_ptr<QuestsGameEventData> BuildQuestsEvent(const DataReader& entry, const engine::Json& saved, engine::DateTime now) {
  auto data = std::make_shared<QuestsGameEventData>();
  data->startDate = RequiredDate(entry, "statDate");
  data->endDate = RequiredDate(entry, "endDate");
  data->announcementDate = RequiredDate(entry, "announcementDate");
  data->eventNumber = RequiredInt(entry, "eventNumber");
  data->eventName = entry.Optional<std::string>("eventName", "");
  const std::string folder = entry.Optional<std::string>("folderName", "");
  data->questSlotBg = QuestsEventSprite(folder, "questSlot");
  // Without saved progress the count and the points read as 0, which is the state of a fresh
  // event.
  ReadQuestsRewards(entry, ProgressInt(saved, "rewardsReceived"), *data);
  data->points = ProgressInt(saved, "points");
  ReadQuestsDays(entry, saved, *data);
  // Must follow the reading of the days, as it writes to the quests that exist by then.
  data->SetCoinAndEventImagesToQuests(QuestsEventSprite(folder, "questCoin"), QuestsEventSprite(folder, "button"));
  // The same bounds as in AddEvent, start included and end excluded, so an event that becomes
  // current has its window art.
  if (data->startDate <= now && now < data->endDate) {
    data->coinImage = QuestsEventSprite(folder, "questCoin");
    data->questPanelBg = QuestsEventSprite(folder, "questPanelBg");
    data->heroImage = QuestsEventSprite(folder, "heroImage");
    data->titleTk = entry.Optional<std::string>("title", "");
  }
  // Needs the days and the completed marks of all quests, hence the last step.
  data->UpdateQuestAvailableState(now);
  return data;
}

}  // namespace

std::string QuestsEventSprite(const std::string& folder, const char* name) {
  // Without a folder the event has no art of its own.
  return folder.empty() ? std::string() : "Chests/GameEventChest/" + folder + "/" + name;
}

std::shared_ptr<QuestsGameEventData> ReadQuestsGameEventEntry(const engine::Json& entry, const engine::Json& saved,
                                                              engine::DateTime now) {
  // Only data errors are caught, so one bad entry costs that event alone; other exceptions pass on
  // to the caller.
  try {
    return BuildQuestsEvent(DataReader(entry, "events configuration", "quests_event"), saved, now);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Quests event entry skipped: ") + error.what());
    return nullptr;
  }
}

}  // namespace events
