/*
 * Cross-checks the shipped mob trees against the registered templates and the sound catalogue. It
 * first walks the two tree files and gathers the zone, blast and sound names their tasks use. It
 * then instantiates each named template and checks the components and child objects that the tasks
 * rely on. Names are taken from the data, so a renamed template or a new task entry is tested
 * without a change here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobai/MobTasks.h"
#include "src/mobai/meteor/MeteorController.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/mobskills/AlertZoneChargeController.h"
#include "src/mobskills/BossExplosionsFx.h"
#include "src/scenes/MeteorTemplates.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/settings/UiSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

bool MeteorSoundCatalogued(const std::string& sound) {
  const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  for (const engine::AudioItem& item : catalogue.items) {
    if (item.name == sound) return true;
  }
  return false;
}

// Every node of a tree file, depth first.
void EachMeteorTreeNode(const engine::Json& node, const std::function<void(const engine::Json&)>& visit) {
  visit(node);
  // A node without children is a leaf and ends the recursion.
  if (!node.contains("children")) return;
  for (const engine::Json& child : node["children"]) EachMeteorTreeNode(child, visit);
}

// Instantiates a registered template at the origin, unturned. An unknown name is reported together
// with the name, as the caller's trace may not show which lookup failed.
engine::GameObject& MakeMeteorContent(const engine::TemplateRegistry& templates, const std::string& name) {
  const engine::TemplateRef found = templates.Find(name);
  EXPECT_NE(found, nullptr) << name;
  return found->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
}

// The shipped trees call meteors and final charges with what the templates hold: the zones they
// name carry their controller, a hidden circle to widen and a falling rock that whistles; the ember
// zone's mob marks its charge and blows up in a networked blast; the bosses that cast explosions
// hold their blaze; every sound is catalogued.
TEST(MeteorContent, TheTreesZonesMeteorsAndEmbersFitTogether) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  testing_support::LoadStore("a");
  // Tasks and templates are all registered before the trees load and before a name is looked up.
  mobai::MobTasks::Register();
  scenes::RegisterMobFeatureTemplates();
  scenes::RegisterMeteorTemplates();
  dungeon::DungeonScene::RegisterTemplates();
  const engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();

  std::vector<std::string> zones;
  std::vector<std::string> blasts;
  // The code plays these two sounds by constant, so no tree names them; they are added by hand to
  // be checked with the rest.
  std::vector<std::string> sounds = {mobai::MeteorController::kFlySound, mobai::MeteorZoneController::kImpactSound};
  for (const char* file : {"mobs/trees/GroundBoss.json", "mobs/trees/EmberMob.json"}) {
    SCOPED_TRACE(file);
    EXPECT_NO_THROW(engine::bt::TreeAsset::Load(file));
    // The file is read again as plain JSON because the walk needs the raw field values, not the
    // built tree.
    EachMeteorTreeNode(engine::DataAssets::LoadJson(file)["root"], [&](const engine::Json& node) {
      const std::string task = node["task"].get<std::string>();
      if (task == "CastMeteorRain" || task == "CastMeteor") zones.push_back(node["meteor"].get<std::string>());
      if (task == "CastFinalCharge") {
        blasts.push_back(node["hitFx"].get<std::string>());
        sounds.push_back(node["chargeSound"].get<std::string>());
      }
    });
  }
  // Without a minimum the loops below would pass on empty lists, for instance after a task was
  // renamed in the trees.
  ASSERT_GE(zones.size(), 2u) << "the ground boss's rain and single meteor";
  ASSERT_GE(blasts.size(), 1u) << "the ember's charge";

  for (const std::string& name : zones) {
    SCOPED_TRACE(name);
    engine::GameObject& zone = MakeMeteorContent(templates, name);
    const auto* controller = zone.GetComponent<mobai::MeteorZoneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(zone.GetComponent<realtime::NetworkView>(), nullptr);
    ASSERT_NE(controller->zoneDecal(), nullptr);
    // The circle and the blast must start inactive, or they would show as soon as the zone
    // appears.
    EXPECT_FALSE(controller->zoneDecal()->activeSelf());
    ASSERT_NE(controller->explodeFx(), nullptr);
    EXPECT_FALSE(controller->explodeFx()->activeSelf());
    EXPECT_GT(controller->look().dmgRadius, 0.0f);
    EXPECT_GT(controller->look().moveSpeed, 0.0f);
    // The zone holds only the name of its meteor, so that name has to lead to a template with the
    // meteor's controller.
    EXPECT_NE(MakeMeteorContent(templates, controller->look().meteor).GetComponent<mobai::MeteorController>(), nullptr);
    // A zone may leave the mob empty, in which case it has no ember to check.
    if (controller->look().mob.empty()) continue;
    engine::GameObject& ember = MakeMeteorContent(templates, controller->look().mob);
    EXPECT_NE(ember.GetComponent<mobskills::AlertZoneChargeController>(), nullptr);
  }
  // The ground boss's tree casts its explosion: both bosses on it carry the blaze, hidden.
  for (const char* boss : {"SporecapBoss", "FrostweaverBoss"}) {
    const auto* blaze = MakeMeteorContent(templates, boss).GetComponent<mobskills::BossExplosionsFx>();
    ASSERT_NE(blaze, nullptr) << boss;
    ASSERT_NE(blaze->fx(), nullptr) << boss;
    EXPECT_FALSE(blaze->fx()->activeSelf()) << boss;
  }
  // A blast needs a network view for the other clients in the room to see it.
  for (const std::string& name : blasts) EXPECT_NE(MakeMeteorContent(templates, name).GetComponent<realtime::NetworkView>(), nullptr) << name;
  for (const std::string& sound : sounds) EXPECT_TRUE(MeteorSoundCatalogued(sound)) << sound;
}

}  // namespace
