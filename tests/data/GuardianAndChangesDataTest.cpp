/*
 * Checks that the magic defender, the scheme and tome effects and five buffs are present in the
 * shipped data and can be obtained in play. The first test resolves the defender's template, its
 * projectile and the effects by name. The second walks the whole supply chain as sets of names:
 * levels give chests, chests give pickups, pickups give effects, and effects give buffs. Each
 * stage reads only the set filled by the one before, so a broken link early on shows up as a
 * missing effect or buff at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/AddProjectileEffect.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/OpenSchemeEffect.h"
#include "src/core/data/OpenTomeEffect.h"
#include "src/core/data/SpawnMagicDefenderEffect.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/objects/ChestLoot.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/effects/buffs/ApplyOnHitGameEffectsBuff.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeModelBuff.h"
#include "src/effects/buffs/ChangeModelScaleBuff.h"
#include "src/effects/buffs/ChangeScaleBuff.h"
#include "src/effects/buffs/ScorchBuff.h"
#include "src/effects/defender/MagicDefender.h"
#include "src/heroes/TalantMap.h"
#include "src/mobs/Loot.h"
#include "src/progression/WorldsData.h"
#include "src/run/PickUp.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// True when the buff is a Kind or derives from it; a null buff gives false. Each instantiation has
// the same signature, which lets the table in the last test hold them as plain function pointers.
template <class Kind>
bool IsKind(const effects::BuffBase* buff) {
  return dynamic_cast<const Kind*>(buff) != nullptr;
}

// The defender's template as shipped: its component, its shapes, a fire point, and a shot that
// strikes mobs; the summoning effect names it.
TEST(GuardianAndChangesData, TheDefenderTemplateBuildsAndItsShotStrikesMobs) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  // The template must be registered before the lookup by name below.
  effects::MagicDefender::RegisterTemplate();
  const engine::TemplateRef templ = engine::TemplateRegistry::Get().Find(effects::MagicDefender::kTemplate);
  ASSERT_NE(templ, nullptr);
  engine::GameObject* made = &templ->Instantiate();
  const auto* defender = made->GetComponent<effects::MagicDefender>();
  ASSERT_NE(defender, nullptr);
  EXPECT_NE(made->GetComponent<engine::MeshShape>(), nullptr);
  const engine::Transform* firePoint = made->transform().Find("FirePoint");
  ASSERT_NE(firePoint, nullptr);
  EXPECT_NE(firePoint->gameObject().GetComponent<engine::MeshShape>(), nullptr);
  EXPECT_EQ(defender->authored().cd, 2.0f);
  EXPECT_EQ(defender->authored().damage, 50);

  // The projectile is looked up by the name authored on the component, so renaming one side alone
  // makes this lookup fail.
  const skills::ProjectileTemplate* shot = skills::ProjectileTemplates::Get().Find(defender->authored().projectile);
  ASSERT_NE(shot, nullptr) << defender->authored().projectile;
  EXPECT_NE(std::find(shot->hitLayers.begin(), shot->hitLayers.end(), engine::PhysicsLayers::Mob), shot->hitLayers.end());

  // The cast gives null both for a missing effect and for one of another class, so the assertion
  // below covers both cases.
  const auto* summon = dynamic_cast<const effects::SpawnMagicDefenderEffect*>(effects::GameEffects::Get().Find("SummonMagicDefender"));
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->magicDefendePrefabr, effects::MagicDefender::kTemplate);

  // The scheme and the tome open talents that exist.
  const auto* scheme = dynamic_cast<const effects::OpenSchemeEffect*>(effects::GameEffects::Get().Find("OpenScheme"));
  const auto* tome = dynamic_cast<const effects::OpenTomeEffect*>(effects::GameEffects::Get().Find("OpenTome"));
  ASSERT_TRUE(scheme && tome);
  EXPECT_NE(core::TalantMap::Get().Find(scheme->schemeOpenTalant), nullptr) << scheme->schemeOpenTalant;
  EXPECT_NE(core::TalantMap::Get().Find(tome->tomeOpenTalant), nullptr) << tome->tomeOpenTalant;
}

// Each new asset reaches a player: a pickup of a chest that the levels hold applies its effect, or
// the effect that gives the buff, itself or on the hero's shots.
TEST(GuardianAndChangesData, EachNewAssetHasAGiverInTheLevelsChests) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  testing_support::LoadStore("a");
  // Every chest of every world's levels, with the pickups their loot names.
  std::set<std::string> chests{dungeon::RoomPlacer::kGoldChestTemplate};
  // CurrentLevelMap follows the world number, so the number is switched before each world's levels
  // are read. The set keeps a chest used in several levels or worlds once.
  for (int n = 0; n < core::WorldsData::worldsCount; ++n) {
    core::WorldsData::SetWorldNumber(n);
    for (const core::LevelDefinition& level : dungeon::DungeonScene::CurrentLevelMap().levelDefinitions) {
      chests.insert(level.bossChest);
      for (const core::ChestData& chest : level.chests) chests.insert(chest.chest);
    }
  }
  std::set<std::string> pickups;
  for (const std::string& name : chests) {
    const dungeon::ChestLoot* loot = dungeon::ChestLoots::Get().Find(name);
    // A chest name without a loot entry is passed over here; what it should have given is noticed
    // only if no other chest gives it.
    if (!loot) continue;
    // Schemes and tomes sit in a list of their own beside the slots, so both sources have to be
    // gathered.
    pickups.insert(loot->schemesAndTomes.begin(), loot->schemesAndTomes.end());
    for (const dungeon::LootSlot& slot : loot->slots) {
      for (const mobs::Loot& row : slot.table) pickups.insert(row.lootObject);
    }
  }
  // The loop leaves the last world selected. The number goes back to 0 before the templates are
  // registered, so the pickups below are looked up with the first world current.
  core::WorldsData::SetWorldNumber(0);
  dungeon::DungeonScene::RegisterTemplates();
  // The effects those pickups apply, and the effects those give the hero's shots.
  std::set<std::string> given;
  // The variable shares its name with the namespace. Lookup before :: ignores variables, so
  // effects::AddProjectileEffect still names the class while effects.Find uses this reference.
  const effects::GameEffects& effects = effects::GameEffects::Get();
  for (const std::string& pickup : pickups) {
    const engine::TemplateRef templ = engine::TemplateRegistry::Get().Find(pickup);
    // Loot names can stand for things other than pickups: one with no template, or whose object
    // has no PickUp, yields null and is skipped.
    const auto* take = templ ? templ->Instantiate().GetComponent<run::PickUp>() : nullptr;
    if (!take) continue;
    for (const std::string& name : take->effects()) {
      given.insert(name);
      // An effect that adds to the hero's shots carries the name of a second effect, which counts
      // as given too. This goes one step deep: the second effect is not searched for another in
      // turn.
      if (const auto* shots = dynamic_cast<const effects::AddProjectileEffect*>(effects.Find(name))) given.insert(shots->gameEffect);
    }
  }
  for (const char* effect : {"SummonMagicDefender", "OpenScheme", "OpenTome"}) EXPECT_TRUE(given.contains(effect)) << effect;
  std::set<std::string> buffs;
  for (const std::string& name : given) {
    if (const auto* gives = dynamic_cast<const effects::ApplyBuffEffect*>(effects.Find(name))) buffs.insert(gives->buff);
  }
  // Pairs a buff's asset name with the check for the class it must be loaded as.
  struct Asset {
    const char* buff;
    bool (*isKind)(const effects::BuffBase*);
  };
  for (const Asset asset : {Asset{"LizardForm", &IsKind<effects::ChangeModelBuff>}, Asset{"GiantGrowth", &IsKind<effects::ChangeScaleBuff>},
                            Asset{"Swell", &IsKind<effects::ChangeModelScaleBuff>}, Asset{"Scorch", &IsKind<effects::ScorchBuff>},
                            Asset{"ArcaneMark", &IsKind<effects::ApplyOnHitGameEffectsBuff>}}) {
    SCOPED_TRACE(asset.buff);
    const effects::BuffBase* buff = effects::BuffAssets::Get().Find(asset.buff);
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(asset.isKind(buff));
    // The buff may exist with the right class and still fail here, when no effect in the given set
    // applies it.
    EXPECT_TRUE(buffs.contains(asset.buff)) << "no pickup of the levels' chests gives it";
  }
}

}  // namespace
