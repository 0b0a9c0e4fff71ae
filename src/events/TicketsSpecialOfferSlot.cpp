/*
 * Runs the tickets offer from its price label to the end of the purchase animation. A click locks
 * the slot through buying_ and starts a transaction, whose callbacks either unlock the button or
 * start PlaySuccess. Selecting an event, or Refresh with the current one, decides whether the slot
 * is visible.
 */
#include "src/events/TicketsSpecialOfferSlot.h"

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/PurchaseEvents.h"

namespace events {

using TicketsSlot = TicketsSpecialOfferSlot;

TicketsSpecialOfferSlot::TicketsSpecialOfferSlot() = default;
TicketsSpecialOfferSlot::~TicketsSpecialOfferSlot() = default;

void TicketsSpecialOfferSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("buyButton", &TicketsSlot::buyButton_);
  t.Widget("buyButton/price", &TicketsSlot::price_);
  t.Widget("count", &TicketsSlot::count_);
  t.Click("buyButton", &TicketsSlot::OnBuyClick);
}

void TicketsSpecialOfferSlot::Awake() {
  subs_.Add<OnGameEventSelectButtonClickEvent>(this, &TicketsSlot::OnGameEventSelect);
  count_->set_text("x" + std::to_string(kTickets));
  const std::string tierPrice = shop::GetPrice(kTier);
  // A tier without a price gives an empty string, which is shown as a price of 0.
  price_->set_text(shop::PriceText(tierPrice.empty() ? 0.0f : std::strtof(tierPrice.c_str(), nullptr)));
}

void TicketsSpecialOfferSlot::Refresh() { OnGameEventSelect(GameEventsManager::Get().currentEventData()); }

void TicketsSpecialOfferSlot::OnGameEventSelect(const std::shared_ptr<GameEventChallengeData>& event) {
  // During a purchase the selection does not change visibility; after a success PlaySuccess hides
  // the slot itself.
  if (buying_) return;
  gameObject().SetActive(!(event && event->isSpecialTicketsOfferBought));
}

void TicketsSpecialOfferSlot::OnBuyClick() {
  if (buying_) return;
  buying_ = true;
  buyButton_->set_interactable(false);
  // The member keeps the transaction alive after the click returns. Both callbacks capture this,
  // and a later purchase replaces the object.
  transaction_ = std::make_unique<shop::OneTimeTicketsOfferTransaction>(
      kTier,
      [this] {
        buying_ = false;
        buyButton_->set_interactable(true);
      },
      [this] { StartCoroutine(PlaySuccess()); });
  transaction_->StartTransaction();
}

// The slot stays locked through both waits, 1.0 + 1.5 = 2.5 seconds, so no second purchase can
// start during the animation. The end event is published last, when the slot is already unlocked
// and hidden.
engine::Routine TicketsSpecialOfferSlot::PlaySuccess() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  co_await engine::WaitForSeconds{1.0f};
  // Without an animator only the flight is skipped; the tickets event below is still published.
  if (offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get()) {
    animator->PlayGoldTicketsAnimation(kTickets, transform().position());
  }
  bus.GetEvent<OnGoldTicketsBoughtEvent>().Publish();
  co_await engine::WaitForSeconds{1.5f};
  buying_ = false;
  buyButton_->set_interactable(true);
  gameObject().SetActive(false);
  bus.GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
}

}  // namespace events
