/*
 * Checks how PlayerPerks stores, reads, refuses and removes perks on a bare object in a one-client
 * world, without a hero. Each test enters the client's context before it creates the object. Perks
 * go in through AddPerk, whose returned id is the handle for later lookups and removal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/TestWorld.h"

namespace {

using player::PerkType;
using player::PlayerPerks;

// One AddPerk call: with isSingle set, a new perk takes the place of the held one of its type;
// without it, both are kept side by side.
struct PerkAdd {
  PerkType perk;
  float value;
  bool isSingle;
};
struct PerkCase {
  const char* name;
  std::vector<PerkAdd> adds;
  PerkType asked;
  bool held;
  float value;
};

// Stacked values are not summed: 0.2 and then 0.4 read back as 0.2, while a single 2 followed by a
// single 5 reads 5. A type that is not held reads 0.
TEST(PerkValuesTest, ValueByTypeTable) {
  const PerkCase cases[] = {
      {"single add replaces", {{PerkType::stuned, 2, true}, {PerkType::stuned, 5, true}}, PerkType::stuned, true, 5},
      {"stacked add reads the first", {{PerkType::stoneskin, 0.2f, false}, {PerkType::stoneskin, 0.4f, false}},
       PerkType::stoneskin, true, 0.2f},
      {"other type", {{PerkType::stoneskin, 0.2f, false}}, PerkType::block_damage, false, 0},
      {"none held", {}, PerkType::freeze, false, 0},
  };
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  for (const PerkCase& c : cases) {
    // A new object for each case, so no perk carries over from the row before.
    PlayerPerks& perks = engine::GameObject::Create("Combatant").AddComponent<PlayerPerks>();
    for (const PerkAdd& add : c.adds) perks.AddPerk(add.perk, add.value, add.isSingle);
    EXPECT_EQ(perks.HavePerk(c.asked), c.held) << c.name;
    EXPECT_FLOAT_EQ(perks.GetPerkValue(c.asked), c.value) << c.name;
  }
}

TEST(PerkValuesTest, RemovalByTypeTakesTheFirstAndByIdAnswersZeroWhenGone) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  PlayerPerks& perks = engine::GameObject::Create("Combatant").AddComponent<PlayerPerks>();
  const int first = perks.AddPerk(PerkType::stoneskin, 0.2f, false);
  const int second = perks.AddPerk(PerkType::stoneskin, 0.4f, false);
  EXPECT_EQ(second, first + 1);
  perks.RemovePerk(PerkType::stoneskin);
  // HavePerk, GetPerkValue and RemovePerk take either a type or an id. Removal by type dropped the
  // older 0.2, so the type now reads 0.4 from the second perk.
  EXPECT_FALSE(perks.HavePerk(first));
  EXPECT_FLOAT_EQ(perks.GetPerkValue(PerkType::stoneskin), 0.4f);
  perks.RemovePerk(second);
  EXPECT_FALSE(perks.HavePerk(PerkType::stoneskin));
  EXPECT_FLOAT_EQ(perks.GetPerkValue(second), 0);
}

TEST(PerkValuesTest, ImmunityRefusesControlPerksOnly) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  PlayerPerks& perks = engine::GameObject::Create("Combatant").AddComponent<PlayerPerks>();
  int applied = 0;
  perks.onControlPerkApply.Subscribe([&] { ++applied; });
  perks.IgnoreControlPerks(true);
  // A refused perk gets the id -1 and raises no apply event; an accepted one gets an id of 0 or
  // more.
  EXPECT_EQ(perks.AddPerk(PerkType::feared, 1, true), -1);
  EXPECT_EQ(applied, 0);
  EXPECT_GE(perks.AddPerk(PerkType::knockback_stun, 1, true), 0);
  // The knockback stun passes the immunity: it counts as a stun but not as a control perk.
  EXPECT_TRUE(perks.IsInStun());
  EXPECT_FALSE(perks.HaveControlPerk());
}

}  // namespace
