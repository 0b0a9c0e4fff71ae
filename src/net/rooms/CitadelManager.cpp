/*
 * Moves the local player between hub rooms and shows the hub's dialogs and hero choice. Button
 * clicks, party events and a remote call start coroutines that leave the current room, wait until
 * the client can enter another, and then create or join it. The realtime callbacks steer that
 * waiting through canEnterRoom_ and playerInRoom_. The room counter, the run flag and a pending
 * invitation are kept outside the object, so an invitation stored by one manager can be sent by
 * the Start of the next.
 */
#include "src/net/party/PlayersGroupEvents.h"
#include "src/net/rooms/CitadelEvents.h"
#include "src/net/rooms/CitadelManager.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Listen.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/SelectHeroController.h"
#include "src/ui/widgets/SButton.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/HubDirector.h"
#include "src/net/rooms/HubScreens.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/SceneChanger.h"
#include "src/social/DisbandPanelGamepadController.h"
#include "src/social/PlayerName.h"

namespace net {
namespace {

// Shared by every maker of hub rooms.
struct HubRoomStatics {
  // Raised before it is used, so the first name tried ends in 1.
  int photonRoomNum = 0;
  bool isRunBegin = false;
  // Set by LeaveRoomAndInvitePlayer, sent and cleared by Start, dropped by CancelDisband; empty
  // means that no invitation is waiting.
  std::string playerToInvite;
};

// Changes all three settings together, because a group that is merely transparent can still catch
// clicks.
void ShowHubPanel(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->set_alpha(shown ? 1.0f : 0.0f);
  group->set_interactable(shown);
  group->set_blocksRaycasts(shown);
}

void ActivateDisbandGamepad(bool active) {
  social::DisbandPanelGamepadController* gamepad = engine::Singleton<social::DisbandPanelGamepadController>::Get();
  if (!gamepad) return;
  if (active) {
    gamepad->Activate();
  } else {
    gamepad->Deactivate();
  }
}

// In seconds: the wait before CreateOwnRoom asks a second time, and the point where
// WaitAndEnterOwnRoom slows its polling.
constexpr float kOwnRoomRetryAfter = 10.0f;

}  // namespace

void CitadelManager::BindMethods(engine::MethodTable& t) {
  // Whoever leaves the party sends it to the others; it carries nothing to check.
  t.Rpc("EnterOwnRoomRPC", &CitadelManager::EnterOwnRoomRPC, engine::Sender::Anyone());
  t.Method("WaitForLeavingPlayerRPC", &CitadelManager::WaitForLeavingPlayerRPC);
}

bool CitadelManager::isRunBegin() { return engine::ClientStatic<HubRoomStatics>().isRunBegin; }
void CitadelManager::SetRunBegin(bool isRunBegin) { engine::ClientStatic<HubRoomStatics>().isRunBegin = isRunBegin; }

// The view is found or added here, ahead of Start, so that TakeView has a component to find and
// remote calls have a registered view to go through.
void CitadelManager::Awake() {
  realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  realtime::RealtimeClient::Get().RegisterSceneView(*view, sceneViewId_);
}

void CitadelManager::Start() {
  // Authored see-through, the dialogs still took the hub's clicks until shown and hidden once.
  ShowHubPanel(disbandGroupCnvsGr_.get(), false);
  ShowHubPanel(kickPanelCnvsGr_.get(), false);
  if (disbandBtn_) engine::Listen(disbandBtn_->onClick(), this, &CitadelManager::DisbandGroup);
  if (cancelDisbandBtn_) engine::Listen(cancelDisbandBtn_->onClick(), this, &CitadelManager::CancelDisband);
  if (kickPanelOkBtn_) engine::Listen(kickPanelOkBtn_->onClick(), this, &CitadelManager::OnKicked);
  TakeView();
  subs_.Add<core::OnJoinGroupEvent>(this, &CitadelManager::OnJoinGroup);
  subs_.Add<core::PlayerLeaveGroupEvent>(this, &CitadelManager::OnLeaveGroup);
  subs_.Add<core::SetNewLeaderEvent>(this, &CitadelManager::OnSetNewLeader);
  subs_.Add<core::OnKickFromGroup>(this, &CitadelManager::OnKick);
  std::string& invite = engine::ClientStatic<HubRoomStatics>().playerToInvite;
  if (!invite.empty()) {
    // The copy is needed because clear() empties the very string the reference names. Clearing
    // before the call keeps a later Start from sending the same invitation again.
    const std::string name = invite;
    invite.clear();
    if (PlayersGroupController* group = engine::Singleton<PlayersGroupController>::Get()) group->InvitePlayer(name, -1);
  }
}

void CitadelManager::TakeView() { photonView_ = GetComponent<realtime::NetworkView>(); }

// The inRoom test matters because paths overlap: WaitAndLeaveRoom calls this, and the coroutine
// started by LoadCitadel calls it again.
void CitadelManager::LeaveAsInactive() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.inRoom()) client.LeaveRoom(true);
}

// The room change runs as a coroutine, so the director is asked to load the hub without waiting
// for the new room.
void CitadelManager::LoadCitadel() {
  StartCoroutine(WaitAndEnterOwnRoom());
  engine::Installed<HubDirector>::Get().LoadCitadel();
}

void CitadelManager::UseCitadel() { StartCoroutine(EnterCitadel()); }

void CitadelManager::CreateSelectedHero() {
  engine::Installed<HubDirector>::Get().SetCursor(false);
  engine::Installed<HubScreens>::Get().SetDifficultSelectActive(false);
  if (selectHeroController_) {
    selectHeroController_->Hide();
    selectHeroController_->SetCurrentHero();
  }
}

// Asks for a room until the client is in one. Started at time 100, it asks again just past 110 and
// from then on about every 5 seconds. Each request goes through CreatePhotonRoom and so uses a new
// number.
engine::Routine CitadelManager::CreateOwnRoom() {
  const float start = engine::Time::time();
  CreatePhotonRoom();
  float nextTry = start + kOwnRoomRetryAfter;
  while (!realtime::RealtimeClient::Get().inRoom()) {
    if (engine::Time::time() > nextTry) {
      CreatePhotonRoom();
      nextTry = engine::Time::time() + 5.0f;
    }
    co_await engine::NextFrame{};
  }
}

// With the counter at 2 and "room of Ann3" already listed, the number goes to 3, is found taken,
// and "room of Ann4" is requested. The counter is shared and does not go down here, so repeated
// requests do not reuse a name.
void CitadelManager::CreatePhotonRoom() {
  const std::string prefix = "room of " + social::PlayerName::GetName();
  int& number = engine::ClientStatic<HubRoomStatics>().photonRoomNum;
  ++number;
  while (IsRoomExists(prefix + std::to_string(number))) ++number;
  realtime::RoomOptions options;
  options.maxPlayers = kMaxPlayers;
  realtime::RealtimeClient::Get().CreateRoom(prefix + std::to_string(number), options);
}

// Knows just the rooms in the client's list; a room missing from it counts as free.
bool CitadelManager::IsRoomExists(const std::string& name) {
  for (const realtime::RoomInfo& room : realtime::RealtimeClient::Get().roomList()) {
    if (room.name == name) return true;
  }
  return false;
}

void CitadelManager::LeaveRoomAndInvitePlayer(const std::string& playerName, int /*slotId*/, bool inGroup) {
  // Stored before anything else, since the invitation itself is sent by a later Start, after the
  // move to an own room.
  engine::ClientStatic<HubRoomStatics>().playerToInvite = playerName;
  // A player outside a group can leave at once; one inside a group is shown the disband dialog
  // first.
  if (!inGroup) {
    StartCoroutine(WaitAndLeaveRoom());
    return;
  }
  ShowHubPanel(disbandGroupCnvsGr_.get(), true);
  ActivateDisbandGamepad(true);
}

void CitadelManager::CancelDisband() {
  // Without this the next Start would still invite the player.
  engine::ClientStatic<HubRoomStatics>().playerToInvite.clear();
  ShowHubPanel(disbandGroupCnvsGr_.get(), false);
}

void CitadelManager::DisbandGroup() {
  ShowHubPanel(disbandGroupCnvsGr_.get(), false);
  ActivateDisbandGamepad(false);
}

void CitadelManager::OnKick(const std::string& playerName) {
  // When someone else was kicked the local player stays in the room, and the director is told to
  // disregard that player's disconnect.
  if (playerName != social::PlayerName::GetName()) {
    engine::Installed<HubDirector>::Get().IgnorePlayerDisconnect(playerName);
    return;
  }
  core::GlobalEventManager::Get().GetEvent<core::RemovePlayerFromDontdestroy>().Publish();
  // The first half of a kick: after switchDelay_ the player leaves and sees the panel, and no new
  // room is made until its OK button calls OnKicked.
  StartCoroutine(LeaveRoomAndShowKickPanel(switchDelay_));
}

void CitadelManager::OnKicked() {
  ShowHubPanel(kickPanelCnvsGr_.get(), false);
  ActivateDisbandGamepad(false);
  LoadCitadel();
}

void CitadelManager::OnJoinGroup(const std::string& roomName) {
  engine::Log::Info("Switch to room: " + roomName);
  engine::Installed<HubDirector>::Get().ResetCurHero();
  StartCoroutine(SwitchPhotonRoom(roomName));
  engine::Installed<HubScreens>::Get().SetDifficultSelectActive(false);
}

void CitadelManager::OnLeaveGroup(core::PlayerLeaveGroupEventArgs* const&) {
  engine::Log::Info("OnLeaveGroup");
  // Portal number 0 means the party is still in the hub, so the other members are sent back to
  // their own rooms too. From the first portal on they stay where they are and are told of the
  // departure through the director.
  if (CitadelPortals::GetCurrentPortalNumber() < 1) {
    if (photonView_) photonView_->RPC<&CitadelManager::EnterOwnRoomRPC>(realtime::RpcTarget::Others);
  } else {
    HubDirector& director = engine::Installed<HubDirector>::Get();
    director.SendLeaveGameToOthers();
    if (!director.IsHeroPicked()) {
      if (PlayersGroupController* group = engine::Singleton<PlayersGroupController>::Get()) group->SetSingleMode();
    }
    core::GlobalEventManager::Get().GetEvent<core::RemovePlayerFromDontdestroy>().Publish();
  }
  // Both branches end here. The coroutine waits a second before it leaves, so the messages above
  // are sent while the client is still in the room.
  StartCoroutine(WaitAndLeaveRoom());
}

// Runs on the members who were left behind and takes them through the same delayed leave and hub
// load as the one who left.
void CitadelManager::EnterOwnRoomRPC() { StartCoroutine(WaitAndLeaveRoom()); }

void CitadelManager::WaitForLeavingPlayerRPC() { engine::Installed<HubDirector>::Get().WaitForPlayerLeaveRoom(); }

// This or OnConnectedToMaster releases a coroutine waiting on canEnterRoom_. Lowering
// playerInRoom_ makes SwitchPhotonRoom wait for the next OnJoinedRoom instead of passing on the
// old room's value.
void CitadelManager::OnJoinedLobby() {
  engine::Log::Info("OnJoinedLobby");
  canEnterRoom_ = true;
  playerInRoom_ = false;
}

void CitadelManager::OnConnectedToMaster() {
  engine::Log::Info("OnConnectedToMaster");
  canEnterRoom_ = true;
  playerInRoom_ = false;
}

void CitadelManager::OnJoinedRoom() {
  engine::Log::Info("OnJoinedRoom: " + realtime::RealtimeClient::Get().roomName());
  // Lowered on entry, so the next room change cannot pass on permission gained before this room.
  canEnterRoom_ = false;
  playerInRoom_ = true;
  SetRunBegin(false);
}

// Heroes are generated up front and shown 2.4 seconds later. WaitAndEnterOwnRoom passes false,
// which gives the difficulty panel to the player in any case; EnterCitadel passes true, because
// the room may be shared and then its master alone chooses.
engine::Routine CitadelManager::ShowHeroChoice(bool difficultyToMasterOnly) {
  if (selectHeroController_) selectHeroController_->GenerateHeroes();
  engine::Installed<HubScreens>::Get().HideHUDMainUI();
  // The difficulty comes up with the hero choice, not before it.
  engine::Installed<HubScreens>::Get().SetDifficultSelectActive(false);
  co_await engine::WaitForSeconds{2.4f};
  if (selectHeroController_) selectHeroController_->Show();
  // The master is looked up after the wait, so a change of master during those 2.4 seconds counts.
  if (!difficultyToMasterOnly || realtime::RealtimeClient::Get().isMasterClient()) {
    engine::Installed<HubScreens>::Get().SetDifficultSelectActive(true);
  }
}

// Saves the teleport point, leaves the current room, waits for the lobby, requests an own room
// and, once inside, either teleports a hero already picked or opens the hero choice.
engine::Routine CitadelManager::WaitAndEnterOwnRoom() {
  engine::Log::Info("WaitAndEnterOwnRoom");
  if (run::PlayerTeleportController* teleport = engine::Singleton<run::PlayerTeleportController>::Get()) teleport->SaveTeleportPoint();
  LeaveAsInactive();
  // Lowered so that an old value cannot let the loop through. Polling insideLobby also releases a
  // client that receives no callback.
  canEnterRoom_ = false;
  while (!canEnterRoom_) {
    if (realtime::RealtimeClient::Get().insideLobby()) canEnterRoom_ = true;
    if (!canEnterRoom_) co_await engine::NextFrame{};
  }
  CreatePhotonRoom();
  const float start = engine::Time::time();
  while (true) {
    if (realtime::RealtimeClient::Get().inRoom()) {
      TakeView();
      // A picked hero means the choice was made earlier, so the player goes straight to the
      // teleport point.
      if (engine::Installed<HubDirector>::Get().IsHeroPicked()) {
        if (run::PlayerTeleportController* teleport = engine::Singleton<run::PlayerTeleportController>::Get()) {
          teleport->EndPlayersPortalTeleport(run::PlayerTeleportController::GetTeleportPoint(),
                                             engine::Layers::GetMask({"Player"}));
        }
        co_return;
      }
      co_await ShowHeroChoice(false);
      co_return;
    }
    if (engine::Time::time() - start > kOwnRoomRetryAfter) {
      co_await engine::WaitForSeconds{1.0f};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

// Ends the load screen only once the client is in a room, then spawns the picked hero or offers
// the choice. Until then it looks again every 5 seconds.
engine::Routine CitadelManager::EnterCitadel() {
  co_await engine::NextFrame{};
  while (true) {
    if (realtime::RealtimeClient::Get().inRoom()) {
      if (run::SceneChanger* changer = engine::Singleton<run::SceneChanger>::Get()) changer->EndLoadScreen();
      HubDirector& director = engine::Installed<HubDirector>::Get();
      if (director.IsHeroPicked()) {
        director.SpawnCurrentHero();
        co_return;
      }
      director.SetCursor(true);
      co_await ShowHeroChoice(true);
      co_return;
    }
    const PlayersGroupController* group = engine::Singleton<PlayersGroupController>::Get();
    // A party member is expected to enter the party's room and just keeps waiting; a player
    // without a party gets a room of their own.
    if (!group || !group->isPlayerInGroup()) {
      engine::Log::Error("Not in a room on entering the hub: creating an own hub room");
      CreatePhotonRoom();
    }
    co_await engine::WaitForSeconds{5.0f};
  }
}

// The name is taken by value because the event's string is good only during the handler's call,
// while this coroutine goes on for many frames.
engine::Routine CitadelManager::SwitchPhotonRoom(std::string roomName) {
  engine::Log::Info("Switch room from " + realtime::RealtimeClient::Get().roomName() + " to " + roomName);
  if (run::PlayerTeleportController* teleport = engine::Singleton<run::PlayerTeleportController>::Get()) teleport->SaveTeleportPoint();
  LeaveAsInactive();
  canEnterRoom_ = false;
  // a client that was in no room gets no lobby callback: being inside the lobby frees it too
  co_await engine::WaitUntil{[this] { return canEnterRoom_ || realtime::RealtimeClient::Get().insideLobby(); }};
  realtime::RealtimeClient::Get().JoinRoom(roomName);
  // JoinRoom only sends the request; OnJoinedRoom raises the flag when the entry has happened.
  co_await engine::WaitUntil{[this] { return playerInRoom_; }};
  TakeView();
}

// The first second leaves time for messages already sent, the next half second for the departure,
// so LoadCitadel runs about 1.5 seconds after the start.
engine::Routine CitadelManager::WaitAndLeaveRoom() {
  co_await engine::WaitForSeconds{1.0f};
  LeaveAsInactive();
  co_await engine::WaitForSeconds{0.5f};
  LoadCitadel();
}

engine::Routine CitadelManager::LeaveRoomAndShowKickPanel(float delay) {
  co_await engine::WaitForSeconds{delay};
  LeaveAsInactive();
  // Shown after leaving, so the OK button is offered to a player who is already on the way out of
  // the party's room.
  ShowHubPanel(kickPanelCnvsGr_.get(), true);
  ActivateDisbandGamepad(true);
}

}  // namespace net
