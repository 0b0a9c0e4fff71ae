/*
 * Copies the desktop store's friend list into name and id lookups, and gathers avatars and
 * presence for it. LoadFriends fills the lists and asks for the pictures missing from the cache;
 * an avatar without a usable size goes to a retry map that one coroutine works off. A picture is
 * kept under the friend's name and registered as a live texture, so the two must be removed
 * together. UpdateList rebuilds the presence map separately, from the friends last loaded.
 */
#include "src/social/FriendListController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace social {

FriendListController* FriendListController::Get() { return engine::Singleton<FriendListController>::Get(); }

void FriendListController::OnDestroy() { DropAvatars(); }

void FriendListController::DropAvatars() {
  // Textures go first, since their names are derived from the map's keys.
  for (const auto& [name, picture] : friendsIcons_) engine::LiveTextures::Remove(AvatarTextureName(name));
  friendsIcons_.clear();
}

bool FriendListController::IsFriendExist(const std::string& name) const {
  return std::find(friends_.begin(), friends_.end(), name) != friends_.end();
}

std::optional<FriendListController::SteamIds> FriendListController::GetPlayersSteamId(
    const std::vector<std::string>& names) {
  SteamIds ids;
  for (const std::string& name : names) {
    const services::DesktopStore::Friend* storeFriend = services::DesktopStore::Get().FindFriend(name);
    if (!storeFriend) {
      std::erase(friends_, name);
      std::erase(friendsList_, name);
      return std::nullopt;
    }
    ids.emplace_back(name, storeFriend->id);
  }
  return ids;
}

std::optional<std::string> FriendListController::GetPlayerName(services::DesktopStore::UserId id) const {
  const auto found = steamFriends_.find(id);
  if (found == steamFriends_.end()) return std::nullopt;
  return found->second;
}

void FriendListController::LoadFriends() {
  friends_.clear();
  friendsSteamId_.clear();
  steamFriends_.clear();
  friendsList_.clear();
  for (const services::DesktopStore::Friend& storeFriend : services::DesktopStore::Get().friends()) {
    friends_.push_back(storeFriend.personaName);
    friendsSteamId_.push_back(storeFriend.id);
    steamFriends_[storeFriend.id] = storeFriend.personaName;
    friendsList_.push_back(storeFriend.personaName);
  }
  // Avatars fetched on an earlier hub visit are kept.
  for (const auto& [id, name] : steamFriends_) {
    if (!friendsIcons_.contains(name)) GetOwnerPlayerIcon(id, name);
  }
}

void FriendListController::GetOwnerPlayerIcon(services::DesktopStore::UserId id, const std::string& name) {
  if (GetPlayerIconFromSteam(id, name)) return;
  // Logged once; the retries stay quiet.
  engine::Log::Warning("Couldn't get avatar.");
  tryAgainList_[id] = name;
  // A set handle means the loop is already running, so later failures join its map instead of
  // starting a second loop.
  if (!retrying_) retrying_ = StartCoroutine(TryToGetIcons());
}

bool FriendListController::GetPlayerIconFromSteam(services::DesktopStore::UserId id, const std::string& name) {
  const services::DesktopStore& store = services::DesktopStore::Get();
  int width = 0;
  int height = 0;
  if (!store.GetLargeAvatarSize(id, width, height) || width <= 0 || height <= 0) return false;
  std::vector<std::uint8_t> rgba;
  if (!store.GetLargeAvatarRGBA(id, rgba)) return true;
  // The store's rows come from the top, as a picture's do.
  const auto [at, added] = friendsIcons_.try_emplace(name, engine::Picture{width, height, std::move(rgba)});
  // try_emplace leaves a picture already stored under this name in place, and the texture is then
  // not set again.
  if (added) engine::LiveTextures::Set(AvatarTextureName(name), at->second);
  return true;
}

engine::Routine FriendListController::TryToGetIcons() {
  while (!tryAgainList_.empty()) {
    co_await engine::WaitForSeconds{kAvatarRetrySeconds};
    // Entries whose fetch now reports true leave the map; the rest wait another round. The
    // predicate changes friendsIcons_, not the map being erased from.
    std::erase_if(tryAgainList_, [this](const auto& entry) { return GetPlayerIconFromSteam(entry.first, entry.second); });
  }
  // Emptying the handle lets the next failed avatar start a new loop.
  retrying_ = {};
}

void FriendListController::UpdateList() {
  // Building a new map and moving it in drops friends who have stopped playing.
  Presence presence;
  for (const auto& [id, name] : steamFriends_) {
    if (!IsPlayingThisGame(id)) continue;
    engine::Log::Info("Friend: " + name + " now plays this game");
    presence[name] = GameStatus::inLobby;
  }
  onlinePlayers_ = std::move(presence);
}

bool FriendListController::IsPlayingThisGame(services::DesktopStore::UserId id) {
  const services::DesktopStore& store = services::DesktopStore::Get();
  const std::uint64_t playing = store.GetFriendGamePlayed(id);
  // The zero test keeps an id of 0 from matching an application id of 0.
  return playing != 0 && playing == store.appId();
}

const engine::Picture* FriendListController::GetUserAvavtar(const std::string& name) const {
  const auto found = friendsIcons_.find(name);
  return found == friendsIcons_.end() ? nullptr : &found->second;
}

}  // namespace social
