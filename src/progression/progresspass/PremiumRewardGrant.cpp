/*
 * Turns a reward record into an actual grant by switching on its kind. Gold, chests, heroes and
 * skins go out as events for their owners to handle, while crystals, ingots, hero parts and items
 * are added by direct calls. GrantPremiumReward is the entry for the premium line and hands the
 * roster and item kinds to GrantRosterOrItemReward, which other callers can use under their own
 * log name. Failures are logged and not returned, so a caller can't learn from the result that
 * nothing was given.
 */
#include "src/progression/progresspass/PremiumRewardGrant.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/Reward.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/GoldEvents.h"

namespace progression {
namespace {

constexpr const char* kSource = "progress_pass";
constexpr const char* kWho = "Progress pass premium reward";

// A missing roster and an unknown hero name end alike: one log line and null, so callers need only
// test the pointer.
const player::HeroConfig* Hero(const items::Reward& reward, const std::string& who) {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroConfig* hero = roster ? roster->heroConfigs().GetHeroConfig(reward.heroName) : nullptr;
  if (!hero) engine::Log::Error(who + ": no hero \"" + reward.heroName + "\"; nothing granted");
  return hero;
}

void GrantItem(const items::Reward& reward, const std::string& who) {
  const core::Item* item = nullptr;
  // Reading the catalogue can throw DataError. It is caught here so that a grant never throws it
  // to the caller; item then stays null and the check below logs the reward's name as well.
  try {
    item = core::ItemsMap::Get().GetByName(reward.item);
  } catch (const engine::DataError& error) {
    engine::Log::Error(who + ": the item catalogue is not read: " + error.what());
  }
  if (!item) {
    engine::Log::Error(who + ": no item \"" + reward.item + "\"; nothing granted");
    return;
  }
  items::ItemsController* owned = items::ItemsController::Get();
  if (!owned) {
    engine::Log::Error(who + ": no owned-items store; \"" + reward.item + "\" not granted");
    return;
  }
  owned->AddItemAndSave(*item);
}

}  // namespace

// True means that the kind belongs here, not that something was granted: a hero reward with an
// unknown name still returns true. False tells the caller to handle the kind itself.
bool GrantRosterOrItemReward(const items::Reward& reward, const std::string& who) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  switch (reward.rewardType) {
    case core::RewardType::hero:
      if (const player::HeroConfig* hero = Hero(reward, who)) {
        // The arguments live on the stack and are published by pointer, so a listener must copy
        // what it wants to keep beyond the call.
        heroes::OnNewHeroOpenEventArgs args{hero, 0};
        bus.GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&args);
      }
      return true;
    case core::RewardType::heroSkin:
      if (const player::HeroConfig* hero = Hero(reward, who)) {
        heroes::OnNewHeroSkinOpenEventArgs args{hero, reward.skinName};
        bus.GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
      }
      return true;
    case core::RewardType::heroParts:
      // Hero returns non-null only when the roster exists, so the roster is used here without a
      // second check.
      if (const player::HeroConfig* hero = Hero(reward, who)) heroes::HeroesController::Get()->AddHeroPoints(*hero, reward.count);
      return true;
    case core::RewardType::item:
      GrantItem(reward, who);
      return true;
    default:
      return false;
  }
}

// There is no default case, so a kind not listed below grants nothing and logs nothing.
void GrantPremiumReward(const items::Reward& reward) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  switch (reward.rewardType) {
    case core::RewardType::gold: {
      shop::GoldRewardArgs args;
      args.amount = reward.count;
      args.spread = 30;
      bus.GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
      break;
    }
    case core::RewardType::crystals:
      shop::Crystals::AddEarned(reward.count, kSource);
      break;
    case core::RewardType::chest:
      // Only the chest's identity is sent; the reward's count plays no part.
      bus.GetEvent<shop::OnOpenChestEvent>().Publish(reward.chest);
      break;
    case core::RewardType::ingots: {
      if (items::ItemsController* owned = items::ItemsController::Get()) {
        owned->AddItemResourceAndSave(reward.count);
      } else {
        engine::Log::Error("Progress pass premium reward: no owned-items store; ingots not granted");
      }
      break;
    }
    case core::RewardType::hero:
    case core::RewardType::heroSkin:
    case core::RewardType::heroParts:
    case core::RewardType::item:
      // The result can be ignored, because these four kinds are exactly the ones that function
      // accepts.
      GrantRosterOrItemReward(reward, kWho);
      break;
    case core::RewardType::pickaxes:
      engine::Log::Error("Progress pass premium reward: pickaxes have no wallet yet; nothing granted");
      break;
  }
}

}  // namespace progression
