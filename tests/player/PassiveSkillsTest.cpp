/*
 * Checks passive skills: two plain rules first, then whole skills on heroes, bots and mobs in a
 * two-client room. A skill is usually created from a description on both copies of its bearer, and
 * then fed kills, hits, purchases, pick-ups or fight ends, some published on one client's event
 * bus and some caused by real damage. The outcome is read back as perks, parameters, health or
 * buffs. Most tests turn on which client decides for the bearer, so the client an event is
 * published on matters as much as the event itself. The last test goes through the skill
 * controller instead, using spells looked up by name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/shop/GoldController.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillClasses.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/skills/passive/AddDamageForKillMobsSkill.h"
#include "src/skills/passive/DisciplineSkill.h"
#include "src/skills/passive/GambitSkill.h"
#include "src/skills/passive/HealAfterBattleSkill.h"
#include "src/skills/passive/PassiveSkill.h"
#include "tests/player/CombatFixture.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/Allocations.h"

namespace player_tests {
namespace {

using player::PerkType;
using player::PlayerHealth;
using player::PlayerParams;
using player::PlayerPerks;

// Used for heroes and bots alike, so a bot differs from a hero by its Bot component alone.
void HeroParts(engine::GameObject& go) {
  go.set_tag("Player");
  go.AddComponent<shop::GoldController>();
  go.AddComponent<PlayerParams>();
  go.AddComponent<PlayerPerks>();
  go.AddComponent<effects::CurrentBuffs>();
  go.AddComponent<player::Shield>();
  go.AddComponent<PlayerHealth>();
}

// Heroes and mobs that carry buffs; a bot is a hero the master's room owns.
class PassiveSkills : public CombatFixture {
 protected:
  PassiveSkills() {
    for (int i = 0; i < 2; ++i) {
      // The registry is fetched without naming a client, so each client's context has to be
      // current while its templates are registered.
      engine::ContextScope scope(room.ctx(i));
      auto& reg = engine::TemplateRegistry::Get();
      reg.Register("PassiveHero", HeroParts);
      reg.Register("PassiveBot", [](engine::GameObject& go) {
        HeroParts(go);
        go.AddComponent<bots::Bot>();
      });
      reg.Register("PassiveMob", [](engine::GameObject& go) {
        auto& params = go.AddComponent<PlayerParams>();
        // Set before the health component is added further down, which therefore finds the maximum
        // of 500 already in place.
        params.maxHp.baseValue = 500;
        go.set_layer(engine::PhysicsLayers::Mob);
        go.AddComponent<PlayerPerks>();
        go.AddComponent<effects::CurrentBuffs>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
      });
    }
  }

  // The view must exist on that client, since the result of the lookup is dereferenced unchecked.
  engine::GameObject& Go(int client, std::int32_t view) { return room.client(client).FindView(view)->gameObject(); }

  // What the skill controller does on every client when "ApplyPassiveSkillRPC" arrives.
  void Give(const skills::SkillDescription& description, std::int32_t hero) {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        // Each client gets its own skill object on its own copy of the bearer.
        skills::Skill* skill = skills::CreateSkill(description, Go(i, hero));
        // A failed assertion leaves just this lambda, so enabling a null skill is avoided while
        // the other client still gets its turn.
        ASSERT_NE(skill, nullptr) << description.name;
        skill->OnSkillEnable(Go(i, hero));
      });
    }
  }

  std::int32_t SpawnBot(int hp) {
    // A scene object belongs to the room and not to a player, which is what sets a bot apart from
    // a spawned hero.
    const std::int32_t bot = SpawnSceneObject("PassiveBot");
    OnEach<PlayerHealth>(bot, [&](int, PlayerHealth& h) {
      // Maximum first, then health, on both copies, so that the bot begins full everywhere.
      h.GetComponent<PlayerParams>()->maxHp.baseValue = static_cast<float>(hp);
      h.SetHealth(hp);
    });
    return bot;
  }

  // The kill as the killer's client announces it.
  void Kill(int client, std::int32_t killerView) {
    In(client, [&] {
      // Bots share one owner number, so the event carries the view id as well as the actor.
      const std::int32_t actor = room.client(client).FindView(killerView)->ownerActorNr();
      core::MobDieEventArgs args(0, actor, false, nullptr, killerView);
      core::GlobalEventManager::Get().GetEvent<core::MobDieEvent>().Publish(&args);
    });
  }
  void Kills(int client, std::int32_t killerView, int count) {
    // The kills are published back to back, and one wait at the end lets their result cross to the
    // other client.
    for (int k = 0; k < count; ++k) Kill(client, killerView);
    Wait(0.3);
  }

  // Every client hurts only what it decides, so the hit goes to every copy.
  void Hit(std::int32_t hero, int damage, engine::GameObject* damager = nullptr) {
    // With no resistance the full amount comes off: 50 damage takes a hero from 100 to 50. The
    // damager is null unless a test passes one.
    OnEach<PlayerHealth>(hero, [&](int, PlayerHealth& h) { h.Damage(damage, -1, damager, engine::Vector3(0), false, false, nullptr); });
    Wait(0.3);
  }

  // The accumulated bonus as that client sees it, which stays 0 until the first step is earned.
  float KillPerk(int client, std::int32_t hero) {
    return In(client, [&] { return On<PlayerPerks>(client, hero)->GetPerkValue(PerkType::increase_dmg_on_kill_mobs); });
  }
  bool HasBuff(int client, std::int32_t view, const char* name) {
    return In(client, [&] { return On<effects::CurrentBuffs>(client, view)->HaveBuff(name); });
  }
};

TEST(PassiveSkill, AChanceIsMetByADrawAtOrBelowIt) {
  struct Case {
    float roll, chance;
    bool met;
  };
  // The bound is inclusive: a draw of 0 meets even a chance of 0, and a chance of 1 is met by a
  // draw of 1. The other tests use a chance of 1 to take luck out.
  for (const Case c : {Case{0, 0, true}, Case{0.5f, 0, false}, Case{1, 0, false}, Case{0, 0.5f, true}, Case{0.5f, 0.5f, true},
                       Case{1, 0.5f, false}, Case{0, 1, true}, Case{0.5f, 1, true}, Case{1, 1, true}}) {
    EXPECT_EQ(skills::PassiveSkill::MeetsChance(c.roll, c.chance), c.met) << c.roll << " by " << c.chance;
  }
}

TEST(PassiveSkill, AHitGivesOnlyTheDamageBeyondWhatWasBlockedAndNeverAHeal) {
  struct Case {
    int total, blocked, beyond;
  };
  // 30 with 10 blocked leaves 20, while 10 with 30 blocked would be -20 and is held at 0.
  for (const Case c : {Case{30, 10, 20}, Case{10, 30, 0}, Case{25, 25, 0}, Case{0, 0, 0}}) {
    const core::PlayerGetDamageEventArgs args(c.total, c.blocked, 1, -1);
    EXPECT_EQ(skills::PassiveSkill::DamageBeyondBlocked(args), c.beyond) << c.total << " - " << c.blocked;
  }
}

TEST_F(PassiveSkills, KillDamageWaitsForTheTenthKillThenRisesPerKillUntilTheCapIsRead) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  const std::int32_t other = SpawnHero(0, 100, "PassiveHero");
  skills::AddDamageForKillMobsSkillDescription kills;
  kills.name = "Kills";
  Give(kills, hero);
  // One kill short of the tenth.
  Kills(1, hero, 9);
  // Another hero's kills, and kills announced by a client that does not decide for this hero, count for nothing.
  Kills(0, other, 5);
  // The right hero this time, but announced by client 0, which does not own it.
  Kills(0, hero, 5);
  for (int i = 0; i < 2; ++i) {
    // The perk is present before any bonus is earned, so its presence alone says nothing; its
    // value does.
    EXPECT_TRUE(In(i, [&] { return On<PlayerPerks>(i, hero)->HavePerk(PerkType::increase_dmg_on_kill_mobs); })) << i;
    EXPECT_FLOAT_EQ(KillPerk(i, hero), 0) << i;
  }

  // The tenth kill is a real mob's death, announced by the killer's client.
  const std::int32_t mob = SpawnSceneObject("PassiveMob");
  const std::int32_t actor = room.client(1).localActorNumber();
  OnEach<player::MobHealth>(mob, [&](int i, player::MobHealth& m) {
    // Far more than the mob's 500 health, so one hit kills. Both copies credit client 1's actor
    // and the hero's object.
    m.Damage(100000, actor, &Go(i, hero), engine::Vector3(0), false, false, nullptr);
  });
  ASSERT_TRUE(room.RunUntil([&] { return KillPerk(0, hero) > 0 && KillPerk(1, hero) > 0; }));
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(KillPerk(i, hero), 0.01f) << i;

  std::vector<float> seen{KillPerk(1, hero)};
  // From 0.01 about nine more steps reach the cap, so fifteen kills leave several that must add
  // nothing.
  for (int k = 0; k < 15; ++k) {
    Kills(1, hero, 1);
    seen.push_back(KillPerk(1, hero));
  }
  // Each kill adds a step while the value read is below the cap, so the last step may pass it.
  std::size_t steps = 0;
  // Counts the rises at the start of the sequence; the size is tested first, so the index stays in
  // range.
  while (steps + 1 < seen.size() && seen[steps + 1] > seen[steps]) {
    EXPECT_NEAR(seen[steps + 1] - seen[steps], 0.01f, 1e-5f) << steps;
    ++steps;
  }
  // Adding 0.01 repeatedly as a float may come out a hair under 0.1 after ten steps, and then an
  // eleventh follows. So the final value is held to a range instead of exactly 0.1.
  EXPECT_GE(seen[steps], 0.1f);
  EXPECT_LT(seen[steps], 0.11f);
  // After the first kill that adds nothing, the later ones must not start the rise again.
  for (std::size_t k = steps; k < seen.size(); ++k) EXPECT_FLOAT_EQ(seen[k], seen[steps]) << k;
  ASSERT_TRUE(room.RunUntil([&] { return KillPerk(0, hero) == seen.back(); }));
}

TEST_F(PassiveSkills, BoughtItemsRaiseTheStatsAtTheCountedPurchaseOnly) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  skills::AddStatForBuyItemsSkillDescription buying;
  buying.name = "Buying";
  buying.changePlayerParamsEffect = "CollectorParams";  // +10 skill power
  Give(buying, hero);
  const auto skillPower = [&] { return In(1, [&] { return On<PlayerParams>(1, hero)->skillPower.GetValue(); }); };
  const float before = skillPower();
  const auto buy = [&](int count) {
    // Published on client 1, which owns the hero.
    for (int k = 0; k < count; ++k) In(1, [&] { core::GlobalEventManager::Get().GetEvent<core::BuyItemEvent>().Publish(); });
  };
  // Nine purchases change nothing and the tenth adds 10. Eleven more bring the total to 21, past a
  // second ten, without a second reward.
  buy(9);
  EXPECT_FLOAT_EQ(skillPower(), before);
  buy(1);
  EXPECT_FLOAT_EQ(skillPower(), before + 10);
  buy(11);
  EXPECT_FLOAT_EQ(skillPower(), before + 10);
}

TEST_F(PassiveSkills, AStreakOfKillsRewardsOnceAndAHitTakenOnTheWayStartsItAgain) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  skills::AddStatsForKillMobsSkillDescription streak;
  streak.name = "Streak";
  streak.changePlayerParamsEffect = "UntouchableParams";  // +60 maximum health
  Give(streak, hero);
  const auto maxHp = [&](int client) { return In(client, [&] { return On<PlayerParams>(client, hero)->maxHp.GetValue(); }); };
  // Nine kills, a hit, then nine more make 18, yet just nine since the hit, so the maximum stays
  // at 100. The next kill is the tenth of the new streak and raises it to 160.
  Kills(1, hero, 9);
  Hit(hero, 10);
  Kills(1, hero, 9);
  EXPECT_FLOAT_EQ(maxHp(1), 100);
  Kills(1, hero, 1);
  EXPECT_FLOAT_EQ(maxHp(1), 160);
  ASSERT_TRUE(room.RunUntil([&] { return maxHp(0) == 160; }));
  Hit(hero, 10);
  // Twenty kills after another hit would fill two further streaks, but the reward has already been
  // given.
  Kills(1, hero, 20);
  EXPECT_FLOAT_EQ(maxHp(1), 160);
}

TEST_F(PassiveSkills, AGambitKeepsTheShareOfHealthOnTheRaisedMaximum) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  // Half of 100. When the maximum rises by 100 to 200, the same half is 100, so health goes up
  // from 50 to 100.
  Hit(hero, 50);
  ASSERT_EQ(In(1, [&] { return On<PlayerHealth>(1, hero)->health(); }), 50);
  skills::GambitSkillDescription gambit;
  gambit.name = "Gambit";
  gambit.hpChange = 100;
  gambit.resistsChange = 5;
  Give(gambit, hero);
  In(1, [&] {
    EXPECT_FLOAT_EQ(On<PlayerParams>(1, hero)->maxHp.GetValue(), 200);
    EXPECT_EQ(On<PlayerHealth>(1, hero)->health(), 100);
    EXPECT_FLOAT_EQ(On<PlayerParams>(1, hero)->resist.GetValue(), 5);
  });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return On<PlayerParams>(0, hero)->maxHp.GetValue() == 200; }); }));
  // Awaited apart from the maximum, since the two values need not reach client 0 in the same step.
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return On<PlayerHealth>(0, hero)->health() == 100; }); }));
}

TEST_F(PassiveSkills, TheFearPassiveTakesOnlyTheHerosOwnMainSlotHits) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  const std::int32_t other = SpawnHero(0, 100, "PassiveHero");
  const std::int32_t mob = SpawnSceneObject("PassiveMob");
  // The fear effect of the hero's buffs: here a chill, which the mob's buffs show.
  OnEach<effects::CurrentBuffs>(hero, [](int, effects::CurrentBuffs& b) { b.SetFearApplyEffect(effects::GameEffects::Get().Find("FrostNovaChill")); });
  skills::ApplyEffectSkillDescription fear;
  fear.name = "Fear";
  // With a certain chance, a missing chill can only come from the slot or the attacker.
  fear.applyingChance = 1;
  Give(fear, hero);
  const auto hit = [&](int client, std::int32_t attacker, skills::SpellSlot slot) {
    In(client, [&] {
      core::OnHitTargetEventArgs args(static_cast<int>(slot), false, &Go(client, mob), &Go(client, attacker));
      core::GlobalEventManager::Get().GetEvent<core::OnHitTargetEvent>().Publish(&args);
    });
    Wait(0.3);
  };
  using skills::SpellSlot;
  // The hits that must not count come first, because once the mob carries the chill its absence
  // can no longer be shown.
  for (const SpellSlot slot : {SpellSlot::advance, SpellSlot::support, SpellSlot::passive, SpellSlot::ultimate, SpellSlot::item}) {
    hit(1, hero, slot);
  }
  // A main-slot hit, but by the other hero and on that hero's own client.
  hit(0, other, SpellSlot::main);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(HasBuff(i, mob, "Chill")) << i;
  hit(1, hero, SpellSlot::main);
  // The chill has to show on client 0 as well, though the hit was published on client 1 alone.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(HasBuff(i, mob, "Chill")) << i;
}

// Every bot's owner number is the room's, and the master's hero shares the master's: a hit is
// the hero's own only when the damaged hero is it. The roll is the deciding client's alone.
TEST_F(PassiveSkills, AHitCountsForTheDamagedHeroAloneOnItsDecidingClient) {
  const std::int32_t mine = SpawnHero(0, 100, "PassiveHero");
  const std::int32_t remote = SpawnHero(1, 100, "PassiveHero");
  const std::int32_t botA = SpawnBot(100);
  const std::int32_t botB = SpawnBot(100);
  skills::AdaptationSkillDescription adaptation;
  adaptation.name = "Adaptation";
  adaptation.buff = "AdaptationGuard";
  adaptation.applyingChance = 1;
  // All four carry the skill, so one that reacted to somebody else's hit would give itself away by
  // a buff on its own bearer.
  for (const std::int32_t hero : {mine, remote, botA, botB}) Give(adaptation, hero);
  // The pair is what client 0 sees, then what client 1 sees.
  const auto guarded = [&](std::int32_t hero) { return std::vector<bool>{HasBuff(0, hero, "AdaptationGuard"), HasBuff(1, hero, "AdaptationGuard")}; };
  const std::vector<bool> none{false, false};

  Hit(mine, 10);
  // Hit damages both copies, yet the buff appears just where the hero is decided: on client 0 for
  // its own hero and the bots, on client 1 for its own hero.
  EXPECT_EQ(guarded(mine), (std::vector<bool>{true, false}));
  for (const std::int32_t hero : {remote, botA, botB}) EXPECT_EQ(guarded(hero), none) << hero;
  Hit(botA, 10);
  EXPECT_EQ(guarded(botA), (std::vector<bool>{true, false}));
  // This bot has the same owner number as the one that was hit, so comparing owners alone would
  // have buffed it too.
  EXPECT_EQ(guarded(botB), none);
  EXPECT_EQ(guarded(remote), none);
  Hit(remote, 10);
  EXPECT_EQ(guarded(remote), (std::vector<bool>{false, true}));
  EXPECT_EQ(guarded(botB), none);
}

// The master decides for its own hero and for every bot alike: a bot's buff passives take only the
// bot's own hits and pick-ups.
TEST_F(PassiveSkills, ABotsBuffPassivesTakeItsOwnHitsOnMobsAndItsOwnPickUpsAlone) {
  using skills::SpellSlot;
  const std::int32_t mine = SpawnHero(0, 100, "PassiveHero");
  const std::int32_t bot = SpawnBot(100);
  const std::int32_t mob = SpawnSceneObject("PassiveMob");
  skills::BestDefenseSkillDescription defense;
  defense.name = "Defense";
  defense.buff = "BestDefenseGuard";
  // Chances of 1 here and below leave the kind of hit or pick-up as the sole condition.
  defense.chance = 1;
  skills::RechargeSkillDescription shift;
  shift.name = "Shift";
  shift.buff = "TimeShiftRecharge";
  // This passive answers to hits from the advance slot, while the one above needs a critical hit
  // and the one below a certain pick-up.
  shift.triggerSpellSlot = SpellSlot::advance;
  shift.rechargeChance = 1;
  skills::MedicasterSkillDescription medic;
  medic.name = "Medic";
  medic.buff = "Regrowth";
  medic.chance = 1;
  medic.pickupEffect = "HealRune";
  // Pointers keep each description's derived type; a list of base objects would slice off the
  // fields that the skills read.
  for (const skills::SkillDescription* d : std::vector<const skills::SkillDescription*>{&defense, &shift, &medic}) Give(*d, bot);
  const auto hit = [&](std::int32_t attacker, std::int32_t target, SpellSlot slot, bool critical) {
    In(0, [&] {
      core::OnHitTargetEventArgs args(static_cast<int>(slot), critical, &Go(0, target), &Go(0, attacker));
      core::GlobalEventManager::Get().GetEvent<core::OnHitTargetEvent>().Publish(&args);
    });
  };
  const auto pick = [&](std::int32_t picker, const char* effect) {
    In(0, [&] {
      backend::PickUpEventArgs args(&Go(0, picker), effects::GameEffects::Get().Find(effect));
      core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&args);
    });
  };
  const auto buffs = [&] {
    return std::vector<bool>{HasBuff(0, bot, "BestDefenseGuard"), HasBuff(0, bot, "TimeShiftRecharge"), HasBuff(0, bot, "Regrowth")};
  };
  // Five near misses: a hit and a pick-up by the master's hero instead of the bot, a critical hit
  // on a hero instead of a mob, a plain main-slot hit, and a pick-up of the wrong effect.
  hit(mine, mob, SpellSlot::advance, true);
  pick(mine, "HealRune");
  hit(bot, mine, SpellSlot::advance, true);
  hit(bot, mob, SpellSlot::main, false);
  pick(bot, "KillHeal");
  EXPECT_EQ(buffs(), (std::vector<bool>{false, false, false}));
  // Critical but from the main slot, so it sets off the first passive and not the second. The
  // plain advance hit afterwards does the opposite.
  hit(bot, mob, SpellSlot::main, true);
  EXPECT_EQ(buffs(), (std::vector<bool>{true, false, false}));
  hit(bot, mob, SpellSlot::advance, false);
  pick(bot, "HealRune");
  EXPECT_EQ(buffs(), (std::vector<bool>{true, true, true}));
  // Client 0 decides for bots, and the buff is not on client 1's copy at this point.
  EXPECT_FALSE(HasBuff(1, bot, "BestDefenseGuard"));
}

// The skill is given while client 0 is master; after the hand-over client 1's fight ends heal.
TEST_F(PassiveSkills, TheMastersFightEndHealsTheHeroOnItsOwnClientAlsoAfterAHandOver) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  Hit(hero, 50);
  skills::HealAfterBattleSkillDescription heal;
  heal.name = "Heal";
  heal.healBuffEffect = "SecondWindHeal";  // a fifth of the maximum
  Give(heal, hero);
  const auto fightEnd = [&](int client) {
    In(client, [&] {
      dungeon::FightStatusEventArgs args{};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    });
    Wait(0.5);
  };
  // Health is read on client 1, which owns the hero, although the fight end that heals it comes
  // from the master.
  const auto hp = [&] { return In(1, [&] { return On<PlayerHealth>(1, hero)->health(); }); };
  fightEnd(1);
  // Client 1 owns the hero but is not yet the master, so its fight end heals nothing.
  EXPECT_EQ(hp(), 50);
  fightEnd(0);
  // A fifth of 100 is 20: health goes from 50 to 70, and after the hand-over from 70 to 90.
  EXPECT_EQ(hp(), 70);
  const std::int32_t second = In(1, [&] { return room.client(1).localActorNumber(); });
  In(0, [&] { room.client(0).SetMasterClient(second); });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).isMasterClient(); }); }));
  // The former master goes first: had it kept its role, health would already read 90 at the next
  // check.
  fightEnd(0);
  EXPECT_EQ(hp(), 70);
  fightEnd(1);
  EXPECT_EQ(hp(), 90);
}

// Client 1 owns the hero, client 0 is the master: each sends the call the other may.
TEST_F(PassiveSkills, APassivesCallFromAClientThatMayNotSendItIsRefused) {
  const std::int32_t hero = SpawnHero(1, 100, "PassiveHero");
  Hit(hero, 50);
  skills::AddDamageForKillMobsSkillDescription kills;
  kills.name = "Kills";
  Give(kills, hero);
  skills::HealAfterBattleSkillDescription heal;
  heal.name = "Heal";
  heal.healBuffEffect = "SecondWindHeal";
  Give(heal, hero);
  // How many calls sent by one client the other has turned away; the first index is the receiver,
  // the second the sender.
  const auto refused = [&](int client, int from) {
    return In(client, [&] { return room.client(client).refusedCalls().from(room.client(from).localActorNumber()); });
  };
  const std::int64_t byMaster = refused(1, 0);
  const std::int64_t byOwner = refused(0, 1);
  // Others leaves the sender's own copy out, so any change would have to show on the receiver. The
  // owner may send this call, but here the master does.
  In(0, [&] { room.client(0).FindView(hero)->RPC<&skills::AddDamageForKillMobsSkill::UpdatePerkValueRPC>(realtime::RpcTarget::Others, 0.5f); });
  // The reverse case: the master may start the heal, but here the hero's owner asks for it.
  In(1, [&] { room.client(1).FindView(hero)->RPC<&skills::HealAfterBattleSkill::StartHeal>(realtime::RpcTarget::Others); });
  Wait(0.5);
  EXPECT_EQ(refused(1, 0), byMaster + 1);
  EXPECT_EQ(refused(0, 1), byOwner + 1);
  // Neither the 0.5 nor a heal got through: the bonus is still 0 and health is still 50.
  EXPECT_FLOAT_EQ(KillPerk(1, hero), 0);
  EXPECT_EQ(In(0, [&] { return On<PlayerHealth>(0, hero)->health(); }), 50);
}

TEST_F(PassiveSkills, RetributionReturnsWhatGotPastTheDefencesAndNeverHeals) {
  const std::int32_t hero = SpawnHero(1, 1000, "PassiveHero");
  const std::int32_t mob = SpawnSceneObject("PassiveMob");
  skills::RetributionSkillDescription retribution;
  retribution.name = "Retribution";
  Give(retribution, hero);
  const auto mobHp = [&](int client) { return In(client, [&] { return On<player::MobHealth>(client, mob)->health(); }); };
  // Taken as the reference instead of a fixed number, because the test asks whether health fell
  // and not by how much.
  const int full = mobHp(0);
  ASSERT_GT(full, 0);
  Hit(hero, 40, nullptr);  // no damager: nothing to return to
  OnEach<PlayerHealth>(hero, [&](int i, PlayerHealth& h) { h.Damage(40, -1, &Go(i, mob), engine::Vector3(0), false, false, nullptr); });
  // The returned damage has to arrive on both copies of the mob, which must then agree.
  ASSERT_TRUE(room.RunUntil([&] { return mobHp(0) < full && mobHp(1) < full; }));
  const int hurt = mobHp(0);
  EXPECT_EQ(mobHp(1), hurt);
  // Armour that blocks more than gets through leaves nothing to return, never a heal.
  OnEach<PlayerParams>(hero, [](int, PlayerParams& p) { p.resist.AddAdditiveValue(1000); });
  OnEach<PlayerHealth>(hero, [&](int i, PlayerHealth& h) { h.Damage(40, -1, &Go(i, mob), engine::Vector3(0), false, false, nullptr); });
  Wait(0.5);
  // Health equal to the earlier value rules out both further damage and a negative return that
  // would heal the mob.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(mobHp(i), hurt) << i;
}

// The heroes here carry no run statistics, whose calls per kill allocate; any other listener is
// measured without the skills first.
TEST_F(PassiveSkills, CountingKillsAndHitsAllocatesNothing) {
  const std::int32_t hero = SpawnHero(0, 100, "PassiveHero");
  const std::int32_t other = SpawnHero(1, 100, "PassiveHero");
  const auto publish = [&] {
    return In(0, [&] {
      const std::int32_t actor = room.client(0).localActorNumber();
      core::MobDieEventArgs kill(0, actor, false, nullptr, hero);
      // A hit on the other hero: the passive that waits for damage has to pass it over, and do so
      // without allocating.
      core::PlayerGetDamageEventArgs elsewhere(10, 0, actor, -1, &Go(0, other));
      auto& bus = core::GlobalEventManager::Get();
      // One round goes out before counting starts, so that whatever the first publish sets up is
      // not measured.
      bus.GetEvent<core::MobDieEvent>().Publish(&kill);
      bus.GetEvent<core::PlayerGetDamageEvent>().Publish(&elsewhere);
      const CountedAllocations counted;
      for (int k = 0; k < 20; ++k) {
        bus.GetEvent<core::MobDieEvent>().Publish(&kill);
        bus.GetEvent<core::PlayerGetDamageEvent>().Publish(&elsewhere);
      }
      return counted.count();
    });
  };
  // The baseline, taken before any skill is given, holds what the other listeners allocate by
  // themselves.
  const std::size_t without = publish();
  skills::AddDamageForKillMobsSkillDescription kills;
  kills.name = "Kills";
  // One run publishes 21 kills, so with a threshold of 1000 the skills just count and no reward is
  // paid out, which might allocate.
  kills.mobsToKill = 1000;
  skills::AddStatsForKillMobsSkillDescription streak;
  streak.name = "Streak";
  streak.mobsToKill = 1000;
  skills::AdaptationSkillDescription adaptation;
  adaptation.name = "Adaptation";
  adaptation.buff = "AdaptationGuard";
  adaptation.applyingChance = 1;
  for (const skills::SkillDescription* d : std::vector<const skills::SkillDescription*>{&kills, &streak, &adaptation}) Give(*d, hero);
  // Equal to the baseline and not to zero, so allocations by other listeners cancel out.
  EXPECT_EQ(publish(), without);
}

// The shipped rows reach every client's copy of the hero through the controller's remote call,
// whether a level-up choice or a teaching effect asks for them.
TEST_F(SkillFixture, AShippedPassiveSpellIsMadeAndEnabledOnEveryClient) {
  // Goes from name to description to the spell entry, giving -1 when no entry is found.
  const auto spellOf = [](const char* name) {
    const skills::SkillDescription* description = skills::SkillDescriptions::Get().Find(name);
    const skills::UISpellInfo* info = skills::UISpellDatabase::FindByDescription(skills::UISpellDatabase::Get().spells(), description);
    return info ? info->ID : -1;
  };
  const std::int32_t gambit = spellOf("Gambit");
  const std::int32_t discipline = spellOf("Discipline");
  // Stops here if a spell is missing, instead of asking the controller for a passive numbered -1.
  ASSERT_GT(gambit, 0);
  ASSERT_GT(discipline, 0);
  const float before = In(0, [&] { return On<PlayerParams>(0).maxHp.GetValue(); });
  In(0, [&] {
    // The first passive is requested by its number as a choice, the second through an effect
    // applied to the hero.
    On<skills::SkillController>(0).ApplyPassiveSkill(gambit);
    effects::GameEffects::Get().Find("LearnDiscipline")->Apply(Hero(0), nullptr, nullptr, {});
  });
  // Waits for the passive asked for second; the first is then checked without a wait of its own.
  ASSERT_TRUE(room.RunUntil([&] {
    return In(1, [&] { return On<skills::SkillController>(1).passiveSkill(discipline) != nullptr; });
  }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      // A passive that was not made gives null, and a dynamic cast of null stays null, so the
      // check fails instead of crashing.
      EXPECT_NE(dynamic_cast<skills::GambitSkill*>(On<skills::SkillController>(i).passiveSkill(gambit)), nullptr) << i;
      EXPECT_NE(dynamic_cast<skills::DisciplineSkill*>(On<skills::SkillController>(i).passiveSkill(discipline)), nullptr) << i;
    });
  }
  // The bonus proves that the passive was enabled and not merely created.
  EXPECT_FLOAT_EQ(In(0, [&] { return On<PlayerParams>(0).maxHp.GetValue(); }), before + 100);
}

}  // namespace
}  // namespace player_tests
