#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace engine {
class CanvasGroup;
class MethodTable;
}
namespace items {
class SelectHeroController;
}
namespace ui {
class SButton;
}
namespace realtime {
class NetworkView;
}
namespace core {
struct PlayerLeaveGroupEventArgs;
struct SetNewLeaderEventArgs;
}

namespace net {

// The hub scene's keeper of the local player's hub room "room of " + name + number (at most 3
// players): its own room, a party member's room when the party forms, everybody back to their own
// rooms when a member leaves before any portal, the kicked panel, and the hero choice on arrival.
class CitadelManager final : public PhotonCallbacks {
 public:
  static constexpr std::uint8_t kMaxPlayers = 3;

  static void BindMethods(engine::MethodTable& t);
  // A level was started from the hub since the last room entry.
  static bool isRunBegin();
  // Nothing in this build raises it; tests stand in for a run start.
  static void SetRunBegin(bool isRunBegin);

  // Authored.
  void SetSelectHeroController(engine::Ref<items::SelectHeroController> controller) {
    selectHeroController_ = std::move(controller);
  }
  void SetKickPanelCnvsGr(engine::Ref<engine::CanvasGroup> panel) { kickPanelCnvsGr_ = std::move(panel); }
  // The disband dialog (its confirm and cancel buttons) and the kicked panel's OK button; before
  // Start, which listens to the buttons.
  void SetDisbandPanel(engine::Ref<engine::CanvasGroup> panel, engine::Ref<ui::SButton> disband, engine::Ref<ui::SButton> cancel) {
    disbandGroupCnvsGr_ = std::move(panel);
    disbandBtn_ = std::move(disband);
    cancelDisbandBtn_ = std::move(cancel);
  }
  void SetKickPanelOkBtn(engine::Ref<ui::SButton> ok) { kickPanelOkBtn_ = std::move(ok); }

  void Awake() override;
  void Start() override;

  void LoadCitadel();
  void UseCitadel();
  void CreateSelectedHero();
  engine::Routine CreateOwnRoom();
  // The own hub room: "room of " + name + the next number no listed room has.
  static void CreatePhotonRoom();
  static bool IsRoomExists(const std::string& name);
  void LeaveRoomAndInvitePlayer(const std::string& playerName, int slotId, bool inGroup);
  void CancelDisband();
  void DisbandGroup();
  void OnKick(const std::string& playerName);
  void OnKicked();
  void OnJoinGroup(const std::string& roomName);
  void OnLeaveGroup(core::PlayerLeaveGroupEventArgs* const& args);
  void OnSetNewLeader(core::SetNewLeaderEventArgs* const&) {}
  void EnterOwnRoomRPC();
  void WaitForLeavingPlayerRPC();

  void OnJoinedLobby() override;
  void OnConnectedToMaster() override;
  void OnJoinedRoom() override;

  bool canEnterRoom() const { return canEnterRoom_; }
  bool playerInRoom() const { return playerInRoom_; }

 private:
  engine::Routine WaitAndEnterOwnRoom();
  engine::Routine EnterCitadel();
  engine::Routine SwitchPhotonRoom(std::string roomName);
  engine::Routine WaitAndLeaveRoom();
  engine::Routine LeaveRoomAndShowKickPanel(float delay);
  engine::Routine ShowHeroChoice(bool difficultyToMasterOnly);
  void TakeView();
  static void LeaveAsInactive();

  std::int32_t sceneViewId_ = 901;  // the hub's view, the same on every client
  float switchDelay_ = 1.5f;        // before a kicked player leaves
  engine::Ref<realtime::NetworkView> photonView_;
  bool canEnterRoom_ = false;
  bool playerInRoom_ = true;
  engine::Ref<engine::CanvasGroup> disbandGroupCnvsGr_;
  engine::Ref<ui::SButton> disbandBtn_;
  engine::Ref<ui::SButton> cancelDisbandBtn_;
  engine::Ref<ui::SButton> kickPanelOkBtn_;
  engine::Ref<items::SelectHeroController> selectHeroController_;
  engine::Ref<engine::CanvasGroup> kickPanelCnvsGr_;
  core::Subscriptions subs_;
};

}  // namespace net
