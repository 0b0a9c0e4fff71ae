/*
 * Checks that the data and templates of the bomb and cannon bots agree with each other. It sets up
 * one client, loads a store, picks the world and registers tasks and templates, and after that
 * follows names from the behaviour trees and settings to the templates and sounds they refer to.
 * The templates that carry needed components are also instantiated, because finding a name does
 * not show what the object is made of.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/bt/TreeAsset.h"
#include "src/core/data/BombBotSettings.h"
#include "src/core/data/CannonBotSettings.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobai/MobTasks.h"
#include "src/progression/WorldsData.h"
#include "src/mobai/bomb/BombBotController.h"
#include "src/mobai/bomb/ModelHideController.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/settings/UiSounds.h"
#include "src/skills/attackobjects/ProjectileCannonBotController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// Compares whole names exactly, so a sound whose spelling differs from its catalogue entry counts
// as missing.
bool Catalogued(const std::string& sound) {
  const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  for (const engine::AudioItem& item : catalogue.items) {
    if (item.name == sound) return true;
  }
  return false;
}

// The shipped bomb and cannon bots come with what their trees and settings name: the bomb the bomb
// bot's tree arms, its ring (a child the bomb widens) and blast, a model that can be hidden, the
// cannon's shell with the settings' reach, and every sound in the catalogue.
TEST(BombAndCannonBotContent, TheBotsTreesSettingsAndTemplatesFitTogether) {
  testing_support::TestWorld world;
  // The registry and settings are reached through Get() calls, so the client's context is entered
  // before any of them and stays current to the end of the test.
  engine::ContextScope scope(world.client(0));
  testing_support::LoadStore("a");
  // The world whose spawn lists bring the bots.
  core::WorldsData::SetWorldNumber(6);
  mobai::MobTasks::Register();
  scenes::RegisterMobFeatureTemplates();
  dungeon::DungeonScene::RegisterTemplates();
  const engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  const core::BombBotSettings& bomb = core::BombBotSettings::Get();
  const core::CannonBotSettings& cannon = core::CannonBotSettings::Get();
  for (const char* tree : {"mobs/trees/BombBotMob.json", "mobs/trees/CannonBotMob.json"}) {
    EXPECT_NO_THROW(engine::bt::TreeAsset::Load(tree)) << tree;
  }
  // The bomb's template name is taken from the tree's own variable rather than repeated here; if
  // the tree is pointed at another bomb, the checks below follow it.
  std::string armed;
  const engine::Json tree = engine::DataAssets::LoadJson("mobs/trees/BombBotMob.json");
  for (const engine::Json& variable : tree["variables"]) {
    if (variable["name"] == "bombBotExplosion") armed = variable["value"].get<std::string>();
  }
  const engine::TemplateRef bombTemplate = templates.Find(armed);
  // Asserted, not expected, because the next line dereferences the template.
  ASSERT_NE(bombTemplate, nullptr) << armed;
  engine::GameObject& made = bombTemplate->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(made.GetComponent<mobai::BombBotController>(), nullptr);
  // The made bomb must name the same ring as the settings, or the ring checked below would not be
  // the one it uses.
  EXPECT_EQ(made.GetComponent<mobai::BombBotController>()->settings().alertZone, bomb.alertZone);
  const engine::TemplateRef zone = templates.Find(bomb.alertZone);
  ASSERT_NE(zone, nullptr) << bomb.alertZone;
  // The bomb widens a child of the ring, so a ring template without children would leave it
  // nothing to widen.
  EXPECT_GT(zone->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)).transform().childCount(), 0);
  EXPECT_NE(templates.Find(bomb.explosionFx), nullptr) << bomb.explosionFx;
  EXPECT_NE(templates.Find(cannon.explosionFx), nullptr) << cannon.explosionFx;
  EXPECT_NE(templates.Find(cannon.alertZone), nullptr) << cannon.alertZone;
  // These names are plain strings in the settings, so only a lookup shows that one has no
  // catalogue entry.
  for (const std::string& sound : {bomb.timerSound, bomb.explodeSound, cannon.shootSound, cannon.projectileExlodeSound}) {
    EXPECT_TRUE(Catalogued(sound)) << sound;
  }

  const engine::TemplateRef bot = templates.Find("BombBotMob");
  ASSERT_NE(bot, nullptr);
  const auto* hide = bot->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)).GetComponent<mobai::ModelHideController>();
  ASSERT_NE(hide, nullptr);
  EXPECT_GE(hide->modelParts().size(), 2u) << "its body and its parts";
  ASSERT_NE(templates.Find("CannonBotMob"), nullptr);
  const engine::TemplateRef shell = templates.Find(skills::ProjectileCannonBotController::kTemplate);
  ASSERT_NE(shell, nullptr);
  const auto* shellController =
      shell->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)).GetComponent<skills::ProjectileCannonBotController>();
  ASSERT_NE(shellController, nullptr);
  // The reach exists twice, on the shell's controller and in the settings; this keeps the two
  // equal.
  EXPECT_FLOAT_EQ(shellController->radius(), cannon.projectileDmgDistance);
}

}  // namespace
