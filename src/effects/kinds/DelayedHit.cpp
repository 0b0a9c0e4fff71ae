/*
 * Carries out the hit that the damage effects schedule, and names the actor it is credited to. The
 * coroutine's parameters are taken by value because it resumes after its caller has returned.
 */
#include "src/effects/kinds/DelayedHit.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/Health.h"

namespace effects {

std::int32_t DamagingPlayer(const engine::GameObject* owner) {
  const auto* view = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  return view ? view->ownerActorNr() : -1;
}

engine::Routine DelayedHit(engine::Ref<player::Health> target, engine::Ref<engine::GameObject> owner, int amount,
                           std::int32_t playerId, engine::Vector3 force, float delay, std::string fx) {
  co_await engine::WaitForSeconds{delay};
  // Resolved only after the wait, as the target may have gone during it; the owner is likewise
  // looked up at the moment of damage.
  player::Health* health = target.get();
  if (!health || !health->gameObject().activeInHierarchy()) co_return;
  health->Damage(amount, playerId, owner.get(), force, false, false, nullptr);
  if (fx.empty()) co_return;
  const engine::Transform& at = health->transform();
  if (engine::GameObject* spawned = core::PoolsManager::Inst(fx, at.position(), at.rotation())) {
    core::PoolsManager::Despawn(spawned, 1);
  }
}

}  // namespace effects
