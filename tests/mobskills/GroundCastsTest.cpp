/*
 * Checks two ground casts, spikes and void walls, on two clients in one room. The fixture builds a
 * boss arena and a walled square on both clients, then spawns one caster in each place; client 0
 * starts a cast and the objects it leaves are read back from both clients by position. The arena
 * and templates must be in place before the spawns, because client 1 builds its own copy of each
 * caster. Both casters carry both skills, and the tests pick one by the caster's id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobCastSpikes.h"
#include "src/mobskills/MobCastVoidWall.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/PlagueZone.h"
#include "src/skills/attackobjects/Spike.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

// Distance from the square's centre to the middle of a wall. The corners are 5 times the root of
// 2, about 7.07, away, which bounds how far an arm can reach.
constexpr float kWallHalf = 5.0f;
const engine::Vector3 kArenaAt(20, 0, 0);
const engine::Vector3 kWallRoomAt(0, 0, -60);

mobs::MobSkillValues SpikeValues() {
  mobs::MobSkillValues values;
  values.skill = "Spikes";
  values.prefab = "TestSpike";
  values.count = 6;
  values.damage = 30;
  values.maxDistance = 8;
  values.duration = 0.5f;
  return values;
}

mobs::MobSkillValues WallValues(float radius = 1) {
  mobs::MobSkillValues values;
  values.skill = "VoidWall";
  values.prefab = "TestZone";
  values.radius = radius;
  values.damage = 5;
  values.damageTickTime = 0.5f;
  // Longer than the one-second wait in the cross test, so the caster's first zone is still there
  // when the zones are counted.
  values.duration = 3;
  return values;
}

// A caster of spikes in a boss arena and one of void walls in a walled square, on both clients,
// and a hero of each client far from both.
class GroundCasts : public BossRoomFixture {
 protected:
  GroundCasts() {
    for (int i = 0; i < 2; ++i) {
      // An EXPECT because gtest's ASSERT macros cannot be used in a constructor.
      EXPECT_TRUE(Arena(i, 1, List(1), kArenaAt));
      In(i, [] {
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("GroundCaster", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
          go.AddComponent<mobskills::MobCastSpikes>().SetValues(SpikeValues());
          go.AddComponent<mobskills::MobCastVoidWall>().SetValues(WallValues());
        });
        templates.Register("TestSpike", [](engine::GameObject& go) {
          engine::GameObject::Create("Alert", &go.transform()).AddComponent<engine::MeshShape>();
          engine::GameObject::Create("Spike", &go.transform()).AddComponent<engine::MeshShape>();
          skills::Spike::Look look;
          // The warning before the strike. The spike test uses this second to move a hero onto a
          // spike that has already been placed.
          look.damageDelay = 1.0f;
          look.appearTime = 0.1f;
          look.radius = 1.5f;
          go.AddComponent<skills::Spike>().SetLook(look);
        });
        templates.Register("TestZone", [](engine::GameObject& go) { go.AddComponent<skills::PlagueZone>(); });
        // The square's four walls.
        for (int side = 0; side < 4; ++side) {
          engine::GameObject& wall = engine::GameObject::Create("Wall");
          wall.set_layer(engine::PhysicsLayers::Walls);
          // Sides 0 and 1 sit at x plus and minus 5 and run along z, sides 2 and 3 the other way
          // round. Each wall is 2 * 5 + 1 = 11 long and so reaches 0.5 past the corners, which
          // leaves no gap for a diagonal arm. Centred at 1.5 and 3 high, the walls span heights 0
          // to 3.
          const bool alongX = side < 2;
          const float sign = side % 2 == 0 ? 1.0f : -1.0f;
          wall.transform().set_position(kWallRoomAt + (alongX ? engine::Vector3(sign * kWallHalf, 1.5f, 0)
                                                              : engine::Vector3(0, 1.5f, sign * kWallHalf)));
          wall.AddComponent<engine::BoxCollider>().set_size(alongX ? engine::Vector3(0.2f, 3, 2 * kWallHalf + 1)
                                                                   : engine::Vector3(2 * kWallHalf + 1, 3, 0.2f));
        }
      });
    }
    heroes[0] = SpawnHero(0, engine::Vector3(-30, 0, 30));
    heroes[1] = SpawnHero(1, engine::Vector3(30, 0, 30));
    spiker = Spawn(kArenaAt);
    waller = Spawn(kWallRoomAt);
  }

  std::int32_t Spawn(engine::Vector3 at) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject("GroundCaster", at, engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  template <class T>
  T* On(int client, std::int32_t id) {
    return In(client, [&] { return room.client(client).FindView(id)->GetComponent<T>(); });
  }
  // Positions of the live objects of a type on one client, sorted by x and then z. The two clients
  // need not list their objects in the same order, and the sort lets index k be compared between
  // them.
  template <class T>
  std::vector<engine::Vector3> Live(int client) {
    return In(client, [] {
      std::vector<engine::Vector3> at;
      for (T* object : engine::FindObjectsOfType<T>()) at.push_back(object->transform().position());
      std::sort(at.begin(), at.end(), [](engine::Vector3 a, engine::Vector3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
      return at;
    });
  }
  int HeroHealth(int owner) { return On<player::PlayerHealth>(owner, heroes[owner])->health(); }

  std::int32_t heroes[2] = {0, 0};
  std::int32_t spiker = 0;
  std::int32_t waller = 0;
};

TEST_F(GroundCasts, SpikesRiseAtTheSameArenaSpotsOnBothAndStrikeOnlyTheHeroOnOneOnce) {
  In(0, [&] {
    // Seeded in client 0's context, just before the cast that runs there, so the spots are
    // repeatable.
    engine::Random::InitState(7);
    On<mobskills::MobCastSpikes>(0, spiker)->CastSpikes();
  });
  ASSERT_TRUE(room.RunUntil([&] { return Live<skills::Spike>(1).size() == 6; }));
  const std::vector<engine::Vector3> spots = Live<skills::Spike>(0);
  ASSERT_EQ(spots.size(), 6u);
  const engine::Vector3 center = In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetCenterPointPosition(); });
  const std::vector<engine::Vector3> other = Live<skills::Spike>(1);
  for (std::size_t k = 0; k < spots.size(); ++k) {
    EXPECT_FLOAT_EQ(spots[k].y, 0.25f);
    // The limit is maxDistance, 8, taken per axis from the arena's centre, with 0.02 to spare.
    EXPECT_LE(std::abs(spots[k].x - center.x), 8.02f);
    EXPECT_LE(std::abs(spots[k].z - center.z), 8.02f);
    EXPECT_NEAR(glm::distance(spots[k], other[k]), 0.0f, 1e-4f) << k;
  }
  // Client 1's hero steps during the warning on the spike farthest from the others; client 0's
  // stays away.
  std::size_t loneliest = 0;
  // Finds the spike whose nearest neighbour is farthest away. With spots at x 0, 2 and 7 the
  // nearest gaps are 2, 2 and 5, so the third is chosen.
  float loneliestGap = 0;
  for (std::size_t k = 0; k < spots.size(); ++k) {
    float gap = 1e9f;
    for (std::size_t j = 0; j < spots.size(); ++j) {
      if (j != k) gap = std::min(gap, glm::distance(spots[k], spots[j]));
    }
    if (gap > loneliestGap) {
      loneliestGap = gap;
      loneliest = k;
    }
  }
  // The spike radius is 1.5, so a hero standing on the chosen spot is out of reach of the others
  // and can be struck by one spike alone. A layout without such a spot ends the test here.
  ASSERT_GT(loneliestGap, 1.5f);
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  In(1, [&] { room.client(1).FindView(heroes[1])->transform().set_position(spots[loneliest]); });
  ASSERT_TRUE(room.RunUntil([&] { return HeroHealth(1) < before[1]; }, 1.5));
  const int struck = HeroHealth(1);
  // Risen, they stand out their life and go, striking no more.
  ASSERT_TRUE(room.RunUntil([&] { return Live<skills::Spike>(0).empty() && Live<skills::Spike>(1).empty(); }, 2.0));
  EXPECT_EQ(HeroHealth(1), struck);
  EXPECT_EQ(HeroHealth(0), before[0]);
}

TEST(VoidWallArms, ZonesReachTheWallOneEveryTwoRadii) {
  const struct {
    float distance;
    int zones;
  } cases[] = {{5.5f, 3}, {3.2f, 2}, {9.9f, 5}, {0.4f, 1}, {0.0f, 1}};
  // With radius 1 the zones are 2 apart: 5.5 units is 2.75 steps and takes 3 zones, 3.2 units is
  // 1.6 steps and takes 2. The last two cases show that an arm has at least one zone, even at
  // distance 0.
  for (const auto& c : cases) EXPECT_EQ(mobskills::MobCastVoidWall::ZonesTo(c.distance, 1), c.zones) << c.distance;
}

TEST_F(GroundCasts, AVoidWallGrowsTheSameCrossOfZonesOnBothFromTheCasterToTheWalls) {
  In(0, [&] { On<mobskills::MobCastVoidWall>(0, waller)->CastWall(); });
  // The caster's own zone at once, the arms a step later.
  EXPECT_EQ(Live<skills::PlagueZone>(0).size(), 1u);
  Wait(1.0);
  const std::vector<engine::Vector3> zones = Live<skills::PlagueZone>(0);
  const std::vector<engine::Vector3> other = Live<skills::PlagueZone>(1);
  // Every arm meets a wall 5 to 7.07 away: two or three zones beyond the caster's, the longest
  // arm one short.
  ASSERT_GE(zones.size(), 9u);
  // Four arms of two zones and the caster's own make 9; four arms of three and the same one make
  // 13.
  ASSERT_LE(zones.size(), 13u);
  ASSERT_EQ(zones.size(), other.size());
  int centred = 0;
  for (std::size_t k = 0; k < zones.size(); ++k) {
    EXPECT_NEAR(glm::distance(zones[k], other[k]), 0.0f, 0.05f) << k;
    const float out = glm::distance(zones[k], kWallRoomAt);
    EXPECT_LT(out, kWallHalf * std::sqrt(2.0f)) << k;
    // Zones lie at 0, 2, 4 or 6 from the centre. Adding 0.5 first keeps a small shortfall from
    // wrapping round: 3.98 becomes 4.48 and leaves 0.48, near the expected 0.5, where 3.98 alone
    // would leave 1.98.
    EXPECT_NEAR(std::fmod(out + 0.5f, 2.0f), 0.5f, 0.05f) << k;
    if (out < 0.01f) ++centred;
  }
  // The arms start beyond the caster, so no second zone may lie on its spot.
  EXPECT_EQ(centred, 1);
}

}  // namespace
}  // namespace mobskills_tests
