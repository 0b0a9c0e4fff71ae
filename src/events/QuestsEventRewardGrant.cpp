/*
 * Hands out one quests event reward and reports whether it could. The first filled field decides,
 * in the order chest, gold, crystals, ingots, hero, skin, and the later ones are then ignored.
 * Most kinds are granted by publishing an event for other systems to act on, while crystals and
 * ingots are added by a direct call first. The from transform and the spread only accompany the
 * currency rewards.
 */
#include "src/events/QuestsEventRewardGrant.h"

#include <string>

#include "engine/Log.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/HeroicPassRewardGrant.h"
#include "src/events/QuestsGameEventData.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemsController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace events {
namespace {

constexpr float kQuestRewardSpread = 30.0f;

core::GlobalEventManager& QuestRewardBus() { return core::GlobalEventManager::Get(); }

// Without a heroes controller or a hero of that name it logs an error and returns false, with
// nothing published.
bool GrantQuestHero(const std::string& heroName) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroConfig* hero = roster ? roster->GetHeroConfig(heroName) : nullptr;
  if (!hero) {
    engine::Log::Error("Quests event: no hero " + heroName + " to grant");
    return false;
  }
  // The args live on this stack frame, so listeners must not keep the pointer they receive.
  heroes::OnNewHeroOpenEventArgs args{hero, 0};
  QuestRewardBus().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&args);
  return true;
}

bool GrantQuestSkin(const std::string& skinName) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // A skin is granted together with its owner, so the hero is found from the skin's name; the
  // pair's first part is that hero.
  const player::HeroConfig* hero = roster ? roster->GetHeroAndSkinConfigByName(skinName).first : nullptr;
  if (!hero) {
    engine::Log::Error("Quests event: no hero owns the skin " + skinName);
    return false;
  }
  heroes::OnNewHeroSkinOpenEventArgs args{hero, skinName};
  QuestRewardBus().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
  QuestRewardBus().GetEvent<shop::OnHeroSkinUnlockEvent>().Publish({hero, skinName});
  // The general update goes out last, after both events that name the new skin.
  QuestRewardBus().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
  return true;
}

}  // namespace

bool GrantQuestsEventReward(const QuestsEventReward& reward, const engine::Transform* from) {
  if (!reward.chestName.empty()) {
    // A chest name without its chest fails at once and doesn't fall through: a reward that also
    // has 100 gold still gives nothing.
    if (!reward.chest) return false;
    QuestRewardBus().GetEvent<shop::OnOpenChestEvent>().Publish(reward.chestName);
    return true;
  }
  if (reward.gold > 0) {
    shop::GoldRewardArgs args;
    args.amount = reward.gold;
    args.from = from;
    args.spread = kQuestRewardSpread;
    QuestRewardBus().GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
    return true;
  }
  if (reward.crystals > 0) {
    // Unlike gold, which is only announced by event here, crystals are added by this call and then
    // announced.
    shop::Crystals::AddEarned(reward.crystals, "quest_event");
    QuestRewardBus().GetEvent<shop::OnCrystalsRewardEventGet>().Publish({reward.crystals, from, kQuestRewardSpread});
    return true;
  }
  if (reward.ingots > 0) {
    items::ItemsController* items = items::ItemsController::Get();
    // Checked before anything is added or flown, so a false result means no ingots were given.
    if (!items) return false;
    items->AddItemResourceAndSave(reward.ingots);
    FlyIngotsToCharacterButton(reward.ingots, from);
    return true;
  }
  if (!reward.heroName.empty()) return GrantQuestHero(reward.heroName);
  if (!reward.skinName.empty()) return GrantQuestSkin(reward.skinName);
  // Reached when no name is set and no amount is above 0.
  return false;
}

}  // namespace events
