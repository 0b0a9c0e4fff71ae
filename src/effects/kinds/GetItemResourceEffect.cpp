/*
 * Adds value to the item resource shown by the target's HeroUI, then publishes the same amount as
 * an OnGetIngotsEffectApplyEvent. A target without a HeroUI is logged and no event is sent.
 */
#include "src/core/data/GetItemResourceEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/kinds/OnGetIngotsEffectApplyEvent.h"
#include "src/hud/HeroUI.h"

namespace effects {

void GetItemResourceEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                  const std::any&) const {
  auto* bar = affectedObject.GetComponent<hud::HeroUI>();
  if (!bar) {
    engine::Log::Error("GetItemResourceEffect: " + affectedObject.name() + " has no hero bar");
    return;
  }
  bar->AddItemResourceVal(value);
  core::GlobalEventManager::Get().GetEvent<OnGetIngotsEffectApplyEvent>().Publish(value);
}

}  // namespace effects
