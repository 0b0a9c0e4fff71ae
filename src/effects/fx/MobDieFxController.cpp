#include "src/effects/fx/MobDieFxController.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "src/effects/fx/HighlightMob.h"

namespace effects {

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
  for (float left = setup_.dissolveTime; left > 0; left -= engine::Time::deltaTime()) {
    dissolve_.Set(1.0f - left / setup_.dissolveTime);
    co_await engine::NextFrame{};
  }
  dissolve_.Set(1.0f);
  isRun_ = false;
}

void MobDieFxController::OnEnable() {
  dissolve_.Restore();
  isRun_ = false;
}

}  // namespace effects
