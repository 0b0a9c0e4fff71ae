/*
 * Measures how long the local hero stands in a trigger area. Entering starts the progress at zero,
 * Update adds to it, and reaching 1 emits onInteractFinish and disarms the area; leaving resets it
 * and emits onInteractExit. An owner listens to these signals and calls SetActive to arm the area
 * again.
 */
#include "src/dungeon/objects/InteractObject.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/effects/fx/ColliderTriggerWrapper.h"
#include "src/hud/InteractImage.h"
#include "src/run/GameManager.h"

namespace dungeon {

void InteractObject::Setup(const Links& links, float fillSpeed) {
  // Used here to take the handlers off the previous trigger, since they capture this and would go
  // on reporting to the area.
  OnDestroy();
  trigger_ = links.trigger;
  interactImage_ = links.interactImage;
  fillSpeed_ = fillSpeed;
  if (!trigger_) return;
  trigger_->SetOnTriggerEnter([this](engine::Collider& other) { OnEnter(other); });
  trigger_->SetOnTriggerExit([this](engine::Collider& other) { OnExit(other); });
}

void InteractObject::OnDestroy() {
  if (!trigger_) return;
  trigger_->SetOnTriggerEnter(nullptr);
  trigger_->SetOnTriggerExit(nullptr);
}

bool InteractObject::IsLocalHero(const engine::GameObject& go) {
  if (go.layer() != engine::PhysicsLayers::Player) return false;
  const engine::GameObject* player = run::GameManager::Get().GetCurrentPlayer();
  return player && player == &go;
}

void InteractObject::OnEnter(engine::Collider& other) {
  if (!isActive_ || !IsLocalHero(other.gameObject())) return;
  isPlayerInside_ = true;
  curProgress_ = 0;
  ShowProgress();
}

void InteractObject::OnExit(engine::Collider& other) {
  // Unlike OnEnter, this doesn't ask for isActive_: a hero leaving after the use has fired must
  // still clear isPlayerInside_ and emit the exit.
  if (!IsLocalHero(other.gameObject())) return;
  isPlayerInside_ = false;
  curProgress_ = 0;
  if (interactImage_) interactImage_->ResetProgress();
  onInteractExit_.Emit();
}

void InteractObject::Update() {
  if (!isActive_ || !isPlayerInside_) return;
  // At the default speed of 0.5 per second the ring takes 2 seconds. A speed of 0 or less skips
  // the ring and fires on the first Update with the hero inside.
  if (fillSpeed_ > 0) {
    curProgress_ += engine::Time::deltaTime() * fillSpeed_;
    ShowProgress();
    if (curProgress_ < 1) return;
  }
  if (interactImage_) interactImage_->Hide();
  // Disarmed before the signal, so a handler that calls SetActive at once isn't overruled.
  isActive_ = false;
  onInteractFinish_.Emit();
}

void InteractObject::ShowProgress() {
  if (interactImage_) interactImage_->FillProgress(curProgress_);
}

}  // namespace dungeon
