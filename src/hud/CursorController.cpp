/*
 * Copies the pointer position into a field on each Update, so readers get the value of the latest
 * Update.
 */
#include "src/hud/CursorController.h"

#include "engine/Singleton.h"
#include "engine/input/Input.h"

namespace hud {

CursorController* CursorController::Get() { return engine::Singleton<CursorController>::Get(); }

void CursorController::Update() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  curCursorPosition_ = engine::Vector3(pointer.x, pointer.y, 0);
}

}  // namespace hud
