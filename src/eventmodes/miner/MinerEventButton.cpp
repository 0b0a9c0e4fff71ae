/*
 * Switches an event button between a locked coming-soon look and an active one with pickaxe count
 * and timer. On start it publishes itself so that a listener can drive it through the other
 * methods. Presses are not handled here but sent on as a global event, and only in the active
 * state.
 */
#include "src/eventmodes/miner/MinerEventButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/ui/widgets/SButton.h"

namespace eventmodes::miner {

void MinerEventButton::BindWidgets(engine::WidgetTable& t) {
  using P = MinerEventButton;
  t.Widget("comingSoonPart", &P::comingSoonPart_);
  t.Widget("comingSoonPart/timerText", &P::comingSoonTimerText_);
  t.Widget("activeButtonPart", &P::activeButtonPart_);
  t.Widget("activeButtonPart/pickaxes/value", &P::pickaxesText_);
  t.Widget("activeButtonPart/timerText", &P::timerText_);
  t.Widget("notification", &P::notification_);
  t.Widget("chooseEventButton", &P::chooseEventButton_);
  t.Click("chooseEventButton", &P::OnChooseClick);
}

void MinerEventButton::Start() {
  // Hidden before publishing, so a listener that shows the notification while handling the event
  // is not overruled.
  notification_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnMinerEventButtonCreateEvent>().Publish(this);
}

void MinerEventButton::ShowComingSoon() {
  comingSoonPart_->SetActive(true);
  activeButtonPart_->SetActive(false);
  // The flag and the button's interactable state change together here and in ShowButton, so a
  // click that still arrives while locked is dropped by OnChooseClick.
  clickWired_ = false;
  chooseEventButton_->SetInteractable(false);
}

void MinerEventButton::UpdateComingSoonTimer(const std::string& text) { comingSoonTimerText_->set_text(text); }

void MinerEventButton::ShowButton() {
  comingSoonPart_->SetActive(false);
  activeButtonPart_->SetActive(true);
  clickWired_ = true;
  chooseEventButton_->SetInteractable(true);
}

void MinerEventButton::UpdatePickaxes(int count) { pickaxesText_->set_text(std::to_string(count)); }

void MinerEventButton::UpdateTimer(const std::string& text) { timerText_->set_text(text); }

void MinerEventButton::ShowNotification(bool shown) { notification_->SetActive(shown); }

// Deactivates the whole object, not just the press; ShowButton does not bring it back.
void MinerEventButton::DisableButton() { gameObject().SetActive(false); }

void MinerEventButton::OnChooseClick() {
  if (!clickWired_) return;
  core::GlobalEventManager::Get().GetEvent<OnMinerEventButtonClick>().Publish();
}

}  // namespace eventmodes::miner
