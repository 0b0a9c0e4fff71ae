/*
 * Drives client 0's skill resource directly and through published damage events, checking its
 * limits, its stepwise refill and what fails to start that refill. Most tests give it small round
 * settings, send a hit with Deal, then let Watch run the room and return the changes seen. The
 * last test takes the long way instead, with a real cast at a spawned mob.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::SkillResource;

class UltimateResource : public SkillFixture {
 protected:
  SkillResource& Resource() { return On<SkillResource>(0); }
  // A hit of 10 by attacker, the hero of that actor.
  void Deal(int actor, const engine::GameObject& attacker) {
    In(0, [&] {
      core::DamageDealEventArgs dealt(10, actor, &attacker);
      core::GlobalEventManager::Get().GetEvent<core::DamageDealEvent>().Publish(&dealt);
    });
  }
  int Owner() { return room.client(0).localPlayer()->actorNumber; }
  // The value and the engine time at each change of it over the given seconds.
  std::vector<std::pair<float, float>> Watch(double seconds) {
    std::vector<std::pair<float, float>> changes;
    float last = In(0, [&] { return Resource().curValue(); });
    const float start = In(0, [&] { return engine::Time::time(); });
    room.RunUntil(
        [&] {
          In(0, [&] {
            if (Resource().curValue() == last) return;
            last = Resource().curValue();
            changes.emplace_back(engine::Time::time() - start, last);
          });
          return false;
        },
        seconds);
    return changes;
  }
};

TEST_F(UltimateResource, TheValueStaysBetweenNothingAndTheMaximum) {
  In(0, [&] {
    Resource().set_curValue(-5);
    EXPECT_EQ(Resource().curValue(), 0);
    Resource().set_curValue(1000);
    EXPECT_EQ(Resource().curValue(), Resource().maxValue());
    Resource().set_curValue(10);
    // 10 less 25 would be -15; the reduction stops at 0, as the setter does.
    Resource().ReduceValue(25);
    EXPECT_EQ(Resource().curValue(), 0);
  });
}

TEST_F(UltimateResource, TheOwnersDamageRegeneratesItInStepsUntilTheNoDamageTimeRunsOut) {
  In(0, [&] { Resource().SetValues(0, 100, 1, 10, 3); });
  Deal(Owner(), Hero(0));
  // Six seconds is twice the length of the refill, so a fourth step would show up here. The list
  // expected is 10, 20 and 30 at about 1, 2 and 3 seconds.
  const std::vector<std::pair<float, float>> changes = Watch(6);
  ASSERT_EQ(changes.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(changes[i].first, i + 1, 0.05) << i;
    EXPECT_EQ(changes[i].second, 10.0f * (i + 1)) << i;
  }
  In(0, [&] { EXPECT_FALSE(Resource().isUpdating()); });
}

TEST_F(UltimateResource, AnotherPlayersDamageOrARunningUltimateRegeneratesNothing) {
  In(0, [&] { Resource().SetValues(0, 100, 1, 10, 3); });
  const engine::GameObject* otherHero = In(0, [] { return &engine::GameObject::Create("OtherHero"); });
  Deal(room.client(1).localPlayer()->actorNumber, *otherHero);
  // The foreign hit comes before this flag and the own hit after it, so each is refused for its
  // own reason. One watch covers both, since its 2 seconds outlast the 1 second to a first step.
  In(0, [&] { Resource().SetUltIsActive(true); });
  Deal(Owner(), Hero(0));
  EXPECT_TRUE(Watch(2).empty());
  In(0, [&] { EXPECT_FALSE(Resource().isUpdating()); });
}

TEST_F(UltimateResource, TheHerosOwnHitsFillIt) {
  SpawnMob(engine::Vector3(0, 0, 8));
  In(0, [&] { On<skills::SkillController>(0).UseSkill(skills::SkillController::mainSlotId); });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return Resource().curValue() > 0; }); }));
}

}  // namespace
}  // namespace player_tests
