#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "src/mobai/meteor/CastMeteorRain.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;

// Where the rain aims: with every hero down, still at the first registered one; with one standing,
// at that one; each point led along the hero's forward axis by its speed × preemptiveCoef.
TEST(MeteorAim, TheRainAimsAtALivingHeroElseAtTheFirst) {
  struct Case {
    const char* name;
    bool firstDead;
    bool secondDead;
    int aimed;  // index of the hero aimed at
  };
  const Case cases[] = {{"AllDown", true, true, 0}, {"OnlyTheSecondStands", true, false, 1}, {"OnlyTheFirstStands", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mobai_tests::MobTaskWorld world;
    world.Load(R"({"variables": [], "root": {"task": "CastMeteorRain", "meteorsCount": 0, "preemptiveCoef": 0.5}})");
    engine::GameObject* heroes[] = {&world.Hero(Vector3(1, 0, 0)), &world.Hero(Vector3(5, 0, 2))};
    heroes[0]->GetComponent<player::PlayerHealth>()->SetPauseMarks(false, c.firstDead);
    heroes[1]->GetComponent<player::PlayerHealth>()->SetPauseMarks(false, c.secondDead);
    heroes[1]->transform().set_rotation(engine::Quaternion(0, 0, 1, 0));
    heroes[0]->GetComponent<player::PlayerParams>()->speed.baseValue = 4;
    heroes[1]->GetComponent<player::PlayerParams>()->speed.baseValue = 6;
    auto* rain = dynamic_cast<mobai::CastMeteorRain*>(world.tree().root());
    ASSERT_NE(rain, nullptr);
    const engine::GameObject& target = *heroes[c.aimed];
    const float speed = target.GetComponent<player::PlayerParams>()->speed.GetValue();
    const Vector3 expected = target.transform().position() + target.transform().forward() * speed * 0.5f;
    const Vector3 aim = rain->AimPoint();
    EXPECT_NEAR(aim.x, expected.x, 1e-4f);
    EXPECT_NEAR(aim.z, expected.z, 1e-4f);
  }
}

}  // namespace
