/*
 * Runs one rescue conversation for the vendor it sits on. A release event for this same object
 * arms it: mark and zone come on and a handler is hooked to the start trigger. The trigger starts
 * the dialogue, and the dialogue's end runs the stored teleport action before everything is
 * switched off. hooked_ keeps the handler from being subscribed twice, while isUsed_ lets one
 * arming start one dialogue.
 */
#include "src/dungeon/traders/VendorPotionDialogueController.h"

#include "engine/GameObject.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/dungeon/hostages/HostageTeleport.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/hud/AttentionMark.h"

namespace dungeon {

void VendorPotionDialogueController::Setup(const Links& links) {
  startDialogueTrigger_ = links.startDialogueTrigger;
  interactObject_ = links.interactObject;
  attentionMark_ = links.attentionMark;
}

bool VendorPotionDialogueController::isMarkShown() const { return attentionMark_ && attentionMark_->isShown(); }

void VendorPotionDialogueController::Awake() { subs_.Add<OnHostageReleaseEvent>(this, &VendorPotionDialogueController::OnHostageRelease); }

// A vendor spawned over the network begins with mark and zone off and waits for its release.
void VendorPotionDialogueController::OnPhotonInstantiate(const realtime::MessageInfo&) { DisableDialogue(); }

void VendorPotionDialogueController::OnDestroy() {
  Unhook();
  DialogueController::OnDestroy();
}

void VendorPotionDialogueController::DisableDialogue() {
  actionOnDialogEnd_ = nullptr;
  isUsed_ = false;
  if (interactObject_) interactObject_->DisableInteractObject();
  if (attentionMark_) attentionMark_->Hide();
  Unhook();
}

// Without a start trigger nothing could begin the dialogue, so neither mark nor zone is shown. A
// second call re-arms isUsed_ but adds no second subscription.
void VendorPotionDialogueController::ActivateDialogue() {
  if (!startDialogueTrigger_) return;
  isUsed_ = false;
  if (attentionMark_) attentionMark_->Show();
  if (interactObject_) interactObject_->EnableInteractObject();
  if (!hooked_) startDialogueTrigger_->Subscribe(this, &VendorPotionDialogueController::OnStartDialogue);
  hooked_ = true;
}

void VendorPotionDialogueController::OnHostageRelease(Hostage* const& hostage) {
  // The event carries the freed hostage, so comparing object addresses tells whether it is this
  // vendor.
  if (!hostage || &hostage->gameObject() != &gameObject()) return;
  curDialogue_ = Dialogue::resque;
  actionOnDialogEnd_ = [self = engine::Ref<VendorPotionDialogueController>(this)] {
    auto* teleport = self ? self->GetComponent<HostageTeleport>() : nullptr;
    if (teleport) teleport->StartTeleport();
  };
  ActivateDialogue();
}

void VendorPotionDialogueController::OnStartDialogue() {
  if (isUsed_) return;
  isUsed_ = true;
  StartDialogue(static_cast<int>(curDialogue_));
}

void VendorPotionDialogueController::OnDialogueEnd() {
  // DisableDialogue forgets the action, so it is taken first.
  const std::function<void()> action = std::move(actionOnDialogEnd_);
  if (action) action();
  DisableDialogue();
}

// Clearing hooked_ makes a repeated call do nothing, so DisableDialogue and OnDestroy may both
// come here.
void VendorPotionDialogueController::Unhook() {
  if (startDialogueTrigger_ && hooked_) startDialogueTrigger_->Unsubscribe(this, &VendorPotionDialogueController::OnStartDialogue);
  hooked_ = false;
}

}  // namespace dungeon
