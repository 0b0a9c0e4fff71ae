/*
 * Checks when, where and at what level elites appear in time mode. A test places areas, publishes
 * the panel's closing event to start the spawner, then runs game time and counts the spawn events
 * collected in spawned. The checks just before and just after 60 seconds pin down the cooldown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/timemode/TimeModeElitesSpawner.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/ui/JihnInteractEvents.h"
#include "tests/timemode/TimeModeLevelFixture.h"

namespace {

// The level fixture is a base class, so its world and context exist before these members and
// outlast the subscriptions.
class TimeModeElites : public ::testing::Test, public testing_support::TimeModeLevelFixture {
 protected:
  void SetUp() override {
    spawner = &engine::GameObject::Create("Elites").AddComponent<modes::TimeModeElitesSpawner>();
    subs.Add<modes::OnTimeModeEliteSpawnEvent>(this, &TimeModeElites::OnSpawn);
  }
  void OnSpawn(engine::GameObject* const& elite) { spawned.emplace_back(elite); }
  void OpenFirstPanel() { core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>().Publish(-1); }
  // The registry forgets a dead elite once it is gone from the level.
  void KillLast() {
    spawned.back()->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0));
    // The assertion leaves KillLast but not the calling test, which goes on after a failure here.
    ASSERT_TRUE(world.RunUntil([] { return mobs::RoomMobsManager::Get().GetElitesCount() == 0; }, 30.0));
  }
  float DistanceOfLast() { return glm::distance(spawned.back()->transform().position(), hero().transform().position()); }

  modes::TimeModeElitesSpawner* spawner = nullptr;
  std::vector<engine::Ref<engine::GameObject>> spawned;
  core::Subscriptions subs;
};

// Areas at 10, 25, 35 and 45 from the hero; the defaults ask 20, then 30, then 40, then 50 away.
TEST_F(TimeModeElites, OneEliteAtATimeFromEverFartherAreasOnTheCooldown) {
  for (const float x : {10.0f, 25.0f, 35.0f, 45.0f}) AddAreaAt(engine::Vector3(x, 0, 0));
  // Twice the cooldown passes with no panel closed, which shows that the timer has not started.
  world.RunFor(120.0);
  EXPECT_TRUE(spawned.empty()) << "nothing before the first panel closes";
  OpenFirstPanel();
  OpenFirstPanel();
  // The spawn has to fall between 59.5 and 60.5 seconds after the panel closes.
  world.RunFor(59.5);
  EXPECT_TRUE(spawned.empty());
  world.RunFor(1.0);
  ASSERT_EQ(spawned.size(), 1u) << "a second panel must not start a second routine";
  // The areas at 25, 35 and 45 are all at least 20 away, and the nearest of them is expected.
  EXPECT_NEAR(DistanceOfLast(), 25.0f, 2.5f);
  // The fixture's map lists the elite levels 3 and 5, taken in spawn order.
  EXPECT_EQ(spawned.back()->GetComponent<mobs::MobController>()->currlevel(), 3);

  world.RunFor(300.0);
  EXPECT_EQ(spawned.size(), 1u) << "a living elite holds back the next";
  KillLast();
  world.RunFor(59.5);
  EXPECT_EQ(spawned.size(), 1u) << "the cooldown runs only once no elite lives";
  world.RunFor(1.0);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_NEAR(DistanceOfLast(), 35.0f, 2.5f) << "the second needs 30 units";
  EXPECT_EQ(spawned.back()->GetComponent<mobs::MobController>()->currlevel(), 5);

  KillLast();
  world.RunFor(60.5);
  ASSERT_EQ(spawned.size(), 3u);
  EXPECT_NEAR(DistanceOfLast(), 45.0f, 2.5f) << "the third needs 40 units";
  EXPECT_EQ(spawner->spawnsCount(), 3);

  KillLast();
  // Long enough for three more cooldowns of 60 seconds, with the farthest area at 45.
  world.RunFor(200.0);
  EXPECT_EQ(spawned.size(), 3u) << "no area stands 50 away: those rounds spawn nothing";
  EXPECT_EQ(spawner->spawnsCount(), 3);
}

TEST_F(TimeModeElites, ADeadHeroStandsTheCooldown) {
  // At 30 the area meets the first distance of 20, so distance is not what holds the elite back.
  AddAreaAt(engine::Vector3(30, 0, 0));
  OpenFirstPanel();
  // Half the cooldown has passed when the hero dies, and the 120 seconds that follow would more
  // than finish it.
  world.RunFor(30.0);
  auto& health = *hero().GetComponent<player::PlayerHealth>();
  health.PureDamage(100000, -1, nullptr, engine::Vector3(0), false);
  ASSERT_TRUE(health.isDead());
  world.RunFor(120.0);
  EXPECT_TRUE(spawned.empty());
}

TEST_F(TimeModeElites, WithoutElitesNothingSpawns) {
  AddAreaAt(engine::Vector3(30, 0, 0));
  // Replaces the fixture's one elite with an empty list.
  controller().SetElites({});
  OpenFirstPanel();
  world.RunFor(200.0);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(spawner->spawnsCount(), 0);
}

}  // namespace
