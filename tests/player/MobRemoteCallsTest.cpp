/*
 * Checks mob health in a stepped room of two clients: a call goes out from one client's copy of a
 * mob or hero, the room runs until the copies agree, and both are read back. The spawn helpers
 * return an integer view id, and that one id finds the matching object on either client. The last
 * test does without the room and builds bare objects in a single client context, to check how
 * tags, the controller's mark and a perk classify a mob.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

using player::MobHealth;
using player::MobTag;

// The lookup is dereferenced unchecked, so the component's object must carry a network view.
realtime::NetworkView& NetViewOf(engine::Component& c) { return *c.GetComponent<realtime::NetworkView>(); }

TEST_F(CombatFixture, DamageSentByRemoteCallLandsAlikeOnBothClients) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t heroOwner = room.client(1).localActorNumber();

  // A trigger zone on the master hurts the mob in the hero's name: 100 against 50 armour is 66.
  In(0, [&] { On<MobHealth>(0, mob)->SendDamage(100, hero, engine::Vector3(1, 0, 0)); });
  // 434 is 500 less the one hit of 66. The condition is awaited because the call needs time to
  // reach the other client.
  ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(0, mob)->health() == 434 && On<MobHealth>(1, mob)->health() == 434; }));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<MobHealth>(i, mob)->lastHitPlayerId(), heroOwner) << "client " << i;

  // A damage-over-time tick travels on the hero's view and names its target.
  In(1, [&] {
    // Sent by client 1, which owns the hero. The same 66 comes off again, 434 to 368.
    NetViewOf(*On<player::PlayerHealth>(1, hero)).RPC<&player::PlayerHealth::DotDamageRPC>(realtime::RpcTarget::All, 100, hero, mob);
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(0, mob)->health() == 368 && On<MobHealth>(1, mob)->health() == 368; }));

  // Unknown damager or target views change nothing anywhere.
  In(0, [&] { On<MobHealth>(0, mob)->SendDamage(100, 54321, engine::Vector3(0)); });
  In(1, [&] {
    NetViewOf(*On<player::PlayerHealth>(1, hero)).RPC<&player::PlayerHealth::DotDamageRPC>(realtime::RpcTarget::All, 100, hero, 54321);
  });
  // No change is expected, so there is no condition to wait for; the half second gives both calls
  // time to arrive before the health is read.
  Wait(0.5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<MobHealth>(i, mob)->health(), 368) << "client " << i;
}

TEST_F(CombatFixture, EffectIsParentedUnderTheMobOnEveryClient) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t fx = SpawnSceneObject("MobShield");
  In(0, [&] { NetViewOf(*On<MobHealth>(0, mob)).RPC<&MobHealth::UpdateFxPositionRPC>(realtime::RpcTarget::All, fx); });
  ASSERT_TRUE(room.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      // Both transforms come from the same client's world, so each client has to attach its own
      // copy.
      if (room.client(i).FindView(fx)->transform().parent() != &On<MobHealth>(i, mob)->transform()) return false;
    }
    return true;
  }));
}

TEST_F(CombatFixture, ForcedDestroyActsOnlyForTheLocalHerosOwner) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  SpawnHero(0, 100);
  // The hero belongs to client 0, so naming client 1's actor must leave the mob standing.
  In(0, [&] { On<MobHealth>(0, mob)->ForceDestroyMob(room.client(1).localActorNumber()); });
  Wait(0.5);
  ASSERT_NE(room.client(1).FindView(mob), nullptr);

  In(0, [&] { On<MobHealth>(0, mob)->ForceDestroyMob(room.client(0).localActorNumber()); });
  EXPECT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(mob) && !room.client(1).FindView(mob); }));
}

TEST_F(CombatFixture, DisableObjectSwitchesTheHealthOffAfterASecond) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  In(0, [&] { On<MobHealth>(0, mob)->DisableObject(); });
  // The two waits bracket one second: still enabled at 0.9, off by 1.1.
  Wait(0.9);
  EXPECT_TRUE(On<MobHealth>(0, mob)->enabled());
  Wait(0.2);
  EXPECT_FALSE(On<MobHealth>(0, mob)->enabled());
}

TEST(MobKind, MeleeTagsAndPetIgnoring) {
  struct Case {
    const char* name;
    std::vector<MobTag> tags;
    bool markedForPets;
    bool invisible;
    bool meele;
    bool ignoredByPets;
  };
  // One melee tag anywhere in the list is enough, as golem plus wasp shows. For pets, the
  // controller's mark and the perk each suffice alone.
  const Case cases[] = {
      {"no tags", {}, false, false, false, false},
      {"golem", {MobTag::golem, MobTag::ghost}, false, false, false, false},
      {"spider", {MobTag::spider}, false, false, true, false},
      {"a melee tag after others", {MobTag::golem, MobTag::wasp}, false, false, true, false},
      {"bird", {MobTag::bird}, false, false, true, false},
      {"bug", {MobTag::bug}, false, false, true, false},
      {"crab", {MobTag::crab}, false, false, true, false},
      {"slime", {MobTag::slime}, false, false, true, false},
      {"marked by its controller", {MobTag::ent}, true, false, false, true},
      {"invisible by perk", {MobTag::ent}, false, true, false, true},
  };
  testing_support::TestWorld world;
  // The calls below name no client, so this scope has to stay open while objects are created and
  // asked.
  engine::ContextScope scope(world.client(0));
  for (const Case& c : cases) {
    engine::GameObject& go = engine::GameObject::Create(c.name);
    go.AddComponent<mobs::MobController>().SetIsIgnoreForPets(c.markedForPets);
    auto& perks = go.AddComponent<player::PlayerPerks>();
    auto& health = go.AddComponent<MobHealth>();
    health.SetTags(c.tags);
    // Added after the health component, so an answer fixed at that component's creation would miss
    // the perk.
    if (c.invisible) perks.AddPerk(player::PerkType::mob_invisible, 1, true);
    EXPECT_EQ(health.IsMeele(), c.meele) << c.name;
    EXPECT_EQ(health.IsIgnoreForPets(), c.ignoredByPets) << c.name;
  }
}

}  // namespace
}  // namespace player_tests
