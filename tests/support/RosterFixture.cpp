/*
 * Builds a small hero catalogue in code and starts a roster controller over it. Skin and Config
 * fill the records, the constructor adds the tables and activates the controller, and Ready
 * publishes the event that lets the roster load. The gap between the last two steps is where a
 * test can still change the catalogue.
 */
#include "tests/support/RosterFixture.h"

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/progression/BattlePassEvents.h"

namespace testing_support {

namespace {
// The defaults describe a hero's regular skin, open and rare; skins still to be won pass false and
// their own quality.
player::HeroSkinConfig Skin(const char* model, const char* name, bool isOpen = true,
                            player::HeroSkinQuality quality = player::HeroSkinQuality::rare) {
  player::HeroSkinConfig skin;
  skin.isOpen = isOpen;
  skin.skinQuality = quality;
  skin.skin = model;
  skin.skinName = name;
  return skin;
}

player::HeroConfig Config(const char* name, player::HeroQuality quality, float health, float damage,
                          std::vector<player::HeroSkinConfig> skins) {
  const perks::HeroStartPerksMap& perks = perks::HeroStartPerksMap::Get();
  player::HeroConfig config;
  config.heroName = name;
  config.quality = quality;
  config.skins = std::move(skins);
  config.baseHealth = health;
  config.baseDamage = damage;
  // Defence, crit chance and both perks are the same for every hero, so heroes differ only in
  // name, quality, health, damage and skins.
  config.baseDefence = 2.0f;
  config.baseCritChance = 0.05f;
  config.heroPerk1 = perks.Find("ThickSkin");
  config.heroPerk2 = perks.Find("SharpBlades");
  return config;
}
}  // namespace

RosterFixture::RosterFixture() {
  core::GlobalEventManager::Get();  // before the store's queue, which leaves the bus when the context ends
  using player::HeroQuality;
  using player::HeroSkinQuality;
  configs.perk1UnlockLevel = 2;
  configs.perk1MageUnlockLevel = 3;
  configs.perk2UnlockLevel = 4;
  configs.maxPowerLevel = 5;
  configs.maxPerkLevel = 4;
  configs.levelsTable = {100, 200, 400};
  configs.perksLevelTable = {10, 20, 30};
  configs.levelHealths = {10, 20, 30};
  configs.levelDamages = {1, 2, 3};
  configs.configs = {
      Config("tkMage", HeroQuality::rare, 500, 50,
             {Skin("MageModel", "tkMageRegularSkin"), Skin("MageModelWinter", "tkMageWinterSkin", false, HeroSkinQuality::epic)}),
      Config("tkNinja", HeroQuality::epic, 400, 60,
             {Skin("NinjaModel", "tkNinjaRegularSkin"),
              Skin("NinjaModelShadow", "tkNinjaShadowSkin", false, HeroSkinQuality::legendary)}),
      Config("tkRobot", HeroQuality::rare, 600, 40, {Skin("RobotModel", "tkRobotRegularSkin")}),
      Config("tkPumpkin", HeroQuality::epic, 450, 55, {Skin("PumpkinModel", "tkPumpkinRegularSkin")}),
  };
  // Config takes no event flag, so it is set afterwards by position: index 3 is tkPumpkin, and
  // reordering the list above would mark another hero.
  configs.configs[3].isEventHero = true;
  engine::GameObject& go = engine::GameObject::Create("Roster");
  // The object stays inactive while the controller is added and given its catalogue, so activation
  // finds the configs already in place.
  go.SetActive(false);
  roster_ = &go.AddComponent<heroes::HeroesController>();
  // Hands over the address of the fixture's own member rather than a separate catalogue built for
  // the controller.
  roster_->set_heroConfigs(&configs);
  go.SetActive(true);
}

// Publishes on the bus of the context the fixture's scope made current, the same one the roster
// was created in.
void RosterFixture::Ready() { core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish(); }

}  // namespace testing_support
