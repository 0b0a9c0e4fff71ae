/*
 * Steps small worlds and reads back how visual components turn, scale, move, hide or end their
 * objects. Each test owns its world, and the two animation tests also fix the frame length,
 * because their results or tolerances depend on it. Components tied to quality are checked right
 * after the settings call or event, with no frame between, while the others need frames to pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/DoorEvents.h"
#include "src/effects/fx/FxController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/QualityChangeEvent.h"
#include "src/settings/fx/ObjectQuality.h"
#include "src/settings/fx/PulsingAnimation.h"
#include "src/settings/fx/RotationAnimation.h"
#include "src/settings/fx/SetLocalPositionFromObject.h"
#include "src/settings/fx/Shadow.h"
#include "src/settings/fx/WhaitAndDestroyFx.h"
#include "tests/support/TestWorld.h"

namespace {

using settings::RotationAnimation;

// The turn in degrees, 0..360 apart.
float TurnedDegrees(float from, float to) { return std::fmod(to - from + 360.0f, 360.0f); }

// The turn is counted in frames and not in time: one degree a frame makes 30 degrees in a second
// of 30 frames and 60 in a second of 60.
TEST(RotationAnimationSteps, OneDegreeAFrameIsThirtyASecondAtThirtyFramesAndSixtyAtSixty) {
  struct Case {
    float frameDelta;
    float degreesPerSecond;
  };
  for (const Case c : {Case{1.0f / 30.0f, 30.0f}, Case{1.0f / 60.0f, 60.0f}}) {
    testing_support::TestWorld world(1, c.frameDelta);
    engine::ContextScope scope{world.client(0)};
    engine::GameObject& go = engine::GameObject::Create("Turning");
    go.AddComponent<RotationAnimation>().Setup(1, RotationAnimation::Axis::y);
    // A first frame lets the component start, so the measured second holds full frames only.
    world.Step();
    const float start = go.transform().eulerAngles().y;
    world.RunFor(1.0);
    // The helper copes with a turn past 360: from 350 to 20 it gives fmod(20 - 350 + 360, 360) =
    // 30.
    EXPECT_NEAR(TurnedDegrees(start, go.transform().eulerAngles().y), c.degreesPerSecond, 0.01f) << c.frameDelta;
    const float stopped = go.transform().eulerAngles().y;
    go.GetComponent<RotationAnimation>()->set_enabled(false);
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(go.transform().eulerAngles().y, stopped) << "disabling stops the turn";
  }
}

TEST(PulsingAnimationLoop, ItGrowsToItsMaximumAndBackEndlesslyUntilDisabled) {
  testing_support::TestWorld world(1, 0.05f);
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& go = engine::GameObject::Create("Pulse");
  // Kept inactive while the component is added, so the values from Setup are in place before the
  // animation begins.
  go.SetActive(false);
  go.AddComponent<settings::PulsingAnimation>().Setup(1.0f, 2.0f, 1.0f);
  go.SetActive(true);
  world.RunFor(1.0);
  // The scale runs from 1 to 2 in one second and back in the next. At an even pace a frame of 0.05
  // s moves it by 0.05, so a tolerance of 0.06 allows for being one frame off.
  EXPECT_NEAR(go.transform().localScale().x, 2.0f, 0.06f);
  world.RunFor(1.0);
  EXPECT_NEAR(go.transform().localScale().x, 1.0f, 0.06f);
  world.RunFor(1.0);
  EXPECT_NEAR(go.transform().localScale().x, 2.0f, 0.06f) << "it loops";
  go.GetComponent<settings::PulsingAnimation>()->set_enabled(false);
  const float held = go.transform().localScale().x;
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, held);
}

TEST(ObjectQualityLight, TheLightShowsFromLevelTwoAndFollowsTheMenusChanges) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Set before the lamp's first frame, so the first check covers the look taken at the start,
  // without an event.
  engine::QualitySettings::SetQualityLevel(1);
  engine::GameObject& lamp = engine::GameObject::Create("Lamp");
  engine::GameObject& light = engine::GameObject::Create("Light", &lamp.transform());
  lamp.AddComponent<settings::ObjectQuality>().set_lightPoint(&light);
  world.Step();
  EXPECT_FALSE(light.activeSelf());
  // Each level crosses the threshold from the one before, giving on, off, on, off; a light that
  // missed one event would fail at that step.
  for (int level : {2, 0, 3, 1}) {
    engine::QualitySettings::SetQualityLevel(level);
    core::GlobalEventManager::Get().GetEvent<core::QualityChangeEvent>().Publish();
    EXPECT_EQ(light.activeSelf(), level > 1) << level;
  }
}

TEST(BlobShadow, ItKeepsItsFirstHeightUnderItsTargetAndFollowsTheShadowSwitch) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Makes sure shadows are on, so the blob starts out visible.
  settings::GameQualityController::SetSettings({});
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  engine::GameObject& blob = engine::GameObject::Create("Blob");
  // The height must be set before the first frame, since this 0.05 is what the blob keeps.
  blob.transform().set_position(engine::Vector3(0, 0.05f, 0));
  blob.AddComponent<settings::Shadow>().set_target(&hero.transform());
  world.Step();
  // The target also rises to 7, so the check on y tells a kept height from a followed one.
  hero.transform().set_position(engine::Vector3(4, 7, -2));
  world.Step();
  const engine::Vector3 at = blob.transform().position();
  EXPECT_FLOAT_EQ(at.x, 4);
  EXPECT_FLOAT_EQ(at.y, 0.05f);
  EXPECT_FLOAT_EQ(at.z, -2);

  settings::GameQualitySettings quality;
  quality.isShadowsOn = false;
  settings::GameQualityController::SetSettings(quality);
  EXPECT_FALSE(blob.activeSelf());
  // This call has to reach a blob that is already inactive, so its listening must not end when it
  // is switched off.
  settings::GameQualityController::SetSettings({});
  EXPECT_TRUE(blob.activeSelf());
}

TEST(LocalPositionFollower, ItTakesTheOthersLocalXAndZAndKeepsItsOwnHeight) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& root = engine::GameObject::Create("Root");
  // Moving the root away from the origin separates local from world values: the source's local x
  // of 2 is 12 in the world, and the follower must take the 2.
  root.transform().set_position(engine::Vector3(10, 0, 10));
  engine::GameObject& source = engine::GameObject::Create("Source", &root.transform());
  engine::GameObject& follower = engine::GameObject::Create("Follower", &root.transform());
  follower.transform().set_localPosition(engine::Vector3(0, 1.5f, 0));
  follower.AddComponent<settings::SetLocalPositionFromObject>().set_objTransform(&source.transform());
  source.transform().set_localPosition(engine::Vector3(2, 8, -3));
  world.Step();
  const engine::Vector3 at = follower.transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, 2);
  EXPECT_FLOAT_EQ(at.y, 1.5f);
  EXPECT_FLOAT_EQ(at.z, -3);
}

TEST(TimedEffect, TheOwnersEffectEndsAfterItsLifetimeEvenWhenThePartyPassesADoor) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Offline mode lets the client create a room and instantiate the effect without a server, with
  // this client as its owner.
  client.set_offlineMode(true);
  client.CreateRoom("offline");
  int ended = 0;
  engine::TemplateRegistry::Get().Register("TimedEffectUnderTest", [&ended](engine::GameObject& go) {
    go.AddComponent<realtime::NetworkView>();
    // Emission is off in the template, so finding it on later proves that something started it
    // with the effect.
    engine::GameObject::Create("Sparks", &go.transform()).AddComponent<engine::ParticleSystem>().set_emissionEnabled(false);
    go.AddComponent<effects::FxController>();
    auto& timed = go.AddComponent<settings::WhaitAndDestroyFx>();
    timed.set_lifeTime(2);
    timed.set_onDestroy([&ended] { ++ended; });
  });
  engine::GameObject* fx = client.Instantiate("TimedEffectUnderTest", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(fx, nullptr);
  // Taken while the effect is alive. The reference turns false once the object is destroyed,
  // whereas the raw pointer must not be used after that.
  const engine::Ref<engine::GameObject> effect(fx);
  world.RunFor(1.0);
  EXPECT_TRUE(fx->GetComponentInChildren<engine::ParticleSystem>()->emissionEnabled()) << "started with the effect";
  // The door is passed at 1.0 s. The effect must still be there at 1.5 s and gone by 3.0 s, with
  // its lifetime of 2 s in between and its end reported exactly once.
  core::GlobalEventManager::Get().GetEvent<dungeon::OnDoorEnterEvent>().Publish();
  world.RunFor(0.5);
  EXPECT_TRUE(effect) << "not before its lifetime";
  world.RunFor(1.5);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(effect);
}

}  // namespace
