/*
 * Keeps the scale read at the latest SetFx or Awake and writes it back on despawn; without SetFx
 * the object's own transform is used.
 */
#include "src/effects/fx/FxScaleReset.h"

#include "engine/MethodTable.h"

namespace effects {

void FxScaleReset::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &FxScaleReset::OnDespawned); }

void FxScaleReset::SetFx(engine::Transform* fx) {
  fx_ = fx;
  if (fx) defaultScale_ = fx->localScale();
}

void FxScaleReset::Awake() {
  if (!fx_) fx_ = &transform();
  defaultScale_ = fx_->localScale();
}

void FxScaleReset::OnDespawned() {
  if (engine::Transform* fx = fx_.get()) fx->set_localScale(defaultScale_);
}

}  // namespace effects
