/*
 * Runs one chest from its network creation to its loot. OnPhotonInstantiate resets and seeds it
 * and hooks the trigger, which leads to OnOpen; that checks the hero and, for a frozen chest, the
 * key, then gives gold and calls DropLoot. The pickups, their scatter and the portal stone all
 * draw from rng_, so the order of draws decides the result. Setup has to come before
 * OnPhotonInstantiate, which uses the links it stores.
 */
#include "src/dungeon/objects/ChestController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/ChestLoot.h"
#include "src/dungeon/objects/ChestLootDropEndEvent.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/HUDManager.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/PortalStone.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"

namespace dungeon {

// Keeps loot as a plain pointer, so the table must outlive the chest.
void ChestController::Setup(const Links& links, ChestType type, std::int32_t minGold, std::int32_t maxGold,
                            const ChestLoot* loot) {
  loot_ = loot;
  openChestTrigger_ = links.openChestTrigger;
  interactObject_ = links.interactObject;
  lid_ = links.lid;
  dropPoint_ = links.dropPoint;
  chestType_ = type;
  minGold_ = minGold;
  maxGold_ = maxGold;
}

void ChestController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isOpened_ = false;
  // Each player's own draw: the players of one room roll apart.
  const auto* view = GetComponent<realtime::NetworkView>();
  // Actor 2 at view 5 seeds with 2 * 7919 + 5 = 15843 and actor 3 with 23762. The same player and
  // view id give the same seed again.
  rng_ = engine::Rng(static_cast<std::uint32_t>(realtime::RealtimeClient::Get().localActorNumber()) * 7919u +
                     static_cast<std::uint32_t>(view ? view->viewID() : 0));
  if (lid_) lid_->SetActive(true);
  if (interactObject_) interactObject_->EnableInteractObject();
  // hooked_ outlasts a repeated instantiation, so OnOpen is not subscribed twice.
  if (openChestTrigger_ && !hooked_) {
    openChestTrigger_->Subscribe(this, &ChestController::OnOpen);
    hooked_ = true;
  }
}

void ChestController::OnOpen() {
  if (isOpened_) return;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  // A reward for a hero that is gone would land for no one: the chest stays shut.
  if (!hero) {
    engine::Log::Warning("ChestController " + gameObject().name() + ": no hero to reward");
    return;
  }
  // Comes after the hero check and before isOpened_ is set: a missing key leaves the chest able to
  // be tried again.
  if (chestType_ == ChestType::frozen && !UseFrozenKey(hero)) return;
  isOpened_ = true;
  if (interactObject_) interactObject_->DisableInteractObject();
  if (lid_) lid_->SetActive(false);
  if (auto* gold = hero->GetComponent<shop::GoldController>()) gold->SetGold(minGold_, maxGold_);
  DropLoot(*hero);
}

// Without loot it returns at once, so neither a portal stone nor the end event follows.
void ChestController::DropLoot(const engine::GameObject& hero) {
  if (!loot_) return;
  const heroes::HeroesController* heroes = heroes::HeroesController::Get();
  const player::HeroData* data = heroes ? heroes->GetCurrentHeroData() : nullptr;
  // Opener only views this text, so the string has to live until Roll returns.
  const std::string heroName = data ? data->heroName() : std::string();
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&hero);
  const std::vector<std::string> pickups =
      loot_->Roll({heroName, perks && perks->HavePerk(player::PerkType::item_from_gold_chest)}, rng_);
  const engine::GameObject* point = dropPoint_.get();
  const engine::Vector3 centre = point ? point->transform().position() : transform().position();
  for (const std::string& pickup : pickups) {
    // The circle's y becomes the world's z: a point (0.6, -0.4) in the unit circle lands 0.9 along
    // x and -0.6 along z from the centre.
    const engine::Vector2 offset = rng_.insideUnitCircle() * kDropRadius;
    if (!core::PoolsManager::Inst(pickup, centre + engine::Vector3(offset.x, 0, offset.y), transform().rotation())) {
      engine::Log::Error("ChestController " + gameObject().name() + ": no pickup template \"" + pickup + "\"");
    }
  }
  if (loot_->hasPortalStone) DropPortalStone(hero, centre);
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  // args lives on the stack and goes out by pointer, so a listener must not keep it past Publish.
  core::ChestLootDropEndEventArgs args{view ? view->viewID() : 0, chestType_};
  core::GlobalEventManager::Get().GetEvent<core::ChestLootDropEndEvent>().Publish(&args);
}

void ChestController::DropPortalStone(const engine::GameObject& hero, const engine::Vector3& centre) {
  const auto* carrier = hero.GetComponent<player::PlayerPortalStone>();
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (!carrier || carrier->IsPlayerHasPortalStone() || !level) return;
  // A DataError from the portal stone data is logged here, so DropLoot still publishes its end
  // event.
  try {
    const core::PortalStonesMap& map = core::PortalStonesMap::Get();
    if (!Hostage::IsReleased(map.hostagePortalMaster)) return;
    const auto stone = std::find_if(map.portalsStonesData.begin(), map.portalsStonesData.end(),
                                    [&](const auto& data) { return data.dropInLevel == level->levelName; });
    // The chance is drawn only when a stone is listed for this level; at a spawnChance of 0.25 a
    // draw of 0.2 drops one and 0.25 does not.
    if (stone == map.portalsStonesData.end() || rng_.NextFloat() >= map.spawnChance) return;
    const engine::Vector2 offset = rng_.insideUnitCircle() * kDropRadius;
    engine::GameObject* dropped =
        core::PoolsManager::Inst(map.portalStonePrefab, centre + engine::Vector3(offset.x, 0, offset.y), transform().rotation());
    auto* portalStone = dropped ? dropped->GetComponent<run::PortalStone>() : nullptr;
    if (!portalStone) {
      engine::Log::Error("ChestController " + gameObject().name() + ": \"" + map.portalStonePrefab + "\" is no portal stone");
      core::PoolsManager::Despawn(dropped);
      return;
    }
    portalStone->SetPortalName(stone->portalName);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("ChestController: no portal stones: ") + error.what());
  }
}

// True means a key was held and is now spent; a hero without PlayerPerks counts as holding none.
bool ChestController::UseFrozenKey(engine::GameObject* hero) {
  auto* perks = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  if (perks && perks->HoldsFrozenKey()) {
    perks->RemoveFrozenKey();
    return true;
  }
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(hero, kNotEnoughKeyNot, true);
  // Shut, it waits for the hero to come back with a key.
  if (interactObject_) interactObject_->EnableInteractObject();
  return false;
}

void ChestController::OnDestroy() {
  if (hooked_ && openChestTrigger_) openChestTrigger_->Unsubscribe(this, &ChestController::OnOpen);
  hooked_ = false;
}

}  // namespace dungeon
