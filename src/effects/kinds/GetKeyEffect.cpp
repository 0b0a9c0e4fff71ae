/*
 * Adds one key through the static KeysController, whatever object is affected.
 */
#include "src/core/data/GetKeyEffect.h"

#include "src/player/KeysController.h"

namespace effects {

void GetKeyEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {
  player::KeysController::AddKey();
}

}  // namespace effects
