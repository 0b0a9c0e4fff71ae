/*
 * Fills one event card from shared event data and runs its two countdowns, to the event's end and
 * to its start. SetEventData stores the data and draws everything, while UpdateSlots refreshes the
 * counts and may turn the glow on. Each countdown keeps its date apart from its coroutine, so
 * OnEnable can start it again after the card was hidden. ShowComingSoonUI switches the card to its
 * announced look, after which glow and clicks are held back.
 */
#include "src/events/QuestsEventButton.h"

#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/QuestsEventTimeTexts.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/ui/widgets/SButton.h"

namespace events {

void QuestsEventButton::BindWidgets(engine::WidgetTable& t) {
  using P = QuestsEventButton;
  t.Widget("", &P::bg_);
  t.Widget("glow", &P::glow_);
  t.Widget("coinBadge/coin", &P::notificationCoinImage_);
  t.Widget("eventNameAndMapName", &P::eventNameAndMapNameRectTransform_);
  t.Widget("eventNameAndMapName/eventName", &P::eventName_);
  t.Widget("pointsPanel", &P::pointsPanel_);
  t.Widget("pointsPanel/icon", &P::coinImage_);
  t.Widget("pointsPanel/value", &P::pointsValueText_);
  t.Widget("completeQuestsPanel", &P::completeQuestsPanel_);
  t.Widget("completeQuestsPanel/value", &P::completeQuestsValueText_);
  t.Widget("endsInPanel", &P::endsInPanel_);
  t.Widget("endsInPanel/text", &P::endsInText_);
  t.Widget("startsInText", &P::startsInText_);
  t.Widget("chooseEventButton", &P::chooseEventButton_);
  t.Click("chooseEventButton", &P::OnChooseClick);
}

// Countdowns cut short while the list was hidden go on when it shows again.
void QuestsEventButton::OnEnable() {
  if (endsInDate_) StartEndsInTimer(*endsInDate_);
  if (startsInDate_) StartStartsInTimer(*startsInDate_);
}

// Null data is stored as well, which makes later updates and clicks do nothing, but the texts and
// pictures already shown stay.
void QuestsEventButton::SetEventData(std::shared_ptr<QuestsGameEventData> data) {
  eventData_ = std::move(data);
  if (!eventData_) return;
  if (!eventData_->questSlotBg.empty()) bg_->set_sprite(eventData_->questSlotBg);
  eventName_->set_text(engine::Localization::Translate(eventData_->eventName));
  UpdateUI();
}

void QuestsEventButton::UpdateUI() {
  if (!eventData_) return;
  ShowCounts();
  if (!eventData_->coinImage.empty()) {
    coinImage_->set_sprite(eventData_->coinImage);
    notificationCoinImage_->set_sprite(eventData_->coinImage);
  }
  // Safe to repeat on each update, because starting the countdown stops the one before it.
  StartEndsInTimer(eventData_->endDate);
}

// Reads eventData_ without a test; callers check it first.
void QuestsEventButton::ShowCounts() {
  pointsValueText_->set_text(std::to_string(eventData_->points));
  completeQuestsValueText_->set_text(std::to_string(eventData_->GetCompletedQuestsCount()));
}

void QuestsEventButton::UpdateSlots() {
  if (!eventData_) return;
  ShowCounts();
  // An announced event still gets its counts refreshed but must not light up.
  if (comingSoon_) return;
  if (eventData_->CanClaimQuest() || eventData_->HasOpenReward()) {
    glow_->SetActive(true);
    // Only the coin picture inside the badge is bound, so the badge itself is reached as its
    // parent.
    notificationCoinImage_->transform().parent()->gameObject().SetActive(true);
  }
}

bool QuestsEventButton::isGlowing() const { return glow_->activeSelf(); }

void QuestsEventButton::ShowComingSoonUI() {
  // Nothing in this class sets the flag back, so a card stays in this state once put there.
  comingSoon_ = true;
  chooseEventButton_->SetInteractable(false);
  pointsPanel_->SetActive(false);
  completeQuestsPanel_->SetActive(false);
  endsInPanel_->SetActive(false);
  startsInText_->gameObject().SetActive(true);
  engine::Vector2 position = eventNameAndMapNameRectTransform_->anchoredPosition();
  // Only the height changes; the horizontal position is kept from the layout.
  position.y = eventNameAndLevelNameCommingSoonYPosition_;
  eventNameAndMapNameRectTransform_->set_anchoredPosition(position);
}

void QuestsEventButton::OnChooseClick() {
  if (!eventData_ || comingSoon_) return;
  // Cleared before publishing, so a glow that a listener turns on again through UpdateSlots isn't
  // wiped out afterwards.
  glow_->SetActive(false);
  notificationCoinImage_->transform().parent()->gameObject().SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnQuestsGameEventSelectButtonClickEvent>().Publish(eventData_);
}

void QuestsEventButton::StartEndsInTimer(engine::DateTime endDate) {
  // Stored before the check for an active card: a countdown asked for while the card is hidden
  // doesn't start now, and OnEnable starts it from this date.
  endsInDate_ = endDate;
  // Two running countdowns would both write to the same text, so the old one is stopped first.
  if (endsInTimer_) StopCoroutine(endsInTimer_);
  endsInTimer_ = {};
  if (!gameObject().activeInHierarchy()) return;
  endsInTimer_ = StartCoroutine(QuestsEventEndsIn(endsInText_, endDate, engine::Color::white,
                                                  [self = engine::Ref<QuestsEventButton>(this)] {
                                                    // The callback may run after the card is gone, so it
                                                    // holds a Ref and tests it instead of using this
                                                    // directly.
                                                    if (self) self->gameObject().SetActive(false);
                                                  }));
}

void QuestsEventButton::StartStartsInTimer(engine::DateTime startDate) {
  startsInDate_ = startDate;
  if (startsInTimer_) StopCoroutine(startsInTimer_);
  startsInTimer_ = {};
  if (gameObject().activeInHierarchy()) startsInTimer_ = StartCoroutine(StartsInTimer(startDate));
}

// The text is written before the end is tested, so the last pass still updates it. With 150
// seconds left it writes at about 150, 90, 30 and -30 seconds and then ends, which means the start
// can be noticed up to a minute late.
engine::Routine QuestsEventButton::StartsInTimer(engine::DateTime startDate) {
  while (true) {
    const engine::TimeSpan left = startDate - core::TimeManager::GetUtcNow();
    startsInText_->set_text(
        core::TimeManager::GetStartsInLocalizedTimeText(left, engine::Color::white, core::TimeStringFormat::DHM));
    if (left.TotalSeconds() <= 0) co_return;
    co_await engine::WaitForSeconds{kTimerStep};
  }
}

}  // namespace events
