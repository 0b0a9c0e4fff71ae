/*
 * Runs the purchase of one shop offer and then presents what it granted. A click builds a
 * transaction whose callbacks either reopen the slot for another try or start PlayRewards. That
 * routine announces chests and heroes by event, gathers gold and crystals into one flight, and
 * finally publishes the event on which the panel removes the slot.
 */
#include "src/ui/offers/SpecialOfferSlot.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemEvents.h"
#include "src/offers/SpecialOffersEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/StorePurchase.h"
#include "src/ui/offers/OfferRewardsAnimation.h"

namespace ui {
namespace {
using offers::SpecialOfferRewardType;

template <class Event, class... Args>
void PublishSlotEvent(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}

}  // namespace

SpecialOfferSlot::SpecialOfferSlot() = default;
SpecialOfferSlot::~SpecialOfferSlot() = default;

void SpecialOfferSlot::BindWidgets(engine::WidgetTable& t) { BindLayout(t); }

void SpecialOfferSlot::OnBuyClick() {
  // Success leaves buying_ set, so a bought slot ignores clicks until it is removed; only a
  // failure clears it.
  if (buying_) return;
  buying_ = true;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::SpecialOfferTransaction>(
      config_, [this] { OnTransactionFail(); },
      [this](const std::vector<shop::SpecialRewardData>& rewards) { OnTransactionSuccsess(rewards); });
  // Started after the assignment, so a callback that fires at once finds transaction_ already set.
  transaction_->StartTransaction();
}

void SpecialOfferSlot::OnTransactionFail() {
  buying_ = false;
  shop::StorePurchase::ResyncAfterFailure();
}

void SpecialOfferSlot::OnTransactionSuccsess(const std::vector<shop::SpecialRewardData>& rewards) {
  buyButton()->set_interactable(false);
  StartCoroutine(PlayRewards(rewards));
  PublishSlotEvent<offers::OnSpecialOfferTransactionSuccessEvent>(config_.offerName);
  PublishSlotEvent<items::OnItemsListChangeEvent>();
}

// No chest opening, got-item or hero parts presentation exists here: chests are announced and the
// hero views refreshed at their turn, and the wallets' rewards fly 1.5 s apart.
engine::Routine SpecialOfferSlot::PlayRewards(std::vector<shop::SpecialRewardData> rewards) {
  // Parallel lists: flown[i] takes off from views[i], so both must grow together.
  std::vector<shop::RewardData> flown;
  std::vector<engine::Ref<engine::Transform>> views;
  for (const shop::SpecialRewardData& reward : rewards) {
    switch (reward.rewardType) {
      case SpecialOfferRewardType::chest:
        // Published inside the loop, so chest and hero events go out before the first flight
        // begins.
        PublishSlotEvent<shop::OnChestsRewardsEvent>(reward.chests);
        break;
      case SpecialOfferRewardType::hero:
        PublishSlotEvent<heroes::OnHeroesDataUpdateEvent>();
        break;
      case SpecialOfferRewardType::gold:
      case SpecialOfferRewardType::crystals: {
        shop::RewardData entry;
        entry.rewardType = reward.rewardType == SpecialOfferRewardType::gold ? core::RewardType::gold : core::RewardType::crystals;
        entry.amount = reward.amount;
        flown.push_back(entry);
        const std::size_t cell = static_cast<std::size_t>(reward.rewardIndex);
        // An index outside the cells, or an empty cell, falls back to the slot itself. With two
        // cells, index 2 starts from the slot, and so would -1, which the cast turns into a huge
        // number.
        views.push_back(cell < cells().size() && cells()[cell] ? &cells()[cell]->transform() : &transform());
        break;
      }
      // Other kinds, such as items and gold tickets, get no presentation here.
      default:
        break;
    }
  }
  co_await OfferRewardsAnimation::Play(std::move(flown), std::move(views), &transform());
  // The panel's handler deactivates this slot and requests its destruction, so the line after it
  // touches no member.
  PublishSlotEvent<OnSpecialOfferRewardsAnimationEndEvent>(this);
  PublishSlotEvent<shop::OnInAppPurchaseAnimationEndEvent>();
}

}  // namespace ui
