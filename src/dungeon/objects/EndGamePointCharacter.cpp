/*
 * Runs a character's entrance, talk and exit as timed coroutines over an effect, a model and a
 * prompt. Show subscribes OnStartDialogue to the trigger, which opens dialogue 0 through the base
 * class; when the window closes, OnDialogueEnd starts Hide and calls the owner's callback.
 * listening_ keeps subscribing and unsubscribing paired, and isUsed_ lets one dialogue through per
 * appearance.
 */
#include "src/dungeon/objects/EndGamePointCharacter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/traders/VendorInteract.h"

namespace dungeon {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void EndGamePointCharacter::Setup(const Links& links) {
  fx_ = links.fx;
  model_ = links.model;
  dialogueInteract_ = links.dialogueInteract;
  startDialogueTrigger_ = links.startDialogueTrigger;
}

void EndGamePointCharacter::Appear() { StartCoroutine(Show()); }

void EndGamePointCharacter::Disappear() { StartCoroutine(Hide()); }

void EndGamePointCharacter::Vanish() {
  // A Show or Hide still waiting would otherwise resume later and switch the objects again.
  StopAllCoroutines();
  SetShown(fx_, false);
  SetShown(model_, false);
  if (dialogueInteract_) {
    dialogueInteract_->DisableInteractObject();
    dialogueInteract_->gameObject().SetActive(false);
  }
  StopListening();
}

engine::Routine EndGamePointCharacter::Show() {
  isUsed_ = false;
  SetShown(fx_, true);
  // The effect plays alone for 1 s, then over the model for 2 s, so it goes off 3 s after the
  // start.
  co_await engine::WaitForSeconds{1.0f};
  SetShown(model_, true);
  if (dialogueInteract_) {
    dialogueInteract_->gameObject().SetActive(true);
    dialogueInteract_->EnableInteractObject();
  }
  if (startDialogueTrigger_ && !listening_) {
    startDialogueTrigger_->Subscribe(this, &EndGamePointCharacter::OnStartDialogue);
    listening_ = true;
  }
  co_await engine::WaitForSeconds{2.0f};
  SetShown(fx_, false);
}

engine::Routine EndGamePointCharacter::Hide() {
  SetShown(fx_, true);
  // Prompt and listener go before the first wait, so no new dialogue can start while the model is
  // still visible.
  if (dialogueInteract_) {
    dialogueInteract_->DisableInteractObject();
    dialogueInteract_->gameObject().SetActive(false);
  }
  StopListening();
  co_await engine::WaitForSeconds{1.0f};
  SetShown(model_, false);
  co_await engine::WaitForSeconds{2.0f};
  SetShown(fx_, false);
}

void EndGamePointCharacter::StopListening() {
  if (!startDialogueTrigger_ || !listening_) return;
  startDialogueTrigger_->Unsubscribe(this, &EndGamePointCharacter::OnStartDialogue);
  listening_ = false;
}

void EndGamePointCharacter::OnStartDialogue() {
  if (isUsed_) return;
  isUsed_ = true;
  StartDialogue(0);
}

void EndGamePointCharacter::OnDialogueEnd() {
  engine::Log::Info("EndGamePointCharacter: the farewell of " + gameObject().name() + " ended");
  Disappear();
  // Hide still has its waits ahead here, so the owner is told before the model and the effect are
  // gone.
  if (onEnd_) onEnd_();
}

void EndGamePointCharacter::OnDestroy() {
  onEnd_ = nullptr;
  StopListening();
  DialogueController::OnDestroy();
}

}  // namespace dungeon
