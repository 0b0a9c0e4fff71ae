#pragma once
#include <vector>

#include "engine/Ref.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace social {

class OnlinePlayerElementController;
class OnlinePlayersPanelController;

// The pad's side of the online players window: up and down move the highlight over the entries
// (wrapping at both ends), use invites the highlighted one, back closes the window.
class OnlinePlayersWindowGamepadController final : public ui::GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Update() override;
  void Deactivate() override;

  // The window hands over its entries after each refresh.
  void SetPlayers(const std::vector<OnlinePlayerElementController*>& players);
  // Highlights the entry at index, wrapped into the list; nothing with an empty list.
  void SelectPlayer(int index);
  void InvitePlayer();
  int playerIndex() const { return playerIndex_; }

 private:
  engine::Ref<engine::CanvasGroup> tooltipCnvsGrp_;
  std::vector<engine::Ref<OnlinePlayerElementController>> onlinePlayers_;
  int playerIndex_ = 0;
};

}  // namespace social
