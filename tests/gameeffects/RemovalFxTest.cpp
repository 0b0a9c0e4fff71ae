#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshShape.h"
#include "src/effects/fx/ObjectRemoveFxController.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using effects::ObjectRemoveFxController;

// A cage-like object: a body and a bar on the dissolving layer, a sign on another layer, a plate on
// the layer that never dissolves, glitter, and a point where the debris appears.
class DissolvingObject : public ::testing::Test {
 protected:
  static constexpr int kLayer = 20;

  void SetUp() override {
    engine::TemplateRegistry::Get().Register("TestDebris", [](engine::GameObject&) {});
    root = &engine::GameObject::Create("Cage");
    const auto part = [&](const char* name, int layer) -> engine::MeshShape& {
      engine::GameObject& go = engine::GameObject::Create(name, &root->transform());
      go.set_layer(layer);
      return go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(2), engine::Color::white);
    };
    body = &part("Body", kLayer);
    bar = &part("Bar", kLayer);
    sign = &part("Sign", 0);
    plate = &part("Plate", ObjectRemoveFxController::kKeptLayer);
    glitter = &engine::GameObject::Create("Glitter", &root->transform()).AddComponent<engine::ParticleSystem>();
    glitter->Play();
    point = &engine::GameObject::Create("DebrisPoint", &root->transform());
    point->transform().set_localPosition(engine::Vector3(0, 1, 0));
    fx = &root->AddComponent<ObjectRemoveFxController>();
    fx->Set({.objectLayer = kLayer, .dissolveColor = engine::Color::red, .dissolveDelay = 0.5f, .dissolveTime = 1.0f,
             .debrisTemplate = "TestDebris", .debrisPoint = point});
    world.Step();
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* root = nullptr;
  engine::GameObject* point = nullptr;
  engine::MeshShape *body = nullptr, *bar = nullptr, *sign = nullptr, *plate = nullptr;
  engine::ParticleSystem* glitter = nullptr;
  ObjectRemoveFxController* fx = nullptr;
};

TEST_F(DissolvingObject, OneDissolveAtATimeMeltsOnlyItsLayerAfterTheDelayAndAReusedObjectComesBackWhole) {
  fx->StartFx();
  world.RunFor(0.3);
  fx->StartFx();  // while it runs: nothing
  EXPECT_TRUE(fx->isRun());
  EXPECT_FALSE(glitter->isPlaying());
  EXPECT_EQ(body->color(), engine::Color::red);
  EXPECT_EQ(sign->color(), engine::Color::white);
  EXPECT_EQ(plate->color(), engine::Color::white);
  EXPECT_EQ(fx->fx(), nullptr) << "the debris waits for the delay";
  EXPECT_FLOAT_EQ(fx->dissolve(), 0.0f);

  world.RunFor(0.3);
  ASSERT_NE(fx->fx(), nullptr);
  EXPECT_EQ(fx->fx()->transform().parent(), &point->transform());
  world.RunFor(0.4);
  EXPECT_NEAR(fx->dissolve(), 0.5f, 0.1f);
  EXPECT_LT(bar->size().x, 2.0f);
  world.RunFor(0.7);
  EXPECT_FALSE(fx->isRun());
  EXPECT_FLOAT_EQ(fx->dissolve(), 1.0f);
  EXPECT_EQ(body->size(), engine::Vector3(0));
  EXPECT_EQ(sign->size(), engine::Vector3(2));
  EXPECT_EQ(plate->size(), engine::Vector3(2));

  // The second call made no second debris, and a new dissolve can start once the first ended.
  root->SetActive(false);
  EXPECT_FALSE(fx->fx()) << "the debris goes back with it";
  root->SetActive(true);
  EXPECT_EQ(body->color(), engine::Color::white);
  EXPECT_EQ(body->size(), engine::Vector3(2));
  EXPECT_FALSE(fx->isRun());
}

TEST(PortalAppear, GrowsToFiveHoldsAndShrinksAwayThenCallsBackOnce) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  auto& portal = engine::GameObject::Create("PortalFx").AddComponent<effects::PortalFxAnimation>();
  int ended = 0;
  portal.PlayerAppear([&] { ++ended; });
  world.RunFor(0.5);
  EXPECT_NEAR(portal.transform().localScale().x, 2.5f, 0.2f);
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(portal.transform().localScale().x, effects::PortalFxAnimation::kAppearScale);
  world.RunFor(0.8);
  EXPECT_FLOAT_EQ(portal.transform().localScale().x, effects::PortalFxAnimation::kAppearScale) << "held";
  EXPECT_EQ(ended, 0);
  world.RunFor(0.35);
  EXPECT_LT(portal.transform().localScale().x, effects::PortalFxAnimation::kAppearScale);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(portal.transform().localScale().x, 0.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(portal.isPlaying());

  // Without a callback it plays all the same.
  portal.PlayerAppear();
  world.RunFor(2.6);
  EXPECT_FLOAT_EQ(portal.transform().localScale().x, 0.0f);
  EXPECT_EQ(ended, 1);
}

}  // namespace
