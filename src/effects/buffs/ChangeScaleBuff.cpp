/*
 * Changes its target's size by handing ScaleController the field's value at the start and the
 * negated value at the end. A target without that component, or no target, is passed over.
 */
#include "src/effects/buffs/ChangeScaleBuff.h"

#include "engine/GameObject.h"
#include "src/effects/fx/ScaleController.h"

namespace effects {

void ChangeScaleBuff::OnStart() {
  BuffBase::OnStart();
  // The end negates whatever scalePercent holds then, so the field must keep its value while the
  // buff runs.
  Scale(scalePercent);
}

void ChangeScaleBuff::OnEnd() {
  Scale(-scalePercent);
  BuffBase::OnEnd();
}

void ChangeScaleBuff::Scale(float fraction) const {
  engine::GameObject* target = affectedObject();
  if (auto* scale = target ? target->GetComponent<ScaleController>() : nullptr) scale->ChangeScale(fraction);
}

}  // namespace effects
