#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "services/DesktopStore.h"

namespace net {

// Desktop-store invites: remembers the store lobby the local user entered and opens the store
// overlay's invite dialog for it; a friend's join request is only written to the logs.
class SteamFriendsInvite final : public engine::Component {
 public:
  // Where a join request is written beside the engine log (the developer console's output).
  void set_consoleOutput(std::function<void(const std::string&)> output) { consoleOutput_ = std::move(output); }

  // Asks whether the store API started and, when it did, registers for its two notices.
  void Start() override;
  void OnDestroy() override;
  void OnLobbyEntered(services::DesktopStore::UserId lobbyId);
  void OnGameLobbyJoinRequested(services::DesktopStore::UserId lobbyId, services::DesktopStore::UserId friendId);
  void InviteFriend() const;

  services::DesktopStore::UserId steamLobbyId() const { return steamLobbyId_; }

 private:
  std::function<void(const std::string&)> consoleOutput_;
  services::DesktopStore::UserId steamLobbyId_ = 0;
  bool registered_ = false;
};

}  // namespace net
