/*
 * Turns an offer's reward list into one batch in roll_ and a list of entries for the caller, then
 * passes the price to Sell. StartTransaction builds both completely before it calls Sell, so an
 * offer with a single bad reward ends in Fail and is never put up for sale. The entries wait in
 * rewardsData_ until the callback given to Sell hands them to the success callback.
 */
#include "src/shop/SpecialOfferTransaction.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/Chest.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"

namespace shop {

using offers::SpecialOfferRewardType;

SpecialOfferTransaction::SpecialOfferTransaction(offers::SpecialOfferConfig offerConfig, Failure onTransactionFailure,
                                                 Success onTransactionSuccess, bool ticketsCreditedByCaller)
    : PackOfferTransaction(std::move(onTransactionFailure)),
      offerConfig_(std::move(offerConfig)),
      ticketsCreditedByCaller_(ticketsCreditedByCaller),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void SpecialOfferTransaction::StartTransaction() {
  if (!CanStart("SpecialOfferTransaction")) return;
  if (!GenerateReward()) {
    Fail();
    return;
  }
  Sell("special_offer", offerConfig_.price, false, [this] {
    // The name is copied and the callback moved to a local before success runs, so SendEvent below
    // reads no member of this transaction after the caller's code has run.
    const Success success = std::move(onTransactionSuccess_);
    const std::string offerName = offerConfig_.offerName;
    if (success) success(rewardsData_);
    backend::GameAnalytics::SendEvent("BuySpecialOffer", "buy_special_offer", offerName, true);
  });
}

// Stops at the first reward that cannot be granted. What earlier rewards put into roll_ and
// rewardsData_ stays there, so a false result has to end the transaction, as StartTransaction does
// through Fail.
bool SpecialOfferTransaction::GenerateReward() {
  const std::string who = "SpecialOfferTransaction " + offerConfig_.offerName + ": ";
  for (std::size_t index = 0; index < offerConfig_.rewards.size(); ++index) {
    const offers::SpecialOfferReward& reward = offerConfig_.rewards[index];
    // Only a negative count refuses the offer; zero passes.
    if (reward.count < 0) {
      engine::Log::Error(who + "a reward of " + std::to_string(reward.count) + "; not sold");
      return false;
    }
    SpecialRewardData entry;
    entry.rewardType = reward.rewardType;
    entry.amount = reward.count;
    // This is the position in the offer, not in rewardsData_. With gold, gold_ticket and hero
    // rewards, and tickets credited by the caller, the two entries carry 0 and 2.
    entry.rewardIndex = static_cast<int>(index);
    switch (reward.rewardType) {
      case SpecialOfferRewardType::gold:
        roll_.AddGold(reward.count);
        break;
      case SpecialOfferRewardType::crystals:
        roll_.AddCrystals(reward.count);
        break;
      case SpecialOfferRewardType::chest: {
        const core::Chest* chest = core::Chest::Get(reward.chest);
        if (chest == nullptr) {
          engine::Log::Error(who + "no chest named \"" + reward.chest + "\"; not sold");
          return false;
        }
        if (!roll_.RollChest(*chest, reward.count, entry.chests)) return false;
        break;
      }
      case SpecialOfferRewardType::item: {
        entry.item = items::ItemsController::Get()->GetItemConfig(reward.item);
        if (entry.item == nullptr) {
          engine::Log::Error(who + "no item named \"" + reward.item + "\"; not sold");
          return false;
        }
        roll_.AddItem(*entry.item, reward.count);
        break;
      }
      case SpecialOfferRewardType::hero: {
        const heroes::HeroesController* roster = heroes::HeroesController::Get();
        // A missing roster ends in the same refusal as an unknown hero name.
        entry.hero = roster ? roster->GetHeroConfig(reward.heroName) : nullptr;
        if (entry.hero == nullptr) {
          engine::Log::Error(who + "no hero named \"" + reward.heroName + "\"; not sold");
          return false;
        }
        roll_.AddHeroParts(*entry.hero, reward.count);
        break;
      }
      case SpecialOfferRewardType::gold_ticket:
        // Here continue moves the for loop on, past the push_back below, so the ticket leaves no
        // entry either.
        if (ticketsCreditedByCaller_) continue;
        engine::Log::Error(who + "gold tickets cannot be granted here; not sold");
        return false;
    }
    rewardsData_.push_back(std::move(entry));
  }
  return true;
}

}  // namespace shop
