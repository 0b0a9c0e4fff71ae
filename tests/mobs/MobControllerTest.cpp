/*
 * Checks on two clients of one run room how a mob's maximum health is rescaled, how a number is
 * read from its creation data and how it enters and leaves the mob registry. The fixture gives
 * both scenes the same templates, difficulty table and registry. The tests spawn a mob, then look
 * it up by its view id in either scene, because each client holds its own copy of the object.
 * Where a change has to cross the network, the world runs until it has arrived before the values
 * are compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Value.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobs/MobsNet.h"

namespace {

// Two clients in one run room (client 0 the master) whose scenes hold the chosen difficulty (mobs
// ×1.5, bosses ×3) and the mob registry.
class MobControllerNet : public testing_support::MobsNet {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        // The returned factory copies hp, boss and type, since it runs later, when a mob is made
        // from the template, and this lambda's arguments are gone by then.
        const auto mob = [](float hp, bool boss, mobs::MobType type) {
          return [=](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = hp;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>().SetType(type);
            go.AddComponent<player::MobHealth>().SetBoss(boss);
          };
        };
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Mob101", mob(101, false, mobs::MobType::common));
        templates.Register("Boss", mob(100, true, mobs::MobType::common));
        templates.Register("Elite", mob(100, false, mobs::MobType::elite));
        auto& difficult = engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
        difficult.set_difficultMap({core::DifficultData{1.5f, 1, 3.0f, 1, 1}});
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
      });
    }
    f.world.Step();
  }

  // The maximum is a float and keeps its fraction, while the health is in whole points, so the two
  // can differ for one mob: 151.5 against 151.
  std::pair<float, int> MaxAndHealth(int i, std::int32_t id) {
    return f.In(i, [&] {
      mobs::MobController* mob = Mob(i, id);
      return std::pair{mob->GetComponent<player::PlayerParams>()->maxHp.GetValue(),
                       mob->GetComponent<player::MobHealth>()->health()};
    });
  }
};

TEST_F(MobControllerNet, ApplyRatesScalesMaximumHealthOnEveryClientAndRefillsIt) {
  struct Case {
    const char* name;
    float max;
    int health;
  };
  // 101 × 1.5 = 151.5 is cut to 151 hit points; a boss takes the boss rate
  for (const Case& c : {Case{"Mob101", 151.5f, 151}, Case{"Boss", 300.0f, 300}}) {
    SCOPED_TRACE(c.name);
    const std::int32_t id = Spawn(c.name);
    // Client 1's copy is brought down to 10 first, so reaching the full value there shows a refill
    // and not just a higher maximum.
    f.In(1, [&] { Mob(1, id)->GetComponent<player::MobHealth>()->SetHealth(10); });
    f.In(0, [&] { Mob(0, id)->ApplyRates(); });
    ASSERT_TRUE(f.RunUntil([&] { return MaxAndHealth(0, id).second == c.health && MaxAndHealth(1, id).second == c.health; }));
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(MaxAndHealth(i, id).first, c.max);
  }
}

TEST_F(MobControllerNet, GetBossNumberReadsAnIntAtItemTwoOfTheCreationData) {
  struct Case {
    const char* what;
    engine::ValueArray data;
    int number;
  };
  // Items count from zero, so the boss number is the third one. The last case has an item there of
  // another type, which must read as 0 just like a missing one.
  const std::vector<Case> cases{
      {"no data", {}, 0},
      {"area layout without item 2", {engine::Value(std::int32_t{7}), engine::Value(std::uint8_t{3})}, 0},
      {"boss room number", {engine::Value(std::int32_t{7}), engine::Value(std::uint8_t{1}), engine::Value(std::int32_t{2})}, 2},
      {"stat array at item 2",
       {engine::Value(std::int32_t{7}), engine::Value(std::uint8_t{3}), engine::Value(std::vector<std::int32_t>{1, 2, 3, 4})},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t id = Spawn("Boss", c.data);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(f.In(i, [&] { return Mob(i, id)->GetBossNumber(); }), c.number);
  }
}

TEST_F(MobControllerNet, ACreatedMobJoinsTheRegistryOnEveryClientAndLeavesItWhenDespawned) {
  const std::int32_t common = Spawn("Mob101");
  const std::int32_t elite = Spawn("Elite");
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      const auto healths = mobs::RoomMobsManager::Get().GetMobHealths();
      ASSERT_EQ(healths.size(), 2u);
      // The list keeps the order of creation, so the common mob, spawned first, stands at index 0.
      EXPECT_EQ(healths[0], Mob(i, common)->GetComponent<player::MobHealth>());
      EXPECT_EQ(mobs::RoomMobsManager::Get().GetElitesCount(), 1);
    });
  }
  // This removal is local: client 1 drops the elite from its registry, and the last check shows
  // client 0 still counting two.
  f.In(1, [&] { Mob(1, elite)->GetComponent<player::MobHealth>()->DisableAndDestroyLocaly(); });
  f.In(1, [&] {
    const auto healths = mobs::RoomMobsManager::Get().GetMobHealths();
    ASSERT_EQ(healths.size(), 1u);
    EXPECT_EQ(healths[0], Mob(1, common)->GetComponent<player::MobHealth>());
    EXPECT_EQ(mobs::RoomMobsManager::Get().GetElitesCount(), 0);
  });
  EXPECT_EQ(f.In(0, [] { return mobs::RoomMobsManager::Get().GetMobHealths().size(); }), 2u);
}

}  // namespace
