/*
 * Sells one special offer and then presents what it contained. A click starts a store transaction;
 * its success asks the server to credit the tickets and starts a coroutine that shows the rewards
 * one by one. Chests, items and heroes wait for their panel to close, gold and crystals wait a
 * fixed time, and the tickets come last. A failure opens the slot for another try.
 */
#include "src/events/GameEventSpecialOfferSlot.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GoldTicketsCredit.h"
#include "src/heroes/HeroPartsPanel.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/StorePurchase.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/GotItemPanel.h"
#include "src/shop/chests/HeroPartsEvents.h"
#include "src/shop/chests/OpenChestPanel.h"

namespace events {
namespace {
using offers::SpecialOfferRewardType;

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// A presentation panel's closing action, heard once; a panel that is not in the scene is skipped so
// the sequence never stalls.
template <class Panel>
std::shared_ptr<bool> AwaitClose() {
  // The flag is shared by the panel's action and the waiting coroutine, so it outlives whichever
  // ends first. It comes back already true when there is no panel, which tells the caller not to
  // publish and ends its wait at once.
  auto closed = std::make_shared<bool>(false);
  if (!engine::FindObjectOfType<Panel>(true)) *closed = true;
  else Panel::onFinish = [closed] { *closed = true; };
  return closed;
}
}  // namespace

GameEventSpecialOfferSlot::GameEventSpecialOfferSlot() = default;
GameEventSpecialOfferSlot::~GameEventSpecialOfferSlot() = default;

void GameEventSpecialOfferSlot::BindWidgets(engine::WidgetTable& t) { BindLayout(t); }

// The first gold ticket reward decides and further ones are not added: gold 500, gold_ticket 2
// gives 2. An offer without one gets the fixed kTicketsWithoutReward.
int GameEventSpecialOfferSlot::TicketsCount(const offers::SpecialOfferConfig& config) {
  for (const offers::SpecialOfferReward& reward : config.rewards) {
    if (reward.rewardType == SpecialOfferRewardType::gold_ticket) return reward.count;
  }
  return kTicketsWithoutReward;
}

void GameEventSpecialOfferSlot::OnBuyClick() {
  if (buying_) return;
  // Checked before the store is involved, since a purchase made without an event would have
  // nothing to credit the tickets to.
  if (!GameEventsManager::Get().currentEventData() || !GoldTicketsCredit::Get()) {
    engine::Log::Error("GameEventSpecialOfferSlot " + config_.offerName + ": no current event to credit; not sold");
    return;
  }
  buying_ = true;
  // Kept for later, as both the credit request and the closing animation use this number.
  ticketsCount_ = TicketsCount(config_);
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::SpecialOfferTransaction>(
      config_, [this] { OnTransactionFail(); },
      [this](const std::vector<shop::SpecialRewardData>& rewards) { OnTransactionSuccess(rewards); },
      /*ticketsCreditedByCaller=*/true);
  // The transaction is told that the caller credits the tickets, which OnTransactionSuccess does
  // through GoldTicketsCredit.
  transaction_->StartTransaction();
}

void GameEventSpecialOfferSlot::OnTransactionFail() {
  // Lets the player click again. The success path leaves the flag set and also disables the
  // button, so a sold slot does not start a second purchase.
  buying_ = false;
  shop::StorePurchase::ResyncAfterFailure();
}

void GameEventSpecialOfferSlot::OnTransactionSuccess(const std::vector<shop::SpecialRewardData>& rewards) {
  // Looked up again because the event may have ended while the store was working; in that case the
  // error is logged and the rewards are still shown.
  const std::shared_ptr<GameEventChallengeData> event = GameEventsManager::Get().currentEventData();
  if (event) {
    // Heard by the start panels again once the server holds the tickets.
    GoldTicketsCredit::Get()->Buy(event->eventName, event->eventNumber, ticketsCount_ == 2,
                                  [] { Bus().GetEvent<OnGoldTicketsBoughtEvent>().Publish(); });
  } else {
    engine::Log::Error("GameEventSpecialOfferSlot " + config_.offerName + ": the event ended before the store answered");
  }
  buyButton()->set_interactable(false);
  StartCoroutine(GettingRewards(rewards));
  // Sent without waiting for the presentation, which runs on over later frames.
  Bus().GetEvent<items::OnItemsListChangeEvent>().Publish();
}

// Takes the rewards by value: the coroutine outlives the callback that passed them, and a
// reference could dangle after the first wait.
engine::Routine GameEventSpecialOfferSlot::GettingRewards(std::vector<shop::SpecialRewardData> rewards) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const shop::SpecialRewardData& reward = rewards[i];
    // Only gold and crystals need this pause, as they open no panel to wait for. For gold, chest,
    // item the wait falls before the chest, and the item follows as soon as the chest panel
    // closes.
    if (i > 0 && (rewards[i - 1].rewardType == SpecialOfferRewardType::gold ||
                  rewards[i - 1].rewardType == SpecialOfferRewardType::crystals)) {
      co_await engine::WaitForSeconds{kRewardWait};
    }
    switch (reward.rewardType) {
      case SpecialOfferRewardType::chest: {
        // The closing action is set before the event is published, so a panel that closes at once
        // is still noticed.
        const std::shared_ptr<bool> closed = AwaitClose<shop::OpenChestPanel>();
        if (!*closed) Bus().GetEvent<shop::OnChestsRewardsEvent>().Publish(reward.chests);
        co_await engine::WaitUntil{[closed] { return *closed; }};
        break;
      }
      case SpecialOfferRewardType::gold: {
        shop::GoldRewardArgs args;
        args.amount = reward.amount;
        args.from = &FlightStart(SpecialOfferRewardType::gold);
        args.alreadyStored = true;
        Bus().GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
        break;
      }
      case SpecialOfferRewardType::crystals:
        Bus().GetEvent<shop::OnCrystalsRewardEventGet>().Publish(
            shop::CrystalsRewardArgs{reward.amount, &FlightStart(SpecialOfferRewardType::crystals), 0});
        break;
      case SpecialOfferRewardType::item: {
        const std::shared_ptr<bool> closed = AwaitClose<shop::GotItemPanel>();
        if (!*closed) Bus().GetEvent<shop::OnGotItemEvent>().Publish(shop::GotItem{reward.item, reward.amount});
        co_await engine::WaitUntil{[closed] { return *closed; }};
        break;
      }
      case SpecialOfferRewardType::hero: {
        const std::shared_ptr<bool> closed = AwaitClose<heroes::HeroPartsPanel>();
        if (!*closed) Bus().GetEvent<shop::OnGetHeroPartsRewardEvent>().Publish(shop::HeroPartsReward{reward.hero, reward.amount});
        // Published even when the panel is absent, and before the wait, so the hero data is
        // refreshed without the player closing anything.
        Bus().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
        co_await engine::WaitUntil{[closed] { return *closed; }};
        break;
      }
      // Tickets are shown once after the loop from ticketsCount_, which also covers an offer that
      // lists no ticket reward.
      case SpecialOfferRewardType::gold_ticket:
        break;
    }
  }
  // Runs after the last reward of whatever kind, and even when the list is empty.
  co_await engine::WaitForSeconds{kRewardWait};
  // Without an animator only the flight is skipped; the two events below are still published.
  if (offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get()) {
    animator->PlayGoldTicketsAnimation(ticketsCount_, FlightStart(SpecialOfferRewardType::gold_ticket).position());
  }
  // Independent of the publish in the credit callback: this one follows the presentation, that one
  // the server, and either may come first.
  Bus().GetEvent<OnGoldTicketsBoughtEvent>().Publish();
  Bus().GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
}

}  // namespace events
