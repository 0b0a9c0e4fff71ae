#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "services/DesktopStore.h"

namespace net {

class PlayerPingController;

// The room-side view of the local player's party: leader or member, the other members' names, the
// invitations without an answer, the leader's name and the party's chat channel. Invitations and
// commands travel over the messaging channel; this component keeps the state.
class PlayersGroupController final : public engine::Component {
 public:
  static constexpr int kMaxPlayers = 3;
  static constexpr float kWaitJoinTime = 15;

  // Seconds an invited player is waited for.
  float waitJoinTime() const { return waitJoinTime_; }
  void set_waitJoinTime(float seconds) { waitJoinTime_ = seconds; }

  // A player alone counts as leader.
  bool isLeader() const { return isLeader_; }
  void set_isLeader(bool leader) { isLeader_ = leader; }
  // In a party with others.
  bool isPlayerInGroup() const { return isPlayerInGroup_; }
  void set_isPlayerInGroup(bool inGroup) { isPlayerInGroup_ = inGroup; }
  const std::map<std::string, services::DesktopStore::UserId>& playersSteamIds() const { return playersSteamIds_; }
  void SetPlayerSteamId(const std::string& name, services::DesktopStore::UserId id) { playersSteamIds_[name] = id; }

  // Leader only, in a room, for a name without a panel slot.
  void InvitePlayer(const std::string& name, int slotId);
  // Ignores an empty or known name and any name once the party is full.
  void OnJoinAccept(const std::string& name);
  void OnJoinReject(const std::string& name);
  void SetSingleMode();
  void LeaveGroup();
  void KickPlayer(const std::string& name);
  void KickAllPlayers();
  void ExceptFromGroup();
  void RemovePlayerFromGroup(const std::string& name);
  void KickPlayerFromGroup(const std::string& name);
  void UpdateGroup(const std::vector<std::string>& names);
  void SetLeader(const std::string& name);
  void UpdateLeaderName(const std::string& leaderName, const std::string& roomName);
  void SetNewLeader();
  void UpdateGroupPanel();
  void UpdateGroupUi() { UpdateGroupPanel(); }
  std::vector<std::string> GetTeamMates() const;
  std::vector<std::string>& GetPlayers() { return players; }
  const std::vector<std::string>& GetPlayers() const { return players; }
  int playersCount() const { return static_cast<int>(players.size()); }
  int GetAllPlayerCount() const { return playersCount() + 1; }
  bool IsWaitingForPlayer() const { return !waitingList.empty(); }
  const std::vector<std::string>& GetWaitingList() const { return waitingList; }
  const std::string& ChatCanal() const { return chatCanal; }
  void SetChatCanal(const std::string& canal);
  const std::string& LeaderName() const { return leaderName; }
  void SetLeaderName(const std::string& name) { leaderName = name; }
  void OnLoginEvent();
  // A member's hero, as the party's messaging channel carried it (the member known by its account):
  // kept and told to onHeroNameGet. A name the catalogue lacks is dropped, logged.
  void HeroNameGet(const std::string& player, const std::string& heroName);
  // The member's last heard hero; empty before any.
  std::string HeroNameOf(const std::string& player) const;
  engine::Signal<const std::string&, const std::string&> onHeroNameGet;

  static std::string GetTranslate(const std::string& term, const std::string& playerName);
  static std::string GetTranslate(const std::string& term);
  void CheckChatAndSendMsg(const std::string&, const std::string&, const std::string&) {}
  engine::Routine WaitChatAndSendMsg(std::string addressee, std::string message, std::string data);
  engine::Routine ResetGroupAdressor();

 private:
  static std::string OwnName();
  void RemoveName(const std::string& name);

  // A player starts alone, leading a party of one, so its invitations go out before any party forms.
  bool isLeader_ = true;
  bool isPlayerInGroup_ = false;
  float waitJoinTime_ = kWaitJoinTime;
  std::map<std::string, services::DesktopStore::UserId> playersSteamIds_;
  std::vector<std::string> players;
  engine::Coroutine waitChatCoroutine;
  std::vector<std::string> waitingList;
  std::string chatCanal;
  std::string leaderName;
  // Authored.
  std::string chatNotLocKeyRemoveFromGroup_;
  std::string chatNotLocKeyExceptFromGroup_;
  std::string chatNotLocKeyGroupDisband_;
  std::string chatNotLocKeyYouLeaveGroup_;
  std::string chatNotLocKeyYouExceptFromGroup_;
  std::string chatNotLocKeyYouNewLeader_;
  float pingTime_ = 1;
  std::string curPlayerName_;
  std::map<std::string, std::string> heroNames_;
  engine::Ref<PlayerPingController> playerPingController_;
};

}  // namespace net
