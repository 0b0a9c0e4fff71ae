/*
 * Prepares a pack's gold, crystals and chest rolls in roll_, then offers the pack at tier_ through
 * Sell. A pack that cannot be prepared goes to Fail before Sell is reached. After a sale the
 * rolled chests go to the success callback, followed by the purchase time and the analytics event.
 */
#include "src/shop/StarterPackTransaction.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/time/TimeManager.h"

namespace shop {

StarterPackTransaction::StarterPackTransaction(offers::StarterPackReward reward, int curPackNum, SpecialOfferType tier,
                                               Failure onTransactionFailure, Success onTransactionSuccess)
    : PackOfferTransaction(std::move(onTransactionFailure)),
      reward_(std::move(reward)),
      curPackNum_(curPackNum),
      tier_(tier),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void StarterPackTransaction::StartTransaction() {
  if (!CanStart("StarterPackTransaction")) return;
  if (!GenerateReward()) {
    Fail();
    return;
  }
  Sell("starter_pack_" + std::to_string(curPackNum_), tier_, false, [this] {
    const Success success = std::move(onTransactionSuccess_);
    const int packNumber = curPackNum_;
    if (success) success(rewards_, packNumber);
    // The key is written after success has run, so on the first purchase that callback still finds
    // it absent. Later purchases leave the stored UTC Unix seconds as they are.
    if (!backend::NetworkPrefs::HasKey("ChapterPackBuyTime")) {
      backend::NetworkPrefs::SetLong("ChapterPackBuyTime", core::TimeManager::UtcNow().ToUnixSeconds());
    }
    backend::GameAnalytics::SendEvent("BuyStarterPack", "buy_starter_pack", packNumber, true);
  });
}

bool StarterPackTransaction::GenerateReward() {
  // All three amounts are checked before the first one is added, so a negative value leaves roll_
  // untouched.
  if (reward_.gold < 0 || reward_.crystals < 0 || reward_.chestsCount < 0) {
    engine::Log::Error("StarterPackTransaction: pack " + std::to_string(curPackNum_) + " has a negative reward");
    return false;
  }
  roll_.AddGold(reward_.gold);
  roll_.AddCrystals(reward_.crystals);
  // A pack without chests needs no valid chest name, and its success callback gets an empty
  // rewards list.
  if (reward_.chestsCount == 0) return true;
  const core::Chest* chest = core::Chest::Get(reward_.chest);
  if (chest == nullptr) {
    engine::Log::Error("StarterPackTransaction: no chest named \"" + reward_.chest + "\"");
    return false;
  }
  return roll_.RollChest(*chest, reward_.chestsCount, rewards_);
}

}  // namespace shop
