#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/CameraController.h"
#include "src/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

struct WorldScenes : ::testing::Test {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};

  void SetUp() override {
    scenes::RegisterScenes(world.client(0));
    engine::Screen::SetSize(1280, 720);
  }
  void Load(const std::string& name) {
    engine::SceneManager::Get().LoadScene(name);
    world.Step();
  }
};

TEST_F(WorldScenes, TheTutorialTheHubAndTheLevelLookThroughTheFollowingCamera) {
  for (const char* name : {"Tutorial", "\xD0\xA1itadel", "Generated"}) {
    SCOPED_TRACE(name);
    Load(name);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<hud::CameraController>(), nullptr);
  }
}

TEST_F(WorldScenes, TheTutorialRoomShowsItsHeroOnTheFloorAtTheScreenCentreFromAbove) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  client.set_offlineMode(true);
  client.CreateRoom("tutorial");
  ASSERT_TRUE(world.RunUntil([&] { return client.inRoom(); }, 2.0));
  Load("Tutorial");
  ASSERT_TRUE(world.RunUntil([] { return engine::GameObject::FindWithTag("Player") != nullptr; }, 10.0));
  world.RunFor(2.0);  // the camera settles on the hero

  const engine::GameObject& hero = *engine::GameObject::FindWithTag("Player");
  const auto drawn = [](const engine::GameObject& go, engine::MeshShape::Shape shape) {
    const auto& active = engine::MeshShape::Active();
    return std::any_of(active.begin(), active.end(), [&](const engine::MeshShape* s) {
      return s->shape() == shape && s->transform().IsChildOf(go.transform());
    });
  };
  EXPECT_TRUE(drawn(hero, engine::MeshShape::Shape::Capsule));
  const engine::GameObject* room = engine::GameObject::Find("TutorialRoom");
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(drawn(*room, engine::MeshShape::Shape::Box));

  const engine::Camera& camera = *engine::Camera::main();
  const engine::Vector3 toHero = hero.transform().position() - camera.transform().position();
  const float distance = glm::length(toHero);
  const float pitch = glm::degrees(std::asin(-camera.transform().forward().y));
  EXPECT_GE(distance, 12.0f);
  EXPECT_LE(distance, 15.0f);
  EXPECT_GE(pitch, 50.0f);
  EXPECT_LE(pitch, 60.0f);
  const engine::Vector3 onScreen = camera.WorldToScreenPoint(hero.transform().position());
  EXPECT_NEAR(onScreen.x, 640.0f, 20.0f);
  EXPECT_NEAR(onScreen.y, 360.0f, 20.0f);
}

}  // namespace
