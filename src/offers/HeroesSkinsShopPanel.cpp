/*
 * Shows the controller's unbought skin offers as a row of slots with a countdown. A changed set
 * rebuilds the whole row, while a purchase takes out one slot. The slots_ list decides whether the
 * panel is visible and how wide it is, so UpdateUI has to run after the list changes.
 */
#include "src/offers/HeroesSkinsShopPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/HeroSkinOfferSlot.h"
#include "src/offers/HeroesSkinsOffersController.h"
#include "src/offers/OfferTimerText.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/ShopWindow.h"

namespace offers {

void HeroesSkinsShopPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("timer", &HeroesSkinsShopPanel::timerText_);
  t.Widget("content", &HeroesSkinsShopPanel::content_);
}

// Subscribes once, not on each activation: UpdateUI can deactivate this object, and a later update
// event has to bring it back.
void HeroesSkinsShopPanel::Awake() {
  subs_.Add<OnHeroSkinsOffersUpdateEvent>(this, &HeroesSkinsShopPanel::OnOffersUpdate);
  subs_.Add<OnHeroSkinOfferBuyEvent>(this, &HeroesSkinsShopPanel::OnOfferBuy);
}

// The set is drawn at start-up, before any menu holds this panel.
void HeroesSkinsShopPanel::Start() { FillSlots(); }

void HeroesSkinsShopPanel::OnOffersUpdate() {
  // Walks a copy, because DestroySlot erases from slots_ during the loop.
  for (HeroSkinOfferSlot* slot : std::vector<HeroSkinOfferSlot*>(slots_)) DestroySlot(*slot);
  FillSlots();
}

// Adds to slots_ without clearing it, so the row must be empty on entry; OnOffersUpdate sees to
// that.
void HeroesSkinsShopPanel::FillSlots() {
  const HeroesSkinsOffersController* controller = HeroesSkinsOffersController::Get();
  if (controller && content_) {
    for (const HeroSkinOfferData& offer : controller->GetOffersData()) {
      if (offer.isBuyed) continue;
      engine::GameObject* made = engine::Layouts::Instantiate("HeroSkinOfferSlot", content_.get());
      auto* slot = made ? made->GetComponent<HeroSkinOfferSlot>() : nullptr;
      if (!slot) continue;
      slot->SetOfferData(offer);
      slots_.push_back(slot);
    }
  }
  // Comes before the timer because it switches the object on or off, and the coroutine is started
  // only on an active one.
  UpdateUI();
  // A countdown still running is stopped first, or two would write to the same text.
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  if (controller && !controller->GetOffersData().empty() && gameObject().activeInHierarchy()) {
    timer_ = StartCoroutine(UpdateTimer());
  }
}

void HeroesSkinsShopPanel::UpdateUI() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (slots_.empty()) {
    bus.GetEvent<OnHeroesSkinsShopPanelHideEvent>().Publish();
    gameObject().SetActive(false);
  } else {
    bus.GetEvent<OnHeroesSkinsShopPanelShowEvent>().Publish();
    gameObject().SetActive(true);
    // Two slots take sizes[1], 330; four or more keep the last width, 500. The subtraction relies
    // on the branch above having dealt with an empty row.
    const float width = sizes[std::min(slots_.size(), sizes.size()) - 1];
    for (engine::RectTransform* rect : {gameObject().GetComponent<engine::RectTransform>(), content_.get()}) {
      if (rect) rect->set_sizeDelta({width, rect->sizeDelta().y});
    }
  }
  // Runs in both branches, since hiding the panel changes the shop's layout as much as resizing
  // it.
  if (shop::ShopWindow* shop = shop::ShopWindow::Get()) shop->UpdateLine();
}

void HeroesSkinsShopPanel::OnOfferBuy(const HeroSkinOfferData& offer) {
  const auto at = std::find_if(slots_.begin(), slots_.end(), [&](const HeroSkinOfferSlot* slot) {
    return slot->GetOfferData().heroConfig == offer.heroConfig && slot->GetOfferData().skinName == offer.skinName;
  });
  // A repeated buy event, or one for an offer without a slot, changes nothing.
  if (at == slots_.end()) return;
  DestroySlot(**at);
  UpdateUI();
}

// Out of the row at once; the object goes at the end of the frame.
void HeroesSkinsShopPanel::DestroySlot(HeroSkinOfferSlot& slot) {
  slots_.erase(std::remove(slots_.begin(), slots_.end(), &slot), slots_.end());
  slot.gameObject().SetActive(false);
  engine::Destroy(slot.gameObject());
}

// The set's day from its start, counted a second per second; no new set before the next launch.
engine::Routine HeroesSkinsShopPanel::UpdateTimer() {
  // The clock is read once. For a set drawn 20 hours ago the loop starts at 4 hours; for one past
  // its day it is skipped and the text is cleared at once.
  engine::TimeSpan remaining =
      HeroesSkinsOffersController::GetOffersStartTime() + engine::TimeSpan::FromDays(1) - core::TimeManager::GetUtcNow();
  while (remaining > engine::TimeSpan::Zero) {
    if (timerText_) timerText_->set_text(OfferTimerText::DailySlotsTime(remaining));
    co_await engine::WaitForSeconds{1.0f};
    remaining -= engine::TimeSpan::FromSeconds(1);
  }
  if (timerText_) timerText_->set_text("");
  // Emptied so that a later FillSlots finds no finished coroutine to stop.
  timer_ = {};
}

}  // namespace offers
