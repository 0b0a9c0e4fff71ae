/*
 * Checks which position the teleport controller remembers and in which order it announces a portal
 * teleport. The fixture registers a small hub scene whose builder creates a game manager and the
 * controller's panel, so loading it again gives new instances of both. The remembered point is
 * read through a static call and has to outlast them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameManager.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/PlayerTeleportEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::PlayerTeleportController;

class TeleportReturnPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Get().AddToBuild("Hub", [](engine::Scene&) {
      engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
      testing_support::InstantiatePanel<PlayerTeleportController>("MapBlackScreen");
    });
    engine::SceneManager::Get().LoadScene("Hub");
    world.Step();
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

TEST_F(TeleportReturnPoint, IsTheHeroPositionAtTheLastSaveWithAHeroAndSurvivesASceneLoad) {
  PlayerTeleportController& teleports = *engine::Singleton<PlayerTeleportController>::Get();
  EXPECT_EQ(PlayerTeleportController::GetTeleportPoint(), engine::Vector3(0.0f));
  // Without a current player there is no position to take, so the save leaves the point as it was.
  teleports.SaveTeleportPoint();  // no hero yet: the point stays
  EXPECT_EQ(PlayerTeleportController::GetTeleportPoint(), engine::Vector3(0.0f));

  engine::GameObject& hero = engine::GameObject::Create("Hero");
  hero.transform().set_position(engine::Vector3(3, 0, -4));
  run::GameManager::Get().SetPlayer(hero);
  teleports.SaveTeleportPoint();
  // Moving away after the save shows that the point is a stored position and doesn't follow the
  // hero.
  hero.transform().set_position(engine::Vector3(9, 0, 9));

  engine::SceneManager::Get().LoadScene("Hub");
  world.Step();
  // The controller is looked up again, because the reference from the start belonged to the scene
  // just replaced. Its new game manager knows no hero, so this save must not overwrite (3, 0, -4).
  engine::Singleton<PlayerTeleportController>::Get()->SaveTeleportPoint();  // the new scene's director has no hero
  EXPECT_EQ(PlayerTeleportController::GetTeleportPoint(), engine::Vector3(3, 0, -4));
}

TEST_F(TeleportReturnPoint, APortalTeleportTellsThePetsBeforeTheTeleport) {
  // Both handlers append to one string, so the final comparison checks the order and also that
  // each event came exactly once.
  std::string order;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<core::PlayerStartTeleportToCitadelOrLevelEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&order, [&order] { order += "portal "; }));
  bus.GetEvent<core::PlayerTeleportEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&order, [&order] { order += "teleport"; }));
  engine::Singleton<PlayerTeleportController>::Get()->StartPlayerPortalsTeleport();
  EXPECT_EQ(order, "portal teleport");
}

}  // namespace
