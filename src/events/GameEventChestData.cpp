/*
 * Works out how long a chest event still runs, keeps its introduced flag in the network
 * preferences under a per-event key, and finds the chest asset a configured path names.
 */
#include "src/events/GameEventChestData.h"

#include <string_view>

#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/time/TimeManager.h"

namespace events {

engine::TimeSpan GameEventChestData::GetTimeLeft() const {
  const engine::DateTime now = core::TimeManager::GetLocalTime();
  return now < startDate ? engine::TimeSpan::Zero : endDate - now;
}

std::string GameEventChestData::IsIntroducedKey() const {
  // Saved flags are found by this exact text, so a changed part leaves the earlier ones unread.
  return NETPREFS_KEY_POSTFIX_IS_INTRODUCED + eventName + std::to_string(eventNumber);
}

bool GameEventChestData::GetIsIntroduced() const { return backend::NetworkPrefs::GetInt(IsIntroducedKey(), 0) != 0; }

void GameEventChestData::SetIsIntroduced(bool introduced) const {
  backend::NetworkPrefs::SetInt(IsIntroducedKey(), introduced ? 1 : 0);
}

const core::Chest* GameEventChestData::FindChest(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // In "Chests/EventChest" the slash is at 6, so the name starts at 7; without a slash the whole
  // path is the name.
  return core::Chest::Get(slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1));
}

}  // namespace events
