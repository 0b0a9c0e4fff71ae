/*
 * Exercises the pairs of spawn areas in a two-client room: the constant area that refills itself
 * with mobs, and the wave area whose packs start when the last of those mobs dies near a hero. The
 * master creates the pair, spawns and kills, and the other client follows through the network and
 * takes over when it becomes master. The fixture waits until both clients have the linked pair and
 * its wave before a test begins. Hero positions decide what happens next, so tests move the heroes
 * before they kill mobs. Other tests cover the choice of an area for bots and for the objective
 * arrow, and the game modes' effect on elites.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/WaveEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/core/data/MobConfigExpedition.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/settings/tutorial/TutorialArrow.h"
#include "src/core/data/ProgressReward.h"
#include "tests/mobs/MobsNet.h"

namespace {

using mobs::MobSpawnerArea;

// Builds a pack with one group of one kind of mob. The spawn time is the wait after the pack
// before it, not a time from the start of the wave, so 0, 5 and 5 start at 0, 5 and 10 s.
mobs::MobPacks Pack(float spawnTime, const std::string& mob = "SkeletonMob") {
  mobs::MobPacks pack;
  pack.spawnTime = spawnTime;
  pack.pack.push_back(mobs::MobGroup{1.0f, mob, std::nullopt, 1, 1});
  return pack;
}

// Two clients (client 0 the master) on an open floor with one hero each, and a constant area with
// its wave area of the first world's spawn list at the origin.
class SpawnAreas : public testing_support::MobsNet {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        const auto mob = [](mobs::MobType type) {
          return [type](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>().SetType(type);
            go.AddComponent<player::MobHealth>();
          };
        };
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("SkeletonMob", mob(mobs::MobType::common));
        templates.Register("SkeletonArcherMob", mob(mobs::MobType::common));
        templates.Register("AreaElite", mob(mobs::MobType::elite));
        templates.Register("AreaMiniboss", mob(mobs::MobType::miniboss));
        MobSpawnerArea::RegisterTemplate();
        engine::NavMeshGeometry geometry;
        geometry.AddFloor({0, 0, 0}, {120, 120});
        // Each client builds its own walkable floor, since scenes are not shared and the second
        // client needs one when it becomes master.
        auto& surface = engine::GameObject::Create("Floor").AddComponent<engine::NavMeshSurface>();
        surface.SetGeometry(geometry);
        ASSERT_TRUE(surface.BuildNavMesh());
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
      });
    }
    // Far from the area until a test walks it in.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        engine::GameObject& hero = engine::GameObject::Create("Hero");
        hero.set_tag("Player");
        hero.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        hero.AddComponent<player::PlayerPerks>();
        hero.AddComponent<player::PlayerHealth>();
        hero.transform().set_position(engine::Vector3(50, 0, 50));
        run::GameManager::Get().AddHero(hero);
        // Every scene has a separate hero object, so the pointers are kept per client and must be
        // used inside that client's scene.
        heroes_[i] = &hero;
      });
    }
    // Only the master creates the pair. The view ids are kept instead of pointers, because an id
    // finds the matching copy on either client.
    const auto [area, wave] = f.In(0, [] {
      const auto made = MobSpawnerArea::CreatePair(engine::Vector3(0), 1, 1, "World0Mobs", 20.0f);
      return std::pair{made.first->GetComponent<realtime::NetworkView>()->viewID(),
                       made.second->GetComponent<realtime::NetworkView>()->viewID()};
    });
    areaId_ = area;
    waveId_ = wave;
    // The area existing on client 1 is not enough: its link to the wave area must be there as
    // well, because tests use both right away.
    ASSERT_TRUE(f.RunUntil([&] { return Area(1, waveId_) && Area(1, areaId_)->waveArea(); }));
    // Both have the master's spawn type, and with it the wave of the list.
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Area(1, areaId_)->mobNumber() != -1; }); }));
  }

  // Returns null for an id this client does not know yet, which lets tests poll it while an area
  // is still on its way.
  MobSpawnerArea* Area(int i, std::int32_t id) {
    return f.In(i, [id] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
      return view ? view->GetComponent<MobSpawnerArea>() : nullptr;
    });
  }
  // Both scenes are changed, as the heroes are plain local objects whose positions are not sent.
  void MoveHeroes(engine::Vector3 to) {
    for (int i = 0; i < 2; ++i) f.In(i, [&] { heroes_[i]->transform().set_position(to); });
  }
  // The master kills what the area holds now.
  void KillAll(std::int32_t id) {
    f.In(0, [&] {
      // The list is copied before the loop, since a kill can take the mob out of the area's own
      // list. A reference may already be empty, hence the check inside.
      const std::vector<engine::Ref<mobs::MobController>> living = Area(0, id)->mobs();
      for (const auto& mob : living) {
        if (mob) mob->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0));
      }
    });
    f.world.Step();
  }
  // The room's clock, in the same time as GetEndTime, so the two can be subtracted.
  double Now(int i) { return f.In(i, [] { return realtime::RealtimeClient::Get().time(); }); }

  engine::GameObject* heroes_[2] = {};
  std::int32_t areaId_ = 0;
  std::int32_t waveId_ = 0;
};

TEST_F(SpawnAreas, AConstantAreaCreatesAMobEveryTenSecondsUpToFourThatEveryClientKnowsAsItsOwn) {
  MobSpawnerArea* area = Area(0, areaId_);
  const auto count = [&] { return f.In(0, [&] { return area->GetSpawnedMobsCount(); }); };
  // The first mob comes within one interval of ten seconds, with half a second to spare. The
  // counts after it are measured from the moment it is seen.
  ASSERT_TRUE(f.RunUntil([&] { return count() == 1; }, 10.5));
  f.world.RunFor(9.8);
  // At 9.8 s the second mob is not due yet, at 10.2 s it is there. Another 20 s bring the third
  // and the fourth, and the last 20 s show that the area stops at four.
  EXPECT_EQ(count(), 1);
  f.world.RunFor(0.4);
  EXPECT_EQ(count(), 2);
  f.world.RunFor(20.0);
  EXPECT_EQ(count(), 4);
  f.world.RunFor(20.0);
  EXPECT_EQ(count(), 4);
  const std::vector<std::int32_t> ids = f.In(0, [&] {
    std::vector<std::int32_t> seen;
    for (const auto& mob : area->mobs()) seen.push_back(mob->GetComponent<realtime::NetworkView>()->viewID());
    return seen;
  });
  // Only the master spawns; the others know the mobs by their creation data.
  EXPECT_EQ(f.In(1, [&] { return Area(1, areaId_)->GetSpawnedMobsCount(); }), 0);
  for (const std::int32_t id : ids) EXPECT_EQ(f.In(1, [&] { return Mob(1, id)->GetMobAreaViewID(); }), areaId_);
}

TEST_F(SpawnAreas, TheLastCommonMobKilledNearTheWaveAreaStartsItsPacksAndTheAreaRestsOnceTheHeroesLeave) {
  f.In(0, [&] {
    // One mob is enough to empty the area with a single kill, and 60 is the rest from which the
    // expected 19.98 s is worked out.
    Area(0, areaId_)->SetCounts(1, 1.0f, 60.0f);
    core::MobsWave wave;
    // The packs replace the wave from the spawn list, so that the times checked below are known
    // exactly.
    wave.packsGroup = {Pack(0), Pack(5), Pack(5)};
    Area(0, waveId_)->SetWave(wave);
  });
  // The rests each client's HUD is told of.
  std::vector<float> finished[2];
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&, i] {
      core::GlobalEventManager::Get().GetEvent<hud::FinishWaveEvent>().Subscribe(
          core::EventHandler<float>::Bind(&finished[i], [heard = &finished[i]](const float& rest) { heard->push_back(rest); }));
    });
  }
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Area(0, areaId_)->GetSpawnedMobsCount() == 1; }); }, 15.0));
  // At a distance of 15 the heroes count as near the wave area, at 50 as gone. They have to be in
  // place before the kill, because the last death decides whether a wave starts.
  MoveHeroes(engine::Vector3(15, 0, 0));
  KillAll(areaId_);
  // The packs start at 0, 5 and 10 s, counted on every client.
  const auto packs = [&](int i) { return f.In(i, [&] { return Area(i, waveId_)->wavePackNumber(); }); };
  EXPECT_EQ(packs(0), 1);
  f.world.RunFor(4.9);
  // The second pack is due at 5 s, so it is still missing at 4.9 s and there at 5.1 s; the third
  // is due at 10 s and is seen at 10.1 s.
  EXPECT_EQ(packs(0), 1);
  f.world.RunFor(0.2);
  EXPECT_EQ(packs(0), 2);
  f.world.RunFor(5.0);
  EXPECT_EQ(packs(0), 3);
  ASSERT_TRUE(f.RunUntil([&] { return packs(1) == 3; }, 0.5));
  // Cleared, the wave area holds the rest until the heroes leave; then 60 × 0.333 s.
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(finished[i].empty()) << "client " << i << ": the constant area's rest ends no wave";
  KillAll(waveId_);
  f.world.RunFor(3.0);
  for (int i = 0; i < 2; ++i) {
    // Exactly one notice per client: neither a repeat while the heroes stay nor a second one from
    // the other area.
    ASSERT_EQ(finished[i].size(), 1u) << "client " << i;
    EXPECT_NEAR(finished[i][0], 19.98f, 1e-3f);
  }
  // An end time of 0 means the rest is not running yet, even though the wave is cleared and the
  // HUD has been told its length.
  EXPECT_EQ(f.In(0, [&] { return Area(0, waveId_)->GetEndTime(); }), 0.0);
  MoveHeroes(engine::Vector3(50, 0, 50));
  const double left = Now(0);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Area(0, waveId_)->GetEndTime() > 0; }); }, 3.0));
  // The rest counts from when the area notices that the heroes have left, not from the move
  // itself. The tolerance leaves about a second for that.
  EXPECT_NEAR(f.In(0, [&] { return Area(0, waveId_)->GetEndTime(); }) - left, 19.98, 1.05);
}

TEST_F(SpawnAreas, ABotsSpawnPointIsTheAreaOfItsLevelElseTheFirstConstantArea) {
  MobSpawnerArea* level1 = Area(0, areaId_);
  const std::int32_t level3Id = f.In(0, [] {
    return MobSpawnerArea::CreatePair(engine::Vector3(60, 0, 0), 2, 3, "World0Mobs", 20.0f)
        .first->GetComponent<realtime::NetworkView>()->viewID();
  });
  // The second pair must have reached client 1 too, since the lookup is compared there as well.
  ASSERT_TRUE(f.RunUntil([&] { return Area(1, level3Id) && Area(1, level3Id)->waveArea(); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [] { return MobSpawnerArea::GetConstSpawnAreaByLevel(3); }), Area(i, level3Id)) << "client " << i;
    // No area has level 7, so the first constant area is the fallback, although the level 3 one is
    // closer in level.
    EXPECT_EQ(f.In(i, [] { return MobSpawnerArea::GetConstSpawnAreaByLevel(7); }), Area(i, areaId_)) << "client " << i;
  }
  EXPECT_EQ(f.In(0, [] { return MobSpawnerArea::GetConstSpawnAreaByLevel(1); }), level1);
}

// The objective arrow's choices over the level 1 area at the origin, a level 3 one at 30 and the
// highest, level 5, at 60 along x.
TEST_F(SpawnAreas, TheArrowsAreaIsTheNearestFittingOneOrTheHighestAndItsResetTheRunnerUpWithoutHeroes) {
  const auto make = [&](float x, int number, int level) {
    const std::int32_t id = f.In(0, [&] {
      return MobSpawnerArea::CreatePair(engine::Vector3(x, 0, 0), number, level, "World0Mobs", 20.0f)
          .first->GetComponent<realtime::NetworkView>()->viewID();
    });
    // EXPECT and not ASSERT, because this lambda returns a value and ASSERT can only be used in a
    // function returning void.
    EXPECT_TRUE(f.RunUntil([&] { return Area(0, id) != nullptr; }));
    return Area(0, id);
  };
  MobSpawnerArea* level1 = Area(0, areaId_);
  MobSpawnerArea* level3 = make(30, 2, 3);
  MobSpawnerArea* level5 = make(60, 3, 5);
  struct Case {
    float from;
    int heroLevel;
    MobSpawnerArea* nearest;
    MobSpawnerArea* second;
  };
  // A level fits when it is at most two away from the hero's. From 60 with hero level 3 the areas
  // lie 60, 30 and 0 away: level 1 leads at first, level 3 displaces it, then level 5 displaces
  // level 3. The nearest is therefore level 5 and the runner-up the last one displaced, level 3.
  const Case cases[] = {
      {0, 1, level1, level1},    // the first candidate is its own runner-up
      {0, 3, level1, level1},    // two under still fits
      {0, 4, level3, level3},    // level 1 is three under
      {0, 8, nullptr, nullptr},  // only the highest is left, three under
      {60, 2, nullptr, level1},  // the highest is nearest but three over; level 3 displaced level 1
      {60, 3, level5, level3},   // displaced by the nearer level 5
  };
  for (const Case& c : cases) {
    const engine::Vector3 point(c.from, 0, 0);
    EXPECT_EQ(f.In(0, [&] { return MobSpawnerArea::GetNearestActiveArea(point, c.heroLevel); }), c.nearest)
        << c.from << " " << c.heroLevel;
    EXPECT_EQ(f.In(0, [&] { return MobSpawnerArea::GetSecondNearestArea(point, c.heroLevel); }), c.second)
        << c.from << " " << c.heroLevel;
  }
  // With the heroes in it, the level 5 area drops out of the search. Level 3 is then the nearest
  // and level 1 the one it displaced, where the table above gave level 3 for the same point.
  MoveHeroes(engine::Vector3(60, 0, 0));
  EXPECT_EQ(f.In(0, [] { return MobSpawnerArea::GetSecondNearestArea(engine::Vector3(60, 0, 0), 3); }), level1)
      << "a hero stands in the level 5 area";
}

// A hero-level objective: the arrow points at the fitting area, hides once within 20 of it and stays
// hidden there until another area becomes the fitting one.
TEST_F(SpawnAreas, TheArrowHidesOnArrivingAtItsAreaUntilAnotherAreaFits) {
  MobSpawnerArea* level1 = Area(0, areaId_);
  const std::int32_t level3Id = f.In(0, [] {
    return MobSpawnerArea::CreatePair(engine::Vector3(60, 0, 0), 2, 3, "World0Mobs", 20.0f)
        .first->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(f.RunUntil([&] { return Area(0, level3Id) != nullptr; }));
  MobSpawnerArea* level3 = Area(0, level3Id);
  engine::GameObject* walker = nullptr;
  settings::TutorialArrow* arrow = f.In(0, [&] {
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    // The arrow follows a hero of its own, so the fixture's heroes can stay where they are.
    walker = &engine::GameObject::Create("ArrowHero");
    walker->transform().set_position(engine::Vector3(0, 0, 40));
    engine::GameObject& pointer = engine::GameObject::Create("TutorialArrow", &walker->transform());
    engine::GameObject& shown = engine::GameObject::Create("Arrow", &pointer.transform());
    auto& made = pointer.AddComponent<settings::TutorialArrow>();
    made.Setup({.parent = &walker->transform(), .arrow = &shown.transform(), .experience = nullptr, .hero = walker});
    return &made;
  });
  f.world.Step();
  // The arrow gets a pointer to this reward, so it has to stay alive for as long as the arrow is
  // used.
  core::ProgressReward reach;
  reach.task.taskType = core::Task::TaskType::heroLevel;
  reach.task.value = 5;
  const auto state = [&] { return f.In(0, [&] { return std::pair{arrow->isArrowShown(), arrow->target()}; }); };
  f.In(0, [&] {
    // The task comes first, then the level, which is what the choice of the area depends on.
    arrow->SetTask(0, &reach);
    arrow->OnLevelUp(1);
  });
  f.world.RunFor(0.2);
  EXPECT_EQ(state(), std::pair(true, static_cast<const engine::GameObject*>(&level1->gameObject())));
  // Ten away from the level 1 area, inside the 20 at which the arrow hides.
  f.In(0, [&] { walker->transform().set_position(engine::Vector3(0, 0, 10)); });
  f.world.RunFor(0.2);
  EXPECT_FALSE(state().first) << "arrived";
  f.In(0, [&] { walker->transform().set_position(engine::Vector3(0, 0, 40)); });
  // At hero level 3 the level 1 area is two under and still fits. It is 40 away and the level 3
  // area about 72, so the target does not change.
  f.In(0, [&] { arrow->OnLevelUp(3); });
  f.world.RunFor(0.2);
  EXPECT_EQ(state(), std::pair(false, static_cast<const engine::GameObject*>(&level1->gameObject())))
      << "the same area still fits: it stays hidden away from it";
  // At level 4 the level 1 area is three under and no longer fits. The target moves to the level 3
  // area, and the new target brings the arrow back.
  f.In(0, [&] { arrow->OnLevelUp(4); });
  f.world.RunFor(0.2);
  EXPECT_EQ(state(), std::pair(true, static_cast<const engine::GameObject*>(&level3->gameObject())));
}

TEST_F(SpawnAreas, WithoutAHeroNearTheWaveAreaNoWaveStartsAndTheRestIsShort) {
  f.In(0, [&] { Area(0, areaId_)->SetCounts(1, 1.0f, 60.0f); });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Area(0, areaId_)->GetSpawnedMobsCount() == 1; }); }, 15.0));
  // The heroes are still at their starting place, 50 along x and z, so the kill happens with
  // nobody near the wave area.
  const double killed = Now(0);
  KillAll(areaId_);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Area(0, areaId_)->GetEndTime() > 0; }); }, 3.0));
  // The same setting of 60 gives 3.33 s here, against 19.98 s after a cleared wave.
  EXPECT_NEAR(f.In(0, [&] { return Area(0, areaId_)->GetEndTime(); }) - killed, 3.33, 0.1);
  EXPECT_EQ(f.In(0, [&] { return Area(0, waveId_)->wavePackNumber(); }), 0);
  // The other client rests too, from the same call.
  EXPECT_TRUE(f.In(1, [&] { return Area(1, areaId_)->isResting(); }));
}

// The elite with a cooldown of 2 joins waves 1, 3 and 5; the miniboss with 5 waves 1, 6 and 11.
TEST_F(SpawnAreas, TheEliteAndTheMinibossJoinTheWavesTheirCooldownsAllow) {
  struct Case {
    mobs::MobType kind;
    int cooldown;
    std::vector<bool> joined;  // by wave, from the first
  };
  const bool T = true, F = false;
  const Case cases[] = {
      {mobs::MobType::elite, 2, {T, F, T, F, T}},
      {mobs::MobType::miniboss, 5, {T, F, F, F, F, T, F, F, F, F, T}},
  };
  // Both kinds run on the same pair of areas, one after the other, so the second case has to
  // replace what the first one set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind == mobs::MobType::elite ? "elite" : "miniboss");
    f.In(0, [&] {
      // A rest setting of 3 instead of 60 keeps the up to eleven rounds short.
      Area(0, areaId_)->SetCounts(1, 1.0f, 3.0f);
      if (c.kind == mobs::MobType::elite) {
        Area(0, areaId_)->SetEliteMob("AreaElite", c.cooldown, {});
      } else {
        Area(0, areaId_)->SetEliteMob("", 2, {});
        Area(0, areaId_)->SetMiniboss("AreaMiniboss", c.cooldown, {});
      }
      core::MobsWave wave;
      wave.packsGroup = {Pack(0)};
      Area(0, waveId_)->SetWave(wave);
    });
    std::vector<bool> joined;
    for (std::size_t wave = 1; wave <= c.joined.size(); ++wave) {
      SCOPED_TRACE(wave);
      // Each round has a fixed order: the heroes leave so that the area can rest and refill, they
      // return before the kill so that a wave starts, and the wave is cleared so that the next
      // round can rest again.
      MoveHeroes(engine::Vector3(50, 0, 50));
      ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Area(0, areaId_)->GetSpawnedMobsCount() == 1; }); }, 15.0));
      MoveHeroes(engine::Vector3(15, 0, 0));
      KillAll(areaId_);
      f.world.RunFor(0.5);
      // The mobs are looked at before the wave area is cleared, half a second after the kill, when
      // the only pack, with no wait, has spawned.
      joined.push_back(f.In(0, [&] {
        for (const auto& mob : Area(0, waveId_)->mobs()) {
          if (mob && mob->type() == c.kind) return true;
        }
        return false;
      }));
      KillAll(waveId_);
      f.world.RunFor(0.5);
    }
    EXPECT_EQ(joined, c.joined);
  }
}

// The modes' hooks: an elite's stats are the area's own in time mode and none in adventure; in a
// tournament the tournament counts and watches every mob the area makes.
TEST_F(SpawnAreas, TheModesDecideAnElitesStatsAndATournamentCountsTheAreasMobs) {
  // Four different numbers, so that a swapped pair would show. The mob lists them as damage,
  // damage per level, health and health per level: 7, 1, 50, 5.
  modes::MobConfigExpedition config;
  config.health = 50;
  config.addHealth = 5;
  config.damage = 7;
  config.addDamage = 1;
  struct Case {
    const char* what;
    void (*mode)();
    std::vector<std::int32_t> stats;
  };
  const Case cases[] = {
      {"time mode: the area's configuration", &run::GameModeController::SetTimeMode, {7, 1, 50, 5}},
      {"adventure: none", &run::GameModeController::SetAdventureMode, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int32_t> stats = f.In(0, [&] {
      c.mode();
      MobSpawnerArea* area = Area(0, areaId_);
      area->SetConfig(config);
      area->SetEliteMob("AreaElite", 2, {});
      engine::GameObject* elite = area->SpawnElite("AreaElite", 3);
      // The -1 marks a failed spawn. It matches neither expected list, so a missing elite cannot
      // pass for one without stats.
      return elite ? mobs::MobController::GetMobController(elite)->GetMobsConfig() : std::vector<std::int32_t>{-1};
    });
    EXPECT_EQ(stats, c.stats);
  }
  f.In(0, [&] {
    engine::GameObject::Create("GameSearcher").AddComponent<net::GameSearcher>().SetTournament(true);
    auto& tournament = engine::GameObject::Create("Tournament").AddComponent<modes::TournamentController>();
    engine::GameObject* mob = Area(0, areaId_)->SpawnElite("SkeletonMob", 0);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(tournament.mobCount(), 1);
    // The death alone brings the count back to 0; no call from the area or the test tells the
    // tournament about it.
    mob->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0));
    EXPECT_EQ(tournament.mobCount(), 0);
  });
}

TEST_F(SpawnAreas, ANewMasterContinuesAHalfStartedWaveWithItsRemainingPacks) {
  f.In(0, [&] {
    Area(0, areaId_)->SetCounts(1, 1.0f, 60.0f);
    core::MobsWave wave;
    wave.packsGroup = {Pack(0), Pack(5), Pack(5), Pack(5), Pack(5)};
    Area(0, waveId_)->SetWave(wave);
  });
  // Client 1 is given the same five packs, because it goes on with its own copy of the wave once
  // it is master.
  f.In(1, [&] {
    core::MobsWave wave;
    wave.packsGroup = {Pack(0), Pack(5), Pack(5), Pack(5), Pack(5)};
    Area(1, waveId_)->SetWave(wave);
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Area(0, areaId_)->GetSpawnedMobsCount() == 1; }); }, 15.0));
  MoveHeroes(engine::Vector3(15, 0, 0));
  KillAll(areaId_);
  // By 5.5 s the packs at 0 and 5 s have started. The role changes before the third, due at 10 s,
  // so three are left for the new master.
  f.world.RunFor(5.5);
  ASSERT_EQ(f.In(1, [&] { return Area(1, waveId_)->wavePackNumber(); }), 2);
  f.In(0, [] {
    realtime::RealtimeClient::Get().SetMasterClient(realtime::RealtimeClient::Get().players()[1].actorNumber);
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
  // Pack 3 at once, 4 and 5 each after its own wait.
  f.world.RunFor(0.2);
  // The checks fall at about 0.2, 5.2 and 10.2 s after the change of master, each just after a
  // pack is due. Only the third skips its wait, as the time already spent on it is not carried
  // over.
  EXPECT_EQ(f.In(1, [&] { return Area(1, waveId_)->wavePackNumber(); }), 3);
  f.world.RunFor(5.0);
  EXPECT_EQ(f.In(1, [&] { return Area(1, waveId_)->wavePackNumber(); }), 4);
  f.world.RunFor(5.0);
  EXPECT_EQ(f.In(1, [&] { return Area(1, waveId_)->wavePackNumber(); }), 5);
}

TEST_F(SpawnAreas, MasterCallsFromAnotherClientAndPropertiesOfTheWrongTypeAreLoggedAndIgnored) {
  // Sent to the others only: the master refuses them, and the sender runs no copy of its own.
  f.In(1, [&] {
    auto* view = Area(1, waveId_)->GetComponent<realtime::NetworkView>();
    view->RPC<&MobSpawnerArea::SetPackNumber>(realtime::RpcTarget::Others, std::uint8_t{3});
    view->RPC<&MobSpawnerArea::ResetSpawnRPC>(realtime::RpcTarget::Others, 1.0f);
  });
  f.world.RunFor(0.5);
  // Both copies must be unchanged: pack number 0 shows that the first call had no effect, and the
  // area not resting shows the same for the second.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [&] { return Area(i, waveId_)->wavePackNumber(); }), 0);
    EXPECT_FALSE(f.In(i, [&] { return Area(i, waveId_)->isResting(); }));
  }
  f.In(0, [&] {
    const std::string id = std::to_string(areaId_);
    // The keys carry the area's view id. The activity is given as an int and the time as a string,
    // both of the wrong type, so client 1 must keep its values: active, with an end time of 0.
    realtime::RealtimeClient::Get().SetRoomProperties(
        {{engine::Value("spawnAreaActive_" + id), engine::Value(std::int32_t{0})},
         {engine::Value("spawnAreaTime_" + id), engine::Value("soon")}});
  });
  f.world.RunFor(0.5);
  EXPECT_TRUE(f.In(1, [&] { return Area(1, areaId_)->IsAreaActive(); }));
  EXPECT_EQ(f.In(1, [&] { return Area(1, areaId_)->GetEndTime(); }), 0.0);
}

}  // namespace
