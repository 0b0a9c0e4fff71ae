/*
 * Passes the used inventory item to FinishItem on the hero's item controller by way of
 * UsedItemStep.
 */
#include "src/core/data/StopDynamicItemEffect.h"

#include "src/effects/kinds/UsedItemStep.h"

namespace effects {

void StopDynamicItemEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                  const std::any& data) const {
  UsedItemStep<&items::ItemController::FinishItem>(affectedObject, data);
}

}  // namespace effects
