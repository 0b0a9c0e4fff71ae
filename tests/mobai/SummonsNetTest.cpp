#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobFightNet.h"

namespace {

using engine::Vector3;

// The master's summoner runs one spawn task once; each task brings one "Minion".
const char* kSummonTasks[] = {
    R"({"task": "SpawnMob", "netObject": "Minion", "posOffset": [0, 0, 3]})",
    R"({"task": "EggLayingMobSpawn", "netObject": "Minion", "spawnTimePeriod": 0.5, "spawnCount": 1, "maxMobsCount": 1})",
    R"({"task": "SpawnObject", "objectToSpawn": "Minion"})",
    R"({"task": "InstatiateNetObject", "netObject": "Minion", "posOffset": [0, 0, 3]})",
};

// The minion turns on the master towards "point".
const char* kTurnTree = R"({
  "variables": [{"name": "point", "type": "Vector3"}],
  "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "LookAtPoint", "point": {"shared": "point"}}]}})";

std::string TaskName(const std::string& task) {
  const std::size_t start = task.find(": \"") + 3;
  return task.substr(start, task.find('"', start) - start);
}

const engine::bt::TreeAsset& Tree(const std::string& json) {
  static std::vector<std::pair<std::string, engine::bt::TreeAsset>> parsed;
  for (const auto& [text, asset] : parsed) {
    if (text == json) return asset;
  }
  const engine::Json document = engine::Json::parse(json);
  parsed.emplace_back(json, engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>());
  return parsed.back().second;
}

const engine::bt::TreeAsset& SummonTree(const std::string& task) {
  return Tree(R"({"restartWhenComplete": false, "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, )" + task + "]}}");
}

class SummonsNet : public mobai_tests::MobFightNet, public ::testing::WithParamInterface<const char*> {
 protected:
  // clients in the run; the others join later.
  void Start(int clients) {
    Gather(
        [](engine::TemplateRegistry& templates) {
          for (const char* task : kSummonTasks) {
            templates.Register("Summoner" + TaskName(task), [task](engine::GameObject& go) {
              go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
              go.AddComponent<player::PlayerPerks>();
              go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
              go.AddComponent<player::MobHealth>();
              go.AddComponent<engine::bt::BehaviourTree>().SetAsset(SummonTree(task));
            });
          }
          templates.Register("Minion", [](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = 50;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
            go.AddComponent<player::MobHealth>();
            go.AddComponent<engine::bt::BehaviourTree>().SetAsset(Tree(kTurnTree));
          });
        },
        2, clients);
  }
  // The master's summoner of this test's task, its tree started on every client in the run.
  void Summon(const std::vector<int>& clients, engine::ValueArray data = {}) {
    const std::int32_t summoner = Spawn("Summoner" + TaskName(GetParam()), std::move(data));
    for (const int i : clients) {
      ASSERT_TRUE(f.RunUntil([&] { return Mob(i, summoner) != nullptr; }));
      f.In(i, [&] { Mob(i, summoner)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
    }
  }
  // The view id of the first minion client i sees; 0 while it sees none.
  std::int32_t FirstMinion(int i) {
    return f.In(i, [] {
      std::int32_t first = 0;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        const std::int32_t id = mob->GetComponent<realtime::NetworkView>()->viewID();
        if (mob->gameObject().name().starts_with("Minion") && (first == 0 || id < first)) first = id;
      }
      return first;
    });
  }
  float MaxHp(int i, std::int32_t mob) {
    return f.In(i, [&] { return On<player::PlayerParams>(i, mob)->maxHp.GetValue(); });
  }
};

// A summon belongs to the room: when the master that made it leaves, the new master's tree drives
// it and the others see it move.
TEST_P(SummonsNet, ASummonGoesOnForTheOthersUnderTheNewMasterWhenItsMakerLeaves) {
  Start(3);
  Summon({0, 1, 2});
  ASSERT_TRUE(f.RunUntil([&] { return FirstMinion(2) != 0; }));
  const std::int32_t minion = FirstMinion(0);
  ASSERT_NE(minion, 0);
  ASSERT_TRUE(f.RunUntil([&] { return Mob(2, minion) != nullptr; }));
  f.world.RunFor(0.5);

  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && f.client(2).playerCount() == 2; }));
  ASSERT_NE(Mob(1, minion), nullptr);
  // Asked to face along +x: only the new master's tree turns it, and client 2 sees the turn.
  const Vector3 from = f.In(1, [&] { return Mob(1, minion)->transform().position(); });
  for (int i = 1; i < 3; ++i) {
    f.In(i, [&] { On<engine::bt::BehaviourTree>(i, minion)->SetVariableValue("point", from + Vector3(10, 0, 0)); });
  }
  const engine::Quaternion facing = engine::Quat::LookRotation(Vector3(1, 0, 0));
  EXPECT_TRUE(f.RunUntil([&] {
    return Mob(2, minion) && f.In(2, [&] { return engine::Quat::Angle(Mob(2, minion)->transform().rotation(), facing) < 2.0f; });
  }, 5.0));
}

INSTANTIATE_TEST_SUITE_P(SpawnTasks, SummonsNet, ::testing::ValuesIn(kSummonTasks),
                         [](const testing::TestParamInfo<const char*>& info) { return TaskName(info.param); });

// The tasks that bring mobs give them the summoner's level and the difficulty's health rate, and a
// player who comes into the run after the summon sees both.
class SummonedLevelNet : public SummonsNet {};

TEST_P(SummonedLevelNet, APlayerJoiningAfterTheSummonSeesItsLevelAndDifficulty) {
  Start(2);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] { engine::FindObjectOfType<net::Difficult>()->set_difficultMap({core::DifficultData{2, 1, 1, 1, 1}}); });
  }
  Summon({0, 1}, {std::int32_t{0}, std::uint8_t{4}, std::vector<std::int32_t>{}});
  ASSERT_TRUE(f.RunUntil([&] { return FirstMinion(1) != 0; }));
  const std::int32_t minion = FirstMinion(0);
  // (50 + 4 levels × 20) × 2
  ASSERT_TRUE(f.RunUntil([&] { return MaxHp(1, minion) == 260.0f; }));
  EXPECT_EQ(MaxHp(0, minion), 260.0f);

  JoinLate(2);
  ASSERT_TRUE(f.RunUntil([&] { return Mob(2, minion) != nullptr; }));
  EXPECT_TRUE(f.RunUntil([&] { return MaxHp(2, minion) == 260.0f; }, 3.0)) << MaxHp(2, minion);
  f.world.RunFor(1.0);  // the state goes on arriving and changes nothing more
  EXPECT_EQ(MaxHp(2, minion), 260.0f);
  EXPECT_EQ(f.In(2, [&] { return Mob(2, minion)->currlevel(); }), 4);
  EXPECT_EQ(f.In(2, [&] { return On<player::MobHealth>(2, minion)->health(); }), 260);
}

INSTANTIATE_TEST_SUITE_P(MobSpawnTasks, SummonedLevelNet, ::testing::Values(kSummonTasks[0], kSummonTasks[1]),
                         [](const testing::TestParamInfo<const char*>& info) { return TaskName(info.param); });

}  // namespace
