/*
 * Follows pets from the places that hand them out to the data they need. The first test collects
 * the pet names given by the pets map, a start perk and the summoning buffs, then looks up their
 * templates, projectiles and effects. The second goes the other way, from the power-ups laid in
 * the first world's levels to the effects that switch or summon pets. Both work inside their own
 * engine context.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/bt/TreeAsset.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelMapBase.h"
#include "src/core/data/PetDescription.h"
#include "src/core/data/PetFxMap.h"
#include "src/core/data/PetTemplates.h"
#include "src/core/data/PetsMap.h"
#include "src/core/data/PowerupTemplates.h"
#include "src/core/data/SummonPetEffect.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/PetSummonBuff.h"
#include "src/mobai/MobTasks.h"
#include "src/perks/AddPetPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace {

// Every pet the game can make has a template whose tree loads.
TEST(PetContent, EveryPetHasATemplateWithALoadingTree) {
  engine::Context context;
  engine::ContextScope scope(context);
  // The trees are built from the game's tasks, so these are registered before a tree is loaded.
  mobai::MobTasks::Register();
  const core::PetTemplates& templates = core::PetTemplates::Get();
  ASSERT_FALSE(templates.pets.empty());
  for (const core::PetTemplates::PetTemplate& pet : templates.pets) {
    SCOPED_TRACE(pet.name);
    EXPECT_NO_THROW(engine::bt::TreeAsset::Load(pet.tree));
  }
  // Three sources add names here: the pets map, the WolfCompanion perk and the buffs that summon a
  // pet. As a set, it checks a pet named by several of them once.
  std::set<std::string> made;
  for (const auto& description : core::PetsMap::Get().pets) made.insert(description->prefab);
  for (const perks::HeroStartPerk* perk : {perks::HeroStartPerksMap::Get().Find("WolfCompanion")}) {
    const auto* pets = dynamic_cast<const perks::AddPetPerk*>(perk);
    ASSERT_NE(pets, nullptr);
    made.insert(pets->pet);
  }
  for (const effects::BuffBase* buff : effects::BuffAssets::Get().OfKind<effects::PetSummonBuff>()) {
    made.insert(static_cast<const effects::PetSummonBuff*>(buff)->petPrefab);
  }
  for (const std::string& name : made) EXPECT_NE(templates.Find(name), nullptr) << name;
  EXPECT_FALSE(core::PetFxMap::Get().petFxs.empty());
  // The effect skills ride on pets a player gets, and name effects that exist.
  std::set<std::string> kinds;
  for (const std::string& name : made) {
    const core::PetTemplates::PetTemplate* pet = templates.Find(name);
    // A missing template has been reported above; skipping it lets the other pets still be
    // checked.
    if (!pet) continue;
    if (!pet->projectile.empty()) {
      // A projectile on the template counts as this skill although it isn't in the skills list.
      // Its damage coefficient must be above zero.
      kinds.insert("PetCastProjectileSkill");
      EXPECT_NE(skills::ProjectileTemplates::Get().Find(pet->projectile), nullptr) << name << " " << pet->projectile;
      EXPECT_GT(pet->damageCoef, 0) << name;
    }
    for (const core::PetSkillDescription& skill : pet->skills) {
      kinds.insert(skill.kind);
      for (const std::string& effect : skill.effects) EXPECT_NE(effects::GameEffects::Get().Find(effect), nullptr) << name << " " << effect;
      // This kind names one effect in a field of its own, apart from the effects list checked
      // above.
      if (skill.kind == "PetHealAfterBattleSkill") EXPECT_NE(effects::GameEffects::Get().Find(skill.effect), nullptr) << name;
    }
  }
  // Fails when no pet a player can get has one of these kinds, even if some unused template does.
  for (const char* kind : {"PetApplyEffectSkill", "PetCastProjectileSkill", "PetHealAfterBattleSkill", "PetInvisibleSkill"}) EXPECT_TRUE(kinds.count(kind)) << kind;
}

// A pet switch and a pet pack each lie on a power-up of the first world's levels.
TEST(PetContent, PetEffectsHaveAGiverInTheFirstWorld) {
  engine::Context context;
  engine::ContextScope scope(context);
  const core::LevelMap* map = core::LevelMapBase::Get().Find(0);
  ASSERT_NE(map, nullptr);
  // Power-up names from all levels of the map; a power-up that no level lays is passed over below.
  std::set<std::string> laid;
  for (const core::LevelDefinition& level : map->levelDefinitions) laid.insert(level.powerups.begin(), level.powerups.end());
  bool switches = false;
  bool packs = false;
  for (const core::PowerupTemplates::PowerupTemplate& powerup : core::PowerupTemplates::Get().powerups) {
    if (!laid.contains(powerup.name)) continue;
    const effects::GameEffect* effect = effects::GameEffects::Get().Find(powerup.effect);
    // A null effect matches neither cast, so a power-up with an unknown effect simply counts for
    // nothing here.
    if (const auto* summon = dynamic_cast<const effects::SummonPetEffect*>(effect)) {
      switches = true;
      bool listed = false;
      // The effect names its pet by prefab, so it is compared with the prefab and not with another
      // name of the description.
      for (const auto& description : core::PetsMap::Get().pets) listed = listed || description->prefab == summon->pet;
      EXPECT_TRUE(listed) << summon->pet;
    }
    if (const auto* give = dynamic_cast<const effects::ApplyBuffEffect*>(effect)) {
      // A buff effect counts as a pack only when the buff it names exists and is one that summons
      // a pet.
      packs = packs || dynamic_cast<const effects::PetSummonBuff*>(effects::BuffAssets::Get().Find(give->buff));
    }
  }
  EXPECT_TRUE(switches);
  EXPECT_TRUE(packs);
}

}  // namespace
