#include "src/dungeon/traders/VendorInteract.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/player/PlayerInteractController.h"

namespace dungeon {

void VendorInteract::Setup(const Links& links) {
  runTriggerWhenInteractFinish_ = links.runTriggerWhenInteractFinish;
  runTriggerWhenExit_ = links.runTriggerWhenExit;
  interactUI_ = links.interactUI;
}

void VendorInteract::Start() {
  if (interactUI_) interactUI_->SetActive(true);
}

void VendorInteract::OnDestroy() { LetGo(); }

bool VendorInteract::IsLocalHero(const engine::GameObject& go) const {
  if (!go.CompareTag("Player") || go.layer() != kPlayerLayer) return false;
  const auto* view = go.GetComponent<realtime::NetworkView>();
  return !view || view->isMine();
}

void VendorInteract::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hero = other.gameObject();
  if (!isActive_ || currInteractController_ || !IsLocalHero(hero)) return;
  auto* gate = hero.GetComponent<player::PlayerInteractController>();
  if (!gate) return;
  isUsed_ = false;
  currInteractController_ = gate;
  gate->set_canInteract(true);
  startHandler_ = gate->onInteractStart.Subscribe([self = engine::Ref<VendorInteract>(this)] {
    if (self) self->PlayerInteractStart();
  });
}

void VendorInteract::OnTriggerExit(engine::Collider& other) {
  if (!IsLocalHero(other.gameObject()) || !currInteractController_) return;
  LetGo();
  if (isSingleUse_ && isUsed_) isActive_ = false;
  if (runTriggerWhenExit_) runTriggerWhenExit_->Run();
}

void VendorInteract::PlayerInteractStart() {
  if (isActive_ && !isUsed_) FinishInteracting();
}

void VendorInteract::FinishInteracting() {
  isUsed_ = true;
  if (runTriggerWhenInteractFinish_) runTriggerWhenInteractFinish_->Run();
}

void VendorInteract::EnableInteractObject() {
  isUsed_ = false;
  isActive_ = true;
  if (interactUI_) interactUI_->SetActive(true);
}

void VendorInteract::DisableInteractObject() {
  LetGo();
  isActive_ = false;
  if (interactUI_) interactUI_->SetActive(false);
}

void VendorInteract::LetGo() {
  if (!currInteractController_) return;
  currInteractController_->onInteractStart.Unsubscribe(startHandler_);
  currInteractController_->set_canInteract(false);
  currInteractController_ = nullptr;
}

}  // namespace dungeon
