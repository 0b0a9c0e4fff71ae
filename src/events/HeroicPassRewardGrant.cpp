/*
 * Hands out a pass reward by testing its kinds in a fixed order and stopping at the first that is
 * set. Gold, chests, skins and heroes are only announced on the event bus, and their handlers do
 * the rest; items, ingots and crystals are credited here first and then announced or animated. The
 * flight animations are decoration, and a missing start point does not stop a grant.
 */
#include "src/events/HeroicPassRewardGrant.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/battlepass/BPReward.h"
#include "src/progression/battlepass/GoldItemDraw.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/ui/menu/LeftMenu.h"

namespace events {
namespace {

constexpr float kRewardFlightSpread = 30.0f;

core::GlobalEventManager& RewardBus() { return core::GlobalEventManager::Get(); }

// A null item ends the whole grant with false, because the caller returns this result without
// trying later kinds.
bool GrantPassItem(const core::Item* item, int count) {
  if (!item) return false;
  items::Items::AddItem(item->ID, count);
  RewardBus().GetEvent<shop::OnGotItemEvent>().Publish({item, count});
  return true;
}

bool GrantPassCurrency(const progression::BPReward& reward, const engine::Transform* from) {
  if (reward.ingots >= 1) {
    items::ItemsController* items = items::ItemsController::Get();
    // Without the controller nothing is stored, so false is returned before any ingots are shown
    // flying.
    if (!items) return false;
    items->AddItemResourceAndSave(reward.ingots);
    FlyIngotsToCharacterButton(reward.ingots, from);
    return true;
  }
  if (reward.crystals >= 1) {
    shop::Crystals::AddEarned(reward.crystals, "heroic_pass");
    RewardBus().GetEvent<shop::OnCrystalsRewardEventGet>().Publish({reward.crystals, from, kRewardFlightSpread});
    return true;
  }
  return false;
}

}  // namespace

// Purely visual: if the animator or either end point is missing it does nothing, and the stored
// ingots are unaffected.
void FlyIngotsToCharacterButton(int ingots, const engine::Transform* from) {
  const ui::LeftMenu* menu = engine::Singleton<ui::LeftMenu>::Get();
  const engine::Transform* to = menu ? menu->characterButtonPoint() : nullptr;
  offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
  if (animator && from && to) animator->PlayIngotsAnimation(ingots, from->position(), to->position());
}

// True means the reward was credited or its event published, not that a handler acted on it. One
// kind is granted per call: a reward with 100 gold and a chest gives the gold alone.
bool ApplyHeroicPassReward(const progression::BPReward& reward, const engine::Transform* from) {
  if (reward.gold >= 1) {
    shop::GoldRewardArgs args;
    args.amount = reward.gold;
    args.from = from;
    args.spread = kRewardFlightSpread;
    RewardBus().GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
    return true;
  }
  if (const core::Chest* chest = reward.GetChest()) {
    RewardBus().GetEvent<shop::OnOpenChestsEvent>().Publish(std::vector<std::string>{chest->chestName});
    return true;
  }
  if (reward.items.itemsCount > 0) return GrantPassItem(reward.items.GetItem(core::ItemsMap::Get()), reward.items.itemsCount);
  if (reward.isGoldItem) return GrantPassItem(progression::DrawGoldItem(), 1);
  // Ingots and crystals are looked at only without a hero, so a reward with a hero and 5 ingots
  // grants the hero or skin and no ingots.
  if (!reward.heroConfig) return GrantPassCurrency(reward, from);
  const player::HeroConfig& hero = *reward.heroConfig;
  if (!reward.skinName.empty()) {
    heroes::OnNewHeroSkinOpenEventArgs args{&hero, reward.skinName};
    // The handlers get a pointer to a local, so they must copy what they want to keep after this
    // function returns.
    RewardBus().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
    RewardBus().GetEvent<shop::OnHeroSkinUnlockEvent>().Publish({&hero, reward.skinName});
    RewardBus().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
    return true;
  }
  heroes::OnNewHeroOpenEventArgs args{&hero, 0};
  RewardBus().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&args);
  return true;
}

}  // namespace events
