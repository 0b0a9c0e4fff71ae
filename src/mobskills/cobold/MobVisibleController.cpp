/*
 * Switches the listed model objects on or off through one loop that network creation and both
 * setters share, without sending anything to other clients.
 */
#include "src/mobskills/cobold/MobVisibleController.h"

#include "engine/GameObject.h"

namespace mobskills {

void MobVisibleController::SetModelParts(std::vector<engine::GameObject*> modelParts) {
  modelParts_.assign(modelParts.begin(), modelParts.end());
}

void MobVisibleController::OnPhotonInstantiate(const realtime::MessageInfo&) { SetVisible(); }

void MobVisibleController::SetVisible() { Show(true); }

void MobVisibleController::SetInvisible() { Show(false); }

void MobVisibleController::Show(bool on) {
  for (const engine::Ref<engine::GameObject>& part : modelParts_) {
    // A part whose reference yields null is passed over, so the rest still switch.
    if (engine::GameObject* go = part.get()) go->SetActive(on);
  }
}

}  // namespace mobskills
