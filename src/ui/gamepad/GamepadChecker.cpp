/*
 * Reduces the input's connection signals to real changes: Awake takes the starting state without
 * publishing, and later signals are compared with it.
 */
#include "src/ui/gamepad/GamepadChecker.h"

#include "engine/Ref.h"
#include "engine/input/InputState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/GamepadChangeStateEvent.h"

namespace ui {

void GamepadChecker::Awake() {
  engine::InputState& input = engine::InputState::Get();
  isGamepadConnected_ = input.gamepadConnected();
  listener_ = input.onGamepadConnectionChange().Subscribe([self = engine::Ref<GamepadChecker>(this)](bool connected) {
    if (GamepadChecker* checker = self.get()) checker->OnConnectionChange(connected);
  });
}

void GamepadChecker::OnDestroy() { engine::InputState::Get().onGamepadConnectionChange().Unsubscribe(listener_); }

void GamepadChecker::OnConnectionChange(bool connected) {
  if (connected == isGamepadConnected_) return;
  // Stored before publishing, so a subscriber that asks isGamepadConnected gets the new state.
  isGamepadConnected_ = connected;
  core::GlobalEventManager::Get().GetEvent<core::GamepadChangeStateEvent>().Publish(connected);
}

}  // namespace ui
