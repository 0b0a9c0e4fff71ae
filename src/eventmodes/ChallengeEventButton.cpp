/*
 * Drives the button of one challenge event: its tickets, points, lock and countdowns. UpdateSlots
 * asks the server for energy and then bought energy, and only when both have arrived does UpdateUI
 * fill the texts and start the end countdown. Each round of requests takes a number from
 * slotsRequest_, which lets late replies be recognised and dropped. A failed round is repeated
 * after a wait or when the button is next enabled. Countdown dates are stored as well as run, so
 * that OnEnable can start the timers again.
 */
#include "src/eventmodes/ChallengeEventButton.h"

#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventServerBoughtEnergy.h"
#include "src/events/GameEventServerEnergy.h"
#include "src/events/GameEventsEvents.h"
#include "src/ui/widgets/SButton.h"

namespace eventmodes {
void ChallengeEventButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("loadingPanel", &ChallengeEventButton::loadingPanel_);
  t.Widget("eventNameAndMapName", &ChallengeEventButton::eventNameAndMapNameRectTransform_);
  t.Widget("pointsPanel", &ChallengeEventButton::pointsPanel_);
  t.Widget("pointsPanel/value", &ChallengeEventButton::pointsValueText_);
  t.Widget("ticketsPanel", &ChallengeEventButton::ticketsPanel_);
  t.Widget("ticketsPanel/tickets/value", &ChallengeEventButton::ticketsValueText_);
  t.Widget("ticketsPanel/goldTickets/value", &ChallengeEventButton::goldTicketsValueText_);
  t.Widget("endsInPanel", &ChallengeEventButton::endsInPanel_);
  t.Widget("endsInPanel/text", &ChallengeEventButton::endsInText_);
  t.Widget("startsInText", &ChallengeEventButton::startsInText_);
  t.Widget("chooseEventButton", &ChallengeEventButton::chooseEventButton_);
  t.Click("chooseEventButton", &ChallengeEventButton::OnChooseClick);
  t.Widget("infoButton", &ChallengeEventButton::infoButton_);
  t.Click("infoButton", &ChallengeEventButton::OnInfoClick);
  t.Widget("lockPanel", &ChallengeEventButton::lockPanel_);
  t.Widget("lockPanel/condition", &ChallengeEventButton::unlockConditionText_);
}

// Picks up what could not run while the button was inactive: countdowns whose dates were only
// stored, and a failed request still waiting for its retry.
void ChallengeEventButton::OnEnable() {
  if (endsInDate_) StartEndsInTimer(*endsInDate_);
  if (startsInDate_) StartStartsInTimer(*startsInDate_);
  if (retryOnEnable_) {
    // Cleared first, because UpdateSlots can fail again and set it anew.
    retryOnEnable_ = false;
    UpdateSlots();
  }
}

void ChallengeEventButton::OnChooseClick() {
  // A locked mode ignores the click here, whereas the info button works for locked modes too.
  if (!eventData_ || !IsModeUnlocked()) return;
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(eventData_);
}

void ChallengeEventButton::OnInfoClick() {
  if (!eventData_) return;
  core::GlobalEventManager::Get().GetEvent<events::OnHeroicChallengeInfoButtonClickEvent>().Publish(eventData_);
}

void ChallengeEventButton::UpdateSlots() {
  if (!eventData_) return;
  // A new number makes earlier rounds stale: if round 3 is pending and this starts round 4,
  // replies to 3 no longer match and are dropped.
  const int request = ++slotsRequest_;
  // The loading panel and the disabled button stay through failures and retries, until a round
  // succeeds or ShowComingSoonUI hides the panel.
  loadingPanel_->SetActive(true);
  chooseEventButton_->SetInteractable(false);
  // Replies may arrive after the button is gone, so the callbacks hold a Ref and test it before
  // touching any member.
  const engine::Ref<ChallengeEventButton> self(this);
  const auto current = [self, request] { return self && self->slotsRequest_ == request; };
  events::GameEventServerEnergy(
      [self, current, request](int energy) {
        if (!current()) return;
        self->eventData_->energy = energy;
        // The second request is sent only from the first one's success, so a failure of either
        // ends the round in OnSlotsFailed.
        events::GameEventServerBoughtEnergy(
            [self, current](int boughtEnergy) {
              if (!current()) return;
              self->eventData_->boughtEnergy = boughtEnergy;
              self->loadingPanel_->SetActive(false);
              self->chooseEventButton_->SetInteractable(true);
              self->UpdateUI();
            },
            [self, request] {
              if (self) self->OnSlotsFailed(request);
            },
            self->eventData_->eventName, self->eventData_->eventNumber)
            .Get();
      },
      [self, request] {
        if (self) self->OnSlotsFailed(request);
      },
      eventData_->eventName, eventData_->eventNumber)
      .Get();
}

void ChallengeEventButton::OnSlotsFailed(int request) {
  // A failure of an outdated round must not schedule a retry beside the newer one.
  if (request != slotsRequest_) return;
  // The flag is set even when the coroutine below starts: if the button is disabled and enabled
  // again before the wait is over, OnEnable retries at once.
  retryOnEnable_ = true;
  if (gameObject().activeInHierarchy()) StartCoroutine(TryGetDataAgain(request));
}

engine::Routine ChallengeEventButton::TryGetDataAgain(int request) {
  co_await engine::WaitForSeconds{kRetryWait};
  retryOnEnable_ = false;
  // If OnEnable or another caller has started a new round during the wait, the number has moved on
  // and this retry is dropped.
  if (request == slotsRequest_) UpdateSlots();
}

void ChallengeEventButton::UpdateUI() {
  if (!eventData_) return;
  pointsValueText_->set_text(std::to_string(eventData_->points));
  ticketsValueText_->set_text(std::to_string(eventData_->energy));
  goldTicketsValueText_->set_text(std::to_string(eventData_->boughtEnergy));
  // Safe to repeat on each refresh, since a countdown already running is stopped first.
  StartEndsInTimer(eventData_->endDate);
  ShowLock();
}

void ChallengeEventButton::ShowLock() {
  if (IsModeUnlocked()) {
    lockPanel_->SetActive(false);
    return;
  }
  lockPanel_->SetActive(true);
  // The condition text is refreshed only while locked; once unlocked, the panel that holds it is
  // hidden.
  unlockConditionText_->set_text(GetOpenModeCondition());
}

void ChallengeEventButton::UpdateUnlockState() {
  // ShowComingSoonUI hides the tickets panel, so an event that has not opened yet gets no lock
  // panel from here.
  if (ticketsPanel_->activeSelf()) ShowLock();
}

// Strips the button down to its name, info button and start countdown. The countdown itself is
// started separately by StartStartsInTimer.
void ChallengeEventButton::ShowComingSoonUI() {
  infoButton_->gameObject().SetActive(true);
  chooseEventButton_->SetInteractable(false);
  pointsPanel_->SetActive(false);
  ticketsPanel_->SetActive(false);
  endsInPanel_->SetActive(false);
  loadingPanel_->SetActive(false);
  startsInText_->gameObject().SetActive(true);
  // Only y is replaced, so the label keeps its horizontal place.
  engine::Vector2 position = eventNameAndMapNameRectTransform_->anchoredPosition();
  position.y = eventNameAndLevelNameCommingSoonYPosition_;
  eventNameAndMapNameRectTransform_->set_anchoredPosition(position);
}

void ChallengeEventButton::StartStartsInTimer(engine::DateTime startDate) {
  // Stored before the active check, so a date given to an inactive button is counted down once
  // OnEnable runs.
  startsInDate_ = startDate;
  if (startsInTimer_) StopCoroutine(startsInTimer_);
  if (gameObject().activeInHierarchy()) startsInTimer_ = StartCoroutine(StartsInTimer(startDate));
}

void ChallengeEventButton::StartEndsInTimer(engine::DateTime endDate) {
  endsInDate_ = endDate;
  // Stopping the old countdown keeps two coroutines from writing different times to the same text.
  if (endsInTimer_) StopCoroutine(endsInTimer_);
  if (gameObject().activeInHierarchy()) endsInTimer_ = StartCoroutine(EndsInTimer(endDate));
}

// Recomputes the remaining time from the UTC clock on each pass instead of subtracting the wait,
// so delays between passes do not add up.
engine::Routine ChallengeEventButton::EndsInTimer(engine::DateTime endDate) {
  while (true) {
    const engine::TimeSpan left = endDate - core::TimeManager::GetUtcNow();
    if (left.TotalSeconds() <= 0) {
      // The text is emptied when the end is reached; an end date already past does so on the first
      // pass.
      endsInText_->set_text("");
      co_return;
    }
    endsInText_->set_text(core::TimeManager::GetEndsInLocalizedTimeText(
        left, engine::Color::white, engine::Color::white, core::TimeStringFormat::DHM));
    co_await engine::WaitForSeconds{kTimerStep};
  }
}

engine::Routine ChallengeEventButton::StartsInTimer(engine::DateTime startDate) {
  while (true) {
    const engine::TimeSpan left = startDate - core::TimeManager::GetUtcNow();
    // Unlike the end countdown, this one leaves its last text in place when the time is up.
    if (left.TotalSeconds() <= 0) co_return;
    startsInText_->set_text(
        core::TimeManager::GetStartsInLocalizedTimeText(left, engine::Color::white, core::TimeStringFormat::DHM));
    co_await engine::WaitForSeconds{kTimerStep};
  }
}

}  // namespace eventmodes
