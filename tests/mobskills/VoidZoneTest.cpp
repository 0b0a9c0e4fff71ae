#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/MobsVoids.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "src/skills/attackobjects/VoidZoneController.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

const engine::Vector3 kZone(0, 0, 6);
const engine::Vector3 kOutside(0, 0, -6);

// A chilling zone, made by the master, and a hero of each client that can carry buffs and set off
// triggers: client 0's far aside, client 1's just outside the zone.
class VoidZone : public BossRoomFixture {
 protected:
  VoidZone() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        engine::TemplateRegistry::Get().Register("ChillZone", [](engine::GameObject& go) {
          go.set_layer(engine::PhysicsLayers::Triggers);
          auto& sphere = go.AddComponent<engine::SphereCollider>();
          sphere.set_radius(3);
          sphere.set_isTrigger(true);
          go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(6);
          go.AddComponent<skills::VoidZoneController>().SetBuff(effects::BuffAssets::Get().Find("Chill"), false);
        });
      });
    }
    heroes[0] = SpawnHero(0, engine::Vector3(20, 0, 0));
    heroes[1] = SpawnHero(1, kOutside);
    for (int i = 0; i < 2; ++i) {
      for (const std::int32_t hero : heroes) {
        In(i, [&] {
          engine::GameObject& go = room.client(i).FindView(hero)->gameObject();
          go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
          go.AddComponent<effects::CurrentBuffs>();
        });
      }
    }
  }
  bool Chilled(int client, int owner) {
    return In(client, [&] {
      return room.client(client).FindView(heroes[owner])->GetComponent<effects::CurrentBuffs>()->HaveBuff("Chill");
    });
  }
  std::size_t Zones(int client) {
    return In(client, [] { return mobskills::MobsVoids::GetVoids().size(); });
  }

  std::int32_t heroes[2] = {0, 0};
};

TEST_F(VoidZone, AZoneChillsTheOwnHeroWhileItStandsInsideAndIsListedUntilItsTimeEnds) {
  ASSERT_NE(In(0, [] { return effects::BuffAssets::Get().Find("Chill"); }), nullptr);
  In(0, [] { realtime::RealtimeClient::Get().Instantiate("ChillZone", kZone, engine::Quaternion(1, 0, 0, 0)); });
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 1 && Zones(1) == 1; }, 1.0));
  EXPECT_FALSE(Chilled(1, 1));
  MoveHero(1, heroes[1], kZone);
  EXPECT_TRUE(room.RunUntil([&] { return Chilled(1, 1); }, 0.5));
  // Well within the chill's own time, leaving ends it.
  MoveHero(1, heroes[1], kOutside);
  EXPECT_TRUE(room.RunUntil([&] { return !Chilled(1, 1); }, 0.5));
  EXPECT_FALSE(Chilled(0, 0));
  // Its time over, the zone is gone and listed no more.
  EXPECT_TRUE(room.RunUntil([&] { return Zones(0) == 0 && Zones(1) == 0; }, 7.0));
}

// A zone that gives its buff only once the target runs none of that name, with two heroes of the
// master waiting in it (its own and, in a run, its bots): the one that walks out before the wait
// ends gets nothing, the one that stays gets the buff, whichever of them came in first.
TEST_F(VoidZone, AWaitingZoneBuffsOnlyTheHeroesStillInsideWhenTheWaitEnds) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("WaitingChillZone", [](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Triggers);
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.set_radius(2);
        sphere.set_isTrigger(true);
        go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(60);
        go.AddComponent<skills::VoidZoneController>().SetBuff(effects::BuffAssets::Get().Find("Chill"), true);
      });
    });
  }
  const engine::Vector3 aside(30, 0, 0);
  const std::int32_t other = In(0, [&] {
    engine::ValueArray data{engine::Value(std::string("model")), engine::Value(100.0f), engine::Value(10.0f),
                            engine::Value(std::string("hero"))};
    return realtime::RealtimeClient::Get()
        .Instantiate("Hero", aside, engine::Quaternion(1, 0, 0, 0), std::move(data))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(other) != nullptr; }); }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::GameObject& go = room.client(i).FindView(other)->gameObject();
      go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
      go.AddComponent<effects::CurrentBuffs>();
    });
  }
  const auto hero = [&](std::int32_t id) -> engine::GameObject& { return room.client(0).FindView(id)->gameObject(); };
  const auto chilled = [&](std::int32_t id) {
    return In(0, [&] { return hero(id).GetComponent<effects::CurrentBuffs>()->HaveBuff("Chill"); });
  };
  const struct {
    std::int32_t leaver, stayer;
    bool leaverFirst;
    engine::Vector3 zone;
  } cases[] = {{heroes[0], other, true, kZone}, {other, heroes[0], false, engine::Vector3(-20, 0, 6)}};
  std::size_t zones = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leaverFirst ? "the leaver first" : "the stayer first");
    In(0, [&] { realtime::RealtimeClient::Get().Instantiate("WaitingChillZone", c.zone, engine::Quaternion(1, 0, 0, 0)); });
    ++zones;
    ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == zones; }, 1.0));
    // Both already chilled: the zone waits until that chill is over.
    std::shared_ptr<effects::BuffBase> before[2];
    In(0, [&] {
      const effects::BuffBase& chill = *effects::BuffAssets::Get().Find("Chill");
      before[0] = effects::BuffBase::AddBuff(chill, hero(c.leaver), nullptr, nullptr);
      before[1] = effects::BuffBase::AddBuff(chill, hero(c.stayer), nullptr, nullptr);
    });
    ASSERT_TRUE(before[0] && before[1]);
    MoveHero(0, c.leaverFirst ? c.leaver : c.stayer, c.zone);
    MoveHero(0, c.leaverFirst ? c.stayer : c.leaver, c.zone);
    MoveHero(0, c.leaver, aside);
    ASSERT_TRUE(In(0, [&] { return before[0]->isRun() && before[1]->isRun(); })) << "out before the wait ends";
    ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return !before[0]->isRun() && !before[1]->isRun(); }); }, 3.0));
    Wait(0.2);
    EXPECT_TRUE(chilled(c.stayer));
    EXPECT_FALSE(chilled(c.leaver));
    MoveHero(0, c.stayer, aside + engine::Vector3(0, 0, 5));
    ASSERT_TRUE(room.RunUntil([&] { return !chilled(c.stayer); }, 0.5));
  }
}

}  // namespace
}  // namespace mobskills_tests
