#include "src/ui/gamepad/GamepadWindowManager.h"

#include "engine/Singleton.h"
#include "engine/input/InputActions.h"
#include "src/ui/gamepad/GamepadWindowController.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

GamepadWindowManager* GamepadWindowManager::Get() { return engine::Singleton<GamepadWindowManager>::Get(); }

void GamepadWindowManager::Awake() { engine::Singleton<GamepadWindowManager>::KeepFirst(*this); }

void GamepadWindowManager::SetMain(GamepadWindowController* controller) {
  mainWindowController_ = controller;
  if (!currentWindowController_) SetWindowController(controller);
}

void GamepadWindowManager::SetMainWindowController() { SetWindowController(mainWindowController_.get()); }

void GamepadWindowManager::SetWindowController(GamepadWindowController* controller) {
  GamepadWindowController* current = currentWindowController_.get();
  if (current == controller) return;
  if (current) current->Deactivate();
  currentWindowController_ = controller;
  if (controller) controller->Activate();
}

void GamepadWindowManager::ReturnFrom(GamepadWindowController* controller) {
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
