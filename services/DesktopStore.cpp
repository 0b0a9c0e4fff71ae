/*
 * Answers store calls from plain in-memory state: queries read back what the setters put in, and
 * requests are logged or counted for later inspection. The Raise methods pass a notice straight to
 * its callback, within the call, and do nothing when no callback is set.
 */
#include "services/DesktopStore.h"

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

DesktopStore& DesktopStore::Get() { return engine::ClientStatic<DesktopStore>(); }

void DesktopStore::SetAchievement(const std::string& id) {
  engine::Log::Info("[DesktopStore] SetAchievement " + id);
  // The set drops repeats while the call list keeps them: unlocking "a" twice leaves one entry
  // here and two in unlockCalls_.
  unlocked_.insert(id);
  unlockCalls_.push_back(id);
}

void DesktopStore::StoreStats() { ++storeCalls_; }

bool DesktopStore::GetAchievement(const std::string& id) const { return unlocked_.contains(id); }

void DesktopStore::ResetAllStats() {
  engine::Log::Info("[DesktopStore] ResetAllStats");
  unlocked_.clear();
}

// The pointer goes into friends_, so it must not be used after SetFriends has replaced the list.
const DesktopStore::Friend* DesktopStore::FindFriend(const std::string& personaName) const {
  for (const Friend& f : friends_) {
    if (f.personaName == personaName) return &f;
  }
  return nullptr;
}

std::uint64_t DesktopStore::GetFriendGamePlayed(UserId id) const {
  for (const Friend& f : friends_) {
    if (f.id == id) return f.playingAppId;
  }
  return 0;
}

bool DesktopStore::GetLargeAvatarSize(UserId id, int& width, int& height) const {
  const auto found = avatars_.find(id);
  if (found == avatars_.end() || !found->second.sized) return false;
  width = found->second.width;
  height = found->second.height;
  return true;
}

bool DesktopStore::GetLargeAvatarRGBA(UserId id, std::vector<std::uint8_t>& rgba) const {
  const auto found = avatars_.find(id);
  if (found == avatars_.end() || !found->second.sized) return false;
  const Avatar& avatar = found->second;
  // Widened before multiplying, so large sizes don't overflow int; 64 by 64 needs 16384 bytes. A
  // negative side gives a meaningless size here and is refused next.
  const std::size_t size = static_cast<std::size_t>(avatar.width) * static_cast<std::size_t>(avatar.height) * 4;
  if (avatar.width <= 0 || avatar.height <= 0 || avatar.rgba.size() != size) return false;
  rgba = avatar.rgba;
  return true;
}

void DesktopStore::RaiseLobbyEntered(UserId lobbyId) {
  if (onLobbyEntered) onLobbyEntered(lobbyId);
}

void DesktopStore::RaiseGameLobbyJoinRequested(UserId lobbyId, UserId friendId) {
  if (onGameLobbyJoinRequested) onGameLobbyJoinRequested(lobbyId, friendId);
}

void DesktopStore::ActivateGameOverlayInviteDialog(UserId lobbyId) {
  engine::Log::Info("[DesktopStore] ActivateGameOverlayInviteDialog " + std::to_string(lobbyId));
  inviteDialogs_.push_back(lobbyId);
}

}  // namespace services
