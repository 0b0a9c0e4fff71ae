/*
 * Checks the visual effect components over simulated time: particle counts and play states,
 * material ownership, line points, bolt ends and camera shake. EffectsFixture builds a one-client
 * world with 0.02 s frames and keeps that client's scope open, so tests create objects directly
 * and then advance them with RunFor or Step. The particle timings follow from the rate and
 * lifetime set in Particles.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/effects/CameraShake.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct EffectsFixture : ::testing::Test {
  testing_support::TestWorld world{1, 0.02f};
  // Declared after world because members are destroyed in reverse order, so the scope closes while
  // its client still exists.
  ContextScope scope{world.client(0)};

  ParticleSystem& Particles(const char* name, Transform* parent = nullptr) {
    auto& go = GameObject::Create(name, parent);
    auto& ps = go.AddComponent<ParticleSystem>();
    // 50 particles a second living 0.5 s level off at about 25 alive.
    ps.set_emissionRate(50);
    ps.set_startLifetime(0.5f);
    return ps;
  }
};

TEST_F(EffectsFixture, ParticlesPlayStopAndRunOut) {
  auto& ps = Particles("fx");
  // A new system plays without a call to Play, as the next test relies on, so it is cleared first
  // to start from a known stop.
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.isEmitting());
  world.RunFor(0.3);
  // 50 per second for 0.3 s is 15, and none has reached its 0.5 s lifetime yet. The margin of 2
  // allows for frame rounding.
  EXPECT_NEAR(ps.particleCount(), 15, 2);

  ps.Stop();  // emission ends, live particles run out
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  world.RunFor(0.55);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());

  ps.Play();
  world.RunFor(0.2);
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(EffectsFixture, EmissionSwitchDurationAndChildren) {
  auto& parent = Particles("burst");
  parent.set_loop(false);
  parent.set_duration(0.2f);
  auto& child = Particles("sparks", &parent.transform());
  // Emission ends at 0.2 s and the last particles die near 0.7 s, so the parent still plays at 0.6
  // s and is done at 0.8 s.
  world.RunFor(0.6);
  EXPECT_TRUE(parent.isPlaying());   // emitted for 0.2 s; its last particles live 0.5 s
  EXPECT_FALSE(parent.isEmitting());
  world.RunFor(0.2);
  EXPECT_FALSE(parent.isPlaying());
  EXPECT_TRUE(child.isPlaying());    // loops

  // Stop() reaches the child as well, while Play(false) starts the parent alone.
  parent.Stop();
  EXPECT_FALSE(child.isEmitting());
  parent.Play(false);
  EXPECT_TRUE(parent.isEmitting());
  EXPECT_FALSE(child.isEmitting());

  child.Play();
  child.set_emissionEnabled(false);
  // Longer than a lifetime, so particles emitted earlier are gone and a count of zero proves none
  // were added.
  world.RunFor(0.6);
  EXPECT_EQ(child.particleCount(), 0);
  child.set_emissionEnabled(true);
  world.RunFor(0.1);
  EXPECT_GT(child.particleCount(), 0);
}

TEST_F(EffectsFixture, MaterialSwapRestoreAndOwnCopies) {
  auto authored = std::make_shared<Material>("body");
  auto invisible = std::make_shared<Material>("invisible", "Legacy Shaders/Transparent/Diffuse");
  auto& a = GameObject::Create("a").AddComponent<Renderer>();
  auto& b = GameObject::Create("b").AddComponent<Renderer>();
  a.set_sharedMaterial(authored);
  b.set_sharedMaterial(authored);

  a.material().SetColor("_EmissionColor", Color::red);  // a's own copy
  a.material().SetFloat("_Dissolve", 0.5f);
  EXPECT_EQ(a.material().GetColor("_EmissionColor"), Color::red);
  EXPECT_FALSE(b.sharedMaterial()->HasProperty("_EmissionColor"));
  EXPECT_EQ(b.sharedMaterial(), authored);

  // RestoreMaterial goes back to the authored material itself, not to the tinted copy made above.
  a.set_material(invisible);
  EXPECT_EQ(a.sharedMaterial()->shaderName(), "Legacy Shaders/Transparent/Diffuse");
  a.RestoreMaterial();
  EXPECT_EQ(a.sharedMaterial(), authored);

  b.set_enabled(false);
  EXPECT_FALSE(b.isVisible());
}

TEST_F(EffectsFixture, LineAndLightning) {
  auto& go = GameObject::Create("beam");
  auto& line = go.AddComponent<LineRenderer>();
  line.set_positionCount(2);
  line.SetPosition(1, Vector3(0, 0, 5));
  // Two points have indices 0 and 1. Writing index 2 changes nothing, and reading it gives the
  // zero vector.
  line.SetPosition(2, Vector3(9, 9, 9));  // ignored
  line.set_startWidth(0.3f);
  EXPECT_EQ(line.GetPosition(1), Vector3(0, 0, 5));
  EXPECT_EQ(line.GetPosition(2), Vector3(0));
  line.set_positionCount(0);
  EXPECT_TRUE(line.positions().empty());

  auto& bolt = go.AddComponent<LightningBolt>();
  auto& target = GameObject::Create("mob");
  target.transform().set_position(Vector3(4, 0, 0));
  bolt.set_endObject(&target);
  bolt.set_endPosition(Vector3(1, 1, 1));
  // A living end object wins over the fixed end position; once it is destroyed the bolt falls back
  // to that position.
  EXPECT_EQ(bolt.EndPoint(), Vector3(4, 0, 0));
  Current().world().DestroyImmediate(target);
  EXPECT_EQ(bolt.EndPoint(), Vector3(1, 1, 1));
}

TEST_F(EffectsFixture, CameraShakeSettlesWhereTheCameraRests) {
  auto& camera = GameObject::Create("camera");
  camera.transform().set_localPosition(Vector3(0, 10, -5));
  auto& shake = camera.AddComponent<CameraShake>();
  shake.Shake(0.3f, 0.5f);
  world.Step();
  EXPECT_TRUE(shake.isShaking());
  EXPECT_GT(glm::length(shake.offset()), 0.0f);
  EXPECT_LE(glm::length(camera.transform().localPosition() - Vector3(0, 10, -5)), 0.5f * 1.75f);
  world.RunFor(0.4);
  EXPECT_FALSE(shake.isShaking());
  // Compared exactly: the shake must put the resting position back, not leave a remainder of its
  // offsets.
  EXPECT_EQ(camera.transform().localPosition(), Vector3(0, 10, -5));
}

}  // namespace
