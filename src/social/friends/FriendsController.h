#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/social/friends/FriendData.h"

namespace social {

// Friendships as this client knows them: friends, sent and received requests, party members who
// are no friends (temporary players), who is online, and a cache of player summaries. The state is
// the process's, shared by every copy of the component; the component hears the bus and runs the
// presence poll. Changes go to the game server and, as commands, to the other player at once;
// server failures are only logged.
class FriendsController final : public engine::Component {
 public:
  using InfoCallback = std::function<void(const FriendData& data, const std::string& accountId)>;

  // The cached summary; for the own id a fresh one from the own data; else a fresh placeholder.
  static FriendData GetFriendData(const std::string& accountId);
  // A "getPlayersInfo" summary, "level, nickname, progress, icon id"; "0, d, 0, 0" (an account the
  // server does not know) reads as the blank summary, a malformed one is logged and has no name.
  static FriendData ParsePlayerSummary(const std::string& summary);
  // From the cache at once, else asked of the server; the callback never runs when that fails.
  static void GetPlayerInfo(const std::string& accountId, InfoCallback callback);
  static void AddMyRequestFriend(const std::string& accountId);
  static bool IsFriendInLists(const std::string& accountId);
  static void AcceptRequest(const std::string& accountId);
  static void DeclineRequest(const std::string& accountId);
  static void WithdrawInvite(const std::string& accountId);
  static void AddTempPlayer(const std::string& accountId, const std::string& nickName, const std::string& level,
                            const std::string& iconId, const std::string& progress);
  static void ResetTempPlayers();
  static const std::vector<std::string>& GetFriends();
  // Party members met in a party who are not friends.
  static const std::vector<std::string>& GetTempPlayers();
  static const std::vector<std::string>& GetMyFriendsRequests();
  static const std::vector<std::string>& GetFriendsRequests();
  static const std::vector<std::string>& GetOnlineFriends();
  // The online friends, then the temporary players.
  static std::vector<std::string> GetOnlineFriendsForGroup();
  // Tells the online friends the player leaves.
  static void SetOfflineState();
  // Presence polling pauses during runs.
  static void SetCanGetOnline(bool canGetOnline);
  static void DeleteAllFriends();

  void Awake() override;
  void OnApplicationQuit() override;

 private:
  void OnPrefsReady();
  void OnCentrifugeMessage(const std::pair<std::string, std::string>& message);
  void OnConnectToCentrifuge();
  engine::Routine UpdateOnlinePlayers();
  engine::Routine WaitAndSendOnlineStatusMessage();

  core::Subscriptions subs_;
};

}  // namespace social
