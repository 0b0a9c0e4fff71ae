/*
 * Hooks two desktop-store callbacks on start and empties them on destroy, with registered_
 * recording whether they were set. An entered lobby's id is stored for the overlay's invite
 * dialog, while a join request ends as one line of text.
 */
#include "src/net/party/SteamFriendsInvite.h"

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace net {

void SteamFriendsInvite::Start() {
  services::DesktopStore& store = services::DesktopStore::Get();
  if (!store.IsInitialized()) return;
  // The callback captures this, so it must not outlive the component; OnDestroy empties it.
  store.onLobbyEntered = [this](services::DesktopStore::UserId lobby) { OnLobbyEntered(lobby); };
  store.onGameLobbyJoinRequested = [this](services::DesktopStore::UserId lobby, services::DesktopStore::UserId user) {
    OnGameLobbyJoinRequested(lobby, user);
  };
  registered_ = true;
}

void SteamFriendsInvite::OnDestroy() {
  // A component that found the store uninitialized hooked nothing, so it has nothing to empty.
  if (!registered_) return;
  services::DesktopStore& store = services::DesktopStore::Get();
  store.onLobbyEntered = {};
  store.onGameLobbyJoinRequested = {};
}

void SteamFriendsInvite::OnLobbyEntered(services::DesktopStore::UserId lobbyId) {
  if (!services::DesktopStore::Get().IsInitialized()) return;
  steamLobbyId_ = lobbyId;
  engine::Log::Info("Entered store lobby " + std::to_string(lobbyId));
}

void SteamFriendsInvite::OnGameLobbyJoinRequested(services::DesktopStore::UserId lobbyId,
                                                  services::DesktopStore::UserId friendId) {
  // Lobby 7 and friend 9 give "333 7 9".
  const std::string line = "333 " + std::to_string(lobbyId) + " " + std::to_string(friendId);
  engine::Log::Info(line);
  if (consoleOutput_) consoleOutput_(line);
}

void SteamFriendsInvite::InviteFriend() const { services::DesktopStore::Get().ActivateGameOverlayInviteDialog(steamLobbyId_); }

}  // namespace net
