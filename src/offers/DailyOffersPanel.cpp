/*
 * Fills the daily deals section from DailyOffersController and redraws it whenever the deals
 * change or load. Awake builds the slots and subscribes, and from then on the events and Start
 * lead to UpdateUI, which wakes the panel, greys the refresh button, restarts the countdown and
 * refills the slots. Refresh clicks and the end of the countdown only publish events, so new deals
 * come back through the same subscriptions.
 */
#include "src/offers/DailyOffersPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/services/ADSController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/DailyOfferSlot.h"
#include "src/offers/DailyOffersController.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/OfferTimerText.h"

namespace offers {

void DailyOffersPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("timer", &DailyOffersPanel::timerText_);
  t.Widget("refreshButton", &DailyOffersPanel::refreshButton_);
  t.Widget("refreshButton/grey", &DailyOffersPanel::greyRefreshButton_);
  t.Widget("slots", &DailyOffersPanel::slotsContent_);
  t.Click("refreshButton", &DailyOffersPanel::OnRefreshClick);
}

void DailyOffersPanel::Awake() {
  for (int i = 0; i < DailyOffersController::kSlotsCount; ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate("DailyOfferSlot", slotsContent_.get());
    // A slot that could not be made is skipped, so slots_ holds no null but may be shorter than
    // kSlotsCount.
    if (auto* slot = made ? made->GetComponent<DailyOfferSlot>() : nullptr) slots_.push_back(slot);
  }
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  // With no ads controller at all the button stays as authored; it is hidden only when the
  // controller says ads cannot be shown.
  if (refreshButton_ && ads && !ads->canShowAds()) refreshButton_->SetActive(false);
  subs_.Add<OnDailyOffersChangeEvent>(this, &DailyOffersPanel::UpdateUI);
  subs_.Add<OnDailyOffersLoadEvent>(this, &DailyOffersPanel::UpdateUI);
}

// The deals are loaded at start-up, before any menu holds this panel.
void DailyOffersPanel::Start() {
  if (backend::AccountLevel::GetCurLevel() < 1) {
    gameObject().SetActive(false);
    return;
  }
  UpdateUI();
}

bool DailyOffersPanel::refreshAvailable() const {
  return refreshButton_ && refreshButton_->activeSelf() && !(greyRefreshButton_ && greyRefreshButton_->activeSelf());
}

void DailyOffersPanel::UpdateUI() {
  // Deals came: an account that reached level 1 since the panel was made sees them.
  if (!DailyOffersController::GetActiveOffers().empty()) gameObject().SetActive(true);
  if (greyRefreshButton_) greyRefreshButton_->SetActive(!DailyOffersController::CanRefresh());
  // This must follow the activation above, because StartTimer does nothing while the panel is
  // inactive in the hierarchy.
  StartTimer();
  UpdateSlots();
}

void DailyOffersPanel::UpdateSlots() {
  // Clearing first empties the slots past the last deal: with six slots and four deals, slots 4
  // and 5 stay cleared.
  for (DailyOfferSlot* slot : slots_) slot->Clear();
  const std::vector<OfferInfo> active = DailyOffersController::GetActiveOffers();
  for (std::size_t i = 0; i < active.size() && i < slots_.size(); ++i) slots_[i]->SetOffer(active[i]);
}

void DailyOffersPanel::OnRefreshClick() {
  core::GlobalEventManager::Get().GetEvent<OnRefreshDailyOffersClickEvent>().Publish();
}

void DailyOffersPanel::StartTimer() {
  // Stopping the old countdown keeps two of them from writing to the same text.
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  if (!DailyOffersController::Get() || !gameObject().activeInHierarchy()) return;
  timer_ = StartCoroutine(UpdateTimer());
}

// Counted down from one reading of the clock, a second per second.
engine::Routine DailyOffersPanel::UpdateTimer() {
  engine::TimeSpan remaining = DailyOffersController::GetNextOfferTime() - core::TimeManager::GetUtcNow();
  while (remaining > engine::TimeSpan::Zero) {
    if (timerText_) timerText_->set_text(OfferTimerText::DailySlotsTime(remaining));
    co_await engine::WaitForSeconds{1.0f};
    // With 2.5 seconds left the text is written at 2.5, 1.5 and 0.5, and the loop ends at -0.5.
    remaining -= engine::TimeSpan::FromSeconds(1);
  }
  if (timerText_) timerText_->set_text("");
  // The handle is dropped before publishing, so a handler that leads back to StartTimer does not
  // stop the coroutine it is running in.
  timer_ = {};
  core::GlobalEventManager::Get().GetEvent<OnDailyOffersTimeOverEvent>().Publish();
}

}  // namespace offers
