/*
 * Relays quest progress from the device's settings to the account's store and keeps the "|"-joined
 * lists of quests that have changed. Plain quests go by slot and season quests by ID, but both
 * take the same path: a change is listed on the device, its progress is copied when the device's
 * time stamp is later than the account's, and a reset drops the list with its start values. The
 * lists exist twice, in QuestState and in DeviceSettings. The relay reloads the QuestState list
 * from the device before it copies, so changes from an earlier run are covered too.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestState.h"
#include "src/progression/quests/SeasonQuestsConfig.h"

namespace progression {
namespace {

using Keys = QuestSlotKeys;

// The whole token has to be a number: "12" parses, while "12a", " 12" and a value too big for an
// int are refused.
bool ParseSlot(std::string_view text, int& slot) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, slot);
  return ec == std::errc{} && ptr == end;
}

constexpr const char* kUpdatedSeasonQuests = "UpdatedSeasonQuests";
constexpr const char* kSeasonUpdateTime = "SeasonQuestData_Update_Time";

// The distinct numbers of a "|"-joined device-local list, in order.
std::vector<int> ParseUpdatedList(const char* key = QuestController::UPDATED_QUESTS) {
  std::vector<int> list;
  const std::string text = engine::DeviceSettings::GetString(key);
  std::size_t start = 0;
  while (start <= text.size()) {
    // The last entry has no bar after it, so the end of the text stands in for one. "3|x|3|7"
    // splits into 3, x, 3 and 7, and the list comes out as 3, 7.
    const std::size_t bar = std::min(text.find('|', start), text.size());
    int slot = 0;
    if (bar > start && ParseSlot(std::string_view(text).substr(start, bar - start), slot) &&
        std::find(list.begin(), list.end(), slot) == list.end()) {
      list.push_back(slot);
    }
    start = bar + 1;
  }
  return list;
}

}  // namespace

const std::vector<int>& QuestController::updatedQuestsIDs() { return Quests().updatedQuestsIDs; }

void QuestController::LoadUpdatedQuests() { Quests().updatedQuestsIDs = ParseUpdatedList(); }

void QuestController::SaveUpdatedQuest(int slot) {
  std::vector<int>& list = Quests().updatedQuestsIDs;
  if (std::find(list.begin(), list.end(), slot) != list.end()) return;
  list.push_back(slot);
  // The device text can hold slots that the memory list lacks, so it is checked by itself and
  // extended, not rebuilt: slot 5 turns "3|7" into "3|7|5".
  const std::vector<int> stored = ParseUpdatedList();
  if (std::find(stored.begin(), stored.end(), slot) != stored.end()) return;
  std::string text = engine::DeviceSettings::GetString(UPDATED_QUESTS);
  text += text.empty() ? std::to_string(slot) : "|" + std::to_string(slot);
  engine::DeviceSettings::SetString(UPDATED_QUESTS, text);
}

void QuestController::SaveUpdatedQuestsData() {
  LoadUpdatedQuests();
  for (const int slot : Quests().updatedQuestsIDs) {
    if (!Keys::HasSlot(slot)) continue;
    engine::DateTime local;
    // Without a readable device time there is nothing to compare, and the account's progress stays
    // as it is.
    if (!engine::DateTime::TryParseExact(engine::DeviceSettings::GetString(Keys::Of(Keys::updateTime, slot)),
                                         TIME_FORMAT, local)) {
      continue;
    }
    // a missing or unreadable generation time leaves MinValue, the earliest
    engine::DateTime server;
    engine::DateTime::TryParseExact(backend::NetworkPrefs::GetString(Keys::Of(Keys::updateTime, slot)), TIME_FORMAT,
                                    server);
    // Equal times copy nothing; the device has to be strictly later.
    if (local > server) {
      backend::NetworkPrefs::SetInt(Keys::Of(Keys::progress, slot),
                                    engine::DeviceSettings::GetInt(Keys::Of(Keys::progress, slot)));
    }
  }
}

std::vector<int> QuestController::GetUpdatedQuests() {
  std::vector<int> slots = ParseUpdatedList();
  const int count = static_cast<int>(Quests().questData.size());
  // The stored text is not tied to the current quest count, so slots outside questData are dropped
  // here. With three quests, slots 0 to 2 stay.
  std::erase_if(slots, [count](int slot) { return slot < 0 || slot >= count; });
  return slots;
}

int QuestController::GetQuestProgressStartValue(int slot) {
  return Keys::HasSlot(slot) ? engine::DeviceSettings::GetInt(Keys::Of(Keys::progressStartValue, slot)) : 0;
}

void QuestController::ResetUpdatedQuests() {
  std::vector<int>& list = Quests().updatedQuestsIDs;
  // The start values are found through the list, so they have to go before it is cleared.
  for (const int slot : list) {
    if (Keys::HasSlot(slot)) engine::DeviceSettings::DeleteKey(Keys::Of(Keys::progressStartValue, slot));
  }
  list.clear();
  engine::DeviceSettings::SetString(UPDATED_QUESTS, "");
}

void QuestController::LoadUpdatedSeasonQuests() { Quests().updatedSeasonQuestsIDs = ParseUpdatedList(kUpdatedSeasonQuests); }

void QuestController::SaveUpdatedSeasonQuestsData() {
  engine::DateTime local;
  if (!engine::DateTime::TryParseExact(engine::DeviceSettings::GetString(kSeasonUpdateTime), TIME_FORMAT, local)) return;
  engine::DateTime server;
  engine::DateTime::TryParseExact(backend::NetworkPrefs::GetString(kSeasonUpdateTime), TIME_FORMAT, server);
  if (!(local > server)) return;
  LoadUpdatedSeasonQuests();
  for (const int id : Quests().updatedSeasonQuestsIDs) {
    // The device key carries the bare ID, while SaveSeasonQuestProgress adds the season number to
    // the account's key. That call can also stamp the account's time, so the two times are
    // compared once, before the loop.
    SaveSeasonQuestProgress(id, engine::DeviceSettings::GetInt("SeasonQuestData_Progress_" + std::to_string(id)));
  }
}

std::vector<int> QuestController::GetUpdatedSeasonQuests() {
  std::vector<int> ids = ParseUpdatedList(kUpdatedSeasonQuests);
  const QuestState& state = Quests();
  // A record past its last tier has no target to show.
  std::erase_if(ids, [&state](int id) {
    const auto it = std::find_if(state.seasonQuestData.begin(), state.seasonQuestData.end(),
                                 [id](const SeasonQuestData& q) { return q.ID == id; });
    const SeasonQuestConfig* config = state.seasonQuestsConfigs ? state.seasonQuestsConfigs->GetConfig(id) : nullptr;
    return it == state.seasonQuestData.end() || !config || it->tier >= static_cast<int>(config->tiers.size());
  });
  return ids;
}

int QuestController::GetSeasonProgressStartValue(int ID) {
  return engine::DeviceSettings::GetInt("SeasonQuestData_Progress_Start_Value_" + std::to_string(ID));
}

void QuestController::ResetUpdatedSeasonQuests() {
  std::vector<int>& list = Quests().updatedSeasonQuestsIDs;
  for (const int id : list) engine::DeviceSettings::DeleteKey("SeasonQuestData_Progress_Start_Value_" + std::to_string(id));
  list.clear();
  engine::DeviceSettings::SetString(kUpdatedSeasonQuests, "");
}

}  // namespace progression
