/*
 * Checks that the names in the shipped strike data lead to something real. Object names are
 * collected from every file in the tree folder and looked up among the registered templates. Sound
 * names from projectiles and mobs are compared with the catalogue's names, gathered once into a
 * set. A few entries known to be in the data are asserted first, so a walk that finds nothing
 * cannot pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/audio/AudioItem.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobs/MobTemplates.h"
#include "src/scenes/RunTemplates.h"
#include "src/settings/UiSounds.h"
#include "src/skills/attackobjects/LizzardBossExplosionController.h"
#include "src/skills/projectiles/ProjectileLightningPropertyPoint.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "src/skills/projectiles/SkillPropertyLightning.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// Every string a behaviour tree gives under one of these task fields, in every shipped tree.
void CollectTreeObjects(const engine::Json& node, std::set<std::string>& names) {
  if (node.is_object()) {
    for (const char* field : {"alertZone", "objectToSpawn", "netObject"}) {
      // The type check lets a field of the same name hold something other than text without
      // stopping the walk.
      if (node.contains(field) && node[field].is_string()) names.insert(node[field].get<std::string>());
    }
  }
  if (node.is_object() || node.is_array()) {
    // Iterating an object gives its values, so nested tasks are reached under whatever key they
    // sit; plain values end the recursion.
    for (const auto& child : node) CollectTreeObjects(child, names);
  }
}

TEST(StrikeContent, EveryStrikeTemplateAndSoundTheShippedDataNamesExists) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  testing_support::LoadStore("a");
  scenes::RegisterRunTemplates();
  dungeon::DungeonScene::RegisterTemplates();
  const engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();

  // This template is named by code and not by a tree, so it is put in by hand.
  std::set<std::string> named{skills::SkillPropertyLightning::kPointTemplate};
  const std::filesystem::path trees = engine::DataAssets::Root() / "mobs" / "trees";
  for (const auto& file : std::filesystem::directory_iterator(trees)) {
    // The loader takes paths relative to the data root, so the path is rebuilt from the file name
    // alone.
    CollectTreeObjects(engine::DataAssets::LoadJson("mobs/trees/" + file.path().filename().string()), named);
  }
  // One name is expected from the walk for each kind of strike object; a failure here means the
  // collecting broke, not the templates.
  ASSERT_TRUE(named.contains("BossJumpAlertZone"));
  ASSERT_TRUE(named.contains("LizzardBossExplosion"));
  ASSERT_TRUE(named.contains("StoneBarrier"));
  for (const std::string& name : named) EXPECT_NE(templates.Find(name), nullptr) << name;

  std::set<std::string> sounds;
  for (const engine::AudioItem& item : engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json").items) sounds.insert(item.name);
  EXPECT_TRUE(sounds.contains(skills::LizzardBossExplosionController::kSound));
  for (const skills::ProjectileTemplate& shot : skills::ProjectileTemplates::Get().all()) {
    for (const std::string& sound : {shot.shootSound, shot.flySound, shot.hitSound}) {
      // An empty name means the shot is silent at that moment, which is allowed.
      if (!sound.empty()) {
        EXPECT_TRUE(sounds.contains(sound)) << shot.name << ": " << sound;
      }
    }
  }
  int castingOnHit = 0;
  for (const mobs::MobTemplate& mob : mobs::MobTemplates::Get().templates) {
    // A count of zero means the mob does not cast when hit, so its shot and sound do not matter
    // here.
    if (mob.castOnHitCount == 0) continue;
    ++castingOnHit;
    EXPECT_FALSE(mob.projectile.empty()) << mob.mob << " fires its own shot round itself";
    if (!mob.castOnHitSound.empty()) {
      EXPECT_TRUE(sounds.contains(mob.castOnHitSound)) << mob.mob;
    }
  }
  // At least one shipped mob must cast on hit, or the checks in the loop never ran.
  EXPECT_GT(castingOnHit, 0);
  // The lightning point hums with a shipped sound.
  engine::GameObject& point = templates.Find(skills::SkillPropertyLightning::kPointTemplate)->Instantiate();
  const auto* lightning = point.GetComponent<skills::ProjectileLightningPropertyPoint>();
  ASSERT_NE(lightning, nullptr);
  EXPECT_TRUE(sounds.contains(lightning->soundName()));
}

}  // namespace
