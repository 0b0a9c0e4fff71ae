#include "src/player/PlayerInteractController.h"

#include "engine/GameObject.h"
#include "engine/input/InputActions.h"
#include "realtime/NetworkView.h"
#include "src/player/health/Health.h"
#include "src/run/GameManagerEvents.h"

namespace player {

namespace {
// A handler may change scenes, which drops the slots while they are walked: walk a copy.
void EmitInteractSlotCopy(const engine::Signal<>& slot) {
  engine::Signal<> copy = slot;
  copy.Emit();
}
}  // namespace

void PlayerInteractController::Awake() {
  subs_.Add<core::SceneChangeEvent>(this, &PlayerInteractController::OnSceneChange);
}

// The hero's health may be added after the gate, so its death is heard from the first frame on.
void PlayerInteractController::Start() {
  health_ = GetComponent<Health>();
  if (!health_) return;
  dieSubscription_ = health_->onDie.Subscribe([this](Health* health, engine::Vector3 push) { OnDie(health, push); });
}

void PlayerInteractController::OnDestroy() {
  if (health_) health_->onDie.Unsubscribe(dieSubscription_);
  onStartResurectPlayer = {};
  onStopResurectPlayer = {};
}

bool PlayerInteractController::IsLocalHero() const {
  const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void PlayerInteractController::Update() {
  if (!IsLocalHero()) return;
  const engine::InputActions& input = engine::InputActions::Get();
  if (canInteract_ && input.GetActionDown(kInteractAction)) {
    // Only the zone the hero stands in has hung its handlers, so this starts that one zone.
    EmitInteractSlotCopy(onInteractStart);
    EmitInteractSlotCopy(onStartResurectPlayer);
    if (portalUse_) {
      const std::function<void()> use = portalUse_;  // may be dropped while it runs
      use();
    }
  }
  if (input.GetActionUp(kInteractAction)) EmitInteractSlotCopy(onStopResurectPlayer);
}

void PlayerInteractController::ForceStopInteract() { EmitInteractSlotCopy(onInterzctStop); }

void PlayerInteractController::OnDie(Health*, engine::Vector3) { canInteract_ = false; }

void PlayerInteractController::OnSceneChange() {
  onInteractStart = {};
  onInterzctStop = {};
  onStartResurectPlayer = {};
  onStopResurectPlayer = {};
  portalUse_ = nullptr;
}

}  // namespace player
