#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/social/PartyStats.h"

namespace core {
struct PlayerCreateEventArgs;
}
namespace events {
struct GameEventChallengeData;
struct GameEventFriendInvite;
struct GameEventTickets;
}  // namespace events
namespace heroes {
struct OnHeroChooseEventArgs;
}
namespace realtime {
struct RoomPlayer;
}

namespace social {

// The party of up to three players over the messaging channel: members by account id, leader
// first, the invitations this player sent, what the members share of their progress and strength,
// and the leader's "start" that brings every member into the party's realtime room. The state is
// the process's; the component, on the kept start-up object, hears the bus in menu, hub and run.
// Every command counts only from the senders CommandSenders declares for it.
class GroupController final : public engine::Component {
 public:
  static constexpr float waitingTime = 12;         // an invitation by message
  static constexpr float offlineWaitingTime = 120;  // an invitation by link

  struct PendingInvite {
    std::string id;
    float wait = 0;
    float endTime = 0;  // the engine's running time
  };

  static bool isInGroup();
  static const std::vector<std::string>& GetPlayers();
  // Sets the membership without the channel's protocol (rooms and mob tests).
  static void SetGroup(bool isInGroup, std::vector<std::string> members);
  // Empty when there are no members.
  static std::string GetLeaderID();
  // The party's realtime room: "room_" and the leader's id.
  static std::string GetRoomName();
  static bool IsLeader();
  static bool IsLeader(const std::string& id);
  // The members but the own account, in party order.
  static std::vector<std::string> GetOtherPlayers();
  static int GetPlayersInGroup();
  static const std::vector<PendingInvite>& GetWaitingPlayers();
  // While alone: whether id is the inviter whose invitation this player accepted.
  static bool IsAcceptedInviter(const std::string& id);
  static float GetWaitingTime(bool isOnline) { return isOnline ? waitingTime : offlineWaitingTime; }
  static int GetPlayersInGame();
  static float GetCastSpeed();

  static const PartyStats& GetPartyStats();
  static void UpdatePlayerMaps(const std::string& id, int normal, int hard);
  static void AddPlayerStats(const std::string& id, PartyStats::Stats stats);
  // The members' event tickets as they arrived, by account id; storing one tells the party panels.
  static const std::map<std::string, PartyStats::Tickets>& GetPlayersTickets();
  static void UpdatePlayerTickets(const std::string& id, int common, int golden);
  // Tells every member, this player too, its own tickets.
  static void SendPlayerTickets(int common, int golden);
  static int GetMaxNormalMapNumber();
  static int GetMaxHardMapNumber();
  // The hero a party member plays and the mob coefficients, by the current game mode.
  static int GetPlayerHealth();
  static float GetPlayerDPS();
  static float GetMobHpCoef();
  static float GetMobDamageCoef();
  // The own world or hard-mode map advanced: the leader stores it, a member tells the leader.
  static void SendUpdateNormalMapNumber();
  static void SendUpdateHardMapNumber();

  // The invitee's answers (invite pop-up, invite link). Accepting makes the inviter the one
  // account whose member list this player takes while alone.
  static void AcceptInvite(const std::string& inviterId);
  static void RejectInvite(const std::string& inviterId);
  // An event invitation's answer; the event the pop-up showed stays until the party's first member list.
  static void AcceptEventInvite(const std::string& inviterId);
  // The event of the event invitation being answered; none for a plain one.
  static const std::shared_ptr<events::GameEventChallengeData>& eventData();
  static void SetEventData(std::shared_ptr<events::GameEventChallengeData> data);

  // major × 100 + minor × 10 + patch; none for text that is no such version.
  static std::optional<int> VersionNumber(const std::string& version);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A party invitation, or with an event number an event party's, by message or, offline, by link.
  static void Invite(const std::string& id, bool isOnline, std::optional<int> eventNumber);
  void OnInvitePlayer(const std::pair<std::string, bool>& invitee);
  void OnEventInvitePlayer(const events::GameEventFriendInvite& invitee);
  void OnTicketsUpdate(const events::GameEventTickets& tickets);
  void OnLeaderStartPlay();
  void OnCancelInvite(const std::string& id);
  void OnInviteReject(const std::string& id);
  void OnInviteAccepted();
  void OnLeaveClick(const std::string& id);
  void OnExcludeClick(const std::string& id);
  void OnDisbandClick();
  void OnLeaderCreateRoom();
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void OnPrefsReady();
  void OnKickedFromRun();
  void OnPlayerDisconnect(const realtime::RoomPlayer* const& player);
  void OnOnlineFriendsChange();
  void OnCentrifugeMessage(const std::pair<std::string, std::string>& message);
  // The other members learn the hero this player plays, for their party places' hero icons.
  void OnGroupChange();
  void OnHeroChoose(heroes::OnHeroChooseEventArgs* const& args);
  engine::Routine WaitAndCheckDeeplink();

  core::Subscriptions subs_;
};

}  // namespace social
