/*
 * Exercises the spawn hooks of three mode controllers by direct calls inside client 0's context,
 * without advancing the world. The time mode answers for extra mob levels, the expedition for an
 * elite's configuration, the tournament for its count of watched mobs. For the tournament,
 * HookedMob builds a mob, AddMobs starts the watch and DieNow raises the death that lowers the
 * count until the fight end event goes out.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/mobs/MobController.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/TestWorld.h"

namespace {

class ModeSpawnHooks : public ::testing::Test {
 protected:
  player::MobHealth& HookedMob() {
    engine::GameObject& go = engine::GameObject::Create("Mob");
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>();
    return go.AddComponent<player::MobHealth>();
  }
  // Raises the death event without dealing damage, so a test can repeat one mob's death; the
  // listeners have run when the call returns.
  static void DieNow(player::MobHealth& health) { health.onDie.Emit(&health, engine::Vector3(0)); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

TEST_F(ModeSpawnHooks, TheTimeModesExtraLevelsGoBySpawnCountUpToTheLastEntry) {
  auto& time = engine::GameObject::Create("TimeMode").AddComponent<modes::TimeModeController>();
  modes::TimeModeData data;
  data.levelsData.resize(2);
  data.levelsData[1].mobsAdditionalLevels = {2, 4, 7};
  time.SetTimeModeData(data);
  time.SetLevelNumber(0);
  EXPECT_EQ(time.GetMobsLevel(3), 0) << "no levels authored";
  time.SetLevelNumber(1);
  struct Case {
    int spawnCount;
    int level;
  };
  // The spawn count is clamped into the list {2, 4, 7}: -1 reads index 0 and gives 2, while 9
  // reads index 2 and gives 7.
  for (const Case c : {Case{-1, 2}, Case{0, 2}, Case{1, 4}, Case{2, 7}, Case{9, 7}}) {
    EXPECT_EQ(time.GetMobsLevel(c.spawnCount), c.level) << c.spawnCount;
  }
  EXPECT_EQ(time.GetRandomMobsWave(), nullptr) << "an event without lists";
  // Unlike the spawn count, the level number is not clamped: with two entries, 2 is the first
  // number past the end and gives 0.
  time.SetLevelNumber(2);
  EXPECT_EQ(time.GetMobsLevel(1), 0) << "a map number past the list";
}

// The first expedition's dungeon authors one elite configuration; other templates have none.
TEST_F(ModeSpawnHooks, AnExpeditionEliteTakesItsDungeonsConfiguration) {
  auto& controller = engine::GameObject::Create("Expedition").AddComponent<modes::ExpeditionController>();
  const std::optional<modes::ExpeditionsDocument> document = modes::ExpeditionsDocument::Parse(
      engine::DataAssets::LoadJson("server/expeditions.json"), *modes::ExpeditionsData::Get());
  ASSERT_TRUE(document.has_value());
  controller.SetDocument(*document);
  const std::optional<core::MobSpawnConfig> skeleton = modes::ExpeditionController::GetEliteConfig("SkeletonEliteMob");
  ASSERT_TRUE(skeleton.has_value());
  EXPECT_EQ(skeleton->damage, 12);
  EXPECT_EQ(skeleton->damageAdd, 2);
  EXPECT_EQ(skeleton->health, 180);
  EXPECT_EQ(skeleton->healthAdd, 18);
  EXPECT_FALSE(modes::ExpeditionController::GetEliteConfig("SkeletonMob").has_value());
}

// The wave ends with its last watched mob; a mob registered twice is watched once.
TEST_F(ModeSpawnHooks, TheTournamentsWaveEndsWithTheDeathOfItsLastMob) {
  auto& tournament = engine::GameObject::Create("Tournament").AddComponent<modes::TournamentController>();
  int fightEnds = 0;
  core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Subscribe(
      core::EventHandler<dungeon::FightStatusEventArgs*>::Bind(&tournament, [&fightEnds](dungeon::FightStatusEventArgs* const&) {
        ++fightEnds;
      }));
  player::MobHealth& first = HookedMob();
  player::MobHealth& second = HookedMob();
  // The count is set apart from the registrations: it starts at 2, the three AddMobs calls leave
  // it there, and the deaths lower it.
  tournament.AddMobCount(2);
  tournament.AddMobs(first.gameObject());
  tournament.AddMobs(first.gameObject());
  tournament.AddMobs(second.gameObject());
  DieNow(first);
  EXPECT_EQ(tournament.mobCount(), 1);
  EXPECT_EQ(fightEnds, 0);
  // The first death already ended the watch on this mob, so the count has to stay at 1; reaching 0
  // here would end the fight while the second mob lives.
  DieNow(first);
  EXPECT_EQ(tournament.mobCount(), 1) << "a mob no longer watched counted twice";
  DieNow(second);
  EXPECT_EQ(tournament.mobCount(), 0);
  EXPECT_EQ(fightEnds, 1);
}

}  // namespace
