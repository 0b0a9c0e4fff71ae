/*
 * Chooses one dialogue to offer and carries it from the trigger to its end. Offer stores the
 * choice, the action for its end and whether to look for another, then ActivateDialogue shows the
 * mark, enables interaction and hooks the trigger. The trigger leads to OnStartDialogue;
 * OnDialogueEnd runs the stored action and either checks again or withdraws the offer. In the hub
 * the check also runs at Start, while the release of this object's own hostage makes an offer in
 * whatever scene it happens.
 */
#include "src/run/hub/PortalMasterDialogueController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/dungeon/hostages/HostageTeleport.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/hud/AttentionMark.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/run/GameManager.h"
#include "src/run/hub/PortalMasterController.h"

namespace run {

void PortalMasterDialogueController::Setup(const Links& links) {
  startDialogueTrigger_ = links.startDialogueTrigger;
  interactObject_ = links.interactObject;
  attentionMark_ = links.attentionMark;
}

bool PortalMasterDialogueController::isMarkShown() const { return attentionMark_ && attentionMark_->isShown(); }

void PortalMasterDialogueController::Awake() {
  portalMasterController_ = GetComponent<PortalMasterController>();
  subs_.Add<dungeon::OnHostageReleaseEvent>(this, &PortalMasterDialogueController::OnHostageRelease);
}

void PortalMasterDialogueController::Start() {
  isCheckForNextDialogue_ = true;
  DisableDialogue();
  if (engine::SceneManager::Get().GetActiveScene().name == "\xD0\xA1itadel") CheckForDialogues();
}

void PortalMasterDialogueController::OnDestroy() {
  Unhook();
  dungeon::DialogueController::OnDestroy();
}

// The first meeting goes before the stone: with the key at 0 it is offered even to a hero who
// carries one, and the stone dialogue follows when it ends. With neither to offer, a standing
// offer is withdrawn.
void PortalMasterDialogueController::CheckForDialogues() {
  const bool firstDone = backend::NetworkPrefs::GetInt(kFirstDialogueKey) != 0;
  if (!firstDone) {
    Offer(Dialogue::start, nullptr, true);
    return;
  }
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  const auto* stone = hero ? hero->GetComponent<player::PlayerPortalStone>() : nullptr;
  if (!stone || stone->GetCurrentPortalName().empty()) {
    DisableDialogue();
    return;
  }
  // Asks for no further check: the master clears the stone only after his delay, so a check at the
  // dialogue's end would still find it and offer the same dialogue again.
  Offer(Dialogue::portalStone,
        [master = portalMasterController_] {
          if (master) master->OpenPortal();
        },
        false);
}

void PortalMasterDialogueController::Offer(Dialogue dialogue, std::function<void()> onEnd, bool checkForNext) {
  curDialogue_ = dialogue;
  actionOnDialogEnd_ = std::move(onEnd);
  isCheckForNextDialogue_ = checkForNext;
  ActivateDialogue();
}

void PortalMasterDialogueController::ActivateDialogue() {
  if (!startDialogueTrigger_) return;
  isUsed_ = false;
  if (attentionMark_) attentionMark_->Show();
  if (interactObject_) interactObject_->EnableInteractObject();
  // One offer can replace another with no withdrawal between them, so the flag keeps the trigger
  // to one subscription.
  if (!hooked_) startDialogueTrigger_->Subscribe(this, &PortalMasterDialogueController::OnStartDialogue);
  hooked_ = true;
}

void PortalMasterDialogueController::DisableDialogue() {
  actionOnDialogEnd_ = nullptr;
  isUsed_ = false;
  isCheckForNextDialogue_ = true;
  if (interactObject_) interactObject_->DisableInteractObject();
  if (attentionMark_) attentionMark_->Hide();
  Unhook();
}

void PortalMasterDialogueController::OnStartDialogue() {
  if (isUsed_) return;
  isUsed_ = true;
  // Saved as the dialogue starts, so one broken off midway still counts as held.
  if (curDialogue_ == Dialogue::start) backend::NetworkPrefs::SetInt(kFirstDialogueKey, 1);
  StartDialogue(static_cast<int>(curDialogue_));
}

void PortalMasterDialogueController::OnDialogueEnd() {
  // Taken out of the member first, so one offer's action runs at most once; both branches below
  // then set the member anew.
  const std::function<void()> action = std::move(actionOnDialogEnd_);
  if (action) action();
  if (isCheckForNextDialogue_) {
    CheckForDialogues();
  } else {
    DisableDialogue();
  }
}

void PortalMasterDialogueController::OnHostageRelease(dungeon::Hostage* const& hostage) {
  // The event may concern another hostage; only one on this same object counts.
  if (!hostage || &hostage->gameObject() != &gameObject()) return;
  Offer(Dialogue::resque,
        [self = engine::Ref<PortalMasterDialogueController>(this)] {
          auto* teleport = self ? self->GetComponent<dungeon::HostageTeleport>() : nullptr;
          if (teleport) teleport->StartTeleport();
        },
        false);
}

void PortalMasterDialogueController::Unhook() {
  if (startDialogueTrigger_ && hooked_) startDialogueTrigger_->Unsubscribe(this, &PortalMasterDialogueController::OnStartDialogue);
  hooked_ = false;
}

}  // namespace run
