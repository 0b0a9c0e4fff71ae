/*
 * Checks the searches and lists of the mob registry against one small fixed scene. SetUp builds
 * five mobs that differ in distance, level, type, death and the pets flag, and registers them in
 * table order. The tests then query the registry and compare names, so each expected string can be
 * worked out from the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/TestWorld.h"

namespace {

using player::MobHealth;

// One client's registry holding five mobs along the x axis.
class RoomMobsQueries : public ::testing::Test {
 protected:
  struct Placed {
    const char* name;
    float x;
    int level;
    mobs::MobType type;
    bool dead;
    bool ignoredByPets;
  };

  void SetUp() override {
    registry = &engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
    const Placed placed[] = {
        {"A", 4, 5, mobs::MobType::common, false, false},
        {"B", 4, 1, mobs::MobType::common, false, true},  // as near as A, registered later
        {"C", 10, 9, mobs::MobType::elite, false, false},
        {"D", 2, 9, mobs::MobType::common, true, false},  // the nearest, but dead
        {"E", 30, 3, mobs::MobType::miniboss, false, false},
    };
    for (const Placed& s : placed) {
      engine::GameObject& go = engine::GameObject::Create(s.name);
      go.transform().set_position(engine::Vector3(s.x, 0, 0));
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      auto& controller = go.AddComponent<mobs::MobController>();
      controller.SetType(s.type);
      controller.SetIsIgnoreForPets(s.ignoredByPets);
      controller.UpdateLevel(s.level);
      auto& health = go.AddComponent<MobHealth>();
      // D dies before it is registered, so the registry receives a mob that is already dead;
      // GetMobs still counts it among its five.
      if (s.dead) health.MobDie(-1);
      registry->AddMob(health, s.type == mobs::MobType::elite);
      mobs_.push_back(&health);
    }
  }
  // Joins the one-letter names into a single string, so one comparison checks both the members and
  // their order, which is that of registration.
  static std::string Names(const std::vector<MobHealth*>& list) {
    std::string names;
    for (const MobHealth* mob : list) names += mob->gameObject().name();
    return names;
  }
  static std::string Name(const MobHealth* mob) { return mob ? mob->gameObject().name() : "none"; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  mobs::RoomMobsManager* registry = nullptr;
  // Filled in table order: index 0 is A, 1 is B, 2 is C. The tests choose the mob to skip or
  // remove by these indexes.
  std::vector<MobHealth*> mobs_;
};

TEST_F(RoomMobsQueries, NearestMobSearches) {
  const engine::Vector3 origin(0);
  struct Case {
    const char* what;
    MobHealth* found;
    const char* expected;
  };
  // An integer second argument is a hero level, not a radius. At level 7, A (level 5) still
  // qualifies and wins at distance 4; at level 8 it no longer does, so the answer moves out to C,
  // level 9 at distance 10.
  const Case cases[] = {
      {"within 5: the first of two at equal distance", registry->GetNearestMob(origin, 5.0f, nullptr), "A"},
      {"within 5, skipping A", registry->GetNearestMob(origin, 5.0f, &mobs_[0]->gameObject()), "B"},
      {"within 3: only the dead one is there", registry->GetNearestMob(origin, 3.0f, nullptr), "none"},
      {"unbounded from far out", registry->GetNearestMob(engine::Vector3(25, 0, 0), nullptr), "E"},
      {"hero level 7 skips levels below 5", registry->GetNearestMob(origin, 7), "A"},
      {"hero level 8 skips A and B", registry->GetNearestMob(origin, 8), "C"},
      {"hero level 20: none is worth it", registry->GetNearestMob(origin, 20), "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Name(c.found), c.expected) << c.what;
}

TEST_F(RoomMobsQueries, ListsByStateKindAndRadius) {
  EXPECT_EQ(Names(registry->GetNotDeadMobsHealths()), "ABCE");
  EXPECT_EQ(Names(registry->GetMobHealthsForPets()), "ACDE") << "the dead stay for pets, the ignored go";
  EXPECT_EQ(Names(registry->GetCommonMobsInRadius(engine::Vector3(0), 10)), "AB");
  // The radius is inclusive: C stands at exactly 10 and is listed. B is left out as the excluded
  // object, D as dead, E as too far.
  EXPECT_EQ(Names(registry->GetMobsInRadius(engine::Vector3(0), 10, &mobs_[1]->gameObject())), "AC");
  EXPECT_EQ(registry->GetNotDeadMobs().size(), 4u);
  EXPECT_EQ(registry->GetMobs().size(), 5u);
  EXPECT_EQ(registry->GetElitesCount(), 1);
  EXPECT_TRUE(registry->CanAttack());
  // The draw is random, so the check names the mob that must not come up.
  EXPECT_NE(Name(registry->GetRandomMob()), "D");
}

TEST_F(RoomMobsQueries, ARemovedMobLeavesEveryQuery) {
  registry->RemoveMob(*mobs_[2]);
  EXPECT_EQ(Names(registry->GetNotDeadMobsHealths()), "ABE");
  EXPECT_EQ(registry->GetElitesCount(), 0);
  // At hero level 8, C was the one living mob of sufficient level, so its removal leaves no answer
  // instead of a weaker mob.
  EXPECT_EQ(Name(registry->GetNearestMob(engine::Vector3(0), 8)), "none");
}

}  // namespace
