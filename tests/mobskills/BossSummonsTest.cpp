/*
 * Runs a boss fight on two simulated clients, lets a scripted mob on the master summon two
 * helpers, and checks where they land and which stats they carry. Each case puts one hero at
 * another distance from the arena centre, and that distance decides between the centre and the
 * caster's own position. Both clients register the same template before anything is spawned.
 * Placement is read on client 0 and the stats on client 1, so the second half also covers what
 * travels over the network.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

// The master's summoner calls in two "BossC" round the arena centre, none of them off it.
const engine::bt::TreeAsset& BossSummonsTree() {
  // Built on the first call, which comes from inside the template callback and therefore after
  // MobTasks::Register has run. Being static, the asset outlives the objects whose trees use it.
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(R"({"restartWhenComplete": false, "root": {"task": "Sequence", "children": [
          {"task": "IsMaster"},
          {"task": "SpawnMobs", "isBoss": true, "mobPrefab": "BossC", "mobCount": 2, "mobHealth": 777, "mobDamage": 33,
           "spawnDistance": 0}]}})"),
                         "summon.json")
          .As<engine::bt::TreeAsset>();
  return asset;
}

// Moving both heroes here brings the boss in; the caster's point lies 10 from the centre, so the
// two possible landing places cannot be confused.
const Vector3 kSummonsRing(mobskills::BossArena::kSummonOffset, 0, 0);
const Vector3 kSummonsCaster(-10, 0, 0);

// One case: where the first hero stands and whether the centre then still counts as free.
struct Blocker {
  const char* name;
  float heroDistance;  // from the centre
  bool free;
};

// Found by GoogleTest through the argument's namespace, so a failing case prints its name and not
// its raw bytes.
void PrintTo(const Blocker& b, std::ostream* os) { *os << b.name; }

class BossSummons : public BossRoomFixture, public ::testing::WithParamInterface<Blocker> {};

// A hero standing exactly 8 from the only candidate point leaves it free; nearer, every try is
// refused and the summons come at the caster's feet.
TEST_P(BossSummons, AHeroNearerThanEightBlocksAPoint) {
  const Blocker& blocker = GetParam();
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      mobai::MobTasks::Register();
      engine::TemplateRegistry::Get().Register("Summoner", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(BossSummonsTree());
      });
    });
  }
  // Client 0 builds the arena first, and client 1 follows once it sees the room key for arena 1.
  ASSERT_TRUE(Arena(0, 1, List(2, 2)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2, 2)));
  const std::int32_t heroes[2] = {SpawnHero(0, kSummonsCaster), SpawnHero(1, kSummonsCaster)};
  MoveHero(0, heroes[0], kSummonsRing);
  MoveHero(1, heroes[1], kSummonsRing);
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
  // Both stay in the fight; only the first stands near the centre.
  MoveHero(0, heroes[0], Vector3(blocker.heroDistance, 0, 0));
  // This hero is 30 from the centre, far beyond 8, so the first hero alone decides the case.
  MoveHero(1, heroes[1], Vector3(0, 0, -30));
  Wait(0.5);
  // Both heroes must still count as living fighters, or the summoning would run against a
  // different set of heroes than the case describes.
  ASSERT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetAllNotDeadHeroes().size(); }), 2u);

  In(0, [&] {
    engine::GameObject* summoner = room.client(0).InstantiateSceneObject("Summoner", kSummonsCaster, engine::Quaternion(1, 0, 0, 0), {});
    summoner->GetComponent<engine::bt::BehaviourTree>()->EnableTree();
  });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetMobsCount("BossC"); }) == 2; }));
  // With spawnDistance 0 the centre is the single candidate: at 8.0 it is taken, at 7.99 both
  // summons land on (-10, 0, 0).
  const Vector3 expected = blocker.free ? Vector3(0) : kSummonsCaster;
  In(0, [&] {
    for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
      if (mob->gameObject().name() != "BossC") continue;
      EXPECT_LT(glm::distance(mob->transform().position(), expected), 1e-3f);
      EXPECT_TRUE(mob->IsInCombat());
    }
  });
  // Every client gives the summons the stated health and damage.
  EXPECT_TRUE(room.RunUntil([&] {
    return In(1, [] {
      int set = 0;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        if (mob->gameObject().name() != "BossC") continue;
        const auto* params = mob->GetComponent<player::PlayerParams>();
        // 777 and 33 are the tree's mobHealth and mobDamage. The values are polled because they
        // may reach client 1 after the objects do.
        set += params->maxHp.baseValue == 777.0f && params->skillPower.baseValue == 33.0f ? 1 : 0;
      }
      return set == 2;
    });
  }));
}

// The name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores, hence 7_99 for 7.99.
INSTANTIATE_TEST_SUITE_P(Heroes, BossSummons,
                         ::testing::Values(Blocker{"AtEightTheCentreIsFree", 8.0f, true},
                                           Blocker{"At7_99TheCasterIsUsed", 7.99f, false}),
                         [](const testing::TestParamInfo<Blocker>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mobskills_tests
