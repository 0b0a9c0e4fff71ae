/*
 * Grants the miner's daily gift by rolling the pack, adding the result to the owned items and
 * writing all the new values in one store batch. The old balances are read before anything is
 * added, because the batch also carries a record of them.
 */
#include "src/shop/MinerDailyRewardTransaction.h"

#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/PackRoll.h"

namespace shop {

MinerDailyRewardTransaction::MinerDailyRewardTransaction(std::vector<items::Reward> pack, Failure onFail,
                                                         Success onSuccess)
    : pack_(std::move(pack)), onFail_(std::move(onFail)), onSuccess_(std::move(onSuccess)) {}

void MinerDailyRewardTransaction::StartTransaction() {
  // The callbacks are moved into locals, so calling one does not rely on the members.
  const Failure failure = std::move(onFail_);
  const Success success = std::move(onSuccess_);
  PackRoll roll;
  std::vector<RewardData> rewardsData;
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  // The roll comes last in the test, so it is not made without a store or loaded items. A failure
  // here leaves before anything is added.
  if (prefs == nullptr || !PackRoll::OwnedItemsReady("MinerDailyRewardTransaction") || !roll.Walk(pack_, rewardsData)) {
    if (prefs == nullptr) engine::Log::Error("MinerDailyRewardTransaction: no store; nothing granted");
    if (failure) failure();
    return;
  }
  items::ItemsController& owned = *items::ItemsController::Get();
  const std::int64_t oldGold = Gold::GetCurrentGold();
  const int oldCrystals = Crystals::GetBuyedCrystals();
  const int oldIngots = owned.GetItemResource();
  const std::string oldItems = owned.GetJsonForSave();

  // Items and ingots join the owned list before the batch is built, as their new values are read
  // back from it.
  roll.AddItemsWithoutSave();
  owned.AddItemResourceWithoutSave(roll.ingots());
  // Keys and values pair up by position, so each push to one needs a push to the other. With 1000
  // gold and a roll of 250, "Gold" becomes 1250 while the "BuyMinerPack" record keeps 1000.
  std::vector<std::string> keys{"Gold", "Crystals", items::ItemsController::ITEM_RESOURCE, "Items"};
  std::vector<engine::Json> values{oldGold + roll.gold(), oldCrystals + roll.crystals(), owned.GetItemResource(),
                                   owned.GetJsonForSave()};
  engine::Json oldHeroesData = engine::Json::array();
  engine::Json newHeroes = engine::Json::array();
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    for (const auto& [hero, parts] : roll.heroes()) {
      // The hero is looked up before GetTransactionData, so the record holds his earlier points,
      // or 0 and an entry in newHeroes if he was not owned.
      const player::HeroData* before = roster->GetHeroDataByConfig(*hero);
      oldHeroesData.push_back({{hero->heroName, before ? before->heroPoints : 0}});
      if (before == nullptr) newHeroes.push_back(hero->heroName);
      auto [name, json] = roster->GetTransactionData(*hero, parts);
      keys.push_back(std::move(name));
      values.emplace_back(std::move(json));
    }
  }
  keys.emplace_back("BuyMinerPack");
  values.emplace_back(engine::Json{
      {"crystals", oldCrystals},
      {"gold", oldGold},
      {"oldIngots", oldIngots},
      {"oldItems", oldItems},
      {"oldHeroesData", oldHeroesData},
      {"newHeroes",
       newHeroes}}.dump());
  // A failed device save keeps the values cached and queued: the grant stands.
  prefs->SetPrefs(keys, values);
  if (success) success(rewardsData);
}

}  // namespace shop
