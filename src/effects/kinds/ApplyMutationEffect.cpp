/*
 * Gives one named mutation to the target and shows its hint. Description does the lookup by name
 * and is also used by the random mutation effect to build its choices.
 */
#include "src/core/data/ApplyMutationEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/MutationDescriptions.h"
#include "src/effects/mutations/CurrentMutations.h"
#include "src/hud/HUDManager.h"

namespace effects {

// Looks the name up on every call, so an unknown one is logged each time and yields null.
const player::MutationDescription* ApplyMutationEffect::Description() const {
  const player::MutationDescription* found = player::MutationDescriptions::Get().Find(mutationDescription);
  if (!found) engine::Log::Error("ApplyMutationEffect " + name + ": no mutation named \"" + mutationDescription + "\"");
  return found;
}

void ApplyMutationEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                const std::any&) const {
  auto* mutations = affectedObject.GetComponent<CurrentMutations>();
  const player::MutationDescription* description = Description();
  // A mutation already present is not added twice, and its hint is not shown again.
  if (!mutations || !description || mutations->IsMutationOnPlayer(*description)) return;
  mutations->AddMutationToPlayer(*description);
  // The mutation is already added at this point, so a missing HUD costs only the text.
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->ShowHintText(engine::Localization::Translate(hintDescription));
  }
}

}  // namespace effects
