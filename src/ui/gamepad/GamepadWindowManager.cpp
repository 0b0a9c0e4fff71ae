/*
 * Keeps track of the one controller that has the pad and hands it over. Changes of holder go
 * through SetWindowController, which deactivates the old controller before it activates the new
 * one. Connection events only switch the current holder on or off, and Update watches for the back
 * button while another window has the pad.
 */
#include "src/ui/gamepad/GamepadWindowManager.h"

#include "engine/Singleton.h"
#include "engine/input/InputActions.h"
#include "src/hud/GamepadChangeStateEvent.h"
#include "src/ui/gamepad/GamepadWindowController.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

GamepadWindowManager* GamepadWindowManager::Get() { return engine::Singleton<GamepadWindowManager>::Get(); }

void GamepadWindowManager::Awake() {
  if (engine::Singleton<GamepadWindowManager>::KeepFirst(*this)) {
    subs_.Add<core::GamepadChangeStateEvent>(this, &GamepadWindowManager::OnGamepadChangeState);
  }
}

void GamepadWindowManager::OnGamepadChangeState(const bool& connected) {
  GamepadWindowController* current = currentWindowController_.get();
  // The holder is kept while no pad is connected, so a returning pad goes to the same controller.
  if (!current) return;
  if (connected) {
    current->Activate();
  } else {
    current->Deactivate();
  }
}

void GamepadWindowManager::SetMain(GamepadWindowController* controller) {
  mainWindowController_ = controller;
  if (!currentWindowController_) SetWindowController(controller);
}

void GamepadWindowManager::SetMainWindowController() { SetWindowController(mainWindowController_.get()); }

void GamepadWindowManager::SetWindowController(GamepadWindowController* controller) {
  GamepadWindowController* current = currentWindowController_.get();
  // Handing the pad to its present holder does nothing, so that controller is not activated a
  // second time.
  if (current == controller) return;
  if (current) current->Deactivate();
  // Stored before Activate, so code run from there already finds the new holder.
  currentWindowController_ = controller;
  if (controller) controller->Activate();
}

void GamepadWindowManager::ReturnFrom(GamepadWindowController* controller) {
  // A window that closes without having the pad must not take it from the one that does.
  if (controller && currentWindowController_.get() == controller) SetMainWindowController();
}

bool GamepadWindowManager::IsMainWindowActive() const {
  return currentWindowController_.get() == mainWindowController_.get();
}

void GamepadWindowManager::Update() {
  if (!isActive_ || IsMainWindowActive()) return;
  if (engine::InputActions::Get().GetActionDown(PadActions::kBack)) SetMainWindowController();
}

}  // namespace ui
