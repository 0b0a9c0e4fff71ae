/*
 * Runs the mobs' condition tasks one at a time, each as the only node of a small behaviour tree.
 * OneTask wraps a task's JSON node with the variables it may bind, and MobTaskWorld loads the
 * result, holds the mob and returns the tree's status at each Tick. A test sets up what the task
 * looks at, such as a target, a perk, a room or the game mode, then ticks and compares the status.
 * Shared variables are set after Load, because the loaded JSON declares them. Tests that tick more
 * than once check what a task remembers between evaluations.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/grid/Cell.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobType.h"
#include "src/mobs/AgroController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "src/skills/projectiles/CastProjectileSkill.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using mobai_tests::MobTaskWorld;

// A tree that runs one task: its node, with the target, point and numbers it may bind.
std::string OneTask(const std::string& node) {
  // The node is pasted in as it stands, so it must be valid JSON by itself, and it reaches a
  // variable by {"shared": name}. "target" and "point" start without a value; "isRun" starts true.
  // Unlike trees that set restartWhenComplete to false, this one leaves it out, and tests that
  // tick repeatedly count on the task being evaluated anew each time.
  return R"({"variables": [{"name": "target", "type": "Object"}, {"name": "point", "type": "Vector3"},
                          {"name": "isRun", "type": "Bool", "value": true}],
             "root": )" + node + "}";
}

// The three tasks treat their limits differently: InRange excludes its range, IsNearPoint includes
// its distance, and IsSkillInRange excludes the minimum but includes the maximum. With 2 and 5 as
// limits, 2.0 fails and 5.0 passes for the skill, while 5.0 fails for InRange. Both numbers are
// exact in a float, so the edge cases do compare equal values.
TEST(MobConditions, RangeEdgesHoldWhereEachTaskSaysTheyDo) {
  struct Case {
    const char* what;
    std::string node;
    float distance;
    TaskStatus expected;
  };
  const std::string inRange = R"({"task": "InRange", "target": {"shared": "target"}, "range": 5})";
  const std::string nearPoint = R"({"task": "IsNearPoint", "point": {"shared": "point"}, "distance": 5})";
  const std::string skill =
      R"({"task": "IsSkillInRange", "target": {"shared": "target"}, "skillMinDistance": 2, "skillMaxDistance": 5})";
  const Case cases[] = {
      {"InRange just inside", inRange, 4.99f, TaskStatus::Success},
      {"InRange at the range", inRange, 5.0f, TaskStatus::Failure},
      {"IsNearPoint at the distance", nearPoint, 5.0f, TaskStatus::Success},
      {"IsNearPoint beyond", nearPoint, 5.01f, TaskStatus::Failure},
      {"IsSkillInRange at the minimum", skill, 2.0f, TaskStatus::Failure},
      {"IsSkillInRange between", skill, 3.0f, TaskStatus::Success},
      {"IsSkillInRange at the maximum", skill, 5.0f, TaskStatus::Success},
      {"IsSkillInRange beyond", skill, 5.01f, TaskStatus::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MobTaskWorld w;
    w.Load(OneTask(c.node));
    engine::GameObject& target = engine::GameObject::Create("target");
    // The mob stands at the origin, so an offset along one axis is the distance itself, with no
    // rounding from a square root of mixed terms.
    target.transform().set_position(Vector3(0, 0, c.distance));
    w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&target));
    // Target and point get the same position, so one loop serves the nodes that bind either of
    // them.
    w.tree().SetVariableValue("point", Vector3(0, 0, c.distance));
    EXPECT_EQ(w.Tick(), c.expected);
  }
}

// A missing target counts as dead but not as visible or in range, so a tree may use IsTargetDead
// to leave a fight whose target is gone without testing for emptiness first.
TEST(MobConditions, AnEmptyTargetFailsTheTestsAndSatisfiesTheEmptinessOnes) {
  struct Case {
    const char* task;
    TaskStatus expected;
  };
  for (const Case& c : {Case{"InRange", TaskStatus::Failure}, Case{"IsSkillInRange", TaskStatus::Failure},
                        Case{"IsTargetVisible", TaskStatus::Failure}, Case{"IsTargetDead", TaskStatus::Success},
                        Case{"IsNoTarget", TaskStatus::Success}, Case{"IsTargetNull", TaskStatus::Success}}) {
    SCOPED_TRACE(c.task);
    MobTaskWorld w;
    w.Load(OneTask(std::string(R"({"task": ")") + c.task + R"(", "target": {"shared": "target"}})"));
    EXPECT_EQ(w.Tick(), c.expected);
  }
}

// Success here means free of fear: feared and horror each turn the result to Failure, while taunt,
// also a perk put on the mob, leaves it alone.
TEST(MobConditions, IsFearedSucceedsOnlyWhileTheMobIsNotFrightened) {
  struct Case {
    const char* what;
    player::PerkType perk;
    TaskStatus expected;
  };
  for (const Case& c : {Case{"feared", player::PerkType::feared, TaskStatus::Failure},
                        Case{"horrified", player::PerkType::horror, TaskStatus::Failure},
                        Case{"taunted", player::PerkType::taunt, TaskStatus::Success}}) {
    SCOPED_TRACE(c.what);
    MobTaskWorld w;
    auto& perks = w.mob().AddComponent<player::PlayerPerks>();
    w.Load(OneTask(R"({"task": "IsFeared"})"));
    // The tick before the perk gives the baseline, so a Failure afterwards can only come from the
    // perk.
    EXPECT_EQ(w.Tick(), TaskStatus::Success);
    perks.AddPerk(c.perk, 1, true);
    EXPECT_EQ(w.Tick(), c.expected);
  }
}

TEST(MobConditions, IsSurvivalModeFailsInSurvivalModeToo) {
  MobTaskWorld w;
  run::GameModeController::set_gameMode(run::GameModeType::survival);
  w.Load(OneTask(R"({"task": "IsSurvivalMode"})"));
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
}

TEST(MobConditions, DamagedEventSucceedsOncePerBurstOfHits) {
  MobTaskWorld w;
  auto& agro = w.mob().AddComponent<mobs::AgroController>();
  w.Load(OneTask(R"({"task": "DamagedEvent"})"));
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
  // Three hits between two ticks must leave one pending success, not three: the next tick uses it
  // up and the one after fails again.
  for (int i = 0; i < 3; ++i) agro.onAgroAfterDamage.Emit();
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
}

TEST(MobConditions, IsRunOnPlaceCallsAStandingRunnerStuckOnceASecondAndAMovingOneNever) {
  struct Case {
    const char* what;
    float stepPerFrame;
    int successes;
  };
  for (const Case& c : {Case{"standing", 0.0f, 2}, Case{"walking", 0.05f, 0}}) {
    SCOPED_TRACE(c.what);
    MobTaskWorld w;
    w.Load(OneTask(R"({"task": "IsRunOnPlace", "isRun": {"shared": "isRun"}})"));
    int successes = 0;
    int firstSuccessFrame = 0;
    for (int frame = 1; frame <= 150; ++frame) {  // 2.5 s
      // The mob is moved before the tick, so a walking mob has changed its position at each
      // evaluation; 0.05 a frame is 3 units a second.
      w.mob().transform().set_position(w.mob().transform().position() + Vector3(c.stepPerFrame, 0, 0));
      // The count rises only on a success, and the frame is kept only for the first. Over 150
      // frames a standing mob can complete two whole seconds, near frames 60 and 120; a third
      // would need about 180.
      if (w.Tick() == TaskStatus::Success && ++successes == 1) firstSuccessFrame = frame;
    }
    EXPECT_EQ(successes, c.successes);
    // The walking case has no success and leaves the frame at 0, so the check on the first full
    // second applies only to the standing one.
    if (successes > 0) EXPECT_GE(firstSuccessFrame, 60);
  }
}

TEST(MobConditions, IsInAgroRangePicksTheNearestHeroAndDropsItOutsideTheRangeOfTheStart) {
  struct Case {
    const char* what;
    float heroDistance;
    TaskStatus expected;
    bool keepsTarget;
  };
  for (const Case& c : {Case{"within", 10.0f, TaskStatus::Success, true}, Case{"out of range", 30.0f, TaskStatus::Failure, false}}) {
    SCOPED_TRACE(c.what);
    MobTaskWorld w;
    engine::GameObject& hero = w.Hero(Vector3(c.heroDistance, 0, 0));
    // A second hero 5 units farther is also within 25 in the first case (10 and 15), so the task
    // has to choose the nearer; in the other case both are outside (30 and 35).
    w.Hero(Vector3(c.heroDistance + 5, 0, 0));
    w.Load(OneTask(R"({"task": "IsInAgroRange", "target": {"shared": "target"}, "range": 25})"));
    EXPECT_EQ(w.Tick(), c.expected);
    // The pointer tells whether the variable exists, the Ref inside whether it holds a hero. A
    // dropped target leaves the variable in place with an empty Ref, hence the two separate
    // checks.
    const auto* target = w.tree().variables().GetValue<engine::Ref<engine::GameObject>>("target");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->get(), c.keepsTarget ? &hero : nullptr);
  }
}

TEST(MobConditions, IsInPursuitRangeMeasuresFromTheStartAndLetsBossArenaElitesAndSurvivalChaseOn) {
  struct Case {
    const char* what;
    float distance;  // of the mob from where it started
    bool noTargets;
    bool eliteOnBoss;
    run::GameModeType mode;
    TaskStatus expected;
  };
  // The limit itself is outside: with a range of 10, 9.99 passes and 10 fails. Survival stretches
  // it a thousandfold to 10 * 1000 = 10000, again excluded, so 9990 passes. Having no targets
  // fails even 1 unit from the start, and the elite on a boss arena passes at five times the
  // range.
  const Case cases[] = {
      {"just inside", 9.99f, false, false, run::GameModeType::adventure, TaskStatus::Success},
      {"at the range", 10.0f, false, false, run::GameModeType::adventure, TaskStatus::Failure},
      {"no targets left", 1.0f, true, false, run::GameModeType::adventure, TaskStatus::Failure},
      {"an elite on a boss arena", 50.0f, false, true, run::GameModeType::adventure, TaskStatus::Success},
      {"survival: a thousand ranges", 9990.0f, false, false, run::GameModeType::survival, TaskStatus::Success},
      {"survival: beyond them", 10000.0f, false, false, run::GameModeType::survival, TaskStatus::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MobTaskWorld w;
    run::GameModeController::set_gameMode(c.mode);  // the world's own, gone with it
    w.Load(OneTask(std::string(R"({"task": "IsInPursuitRange", "range": 10, "isNoTargets": )") +
                   (c.noTargets ? "true" : "false") + "}"));
    // Never created over the network, it started at the origin and has no area.
    auto& controller = w.mob().AddComponent<mobs::MobController>();
    controller.SetIsNavMeshEnable(false);
    // Type and arena are set together, so this case vouches for the pair, not for either alone.
    if (c.eliteOnBoss) {
      controller.SetType(mobs::MobType::elite);
      controller.SetOnBoss();
    }
    w.mob().transform().set_position(Vector3(c.distance, 0, 0));
    EXPECT_EQ(w.Tick(), c.expected);
  }
}

// The comparison is strict: with a maximum of 3, three added mobs fail and four succeed.
TEST(MobConditions, IsMaximumMobsInRoomNeedsTheEnteredRoomToHaveHadMoreThanTheMaximum) {
  struct Case {
    int added;
    TaskStatus expected;
  };
  for (const Case& c : {Case{3, TaskStatus::Failure}, Case{4, TaskStatus::Success}}) {
    SCOPED_TRACE(c.added);
    MobTaskWorld w;
    w.Load(OneTask(R"({"task": "IsMaximumMobsInRoom", "maxMobsCount": 3})"));
    EXPECT_EQ(w.Tick(), TaskStatus::Failure) << "no room entered yet";
    auto& rooms = engine::GameObject::Create("Rooms").AddComponent<dungeon::RoomsController>();
    auto& placer = engine::GameObject::Create("Room").AddComponent<dungeon::RoomPlacer>();
    engine::grid::Cell cell;
    cell.id = 7;
    rooms.SetAllCells({cell});
    // The placer is registered under the id of the same cell the event carries, and its mobs are
    // counted before the event goes out, so the entered room leads to a filled placer. The id's
    // value is arbitrary as long as both agree.
    rooms.AddRoom(cell.id, &placer);
    placer.AddMobCount(c.added);
    dungeon::RoomEnterdEventArgs entered{cell};
    core::GlobalEventManager::Get().GetEvent<dungeon::RoomEnterdEvent>().Publish(&entered);
    EXPECT_EQ(w.Tick(), c.expected);
  }
}

TEST(MobConditions, IsOwnerTargetChangeFailsWithoutTheHerosSkillAndWhileBothAimAlike) {
  MobTaskWorld w;
  engine::GameObject& hero = w.Hero(Vector3(0, 0, 5));
  run::GameManager::Get().SetPlayer(hero);
  w.Load(OneTask(R"({"task": "IsOwnerTargetChange", "target": {"shared": "target"}})"));
  EXPECT_EQ(w.Tick(), TaskStatus::Failure) << "the hero has no projectile skill";
  // The skill arrives after the tree was loaded and already ticked once, so the task must notice
  // it later rather than settle on its absence.
  hero.AddComponent<skills::CastProjectileSkill>();
  engine::GameObject& mob = engine::GameObject::Create("aimedMob");
  w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&mob));
  // The skill has aimed at nothing yet, the tree at a mob: they differ.
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  // An empty Ref matches a skill that has aimed at nothing, so the result returns to Failure; two
  // empty aims count as alike.
  w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>());
  EXPECT_EQ(w.Tick(), TaskStatus::Failure) << "both aim at nothing";
}

}  // namespace

namespace {

// A branch keyed to it runs once per wake: the first evaluation fails, later ones succeed, and a
// tree woken again starts over.
TEST(MobConditions, IsMinesSetFailsOnceAfterEachWake) {
  MobTaskWorld w;
  w.Load(OneTask(R"({"task": "IsMinesSet"})"));
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  // Disabling and enabling restarts the task's memory without a new Load, so the next evaluation
  // fails as the very first did.
  w.tree().DisableTree();
  w.tree().EnableTree();
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
}

// The zombie gate opens once per loaded tree: a fresh load fails its first evaluation again.
TEST(MobConditions, IsZombiesSpawnedFailsOnlyTheFirstTimeAfterEachLoad) {
  MobTaskWorld w;
  // Both loads go into the same world and mob, so a second first-time Failure shows that the
  // memory belongs to the loaded tree and not to the mob or to the task's type.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    w.Load(OneTask(R"({"task": "IsZombiesSpawned"})"));
    EXPECT_EQ(w.Tick(), TaskStatus::Failure);
    EXPECT_EQ(w.Tick(), TaskStatus::Success);
    EXPECT_EQ(w.Tick(), TaskStatus::Success);
  }
}

}  // namespace
