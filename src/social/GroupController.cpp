/*
 * Runs the party: invitations, the member list, and the state its players share before and during
 * a run. Local clicks and engine events arrive through the subscriptions made in Awake, other
 * players' commands through OnCentrifugeMessage, which admits the sender before dispatching. Both
 * change one shared GroupState and publish events so the interface can follow. The first entry of
 * the player list is the leader; the leader sends the whole list after a change, and the members
 * replace theirs with it. Leaving or disbanding ends in a reset, which is put off while the player
 * is in a realtime room.
 */
#include "src/social/GroupController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/items/CharacterStats.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/player/roster/HeroData.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartEvents.h"
#include "src/social/CommandSenders.h"
#include "src/social/CommandText.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/PartyMemberList.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/messaging/CentrifugeEvents.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/WorldsSelectPanel.h"

namespace social {
namespace {

using Ids = std::vector<std::string>;

struct GroupState {
  // Invitations sent and not yet answered; Update drops them at their end time.
  std::vector<GroupController::PendingInvite> waitingList;
  // Order matters: the front is the leader, and the member list is sent and stored in this order.
  Ids players;
  // The leader's view of who is in a run: members report to the leader, and taking in a member
  // list does not fill this map.
  std::map<std::string, bool> playersInRun;
  PartyStats stats;
  bool isInGroup = false;
  std::optional<std::string> roomName;
  float castSpeed = 0;
  // Set when the party ends inside a realtime room; OnPrefsReady then does the reset and clears
  // it.
  bool resetGroupInLobby = false;
  // While alone, the one account whose member list this player takes.
  std::string acceptedInviter;
  // The event whose invitation is being accepted; OnUpdateGroup consumes it when the first member
  // list arrives.
  std::shared_ptr<events::GameEventChallengeData> eventData;
  // The mode to go back to when the party ends, saved when joining or when taking in an invitee.
  run::GameModeType myGameModeInSingleGame = run::GameModeType::adventure;
};

GroupState& Group() { return engine::ClientStatic<GroupState>(); }

template <class E, class... A>
void PublishGroup(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

// The menu's mode panels and world strip follow the mode the party switched to.
void PublishModeChosen() {
  if (run::GameModeController::GetMode() == run::GameModeType::hard) {
    PublishGroup<ui::OnHardModeButtonClickEvent>();
  } else {
    PublishGroup<ui::OnAdventureButtonClickEvent>();
  }
}

std::string OwnId() { return backend::NetworkPrefs::accountID(); }

bool HasId(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool IsMember(const std::string& id) { return Group().isInGroup && HasId(Group().players, id); }

// The iterator points into the live list, so it must not be kept across a push or an erase.
auto FindPending(const std::string& id) {
  auto& list = Group().waitingList;
  return std::find_if(list.begin(), list.end(), [&](const GroupController::PendingInvite& p) { return p.id == id; });
}
bool IsPending(const std::string& id) { return FindPending(id) != Group().waitingList.end(); }
// False tells the caller that nothing was pending, so OnInviteReject can skip the change event.
bool RemovePending(const std::string& id) {
  const auto found = FindPending(id);
  if (found == Group().waitingList.end()) return false;
  Group().waitingList.erase(found);
  return true;
}

void SendTo(const std::string& receiver, const std::string& command, const std::string& data = {}) {
  CentrifugeManager::SendCommand(receiver, command, data);
}

// A float as the member list carries it: general form, "." whatever the device's locale.
std::string ProgressText(float value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, 0.5
  // as "0.5", which fits well within 32 characters.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

bool SameWorld() {
  const PartyStats& stats = Group().stats;
  switch (run::GameModeController::GetMode()) {
    case run::GameModeType::hard:
      return stats.IsSameCurrentHardWorldNumber();
    case run::GameModeType::adventure:
      return stats.IsSameCurrentAdvenntureWorldNumber();
    // Modes other than these two count as different worlds, and the party stats receive false for
    // them.
    default:
      return false;
  }
}

PartyStats::Stats OwnHero() {
  // The DPS loses its fraction because the commands carry it as an int: 12.7 is recorded here as
  // 12 and sent as "12".
  return {items::CharacterStats::GetHealth(), std::trunc(items::CharacterStats::GetDps())};
}

void RecordOwnMaps() {
  Group().stats.UpdatePlayerMaps(OwnId(), core::WorldsData::GetWorldNumber(), core::WorldsData::GetHardmodeMapNumber());
}

// May be null, so callers test it; without a manager the region goes out as an empty text.
net::PhotonNetworkManager* Network() { return engine::Singleton<net::PhotonNetworkManager>::Get(); }

void SendUpdateGroup() {
  GroupState& s = Group();
  std::vector<PartyMemberList::Member> members;
  // The rows cover the whole party in list order, this player too, since a receiver takes the
  // first row as the leader and refuses a list without itself.
  for (const std::string& id : s.players) {
    const FriendData member = FriendsController::GetFriendData(id);
    members.push_back({id, member.nickName.value_or(""), std::to_string(member.level), std::to_string(member.iconID),
                       ProgressText(member.progressVal)});
  }
  const std::string data = PartyMemberList::Write(members);
  const std::string own = OwnId();
  for (const std::string& id : s.players) {
    if (id != own) SendTo(id, CentrifugeManager::COMMAND_UPDATE_GROUP, data);
  }
}

// Empties the party first and publishes afterwards, so listeners already see a player who is in no
// party and back in the mode saved for playing alone.
void ResetGroup() {
  engine::Log::Info("ResetGroup");
  GroupState& s = Group();
  s.roomName.reset();
  s.players.clear();
  s.waitingList.clear();
  s.playersInRun.clear();
  s.stats.Clear();
  s.isInGroup = false;
  s.acceptedInviter.clear();
  if (net::PhotonNetworkManager* network = Network()) network->UseBestRegion();
  if (s.myGameModeInSingleGame == run::GameModeType::hard) {
    run::GameModeController::SetHardMode();
  } else {
    run::GameModeController::SetAdventureMode();
  }
  ui::WorldsSelectPanel::SetAdventureModMap(core::WorldsData::GetWorldNumber());
  ui::WorldsSelectPanel::SetHardModeMap(core::WorldsData::GetHardmodeMapNumber());
  PublishModeChosen();
  PublishGroup<OnGroupChangeEvent>();
  PublishGroup<OnGroupResetEvent>();
  FriendsController::ResetTempPlayers();
}

// Inside a realtime room (a run, the hub) the reset waits for the next store-ready event.
void TryResetGroup() {
  GroupState& s = Group();
  if (!s.isInGroup) return;
  if (!realtime::RealtimeClient::Get().inRoom()) {
    ResetGroup();
    return;
  }
  // isInGroup stays true until then, so code that tests it still treats the player as grouped for
  // the rest of the room.
  s.resetGroupInLobby = true;
}

// The leader's reaction to a change: a leader left alone ends the party, pending invitations too.
void UpdateGroup() {
  GroupState& s = Group();
  if (!s.players.empty() || !s.waitingList.empty()) {
    // Two or more members keep the party going, and so does a pending invitation while the list is
    // empty. A leader alone with one pending invitation falls through, and ResetGroup drops that
    // invitation.
    if (!(s.players.size() == 1 && GroupController::IsLeader())) {
      SendUpdateGroup();
      PublishGroup<OnGroupChangeEvent>();
      return;
    }
    s.players.clear();
  }
  TryResetGroup();
}

void RemoveMember(const std::string& id) {
  // playersInRun must lose the id too, or GetPlayersInGame would go on counting a member who left
  // during a run.
  std::erase(Group().players, id);
  Group().playersInRun.erase(id);
}

void Leave() {
  // The leader is told first, because ResetGroup empties the list that names it.
  if (!Group().players.empty()) SendTo(Group().players.front(), CentrifugeManager::COMMAND_LEAVE);
  TryResetGroup();
}

void Exclude(const std::string& id) {
  // The excluded player needs a command of its own, since the list UpdateGroup sends goes to those
  // still on it.
  SendTo(id, CentrifugeManager::COMMAND_EXCLUDE);
  RemoveMember(id);
  UpdateGroup();
}

void Disband() {
  // Everyone on the list gets it, this player as well; the loop runs over a copy, so the party
  // list may change while it sends.
  for (const std::string& id : Ids(Group().players)) SendTo(id, CentrifugeManager::COMMAND_DISBAND);
  TryResetGroup();
}

// Whether an invitation of that version can be answered; another version is answered here with
// whose is older.
bool AnswerableVersion(const std::string& sender, const std::string& version) {
  const std::string own = backend::GameVersion::GetFake();
  // Equal texts need no parsing, so a version that is not three numbers still matches itself.
  if (version == own) return true;
  const std::optional<int> theirs = GroupController::VersionNumber(version);
  const std::optional<int> mine = GroupController::VersionNumber(own);
  if (!theirs || !mine) {
    engine::Log::Error("GroupController: an invitation with the version \"" + version + "\" is ignored");
    return false;
  }
  // An older inviter gets its notice with no data; an older invitee sends its own name, which the
  // inviter's failure event then carries.
  if (*theirs < *mine) {
    SendTo(sender, CentrifugeManager::COMMAND_INVITER_LOW_VERSION);
  } else if (*mine < *theirs) {
    SendTo(sender, CentrifugeManager::COMMAND_PLAYER_LOW_VERSION, PlayerName::GetName());
  }
  return false;
}

void OnInviteData(const std::string& sender, const std::string& data) {
  if (Group().isInGroup) return;
  const std::vector<std::string> fields = CommandText::Split(data, "+");
  if (fields.size() < 2) return;
  // The data is name and version: "Nick+1.2.3" publishes the sender together with "Nick" once the
  // version matches.
  if (AnswerableVersion(sender, fields[1])) PublishGroup<OnInviteCommandGetEvent>(std::make_pair(sender, fields[0]));
}

bool LastStandUnlocked() {
  const eventmodes::LastStandGameEvent* lastStand = eventmodes::LastStandGameEvent::Get();
  return lastStand && lastStand->IsUnlocked();
}

// An event-party invitation, by message or by link: only a player who can play the last stand
// hears it.
void OnEventInvite(const std::string& sender, const std::string& name, const std::string& version, int eventNumber) {
  if (Group().isInGroup) return;
  if (!LastStandUnlocked()) {
    engine::Log::Info("GroupController: an event invitation is ignored while the last stand is locked");
    return;
  }
  if (AnswerableVersion(sender, version)) {
    PublishGroup<OnInviteEventCommandGetEvent>(EventInvite{sender, name, eventNumber});
  }
}

void OnInviteEventData(const std::string& sender, const std::string& data) {
  const std::vector<std::string> fields = CommandText::Split(data, "+");
  // Three fields in the order name, version, event number: "Nick+1.2.3+7" yields 7, while a
  // missing or non-numeric number makes the invitation malformed.
  const std::optional<int> eventNumber = fields.size() == 3 ? CommandText::ParseInt(fields[2]) : std::nullopt;
  if (!eventNumber) {
    engine::Log::Error("GroupController: a malformed event invitation \"" + data + "\" is ignored");
    return;
  }
  OnEventInvite(sender, fields[0], fields[1], *eventNumber);
}

// A party-invitation link waits for the main menu and a player in no party; it then comes in as
// an invitation by message would, so the invite pop-up answers it.
void CheckDeeplinkData() {
  const std::string data = DeeplinkManager::GroupInviteData();
  // Returning here keeps the data for a later store-ready event, when the menu may exist.
  if (data.empty() || !engine::Singleton<ui::MainMenuControler>::Get()) return;
  engine::Log::Info("Invite link: " + data);
  const std::vector<std::string> fields = CommandText::Split(data, ":");
  // Split returns at least one piece, so fields[0] exists. A player who opened their own link
  // matches none of the branches below, and the data is just cleared.
  const bool own = fields[0] == OwnId();
  if (!own && fields.size() == 4 && fields[1] == "invite") {
    // The link "42:invite:Nick:1.2.3" is rebuilt as "Nick+1.2.3", the form a message has, so one
    // path checks both.
    OnInviteData(fields[0], fields[2] + "+" + fields[3]);
  } else if (!own && fields.size() == 5 && fields[1] == "invite_event" && CommandText::ParseInt(fields[3])) {
    // The link puts the event number before the version, the message after it:
    // "42:invite_event:Nick:7:1.2.3" calls this with version "1.2.3" and event 7.
    OnEventInvite(fields[0], fields[2], fields[4], *CommandText::ParseInt(fields[3]));
  } else if (!own) {
    engine::Log::Error("Invite link: malformed data is ignored");
  }
  // Cleared after malformed data too, so a bad link is reported once.
  DeeplinkManager::ClearGroupInviteData();
}

// The inviter takes the invitee who accepted into its party, forming it when alone.
void AddInvitee(const std::string& sender) {
  GroupState& s = Group();
  const std::string own = OwnId();
  // Must run before OnInviteAccept switches to adventure mode, or the mode to return to would be
  // lost.
  s.myGameModeInSingleGame = run::GameModeController::GetMode();
  s.isInGroup = true;
  if (s.players.empty()) {
    // This player goes in first and so becomes the leader.
    s.players.push_back(own);
    s.playersInRun[own] = false;
  }
  RemovePending(sender);
  s.roomName = "group_room_" + own;
  s.players.push_back(sender);
  s.playersInRun[sender] = false;
}

void OnInviteAccept(const std::string& sender, const std::string& data) {
  const std::vector<std::string> fields = CommandText::Split(data, "+");
  const std::optional<int> normal = fields.size() == 2 ? CommandText::ParseInt(fields[0]) : std::nullopt;
  const std::optional<int> hard = fields.size() == 2 ? CommandText::ParseInt(fields[1]) : std::nullopt;
  // Two whole numbers are required, normal map then hard map, as AcceptInvite writes them: "3+1"
  // is normal 3, hard 1. Otherwise the accept is dropped and the pending invitation is left to
  // lapse.
  if (!normal || !hard) return;
  GroupState& s = Group();
  if (!s.isInGroup) {
    RecordOwnMaps();
    // A list left over while in no party would make its first entry the leader instead of this
    // player.
    s.players.clear();
  }
  AddInvitee(sender);
  s.stats.UpdatePlayerMaps(sender, *normal, *hard);
  run::GameModeController::SetAdventureMode();
  // Taken after the invitee's numbers are recorded, so the party maximum can include them.
  ui::WorldsSelectPanel::SetAdventureModMap(s.stats.GetMaxNormalMapNumber());
  ui::WorldsSelectPanel::SetHardModeMap(s.stats.GetMaxHardMapNumber());
  PublishGroup<ui::OnAdventureButtonClickEvent>();
  // The members hear the list first: what the change makes this player send counts only from a member.
  SendUpdateGroup();
  PublishGroup<OnGroupChangeEvent>();
}

// An event party neither records maps nor changes the mode; the members learn the inviter's
// tickets of the event at once.
void OnEventInviteAccept(const std::string& sender) {
  GroupState& s = Group();
  if (!s.isInGroup) s.players.clear();
  AddInvitee(sender);
  SendUpdateGroup();
  PublishGroup<OnGroupChangeEvent>();
  const std::shared_ptr<events::GameEventChallengeData>& event = events::GameEventsManager::Get().currentEventData();
  if (!event) {
    engine::Log::Warning("GroupController: an event party formed without a current event; no tickets to tell");
    return;
  }
  GroupController::UpdatePlayerTickets(OwnId(), event->energy, event->boughtEnergy);
  GroupController::SendPlayerTickets(event->energy, event->boughtEnergy);
}

void OnEventTickets(const std::string& sender, const std::string& data) {
  const std::vector<std::string> fields = CommandText::Split(data, "+");
  const std::optional<int> common = fields.size() == 2 ? CommandText::ParseInt(fields[0]) : std::nullopt;
  const std::optional<int> golden = fields.size() == 2 ? CommandText::ParseInt(fields[1]) : std::nullopt;
  // Counts below zero are refused as malformed: "-1+2" changes nothing, while "0+2" is taken.
  if (!common || !golden || *common < 0 || *golden < 0) {
    engine::Log::Error("GroupController: malformed tickets \"" + data + "\" from " + sender + " are ignored");
    return;
  }
  GroupController::UpdatePlayerTickets(sender, *common, *golden);
}

// On a member: the leader's event run is in its room; follow it into the leader's region.
void OnGameEventStartPlay(const std::string& region) {
  // The start command goes to the whole list, the leader included, so the leader drops its own
  // copy here.
  if (GroupController::IsLeader()) return;
  if (net::PhotonNetworkManager* network = Network()) network->UseRegion(region);
  PublishGroup<OnGameEventGroupStartPlayEvent>();
}

void OnUpdateGroup(const std::string& sender, const std::string& data) {
  const std::string own = OwnId();
  const std::optional<std::vector<PartyMemberList::Member>> read = PartyMemberList::Read(data);
  if (!read) {
    engine::Log::Error("GroupController: an unreadable member list is ignored");
    return;
  }
  const std::vector<PartyMemberList::Member>& listed = *read;
  // Both checks come before the party state is touched, so a refused list leaves the current party
  // as it was.
  if (std::none_of(listed.begin(), listed.end(), [&](const PartyMemberList::Member& m) { return m.id == own; })) {
    engine::Log::Error("GroupController: a member list without this player is ignored");
    return;
  }
  GroupState& s = Group();
  s.players.clear();
  for (const PartyMemberList::Member& member : listed) {
    // A repeated id keeps its first place; the order has to survive because the front is the
    // leader.
    if (HasId(s.players, member.id)) continue;
    s.players.push_back(member.id);
    if (member.id != own && !FriendsController::IsFriendInLists(member.id)) {
      FriendsController::AddTempPlayer(member.id, member.nickName, member.level, member.iconId, member.progress);
    }
  }
  // The first list after being alone is the moment of joining, so these steps run once; later
  // lists just replace the members.
  if (!s.isInGroup) {
    s.isInGroup = true;
    // exchange takes the event out of the state, so a later join without an event does not enter
    // it again.
    const std::shared_ptr<events::GameEventChallengeData> event = std::exchange(s.eventData, nullptr);
    if (sender != own && event) {
      PublishGroup<events::OnGameEventSelectButtonClickEvent>(event);
      PublishGroup<events::OnHeroicPassPlayClickEvent>(event);
    } else if (sender != own) {
      // This event also reaches OnInviteAccepted, which saves the mode to return to.
      PublishGroup<OnInviteAcceptClickEvent>();
    }
  }
  PublishGroup<OnGroupChangeEvent>();
}

void OnStart(const std::string& leader, const std::string& data) {
  const std::vector<std::string> fields = CommandText::Split(data, "+");
  // Nine fields, in the order OnLeaderCreateRoom writes them: room, world, region, mode, normal
  // map, hard map, health, DPS and id.
  if (fields.size() != 9) return;
  std::optional<int> numbers[9];
  // The numeric fields are parsed before anything changes, so one bad number drops the whole
  // command. Fields 0, 2 and 8 are texts.
  for (int i : {1, 3, 4, 5, 6, 7}) {
    numbers[i] = CommandText::ParseInt(fields[static_cast<std::size_t>(i)]);
    if (!numbers[i]) return;
  }
  GroupState& s = Group();
  const std::string own = OwnId();
  s.castSpeed = items::CharacterStats::GetCastSpeed();
  const PartyStats::Stats hero = OwnHero();
  s.stats.AddPlayerStats(own, hero);
  RecordOwnMaps();
  // Health 250 and a DPS of 12.7 go out as "250+12"; the receiver demands two whole numbers.
  const std::string stats = std::to_string(hero.health) + "+" + std::to_string(static_cast<int>(hero.dps));
  for (const std::string& id : s.players) {
    if (id != own) SendTo(id, CentrifugeManager::COMMAND_SEND_HERO_STATS, stats);
  }
  // The command is addressed to the leader too, whose part ends here: its stats are recorded and
  // sent, and the room, world and mode below came from it in the first place.
  if (GroupController::IsLeader()) return;

  s.roomName = fields[0];
  const int world = *numbers[1];
  core::WorldsData::SetCurrentWorldNumber(world);
  // The leader's numbers go under the sender the server stamped, not under the id field 9 claims.
  s.stats.AddPlayerStats(leader, {*numbers[6], static_cast<float>(*numbers[7])});
  s.stats.UpdatePlayerMaps(leader, *numbers[4], *numbers[5]);
  // The mode travels as the enum's number; zero selects adventure here and other values hard.
  if (*numbers[3] != 0) {
    run::GameModeController::SetHardMode();
    ui::WorldsSelectPanel::SetHardModeMap(world);
  } else {
    run::GameModeController::SetAdventureMode();
    ui::WorldsSelectPanel::SetAdventureModMap(world);
  }
  PublishModeChosen();
  if (net::PhotonNetworkManager* network = Network()) network->UseRegion(fields[2]);
  PublishGroup<OnCommandStartGetEvent>();
}

void OnMapUpdate(const std::string& sender, const std::string& data, bool hard) {
  const std::optional<int> value = CommandText::ParseInt(data);
  if (!value) return;
  // The mode that was not reported goes in as -1: a hard map of 4 is passed as -1 and 4.
  Group().stats.UpdatePlayerMaps(sender, hard ? -1 : *value, hard ? *value : -1);
  PublishGroup<OnMapsInGroupUpdateEvent>();
}

void SendOwnMap(bool hard) {
  GroupState& s = Group();
  if (!s.isInGroup) return;
  const int value = hard ? core::WorldsData::GetHardmodeMapNumber() : core::WorldsData::GetWorldNumber();
  // A leader records its number directly; a member sends it to the leader, whose OnMapUpdate
  // records it.
  if (GroupController::IsLeader()) {
    s.stats.UpdatePlayerMaps(OwnId(), hard ? -1 : value, hard ? value : -1);
    return;
  }
  SendTo(GroupController::GetLeaderID(),
         hard ? CentrifugeManager::COMMAND_UPDATE_HARD_MODE : CentrifugeManager::COMMAND_UPDATE_NORMAL_MODE,
         std::to_string(value));
}

void SendHeroName(const std::string& heroName) {
  // OnGroupChange calls this on each change event, also when a party has just ended, so being in
  // no party or having no stored hero name has to pass quietly.
  if (!Group().isInGroup || heroName.empty()) return;
  const std::string own = OwnId();
  for (const std::string& id : Group().players) {
    if (id != own) SendTo(id, CentrifugeManager::COMMAND_SEND_HERO_NAME, heroName);
  }
}

}  // namespace

bool GroupController::isInGroup() { return Group().isInGroup; }
const std::vector<std::string>& GroupController::GetPlayers() { return Group().players; }

// Replaces the flag and the list as given, with no event, no message and no reset of the other
// party state.
void GroupController::SetGroup(bool isInGroup, std::vector<std::string> members) {
  Group().isInGroup = isInGroup;
  Group().players = std::move(members);
}

std::string GroupController::GetLeaderID() {
  const Ids& list = Group().players;
  return list.empty() ? std::string() : list.front();
}

std::string GroupController::GetRoomName() { return "room_" + GetLeaderID(); }
bool GroupController::IsLeader() { return IsLeader(OwnId()); }

bool GroupController::IsLeader(const std::string& id) {
  const Ids& list = Group().players;
  // An empty list has no leader, so even an empty id gets false.
  return !list.empty() && list.front() == id;
}

std::vector<std::string> GroupController::GetOtherPlayers() {
  const std::string own = OwnId();
  Ids others;
  for (const std::string& id : Group().players) {
    // Repeated ids count once, since Invite uses the size of this list for the party limit.
    if (id != own && !HasId(others, id)) others.push_back(id);
  }
  return others;
}

int GroupController::GetPlayersInGroup() { return static_cast<int>(Group().players.size()); }
const std::vector<GroupController::PendingInvite>& GroupController::GetWaitingPlayers() { return Group().waitingList; }

bool GroupController::IsAcceptedInviter(const std::string& id) {
  const GroupState& s = Group();
  // Turns false as soon as this player is in a party, even though the stored id stays until a
  // reset or another accept.
  return !s.isInGroup && !s.acceptedInviter.empty() && id == s.acceptedInviter;
}

int GroupController::GetPlayersInGame() {
  const auto& inRun = Group().playersInRun;
  return static_cast<int>(std::count_if(inRun.begin(), inRun.end(), [](const auto& entry) { return entry.second; }));
}

float GroupController::GetCastSpeed() { return Group().castSpeed; }
const PartyStats& GroupController::GetPartyStats() { return Group().stats; }
void GroupController::UpdatePlayerMaps(const std::string& id, int normal, int hard) {
  Group().stats.UpdatePlayerMaps(id, normal, hard);
}
void GroupController::AddPlayerStats(const std::string& id, PartyStats::Stats stats) {
  Group().stats.AddPlayerStats(id, stats);
}
const std::map<std::string, PartyStats::Tickets>& GroupController::GetPlayersTickets() { return Group().stats.tickets(); }
void GroupController::UpdatePlayerTickets(const std::string& id, int common, int golden) {
  // The tickets are stored before the event goes out, so a listener that reads GetPlayersTickets
  // finds the new counts.
  Group().stats.SetPlayerTickets(id, {common, golden});
  core::GlobalEventManager::Get().GetEvent<OnGroupPlayerTicketsUpdateEvent>().Publish({id, common, golden});
}
void GroupController::SendPlayerTickets(int common, int golden) {
  const std::string data = std::to_string(common) + "+" + std::to_string(golden);
  for (const std::string& id : Ids(Group().players)) SendTo(id, CentrifugeManager::COMMAND_UPDATE_EVENT_TICKETS, data);
}
int GroupController::GetMaxNormalMapNumber() { return Group().stats.GetMaxNormalMapNumber(); }
int GroupController::GetMaxHardMapNumber() { return Group().stats.GetMaxHardMapNumber(); }
int GroupController::GetPlayerHealth() { return Group().stats.PartyHero(OwnId(), OwnHero(), SameWorld()).health; }
float GroupController::GetPlayerDPS() { return Group().stats.PartyHero(OwnId(), OwnHero(), SameWorld()).dps; }
float GroupController::GetMobHpCoef() { return Group().stats.GetMobHpCoef(SameWorld()); }
float GroupController::GetMobDamageCoef() { return Group().stats.GetMobDamageCoef(SameWorld()); }
void GroupController::SendUpdateNormalMapNumber() { SendOwnMap(false); }
void GroupController::SendUpdateHardMapNumber() { SendOwnMap(true); }

void GroupController::AcceptInvite(const std::string& inviterId) {
  // Set before sending, so the inviter's member list finds its sender already accepted.
  Group().acceptedInviter = inviterId;
  const std::string data =
      std::to_string(core::WorldsData::GetWorldNumber()) + "+" + std::to_string(core::WorldsData::GetHardmodeMapNumber());
  engine::Log::Info(data);
  engine::Log::Info("Send invite accept: " + inviterId);
  SendTo(inviterId, CentrifugeManager::COMMAND_INVITE_ACCEPT, data);
}

void GroupController::RejectInvite(const std::string& inviterId) {
  SendTo(inviterId, CentrifugeManager::COMMAND_INVITE_REJECT, OwnId());
}

void GroupController::AcceptEventInvite(const std::string& inviterId) {
  Group().acceptedInviter = inviterId;
  engine::Log::Info("Send event invite accept: " + inviterId);
  SendTo(inviterId, CentrifugeManager::COMMAND_INVITE_EVENT_ACCEPT);
}

const std::shared_ptr<events::GameEventChallengeData>& GroupController::eventData() { return Group().eventData; }
void GroupController::SetEventData(std::shared_ptr<events::GameEventChallengeData> data) {
  Group().eventData = std::move(data);
}

// Reads "1.2.3" as (1 * 10 + 2) * 10 + 3 = 123; a text without exactly three non-negative whole
// parts, such as "1.2", has no number.
std::optional<int> GroupController::VersionNumber(const std::string& version) {
  const std::vector<std::string> parts = CommandText::Split(version, ".");
  if (parts.size() != 3) return std::nullopt;
  int number = 0;
  for (const std::string& part : parts) {
    const std::optional<int> value = CommandText::ParseInt(part);
    if (!value || *value < 0) return std::nullopt;
    number = number * 10 + *value;
  }
  return number;
}

// Joins the events to their handlers. OnInviteGroupRejectEvent and OnInviteAcceptClickEvent are
// also published in the code above and below after another player's command, so these handlers run
// for messages as well as for the interface.
void GroupController::Awake() {
  subs_.Add<OnInvitePlayerToGroupClickEvent>(this, &GroupController::OnInvitePlayer);
  subs_.Add<events::OnGameEventFriendInviteClickEvent>(this, &GroupController::OnEventInvitePlayer);
  subs_.Add<events::OnGameEventTicketsUpdateEvent>(this, &GroupController::OnTicketsUpdate);
  subs_.Add<OnGameEventGroupLeaderStartPlayEvent>(this, &GroupController::OnLeaderStartPlay);
  subs_.Add<OnCancelPlayerInviteClickEvent>(this, &GroupController::OnCancelInvite);
  subs_.Add<OnInviteGroupRejectEvent>(this, &GroupController::OnInviteReject);
  subs_.Add<OnInviteAcceptClickEvent>(this, &GroupController::OnInviteAccepted);
  subs_.Add<OnLeaveFromGroupClickEvent>(this, &GroupController::OnLeaveClick);
  subs_.Add<OnExcludeFromGroupClickEvent>(this, &GroupController::OnExcludeClick);
  subs_.Add<OnDisbandGroupClickEvent>(this, &GroupController::OnDisbandClick);
  subs_.Add<run::OnLeaderCreateRoomEvent>(this, &GroupController::OnLeaderCreateRoom);
  subs_.Add<core::PlayerCreateEvent>(this, &GroupController::OnPlayerCreate);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GroupController::OnPrefsReady);
  subs_.Add<run::OnKickedFromRun>(this, &GroupController::OnKickedFromRun);
  subs_.Add<net::PlayerDisconnectEvent>(this, &GroupController::OnPlayerDisconnect);
  subs_.Add<OnOnlineFriendsChangeEvent>(this, &GroupController::OnOnlineFriendsChange);
  subs_.Add<OnCentrifugePrivateMessageGetEvent>(this, &GroupController::OnCentrifugeMessage);
  subs_.Add<OnGroupChangeEvent>(this, &GroupController::OnGroupChange);
  subs_.Add<heroes::OnHeroChooseEvent>(this, &GroupController::OnHeroChoose);
}

// The roster keeps the current hero in the store; a member who joins later hears it on the change
// its joining makes.
void GroupController::OnGroupChange() { SendHeroName(backend::NetworkPrefs::GetString("CurrentHeroName")); }

void GroupController::OnHeroChoose(heroes::OnHeroChooseEventArgs* const& args) {
  if (args && args->heroData) SendHeroName(args->heroData->heroName());
}

// An invitation nobody answered lapses at its end time, whether or not a window counts it down.
void GroupController::Update() {
  const float now = engine::Time::time();
  auto& list = Group().waitingList;
  // Comparing sizes makes one change event of several lapses in a frame, and none when nothing
  // lapsed.
  const std::size_t before = list.size();
  std::erase_if(list, [now](const PendingInvite& p) { return p.endTime <= now; });
  if (list.size() != before) PublishGroup<OnGroupChangeEvent>();
}

void GroupController::OnDestroy() { subs_.Clear(); }

void GroupController::OnInvitePlayer(const std::pair<std::string, bool>& invitee) {
  Invite(invitee.first, invitee.second, std::nullopt);
}

void GroupController::OnEventInvitePlayer(const events::GameEventFriendInvite& invitee) {
  Invite(invitee.friendAccountId, invitee.friendOnline, invitee.eventNumber);
}

void GroupController::OnTicketsUpdate(const events::GameEventTickets& tickets) {
  if (Group().isInGroup) SendPlayerTickets(tickets.energy, tickets.boughtEnergy);
}

void GroupController::OnLeaderStartPlay() {
  GroupState& s = Group();
  if (!s.isInGroup || !IsLeader()) {
    engine::Log::Warning("GroupController: only a party's leader starts its members' event run");
    return;
  }
  const net::PhotonNetworkManager* network = Network();
  const std::string region = network ? network->BestRegion() : std::string();
  for (const std::string& id : Ids(s.players)) SendTo(id, CentrifugeManager::COMMAND_GAME_EVENT_START_PLAY, region);
}

void GroupController::Invite(const std::string& id, bool isOnline, std::optional<int> eventNumber) {
  if (id.empty()) {
    engine::Log::Error("Cant invite player with null or empty ID");
    return;
  }
  GroupState& s = Group();
  // In a party, inviting is the leader's right; another member's request ends silently.
  if (s.isInGroup && !IsLeader()) return;
  const int others = s.isInGroup ? static_cast<int>(GetOtherPlayers().size()) : 0;
  // Other members and open invitations count together, and two are allowed beside this player.
  // With one other member and one invitation pending, 1 + 1 >= 2 refuses the next. Someone already
  // invited or already a member is not asked twice.
  if (IsPending(id) || IsMember(id) || others + static_cast<int>(s.waitingList.size()) >= 2) return;
  const std::string name = PlayerName::GetName();
  const std::string version = backend::GameVersion::GetFake();
  const float wait = GetWaitingTime(isOnline);
  if (isOnline && eventNumber) {
    SendTo(id, CentrifugeManager::COMMAND_INVITE_EVENT, name + "+" + version + "+" + std::to_string(*eventNumber));
  } else if (isOnline) {
    SendTo(id, CentrifugeManager::COMMAND_INVITE, name + "+" + version);
  } else if (eventNumber) {
    // An invitee who is not online gets no command; the payload goes out as a link through the
    // share sheet, and CheckDeeplinkData on the other side reads it back.
    DeeplinkManager::InviteToParty(
        name, OwnId() + ":invite_event:" + name + ":" + std::to_string(*eventNumber) + ":" + version);
  } else {
    DeeplinkManager::InviteToParty(name, OwnId() + ":invite:" + name + ":" + version);
  }
  // The entry holds the id, the length of the wait and the moment it ends: a wait of 30 begun at
  // time 100 ends at 130.
  s.waitingList.push_back({id, wait, engine::Time::time() + wait});
  PublishGroup<OnGroupChangeEvent>();
}

void GroupController::OnCancelInvite(const std::string& id) {
  // Cancelling is local: the invitee is sent nothing.
  RemovePending(id);
  PublishGroup<OnGroupChangeEvent>();
}

void GroupController::OnInviteReject(const std::string& id) {
  if (RemovePending(id)) PublishGroup<OnGroupChangeEvent>();
}

void GroupController::OnInviteAccepted() { Group().myGameModeInSingleGame = run::GameModeController::GetMode(); }

void GroupController::OnLeaveClick(const std::string&) { Leave(); }
void GroupController::OnExcludeClick(const std::string& id) { Exclude(id); }
void GroupController::OnDisbandClick() { Disband(); }

void GroupController::OnLeaderCreateRoom() {
  GroupState& s = Group();
  if (!s.isInGroup || !IsLeader()) return;
  const net::PhotonNetworkManager* network = Network();
  const std::string region = network ? network->BestRegion() : std::string();
  // The field order is a contract with OnStart, which demands nine and reads them by position; a
  // field added or moved here must change there too.
  const std::string data = s.roomName.value_or("") + "+" + std::to_string(core::WorldsData::GetCurrentWorldNumber()) +
                           "+" + region + "+" + std::to_string(static_cast<int>(run::GameModeController::GetMode())) +
                           "+" + std::to_string(core::WorldsData::GetWorldNumber()) + "+" +
                           std::to_string(core::WorldsData::GetHardmodeMapNumber()) + "+" +
                           std::to_string(items::CharacterStats::GetHealth()) + "+" +
                           std::to_string(static_cast<int>(items::CharacterStats::GetDps())) + "+" + OwnId();
  for (const std::string& id : Ids(s.players)) SendTo(id, CentrifugeManager::COMMAND_START, data);
}

void GroupController::OnPlayerCreate(core::PlayerCreateEventArgs* const&) {
  GroupState& s = Group();
  if (!s.isInGroup) return;
  // The leader writes its own flag; a member reports by command, which the leader's dispatcher
  // turns into the same flag.
  if (IsLeader()) {
    s.playersInRun[OwnId()] = true;
  } else {
    SendTo(GetLeaderID(), CentrifugeManager::COMMAND_IN_RUN);
  }
}

void GroupController::OnPrefsReady() {
  GroupState& s = Group();
  // The store-ready event sorts three cases: a player alone looks for a waiting invite link, a
  // party that ended inside a room gets its delayed reset, and a live party notes that this player
  // is back in the lobby.
  if (!s.isInGroup) {
    StartCoroutine(WaitAndCheckDeeplink());
    return;
  }
  // Has to come before the leader check: UpdateGroup may have emptied the list already, and then
  // there is no leader to report to.
  if (s.resetGroupInLobby) {
    s.resetGroupInLobby = false;
    ResetGroup();
    return;
  }
  if (IsLeader()) {
    s.playersInRun[OwnId()] = false;
  } else {
    SendTo(GetLeaderID(), CentrifugeManager::COMMAND_IN_LOBBY);
  }
}

engine::Routine GroupController::WaitAndCheckDeeplink() {
  co_await engine::NextFrame{};
  // Checked again, since a member list may have arrived during the wait.
  if (!Group().isInGroup) CheckDeeplinkData();
}

void GroupController::OnKickedFromRun() { TryResetGroup(); }

void GroupController::OnPlayerDisconnect(const realtime::RoomPlayer* const& player) {
  if (!Group().isInGroup || !player) return;
  using Props = net::PhotonPlayerExtensions;
  const std::string id = Props::Get<std::string>(player, net::PlayerProperty::AccountID);
  // A player whose isEndGame property is set may disconnect without losing its place in the party;
  // ids that are not members are ignored.
  if (!IsMember(id) || Props::Get<bool>(player, net::PlayerProperty::isEndGame)) return;
  // A lost leader makes this player leave. A lost member is excluded by the leader, while the
  // other members do nothing and get the new list from the leader.
  if (IsLeader(id)) {
    Leave();
  } else if (IsLeader()) {
    Exclude(id);
  }
}

void GroupController::OnOnlineFriendsChange() {
  if (!Group().isInGroup) return;
  const Ids online = FriendsController::GetOnlineFriendsForGroup();
  // GetOtherPlayers returns a copy, so Disband and Leave may empty the party list meanwhile; the
  // return after the first absent member keeps them from running twice.
  for (const std::string& id : GetOtherPlayers()) {
    if (HasId(online, id)) continue;
    if (IsLeader()) {
      Disband();
    } else {
      Leave();
    }
    return;
  }
}

void GroupController::OnCentrifugeMessage(const std::pair<std::string, std::string>& message) {
  using C = CentrifugeManager;
  const auto& [sender, text] = message;
  // The command ends at the first "|"; the data after it may hold "|" in a member's nickname.
  const std::size_t bar = text.find('|');
  // With no bar, substr takes the whole text as the command and the data stays empty.
  const std::string command = text.substr(0, bar);
  const std::string data = bar == std::string::npos ? std::string() : text.substr(bar + 1);
  // The branches below rely on this check: AddInvitee, for one, takes the sender that reaches it
  // into the party.
  if (!CommandSenders::Admit(CommandSenders::Handler::Party, command, sender)) return;
  GroupState& s = Group();
  if (command == C::COMMAND_INVITE) {
    OnInviteData(sender, data);
  } else if (command == C::COMMAND_INVITE_ACCEPT) {
    OnInviteAccept(sender, data);
  } else if (command == C::COMMAND_INVITE_REJECT) {
    PublishGroup<OnInviteGroupRejectEvent>(sender);
  } else if (command == C::COMMAND_INVITER_LOW_VERSION) {
    PublishGroup<OnPlayerInviteFailEvent>(std::make_pair(std::string("ownLowVersion"), data));
  } else if (command == C::COMMAND_PLAYER_LOW_VERSION) {
    PublishGroup<OnPlayerInviteFailEvent>(std::make_pair(std::string("playerLowVersion"), data));
  } else if (command == C::COMMAND_UPDATE_GROUP) {
    OnUpdateGroup(sender, data);
  } else if (command == C::COMMAND_LEAVE) {
    // The sender names who leaves, so a member takes just itself off the list; UpdateGroup then
    // tells the rest or ends the party.
    RemoveMember(sender);
    UpdateGroup();
  } else if (command == C::COMMAND_EXCLUDE || command == C::COMMAND_DISBAND) {
    TryResetGroup();
  } else if (command == C::COMMAND_START) {
    OnStart(sender, data);
  } else if (command == C::COMMAND_IN_RUN || command == C::COMMAND_IN_LOBBY) {
    // One line serves both commands: the comparison is true for in-run and false for in-lobby.
    s.playersInRun[sender] = command == C::COMMAND_IN_RUN;
  } else if (command == C::COMMAND_SEND_HERO_STATS) {
    const std::vector<std::string> fields = CommandText::Split(data, "+");
    const std::optional<int> health = fields.size() == 2 ? CommandText::ParseInt(fields[0]) : std::nullopt;
    const std::optional<int> dps = fields.size() == 2 ? CommandText::ParseInt(fields[1]) : std::nullopt;
    if (health && dps) s.stats.AddPlayerStats(sender, {*health, static_cast<float>(*dps)});
  } else if (command == C::COMMAND_SEND_HERO_NAME) {
    if (net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get()) {
      party->HeroNameGet(sender, data);
    }
  } else if (command == C::COMMAND_UPDATE_NORMAL_MODE || command == C::COMMAND_UPDATE_HARD_MODE) {
    OnMapUpdate(sender, data, command == C::COMMAND_UPDATE_HARD_MODE);
  } else if (command == C::COMMAND_INVITE_EVENT) {
    OnInviteEventData(sender, data);
  } else if (command == C::COMMAND_INVITE_EVENT_ACCEPT) {
    OnEventInviteAccept(sender);
  } else if (command == C::COMMAND_UPDATE_EVENT_TICKETS) {
    OnEventTickets(sender, data);
  } else if (command == C::COMMAND_GAME_EVENT_START_PLAY) {
    OnGameEventStartPlay(data);
  }
}

}  // namespace social
