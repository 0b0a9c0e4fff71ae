/*
 * Lets the local hero interact with a vendor while standing in its trigger collider. Entering
 * stores the hero's components and subscribes to the start and stop events of its interact
 * controller; a start completes the interaction at once and runs the finish trigger. Leaving,
 * disabling and destroying all drop the hero through LetGo. One hero is held at a time, and a set
 * currInteractController_ marks that.
 */
#include "src/dungeon/traders/VendorInteract.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/VendorTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/core/SkillController.h"

namespace dungeon {

void VendorInteract::Setup(const Links& links) {
  runTriggerWhenInteractFinish_ = links.runTriggerWhenInteractFinish;
  runTriggerWhenExit_ = links.runTriggerWhenExit;
  interactUI_ = links.interactUI;
  infoBgImage_ = links.infoBgImage;
  infoText_ = links.infoText;
}

void VendorInteract::Start() {
  if (interactUI_) interactUI_->SetActive(true);
}

void VendorInteract::OnDestroy() { LetGo(); }

// A hero without a NetworkView counts as local; one that has it must belong to this client, so
// other players' heroes are ignored.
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
  // Each new visit clears the mark, which allows one interaction per entry.
  isUsed_ = false;
  currInteractController_ = gate;
  currView_ = hero.GetComponent<realtime::NetworkView>();
  currPlayerController_ = hero.GetComponent<player::PlayerController>();
  currPlayerAnimator_ = hero.GetComponent<player::PlayerAnimator>();
  currSkillController_ = hero.GetComponent<skills::SkillController>();
  gate->set_canInteract(true);
  // The handlers test their Ref first, so an event arriving after this component is gone does
  // nothing. LetGo needs the returned ids to unsubscribe.
  startHandler_ = gate->onInteractStart.Subscribe([self = engine::Ref<VendorInteract>(this)] {
    if (self) self->PlayerInteractStart();
  });
  stopHandler_ = gate->onInterzctStop.Subscribe([self = engine::Ref<VendorInteract>(this)] {
    if (self) self->PlayerInteractStop();
  });
}

void VendorInteract::OnTriggerExit(engine::Collider& other) {
  if (!IsLocalHero(other.gameObject()) || !currInteractController_) return;
  LetGo();
  // Single use takes effect on leaving and only after an interaction; the object then stays off
  // until EnableInteractObject.
  if (isSingleUse_ && isUsed_) isActive_ = false;
  if (runTriggerWhenExit_) runTriggerWhenExit_->Run();
}

void VendorInteract::PlayerInteractStart() {
  if (!isActive_ || isUsed_) return;
  SetHeroFree(false);
  FinishInteracting();
}

void VendorInteract::PlayerInteractStop() {
  SetHeroFree(true);
  ShowInfo();
  if (currPlayerAnimator_) currPlayerAnimator_->SetInteract(false);
}

void VendorInteract::FinishInteracting() {
  SetHeroFree(true);
  ShowInfo();
  // Marked before the trigger runs, so if that leads to EnableInteractObject, its reset to false
  // survives.
  isUsed_ = true;
  if (runTriggerWhenInteractFinish_) runTriggerWhenInteractFinish_->Run();
}

void VendorInteract::SetHeroFree(bool free) {
  if (currPlayerController_) {
    currPlayerController_->set_canMove(free);
    currPlayerController_->set_canRotate(free);
  }
  if (currSkillController_) currSkillController_->SetCanUseSkills(free);
}

void VendorInteract::ShowInfo() {
  if (infoBgImage_) infoBgImage_->gameObject().SetActive(true);
  if (infoText_) infoText_->gameObject().SetActive(true);
}

void VendorInteract::EnableInteractObject() {
  isUsed_ = false;
  isActive_ = true;
  if (interactUI_) interactUI_->SetActive(true);
}

// The hero is dropped first, so a later OnTriggerExit finds nobody held and does not run the exit
// trigger.
void VendorInteract::DisableInteractObject() {
  LetGo();
  isActive_ = false;
  if (interactUI_) interactUI_->SetActive(false);
}

// Has no effect when no hero is held, so its callers need not check. Unsubscribing and withdrawing
// the permission to interact go through the controller, so they come before it is cleared.
void VendorInteract::LetGo() {
  if (!currInteractController_) return;
  currInteractController_->onInteractStart.Unsubscribe(startHandler_);
  currInteractController_->onInterzctStop.Unsubscribe(stopHandler_);
  currInteractController_->set_canInteract(false);
  currInteractController_ = nullptr;
  currView_ = nullptr;
  currPlayerController_ = nullptr;
  currPlayerAnimator_ = nullptr;
  currSkillController_ = nullptr;
}

}  // namespace dungeon
