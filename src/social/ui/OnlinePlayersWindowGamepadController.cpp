/*
 * Moves a highlight over the window's rows with the pad and acts on the highlighted one. The
 * window pushes its rows in through SetPlayers, and Update reads the buttons only while the
 * controller is active. playerIndex_ outlives list changes, so it is brought back into range
 * before it picks a row.
 */
#include "src/social/ui/OnlinePlayersWindowGamepadController.h"

#include "engine/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/social/ui/OnlinePlayerElementController.h"
#include "src/social/ui/OnlinePlayersPanelController.h"
#include "src/ui/gamepad/PadActions.h"

namespace social {

void OnlinePlayersWindowGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("GamepadHint", &OnlinePlayersWindowGamepadController::tooltipCnvsGrp_);
}

void OnlinePlayersWindowGamepadController::SetPlayers(const std::vector<OnlinePlayerElementController*>& players) {
  onlinePlayers_.assign(players.begin(), players.end());
  // The same position is highlighted in the new list, not the same friend; with index 4 and 3 new
  // rows the highlight goes to the first.
  if (IsActive()) SelectPlayer(playerIndex_);
}

void OnlinePlayersWindowGamepadController::Update() {
  if (!IsActive()) return;
  if (tooltipCnvsGrp_) tooltipCnvsGrp_->set_alpha(1.0f);
  engine::InputActions& actions = engine::InputActions::Get();
  if (actions.GetActionDown(ui::PadActions::kDown)) SelectPlayer(playerIndex_ + 1);
  if (actions.GetActionDown(ui::PadActions::kUp)) SelectPlayer(playerIndex_ - 1);
  if (actions.GetActionDown(ui::PadActions::kUse)) InvitePlayer();
  if (actions.GetActionDown(ui::PadActions::kBack)) {
    if (OnlinePlayersPanelController* window = OnlinePlayersPanelController::Get()) window->Hide();
  }
}

void OnlinePlayersWindowGamepadController::Deactivate() {
  for (const engine::Ref<OnlinePlayerElementController>& entry : onlinePlayers_) {
    // A row may have been destroyed since SetPlayers, so its Ref is checked before use.
    if (OnlinePlayerElementController* shown = entry.get()) shown->RemoveHighlighting();
  }
  if (tooltipCnvsGrp_) tooltipCnvsGrp_->set_alpha(0.0f);
  GamepadWindowController::Deactivate();
}

void OnlinePlayersWindowGamepadController::SelectPlayer(int index) {
  if (onlinePlayers_.empty()) return;
  const int count = static_cast<int>(onlinePlayers_.size());
  // With 3 rows, index 3 becomes 0 and -1 becomes 2. An index further past the end also gives 0,
  // not a remainder.
  playerIndex_ = index >= count ? 0 : index < 0 ? count - 1 : index;
  for (const engine::Ref<OnlinePlayerElementController>& entry : onlinePlayers_) {
    if (OnlinePlayerElementController* shown = entry.get()) shown->RemoveHighlighting();
  }
  if (OnlinePlayerElementController* chosen = onlinePlayers_[static_cast<std::size_t>(playerIndex_)].get()) {
    chosen->HighlightPlayer();
  }
}

void OnlinePlayersWindowGamepadController::InvitePlayer() {
  if (onlinePlayers_.empty()) return;
  const int count = static_cast<int>(onlinePlayers_.size());
  // SetPlayers does not adjust the index while the controller is inactive, so the list may have
  // shrunk below it.
  if (playerIndex_ >= count) playerIndex_ = 0;
  if (OnlinePlayerElementController* chosen = onlinePlayers_[static_cast<std::size_t>(playerIndex_)].get()) {
    chosen->SelectPlayer();
  }
}

}  // namespace social
