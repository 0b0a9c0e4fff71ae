/*
 * Builds a temporary HeroData from one owned config drawn at random and hands it to the roster as
 * the fake hero. The set-up gives its level, the player's own record its skins, the config its
 * base stats. Both early returns come before any change, so an empty name means item perks and
 * fake hero were left alone.
 */
#include "src/modes/EventRunHero.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/heroes/HeroesController.h"
#include "src/items/Items.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"

namespace modes {

namespace {
constexpr int kLentHeroPowerLevel = 10;
}  // namespace

std::string LendEventRunHero(const EventRunHero& setup) {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster) {
    engine::Log::Error("Event run: no heroes controller; the run keeps the player's hero");
    return {};
  }
  const std::vector<const player::HeroConfig*> owned = roster->GetOwnedHeroesConfigs();
  if (owned.empty() || !owned.front()) {
    engine::Log::Error("Event run: the player owns no hero to lend; the run keeps the player's hero");
    return {};
  }
  // Range is used as an index draw, so its upper bound must be exclusive: with 3 owned heroes it
  // may give 0, 1 or 2.
  const player::HeroConfig& config =
      *owned[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
  auto hero = std::make_unique<player::HeroData>();
  hero->config = &config;
  const player::HeroData* own = roster->GetHeroDataByConfig(config);
  // A hero without a record, or with no skin chosen in it, wears the config's default.
  hero->currentSkin = own && !own->currentSkin.empty() ? own->currentSkin : config.GetDefaultSkin();
  if (own) hero->openSkins = own->openSkins;
  hero->critChance = config.baseCritChance;
  hero->defence = config.baseDefence;
  // The level sums already hold the base, so the base counts twice.
  hero->damage = config.baseDamage + roster->GetDamageOnLevel(*hero, setup.heroLevel);
  hero->health = config.baseHealth + roster->GetHealthOnLevel(*hero, setup.heroLevel);
  hero->perk1Level = 1;
  hero->perk2Level = 1;
  hero->powerLevel = kLentHeroPowerLevel;

  if (items::Items* items = engine::Singleton<items::Items>::Get()) {
    // Runs even when the set-up names no items, so the lent hero doesn't add to perks already
    // held.
    items->ClearPerks();
    if (setup.weaponItem) {
      items->AddItemPerk(*setup.weaponItem, setup.weaponItemLevel);
      items->AddProjectileSkillPerk(setup.weaponItem->projectileSkill);
    }
    if (setup.chestItem) items->AddItemPerk(*setup.chestItem, setup.chestItemLevel);
  }
  // Ownership moves to the roster, so hero must not be read after this; the name comes from
  // config.
  roster->SetFakeHero(std::move(hero));
  return config.heroName;
}

}  // namespace modes
