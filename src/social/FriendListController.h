#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/render/Picture.h"
#include "services/DesktopStore.h"

namespace social {

// The desktop store's friends, kept across scene loads: their names and store ids, their avatars,
// and who of them plays this application now.
class FriendListController final : public engine::Component {
 public:
  enum class GameStatus { unknown = 0, inLobby = 1, inGame = 2 };
  using SteamIds = std::vector<std::pair<std::string, services::DesktopStore::UserId>>;
  using Presence = std::map<std::string, GameStatus>;
  // Avatars the store could not size yet are asked again this often.
  static constexpr float kAvatarRetrySeconds = 1.0f;

  // The kept registry; null before the start-up made it.
  static FriendListController* Get();

  void OnDestroy() override;

  const std::vector<std::string>& friends() const { return friends_; }
  void SetFriends(std::vector<std::string> friends) { friends_ = std::move(friends); }
  bool IsFriendExist(const std::string& name) const;

  // Store ids of the names in list order; at the first name that is no store friend that name
  // leaves the friends lists and the answer is none.
  std::optional<SteamIds> GetPlayersSteamId(const std::vector<std::string>& names);
  // The name of a store friend; none for another id.
  std::optional<std::string> GetPlayerName(services::DesktopStore::UserId id) const;

  // The store's friends replace the lists, one entry per friend in the store's order, and their
  // avatars are asked for.
  void LoadFriends();
  // Fetches the avatar now; one the store cannot size yet is asked again on the retry timer.
  void GetOwnerPlayerIcon(services::DesktopStore::UserId id, const std::string& name);
  // False when the store cannot tell the avatar's size; true once asked, even when the pixels
  // could not be read.
  bool GetPlayerIconFromSteam(services::DesktopStore::UserId id, const std::string& name);
  // The presence map becomes the store friends who play this application, each in the lobby.
  void UpdateList();
  static bool IsPlayingThisGame(services::DesktopStore::UserId id);

  // Null until the avatar came; the picture lives as long as the registry.
  const engine::Picture* GetUserAvavtar(const std::string& name) const;
  // The name under which images draw a friend's fetched avatar.
  static std::string AvatarTextureName(const std::string& name) { return "StoreAvatar/" + name; }
  const Presence& GetOnlinePlayers() const { return onlinePlayers_; }
  const std::vector<std::string>& GetAllFriends() const { return friendsList_; }
  bool avatarRetryPending() const { return !tryAgainList_.empty(); }

 private:
  engine::Routine TryToGetIcons();
  void DropAvatars();

  std::vector<std::string> friends_;
  std::vector<services::DesktopStore::UserId> friendsSteamId_;
  std::map<services::DesktopStore::UserId, std::string> steamFriends_;
  std::vector<std::string> friendsList_;
  Presence onlinePlayers_;
  std::map<std::string, engine::Picture> friendsIcons_;
  std::map<services::DesktopStore::UserId, std::string> tryAgainList_;
  engine::Coroutine retrying_;
};

}  // namespace social
