#include "src/social/FriendListController.h"

#include "engine/Singleton.h"

namespace social {

std::optional<FriendListController::SteamIds> FriendListController::GetPlayersSteamId(
    const std::vector<std::string>& names) {
  SteamIds ids;
  for (const std::string& name : names) {
    const services::DesktopStore::Friend* storeFriend = services::DesktopStore::Get().FindFriend(name);
    if (!storeFriend) {
      std::erase(friends_, name);
      return std::nullopt;
    }
    ids.emplace_back(name, storeFriend->id);
  }
  return ids;
}

}  // namespace social
