/*
 * Fires projectiles from a mob in a two-client room and checks how a shot ends when its mob dies
 * or its time runs out, on the master's copy and on the other one. The fixture registers the shot
 * kinds on both clients; a test then spawns a mob into the shared field, and firing returns the
 * shot's id once client 1 has it too. Copies in flight are looked up by that id, while recorded
 * event lines tell which client announced an ending. The last test needs no room: it feeds JSON to
 * the template reader and checks that unusable split settings are logged and dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

using skills::Projectile;
using skills::ProjectileTemplate;

// Sets just what the kinds share; owner death and splitting keep their defaults unless the fixture
// changes them.
ProjectileTemplate MobShotTemplate(const char* name, float lifetime) {
  ProjectileTemplate t;
  t.name = name;
  t.velocity = 2;
  t.lifetime = lifetime;
  t.radius = 0.3f;
  return t;
}

// A master's mob in the stepped two-client room, firing shots of these kinds: one that explodes
// with its mob, one that does not, one that splits into four pieces when its time runs out.
class MobShotEnd : public CombatFixture {
 protected:
  MobShotEnd() {
    ProjectileTemplate orphan = MobShotTemplate("OrphanShot", 10);
    orphan.destroyAfterOwnerDie = true;
    ProjectileTemplate split = MobShotTemplate("SplitShot", 0.5f);
    split.explodeProjectile = "SplitPiece";
    split.explodeProjectilesCount = 4;
    // SplitPiece is a kind of its own because the split refers to it by name.
    const std::vector<ProjectileTemplate> kinds{orphan, MobShotTemplate("PlainShot", 10), split, MobShotTemplate("SplitPiece", 5)};
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        for (const ProjectileTemplate& kind : kinds) {
          // The template is captured by value: the list is gone when the constructor returns, but
          // this function runs later, whenever a shot is built.
          engine::TemplateRegistry::Get().Register(kind.name, [kind](engine::GameObject& go) {
            go.AddComponent<Projectile>().Configure(kind);
          });
        }
      });
    }
  }

  // The mob's shot, fired by the master at that yaw; in flight on both clients once this returns.
  std::int32_t Fire(const char* kind, float yaw) {
    // The mob must have been spawned first. The id is read straight after the cast, in the same
    // client context, so it is this shot's number.
    const std::int32_t id = In(0, [&] {
      auto* controller = On<mobs::MobController>(0, mob);
      // The leading 10 turns up again as the damage of each piece in the split test.
      controller->CastProjectile(10, engine::Quat::Euler(0, yaw, 0), 0, kind, -1, false, 0);
      return controller->GetProjectileID();
    });
    // A fatal assertion cannot be used in a function that returns a value, so after a time-out the
    // id is still handed back.
    EXPECT_TRUE(room.RunUntil([&] { return Find(1, id) != nullptr; }));
    return id;
  }

  // That client's copy of the shot in flight, by id.
  Projectile* Find(int client, std::int32_t id) {
    // Null means either that no such shot exists or that it has stopped running; the tests read
    // both as ended. The return type is spelled out because a pointer and nullptr would not deduce
    // to one type.
    return In(client, [&]() -> Projectile* {
      for (Projectile* p : engine::FindObjectsOfType<Projectile>()) {
        if (p->isRunning() && p->ID() == id) return p;
      }
      return nullptr;
    });
  }

  // The pieces in flight on that client: id, yaw in whole degrees within [-180, 180), damage.
  std::vector<std::tuple<std::int32_t, int, int>> Pieces(int client) {
    std::vector<std::tuple<std::int32_t, int, int>> pieces;
    In(client, [&] {
      for (Projectile* p : engine::FindObjectsOfType<Projectile>()) {
        // A substring match, so a name that adds something around the kind still counts.
        if (!p->isRunning() || p->gameObject().name().find("SplitPiece") == std::string::npos) continue;
        const float yaw = engine::Quat::EulerAngles(p->transform().rotation()).y;
        // Rounding hides float error, and the two shifts fold the angle into range: 210 becomes
        // -150, and 180 becomes -180.
        int whole = static_cast<int>(std::lround(yaw)) % 360;
        if (whole >= 180) whole -= 360;
        if (whole < -180) whole += 360;
        pieces.emplace_back(p->ID(), whole, p->hitDamage());
      }
    });
    // Ids come first in the tuple, so sorting makes the result independent of the order in which
    // objects are found.
    std::sort(pieces.begin(), pieces.end());
    return pieces;
  }

  // Builds the recorder's line for an event sent by client 0: with actor number 1, "Event 17"
  // becomes "Event 17 from 1".
  std::string FromMaster(const char* what) { return std::string(what) + " from " + std::to_string(room.client(0).localPlayer()->actorNumber); }

  std::int32_t mob = 0;
};

TEST_F(MobShotEnd, AnOrphanedShotExplodesTheFrameItsMobDiesWithOneEvent17AndOneDestroyPerClient) {
  struct Case {
    const char* kind;
    bool endsWithItsMob;
  };
  for (const Case& c : {Case{"OrphanShot", true}, Case{"PlainShot", false}}) {
    SCOPED_TRACE(c.kind);
    mob = SpawnSceneObject("Mob");
    const std::int32_t id = Fire(c.kind, 0);
    int destroyed[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      // Each copy has its own counter, and the index is captured by value because the listener
      // outlives this turn of the loop.
      In(i, [&] { Find(i, id)->SetOnProjectileDestroy([&destroyed, i](Projectile&) { ++destroyed[i]; }); });
    }
    // The recorder goes on counting through both cases, so just the increase from here is
    // compared.
    const int explosionsBefore = room.rec(1).Count(FromMaster("Event 17"));
    In(0, [&] { On<player::MobHealth>(0, mob)->KillMob(engine::Vector3(0)); });
    // The master's copy ends in the very call that kills its mob.
    EXPECT_EQ(Find(0, id) == nullptr, c.endsWithItsMob);
    EXPECT_EQ(destroyed[0], c.endsWithItsMob ? 1 : 0);
    ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(1, mob)->isDead(); }));
    // The other copy tells its listener as its mob dies there, and ends on the master's event 17.
    EXPECT_EQ(destroyed[1], c.endsWithItsMob ? 1 : 0);
    // Another second gives a late or repeated ending time to show; the listener counts must not
    // have moved.
    Wait(1.0);
    EXPECT_EQ(Find(1, id) == nullptr, c.endsWithItsMob);
    EXPECT_EQ(destroyed[0], c.endsWithItsMob ? 1 : 0);
    EXPECT_EQ(destroyed[1], c.endsWithItsMob ? 1 : 0);
    EXPECT_EQ(room.rec(1).Count(FromMaster("Event 17")) - explosionsBefore, c.endsWithItsMob ? 1 : 0);
    // An absolute count, unlike the one above: client 1 must not have announced an explosion in
    // either case.
    EXPECT_EQ(room.rec(0).Count("Event 17 from " + std::to_string(room.client(1).localPlayer()->actorNumber)), 0);
  }
}

TEST_F(MobShotEnd, ASplitOfFourFiresFourPiecesFromTheMasterOnceTurnedAroundTheShot) {
  mob = SpawnSceneObject("Mob");
  // Yaw 30: the pieces leave at 30 - 180 + k * 90.
  const std::int32_t id = Fire("SplitShot", 30);
  // The shot lives half a second, so this waits out its lifetime and the arrival of the pieces on
  // client 1.
  ASSERT_TRUE(room.RunUntil([&] { return Pieces(1).size() == 4; }));
  EXPECT_EQ(Find(0, id), nullptr);
  // The master's mob numbered them after the shot.
  const std::vector<std::tuple<std::int32_t, int, int>> expected{
      {id + 1, -150, 10}, {id + 2, -60, 10}, {id + 3, 30, 10}, {id + 4, 120, 10}};
  // For k from 0 to 3 the yaws are -150, -60, 30 and 120. Ids rise with k, so the sorted lists
  // line up.
  EXPECT_EQ(Pieces(0), expected);
  EXPECT_EQ(Pieces(1), expected);
  // Both copies of the shot ended; neither fires a second split.
  Wait(1.0);
  EXPECT_EQ(Pieces(0), expected);
  EXPECT_EQ(Pieces(1), expected);
  // The last number given out is still the fourth piece's, so not even a shot that has already
  // ended was cast in between.
  EXPECT_EQ(In(0, [&] { return On<mobs::MobController>(0, mob)->GetProjectileID(); }), id + 4);
}

TEST(MobShotEndData, ASplitThatCannotBeFiredIsLoggedWithItsFileAndFieldAndDropped) {
  struct Case {
    const char* shot;
    const char* field;
    const char* reason;
  };
  // Three ways to fail: a negative count, a name that no row carries, and a row that would split
  // into itself over and over.
  const Case cases[] = {
      {R"({"name": "Rock", "velocity": 10, "lifetime": 2, "explodeProjectile": "Shard", "explodeProjectilesCount": -2})",
       "skills/Projectiles.json: projectiles[0].explodeProjectilesCount: ", "expected 0 or more"},
      {R"({"name": "Rock", "velocity": 10, "lifetime": 2, "explodeProjectile": "Nothing", "explodeProjectilesCount": 4})",
       "skills/Projectiles.json: projectiles[0].explodeProjectile: ", "names no projectile"},
      {R"({"name": "Rock", "velocity": 10, "lifetime": 2, "explodeProjectile": "Rock", "explodeProjectilesCount": 4})",
       "skills/Projectiles.json: projectiles[0].explodeProjectile: ", "names a projectile that splits again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    testing_support::LogLines log;
    // The bad row goes first, which makes it projectiles[0] in the expected message; the Shard
    // after it gives the first case a valid name.
    const engine::Json json = engine::Json::parse(std::string(R"({"projectiles": [)") + c.shot +
                                                  R"(, {"name": "Shard", "velocity": 10, "lifetime": 1}]})");
    const skills::ProjectileTemplates read = skills::ProjectileTemplates::FromData(engine::DataReader(json, "skills/Projectiles.json"));
    const ProjectileTemplate* rock = read.Find("Rock");
    // The projectile itself must survive; what is dropped is its split.
    ASSERT_NE(rock, nullptr);
    // An empty name or a zero count will do, since either leaves nothing to fire.
    EXPECT_TRUE(rock->explodeProjectile.empty() || rock->explodeProjectilesCount == 0);
    EXPECT_GE(rock->explodeProjectilesCount, 0);
    // On failure the first logged line is printed; the test for emptiness comes first because
    // front() on an empty list is undefined.
    EXPECT_TRUE(log.Has(std::string(c.field) + c.reason)) << (log.lines().empty() ? "" : log.lines().front());
  }
  // A sound split reads whole and logs nothing.
  testing_support::LogLines log;
  const engine::Json json = engine::Json::parse(
      R"({"projectiles": [{"name": "Rock", "velocity": 10, "lifetime": 2, "explodeProjectile": "Shard", "explodeProjectilesCount": 4,
          "destroyAfterOwnerDie": true}, {"name": "Shard", "velocity": 10, "lifetime": 1}]})");
  const skills::ProjectileTemplates read = skills::ProjectileTemplates::FromData(engine::DataReader(json, "skills/Projectiles.json"));
  EXPECT_EQ(read.Find("Rock")->explodeProjectile, "Shard");
  EXPECT_EQ(read.Find("Rock")->explodeProjectilesCount, 4);
  EXPECT_TRUE(read.Find("Rock")->destroyAfterOwnerDie);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace player_tests
