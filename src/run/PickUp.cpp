#include "src/run/PickUp.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/run/GameManager.h"

namespace run {

void PickUp::HoldFor(float seconds) { heldUntil_ = engine::Time::time() + seconds; }

void PickUp::Update() {
  if (engine::Time::time() < heldUntil_) return;
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  if (!hero) return;
  const engine::Vector3 d = hero->transform().position() - transform().position();
  if (d.x * d.x + d.y * d.y + d.z * d.z >= kPickUpDistance * kPickUpDistance) return;
  for (const std::string& name : effects_) {
    if (const effects::GameEffect* effect = effects::GameEffects::Get().Find(name)) {
      effect->Apply(*hero, &gameObject(), hero, {});
      backend::PickUpEventArgs picked(hero, effect);
      core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&picked);
    } else {
      engine::Log::Error("pickup " + gameObject().name() + ": no game effect \"" + name + "\"");
    }
  }
  core::PoolsManager::Despawn(&gameObject());
}

}  // namespace run
