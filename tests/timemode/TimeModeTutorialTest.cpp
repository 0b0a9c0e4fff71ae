/*
 * Checks the two hints of the time mode's tutorial: one to move, shown to a hero that stays put,
 * and an arrow for the first elite. The tests feed it by events, by moving the hero and by letting
 * world time pass, then look at whether the two tip objects are active. A stored state decides at
 * the start whether the hints may appear at all.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/modes/timemode/TimeModeTutorial.h"
#include "tests/timemode/TimeModeLevelFixture.h"

namespace {

using modes::TimeModeTutorial;

class TimeModeTutorialHints : public ::testing::Test, public testing_support::TimeModeLevelFixture {
 protected:
  // The state is stored before the component exists and the tips are handed over before the world
  // steps, so the tutorial's first step finds both.
  void Arm(int storedState) {
    backend::NetworkPrefs::SetInt(TimeModeTutorial::kStateKey, storedState);
    startTip = &engine::GameObject::Create("startTip");
    arrowTip = &engine::GameObject::Create("arrowTip");
    tutorial = &engine::GameObject::Create("Tutorial").AddComponent<TimeModeTutorial>();
    tutorial->SetTips(startTip, arrowTip);
    world.Step();
  }
  void GirlDone() { core::GlobalEventManager::Get().GetEvent<dungeon::OnGirlInteractFinishEvent>().Publish(); }
  void EliteAt(engine::GameObject& elite) {
    core::GlobalEventManager::Get().GetEvent<modes::OnTimeModeEliteSpawnEvent>().Publish(&elite);
  }

  engine::GameObject* startTip = nullptr;
  engine::GameObject* arrowTip = nullptr;
  TimeModeTutorial* tutorial = nullptr;
};

TEST_F(TimeModeTutorialHints, AStillHeroGetsTheMovementHintUntilItsFirstFight) {
  Arm(0);
  EXPECT_EQ(backend::NetworkPrefs::GetInt(TimeModeTutorial::kStateKey, 0), 1) << "written at once";
  EXPECT_FALSE(startTip->activeSelf());
  GirlDone();
  world.RunFor(4.5);
  // At 4.5 s the hero moves 5 units, less than the 8 that count as walking off. The checks then
  // fall at 4.9 s and 5.2 s, on either side of the 5 s limit.
  hero().transform().set_position(engine::Vector3(5, 0, 0));
  world.RunFor(0.4);
  EXPECT_FALSE(startTip->activeSelf());
  world.RunFor(0.3);
  EXPECT_TRUE(startTip->activeSelf()) << "5 s without moving 8 units";
  world.RunFor(5.0);
  EXPECT_TRUE(startTip->activeSelf());
  MobAt(kElite, engine::Vector3(10, 0, 0));
  world.RunFor(3.1);
  EXPECT_FALSE(startTip->activeSelf()) << "hidden in the first fight";
}

TEST_F(TimeModeTutorialHints, AHeroThatWalksOffNeverGetsTheMovementHint) {
  Arm(0);
  GirlDone();
  world.RunFor(2.5);
  // The hero walks off halfway through the 5 s; the 10 s that follow would also reveal a hint that
  // came late.
  hero().transform().set_position(engine::Vector3(0, 0, 8));
  world.RunFor(10.0);
  EXPECT_FALSE(startTip->activeSelf());
}

TEST_F(TimeModeTutorialHints, OnlyTheFirstEliteGetsTheArrowUntilTheHeroComesWithin40) {
  Arm(0);
  engine::GameObject& first = MobAt(kElite, engine::Vector3(60, 0, 0));
  EliteAt(first);
  EXPECT_TRUE(arrowTip->activeSelf());
  world.RunFor(3.0);
  EXPECT_TRUE(arrowTip->activeSelf());
  // 60 - 20 leaves exactly 40 units to the elite, so the limit itself counts as within reach.
  hero().transform().set_position(engine::Vector3(20, 0, 0));
  world.RunFor(1.1);
  EXPECT_FALSE(arrowTip->activeSelf());
  // This elite is 80 units from the hero, so the arrow stays away because it is the second one,
  // not because it is near.
  engine::GameObject& second = MobAt(kElite, engine::Vector3(-60, 0, 0));
  EliteAt(second);
  EXPECT_FALSE(arrowTip->activeSelf());
}

TEST_F(TimeModeTutorialHints, APlayerWhoHadTheTutorialSeesNeitherHint) {
  // 1 is the state the first test finds stored after a new player's start.
  Arm(1);
  GirlDone();
  world.RunFor(7.0);
  EliteAt(MobAt(kElite, engine::Vector3(60, 0, 0)));
  world.Step();
  EXPECT_FALSE(startTip->activeSelf());
  EXPECT_FALSE(arrowTip->activeSelf());
}

}  // namespace
