#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/MobsVoids.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/skills/attackobjects/VoidZoneController.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

const engine::Vector3 kWeb(0, 0, 6);
const engine::Vector3 kOutside(0, 0, -6);

// The shipped spider web, made by the master, and a hero of each client that can carry buffs and
// set off triggers: client 0's far aside, client 1's just outside the web.
class VoidZone : public BossRoomFixture {
 protected:
  VoidZone() {
    for (int i = 0; i < 2; ++i) In(i, [] { scenes::RegisterMobFeatureTemplates(); });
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

TEST_F(VoidZone, AWebChillsTheOwnHeroWhileItStandsInsideAndIsListedUntilItsTimeEnds) {
  ASSERT_NE(In(0, [] { return effects::BuffAssets::Get().Find("Chill"); }), nullptr);
  In(0, [] { realtime::RealtimeClient::Get().Instantiate("SpiderWebZone", kWeb, engine::Quaternion(1, 0, 0, 0)); });
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 1 && Zones(1) == 1; }, 1.0));
  EXPECT_FALSE(Chilled(1, 1));
  MoveHero(1, heroes[1], kWeb);
  EXPECT_TRUE(room.RunUntil([&] { return Chilled(1, 1); }, 0.5));
  // Well within the chill's own time, leaving ends it.
  MoveHero(1, heroes[1], kOutside);
  EXPECT_TRUE(room.RunUntil([&] { return !Chilled(1, 1); }, 0.5));
  EXPECT_FALSE(Chilled(0, 0));
  // Its time over, the web is gone and listed no more.
  EXPECT_TRUE(room.RunUntil([&] { return Zones(0) == 0 && Zones(1) == 0; }, 7.0));
}

}  // namespace
}  // namespace mobskills_tests
