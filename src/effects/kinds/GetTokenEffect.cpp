/*
 * Plays the pick-up sound and effect where they are set, then publishes count as either gold or
 * simple tokens. Nothing is stored here: the event is the only thing that carries the amount.
 */
#include "src/core/data/GetTokenEffect.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/shop/TokenEvents.h"

namespace effects {

void GetTokenEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                           const std::any&) const {
  if (!pickupSound.empty()) engine::AudioManager::Get().Play(pickupSound, &affectedObject.transform());
  if (!pickupFx.empty()) {
    const engine::Transform& at = affectedObject.transform();
    // The spawned object may be null; otherwise it goes back to the pool after 1 s.
    if (engine::GameObject* fx = core::PoolsManager::Inst(pickupFx, at.position(), at.rotation())) {
      core::PoolsManager::Despawn(fx, 1);
    }
  }
  auto& bus = core::GlobalEventManager::Get();
  if (goldToken) {
    bus.GetEvent<shop::OnGoldTokensGetEvent>().Publish(count);
  } else {
    bus.GetEvent<shop::OnSimpleTokensGetEvent>().Publish(count);
  }
}

}  // namespace effects
