/*
 * Decides when the master's hero counts as being in battle, measured in game time against one mob.
 * Each test places the mob, puts the hero at the origin and announces it last, since the
 * announcement is what starts the periodic check. Time is then moved on with Wait and RunUntil,
 * and the flag is read on client 0, where the combat state lives. One suite covers entering
 * battle, the other how long leaving takes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PlayersCombatState.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using run::PlayersCombatState;

// The master's run scene with its combat state, a mob placed round the master's own hero.
class CombatStateWorld : public CombatFixture {
 protected:
  // The mob's id is kept instead of a pointer, so each later step looks the object up again on
  // client 0.
  void SetUp() override {
    In(0, [] { engine::GameObject::Create("PlayersCombatState").AddComponent<PlayersCombatState>(); });
    mob_ = SpawnSceneObject("Mob");
  }

  // The hero stands at the origin, so the x coordinate is the whole distance between the two.
  void PlaceMob(float distance) {
    In(0, [&] { On<player::MobHealth>(0, mob_)->transform().set_position(engine::Vector3(distance, 0, 0)); });
  }
  // The hero at the origin.
  void CreateHero() {
    SpawnHero(0, 100);
    In(0, [] { run::GameManager::Get().GetCurrentPlayer()->transform().set_position(engine::Vector3(0)); });
  }
  // The run flow's announcement of the hero, which starts the checks.
  void AnnounceHero() {
    In(0, [] {
      core::PlayerCreateEventArgs created(run::GameManager::Get().GetCurrentPlayer(), true);
      core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&created);
    });
  }
  bool InBattle() {
    return In(0, [] { return PlayersCombatState::Get()->IsCurrecntPlayerInBattle(); });
  }

  std::int32_t mob_ = 0;
};

struct NearMobCase {
  const char* name;
  float distance;
  bool dead;
  bool inBattle;
};

class CombatStateNearMob : public CombatStateWorld, public ::testing::WithParamInterface<NearMobCase> {};

TEST_P(CombatStateNearMob, OnlyALivingMobCloserThanFortyUnitsPutsTheHeroInBattleAfterOneSecond) {
  const NearMobCase& c = GetParam();
  PlaceMob(c.distance);
  CreateHero();
  // At 5 units the distance alone would put the hero in battle, so this row fails unless the check
  // looks at isDead as well.
  if (c.dead) {
    In(0, [&] {
      On<player::MobHealth>(0, mob_)->KillMob(engine::Vector3(0));
      // Still listed: the check itself must pass it over.
      const auto listed = mobs::RoomMobsManager::Get().GetMobHealths();
      ASSERT_EQ(listed.size(), 1u);
      ASSERT_TRUE(listed.front()->isDead());
    });
  }
  AnnounceHero();
  Wait(0.9);
  EXPECT_FALSE(InBattle()) << "seen only at the end of the check's second";
  // A row that expects battle must turn true between 0.9 and 1.1 s after the announcement. The
  // other rows are watched for 3 s, until 3.9 s, so that later checks are covered as well as the
  // first.
  EXPECT_EQ(room.RunUntil([&] { return InBattle(); }, c.inBattle ? 0.2 : 3.0), c.inBattle);
}

// 39.9 and 40.0 stand on either side of the limit: exactly forty units is already out of battle.
INSTANTIATE_TEST_SUITE_P(Mobs, CombatStateNearMob,
                         ::testing::Values(NearMobCase{"Within", 39.9f, false, true}, NearMobCase{"AtForty", 40.0f, false, false},
                                           NearMobCase{"Dead", 5.0f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class CombatStateLeaving : public CombatStateWorld, public ::testing::WithParamInterface<bool> {};

// Before the tutorial is passed leaving takes one second, as entering does.
TEST_P(CombatStateLeaving, LeavingBattleShowsTwoSecondsAfterTheEmptyCheckOnceTheTutorialIsPassed) {
  const bool tutorialPassed = GetParam();
  const double leaveDelay = tutorialPassed ? PlayersCombatState::kLeaveDelay : PlayersCombatState::kCheckInterval;
  if (tutorialPassed) In(0, [] { backend::TutorialManager::SetAsPassed(); });
  ASSERT_EQ(In(0, [] { return backend::TutorialManager::IsPassed(); }), tutorialPassed);
  PlaceMob(10.0f);
  CreateHero();
  AnnounceHero();
  ASSERT_TRUE(room.RunUntil([&] { return InBattle(); }, 1.2));
  // Halfway to the next check the mob walks off; that check finds none.
  Wait(0.5);
  PlaceMob(100.0f);
  // The next check comes about 0.5 s after the mob moves, and the flag drops leaveDelay later.
  // With a delay of 2 s this waits 0.5 + 2 - 0.1 = 2.4 s, when battle must still show; the 0.2 s
  // window below then spans the expected moment.
  Wait(0.5 + leaveDelay - 0.1);
  EXPECT_TRUE(InBattle());
  EXPECT_TRUE(room.RunUntil([&] { return !InBattle(); }, 0.2));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, CombatStateLeaving, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Passed" : "NotPassed"); });

}  // namespace
}  // namespace player_tests
