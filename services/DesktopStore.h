#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace services {

// Stand-in for the desktop game store: user statistics (the unlocked achievements of this client),
// friends and what they play, lobbies and the overlay's invite dialog. It keeps everything in
// memory and records every call, so tests and the headless game can see what was asked; a test
// sets the friends and raises the store's notices.
class DesktopStore {
 public:
  using UserId = std::uint64_t;
  struct Friend {
    UserId id = 0;
    std::string personaName;
    std::uint64_t playingAppId = 0;  // 0: not in a game
  };

  static DesktopStore& Get();

  // Whether the store API started; false until a test or the desktop build says so.
  bool IsInitialized() const { return initialized_; }
  void SetInitialized(bool initialized) { initialized_ = initialized; }
  std::uint64_t appId() const { return appId_; }
  // The signed-in user's name; empty while the store API has not started.
  std::string PersonaName() const { return initialized_ ? personaName_ : std::string(); }
  void SetPersonaName(std::string name) { personaName_ = std::move(name); }
  void SetAppId(std::uint64_t id) { appId_ = id; }

  void SetFriends(std::vector<Friend> friends) { friends_ = std::move(friends); }
  const std::vector<Friend>& friends() const { return friends_; }
  // Nullptr when the name is not a store friend.
  const Friend* FindFriend(const std::string& personaName) const;
  // The application the friend plays, 0 when none or when the id is no friend.
  std::uint64_t GetFriendGamePlayed(UserId id) const;

  // A user's large avatar as the store hands it out: its size (none while the store has not
  // loaded it) and its RGBA pixels, rows from the top.
  struct Avatar {
    bool sized = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
  };
  void SetLargeAvatar(UserId id, Avatar avatar) { avatars_[id] = std::move(avatar); }
  // False when the store cannot tell the size of the user's large avatar.
  bool GetLargeAvatarSize(UserId id, int& width, int& height) const;
  // The avatar's pixels, width * height * 4 bytes; false when they cannot be read.
  bool GetLargeAvatarRGBA(UserId id, std::vector<std::uint8_t>& rgba) const;

  // Store notices: the local user entered a lobby; a friend asks to join one.
  std::function<void(UserId lobbyId)> onLobbyEntered;
  std::function<void(UserId lobbyId, UserId friendId)> onGameLobbyJoinRequested;
  void RaiseLobbyEntered(UserId lobbyId);
  void RaiseGameLobbyJoinRequested(UserId lobbyId, UserId friendId);
  void ActivateGameOverlayInviteDialog(UserId lobbyId);
  const std::vector<UserId>& inviteDialogs() const { return inviteDialogs_; }

  void SetAchievement(const std::string& id);
  void StoreStats();
  bool GetAchievement(const std::string& id) const;
  // Resets every statistic, achievements included.
  void ResetAllStats();

  const std::vector<std::string>& unlockCalls() const { return unlockCalls_; }
  int storeCalls() const { return storeCalls_; }

 private:
  bool initialized_ = false;
  std::uint64_t appId_ = 0;
  std::string personaName_;
  std::vector<Friend> friends_;
  std::map<UserId, Avatar> avatars_;
  std::vector<UserId> inviteDialogs_;
  std::set<std::string> unlocked_;
  std::vector<std::string> unlockCalls_;
  int storeCalls_ = 0;
};

}  // namespace services
