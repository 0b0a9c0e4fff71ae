/*
 * Sends the start, waits and ends the effect on the owning client alone; other clients leave
 * OnPhotonInstantiate early, so the timer runs once.
 */
#include "src/settings/fx/WhaitAndDestroyFx.h"

#include "realtime/NetworkView.h"
#include "src/effects/fx/FxController.h"

namespace settings {

void WhaitAndDestroyFx::Awake() { fxController_ = GetComponent<effects::FxController>(); }

void WhaitAndDestroyFx::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  if (fxController_) fxController_->StartParticlesNet();
  StartCoroutine(WaitAndDestroy());
}

engine::Routine WhaitAndDestroyFx::WaitAndDestroy() {
  co_await engine::WaitForSeconds{lifeTime_};
  if (fxController_) fxController_->StopAndDestroyFx();
  // Runs after the stop, and also when the object has no FxController.
  if (onDestroy_) onDestroy_();
}

}  // namespace settings
