/*
 * Runs the chest event's entry in the offers bar, from the purchase-available signal until the
 * time runs out or the finished signal comes. Show moves the panel into the bar and Hide takes it
 * out of the layout, each followed by a bar update. The record kept from the purchase signal
 * supplies the icon and the countdown, and goes out again with the event published on a press.
 */
#include "src/events/GameEventChestPanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventChestTimeText.h"
#include "src/ui/offers/OffersButtons.h"

namespace events {

void GameEventChestPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventChestPanel;
  t.Widget("content", &P::contentContainer_);
  t.Widget("content/icon", &P::gameEventChestIcon_);
  t.Widget("content/endsIn", &P::endsInLabel_);
  t.Click("content", &P::OnButtonClicked);
}

// Subscribed from the start, the purchase-available signal included: the panel shows with it.
void GameEventChestPanel::Start() {
  // Just the content is switched off here; the panel's own object stays active and waits for the
  // signals.
  contentContainer_->SetActive(false);
  subs_.Add<OnGameEventChestPurchaseAvailableEvent>(this, &GameEventChestPanel::OnGameEventChestPurchaseAvailable);
  subs_.Add<OnGameEventChestTimeChangedEvent>(this, &GameEventChestPanel::OnEventChestTimeChanged);
  subs_.Add<OnGameEventChestFinishedEvent>(this, &GameEventChestPanel::OnGameEventChestFinished);
}

void GameEventChestPanel::OnDestroy() { subs_.Clear(); }

// Reads the content's switch, which Show and Hide set whether or not there is a bar.
bool GameEventChestPanel::isShown() const { return contentContainer_->activeSelf(); }

// In the bar the panel takes a place among the offer buttons while it shows, and gives it up hidden.
void GameEventChestPanel::Show() {
  // Hide may have switched off the whole object, so switching on the content alone would not bring
  // the panel back.
  gameObject().SetActive(true);
  contentContainer_->SetActive(true);
  if (ui::OffersButtons* bar = ui::OffersButtons::Get()) {
    // The parent is changed once; a later Show finds the panel in the bar and leaves it where it
    // is.
    if (engine::Transform* container = bar->content(); container && transform().parent() != container) {
      transform().SetParent(container, false);
    }
    bar->UpdateButtons();
  }
  UpdateTimeView();
}

void GameEventChestPanel::Hide() {
  contentContainer_->SetActive(false);
  ui::OffersButtons* bar = ui::OffersButtons::Get();
  // Outside the bar hiding the content is enough. Inside it the whole object goes off before the
  // update, so that the bar no longer counts it as active.
  if (bar && transform().parent() == bar->content()) {
    gameObject().SetActive(false);
    bar->UpdateButtons();
  }
}

void GameEventChestPanel::OnGameEventChestPurchaseAvailable(const EventRef& data) {
  if (!gameEventData_) gameEventData_ = data;
  if (gameEventData_ && !gameEventData_->buttonIcon.empty()) gameEventChestIcon_->set_sprite(gameEventData_->buttonIcon);
  Show();
}

void GameEventChestPanel::OnEventChestTimeChanged(const EventRef& data) {
  // A missing record is treated like an event that is over.
  if (data && data->GetTimeLeft() > engine::TimeSpan::Zero) {
    UpdateTimeView();
  } else {
    Hide();
  }
}

void GameEventChestPanel::OnGameEventChestFinished(const EventRef&) { Hide(); }

void GameEventChestPanel::UpdateTimeView() {
  if (!gameEventData_) return;
  endsInLabel_->set_text(GameEventChestTimeText(gameEventData_->GetTimeLeft(), ENDS_IN_DAYS_LOCALIZATION_KEY,
                                                ENDS_IN_HOURS_LOCALIZATION_KEY));
}

void GameEventChestPanel::OnButtonClicked() {
  if (!gameEventData_) return;
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestMainMenuPressedEvent>().Publish(gameEventData_);
}

}  // namespace events
