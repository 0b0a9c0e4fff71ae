#include "src/progression/QuestController.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/SeasonQuestEvents.h"

namespace progression {
namespace {

struct QuestRelayState {
  std::vector<int> updatedQuestsIDs;
};

std::vector<int>& UpdatedList() { return engine::ClientStatic<QuestRelayState>().updatedQuestsIDs; }

bool ParseSlot(std::string_view text, int& slot) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, slot);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

const std::vector<int>& QuestController::updatedQuestsIDs() { return UpdatedList(); }

void QuestController::LoadUpdatedQuests() {
  std::vector<int>& list = UpdatedList();
  list.clear();
  const std::string text = engine::DeviceSettings::GetString(UPDATED_QUESTS);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    int slot = 0;
    if (bar > start && ParseSlot(std::string_view(text).substr(start, bar - start), slot) &&
        std::find(list.begin(), list.end(), slot) == list.end()) {
      list.push_back(slot);
    }
    start = bar + 1;
  }
}

void QuestController::AddSeasonQuestProgress(SeasonQuestType type, int amount) {
  SeasonQuestProgressEventArgs progress{type, amount};
  core::GlobalEventManager::Get().GetEvent<SeasonQuestProgressEvent>().Publish(&progress);
}

void QuestController::SaveUpdatedQuestsData() {
  LoadUpdatedQuests();
  for (const int slot : UpdatedList()) {
    const std::string n = std::to_string(slot);
    engine::DateTime local;
    if (!engine::DateTime::TryParseExact(engine::DeviceSettings::GetString(QUEST_UPDATE_TIME + n), TIME_FORMAT, local)) {
      continue;
    }
    // a missing or unreadable generation time leaves MinValue, the earliest
    engine::DateTime server;
    engine::DateTime::TryParseExact(backend::NetworkPrefs::GetString(QUEST_UPDATE_TIME + n), TIME_FORMAT, server);
    if (local > server) {
      backend::NetworkPrefs::SetInt(QUEST_PROGRESS + n, engine::DeviceSettings::GetInt(QUEST_PROGRESS + n));
    }
  }
}

}  // namespace progression
