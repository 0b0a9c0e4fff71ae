/*
 * StartFx ends any hit flash, begins the dissolve on the whole model and starts the routine that
 * waits, places the collapse effect and raises the amount to 1. The collapse effect is kept in fx_
 * until a disable or destroy returns it. OnEnable makes the model whole again.
 */
#include "src/effects/fx/MobDieFxController.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/fx/HighlightMob.h"

namespace effects {

void MobDieFxController::Set(const Setup& setup) {
  setup_ = setup;
  dissasterPoint_ = setup.dissasterPoint;
}

void MobDieFxController::StartFx() {
  if (isRun_) return;
  isRun_ = true;
  if (auto* flash = GetComponent<HighlightMob>()) flash->Clear();
  // A mob's model spreads over its own layer and its parts' layers: all of it melts.
  dissolve_.Begin(gameObject(), std::nullopt, setup_.dissolveColor);
  StartCoroutine(Dissolve());
}

engine::Routine MobDieFxController::Dissolve() {
  co_await engine::WaitForSeconds{setup_.dissolveDelay};
  if (!setup_.collapseTemplate.empty()) {
    engine::GameObject* point = dissasterPoint_.get() ? dissasterPoint_.get() : &gameObject();
    if (engine::GameObject* collapse =
            core::PoolsManager::Inst(setup_.collapseTemplate, point->transform().position(), transform().rotation())) {
      collapse->transform().SetParent(&point->transform());
      fx_ = collapse;
    }
  }
  // With a dissolveTime of 0.8, 0.6 left gives an amount of 0.25. A time of zero skips the loop
  // and its division, and the line after it sets 1.
  for (float left = setup_.dissolveTime; left > 0; left -= engine::Time::deltaTime()) {
    dissolve_.Set(1.0f - left / setup_.dissolveTime);
    co_await engine::NextFrame{};
  }
  dissolve_.Set(1.0f);
  isRun_ = false;
}

void MobDieFxController::OnEnable() {
  dissolve_.Restore();
  // A dissolve that never reached its end leaves isRun_ set, and StartFx would then do nothing.
  isRun_ = false;
}

void MobDieFxController::ReturnFx() {
  if (engine::GameObject* collapse = fx_.get()) core::PoolsManager::DespawnOrDestroy(*collapse);
  // Emptied so that a destroy after a disable does not return the same effect twice.
  fx_.reset();
}

void MobDieFxController::OnDisable() { ReturnFx(); }

void MobDieFxController::OnDestroy() { ReturnFx(); }

}  // namespace effects
