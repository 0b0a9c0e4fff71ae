/*
 * Runs two networked clients, each with its own event bus and stored prefs, and checks how a hero
 * handles world reward tasks and companions standing near it. The first fixture gives both clients
 * the same rewards table and hero template, and collects the completed task keys in one list per
 * client. Its tests spawn heroes, set the current world, publish kill or level events, then
 * compare the lists and the stored keys. The second fixture builds on it: it moves heroes along
 * the x axis, lets time run and reads the tracker's records from the log. Tests there call
 * Register() first, since it fills client 0's hero list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/NearPlayerTrack.h"
#include "src/items/Reward.h"
#include "src/mobskills/BossEvents.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldReward.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/RewardsTasks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

using TaskType = core::Task::TaskType;

// Sets the ID and the task alone. The other fields keep their defaults, since these tests look at
// which task completes and not at what it pays.
core::ProgressReward HeroTaskReward(int id, TaskType type, int bossNumber, int value) {
  core::ProgressReward reward;
  reward.ID = id;
  reward.task.taskType = type;
  reward.task.bossNumber = bossNumber;
  reward.task.value = value;
  return reward;
}

// Worlds 0 to 2: boss tasks keyed world × 4 + boss, a hero-level task in world 0.
core::WorldReward HeroTasksWorld(std::vector<core::ProgressReward> rewards) {
  // The size is read before the vector is moved from. Braced initializers run in order, so asking
  // for the size in the premium list below would come after the move and no longer give the number
  // of rewards.
  const std::size_t count = rewards.size();
  return {.rewards = std::move(rewards), .premiumRewards = std::vector<items::Reward>(count)};
}
// Static because the fixture hands out the table's address to the pass on both clients, so it has
// to outlive the objects of each test.
const core::RewardsTable& HeroTasksTable() {
  // The ID ends the reported key: the task with ID 21 completes as "CompleteRewardTask_21". Its
  // boss number 9 is world 2 × 4 + boss 1, and boss 2 of that world gives 10.
  static const core::RewardsTable table({
      HeroTasksWorld({HeroTaskReward(1, TaskType::killBoss, 1, 0), HeroTaskReward(2, TaskType::killBoss, 2, 0),
                      HeroTaskReward(3, TaskType::heroLevel, 0, 5)}),
      HeroTasksWorld({HeroTaskReward(11, TaskType::killBoss, 5, 0)}),
      HeroTasksWorld({HeroTaskReward(21, TaskType::killBoss, 9, 0), HeroTaskReward(22, TaskType::killBoss, 10, 0)}),
  });
  return table;
}

// Two players' heroes with the reward tasks, the nearby log and the objective arrow's object.
class HeroTasksFixture : public CombatFixture {
 protected:
  // Each client is set up inside its own In(), because the template, mode, pass and subscription
  // belong to the client whose context is current. Spawning is left to the tests, so one can spawn
  // a single side or change stored state before a hero exists.
  HeroTasksFixture() {
    for (int i = 0; i < 2; ++i) {
      In(i, [&, i] {
        engine::TemplateRegistry::Get().Register("TaskHero", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.AddComponent<player::PlayerStatistic>();
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::Shield>();
          go.AddComponent<player::PlayerHealth>();
          // These two names form the path that Arrow() searches for, so they have to change
          // together with it.
          engine::GameObject& holder = engine::GameObject::Create("ArrowHolder", &go.transform());
          engine::GameObject& arrow = engine::GameObject::Create("TutorialArrow", &holder.transform());
          go.AddComponent<progression::RewardsTasks>().set_tutorialArrowObj(&arrow);
          go.AddComponent<items::NearPlayerTrack>();
        });
        // Kills raise the stored boss record in this mode; the record test leaves it halfway to
        // show the difference.
        run::GameModeController::SetAdventureMode();
        engine::GameObject& go = engine::GameObject::Create("Pass");
        auto& pass = go.AddComponent<progression::LevelRewardsController>();
        pass.set_rewardsTable(&HeroTasksTable());
        pass.Init();
        core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
        // The handler runs long after this loop has ended, so it captures a pointer to the
        // client's own list by value. Capturing the loop variable by reference would dangle.
        core::GlobalEventManager::Get().GetEvent<progression::OnTaskCompleteEvent>().Subscribe(
            progression::OnTaskCompleteEvent::Handler::Bind(this, [list = &completed[i]](const std::string& key) {
              list->push_back(key);
            }));
      });
    }
  }

  void SpawnBoth() {
    own[0] = SpawnHero(0, 100, "TaskHero");
    own[1] = SpawnHero(1, 100, "TaskHero");
  }
  // Every client hears a boss's kill.
  void KillBoss(int boss) {
    // Publishes the boss number within the world, not the keyed one. Which task it meets depends
    // on the current world of the client that hears it.
    for (int i = 0; i < 2; ++i) {
      In(i, [boss] { core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Publish(boss); });
    }
  }
  // Looks up the arrow of one hero as one client sees it, so the same hero can give different
  // answers on the two clients. It gives nullptr if the path is not found, but the hero itself
  // must exist there.
  engine::GameObject* Arrow(int client, std::int32_t hero) {
    engine::Transform* arrow = On<progression::RewardsTasks>(client, hero)->transform().Find("ArrowHolder/TutorialArrow");
    return arrow ? &arrow->gameObject() : nullptr;
  }

  // View IDs by owning client. An entry stays 0 until that client's hero is spawned.
  std::int32_t own[2] = {};
  std::vector<std::string> completed[2];
};

// Each client's own hero alone reports, so each account records the kill once.
TEST_F(HeroTasksFixture, ABossKillCompletesTheWorldsTaskOnceOnEachClient) {
  SpawnBoth();
  struct Case {
    int world;
    int boss;
    const char* key;
  };
  // Boss 1 of world 2 is keyed 2 × 4 + 1 = 9, which is task 21. Boss 2 of world 0 is keyed 2, task
  // 2, and boss 1 of world 1 is keyed 5, task 11.
  const Case cases[] = {{2, 1, "CompleteRewardTask_21"}, {0, 2, "CompleteRewardTask_2"}, {1, 1, "CompleteRewardTask_11"}};
  for (const Case& c : cases) {
    for (int i = 0; i < 2; ++i) {
      completed[i].clear();
      In(i, [&] {
        // The world number stays at 2 while the current world changes, so the kill has to be
        // matched against the current one.
        core::WorldsData::SetWorldNumber(2);
        core::WorldsData::SetCurrentWorldNumber(c.world);
      });
    }
    KillBoss(c.boss);
    for (int i = 0; i < 2; ++i) {
      // The whole list is compared, so a key reported twice, for instance by both heroes a client
      // sees, fails as well as a wrong one.
      EXPECT_EQ(completed[i], std::vector<std::string>{c.key}) << "world " << c.world << " boss " << c.boss << " client " << i;
      EXPECT_TRUE(In(i, [&] { return backend::NetworkPrefs::HasKey(c.key); })) << c.key << " client " << i;
    }
  }
  // A boss without a task in that world reports nothing.
  completed[0].clear();
  // World 1 is still current from the last case, so boss 4 is keyed 1 × 4 + 4 = 8, which no task
  // in the table has.
  KillBoss(4);
  EXPECT_TRUE(completed[0].empty());
}

// A client where only another player's hero stands records nothing of the kill or the level.
TEST_F(HeroTasksFixture, TheCopyOfAnotherPlayersHeroIgnoresTheEvents) {
  // Client 0 spawns nothing, so the only hero it sees is the copy of client 1's.
  own[1] = SpawnHero(1, 100, "TaskHero");
  KillBoss(1);
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      core::PlayerLevelUpEventArgs args(5);
      core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
    });
  }
  EXPECT_TRUE(completed[0].empty());
  // Key 1 stands for the boss kill and key 3 for reaching level 5. Client 1 storing both shows
  // that the events were good and that client 0 ignored them.
  for (const char* key : {"CompleteRewardTask_1", "CompleteRewardTask_3"}) {
    EXPECT_FALSE(In(0, [key] { return backend::NetworkPrefs::HasKey(key); })) << key;
    EXPECT_TRUE(In(1, [key] { return backend::NetworkPrefs::HasKey(key); })) << key;
  }
  EXPECT_EQ(In(0, [] { return progression::RewardsTasks::StoredBosses(0); }), 0);
  EXPECT_EQ(In(1, [] { return progression::RewardsTasks::StoredBosses(0); }), 1);
}

TEST_F(HeroTasksFixture, TheAdventuresHighestBossOfAWorldNeverGoesDown) {
  SpawnBoth();
  In(0, [] { core::WorldsData::SetCurrentWorldNumber(0); });
  KillBoss(2);
  KillBoss(1);
  // The later kill of boss 1 does not replace 2: the record keeps the highest boss, not the
  // latest.
  EXPECT_EQ(In(0, [] { return progression::RewardsTasks::StoredBosses(0); }), 2);
  // Outside the adventure the record is left alone.
  In(0, [] { run::GameModeController::SetHardMode(); });
  // Boss 3 is above the stored 2, so this kill would show in the record if the mode made no
  // difference.
  KillBoss(3);
  EXPECT_EQ(In(0, [] { return progression::RewardsTasks::StoredBosses(0); }), 2);
}

TEST_F(HeroTasksFixture, ALevelUpCompletesOnlyALevelTaskOfTheCurrentWorld) {
  SpawnBoth();
  In(0, [] { core::WorldsData::SetCurrentWorldNumber(0); });
  // The level task asks for 5, so 4 must not complete it. The boss tasks of world 0 have value 0,
  // which both levels exceed, so they would complete here too if the task type were not checked.
  for (int level : {4, 5}) {
    In(0, [level] {
      core::PlayerLevelUpEventArgs args(level);
      core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
    });
  }
  EXPECT_EQ(completed[0], std::vector<std::string>{"CompleteRewardTask_3"});
  // The default of -1 tells a missing key from a stored one; completion stores 1.
  EXPECT_EQ(In(0, [] { return backend::NetworkPrefs::GetInt("CompleteRewardTask_3", -1); }), 1);
}

// The arrow shows on the own hero once the first tutorial is passed and the played world has tasks left.
TEST_F(HeroTasksFixture, TheObjectiveArrowShowsOnTheOwnHeroOnlyAfterTheTutorial) {
  own[0] = SpawnHero(0, 100, "TaskHero");
  EXPECT_FALSE(Arrow(0, own[0])->activeSelf()) << "the first tutorial is not passed";
  // Client 1's state is set before its own hero is spawned, so the hero starts with the tutorial
  // passed. Client 0's hero already has a copy on this client, and its arrow must stay hidden all
  // the same.
  In(1, [] {
    backend::TutorialManager::SetAsPassed();
    core::WorldsData::SetCurrentWorldNumber(core::WorldsData::GetWorldNumber());
  });
  own[1] = SpawnHero(1, 100, "TaskHero");
  EXPECT_TRUE(Arrow(1, own[1])->activeSelf());
  EXPECT_FALSE(Arrow(1, own[0])->activeSelf()) << "another player's hero";
}

// Client 0's log of the others coming near its hero. Only what client 0 owns is moved there (the
// owners' positions are the ones shared); client 1's own log is taken away so the log holds client 0's alone.
class NearPlayerTrackFixture : public HeroTasksFixture {
 protected:
  void Register() {
    SpawnBoth();
    In(1, [&] { engine::Destroy(*On<items::NearPlayerTrack>(1, own[1])); });
    In(0, [&] {
      run::GameManager& director = run::GameManager::Get();
      // Both heroes are added as client 0 sees them: its own and the copy of client 1's.
      for (std::int32_t hero : own) director.AddHero(On<items::NearPlayerTrack>(0, hero)->gameObject());
    });
    // Starts the hero 100 away from client 1's at the origin. The half second covers two
    // quarter-second checks, so a test begins with nobody near.
    PlaceOwn(own[0], 100.0f);
    Wait(0.5);
  }
  // Moves the hero as client 0, with y and z at 0, so x is also its distance from the hero at the
  // origin.
  void PlaceOwn(std::int32_t hero, float x) {
    In(0, [&] { On<player::PlayerHealth>(0, hero)->transform().set_position(engine::Vector3(x, 0, 0)); });
  }
  // The record lines ("key: value") written meanwhile.
  static std::vector<std::string> Records(testing_support::LogLines& log) {
    // Take() hands over the lines gathered since the last call, so a second call in one test sees
    // the next record alone. A line counts if it starts with one of the keys.
    std::vector<std::string> records;
    for (const std::string& line : log.Take()) {
      for (const char* key : {"level_id: ", "together_time: ", "first_guest_id: ", "second_guest_id: "}) {
        if (line.rfind(key, 0) == 0) records.push_back(line);
      }
    }
    return records;
  }
  std::string Actor(int client) { return std::to_string(room.client(client).localActorNumber()); }
  std::string World() { return "level_id: " + std::to_string(In(0, [] { return core::WorldsData::GetCurrentWorldNumber(); })); }
};

// Client 1's hero stays at the origin; client 0's walks up to it and away.
TEST_F(NearPlayerTrackFixture, ACompanionNearForNinetySecondsIsLoggedWhenLeaving) {
  Register();
  testing_support::LogLines log;
  PlaceOwn(own[0], 10.0f);
  // The check runs every quarter second: a little over the whole seconds, whichever quarter catches it.
  Wait(90.3);
  // Arrival and leaving are each noticed up to 0.25 s late, so the measured time lies between
  // 90.05 and 90.55 s. Both give 00:01:30 in whole seconds.
  PlaceOwn(own[0], 100.0f);
  Wait(0.5);
  EXPECT_EQ(Records(log), (std::vector<std::string>{World(), "together_time: 00:01:30", "first_guest_id: " + Actor(1), "second_guest_id: "}));
  EXPECT_TRUE(In(0, [&] { return On<items::NearPlayerTrack>(0, own[0])->playersInside().empty(); }));
  // Client 1's copy of client 0's hero tracks nothing.
  EXPECT_TRUE(In(1, [&] { return On<items::NearPlayerTrack>(1, own[0])->playersInside().empty(); }));
}

// A room hero (actor 0, as bots) joins as a second guest beside client 1's player.
TEST_F(NearPlayerTrackFixture, ASecondArrivalLogsTheTimeWithTheFirstAndADisconnectWhileNearIsALeave) {
  Register();
  const std::int32_t roomHero = SpawnSceneObject("Hero");
  In(0, [&] { run::GameManager::Get().AddHero(On<player::PlayerHealth>(0, roomHero)->gameObject()); });
  // Keeps the room hero far from both other heroes, so that the first 30 seconds count client 1's
  // player alone.
  PlaceOwn(roomHero, 300.0f);
  Wait(0.5);
  testing_support::LogLines log;
  PlaceOwn(own[0], 5.0f);
  Wait(30.3);
  PlaceOwn(roomHero, 8.0f);
  Wait(0.5);
  // The second arrival closes the stretch spent with the first guest alone, so this record still
  // has an empty second guest.
  EXPECT_EQ(Records(log), (std::vector<std::string>{World(), "together_time: 00:00:30", "first_guest_id: " + Actor(1), "second_guest_id: "}));

  // With the 0.5 s already waited this makes 20.3 s since the room hero was moved. Its arrival is
  // noticed up to 0.25 s late, which leaves at least 20.05 s, logged as 00:00:20.
  Wait(19.8);
  In(0, [&] {
    realtime::RoomPlayer gone;
    gone.actorNumber = room.client(1).localActorNumber();
    core::GlobalEventManager::Get().GetEvent<net::PlayerDisconnectEvent>().Publish(&gone);
  });
  // Here 0 is the room hero's actor number, while an empty value means there was no second guest.
  EXPECT_EQ(Records(log), (std::vector<std::string>{World(), "together_time: 00:00:20", "first_guest_id: " + Actor(1), "second_guest_id: 0"}));
  EXPECT_EQ(In(0, [&] { return On<items::NearPlayerTrack>(0, own[0])->playersInside(); }), std::vector<std::int32_t>{0});
}

}  // namespace
}  // namespace player_tests
