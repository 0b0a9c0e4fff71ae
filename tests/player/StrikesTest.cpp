/*
 * Drives the blast and the stone barrier in a two-client room and checks whom they hurt, what each
 * client shows and when the objects go. Client 0 creates each strike as a scene object, and the
 * tests go on once client 1 has its copy. Positions are set and hit points read on the owning
 * client, while visuals are read per client. The timed waits run on from the strike's creation, so
 * a step inserted between them shifts the later checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/StrikeTemplates.h"
#include "src/shop/GoldController.h"
#include "src/skills/attackobjects/StoneBarrierController.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

// The shipped blast and stone wall in the stepped two-client room; heroes with bodies.
class Strikes : public CombatFixture {
 protected:
  // Both clients get the templates, since each builds its own copy of a networked object by
  // template name.
  Strikes() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        scenes::RegisterStrikeTemplates();
        engine::TemplateRegistry::Get().Register("BodyHero", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<player::PlayerStatistic>();
          go.AddComponent<shop::GoldController>();
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::Shield>();
          go.AddComponent<player::PlayerHealth>();
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
        });
      });
    }
  }

  // Moves that view's object on its owner and gives the others time to follow.
  void Place(std::int32_t viewId, engine::Vector3 at) {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        realtime::NetworkView* view = room.client(i).FindView(viewId);
        if (view->isMine()) view->transform().set_position(at);
      });
    }
    Wait(0.5);
  }

  // The hit points of that combatant on the client that owns it.
  int Hp(std::int32_t viewId) {
    for (int i = 0; i < 2; ++i) {
      if (room.client(i).FindView(viewId)->isMine()) {
        return In(i, [&] { return player::Health::GetHealth(&room.client(i).FindView(viewId)->gameObject())->health(); });
      }
    }
    // Reached when neither client owns the view.
    return -1;
  }

  // Returns the view id, valid on both clients. The wait uses EXPECT_TRUE because gtest's fatal
  // ASSERT macros need a function returning void.
  std::int32_t Strike(const char* templateName) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject(templateName, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
};

TEST_F(Strikes, AHeroExactlyRadiusFromTheBlastIsUnhurtWhileOneInsideAndAMobAreHurt) {
  const std::int32_t atEdge = SpawnHero(1, 500, "BodyHero");
  const std::int32_t inside = SpawnHero(0, 500, "BodyHero");
  const std::int32_t mob = SpawnSceneObject("Mob");
  // Tags are set on each client's copy by hand.
  In(0, [&] { room.client(0).FindView(mob)->gameObject().set_tag("Mob"); });
  In(1, [&] { room.client(1).FindView(mob)->gameObject().set_tag("Mob"); });
  // The shipped blast's radius is 4.
  Place(atEdge, engine::Vector3(4, 0, 0));
  // Distances from the blast: 3.9 for this hero and about 2.83 for the mob, both under 4.
  Place(inside, engine::Vector3(0, 0, -3.9f));
  Place(mob, engine::Vector3(2, 0, 2));
  const std::int32_t blast = Strike("LizzardBossExplosion");
  Wait(1.0);
  EXPECT_EQ(Hp(inside), 500) << "marked, not struck yet";
  ASSERT_TRUE(room.RunUntil([&] { return room.client(0).FindView(blast) == nullptr && room.client(1).FindView(blast) == nullptr; }, 2.0))
      << "the master takes the blast down after it";
  // The hero at distance 4 has a 0.5 sphere reaching in to 3.5, so its staying unhurt shows that
  // the distance to its centre counts and that 4 itself is outside.
  EXPECT_EQ(Hp(atEdge), 500);
  EXPECT_LT(Hp(inside), 500);
  EXPECT_LT(Hp(mob), 500);
}

TEST_F(Strikes, ARowWhoseSecondStoneIsBehindAWallShowsOneStoneAndStillSweepsInFull) {
  const std::int32_t hero = SpawnHero(1, 500, "BodyHero");
  Place(hero, engine::Vector3(9, 0, 0));
  // The obstacle is a plain local object, so each client needs its own. It spans x from 1.35 to
  // 1.65, between the origin and the hero at x = 9.
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::GameObject& wall = engine::GameObject::Create("Obstacle");
      wall.set_layer(engine::PhysicsLayers::Walls);
      wall.transform().set_position(engine::Vector3(1.5f, 1, 0));
      wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(0.3f, 4, 4));
    });
  }
  Wait(0.1);  // the bodies take their sizes at the next step
  const std::int32_t wall = Strike("StoneBarrier");
  // Each client's shown stones and whether its ground mark shows.
  const auto shown = [&](int client) {
    return In(client, [&] {
      std::vector<std::string> names;
      engine::GameObject& row = room.client(client).FindView(wall)->transform().Find("Stones")->gameObject();
      // A stone can keep its own active flag under a hidden row, so the row is tested first.
      if (!row.activeInHierarchy()) return names;
      for (int k = 0; k < row.transform().childCount(); ++k) {
        const engine::GameObject& stone = row.transform().GetChild(k).gameObject();
        if (stone.activeSelf()) names.push_back(stone.name());
      }
      return names;
    });
  };
  const auto decal = [&](int client) {
    return In(client, [&] { return room.client(client).FindView(wall)->transform().Find("Decal")->gameObject().activeSelf(); });
  };
  Wait(0.3);
  // Until the stones appear the ground mark alone is shown; afterwards the mark must be gone.
  EXPECT_TRUE(shown(1).empty());
  EXPECT_TRUE(decal(1));
  ASSERT_TRUE(room.RunUntil([&] { return !shown(0).empty() && !shown(1).empty(); }, 2.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(shown(i), std::vector<std::string>{"Stone0"}) << i;
    EXPECT_FALSE(decal(i)) << i;
  }
  Wait(0.2);
  // The hero stands beyond the obstacle, which cuts the shown stones but not the damage.
  EXPECT_LT(Hp(hero), 500) << "the sweep runs the row's whole length";
  // It stands its despawn time, then the master takes it down.
  Wait(14.0);
  EXPECT_NE(room.client(1).FindView(wall), nullptr);
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(wall) == nullptr; }, 2.0));
}

}  // namespace
}  // namespace player_tests
