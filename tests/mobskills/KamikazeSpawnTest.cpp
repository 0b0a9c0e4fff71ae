/*
 * Checks that the kamikaze spawning task sends one mob after each living hero when the master runs
 * it, and does nothing when another client does. The fixture constructor builds the whole scene
 * first: templates, arena, three heroes, the boss, and finally the death of the third hero. Cast
 * then runs the tree on a chosen client through a locally created caster, and Kamikazes lists the
 * living mobs that client can see. Since mobs from one cast remain for the next check, the cast
 * expected to fail has to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillKamikadze.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

const engine::Vector3 kKamikazeSummonPoint(mobskills::BossArena::kSummonOffset, 0, 0);
const engine::Vector3 kKamikazeAside(-10.0f, 0, 0);
// Must equal "spawnDistance" in the tree JSON below; the position checks use this constant, while
// the task reads the JSON.
constexpr float kKamikazeSpread = 1.5f;
constexpr float kKamikazeCasterHeight = 0.5f;

// A boss fight of three heroes, one of them fallen, and a kamikaze kind for the arena to send.
class KamikazeSpawn : public BossRoomFixture {
 protected:
  // Uses EXPECT throughout because GoogleTest's ASSERT macros return from the function and cannot
  // be used in a constructor. A failed step is therefore reported, but the setup carries on.
  KamikazeSpawn() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        engine::TemplateRegistry::Get().Register("Kamikaze", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 50;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
          go.AddComponent<mobskills::MobSkillKamikadze>().SetValues(10, "");
        });
      });
    }
    const core::BossList list = List(2, 2);
    EXPECT_TRUE(Arena(0, 1, list));
    EXPECT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
    EXPECT_TRUE(Arena(1, 1, list));
    heroes = {SpawnHero(0, kKamikazeAside), SpawnHero(1, kKamikazeAside)};
    // A third hero of client 1's, beside its own.
    heroes.push_back(In(1, [&] {
      return room.client(1)
          .Instantiate("Hero", kKamikazeSummonPoint, engine::Quaternion(1, 0, 0, 0), {})
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    }));
    // Client 0 later dereferences its view of this hero without a null check, so the view must
    // exist there first.
    EXPECT_TRUE(room.RunUntil([&] { return In(0, [&] { return room.client(0).FindView(heroes[2]) != nullptr; }); }));
    MoveHero(0, heroes[0], kKamikazeSummonPoint);
    MoveHero(1, heroes[1], kKamikazeSummonPoint);
    EXPECT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
    Wait(1.0);
    // The hero is killed on its owner's client. The wait that follows is for client 0 to see the
    // death, because the task picks its targets there.
    In(1, [&] {
      room.client(1).FindView(heroes[2])->GetComponent<player::PlayerHealth>()->Damage(100000, -1, nullptr, engine::Vector3(0),
                                                                                         false, false, nullptr);
    });
    EXPECT_TRUE(room.RunUntil([&] {
      return In(0, [&] { return room.client(0).FindView(heroes[2])->GetComponent<player::PlayerHealth>()->isDead(); });
    }));
  }
  // A caster in the arena running the spawning task once; its first result.
  engine::bt::TaskStatus Cast(int client) {
    // The caster is a plain local object, not a networked one, so the tree runs on exactly the
    // client passed in, master or not.
    In(client, [&] {
      engine::GameObject& caster = engine::GameObject::Create("Caster");
      caster.transform().set_position(engine::Vector3(0, kKamikazeCasterHeight, 0));
      auto& tree = caster.AddComponent<engine::bt::BehaviourTree>();
      tree.SetAsset(asset);
      tree.EnableTree();
      casters[client] = &tree;
    });
    Wait(0.05);
    return In(client, [&] { return casters[client]->lastStatus(); });
  }
  // Dead kamikazes still present in the scene are left out, so the result counts only mobs that
  // are alive on that client.
  std::vector<mobskills::MobSkillKamikadze*> Kamikazes(int client) {
    return In(client, [] {
      std::vector<mobskills::MobSkillKamikadze*> live;
      for (mobskills::MobSkillKamikadze* k : engine::FindObjectsOfType<mobskills::MobSkillKamikadze>()) {
        if (!k->GetComponent<player::MobHealth>()->isDead()) live.push_back(k);
      }
      return live;
    });
  }

  // Entries 0 and 1 belong to the client with the same index; entry 2 also belongs to client 1 and
  // is the one that falls.
  std::vector<std::int32_t> heroes;
  // This initialiser runs before the constructor body, registering the tasks ahead of the parse.
  // The tree has no IsMaster step, so a failure on client 1 comes from the spawning task itself.
  engine::bt::TreeAsset asset = [] {
    mobai::MobTasks::Register();
    const engine::Json document = engine::Json::parse(R"({"restartWhenComplete": false, "root":
        {"task": "SpawnKamikadzeMobs", "kamikadzeMob": "Kamikaze", "spawnDistance": 1.5}})");
    return engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
  }();
  engine::bt::BehaviourTree* casters[2] = {nullptr, nullptr};
};

TEST_F(KamikazeSpawn, TheMasterSendsOneAfterEachLivingHeroAndAnotherClientFailsWithoutSpawning) {
  // The fallen hero still counts among all heroes, so getting two mobs rather than three shows
  // that the task skips the dead.
  ASSERT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetAllHeroes().size(); }), 3u);
  EXPECT_EQ(Cast(1), engine::bt::TaskStatus::Failure);
  // Gives a wrongly spawned mob time to reach the other client before both are checked for none.
  Wait(0.5);
  EXPECT_TRUE(Kamikazes(0).empty());
  EXPECT_TRUE(Kamikazes(1).empty());

  EXPECT_EQ(Cast(0), engine::bt::TaskStatus::Success);
  // Waits on client 1, which learns of the mobs and their targets from the master. The loop below
  // dereferences GetTarget, so every target must be set by then.
  ASSERT_TRUE(room.RunUntil([&] {
    const auto sent = Kamikazes(1);
    return sent.size() == 2 && std::all_of(sent.begin(), sent.end(), [](auto* k) { return k->GetTarget() != nullptr; });
  }));
  for (int i = 0; i < 2; ++i) {
    const std::vector<mobskills::MobSkillKamikadze*> sent = Kamikazes(i);
    In(i, [&] {
      std::set<std::int32_t> targets;
      for (mobskills::MobSkillKamikadze* k : sent) {
        targets.insert(k->GetTarget()->GetComponent<realtime::NetworkView>()->viewID());
        const engine::Vector3 at = k->transform().position();
        // The caster stands at x = 0 and z = 0, so the coordinates are themselves the offsets.
        // Each axis is bounded separately: an offset of (1.5, -1.5) would pass.
        EXPECT_LE(std::abs(at.x), kKamikazeSpread) << i;
        EXPECT_LE(std::abs(at.z), kKamikazeSpread) << i;
        EXPECT_NEAR(at.y, kKamikazeCasterHeight, 1e-3f) << i;
      }
      // A set drops duplicates, so two mobs chasing the same hero would leave one entry and fail,
      // as would a mob sent after the fallen hero.
      EXPECT_EQ(targets, (std::set<std::int32_t>{heroes[0], heroes[1]})) << i;
    });
  }
  // They are the arena's fight mobs.
  EXPECT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetMobsCount(); }), 3);
}

}  // namespace
}  // namespace mobskills_tests
