/*
 * Passes the used inventory item to UseItem on the hero's item controller through UsedItemStep.
 */
#include "src/core/data/UseDynamicItemEffect.h"

#include "src/effects/kinds/UsedItemStep.h"

namespace effects {

void UseDynamicItemEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                 const std::any& data) const {
  UsedItemStep<&items::ItemController::UseItem>(affectedObject, data);
}

}  // namespace effects
