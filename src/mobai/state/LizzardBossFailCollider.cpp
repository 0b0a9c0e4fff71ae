/*
 * Switches the object given through Set() on at network creation and off at the health's onDie.
 * The death handler is hooked once and stays until OnDestroy takes it off.
 */
#include "src/mobai/state/LizzardBossFailCollider.h"

#include "engine/GameObject.h"
#include "src/player/health/Health.h"

namespace mobai {

// A template may add the health after this component: Start hooks it then.
void LizzardBossFailCollider::Awake() { HookDeath(); }
void LizzardBossFailCollider::Start() { HookDeath(); }

void LizzardBossFailCollider::HookDeath() {
  // Awake and Start both come here; a handler already held means the death is hooked, and a second
  // subscription would be left behind at OnDestroy.
  if (deathHandler_) return;
  health_ = GetComponent<player::Health>();
  if (player::Health* health = health_.get()) {
    deathHandler_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { SetFailActive(false); });
  }
}

void LizzardBossFailCollider::OnDestroy() {
  // The handler captures this, so it must not stay on a health that outlives the component.
  if (player::Health* health = health_.get(); health && deathHandler_) health->onDie.Unsubscribe(deathHandler_);
  deathHandler_ = 0;
}

void LizzardBossFailCollider::OnPhotonInstantiate(const realtime::MessageInfo&) { SetFailActive(true); }

void LizzardBossFailCollider::SetFailActive(bool active) {
  if (engine::GameObject* fail = fail_.get()) fail->SetActive(active);
}

}  // namespace mobai
