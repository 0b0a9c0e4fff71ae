/*
 * Looks up its own description under its class name and applies its effect to the hero inside
 * Init, so each further Init call would apply it again.
 */
#include "src/player/mutations/MutationBaseParams.h"

#include "src/core/data/GameEffect.h"
#include "src/core/data/MutationBaseParamsDescription.h"

namespace player {

void MutationBaseParams::Init(const MutationDescription& description) {
  const auto* own = OwnDescription<MutationBaseParamsDescription>(description, "MutationBaseParams");
  if (own && own->gameEffect) own->gameEffect->Apply(gameObject(), nullptr, nullptr, {});
}

}  // namespace player
