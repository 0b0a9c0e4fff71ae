/*
 * Offers the guild master's dialogues by swapping his main interaction object for a dialogue one.
 * CheckForDialogues reads two stored flags and either activates an offer or withdraws it. The use
 * trigger then leads to OnDialogueStart, which stores the flag and starts the dialogue, and
 * OnDialogueEnd checks again for the next one. Throughout, hooked_ means an offer stands and
 * isUsed_ means it has been started.
 */
#include "src/dungeon/objects/GuildMasterDialogueController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/backend/services/SteamAchievements.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/hud/AttentionMark.h"

namespace dungeon {

void GuildMasterDialogueController::Setup(const Links& links) {
  mainInteractObj_ = links.mainInteractObj;
  useTrigger_ = links.useTrigger;
  endDialogueTrigger_ = links.endDialogueTrigger;
  dialogueInteractObj_ = links.dialogueInteractObj;
  attentionMark_ = links.attentionMark;
}

bool GuildMasterDialogueController::isMarkShown() const { return attentionMark_ && attentionMark_->isShown(); }

void GuildMasterDialogueController::Awake() {
  if (endDialogueTrigger_) endDialogueTrigger_->Subscribe(this, &GuildMasterDialogueController::DeactivateDialogueInteract);
}

void GuildMasterDialogueController::OnEnable() { CheckForDialogues(); }

void GuildMasterDialogueController::OnDestroy() {
  Unhook();
  if (endDialogueTrigger_) endDialogueTrigger_->Unsubscribe(this, &GuildMasterDialogueController::DeactivateDialogueInteract);
  DialogueController::OnDestroy();
}

void GuildMasterDialogueController::CheckForDialogues() {
  const bool firstHeard = backend::NetworkPrefs::GetInt(kFirstDialogueKey) != 0;
  const bool bossHeard = backend::NetworkPrefs::GetInt(kBossDialogueKey) != 0;
  // The first meeting goes before the boss dialogue. With neither heard and a boss already
  // reached, this check offers index 0, and the one after that dialogue ends offers index 1.
  if (!firstHeard) {
    dialogueIndex_ = firstMeeting;
    ActivateDialogueInteract();
  } else if (!bossHeard && backend::SteamAchievements::IsAnyOfFirstBossesReached()) {
    dialogueIndex_ = boss;
    ActivateDialogueInteract();
  } else {
    DeactivateDialogueInteract();
  }
}

void GuildMasterDialogueController::ActivateDialogueInteract() {
  if (mainInteractObj_) mainInteractObj_->SetActive(false);
  if (attentionMark_) attentionMark_->Show();
  if (VendorInteract* interact = dialogueInteractObj_.get()) {
    interact->gameObject().SetActive(true);
    interact->EnableInteractObject();
  }
  // The check after a dialogue can offer the next one without a withdrawal between them, so the
  // trigger may still be hooked; a second subscription would run OnDialogueStart twice per use.
  if (useTrigger_ && !hooked_) useTrigger_->Subscribe(this, &GuildMasterDialogueController::OnDialogueStart);
  hooked_ = useTrigger_ != nullptr;
  // Cleared for each new offer, or OnDialogueStart would ignore the next dialogue.
  isUsed_ = false;
}

void GuildMasterDialogueController::DeactivateDialogueInteract() {
  if (mainInteractObj_) mainInteractObj_->SetActive(true);
  if (attentionMark_) attentionMark_->Hide();
  if (VendorInteract* interact = dialogueInteractObj_.get()) {
    // The interaction is disabled while its object is still active, the reverse of the order used
    // to show it.
    interact->DisableInteractObject();
    interact->gameObject().SetActive(false);
  }
  Unhook();
  isUsed_ = false;
}

void GuildMasterDialogueController::OnDialogueStart() {
  // The trigger stays hooked during the dialogue, so this keeps further uses from starting it
  // again.
  if (isUsed_) return;
  engine::Log::Info("OnDialogueStart GM");
  isUsed_ = true;
  // Stored before the dialogue runs, so one broken off halfway is not offered again.
  backend::NetworkPrefs::SetInt(dialogueIndex_ == boss ? kBossDialogueKey : kFirstDialogueKey, 1);
  StartDialogue(dialogueIndex_);
}

void GuildMasterDialogueController::OnDialogueEnd() {
  // If the end trigger has already withdrawn the offer, isUsed_ is false and no new check is made
  // here.
  if (isUsed_) CheckForDialogues();
}

void GuildMasterDialogueController::Unhook() {
  if (useTrigger_ && hooked_) useTrigger_->Unsubscribe(this, &GuildMasterDialogueController::OnDialogueStart);
  hooked_ = false;
}

}  // namespace dungeon
