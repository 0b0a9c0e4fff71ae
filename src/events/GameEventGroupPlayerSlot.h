#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

enum class gameEventGroupPlayerState { empty = 0, waiting = 1, in_group = 2 };

// One place of the event window's party strip, also a button: an empty or pending place asks for a
// friend to invite, the leader's click on a member excludes it, the own place leaves (or disbands).
class GameEventGroupPlayerSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void ClearSlot();
  // Counts the invitation down to expiry (the engine's running time), then reports it rejected.
  void ShowWaitingPanel(float expiry);
  void HideWaitingPanel();
  void SetInGroup();
  void ShowPlayerIcon();
  void ShowRemovePlayerIcon();
  void ShowSlot();
  void HideSlot();
  void UpdateTickets(int common, int golden);
  void OnPlayerSlotButtonClick();
  void SetPlayerID(std::string id) { playerID_ = std::move(id); }
  void SetPlayerState(gameEventGroupPlayerState state) { playerState_ = state; }
  void SetPlayerIcon(const std::string& sprite);
  void SetPlayerName(const std::string& name);

  const std::string& GetPlayerID() const { return playerID_; }
  gameEventGroupPlayerState playerState() const { return playerState_; }
  engine::Text& playerNameText() const { return *playerNameText_; }
  engine::Text& commonTicketsCount() const { return *commonTicketsCount_; }
  engine::Text& goldTicketsCount() const { return *goldTicketsCount_; }
  engine::GameObject& waitingPanel() const { return *waitingPanel_; }
  engine::GameObject& removePlayerIcon() const { return *removePlayerIcon_; }
  engine::GameObject& ticketsPanel() const { return *ticketsPanel_; }
  engine::GameObject& invitePlayerBg() const { return *invitePlayerBg_; }
  engine::Image& playerIcon() const { return *playerIcon_; }

 private:
  engine::Routine Timer(float expiry);
  void StopTimer();

  engine::Ref<engine::Image> playerIcon_;
  engine::Ref<engine::GameObject> invitePlayerBg_;
  engine::Ref<engine::GameObject> removePlayerIcon_;
  engine::Ref<engine::GameObject> waitingPanel_;
  engine::Ref<engine::Text> playerNameText_;
  engine::Ref<engine::Text> commonTicketsCount_;
  engine::Ref<engine::Text> goldTicketsCount_;
  engine::Ref<engine::GameObject> ticketsPanel_;
  gameEventGroupPlayerState playerState_ = gameEventGroupPlayerState::empty;
  engine::Coroutine waiting_;
  std::string playerID_;
};

}  // namespace events
