/*
 * Hands out the engine's single instance of the disband panel's gamepad control.
 */
#include "src/social/DisbandPanelGamepadController.h"

#include "engine/Singleton.h"

namespace social {

DisbandPanelGamepadController* DisbandPanelGamepadController::Get() {
  return engine::Singleton<DisbandPanelGamepadController>::Get();
}

}  // namespace social
