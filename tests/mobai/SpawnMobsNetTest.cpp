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
#include "src/mobs/MobSpawnerArea.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "tests/mobai/MobFightNet.h"

namespace {

using engine::Vector3;

engine::bt::TreeAsset Parse(const char* json) {
  return engine::DataReader(engine::Json::parse(json), "test.json").As<engine::bt::TreeAsset>();
}

// Told to, the master's caster calls in three minions through the area it came from, with a share
// of its own stats in the chunk modes.
const engine::bt::TreeAsset& CasterTree() {
  static const engine::bt::TreeAsset asset = Parse(R"({"restartWhenComplete": false, "root": {"task": "Sequence",
      "children": [{"task": "WaitForEvent", "eventName": "Summon"}, {"task": "IsMaster"}, {"task": "SpawnMobs", "mobPrefab": "Minion", "mobCount": 3,
      "isApplyOwnersConfig": true}]}})");
  return asset;
}

// A minion turns on the master towards "point".
const engine::bt::TreeAsset& MinionTree() {
  static const engine::bt::TreeAsset asset = Parse(R"({"variables": [{"name": "point", "type": "Vector3"}],
      "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "LookAtPoint", "point": {"shared": "point"}}]}})");
  return asset;
}

class SpawnMobsNet : public mobai_tests::MobFightNet {
 protected:
  void TearDown() override {
    for (int i = 0; i < clients_; ++i) f.In(i, [] { run::GameModeController::set_gameMode(run::GameModeType::adventure); });
  }
  void Start(int clients) {
    clients_ = clients;
    Gather(
        [](engine::TemplateRegistry& templates) {
          const auto mob = [](const engine::bt::TreeAsset& tree) {
            return [&tree](engine::GameObject& go) {
              go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
              go.AddComponent<player::PlayerPerks>();
              go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
              go.AddComponent<player::MobHealth>();
              go.AddComponent<engine::bt::BehaviourTree>().SetAsset(tree);
            };
          };
          templates.Register("Caster", mob(CasterTree()));
          templates.Register("Minion", mob(MinionTree()));
          mobs::MobSpawnerArea::RegisterTemplate();
        },
        2, clients);
    // Far from any hero, so that it calls in none of its own.
    area_ = f.In(0, [] {
      const auto made = mobs::MobSpawnerArea::CreatePair(Vector3(300, 0, 300), 1, 1, "World0Mobs", 20.0f);
      return made.first ? made.first->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    ASSERT_NE(area_, 0);
    ASSERT_TRUE(f.RunUntil([&] {
      for (int i = 0; i < clients; ++i) {
        if (!f.In(i, [&] { return mobs::MobSpawnerArea::GetSpawnerArea(area_) != nullptr; })) return false;
      }
      return true;
    }));
  }
  // The caster of that area, made with damage 101 (+5 a level) and health 1000 (+10 a level).
  std::int32_t Caster() {
    return Spawn("Caster", {engine::Value(area_), engine::Value(std::uint8_t{1}), engine::Value(std::vector<std::int32_t>{101, 5, 1000, 10})});
  }
  // The master's caster, its tree running, is told to call them in.
  void Summon(std::int32_t caster) {
    f.In(0, [&] { On<engine::bt::BehaviourTree>(0, caster)->EnableTree(); });
    f.world.Step();
    f.In(0, [&] { On<engine::bt::BehaviourTree>(0, caster)->SendEvent("Summon"); });
  }
  void SetMode(run::GameModeType mode) {
    for (int i = 0; i < clients_; ++i) f.In(i, [mode] { run::GameModeController::set_gameMode(mode); });
  }
  std::vector<std::int32_t> Minions(int i) {
    return f.In(i, [] {
      std::vector<std::int32_t> ids;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        if (mob->gameObject().name().starts_with("Minion")) ids.push_back(mob->GetComponent<realtime::NetworkView>()->viewID());
      }
      return ids;
    });
  }

  std::int32_t area_ = 0;
  int clients_ = 2;
};

// One minion a frame, each through the caster's area with 0.6 of its stats in trials.
TEST_F(SpawnMobsNet, ThreeMinionsInThreeFramesWithTheCastersShareInTrials) {
  Start(2);
  const std::int32_t caster = Caster();
  ASSERT_TRUE(f.In(0, [&] { return Mob(0, caster)->GetConfig().has_value(); }));
  SetMode(run::GameModeType::trials);
  Summon(caster);
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    f.world.Step();
    EXPECT_EQ(Minions(0).size(), frame);
  }
  f.world.RunFor(0.5);
  EXPECT_EQ(Minions(0).size(), 3u);
  ASSERT_TRUE(f.RunUntil([&] { return Minions(1).size() == 3; }));
  for (const std::int32_t minion : Minions(1)) {
    EXPECT_EQ(f.In(1, [&] { return Mob(1, minion)->GetMobsConfig(); }), (std::vector<std::int32_t>{60, 3, 600, 6}));
    EXPECT_EQ(f.In(1, [&] { return Mob(1, minion)->GetMobAreaViewID(); }), area_);
  }
}

// Out of the chunk modes the summons take their own stats.
TEST_F(SpawnMobsNet, OutsideTheChunkModesTheMinionsKeepTheirOwnStats) {
  Start(2);
  const std::int32_t caster = Caster();
  Summon(caster);
  ASSERT_TRUE(f.RunUntil([&] { return Minions(1).size() == 3; }));
  for (const std::int32_t minion : Minions(1)) EXPECT_TRUE(f.In(1, [&] { return Mob(1, minion)->GetMobsConfig().empty(); }));
}

// The summons belong to the room: when their maker's master leaves, the new master's trees drive
// them and the others see them turn.
TEST_F(SpawnMobsNet, TheSummonsGoOnUnderTheNewMasterForEveryClient) {
  Start(3);
  const std::int32_t caster = Caster();
  Summon(caster);
  ASSERT_TRUE(f.RunUntil([&] { return Minions(2).size() == 3; }));
  f.world.RunFor(0.5);
  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && f.client(2).playerCount() == 2; }));
  const engine::Quaternion facing = engine::Quat::LookRotation(Vector3(1, 0, 0));
  for (const std::int32_t minion : Minions(1)) {
    const Vector3 from = f.In(1, [&] { return Mob(1, minion)->transform().position(); });
    for (int i = 1; i < 3; ++i) {
      f.In(i, [&] { On<engine::bt::BehaviourTree>(i, minion)->SetVariableValue("point", from + Vector3(10, 0, 0)); });
    }
  }
  EXPECT_TRUE(f.RunUntil([&] {
    for (const std::int32_t minion : Minions(2)) {
      for (int i = 1; i < 3; ++i) {
        if (!f.In(i, [&] { return engine::Quat::Angle(Mob(i, minion)->transform().rotation(), facing) < 2.0f; })) return false;
      }
    }
    return Minions(2).size() == 3;
  }, 5.0));
}

}  // namespace
