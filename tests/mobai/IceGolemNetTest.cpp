/*
 * Checks how a boss golem's model, animator and two shadows change while it rises and when it
 * dies, on two clients. Each test spawns the golem, starts the appearance on client 0 alone and
 * lets the world run, so what client 1 shows has come over the network. PoseOf samples the three
 * states at chosen moments, which makes the sums of the RunFor times the real content of the
 * tests. The second test depends on the first one's timing: it must look later than the moment at
 * which an undisturbed rise has shown its shadows.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/appear/IceGolemAnimation.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobFightNet.h"

namespace ice_golem_tests {
namespace {

void RegisterGolem(engine::TemplateRegistry& templates) {
  templates.Register("IceGolem", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Mob);
    auto& animator = go.AddComponent<engine::Animator>();
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
    auto& health = go.AddComponent<player::MobHealth>();
    health.SetBoss(true);
    health.SetDeathLooks({"", "", true, 30});  // the corpse stays through the checks
    engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
    body.AddComponent<engine::MeshShape>();
    engine::GameObject& shadow1 = engine::GameObject::Create("Shadow1", &go.transform());
    engine::GameObject& shadow2 = engine::GameObject::Create("Shadow2", &go.transform());
    // The animation gets the very objects that PoseOf later finds by name, so the child names here
    // and there have to agree.
    go.AddComponent<mobskills::IceGolemAnimation>().Set({&body, &animator, &shadow1, &shadow2});
  });
}

class IceGolem : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override { Gather(&RegisterGolem); }

  struct Pose {
    bool model;
    bool animator;
    // True when both shadows are active; one hidden shadow is enough to make it false.
    bool shadows;
  };
  // The three states are read in one visit to client i, so they belong to the same moment.
  Pose PoseOf(int i, std::int32_t golem) {
    return f.In(i, [&] {
      engine::Transform& t = Mob(i, golem)->transform();
      return Pose{t.Find("Body")->gameObject().activeSelf(), Mob(i, golem)->GetComponent<engine::Animator>()->enabled(),
                  t.Find("Shadow1")->gameObject().activeSelf() && t.Find("Shadow2")->gameObject().activeSelf()};
    });
  }
  void Appear(std::int32_t golem) {
    f.In(0, [&] { Mob(0, golem)->BossAppear(0); });
  }
};

// From the boss's appearance: animator on while it rises, then off with the shadows shown, on both.
TEST_F(IceGolem, TheGolemRisesWithItsAnimatorThenStandsWithItsShadowsOnBothClients) {
  const std::int32_t golem = Spawn("IceGolem");
  Appear(golem);
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) {
    const Pose pose = PoseOf(i, golem);
    EXPECT_TRUE(pose.model) << i;
    EXPECT_TRUE(pose.animator) << i;
    EXPECT_FALSE(pose.shadows) << i;
  }
  // 4.5 s after the appearance began, by which time the rise must be over.
  f.world.RunFor(3.5);
  for (int i = 0; i < 2; ++i) {
    const Pose pose = PoseOf(i, golem);
    EXPECT_FALSE(pose.animator) << i;
    EXPECT_TRUE(pose.shadows) << i;
  }
}

// A death within the rise stops it: the death sequence ends with the animator off and no shadows,
// and the rise's end never brings them back.
TEST_F(IceGolem, ADeathDuringTheRiseLeavesTheGolemWithoutShadows) {
  const std::int32_t golem = Spawn("IceGolem");
  Appear(golem);
  f.world.RunFor(1.0);
  // Killed 1 s into the rise, when the first test still finds the animator on.
  f.In(0, [&] { On<player::MobHealth>(0, golem)->KillMob(engine::Vector3(0)); });
  f.world.RunFor(1.0);
  // At 2 s the animator is still on, now for the death sequence, so stopping the rise must not
  // switch it off at once.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(PoseOf(i, golem).animator) << i;
  // This brings the clock to 6 s, past the 4.5 s at which the first test sees the shadows, so a
  // rise that had merely been delayed would show up here.
  f.world.RunFor(4.0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Pose pose = PoseOf(i, golem);
    EXPECT_TRUE(pose.model);
    EXPECT_FALSE(pose.animator);
    EXPECT_FALSE(pose.shadows);
  }
}

}  // namespace
}  // namespace ice_golem_tests
