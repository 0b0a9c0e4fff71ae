/*
 * Puts one offline client through map and level teleports, hiding and showing of the hero, and the
 * hand-over of a new model. The fixture registers its templates and scene, joins an offline room,
 * loads the scene and then instantiates the hero, so that each test starts with the director, HUD,
 * camera and hero in place. A test starts an action through the teleport controller, an event or
 * an RPC, advances the world until a flag settles where time is needed, and then reads the
 * transform, overlay, collisions or camera.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/hud/CameraController.h"
#include "src/hud/HUDManager.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/PlayerVisibilityController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::PlayerTeleportController;
using run::PlayerVisibilityController;

// A layer is an index when set on an object but a bit in a mask when handed to an overlap query or
// a teleport, hence the shift.
constexpr std::uint32_t kWalls = 1u << engine::PhysicsLayers::Walls;

// One offline client in a room: the scene's director, teleports, HUD, camera and an overlay, and a
// networked hero with its model, parts and health bar.
class HeroTeleport : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PhysicsLayers::Register();
    // The builder runs when the template is instantiated, not here. The model, part and health bar
    // are children of the hero's transform, so they travel with it while still being switched on
    // and off separately.
    engine::TemplateRegistry::Get().Register("TeleHero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.set_layer(engine::PhysicsLayers::Player);
      go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
      go.AddComponent<player::PlayerColisions>();
      go.AddComponent<player::PlayerController>();
      auto& visibility = go.AddComponent<PlayerVisibilityController>();
      visibility.set_playerModel(&engine::GameObject::Create("model", &go.transform()));
      visibility.set_modelParts({&engine::GameObject::Create("part", &go.transform())});
      visibility.set_hpBar(&engine::GameObject::Create("hpBar", &go.transform()));
    });
    engine::TemplateRegistry::Get().Register("ArrivalFx", [](engine::GameObject&) {});
    // Also just a recipe until LoadScene below. The HUD has to exist before the black screen,
    // which is created under the HUD's transform.
    engine::SceneManager::Get().AddToBuild("Level", [](engine::Scene&) {
      engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
      auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
      testing_support::InstantiatePanel<PlayerTeleportController>("MapBlackScreen", &hud.transform())
          .set_mapTeleportEndEffect("ArrivalFx");
      engine::GameObject::Create("Camera").AddComponent<hud::CameraController>().SetOffset(engine::Vector3(0, 10, -5));
    });
    client().set_offlineMode(true);
    client().CreateRoom("offline");
    ASSERT_TRUE(world.RunUntil([&] { return client().inRoom(); }, 2.0));
    engine::SceneManager::Get().LoadScene("Level");
    world.Step();
    // The hero is a networked object, so it comes after the room is joined, and after the level is
    // loaded.
    hero = client().Instantiate("TeleHero", engine::Vector3(0.0f), {});
    ASSERT_NE(hero, nullptr);
    // The teleport calls in the tests name no hero; this is where the fixture hands it over.
    run::GameManager::Get().SetPlayer(*hero);
    teleports = engine::Singleton<PlayerTeleportController>::Get();
  }

  realtime::RealtimeClient& client() { return realtime::RealtimeClient::Get(); }
  bool CollisionsOn() const { return hero->GetComponent<player::PlayerColisions>()->enabled(); }
  PlayerVisibilityController& visibility() const { return *hero->GetComponent<PlayerVisibilityController>(); }
  std::int32_t HeroViewId() const { return hero->GetComponent<realtime::NetworkView>()->viewID(); }
  // Networked objects of this player other than its hero.
  static int ArrivalEffects() {
    // Counts by exclusion: any view that is neither part of the scene nor on a Player object is
    // taken for an effect. Another networked template spawned by a test would be counted too.
    int count = 0;
    for (const realtime::NetworkView* view : engine::FindObjectsOfType<realtime::NetworkView>()) {
      if (!view->isSceneView() && !view->gameObject().CompareTag("Player")) ++count;
    }
    return count;
  }
  void Wall(engine::Vector3 at) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.set_layer(engine::PhysicsLayers::Walls);
    wall.transform().set_position(at);
    wall.AddComponent<engine::SphereCollider>().set_radius(0.5f);
    // The wall was placed through its transform, so the physics side is synced at once; otherwise
    // an overlap query before the next step could miss it.
    engine::Physics::SyncTransforms();
  }
  // Starts a map teleport as the room map's portal mark does.
  void MapTeleport(engine::Vector3 to) {
    // The tests wait for this flag to drop, so it must be up before they begin waiting. The map is
    // opened as well, which lets a test see that the teleport closes it.
    teleports->set_IsTeleporting(true);
    engine::Singleton<hud::HUDManager>::Get()->SetMapIsActive(true);
    teleports->TeleportToMapPoint(to, kWalls);
  }

  testing_support::TestWorld world{1};
  // Declared after the world, so it is destroyed before it. While it lives, the Get() calls in the
  // fixture and tests resolve to client 0.
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* hero = nullptr;
  PlayerTeleportController* teleports = nullptr;
};

TEST_F(HeroTeleport, AMapTeleportToAFreeSpotLandsOnItBehindTheOverlayAndGivesTheHeroBack) {
  const engine::Vector3 target(10, 0, 10);
  MapTeleport(target);
  world.RunFor(0.1);
  EXPECT_FALSE(CollisionsOn());
  EXPECT_TRUE(world.RunUntil([&] { return teleports->mapBlackScreenCnvsGrp()->alpha() >= 1.0f; }, 2.0));
  // The flag drops at the very end: by then the overlay has faded, collisions are back and the map
  // is closed, which the checks below read without another step.
  ASSERT_TRUE(world.RunUntil([&] { return !teleports->IsTeleporting(); }, 5.0));
  EXPECT_EQ(hero->transform().position(), target);  // no search drift
  EXPECT_LE(teleports->mapBlackScreenCnvsGrp()->alpha(), 0.0f);
  EXPECT_TRUE(CollisionsOn());
  EXPECT_FALSE(engine::Singleton<hud::HUDManager>::Get()->mapIsActive());
  hud::CameraController& camera = *engine::Singleton<hud::CameraController>::Get();
  EXPECT_EQ(camera.player(), hero);
  // The camera must already be in place, not still gliding: (10, 0, 10) plus the offset (0, 10,
  // -5) is exactly (10, 10, 5).
  EXPECT_EQ(camera.currPos(), target + camera.offset());
}

TEST_F(HeroTeleport, ABlockedSpotIsLeftForAFreeOneAndTheArrivalEffectGoesFourSecondsLater) {
  const engine::Vector3 target(10, 0, 10);
  Wall(target);
  MapTeleport(target);
  ASSERT_TRUE(world.RunUntil([&] { return !teleports->IsTeleporting(); }, 10.0));
  const engine::Vector3 landed = hero->transform().position();
  EXPECT_NE(landed, target);
  // The wall has radius 0.5 and the probe 1.0, so an empty result puts the landing point at least
  // 1.5 from the wall's centre.
  EXPECT_TRUE(engine::Physics::OverlapSphere(landed, 1.0f, kWalls).empty());
  EXPECT_EQ(landed.y, 0.0f);
  EXPECT_EQ(ArrivalEffects(), 1);
  world.RunFor(4.0);
  EXPECT_EQ(ArrivalEffects(), 0);
}

// The mask includes the hero's own layer and the hero already stands on the target, so the first
// case shows that its own collider is no reason to move it. The two cases use different targets,
// 20 and 30 along x.
TEST_F(HeroTeleport, ALevelTeleportKeepsAHeroThatStandsAloneAndMovesOneThatShares) {
  struct Case {
    bool withWall;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.withWall);
    const engine::Vector3 target(c.withWall ? 30.0f : 20.0f, 0, 0);
    hero->transform().set_position(target);
    if (c.withWall) Wall(target);
    engine::Physics::SyncTransforms();
    teleports->HidePlayer();
    teleports->LevelTeleport(target, kWalls | (1u << engine::PhysicsLayers::Player));
    // HidePlayer switched the collisions off, so their return marks the end of the teleport.
    ASSERT_TRUE(world.RunUntil([&] { return CollisionsOn(); }, 10.0));
    // Without a wall the position must equal the target, and with one it must differ; comparing
    // the two booleans covers both cases.
    EXPECT_EQ(hero->transform().position() == target, !c.withWall);
  }
}

TEST_F(HeroTeleport, HidingTheCollisionsLeavesTheModelAndThePartsTakeTheHealthBarAlong) {
  teleports->HidePlayer();
  EXPECT_FALSE(CollisionsOn());
  EXPECT_TRUE(visibility().playerModel()->activeSelf());

  // The parts and the model are separate switches: hiding the parts takes the health bar along but
  // leaves the model active.
  visibility().HideModelParts();
  EXPECT_FALSE(visibility().modelParts()[0]->activeSelf());
  EXPECT_FALSE(visibility().hpBar()->activeSelf());
  EXPECT_TRUE(visibility().playerModel()->activeSelf());
  visibility().ShowModelParts();
  EXPECT_TRUE(visibility().hpBar()->activeSelf());

  core::GlobalEventManager::Get().GetEvent<dungeon::MyHeroEnterDoorEvent>().Publish();  // sent to all
  EXPECT_FALSE(visibility().playerModel()->activeSelf());
  EXPECT_FALSE(visibility().hpBar()->activeSelf());
  // One call with the hero's view id brings back all that HidePlayer and the door event switched
  // off: collisions, model and health bar.
  teleports->GetComponent<realtime::NetworkView>()->RPC<&PlayerTeleportController::ShowCurPlayerRPC>(realtime::RpcTarget::All,
                                                                                                  HeroViewId());
  EXPECT_TRUE(CollisionsOn());
  EXPECT_TRUE(visibility().playerModel()->activeSelf());
  EXPECT_TRUE(visibility().hpBar()->activeSelf());
}

TEST_F(HeroTeleport, AModelIsTakenOnlyByTheHeroThatOwnsIt) {
  engine::GameObject& model = engine::GameObject::Create("newModel");
  engine::GameObject& part = engine::GameObject::Create("newPart");
  auto& data = model.AddComponent<player::HeroModelData>();
  data.Set(nullptr, nullptr, {&part}, engine::Vector3(0.0f));
  // An id one past the hero's stands for some other hero, so the announcement must be ignored. The
  // same data announced with the right id is then taken, model and parts together.
  data.Announce(HeroViewId() + 1);
  EXPECT_NE(visibility().playerModel(), &model);
  data.Announce(HeroViewId());
  EXPECT_EQ(visibility().playerModel(), &model);
  ASSERT_EQ(visibility().modelParts().size(), 1u);
  EXPECT_EQ(visibility().modelParts()[0].get(), &part);
}

}  // namespace
