/*
 * Shows the effect on the target and publishes value as an OnResourcePickUpEvent; the amount
 * itself is stored by no code here.
 */
#include "src/core/data/GetAlchemistEssenceEffect.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/effects/kinds/OnResourcePickUpEvent.h"

namespace effects {

void GetAlchemistEssenceEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                      const std::any&) const {
  SpawnFx(affectedObject);
  core::GlobalEventManager::Get().GetEvent<OnResourcePickUpEvent>().Publish(value);
}

}  // namespace effects
