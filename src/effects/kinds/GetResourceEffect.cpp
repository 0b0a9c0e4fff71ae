/*
 * Adds resourceVal to the target's SkillResource, then shows the hint, the effect and the sound. A
 * target without the component is logged and gets none of these.
 */
#include "src/core/data/GetResourceEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/skills/core/SkillResource.h"

namespace effects {

void GetResourceEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                              const std::any&) const {
  auto* resource = affectedObject.GetComponent<skills::SkillResource>();
  if (!resource) {
    engine::Log::Error("GetResourceEffect: " + affectedObject.name() + " has no skill resource");
    return;
  }
  resource->set_curValue(resource->curValue() + static_cast<float>(resourceVal));
  ShowHint(&affectedObject, effectDescription);
  SpawnFx(affectedObject);
  PlaySound();
}

}  // namespace effects
