/*
 * Runs three visual effects in a one-client test world and reads their state at chosen moments: a
 * dissolve limited to one layer, the melt that follows a mob's death, and a portal that grows,
 * holds and shrinks. Each test builds its objects inside a ContextScope on client 0, starts the
 * effect, then moves the clock with RunFor. The checks sit on either side of the phase changes, so
 * the waits and the configured delays and durations have to be changed together. Both dissolve
 * tests end by switching the object off and on again, which must bring back its first look.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshShape.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/effects/fx/MobDieFxController.h"
#include "src/effects/fx/ObjectRemoveFxController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using effects::ObjectRemoveFxController;

// A cage-like object: a body and a bar on the dissolving layer, a sign on another layer, a plate on
// the layer that never dissolves, glitter, and a point where the debris appears.
class DissolvingObject : public ::testing::Test {
 protected:
  // Has to differ from the sign's layer 0 and from kKeptLayer, or the sign and the plate would no
  // longer show that other layers are spared.
  static constexpr int kLayer = 20;

  void SetUp() override {
    engine::TemplateRegistry::Get().Register("TestDebris", [](engine::GameObject&) {});
    root = &engine::GameObject::Create("Cage");
    // Every part starts as a white box of size 2, so a changed colour or size in a test can only
    // come from the effect.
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
    // The delay of 0.5 s and the melt of 1 s put the end of a run at 1.5 s after StartFx.
    fx->Set({.objectLayer = kLayer, .dissolveColor = engine::Color::red, .dissolveDelay = 0.5f, .dissolveTime = 1.0f,
             .debrisTemplate = "TestDebris", .debrisPoint = point});
    world.Step();
  }

  // Declared before the scope, which is built from its client; members are destroyed in reverse
  // order, so the scope ends while the world still exists. The raw pointers below own nothing.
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
  // Had this call restarted the run at 0.3 s, the delay would last until 0.8 s and the debris
  // expected at 0.6 s would be missing.
  fx->StartFx();  // while it runs: nothing
  EXPECT_TRUE(fx->isRun());
  // Particles stop and the colour changes as soon as the run starts; only the debris and the
  // shrinking wait for the delay.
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
  // 1.0 s have passed since the start: (1.0 - 0.5) / 1.0 = 0.5, with a tolerance for the time
  // steps.
  EXPECT_NEAR(fx->dissolve(), 0.5f, 0.1f);
  EXPECT_LT(bar->size().x, 2.0f);
  world.RunFor(0.7);
  // At 1.7 s the run is over, yet the melted look stays until the object is switched off and on.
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

// A mob's death starts its dissolve once on the client that hears it: its whole model (whatever
// layer each part is on) takes the colour and melts after the delay; reused from the pool, it is whole.
TEST(MobDieFx, AMobsDeathMeltsItsModelOnceAndAReusedMobComesBackWhole) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
  engine::GameObject& mob = engine::GameObject::Create("Mob");
  mob.set_layer(engine::PhysicsLayers::Mob);
  mob.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
  mob.AddComponent<player::PlayerPerks>();
  auto& health = mob.AddComponent<player::MobHealth>();
  health.SetDeathLooks({"", "", false, 10.0f});
  engine::TemplateRegistry::Get().Register("TestCollapse", [](engine::GameObject&) {});
  engine::GameObject& feet = engine::GameObject::Create("DissasterPoint", &mob.transform());
  auto& fx = mob.AddComponent<effects::MobDieFxController>();
  // The melt begins 0.3 s after death and lasts 0.8 s, so the run ends at 1.1 s.
  const effects::MobDieFxController::Setup setup{engine::Color::red, 0.3f, 0.8f, "TestCollapse", &feet};
  fx.Set(setup);
  // One shape sits on the mob's own object and the other on a child, so the melt has to reach
  // both.
  auto& torso = mob.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(2), engine::Color::white);
  engine::GameObject& head = engine::GameObject::Create("Head", &mob.transform());
  auto& skull = head.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(1), engine::Color::white);
  auto& glow = engine::GameObject::Create("Glow", &mob.transform()).AddComponent<engine::ParticleSystem>();
  glow.Play();
  world.Step();
  EXPECT_FALSE(fx.isRun());

  // The test never starts the effect itself here; the death alone has to set it running.
  health.MobDie(-1);
  ASSERT_TRUE(health.isDead());
  EXPECT_TRUE(fx.isRun());
  EXPECT_EQ(torso.color(), engine::Color::red);
  EXPECT_EQ(skull.color(), engine::Color::red);
  EXPECT_FALSE(glow.isPlaying());
  world.RunFor(0.2);
  EXPECT_FLOAT_EQ(fx.dissolve(), 0.0f) << "the melt waits for the delay";
  EXPECT_EQ(fx.fx(), nullptr);
  world.RunFor(0.5);
  ASSERT_NE(fx.fx(), nullptr) << "the collapse comes with the melt";
  EXPECT_EQ(fx.fx()->transform().parent(), &feet.transform());
  // Kept apart from the effect, whose own pointer is null once the mob is switched off.
  const engine::Ref<engine::GameObject> collapse(fx.fx());
  // 0.7 s after death this is about (0.7 - 0.3) / 0.8 = 0.5. A restart would drop it back to 0,
  // which the comparison after the next step would catch.
  const float partway = fx.dissolve();
  EXPECT_GT(partway, 0.2f);
  fx.StartFx();  // while it runs: nothing
  world.Step();
  EXPECT_GE(fx.dissolve(), partway);
  world.RunFor(0.6);
  EXPECT_FALSE(fx.isRun());
  EXPECT_EQ(torso.size(), engine::Vector3(0));
  EXPECT_EQ(skull.size(), engine::Vector3(0));

  mob.SetActive(false);
  EXPECT_EQ(fx.fx(), nullptr);
  // Passes whether the collapse was destroyed or merely switched off for reuse.
  EXPECT_FALSE(collapse && collapse->activeSelf()) << "the collapse goes back with the mob";
  mob.SetActive(true);
  EXPECT_EQ(torso.color(), engine::Color::white);
  EXPECT_EQ(torso.size(), engine::Vector3(2));
  EXPECT_EQ(skull.size(), engine::Vector3(1));
  EXPECT_FLOAT_EQ(fx.dissolve(), 0.0f);
}

// The character shows halfway, while the portal stands at full size; then the portal shrinks and
// goes, callback or none.
TEST(PortalAppear, GrowsToFiveShowsTheCharacterAndShrinksAway) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& first = engine::GameObject::Create("PortalFx");
  auto& portal = first.AddComponent<effects::PortalFxAnimation>();
  // Turns false when the portal is destroyed. The plain references to it must not be used after
  // that point, so the last checks read only this and the counter.
  const engine::Ref<engine::GameObject> firstAlive(&first);
  int appeared = 0;
  portal.PlayerAppear([&] { ++appeared; });
  world.RunFor(0.5);
  // Halfway through a growth of one second, the scale is half of 5.
  EXPECT_NEAR(portal.transform().localScale().x, 2.5f, 0.2f);
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(portal.transform().localScale().x, effects::PortalFxAnimation::kAppearScale);
  EXPECT_EQ(appeared, 0);
  world.RunFor(0.5);
  EXPECT_EQ(appeared, 1) << "shown half a second after the portal is full";
  EXPECT_FLOAT_EQ(portal.transform().localScale().x, effects::PortalFxAnimation::kAppearScale) << "held";
  world.RunFor(0.65);
  // 2.25 s in, the portal is already shrinking but still exists; by 2.6 s it is gone.
  EXPECT_LT(portal.transform().localScale().x, effects::PortalFxAnimation::kAppearScale);
  ASSERT_TRUE(firstAlive);
  world.RunFor(0.35);
  EXPECT_FALSE(firstAlive) << "the portal goes with its animation";
  EXPECT_EQ(appeared, 1);

  engine::GameObject& second = engine::GameObject::Create("PortalFx");
  const engine::Ref<engine::GameObject> secondAlive(&second);
  second.AddComponent<effects::PortalFxAnimation>().PlayerAppear();
  // Past the 1.5 s mark where a callback would run, so having none neither ends the portal early
  // nor keeps it from going by 2.6 s.
  world.RunFor(1.8);
  EXPECT_TRUE(secondAlive);
  world.RunFor(0.8);
  EXPECT_FALSE(secondAlive);
}

}  // namespace
