/*
 * Follows the Alchemist's essence from a mob's death to the boost it pays for. Pick-ups are
 * handled on client 0, which owns the hero, and a full bar of 100 turns into a timed buff that
 * raises speed, cast speed and the hero's size. Essence and stats are read on the owner, while the
 * size is compared on both clients.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/kinds/OnResourcePickUpEvent.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroPerkAlchemistBoost.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/PickUp.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkAlchemistBoost;

class AlchemistBoost : public PerkHeroFixture {
 protected:
  // Publishes the amount directly, with no essence object in the world, and does so as client 0,
  // where the perk is read.
  void PickUpEssence(float amount) {
    In(0, [&] { core::GlobalEventManager::Get().GetEvent<effects::OnResourcePickUpEvent>().Publish(amount); });
  }
  bool Boosted() {
    return In(0, [&] { return On<effects::CurrentBuffs>(0)->HaveBuff("AlchemistBoost"); });
  }
};

TEST_F(AlchemistBoost, PassingTheMaximumGivesOneBoostAndEmptiesTheBar) {
  CreateHero("tkAlchemist", true);
  const float baseSpeed = In(0, [&] { return On<player::PlayerParams>(0)->speed.GetValue(); });
  // 99 of 100 fills the bar to 0.99 without a boost. The next 2 make 101, and the spare 1 is not
  // carried over.
  PickUpEssence(99.0f);
  EXPECT_FALSE(Boosted());
  EXPECT_NEAR(In(0, [&] { return On<player::PlayerHealth>(0)->GetHPBar()->resourceBar().fill(); }), 0.99f, 1e-4f);
  PickUpEssence(2.0f);
  EXPECT_TRUE(Boosted());
  In(0, [&] {
    EXPECT_EQ(On<HeroPerkAlchemistBoost>(0)->essence(), 0.0f) << "essence past the maximum is lost";
    const hud::ResourceBar& bar = On<player::PlayerHealth>(0)->GetHPBar()->resourceBar();
    EXPECT_TRUE(bar.isShown());
    EXPECT_TRUE(bar.isFlareShown());
    EXPECT_EQ(bar.fill(), 0.0f);
    EXPECT_NEAR(On<player::PlayerParams>(0)->speed.GetValue(), baseSpeed * 1.3f, 1e-3f);
  });
  Wait(0.8);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_NEAR(In(client, [&] { return Hero(client).transform().localScale().x; }), 1.2f, 1e-4f) << "grown on every client";
  }
  // This brings the time since the boost to 7.8 s, by which both the buff and the growth must be
  // gone.
  Wait(7.0);
  EXPECT_FALSE(Boosted());
  for (int client : {0, 1}) EXPECT_EQ(In(client, [&] { return Hero(client).transform().localScale().x; }), 1.0f);
}

TEST_F(AlchemistBoost, CastSpeedGrowsByTheFactorOrByHalfItFromNothing) {
  CreateHero("tkAlchemist", true);
  // From 0.2 the factor multiplies: 0.2 * 1.1 = 0.22. From 0 a multiplication would change
  // nothing, so half the factor, 0.05, is expected instead.
  struct Case {
    float castSpeed;
    float boosted;
  };
  // The factor at perk level 0 is 0.1.
  for (const Case& c : {Case{0.0f, 0.05f}, Case{0.2f, 0.22f}}) {
    SCOPED_TRACE(c.castSpeed);
    In(0, [&] { On<player::PlayerParams>(0)->SetCastSpeed(c.castSpeed); });
    PickUpEssence(100.0f);
    EXPECT_NEAR(In(0, [&] { return On<player::PlayerParams>(0)->castSpeed().GetValue(); }), c.boosted, 1e-4f);
    // Lets the boost run out, so the next case sets its cast speed on an unboosted hero.
    Wait(8.0);
  }
}

TEST_F(AlchemistBoost, OnlyTheAlchemistsKillsDropEssenceThatItsHeroPicksUp) {
  const std::int32_t mobId = SpawnMob(engine::Vector3(6, 0, 0));
  CreateHero("tkAlchemist", true);
  const auto essenceOnGround = [&] { return In(0, [] { return engine::FindObjectsOfType<run::PickUp>().size(); }); };
  // Emits the death signal alone, with a chosen killer. The mob loses no health here, so the same
  // mob can serve for both kills.
  const auto kill = [&](std::int32_t damagerViewId) {
    In(0, [&] {
      auto* mob = room.client(0).FindView(mobId)->GetComponent<player::MobHealth>();
      mobs::RoomMobsManager::onMobDie().Emit(mob, damagerViewId);
    });
  };
  kill(heroId + 1);
  EXPECT_EQ(essenceOnGround(), 0u) << "another's kill";
  kill(heroId);
  ASSERT_EQ(essenceOnGround(), 1u);
  Wait(0.5);
  EXPECT_EQ(essenceOnGround(), 1u) << "out of the hero's reach";
  // Puts the hero on the mob's own spot, where the essence was dropped.
  In(0, [&] { Hero(0).transform().set_position(engine::Vector3(6, 0, 0)); });
  Wait(0.5);
  EXPECT_EQ(essenceOnGround(), 0u);
  EXPECT_EQ(In(0, [&] { return On<HeroPerkAlchemistBoost>(0)->essence(); }), 1.0f);
}

}  // namespace
}  // namespace perks_tests
