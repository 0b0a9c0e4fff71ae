/*
 * Finds or makes a room for a player or party and follows it to the start of a level. Search
 * either creates a room at once or runs StartSearching, which tries random joins over a widening
 * skill range and finally creates a room itself. Further coroutines wait for entry and for the
 * seats to fill, coordinated through isJoin_, isReady_ and the stored coroutine handles. The
 * master announces readiness and breakup by events, and the other members react in the handlers
 * that OnCardsLoad registers.
 */
#include "src/heroes/AtlasEvents.h"
#include "src/net/rooms/GameSearcher.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomOptions.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/HubMenu.h"
#include "src/net/rooms/SearchInfoPanelController.h"
#include "src/settings/SoundInstanceEvent.h"
#include "src/social/PlayerName.h"

namespace net {
namespace {

// SetLocalSkill writes this player property and GetPlayerSkill reads it, so both sides must use
// the same key.
constexpr const char* kSkillProperty = "skill";

void SetSearcherObjectActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void GameSearcher::Awake() {
  // A duplicate stops here with keptInstance_ still false: it subscribes to nothing, and its
  // OnDestroy has no handlers to remove.
  if (!engine::Singleton<GameSearcher>::KeepFirst(*this)) return;
  keptInstance_ = true;
  if (!groupController_) groupController_ = GetComponent<PlayersGroupController>();
  subs_.Add<core::CardsEndLoadEvent>(this, &GameSearcher::OnCardsLoad);
}

void GameSearcher::OnDestroy() {
  if (!keptInstance_) return;
  RemoveEventHandlers();
}

// The handlers capture this, so they have to be removed before the object goes. Clearing the ids
// makes a second call harmless, which OnCardsLoad relies on when it calls this before registering.
void GameSearcher::RemoveEventHandlers() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (std::uint64_t id : eventHandlers_) client.RemoveEventHandler(id);
  eventHandlers_.clear();
}

void GameSearcher::OnCardsLoad(core::CardsEndLoadEventArgs* const&) {
  if (!groupController_) groupController_ = GetComponent<PlayersGroupController>();
  if (groupController_) groupController_->UpdateGroupUi();
  SetSearchModeNotActive();
  playerName_ = social::PlayerName::GetName();
  // the cards load once per menu opening: the handlers are registered once
  RemoveEventHandlers();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The room's master reports it full, breaks it up and starts its level; the start may also come
  // from a member asking the master, which the members here do not follow.
  for (std::uint8_t code : {READY_TO_START_EVENT, GROUP_BROKE_EVENT}) client.DeclareEvent(code, engine::Sender::Master());
  client.DeclareEvent(START_LEVEL_EVENT, engine::Sender::Anyone());
  eventHandlers_.push_back(client.AddEventHandler(
      [this](std::uint8_t code, const engine::Value& content, std::int32_t sender) { GetReadyToStart(code, content, sender); }));
  eventHandlers_.push_back(client.AddEventHandler([this](std::uint8_t code, const engine::Value& content,
                                                         std::int32_t sender) { RestartSearchingGame(code, content, sender); }));
  eventHandlers_.push_back(client.AddEventHandler([this](std::uint8_t code, const engine::Value& content,
                                                         std::int32_t sender) { OnGetStartLevelEvent(code, content, sender); }));
  skill_ = backend::NetworkPrefs::GetInt("GuildLevel");
  if (searchInfoPanel_) searchPanelController_ = searchInfoPanel_->GetComponent<SearchInfoPanelController>();
}

void GameSearcher::SetLocalSkill() const {
  realtime::RealtimeClient::Get().SetLocalPlayerProperties({{std::string(kSkillProperty), std::int32_t{skill_}}});
}

void GameSearcher::OnJoinedLobby() {
  lobby_ = realtime::RealtimeClient::Get().lobbyName;
  SetLocalSkill();
}

void GameSearcher::OnJoinedRoom() {
  // the realtime client keeps no player properties outside a room: the room gets them on entry
  SetLocalSkill();
  // Ends the join attempts of StartSearching and releases WaitEnteringToRoom.
  isJoin_ = true;
}

// Without a group controller these three report no party, no leadership and no members, so Search
// then returns at once.
bool GameSearcher::InParty() const { return groupController_ && groupController_->isPlayerInGroup(); }
bool GameSearcher::IsLeader() const { return groupController_ && groupController_->isLeader(); }
int GameSearcher::PartyCount() const { return groupController_ ? groupController_->playersCount() : 0; }

void GameSearcher::Search() {
  if (!IsLeader()) return;
  if (InParty()) {
    // PartyCount leaves out the local player, hence the plus one: with maxPlayers_ at 3 and two
    // party mates the room is already full, and there is nobody to search for.
    if (PartyCount() + 1 == maxPlayers_) {
      CreateNewRoom();
      ShowGameFoundMsg();
      HideStartButton();
      return;
    }
  } else if (maxPlayers_ == 1) {
    CreateNewRoom();
    return;
  }
  gameSearchCoroutine = StartCoroutine(StartSearching());
}

void GameSearcher::SearchTournament() {
  // A party with two or more others is turned away before isTournament_ is set.
  if (PartyCount() >= 2) return;
  isTournament_ = true;
  Search();
}

// Starts with exactly the player's own skill and widens both ends by levelPerPeriod_ after each
// period, with the lower end held at 0. Skill 3 and a step of 2 give 3 to 3, then 1 to 5, then 0
// to 7. At the widening numbered maxLevelDifference_ it stops trying to join and makes a room.
engine::Routine GameSearcher::StartSearching() {
  lowBorderVal_ = highBorderVal_ = skill_;
  timerCoroutine = StartCoroutine(StartTimer());
  int i = 0;
  float deadline = engine::Time::time() + searchPeriodTime_;
  while (true) {
    while (engine::Time::time() >= deadline) {
      lowBorderVal_ = std::max(0, lowBorderVal_ - levelPerPeriod_);
      highBorderVal_ += levelPerPeriod_;
      ++i;
      if (i >= maxLevelDifference_) {
        // A join may have succeeded since the last pass, and then no second room is wanted.
        if (!isJoin_) CreateNewRoom();
        co_return;
      }
      deadline = engine::Time::time() + searchPeriodTime_;
    }
    // Checked before every request, so no further join is sent once the player is in a room.
    if (isJoin_) co_return;
    CheckingRooms();
    co_await engine::WaitForSeconds{0.2f};
  }
}

// The keys match those GetRoomOptions sets: C0 is the skill, C1 the seats left after the creator's
// party, C2 the room size. For skills 1 to 5, three seats and one party mate this gives "C0 >= 1
// AND C0 <= 5 AND C2 = 3 AND C1 >= 1".
std::string GameSearcher::FilterText() const {
  return "C0 >= " + std::to_string(lowBorderVal_) + " AND C0 <= " + std::to_string(highBorderVal_) +
         " AND C2 = " + std::to_string(maxPlayers_) + " AND C1 >= " + std::to_string(PartyCount());
}

void GameSearcher::CheckingRooms() {
  const std::string filter = FilterText();
  engine::Log::Info(filter);
  // The outcome is not looked at here: success arrives through OnJoinedRoom, and otherwise
  // StartSearching calls again 0.2 seconds later.
  realtime::RealtimeClient::Get().JoinRandomRoom({}, static_cast<std::uint8_t>(maxPlayers_), filter);
}

void GameSearcher::CreateNewRoom() {
  // Must come before GetRoomOptions, which publishes skill_ as the room's C0.
  CalculateGameSkill();
  const std::string name =
      "room of " + backend::NetworkPrefs::GetString("PlayerName") + std::to_string(engine::Installed<HubMenu>::Get().StartCount());
  realtime::RealtimeClient::Get().CreateRoom(name, GetRoomOptions());
  // The party alone fills the room, so it is ready without waiting for strangers; otherwise
  // WaitOtherPlayers watches the seats.
  if (PartyCount() >= maxPlayers_ - 1) {
    isReady_ = true;
    PublishFoundSound();
    ShowGameFoundMsg();
    StartCoroutine(WaitEnteringToRoom());
  } else {
    waitPlayersCoroutine = StartCoroutine(WaitOtherPlayers());
  }
}

void GameSearcher::CalculateGameSkill() {
  const auto& players = realtime::RealtimeClient::Get().players();
  if (players.empty()) {
    // Not in a room yet: the room about to be made has this player alone, so it takes this
    // player's skill (an average of nobody would zero it).
    roomGameSkill_ = skill_;
    return;
  }
  int sum = 0;
  for (const realtime::RoomPlayer& player : players) sum += GetPlayerSkill(player);
  // Integer division drops the remainder: skills 4, 5 and 8 add up to 17 and give 5. A player
  // without the skill property counts as 0.
  skill_ = roomGameSkill_ = sum / static_cast<int>(players.size());
}

realtime::RoomOptions GameSearcher::GetRoomOptions() const {
  realtime::RoomOptions options;
  options.maxPlayers = static_cast<std::uint8_t>(maxPlayers_);
  // With maxPlayers_ at 3 and one party mate, C1 is 3 - 1 - 1 = 1 seat for a stranger.
  options.customRoomProperties = {{std::string("C0"), std::int32_t{skill_}},
                                  {std::string("C1"), std::int32_t{maxPlayers_ - PartyCount() - 1}},
                                  {std::string("C2"), std::int32_t{maxPlayers_}}};
  // Room properties are visible to lobby filters only when listed here; without this the filter in
  // CheckingRooms could not match them.
  options.customRoomPropertiesForLobby = {"C0", "C1", "C2"};
  return options;
}

int GameSearcher::GetPlayerSkill(const realtime::RoomPlayer& player) {
  const engine::Value* value = realtime::Properties::Find(player.customProperties, std::string(kSkillProperty));
  // A missing property and one of another type both end as 0, so the average can still be formed.
  const std::int32_t* skillValue = value ? value->as<std::int32_t>() : nullptr;
  return skillValue ? *skillValue : 0;
}

// Waits for the room, then checks once a second until all seats are taken. Only the master goes on
// to announce it; other clients become ready in GetReadyToStart.
engine::Routine GameSearcher::WaitOtherPlayers() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  while (!client.inRoom()) co_await engine::WaitForSeconds{0.5f};
  while (client.playerCount() < maxPlayers_) {
    // The average and the name list are worked out again only when the head count has changed
    // since the last pass.
    if (client.playerCount() != oldPlayerCount_) {
      CalculateGameSkill();
      UpdatePlayersNameInRoom();
      oldPlayerCount_ = client.playerCount();
    }
    co_await engine::WaitForSeconds{1.0f};
  }
  // Also ends the loop in StartTimer, which runs until this flag is set.
  isReady_ = true;
  PublishFoundSound();
  if (client.isMasterClient()) {
    HideStartButton();
    SendReadyStartEvent();
    StartCoroutine(WaitEnteringToRoom());
  }
}

// CreateRoom only sends a request, so the seat check has to wait until OnJoinedRoom raises
// isJoin_.
engine::Routine GameSearcher::WaitEnteringToRoom() {
  while (!isJoin_) co_await engine::WaitForSeconds{0.2f};
  StartCoroutine(CheckPlayersCountInRoom());
}

engine::Routine GameSearcher::CheckPlayersCountInRoom() {
  // The room's counts mean something only inside it, so inRoom is tested first. A player who
  // leaves before the next look makes the wait go on.
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  while (!client.inRoom() || client.playerCount() != client.roomMaxPlayers()) co_await engine::WaitForSeconds{0.2f};
  OpenLevelPanel();
}

void GameSearcher::OpenLevelPanel() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The master alone opens the level's room; the other members wait for START_LEVEL_EVENT.
  if (client.isMasterClient()) engine::Installed<HubMenu>::Get().JoinOrCreateRoom(client.roomName(), false);
}

void GameSearcher::UpdatePlayersNameInRoom() {
  playersInRoom_.clear();
  for (const realtime::RoomPlayer& player : realtime::RealtimeClient::Get().players()) {
    // Players who share a nickname take one entry, so the list can be shorter than the player
    // count.
    if (std::find(playersInRoom_.begin(), playersInRoom_.end(), player.nickName) == playersInRoom_.end()) {
      playersInRoom_.push_back(player.nickName);
    }
  }
}

void GameSearcher::SendReadyStartEvent() {
  realtime::RealtimeClient::Get().RaiseEvent(READY_TO_START_EVENT, engine::Value(), false);
}

void GameSearcher::SendGroupBrokeEvent() {
  realtime::RealtimeClient::Get().RaiseEvent(GROUP_BROKE_EVENT, engine::Value(), false);
}

void GameSearcher::LeaveRoom() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom()) return;
  // Sent before leaving, while this client is still in the room and its master; the members who
  // receive it cancel their own search.
  if (client.isMasterClient()) SendGroupBrokeEvent();
  client.LeaveRoom(true);
  // Left raised, isJoin_ would end the next search before its first join attempt and isReady_
  // would stop its timer at once.
  isJoin_ = isReady_ = false;
  playersInRoom_.clear();
  roomGameSkill_ = 0;
}

// Callers run this before LeaveRoom, because the check on the waiting coroutine needs the client
// to be still in the room as its master. Handles are reset so that a later call does not stop the
// same coroutine twice.
void GameSearcher::StopSearchCoroutines() {
  if (gameSearchCoroutine) StopCoroutine(gameSearchCoroutine);
  if (timerCoroutine) StopCoroutine(timerCoroutine);
  gameSearchCoroutine = {};
  timerCoroutine = {};
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.inRoom() && client.isMasterClient() && waitPlayersCoroutine) {
    StopCoroutine(waitPlayersCoroutine);
    waitPlayersCoroutine = {};
  }
}

void GameSearcher::StopTeamSearch() {
  // In a party the search belongs to the leader, so a call from another member changes nothing
  // here.
  if (!IsLeader()) return;
  StopSearchCoroutines();
  LeaveRoom();
  StartButtonSetActive();
}

void GameSearcher::StopSingleSearch() {
  StopSearchCoroutines();
  LeaveRoom();
  StartButtonSetActive();
}

void GameSearcher::CancelSearchGame() {
  if (InParty()) {
    StopTeamSearch();
  } else {
    StopSingleSearch();
  }
  SetSearcherObjectActive(levelsPanel_, false);
}

void GameSearcher::StartButtonSetActive() {
  SetSearcherObjectActive(searchInfoPanel_, false);
  // A party member who is not the leader does not get the start button back, since Search would
  // refuse the click.
  if (!InParty() || IsLeader()) SetSearcherObjectActive(startButton_, true);
}

void GameSearcher::HideStartButton() { SetSearcherObjectActive(startButton_, false); }

void GameSearcher::SetSearchModeNotActive() {
  if (!IsLeader()) HideStartButton();
}

void GameSearcher::SetSearchModeActive() {
  HubMenu& menu = engine::Installed<HubMenu>::Get();
  if (!InParty() && menu.MenuExists()) {
    SetSearcherObjectActive(startButton_, true);
    if (menu.IsMenuLoad() && startButton_) {
      // Making the object active does not undo a hidden canvas group, so its visibility and input
      // are restored as well.
      if (auto* group = startButton_->GetComponent<engine::CanvasGroup>()) {
        group->set_alpha(1);
        group->set_interactable(true);
        group->set_blocksRaycasts(true);
      }
    }
  }
  if (menu.MenuExists()) menu.CheckPlayButton();
}

void GameSearcher::JoinRoom(const std::string& roomName) { realtime::RealtimeClient::Get().JoinRoom(roomName); }

void GameSearcher::PublishFoundSound() const {
  // The arguments live in this call's frame, so a sound handler may use the pointer only while
  // Publish runs.
  core::SoundInstanceEventArgs args(soundGameFound_);
  core::GlobalEventManager::Get().GetEvent<core::SoundInstanceEvent>().Publish(&args);
}

void GameSearcher::ShowGameFoundMsg() {
  HideStartButton();
  SetSearcherObjectActive(searchInfoPanel_, true);
  if (searchPanelController_) {
    searchPanelController_->SetTimerText("");
    searchPanelController_->SetGameFoundText();
  }
  PublishFoundSound();
}

// Shows 0, 1, 2 and so on until isReady_ is set. It counts its own one-second waits instead of
// reading the clock, so the display can fall slightly behind real time.
engine::Routine GameSearcher::StartTimer() {
  HideStartButton();
  SetSearcherObjectActive(searchInfoPanel_, true);
  if (searchPanelController_) searchPanelController_->SetGameSearchText();
  float t = 0;
  while (!isReady_) {
    if (searchPanelController_) searchPanelController_->ShowTimer(t);
    t += 1;
    co_await engine::WaitForSeconds{1.0f};
  }
}

// Uses the same handle as the timer of StartSearching, so either stop method can end it.
void GameSearcher::RunButtonTimer() { timerCoroutine = StartCoroutine(StartTimer()); }

void GameSearcher::StopButtonTimer() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.inRoom()) client.LeaveRoom(true);
  if (timerCoroutine) StopCoroutine(timerCoroutine);
  timerCoroutine = {};
  StartButtonSetActive();
}

void GameSearcher::RewriteGroupData() {
  PlayersGroupController* registered = engine::Singleton<PlayersGroupController>::Get();
  PlayersGroupController* own = GetComponent<PlayersGroupController>();
  // When both are the same object there is nothing to copy, and the loop below would append to the
  // very list it is walking.
  if (!registered || !own || registered == own) return;
  own->SetChatCanal(registered->ChatCanal());
  own->set_isLeader(registered->isLeader());
  own->SetLeaderName(registered->LeaderName());
  own->set_isPlayerInGroup(registered->isPlayerInGroup());
  // Names are added to those the own controller already lists; nothing is removed first.
  for (const std::string& name : registered->GetPlayers()) own->GetPlayers().push_back(name);
  for (const auto& [name, id] : registered->playersSteamIds()) own->SetPlayerSteamId(name, id);
}

void GameSearcher::GetReadyToStart(std::uint8_t code, const engine::Value&, std::int32_t) {
  // The three handlers are registered alike and tell their events apart by code. The master is
  // skipped because it sets isReady_ itself in WaitOtherPlayers.
  if (code != READY_TO_START_EVENT || realtime::RealtimeClient::Get().isMasterClient()) return;
  isReady_ = true;
  ShowGameFoundMsg();
}

void GameSearcher::RestartSearchingGame(std::uint8_t code, const engine::Value&, std::int32_t) {
  // The master raises this event from its own LeaveRoom, which already does the cleaning up.
  if (code != GROUP_BROKE_EVENT || realtime::RealtimeClient::Get().isMasterClient()) return;
  CancelSearchGame();
}

void GameSearcher::OnGetStartLevelEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (code != START_LEVEL_EVENT || client.isMasterClient()) return;
  if (sender != client.masterActorNumber()) {
    engine::Log::Info("Start game event from player " + std::to_string(sender) + ", who is not the master, ignored");
    return;
  }
  engine::Log::Info("Slave get start game event");
  const std::string* roomName = content.as<std::string>();
  // Content that is not a string and an empty name both stop here, before the current room is left
  // for one that cannot be joined.
  if (!roomName || roomName->empty()) {
    engine::Log::Error("Start game event without a room name ignored");
    return;
  }
  StartCoroutine(WaitAndStartLevel(*roomName));
}

// Holds its own copy of the name, because the event's content need not exist any more when the
// coroutine resumes after the countdown.
engine::Routine GameSearcher::WaitAndStartLevel(std::string roomName) {
  engine::Installed<HubMenu>::Get().HideReadyControls();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The search room is left before the countdown, so the client is free to join the level's room
  // when it ends.
  if (client.inRoom()) client.LeaveRoom(true);
  int counter = 5;
  SetSearcherObjectActive(searchInfoPanel_, true);
  HideStartButton();
  // Shows 5, 4, 3, 2, 1 for a second each, so the join is requested about five seconds after
  // leaving.
  while (counter >= 1) {
    if (searchPanelController_) {
      searchPanelController_->SetGameStartText();
      searchPanelController_->SetTimerText(engine::Format("{0:0}", counter));
    }
    --counter;
    co_await engine::WaitForSeconds{1.0f};
  }
  client.JoinRoom(roomName);
  StartCoroutine(WaitJoinedAndStartLevel());
}

// JoinRoom returns before the entry is complete; looking every half second makes sure that
// StartLevel runs inside the room.
engine::Routine GameSearcher::WaitJoinedAndStartLevel() {
  while (!realtime::RealtimeClient::Get().inRoom()) co_await engine::WaitForSeconds{0.5f};
  engine::Installed<HubMenu>::Get().StartLevel();
}

}  // namespace net
