/*
 * Turns two triggers into one bus event, with true for open and false for close. Setup only stores
 * the triggers and Init subscribes to them, so Setup has to come first. Start and the network
 * creation both lead to Init, in whichever order they arrive, and hooked_ records whether there is
 * anything to take off.
 */
#include "src/dungeon/objects/GuildMasterController.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/objects/GuildMasterUIEvent.h"

namespace dungeon {

void GuildMasterController::Setup(const Links& links) {
  openUITrigger_ = links.openUITrigger;
  closeUITrigger_ = links.closeUITrigger;
}

void GuildMasterController::Init() {
  // Taking the old handlers off first is what lets both entry points call Init without doubling
  // the events.
  Unhook();
  if (openUITrigger_) openUITrigger_->Subscribe(this, &GuildMasterController::OnOpenPanel);
  if (closeUITrigger_) closeUITrigger_->Subscribe(this, &GuildMasterController::OnClosePanel);
  hooked_ = true;
}

void GuildMasterController::OnOpenPanel() { core::GlobalEventManager::Get().GetEvent<core::GuildMasterUIEvent>().Publish(true); }

void GuildMasterController::OnClosePanel() { core::GlobalEventManager::Get().GetEvent<core::GuildMasterUIEvent>().Publish(false); }

void GuildMasterController::Start() { Init(); }

void GuildMasterController::OnPhotonInstantiate(const realtime::MessageInfo&) { Init(); }

void GuildMasterController::OnDestroy() { Unhook(); }

void GuildMasterController::Unhook() {
  // Nothing is unsubscribed unless Init has run, so destroying an object that was never started
  // does no work here.
  if (!hooked_) return;
  if (openUITrigger_) openUITrigger_->Unsubscribe(this, &GuildMasterController::OnOpenPanel);
  if (closeUITrigger_) closeUITrigger_->Unsubscribe(this, &GuildMasterController::OnClosePanel);
  hooked_ = false;
}

}  // namespace dungeon
