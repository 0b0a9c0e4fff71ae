/*
 * Switches a mob's listed model parts off on HideModel and on again at each network instantiation,
 * so a reused mob does not stay invisible. Parts whose object is gone are skipped.
 */
#include "src/mobai/bomb/ModelHideController.h"

#include "engine/GameObject.h"
#include "src/hud/MobHealthBar.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

void ModelHideController::Awake() { mobHealth_ = GetComponent<player::MobHealth>(); }

void ModelHideController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  for (const auto& part : modelParts_) {
    if (engine::GameObject* object = part.get()) object->SetActive(true);
  }
}

void ModelHideController::HideModel() {
  for (const auto& part : modelParts_) {
    if (engine::GameObject* object = part.get()) object->SetActive(false);
  }
  if (player::MobHealth* health = mobHealth_.get()) {
    // The health is told to hide its bar, then the bar itself is hidden if there is one.
    health->HideHpBar();
    if (hud::MobHealthBar* bar = health->GetHpBar()) bar->Hide();
  }
}

}  // namespace mobai
