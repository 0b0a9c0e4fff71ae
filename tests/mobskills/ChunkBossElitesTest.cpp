/*
 * Brings a boss into an arena on two clients and checks whether a pair of elites comes with it,
 * depending on the game mode. In trials the arena is started by hand on each client, heroes step
 * onto the ring, and the elites' places, level and combat state are read on the master. In the
 * default mode the same steps must bring the boss alone. The elites are recognised by object name
 * throughout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

// Heroes are created at the second point, away from the ring, and then moved to the first, which
// sets the summoning off.
const Vector3 kElitesRing(mobskills::BossArena::kSummonOffset, 0, 0);
const Vector3 kElitesAside(-10, 0, 0);

// Trials and expedition arenas are run by the chunk generator, as it runs them, and bring their
// pair of elites with the boss.
class ChunkBossElites : public BossRoomFixture {
 protected:
  // The mode is set per client and is put back here, so a test that follows starts in adventure
  // again.
  void TearDown() override {
    for (int i = 0; i < 2; ++i) In(i, [] { run::GameModeController::set_gameMode(run::GameModeType::adventure); });
  }
  // Sets the mode and registers the elite on both clients before any arena exists, then builds the
  // arenas and walks the heroes in. It returns once client 1 sees both elites.
  void Summon(run::GameModeType mode) {
    for (int i = 0; i < 2; ++i) {
      In(i, [mode] {
        run::GameModeController::set_gameMode(mode);
        engine::TemplateRegistry::Get().Register("SkeletonEliteMob", [](engine::GameObject& go) {
          // Elites() searches by this name, so it is set in the template itself.
          go.set_name("SkeletonEliteMob");
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>().SetType(mobs::MobType::elite);
          go.AddComponent<player::MobHealth>();
          go.AddComponent<mobs::FeaturesController>();
        });
      });
    }
    for (int i = 0; i < 2; ++i) {
      mobskills::BossSpawner* arena = Arena(i, 1, List(2, 2));
      ASSERT_TRUE(arena);
      In(i, [&] {
        // Does by hand what the generator does in a run: the spawner is started first, and then
        // the trigger that lets heroes summon the boss is enabled.
        arena->RunSpawner();
        arena->EnableSummonBossTrigger();
      });
      // Client 1 builds its arena only after the room key from client 0 has reached it.
      if (i == 0) ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
    }
    const std::int32_t heroes[2] = {SpawnHero(0, kElitesAside), SpawnHero(1, kElitesAside)};
    MoveHero(0, heroes[0], kElitesRing);
    MoveHero(1, heroes[1], kElitesRing);
    ASSERT_TRUE(room.RunUntil([&] { return In(1, [] { return Elites().size(); }) == 2; }, 6.0));
  }
  // Searches the objects of whichever client it is run on, so it has to be called inside In.
  static std::vector<mobs::MobController*> Elites() {
    std::vector<mobs::MobController*> found;
    for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
      if (mob->gameObject().name() == "SkeletonEliteMob") found.push_back(mob);
    }
    return found;
  }
};

// The map's elite comes twice with the boss: 16 on either side of the spawn point, at level 8, in
// the fight and on the boss.
TEST_F(ChunkBossElites, TrialsBringTwoOfTheMapsEliteOnOppositeSides) {
  Summon(run::GameModeType::trials);
  const std::vector<std::int32_t> bosses = BossesOf(0, 1);
  // Stops here if there is no boss, since the first one is used to find the spawn point.
  ASSERT_FALSE(bosses.empty());
  // The boss stands where it was made, on the spawn point.
  const Vector3 spawnPoint = In(0, [&] { return room.client(0).FindView(bosses[0])->transform().position(); });
  In(0, [&] {
    const std::vector<mobs::MobController*> elites = Elites();
    ASSERT_EQ(elites.size(), 2u);
    const mobskills::BossSpawner& arena = *mobskills::BossSpawner::GetBossSpawner(1);
    EXPECT_EQ(arena.GetMobsCount("SkeletonEliteMob"), 2);
    const Vector3 a = elites[0]->transform().position();
    const Vector3 b = elites[1]->transform().position();
    // With 16 on each side the two stand 32 apart. The distance alone would allow any place, so
    // the midpoint is compared with the spawn point as well.
    EXPECT_NEAR(glm::distance(a, b), 2 * mobskills::BossSpawner::kChunkEliteDistance, 1e-3f);
    EXPECT_LT(glm::distance((a + b) * 0.5f, spawnPoint), 1e-3f);
    for (mobs::MobController* elite : elites) {
      EXPECT_EQ(elite->currlevel(), mobskills::BossSpawner::kChunkEliteLevel);
      EXPECT_TRUE(elite->IsOnBoss());
      EXPECT_TRUE(elite->IsInCombat());
    }
  });
}

// Adventure arenas time their own elites: none come with the boss.
TEST_F(ChunkBossElites, OtherModesBringNoneWithTheBoss) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      // Registered although none should come, so that an elite brought along could be built and
      // found by name.
      engine::TemplateRegistry::Get().Register("SkeletonEliteMob", [](engine::GameObject& go) {
        go.set_name("SkeletonEliteMob");
        go.AddComponent<mobs::MobController>();
      });
    });
  }
  ASSERT_TRUE(Arena(0, 1, List(2, 2)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2, 2)));
  const std::int32_t heroes[2] = {SpawnHero(0, kElitesAside), SpawnHero(1, kElitesAside)};
  MoveHero(0, heroes[0], kElitesRing);
  MoveHero(1, heroes[1], kElitesRing);
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
  // A further second after the boss has arrived, so that elites following it late would still be
  // noticed.
  Wait(1.0);
  EXPECT_TRUE(In(0, [] { return Elites().empty(); }));
}

}  // namespace
}  // namespace mobskills_tests
