/*
 * Fills in the expedition's part of LockedModeButton: the unlock test, the lock's look and text,
 * and the announcement of the new mode. Two conditions close the entry, the mode's own lock and
 * being in a party, and both the click and the lock panel test them.
 */
#include "src/ui/modes/ExpeditionModeButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/modes/ExpeditionsModeInfo.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/LockDescription.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {

void ExpeditionModeButton::BindWidgets(engine::WidgetTable& t) {
  // This BindWidgets hides the base's static one, so the base's widgets are bound only through
  // this call.
  LockedModeButton::BindWidgets(t);
  t.Click("Button", &ExpeditionModeButton::OnButtonClick);
  t.Click("Info", &ExpeditionModeButton::OnInfoClick);
}

bool ExpeditionModeButton::IsUnlock() const { return modes::ExpeditionController::isUnlock(); }

void ExpeditionModeButton::Awake() {
  // The override replaces the base's Awake, which therefore has to be called for its own setup.
  LockedModeButton::Awake();
  unlockSubs_.Add<modes::OnExpeditionModeUnlockEvent>(this, &ExpeditionModeButton::OnModeUnlock);
}

void ExpeditionModeButton::AnnounceNewMode() {
  // The modes bar may not exist yet; the event is published either way.
  if (GameModeButton* modesButton = GameModeButton::Get()) modesButton->ShowExpeditionAlert();
  core::GlobalEventManager::Get().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::expedition);
}

// Publishes the click without setting a mode itself, unlike the adventure entry, and then has the
// last mode saved.
void ExpeditionModeButton::OnButtonClick() {
  if (!IsUnlock() || social::GroupController::isInGroup()) return;
  core::GlobalEventManager::Get().GetEvent<OnExpeditionButtonClickEvent>().Publish();
  run::GameModeController::SaveLastMode();
}

void ExpeditionModeButton::UpdateUI() {
  const bool inParty = social::GroupController::isInGroup();
  // An unlocked mode is covered too while the player is in a party, and uncovered at the next
  // update after leaving it.
  lockPanel().SetActive(!IsUnlock() || inParty);
  if (IsUnlock() && inParty) lockDescription()->set_text(engine::Localization::Translate("tkNotAvailableInGroupGame"));
}

// In a party the lock keeps the party's sentence.
void ExpeditionModeButton::SetLockDescriptionText() {
  if (social::GroupController::isInGroup()) return;
  lockDescription()->set_text(LockDescription("tkOpenExpeditionModeDescription"));
}

void ExpeditionModeButton::OnInfoClick() {
  if (ExpeditionsModeInfo* info = engine::FindObjectOfType<ExpeditionsModeInfo>()) info->Open();
}

}  // namespace ui
