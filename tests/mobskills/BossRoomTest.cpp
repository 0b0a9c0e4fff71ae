/*
 * Plays boss arenas from start to finish on two clients: choosing the boss, summoning, the fight,
 * its end by kill or by desertion, the cooldown, and what a kill does to quests, worlds, the HUD
 * and the run. The usual path is an arena on both clients, heroes moved into the summon ring, the
 * boss found by view id, damage on both copies, then a wait for the room keys or arena state that
 * mark the end. The Gruk tests repeat this with a configured boss and listen for reward events,
 * while the bar tests drive the boss bar directly without any arena. Time matters throughout, so
 * waits are placed on both sides of a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/camera/Camera.h"
#include "engine/Quat.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/CameraController.h"
#include "src/hud/MessagePanel.h"
#include "src/hud/MessageRow.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/modes/PointsEvents.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsManager.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "engine/ui/Image.h"
#include "src/heroes/AtlasController.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/core/data/BossConfigs.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/QuestController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/SeasonQuestEvents.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/RewardsTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/SpawnBossTriggerChecker.h"
#include "src/core/data/ProgressReward.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/run/GameModeController.h"
#include "src/settings/tutorial/TutorialArrow.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossCooldownText.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossHpBarController.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/FeatureNumbersText.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "tests/mobskills/BossRoomFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/QuestsFixture.h"
#include "tests/support/RandomDraws.h"
#include "tests/support/PanelLayouts.h"

namespace mobskills_tests {
namespace {

using mobskills::BossSpawner;
using progression::SeasonQuestType;

// Arenas are built at the origin by default, so these offsets serve as world positions too.
const engine::Vector3 kSummonPoint(mobskills::BossArena::kSummonOffset, 0, 0);
// In the arena, away from its summon point.
const engine::Vector3 kAside(-10.0f, 0, 0);

TEST(FeatureNumbersText, JoinsWithColonsAndSkipsPiecesThatAreNoNumbers) {
  EXPECT_EQ(mobskills::FeatureNumbersText::Join({3, 5, 7}), "3:5:7");
  EXPECT_EQ(mobskills::FeatureNumbersText::Join({}), "");
  const struct {
    const char* text;
    std::vector<int> numbers;
  } cases[] = {{"3:5:7", {3, 5, 7}}, {"", {}}, {"3:x:7", {3, 7}}, {"4:", {4}}, {"12a:-2", {-2}}};
  // A piece counts only if the whole of it is a number: "12a:-2" gives {-2}, not {12, -2}. The
  // empty piece after the colon in "4:" is dropped without a trace, so Parse followed by Join need
  // not give the same text back.
  for (const auto& c : cases) EXPECT_EQ(mobskills::FeatureNumbersText::Parse(c.text), c.numbers) << c.text;
}

class BossRoom : public BossRoomFixture {
 protected:
  // Both clients' arena 1 over two bosses, the choice known on both.
  void TwoClientArena(int number = 1, bool isLastBoss = false) {
    ASSERT_TRUE(Arena(0, number, List(2, 2), engine::Vector3(0), isLastBoss));
    // Client 1's arena reads the master's choice from this key while it is set up, so building it
    // earlier would leave the choice open there.
    ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, BossSpawner::levelBossNumberKey + std::to_string(number)); }));
    ASSERT_TRUE(Arena(1, number, List(2, 2), engine::Vector3(0), isLastBoss));
  }
  // Both heroes stand in the summon point until the master has created the boss.
  void BothHeroesToTheSummonPoint() {
    // Both are spawned outside the ring first. Spawning takes over a second each, and a hero
    // spawned inside would start filling the ring before the other one exists.
    heroes[0] = SpawnHero(0, kAside);
    heroes[1] = SpawnHero(1, kAside);
    MoveHero(0, heroes[0], kSummonPoint);
    MoveHero(1, heroes[1], kSummonPoint);
  }
  // Waits on client 1, the last to learn of the boss, and then takes the id from the master. View
  // ids are the same on both clients, so the result works with either. Returns 0 when no boss
  // came, and callers assert on that before using it.
  std::int32_t SummonWithBothHeroes(int number = 1) {
    BothHeroesToTheSummonPoint();
    EXPECT_TRUE(room.RunUntil([&] { return BossesOf(1, number).size() == 1; }, 5.0));
    const auto bosses = BossesOf(0, number);
    EXPECT_EQ(bosses.size(), 1u);
    return bosses.empty() ? 0 : bosses[0];
  }
  // Deals the blow to each client's own copy, far above any health used here, the configured 1800
  // included. Looks the view up without a check, so the boss must still exist on both clients.
  // Death takes a moment to spread; callers wait for its effect.
  void KillBoss(std::int32_t boss) {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        auto* health = room.client(i).FindView(boss)->GetComponent<player::MobHealth>();
        health->Damage(100000, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      });
    }
  }
  std::string CooldownText(int client, int number = 1) {
    return In(client, [&] {
      return BossSpawner::GetBossSpawner(number)->gameObject().transform().Find("CooldownText")->gameObject()
          .GetComponent<mobskills::BossCooldownText>()->text();
    });
  }

  // View ids, indexed by the client that owns the hero.
  std::int32_t heroes[2] = {0, 0};
};

TEST_F(BossRoom, TwoArenasOfThreeBossesDifferAndALateJoinerReadsTheChoiceAtOnce) {
  // Marks the master as no newbie, so the choice runs over the whole list; List(3) has no newbie
  // bosses anyway.
  In(0, [] { backend::NetworkPrefs::SetInt("IsNotNewbie", 1); });
  for (int number : {1, 2}) ASSERT_TRUE(Arena(0, number, List(3)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, "LevelBossNumber1") && RoomKey(1, "LevelBossNumber2"); }));
  const int first = *RoomKey(1, "LevelBossNumber1")->as<std::int32_t>();
  const int second = *RoomKey(1, "LevelBossNumber2")->as<std::int32_t>();
  // The second arena has to avoid the boss that the first one took. Three bosses for two arenas
  // leave room for that.
  EXPECT_NE(first, second);
  for (int number : {1, 2}) {
    BossSpawner* late = Arena(1, number, List(3));
    ASSERT_TRUE(late);
    // Known in the same call: no waiting for the key.
    EXPECT_EQ(late->bossNumber(), number == 1 ? first : second);
    EXPECT_EQ(late->boss(), ArenaOn(0, number)->boss());
  }
}

TEST_F(BossRoom, ANewbieMasterPicksNewbieBossesAndFallsBackToAllWhenTheyAreTaken) {
  // Two of four are newbie bosses; three arenas take both of them first, then any.
  for (int number : {1, 2, 4}) ASSERT_TRUE(Arena(0, number, List(4, 2)));
  // The accounts have no IsNotNewbie entry, so this master counts as a newbie. Bosses 0 and 1 of
  // the list are the newbie ones, hence the two checks below 2. For the third arena neither is
  // left, and 0 or more simply means that some boss was chosen, as -1 stands for none.
  std::vector<int> chosen;
  for (int number : {1, 2, 4}) chosen.push_back(ArenaOn(0, number)->bossNumber());
  EXPECT_LT(chosen[0], 2);
  EXPECT_LT(chosen[1], 2);
  EXPECT_NE(chosen[0], chosen[1]);
  EXPECT_GE(chosen[2], 0);
}

TEST_F(BossRoom, NumbersWhoseKeysCollideAndListsWithoutASpawnableBossAreRefused) {
  ASSERT_TRUE(Arena(0, 3, List(2)));
  EXPECT_FALSE(Arena(0, 23, List(2)));  // its first elite's key is arena 3's second elite's
  // The same number a second time, with the first arena still registered. The next line tries
  // kMaxNumber itself, which is already out of range.
  EXPECT_FALSE(Arena(0, 3, List(2)));
  EXPECT_FALSE(Arena(0, BossSpawner::kMaxNumber, List(2)));
  core::BossList none = List(2);
  for (auto& boss : none.bosses) boss.canSpawn = false;
  // This arena is built, not refused: having nothing to spawn shows as boss number -1 and as no
  // key written to the room.
  BossSpawner* empty = Arena(0, 5, none);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->bossNumber(), -1);
  EXPECT_EQ(RoomKey(0, "LevelBossNumber5"), nullptr);
}

TEST_F(BossRoom, BothHeroesSummonOneBossForTwoAndTheBarRefillsInTwentyFrames) {
  TwoClientArena();
  BothHeroesToTheSummonPoint();
  for (int i = 0; i < 2; ++i) {
    // Client 1's trigger counts the heroes from the positions it receives, so both clients are
    // asked.
    EXPECT_EQ(In(i, [] { return BossSpawner::GetBossSpawner(1)->GetSpawnTrigger()->playersInside(); }), 2) << i;
  }
  // Full in 2 s from the first arrival: not yet, and then the boss follows.
  Wait(1.0);
  // One second is half of the fill time, and the two heroes together do not shorten it below that.
  EXPECT_TRUE(BossesOf(0, 1).empty());
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 2.0));
  // Leaves time for the arrival to be handled everywhere and for the bar's refill, and catches a
  // second boss if one were summoned: the count must still be one.
  Wait(1.0);
  ASSERT_EQ(BossesOf(0, 1).size(), 1u);
  const std::int32_t boss = BossesOf(0, 1)[0];
  // Read on client 1, as these values travel with the boss's creation and are what a remote client
  // builds its copy from. The order and the types, int, byte, int, byte, are part of that
  // exchange. The last value matches the two heroes who did the summoning.
  const engine::ValueArray data = In(1, [&] { return room.client(1).FindView(boss)->instantiationData(); });
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(*data[0].as<std::int32_t>(), BossSpawner::kFirstViewId + 1);
  EXPECT_EQ(*data[1].as<std::uint8_t>(), 1);
  EXPECT_EQ(*data[2].as<std::int32_t>(), 1);
  EXPECT_EQ(*data[3].as<std::uint8_t>(), 2);
  ASSERT_TRUE(RoomKey(1, "boss_st_1"));
  // The key is true while the arena fights. It stays in the room as false once the fight is over,
  // so later tests read its value and not just its presence.
  EXPECT_TRUE(*RoomKey(1, "boss_st_1")->as<bool>());
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(ArenaOn(i, 1)->IsSpawned()) << i;
    EXPECT_EQ(In(i, [] { return BossSpawner::GetBossSpawner(1)->GetAllHeroes().size(); }), 2u) << i;
    EXPECT_TRUE(In(i, [] { return BossSpawner::IsPlayerOnBoss(); })) << i;
    EXPECT_FLOAT_EQ(Bar(i).alpha(), 1.0f) << i;
    EXPECT_FLOAT_EQ(Bar(i).hpFill(), 1.0f) << i;
    EXPECT_TRUE(Bar(i).isRefillBarEnd()) << i;
  }
}

// A boss objective: the arrow points at the arena's summon ring until the boss is summoned, then hides,
// also once the fight's end has let it show again.
TEST_F(BossRoom, TheObjectiveArrowPointsAtTheSummonRingAndHidesOnceTheBossIsThere) {
  TwoClientArena();
  // Adventure mode is set before the arrow is made. The hero stands 40 away from the arena, so the
  // arrow has somewhere to point. The component sits on the pointer object while the child named
  // Arrow is the part that is shown or hidden, hence the two separate checks at the end.
  settings::TutorialArrow* arrow = In(1, [] {
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    engine::GameObject& walker = engine::GameObject::Create("ArrowHero");
    walker.transform().set_position(engine::Vector3(0, 0, -40));
    engine::GameObject& pointer = engine::GameObject::Create("TutorialArrow", &walker.transform());
    engine::GameObject& shown = engine::GameObject::Create("Arrow", &pointer.transform());
    auto& made = pointer.AddComponent<settings::TutorialArrow>();
    made.Setup({.parent = &walker.transform(), .arrow = &shown.transform(), .experience = nullptr, .hero = &walker});
    return &made;
  });
  Wait(0.1);
  core::ProgressReward kill;
  kill.task.taskType = core::Task::TaskType::killBoss;
  kill.task.bossNumber = 1;
  In(1, [&] { arrow->SetTask(0, &kill); });
  Wait(0.2);
  In(1, [&] {
    EXPECT_TRUE(arrow->isArrowShown());
    // The target is the trigger's object and not the arena's, since the ring is offset from the
    // arena's centre.
    EXPECT_EQ(arrow->target(), &BossSpawner::GetBossSpawner(1)->GetSpawnTrigger()->gameObject());
  });
  SummonWithBothHeroes();
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [] { return BossSpawner::GetBossSpawner(1)->IsSpawned(); }); }, 3.0));
  Wait(1.0);
  // Published by hand while the boss is still alive. The end of a fight makes the arrow as a whole
  // visible again, yet the drawn part must stay hidden because the boss of the task is there.
  In(1, [] { core::GlobalEventManager::Get().GetEvent<mobskills::OnBossFightEndEvent>().Publish(); });
  Wait(0.2);
  EXPECT_TRUE(In(1, [&] { return arrow->isVisible(); }));
  EXPECT_FALSE(In(1, [&] { return arrow->isArrowShown(); }));
}

TEST_F(BossRoom, ATapOnTheSummonRingAtAClientThatIsNotMasterSummonsTheBoss) {
  TwoClientArena();
  heroes[0] = SpawnHero(0, kAside);
  heroes[1] = SpawnHero(1, kAside);
  engine::Camera* camera = In(1, [&] {
    // The checker turns taps into summons and is put on client 1's own hero. The camera it needs
    // is found by its tag, so the tag is set along with a view down onto the ring from 20 above
    // and 10 behind.
    room.client(1).FindView(heroes[1])->gameObject().AddComponent<mobs::SpawnBossTriggerChecker>();
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.set_tag("MainCamera");
    go.transform().set_position(kSummonPoint + engine::Vector3(0, 20, -10));
    go.transform().set_rotation(engine::Quat::LookRotation(kSummonPoint - go.transform().position()));
    return &go.AddComponent<engine::Camera>();
  });
  // Projects a world point onto the screen and puts a beginning touch there for 0.05 s. The
  // touches are cleared afterwards so that the next tap is a new one.
  const auto tap = [&](engine::Vector3 at) {
    In(1, [&] {
      const engine::Vector3 screen = camera->WorldToScreenPoint(at);
      engine::InputState::Get().SetTouches({engine::Touch{0, engine::Vector2(screen.x, screen.y), engine::Vector2(0), engine::TouchPhase::Began}});
    });
    Wait(0.05);
    In(1, [] { engine::InputState::Get().SetTouches({}); });
  };
  // Nobody stands in the ring: only the tap on it counts.
  tap(kAside);
  Wait(1.0);
  // The tap beside the ring had a full second to take effect. Without this check the later boss
  // might be due to any tap at all.
  EXPECT_TRUE(BossesOf(0, 1).empty());
  tap(kSummonPoint);
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 2.0));
  EXPECT_EQ(BossesOf(0, 1).size(), 1u);
}

TEST_F(BossRoom, InSurvivalTheSummonWaitsForEveryPlayerOfTheRoom) {
  // Set before the arenas are built and on both clients, because the number of heroes needed
  // depends on the mode.
  for (int i = 0; i < 2; ++i) In(i, [] { run::GameModeController::set_gameMode(run::GameModeType::survival); });
  TwoClientArena();
  heroes[0] = SpawnHero(0, kAside);
  heroes[1] = SpawnHero(1, kAside);
  MoveHero(0, heroes[0], kSummonPoint);
  // One of two: the ring does not fill.
  Wait(3.0);
  // Three seconds would be enough for the 2 s fill with one hero in the ring, so an empty arena
  // shows that the fill has not run.
  EXPECT_TRUE(BossesOf(0, 1).empty());
  // The second hero completes the room. The 4 s allowed cover a whole fill from zero.
  MoveHero(1, heroes[1], kSummonPoint);
  EXPECT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 4.0));
  for (int i = 0; i < 2; ++i) In(i, [] { run::GameModeController::set_gameMode(run::GameModeType::adventure); });
}

TEST_F(BossRoom, AFightMobWithSetStatsJoinsOnBothAndAStrayMobOfTheArenaGoes) {
  TwoClientArena();
  const std::int32_t boss = SummonWithBothHeroes();
  ASSERT_NE(boss, 0);
  const std::int32_t added = In(0, [] {
    // Passes the mob's own stats, 777 health and 33 power, in place of those from its template.
    // They have to reach client 1 with the mob, which is what the wait below looks for.
    engine::GameObject* mob = BossSpawner::GetBossSpawner(1)->SpawnMob("BossC", kAside, engine::Quaternion(1, 0, 0, 0), 777, 33, 2);
    return mob ? mob->GetComponent<realtime::NetworkView>()->viewID() : 0;
  });
  ASSERT_NE(added, 0);
  ASSERT_TRUE(room.RunUntil([&] {
    return In(1, [&] {
      const realtime::NetworkView* view = room.client(1).FindView(added);
      // The view alone is not enough: the template starts at 100, and the mob counts as complete
      // once the given 777 has replaced it.
      return view && view->GetComponent<player::PlayerParams>()->maxHp.baseValue == 777.0f;
    });
  }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::GameObject& mob = room.client(i).FindView(added)->gameObject();
      EXPECT_FLOAT_EQ(mob.GetComponent<player::PlayerParams>()->skillPower.baseValue, 33.0f) << i;
      // The stat's value, the level's increase on top of the new base.
      const float maxHp = mob.GetComponent<player::PlayerParams>()->maxHp.GetValue();
      EXPECT_GE(maxHp, 777.0f) << i;
      // Current health starts full and is a whole number, so the maximum is cut to an int before
      // comparing. The maximum itself may lie above 777 because of the level.
      EXPECT_EQ(mob.GetComponent<player::MobHealth>()->health(), static_cast<int>(maxHp)) << i;
    });
  }
  In(0, [&] {
    BossSpawner& arena = *BossSpawner::GetBossSpawner(1);
    const std::string name = room.client(0).FindView(added)->gameObject().name();
    // The boss and the added mob make two. The arena's list has BossA and BossB, so BossC matches
    // the added mob alone. A name counts when it is equal in full: one extra space gives 0.
    EXPECT_EQ(arena.GetMobsCount(), 2);
    EXPECT_EQ(arena.GetMobsCount(name), 1);
    EXPECT_EQ(arena.GetMobsCount(name + " "), 0);
    EXPECT_EQ(arena.GetAllNotDeadHeroes().size(), 2u);
    const engine::GameObject* drawn = arena.GetRandomHero();
    const std::vector<engine::GameObject*> alive = arena.GetAllNotDeadHeroes();
    EXPECT_NE(std::find(alive.begin(), alive.end(), drawn), alive.end());
    // Bots wait on the circle of 8 around the summon point.
    const engine::Vector3 point = arena.GetPointForBot();
    EXPECT_NEAR(glm::distance(point, arena.GetSpawnTrigger()->transform().position()), 8.0f, 1e-3f);
    // A fight mob stays; one that came into the arena otherwise goes.
    arena.CheckMobInSpawner(*room.client(0).FindView(added)->GetComponent<player::MobHealth>());
  });
  const std::int32_t stray = In(0, [&] {
    // Created past the arena, with no instantiation data, so nothing ties it to this fight
    // although it stands at the same spot as the mob before.
    return room.client(0).InstantiateSceneObject("BossD", kAside, engine::Quaternion(1, 0, 0, 0), {})
        ->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(stray) != nullptr; }); }));
  In(0, [&] {
    BossSpawner::GetBossSpawner(1)->CheckMobInSpawner(*room.client(0).FindView(stray)->GetComponent<player::MobHealth>());
  });
  // The check kills the stray and does not remove it. This is read on the master right after the
  // call, with no step in between.
  EXPECT_TRUE(In(0, [&] { return room.client(0).FindView(stray)->GetComponent<player::MobHealth>()->isDead(); }));
  // Of a boss kind, its corpse lies while the arena fights.
  Wait(15.0);
  // Fifteen seconds exceed what a boss corpse without a room gets, so both the stray's corpse and
  // the living fight mob must still be there on client 1.
  EXPECT_NE(In(1, [&] { return room.client(1).FindView(stray); }), nullptr);
  EXPECT_NE(In(1, [&] { return room.client(1).FindView(added); }), nullptr);
}

TEST_F(BossRoom, ABossCorpseLiesUntilItsRoomLetsGoThenTwoSecondsAndItsDelay) {
  TwoClientArena();
  const std::int32_t boss = SummonWithBothHeroes();
  ASSERT_NE(boss, 0);
  // A second fight mob keeps the room fighting after the boss falls.
  const std::int32_t guard = In(0, [] {
    // BossC cannot be the summoned boss, which comes from A and B. As long as this mob lives the
    // arena counts as fighting.
    engine::GameObject* mob = BossSpawner::GetBossSpawner(1)->SpawnMob("BossC", kAside, engine::Quaternion(1, 0, 0, 0), 2);
    return mob ? mob->GetComponent<realtime::NetworkView>()->viewID() : 0;
  });
  ASSERT_NE(guard, 0);
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(guard) != nullptr; }); }));
  // This helper and the next are no opposites: with the object on one client only, both are false.
  // Waiting for !present catches the first removal on either client, waiting for gone the last
  // one.
  auto present = [&](std::int32_t id) {
    return In(0, [&] { return room.client(0).FindView(id) != nullptr; }) &&
           In(1, [&] { return room.client(1).FindView(id) != nullptr; });
  };
  auto gone = [&](std::int32_t id) {
    return In(0, [&] { return room.client(0).FindView(id) == nullptr; }) &&
           In(1, [&] { return room.client(1).FindView(id) == nullptr; });
  };
  KillBoss(boss);
  // Past a roomless boss's 10 s and its delay, the corpse still lies on both.
  Wait(13.0);
  // The boss is dead, but the guard keeps the fight open on both clients, and the corpse is bound
  // to the fight and not to the boss's own death.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(ArenaOn(i, 1)->IsSpawned()) << i;
  EXPECT_TRUE(present(boss));
  KillBoss(guard);
  ASSERT_TRUE(room.RunUntil([&] { return !ArenaOn(0, 1)->IsSpawned() && !ArenaOn(1, 1)->IsSpawned(); }));
  // Counted from the end of the fight: on neither client may the corpse go within 3.2 s, and on
  // both it must be gone by 3.2 + 1.0 = 4.2 s. That brackets the 2 s and the delay that follows.
  EXPECT_FALSE(room.RunUntil([&] { return !present(boss); }, 3.2));
  EXPECT_TRUE(room.RunUntil([&] { return gone(boss); }, 1.0));
}

TEST_F(BossRoom, TheKillEndsTheFightOnceAndTheCooldownCountsDownOnBoth) {
  TwoClientArena(2);
  // The handlers keep pointers into this array, so it has to outlive the room steps below. Each
  // client counts for itself.
  int kills[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      int* count = &kills[i];
      core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Subscribe(
          core::EventHandler<int>::Bind(count, [count](const int&) { ++*count; }));
    });
  }
  const std::int32_t boss = SummonWithBothHeroes(2);
  ASSERT_NE(boss, 0);
  Wait(0.5);
  // The clock is read before the blow, so it is a lower bound for the moment of death. The key
  // should then lie between 60 and 63 s after it.
  const double before = room.client(0).time();
  KillBoss(boss);
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, "boss_dth_2") != nullptr; }));
  const double end = *RoomKey(1, "boss_dth_2")->as<double>();
  // The end time and 60 s, as an absolute time: the death itself takes a moment.
  EXPECT_GE(end, before + 60.0);
  EXPECT_LE(end, before + 63.0);
  EXPECT_FALSE(*RoomKey(1, "boss_st_2")->as<bool>());
  // A repeated end call counts nothing again.
  In(0, [&] {
    // Sends the same arena number and start time that the first end call carried, to both clients.
    // One kill must remain one: the counters, the event and the cooldown stay as they are.
    BossSpawner::GetBossSpawner(2)->view()->RPC<&BossSpawner::OpenRoomAndStartCooldown>(realtime::RpcTarget::All, false,
                                                                                         std::int32_t{2}, end - 60.0);
  });
  Wait(2.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(kills[i], 1) << i;
    EXPECT_EQ(In(i, [] { return BossSpawner::GetKilledBossesCount(); }), 1) << i;
    EXPECT_TRUE(ArenaOn(i, 2)->IsOnCD()) << i;
    EXPECT_FALSE(ArenaOn(i, 2)->IsSpawned()) << i;
  }
  // About 2.5 s of the 60 have passed, so the display is at 57. Another 30 s bring client 1's text
  // to 27, and 28.5 s more take the total to 61 s, past the end.
  EXPECT_EQ(CooldownText(0, 2), "00:57");
  Wait(30.0);
  EXPECT_EQ(CooldownText(1, 2), "00:27");
  Wait(28.5);
  for (int i = 0; i < 2; ++i) {
    // At the end the text becomes empty and does not stay at 00:00, while the seconds read 0 and
    // the cooldown flag is off.
    EXPECT_EQ(CooldownText(i, 2), "") << i;
    EXPECT_EQ(ArenaOn(i, 2)->curSeconds(), 0) << i;
    EXPECT_FALSE(ArenaOn(i, 2)->IsOnCD()) << i;
    // The world's first arena 2 kill makes the account no newbie.
    EXPECT_EQ(In(i, [] { return backend::NetworkPrefs::GetInt("IsNotNewbie", 0); }), 1) << i;
  }
}

TEST_F(BossRoom, TheFeedTellsOfTheFightAndTheKillAndTheCameraLeadsTowardTheBoss) {
  TwoClientArena();
  hud::MessagePanel* feed = nullptr;
  hud::CameraController* camera = nullptr;
  // Feed and camera exist on client 0 only, and have to be there before the fight starts, as the
  // feed's first row tells of the start. The offset switch is set through the class and not on
  // this camera, so it is turned off again at the end.
  In(0, [&] {
    feed = &testing_support::InstantiatePanel<hud::MessagePanel>("MessagePanel");
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.AddComponent<engine::Camera>();
    camera = &go.AddComponent<hud::CameraController>();
    hud::CameraController::UseCameraOffsets(true);
  });
  const std::int32_t boss = SummonWithBothHeroes();
  ASSERT_NE(boss, 0);
  In(0, [&] { camera->SetPlayer(&room.client(0).FindView(heroes[0])->gameObject()); });
  // The hero goes to x = -10 with the boss on the positive side, so the camera's lead must have a
  // positive x. Both are at z = 0, which leaves no sideways part.
  MoveHero(0, heroes[0], kAside);
  // One row after the start and two after the kill: both events are told once, and the texts are
  // matched in part because the names around them vary.
  ASSERT_TRUE(room.RunUntil([&] { return feed->rows().size() == 1; }, 1.0));
  EXPECT_NE(feed->rows()[0]->firstTextPart()->text().find("fighting the first boss"), std::string::npos);
  EXPECT_GT(camera->curAimOffset().x, 0.0f) << "toward the boss at the summon point";
  EXPECT_NEAR(camera->curAimOffset().z, 0.0f, 1e-4f);
  KillBoss(boss);
  ASSERT_TRUE(room.RunUntil([&] { return feed->rows().size() == 2; }, 2.0));
  EXPECT_NE(feed->rows()[1]->firstTextPart()->text().find("defeated the first boss"), std::string::npos);
  In(0, [] { hud::CameraController::UseCameraOffsets(false); });
}

TEST_F(BossRoom, TheCooldownTextShowsMinutesAndSeconds) {
  In(0, [] {
    engine::GameObject& go = engine::GameObject::Create("Text");
    auto& text = go.AddComponent<mobskills::BossCooldownText>();
    // Minutes and seconds both get two digits: 125 is 2 * 60 + 5 and shows as 02:05, and 9 still
    // shows its zero minutes.
    for (const auto& [seconds, shown] : {std::pair{60, "01:00"}, std::pair{9, "00:09"}, std::pair{125, "02:05"}}) {
      text.SetSeconds(seconds);
      EXPECT_EQ(text.text(), shown) << seconds;
    }
  });
}

TEST_F(BossRoom, HeroesLeavingTheArenaRadiusEndTheFightAsADefeatForNobody) {
  TwoClientArena();
  bool defeated[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      bool* seen = &defeated[i];
      // Set from the comparison, so an event for another arena would leave it false.
      core::GlobalEventManager::Get().GetEvent<mobskills::OnBotsDefeatBossEvent>().Subscribe(
          core::EventHandler<int>::Bind(seen, [seen](const int& number) { *seen = number == 1; }));
    });
  }
  const std::int32_t boss = SummonWithBothHeroes();
  ASSERT_NE(boss, 0);
  Wait(0.5);
  MoveHero(0, heroes[0], engine::Vector3(44.0f, 0, 0));
  Wait(0.5);
  // At 44 the first hero still counts as in the arena, and the second stands at the ring, so the
  // fight goes on.
  EXPECT_TRUE(ArenaOn(0, 1)->IsSpawned());
  MoveHero(0, heroes[0], engine::Vector3(46.0f, 0, 0));
  MoveHero(1, heroes[1], engine::Vector3(0, 0, 50.0f));
  // With the heroes at 46 and 50 nobody is left. Every client must hear of the defeat, not just
  // the master who decides it.
  ASSERT_TRUE(room.RunUntil([&] { return defeated[0] && defeated[1]; }, 3.0));
  EXPECT_FALSE(*RoomKey(0, "boss_st_1")->as<bool>());
  // The master switches the fight's mobs off at once, and their objects go everywhere later.
  EXPECT_TRUE(BossesOf(0, 1).empty());
  // Client 1 may keep its copies for a while, so it gets up to 13 s where the master's list had to
  // be empty at once.
  EXPECT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).empty(); }, 13.0));
  // Ending a fight this way must not count as a kill.
  EXPECT_EQ(In(0, [] { return BossSpawner::GetKilledBossesCount(); }), 0);
}

TEST_F(BossRoom, TheLastBossKillWinsTheRunOnce) {
  TwoClientArena(1, true);
  const std::int32_t boss = SummonWithBothHeroes();
  ASSERT_NE(boss, 0);
  Wait(0.5);
  KillBoss(boss);
  for (int i = 0; i < 2; ++i) {
    // Each client judges the win for itself, so both are waited for in turn.
    EXPECT_TRUE(room.RunUntil([&] { return In(i, [] { return run::GameManager::Get().IsWin(); }); }, 3.0)) << i;
  }
}

// The arena of a shipped boss: the rewards a kill gives the account on each client, and what the
// boss brings to the map and the bar.
class GrukBossRoom : public BossRoom {
 protected:
  // Subscribes before a test body runs, so that season is complete from the first kill. It records
  // types in the order of arrival, which the tests compare exactly.
  GrukBossRoom() {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        std::vector<SeasonQuestType>* seen = &season[i];
        core::GlobalEventManager::Get().GetEvent<progression::SeasonQuestProgressEvent>().Subscribe(
            core::EventHandler<progression::SeasonQuestProgressEventArgs*>::Bind(
                seen, [seen](progression::SeasonQuestProgressEventArgs* const& args) { seen->push_back(args->type); }));
      });
    }
  }
  // Both clients' arena 1 over the shipped cobold boss and its configuration.
  void GrukArena(bool isLastBoss) {
    core::BossList list;
    list.name = "Gruk";
    core::BossListItem& gruk = list.bosses.emplace_back();
    gruk.bossPrefab = "GrukBoss";
    // The configuration goes by the short name Gruk and the template by GrukBoss. The assertion
    // keeps a failed lookup from quietly giving a boss that has template values alone.
    gruk.bossConfig = core::BossConfigs::Get().Find("Gruk");
    ASSERT_TRUE(gruk.bossConfig);
    ASSERT_TRUE(Arena(0, 1, list, engine::Vector3(0), isLastBoss));
    ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, "LevelBossNumber1"); }));
    ASSERT_TRUE(Arena(1, 1, list, engine::Vector3(0), isLastBoss));
  }
  void SummonAndKill() {
    const std::int32_t boss = SummonWithBothHeroes();
    ASSERT_NE(boss, 0);
    Wait(0.5);
    KillBoss(boss);
    // This key is written when the fight ends; seeing it on client 1 means that the end has got
    // through the room. The extra half second lets the rewards that follow be counted on both
    // clients.
    ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, "boss_dth_1") != nullptr; }, 3.0));
    Wait(0.5);
  }
  // A progress pass of two worlds with one boss task each; world 0's done or still to do.
  void ProgressPass(int client, bool worldPassed) {
    In(client, [&] {
      // Key 1 belongs to the task with ID 1, the single task of world 0 in passTable. It has to be
      // stored before Init. The event at the end tells the pass that its data is ready; without it
      // a kill opens no world.
      if (worldPassed) backend::NetworkPrefs::SetInt("CompleteRewardTask_1", 1);
      auto& pass = engine::GameObject::Create("Pass").AddComponent<progression::LevelRewardsController>();
      // Hands over the address of a member, so the table lives as long as the test does.
      pass.set_rewardsTable(&passTable);
      pass.Init();
      core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    });
  }
  // Client 0's quests of today, slot 0 a daily boss quest of world 0.
  void DailyBossQuest() {
    // Loads account 0 afresh, with the tutorial flag again, so it must come before ProgressPass,
    // which stores its key in the account current at that moment. The clock is set first because
    // the stored quests belong to the day of kNoon.
    In(0, [] {
      core::TimeManager::SetServerTime(
          engine::DateTime(testing_support::QuestsFixture::kNoon.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
      engine::Json prefs = testing_support::QuestsFixture::Today();
      // Slot 0 with progress 0, so one counted kill shows as 1 afterwards.
      testing_support::QuestsFixture::Stored(prefs, 0, progression::QuestType::KillBosses, 0);
      prefs["IsQuestsUnlock"] = 1;
      prefs["TutorialPassed"] = 1;
      testing_support::LoadStore("account0", std::move(prefs));
      auto& quests = engine::GameObject::Create("Quests").AddComponent<progression::QuestController>();
      core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
      quests.LoadQuests();
    });
  }
  static core::ProgressReward BossTask(int ID) {
    core::ProgressReward reward;
    reward.ID = ID;
    reward.task.taskType = core::Task::TaskType::killBoss;
    reward.task.bossNumber = 1;
    return reward;
  }

  // One task and one reward per world. The tasks have IDs 1 and 2 and the same boss number, so
  // they differ by world alone.
  core::RewardsTable passTable{{core::WorldReward{{BossTask(1)}, {items::Reward{}}},
                                core::WorldReward{{BossTask(2)}, {items::Reward{}}}}};
  std::vector<SeasonQuestType> season[2];
};

TEST_F(GrukBossRoom, AKillCountsTheBossQuestsOfItsKindAndOpensTheNextWorldOnceTheWorldIsPassed) {
  DailyBossQuest();
  ProgressPass(0, true);
  ProgressPass(1, false);
  GrukArena(false);
  SummonAndKill();
  // The general quest comes first and the one for the boss's kind second. A boss that is not the
  // run's last adds no map entry in front of them.
  const std::vector<SeasonQuestType> kill{SeasonQuestType::KillBosses, SeasonQuestType::KillCoboldBoss};
  for (int i = 0; i < 2; ++i) EXPECT_EQ(season[i], kill) << i;
  EXPECT_EQ(In(0, [] { return testing_support::QuestsFixture::Progress(0); }), 1);
  // Client 0's world 0 was passed beforehand, so the kill moves it from world 0 to 1. The same
  // kill leaves client 1 in world 0: each account is judged by its own pass.
  EXPECT_EQ(In(0, [] { return core::WorldsData::GetWorldNumber(); }), 1);
  EXPECT_TRUE(In(0, [] { return core::WorldsData::CanSwitchToNextMap(); }));
  EXPECT_EQ(In(1, [] { return core::WorldsData::GetWorldNumber(); }), 0) << "its world's boss task is still to do";
  EXPECT_FALSE(In(1, [] { return core::WorldsData::CanSwitchToNextMap(); }));
  EXPECT_FALSE(In(0, [] { return run::GameManager::Get().IsWin(); }));
}

// The first world's shipped track, kept by the run's own watcher: each level of a run reports its boss
// number, the first level's arena too, and only the third, the run's last level's, completes the track,
// passes the world and opens the next.
TEST_F(GrukBossRoom, WithTheShippedTrackTheWorldPassesAtTheRunsLastBossAndNotBefore) {
  const std::int32_t hero = SpawnHero(0, kAside);
  In(0, [&] {
    // The own hero reports the tasks.
    room.client(0).FindView(hero)->gameObject().AddComponent<progression::RewardsTasks>();
    engine::GameObject& go = engine::GameObject::Create("Pass");
    go.AddComponent<progression::LevelRewardsController>().Init();
    core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    // The track's first task is done by a level-up and has to be out of the way before boss kills
    // count. Its key is then 1; the default of -1 would show that nothing was stored.
    core::PlayerLevelUpEventArgs level(5);
    core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&level);
  });
  EXPECT_EQ(In(0, [] { return backend::NetworkPrefs::GetInt("CompleteRewardTask_1", -1); }), 1);
  for (int boss = 1; boss <= 2; ++boss) {
    // Calls the count directly, without arenas or fights, as a run's levels would do one after
    // another. The flag is false for bosses 1 and 2, and the world must stay open after each.
    In(0, [boss] { mobskills::BossSpawner::CountBossKill(boss, false, "GrukBoss"); });
    EXPECT_FALSE(In(0, [] { return progression::LevelRewardsController::Get()->IsMapPass(0); })) << boss;
    EXPECT_EQ(In(0, [] { return core::WorldsData::GetWorldNumber(); }), 0) << boss;
  }
  // Number 3 with the last-boss flag finishes the track. The order inside the call shows in the
  // events: FinishMap comes ahead of the two boss quests.
  In(0, [] { mobskills::BossSpawner::CountBossKill(3, true, "GrukBoss"); });
  In(0, [] {
    EXPECT_TRUE(progression::LevelRewardsController::Get()->IsMapPass(0));
    EXPECT_EQ(core::WorldsData::GetWorldNumber(), 1);
    EXPECT_TRUE(core::WorldsData::CanSwitchToNextMap());
    EXPECT_FALSE(run::GameManager::Get().IsWin()) << "the end room's exit ends the run, not the count";
  });
  const std::vector<SeasonQuestType> last{SeasonQuestType::FinishMap, SeasonQuestType::KillBosses,
                                          SeasonQuestType::KillCoboldBoss};
  // The two earlier kills left entries of their own, so only the tail of three is compared. The
  // size is asserted first because end() - 3 needs at least three elements.
  ASSERT_GE(season[0].size(), last.size());
  EXPECT_EQ(std::vector<SeasonQuestType>(season[0].end() - 3, season[0].end()), last);
}

// The boss's template and its configuration both give a health; the configuration's holds, on every
// client, and its numbers reach the boss's tree.
TEST_F(GrukBossRoom, TheBossTakesItsHealthAndTreeNumbersFromItsConfiguration) {
  GrukArena(false);
  const std::int32_t boss = SummonWithBothHeroes();
  ASSERT_NE(boss, 0);
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::GameObject& go = room.client(i).FindView(boss)->gameObject();
      // The template says 100, the configuration 1800. Checking client 1 as well shows that remote
      // copies apply the configuration too.
      EXPECT_EQ(go.GetComponent<player::PlayerParams>()->maxHp.baseValue, 1800.0f) << i;
      auto* tree = go.GetComponent<engine::bt::BehaviourTree>();
      ASSERT_TRUE(tree) << i;
      // Null when the tree has no such variable of type int, so it is asserted before it is read.
      // A failed assertion leaves this lambda and not the test.
      const int* damage = tree->variables().GetValue<int>("projectileDamage");
      ASSERT_TRUE(damage) << i;
      EXPECT_EQ(*damage, 18) << i;
    });
  }
}

TEST_F(GrukBossRoom, AProgressPassNotLoadedYetOpensNoWorld) {
  // Same table and Init as ProgressPass, but the ready event is never published. The kill is
  // counted in a normal fight, and the world number must stay 0 on both clients.
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      auto& pass = engine::GameObject::Create("Pass").AddComponent<progression::LevelRewardsController>();
      pass.set_rewardsTable(&passTable);
      pass.Init();
    });
  }
  GrukArena(false);
  SummonAndKill();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(In(i, [] { return core::WorldsData::GetWorldNumber(); }), 0) << i;
}

TEST_F(GrukBossRoom, TheLastBossKillInHardModeFinishesTheMapAndRaisesTheHardMapOfThatWorldOnly) {
  // Both accounts play world 0. Client 0's hard map equals that world and should rise from 0 to 1;
  // client 1 is already at 1 and must stay there, so both end with the same number for different
  // reasons.
  In(0, [] { core::WorldsData::SetHardmodeMapNumber(0); });
  In(1, [] { core::WorldsData::SetHardmodeMapNumber(1); });
  for (int i = 0; i < 2; ++i) In(i, [] { run::GameModeController::set_gameMode(run::GameModeType::hard); });
  GrukArena(true);
  SummonAndKill();
  // In hard mode the map entry is FinishHardmodeMap in place of FinishMap, again ahead of the boss
  // quests.
  const std::vector<SeasonQuestType> finish{SeasonQuestType::FinishHardmodeMap, SeasonQuestType::KillBosses,
                                            SeasonQuestType::KillCoboldBoss};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(season[i], finish) << i;
    EXPECT_TRUE(In(i, [] { return run::GameManager::Get().IsWin(); })) << i;
    EXPECT_EQ(In(i, [] { return core::WorldsData::GetHardmodeMapNumber(); }), 1) << i;
  }
}

// A trial's last boss completes its map just before the run is won.
struct TrialCompletions {
  // Reads the win state while the event is being delivered. The order of the two can be seen only
  // then, since afterwards both have happened.
  void On() { wonAtCompletion.push_back(run::GameManager::Get().IsWin()); }
  std::vector<bool> wonAtCompletion;
  core::Subscriptions subs;
};

TEST_F(GrukBossRoom, TheLastBossKillOfATrialCompletesTheMapBeforeTheWin) {
  GrukArena(true);
  TrialCompletions heard[2];
  for (int i = 0; i < 2; ++i) {
    In(i, [&, i] {
      run::GameModeController::set_gameMode(run::GameModeType::trials);
      // The subscription points at a local object, so it is cleared at the end of the test, in the
      // context of the client where it was added.
      heard[i].subs.Add<modes::OnTrialsMapCompleteEvent>(&heard[i], &TrialCompletions::On);
    });
  }
  SummonAndKill();
  for (int i = 0; i < 2; ++i) {
    // A single false says two things: the completion came once, and the run was not yet won at
    // that moment.
    EXPECT_EQ(heard[i].wonAtCompletion, std::vector<bool>{false}) << i;
    EXPECT_TRUE(In(i, [] { return run::GameManager::Get().IsWin(); })) << i;
    In(i, [&, i] { heard[i].subs.Clear(); });
  }
}

// The event points each client hears in a last stand.
struct PointsHeard {
  // Keeps every payment on its own, so a double payment would show as two entries and not as a
  // larger sum.
  void On(const int& points) { heard.push_back(points); }
  std::vector<int> heard;
  core::Subscriptions subs;
};

// A last stand's boss wins the run on every client, marks the streak's run as won and pays the
// run's event points: 150 on the client that chose the golden ticket, 100 on the other.
TEST_F(GrukBossRoom, TheLastBossOfALastStandMarksTheStreaksWinAndPaysItsPointsByTheTicket) {
  GrukArena(true);
  PointsHeard points[2];
  std::shared_ptr<events::GameEventChallengeData> played[2];
  for (int i = 0; i < 2; ++i) {
    In(i, [&, i] {
      run::GameModeController::set_gameMode(run::GameModeType::survival);
      played[i] = std::make_shared<events::GameEventChallengeData>();
      // The streak has to be in the launched state for the win to be marked. The two clients
      // differ in the ticket alone, which ties the 150 and the 100 to that choice.
      played[i]->isWinStreak = true;
      played[i]->winStreakGameState = events::WinStreakGameState::launched;
      played[i]->isGolenTicketChoose = i == 0;
      // The test keeps its own shared pointer to the event, so the state can still be read after
      // the kill. The current event is reset to null at the end.
      events::GameEventsManager::Get().SetCurrentEvent(played[i]);
      points[i].subs.Add<modes::OnPointsGotEvent>(&points[i], &PointsHeard::On);
    });
  }
  SummonAndKill();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(points[i].heard, std::vector<int>{i == 0 ? 150 : 100}) << i;
    EXPECT_EQ(played[i]->winStreakGameState, events::WinStreakGameState::win) << i;
    EXPECT_TRUE(In(i, [] { return run::GameManager::Get().IsWin(); })) << i;
    In(i, [&, i] {
      points[i].subs.Clear();
      events::GameEventsManager::Get().SetCurrentEvent(nullptr);
    });
  }
}

TEST_F(GrukBossRoom, EveryClientAnnouncesTheArenaForTheMapASecondAfterItsStateCheck) {
  std::vector<mobskills::OnBossPlaceAppearEventArgs> places[2];
  std::vector<std::string> bosses[2];
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      auto* seen = &places[i];
      auto* names = &bosses[i];
      core::GlobalEventManager::Get().GetEvent<mobskills::OnBossPlaceAppearEvent>().Subscribe(
          core::EventHandler<mobskills::OnBossPlaceAppearEventArgs*>::Bind(
              seen, [seen, names](mobskills::OnBossPlaceAppearEventArgs* const& place) {
                // The arguments are copied during the callback. The boss name is reached through a
                // pointer inside them, so its text is copied separately and stays readable later;
                // a null becomes an empty string.
                seen->push_back(*place);
                names->push_back(place->boss ? *place->boss : "");
              }));
    });
  }
  GrukArena(false);
  Wait(0.5);
  // Half a second after the arena was set up is too early. At 1.5 s in total, exactly one
  // announcement must have come to each client.
  EXPECT_TRUE(places[1].empty());
  Wait(1.0);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(places[i].size(), 1u) << i;
    EXPECT_EQ(places[i][0].number, 1) << i;
    EXPECT_EQ(bosses[i][0], "GrukBoss") << i;
    // The place announced is the summon ring and not the arena's own origin.
    EXPECT_LT(glm::distance(places[i][0].position, kSummonPoint), 0.01f) << i;
  }
}

TEST_F(GrukBossRoom, TheCreatedBossPutsItsAtlasIconOnEveryBar) {
  std::string icon;
  for (int i = 0; i < 2; ++i) {
    // The atlas has to exist on both clients before the boss does, as the bar takes its icon when
    // the boss appears. Both atlases hold the same data, so the value from the second pass serves
    // for both bars.
    icon = In(i, [] {
      const auto& atlas = engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
      return atlas.GetBossIconById(atlas.GetBossId("GrukBoss"));
    });
  }
  ASSERT_FALSE(icon.empty());
  GrukArena(false);
  ASSERT_NE(SummonWithBothHeroes(), 0);
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(In(i, [&] { return Bar(i).transform().Find("Icon")->gameObject().GetComponent<engine::Image>()->sprite(); }), icon)
        << i;
  }
}

TEST_F(BossRoom, ASpawnRequestAtAClientThatIsNotMasterIsIgnored) {
  TwoClientArena();
  // Asked on client 1's own arena and not through the room. A request that was merely slow would
  // have shown within the second that follows.
  In(1, [] { BossSpawner::GetBossSpawner(1)->SpawnBoss(); });
  Wait(1.0);
  EXPECT_TRUE(BossesOf(0, 1).empty());
  EXPECT_FALSE(ArenaOn(1, 1)->IsSpawned());
}

// Calls the bar directly on client 0, with no arena behind it, so nothing but the test changes its
// fills.
class BossBar : public BossRoomFixture {
 protected:
  mobskills::BossHpBarController& bar() { return Bar(0); }
  // Counts world steps and not seconds, because the refill is defined in frames.
  void Frames(int n) {
    for (int k = 0; k < n; ++k) room.world.Step();
  }
};

TEST_F(BossBar, RefillsInTwentyFramesKeepingAValueThatArrivesMeanwhile) {
  In(0, [&] {
    bar().SetBossNumber(3);
    bar().ShowHpBar(3);
  });
  Frames(5);
  // Arrives at frame 5 of 20. The refill must not be cut short by it: after 5 + 15 = 20 frames the
  // fill is at 1.
  In(0, [&] { bar().SetHpBar(0.4f, 3); });
  Frames(15);
  EXPECT_FLOAT_EQ(bar().hpFill(), 1.0f);
  EXPECT_TRUE(bar().isRefillBarEnd());
  // A second show while fully shown does not refill again.
  In(0, [&] { bar().ShowHpBar(3); });
  // A refill in progress would hide this value, as the first one above was hidden. That 0.4 shows
  // at once proves that the second show started none.
  In(0, [&] { bar().SetHpBar(0.4f, 3); });
  EXPECT_FLOAT_EQ(bar().hpFill(), 0.4f);
  // The trailing fill drops by its step and stops at the health fill.
  In(0, [&] { bar().SetDamageBar(0.5f, 3); });
  EXPECT_FLOAT_EQ(bar().damageFill(), 0.5f);
  // From 0.5 another step of 0.5 would lead to 0, but the trailing fill may not go below the
  // health fill of 0.4.
  In(0, [&] { bar().SetDamageBar(0.5f, 3); });
  EXPECT_FLOAT_EQ(bar().damageFill(), 0.4f);
}

TEST_F(BossBar, UpdatesForAnotherNumberOrAfterTheFadeStartsAreIgnored) {
  In(0, [&] {
    bar().SetBossNumber(3);
    bar().ShowHpBar(4);
  });
  // The bar is bound to arena 3, so a show for arena 4 leaves it invisible.
  EXPECT_FLOAT_EQ(bar().alpha(), 0.0f);
  In(0, [&] { bar().ShowHpBar(3); });
  Frames(20);
  In(0, [&] {
    bar().SetHpBar(0.2f, 4);
    bar().SetDamageBar(0.3f, 4);
  });
  EXPECT_FLOAT_EQ(bar().hpFill(), 1.0f);
  EXPECT_FLOAT_EQ(bar().damageFill(), 1.0f);
  In(0, [&] {
    // Hiding releases the number at once while the fade goes on. The health value on the next line
    // therefore no longer matches, and the fading bar keeps its full fill.
    bar().Hide(3);
    bar().SetHpBar(0.2f, 3);
  });
  EXPECT_FLOAT_EQ(bar().hpFill(), 1.0f);
  EXPECT_EQ(bar().bossNumber(), mobskills::BossHpBarController::kNoBoss);
  Wait(1.0);
  EXPECT_FLOAT_EQ(bar().alpha(), 0.0f);
}

TEST_F(BossRoom, AKillShowsTheRoomsIfritByTheTossThenAgainWithoutOneAndOpensTheDoorsWithIt) {
  TwoClientArena(2);
  engine::GameObject* doors[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      doors[i] = &engine::GameObject::Create("ArenaDoor");
      BossSpawner::GetBossSpawner(2)->SetDoors({doors[i]});
      // Shortens the cooldown from 60 s to 4 so that the second fight of this test can follow
      // soon.
      BossSpawner::GetBossSpawner(2)->SetBossCooldown(4);
    });
  }
  // The master's player has seen none this far, the other two already.
  In(0, [] { backend::NetworkPrefs::SetInt(dungeon::Ifrit::ifritKey, 0); });
  // The count of those seen decides: client 0 starts below the limit and client 1 at it, so in the
  // same arena one gets an Ifrit and the other does not.
  In(1, [] { backend::NetworkPrefs::SetInt(dungeon::Ifrit::ifritKey, 2); });
  const auto ifritShown = [&](int i) {
    return In(i, [] { return BossSpawner::GetBossSpawner(2)->transform().Find("Ifrit")->gameObject().activeSelf(); });
  };
  const auto shownCount = [&](int i) { return In(i, [] { return backend::NetworkPrefs::GetInt(dungeon::Ifrit::ifritKey); }); };
  // Both clients must have ended the fight, since each starts its own delay from there.
  const auto fightOver = [&] { return !ArenaOn(0, 2)->IsSpawned() && !ArenaOn(1, 2)->IsSpawned(); };

  const std::int32_t boss = SummonWithBothHeroes(2);
  ASSERT_NE(boss, 0);
  // An active door object is a closed door; they are switched off when they open.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(doors[i]->activeSelf()) << i;
  KillBoss(boss);
  ASSERT_TRUE(room.RunUntil(fightOver));
  Wait(1.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(ifritShown(i)) << i;
    EXPECT_TRUE(doors[i]->activeSelf()) << i;
    // Fixes the coming toss 1.5 s after the fight, just before it is due at about 2 s. It is
    // seeded on both clients, so client 1's missing Ifrit cannot be put down to bad luck.
    In(i, [] { testing_support::SeedTosses(true); });
  }
  Wait(0.7);
  EXPECT_TRUE(ifritShown(0));
  // At 1.5 + 0.7 = 2.2 s the delay is over. The stored count rises from 0 to 1 with the showing,
  // and client 1 stays at 2.
  EXPECT_TRUE(ArenaOn(0, 2)->isIfritActive());
  EXPECT_EQ(shownCount(0), 1);
  EXPECT_FALSE(ifritShown(1)) << "two were shown to that player already";
  EXPECT_EQ(shownCount(1), 2);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(doors[i]->activeSelf()) << "the doors open with it, " << i;

  // The next boss hides it; after that kill it shows again with no toss, and counts again.
  ASSERT_TRUE(room.RunUntil([&] { return !ArenaOn(0, 2)->IsOnCD() && !ArenaOn(1, 2)->IsOnCD(); }, 10.0));
  // The heroes have stood in the ring since the first fight. Two separate loops make sure that
  // both are out before either steps in again.
  for (int i = 0; i < 2; ++i) MoveHero(i, heroes[i], kAside);
  for (int i = 0; i < 2; ++i) MoveHero(i, heroes[i], kSummonPoint);
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(0, 2).size() == 1 && BossesOf(1, 2).size() == 1; }, 5.0));
  EXPECT_FALSE(ifritShown(0));
  // The second boss is a new object with an id of its own, so it is looked up here; the old
  // variable still names the first one.
  KillBoss(BossesOf(0, 2)[0]);
  ASSERT_TRUE(room.RunUntil(fightOver));
  // Now the toss is set to fail on both clients. That client 0 still gets its Ifrit shows that
  // none is needed the second time, and its count goes from 1 to 2.
  for (int i = 0; i < 2; ++i) In(i, [] { testing_support::SeedTosses(false); });
  Wait(2.2);
  EXPECT_TRUE(ifritShown(0));
  EXPECT_EQ(shownCount(0), 2);
  EXPECT_FALSE(ifritShown(1));
}

}  // namespace
}  // namespace mobskills_tests
