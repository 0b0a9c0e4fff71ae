/*
 * Exercises the buff kinds one at a time: reading their assets from JSON, then starting them on
 * spawned heroes and mobs and checking what they do to stats, perks, health and control. A test
 * fills an asset by hand, hands it to BuffBase::AddBuff and follows the running copy that comes
 * back, while the asset itself stays a template. Effects are compared before the buff, during it
 * and after it ends, so a buff that leaves a modifier, perk or event handler behind makes a test
 * fail. Timed behaviour is checked by waiting to moments on either side of the expected end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/core/data/HealEffect.h"
#include "src/effects/buffs/AddPerkBuff.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/buffs/DrunkenMasterBuff.h"
#include "src/effects/buffs/FearBuff.h"
#include "src/effects/buffs/FearPlayerBuff.h"
#include "src/effects/buffs/FuryBuff.h"
#include "src/effects/buffs/GoldChangeStatsBuff.h"
#include "src/effects/buffs/GroupBuff.h"
#include "src/effects/buffs/OnMobDieBuff.h"
#include "src/mobs/RoomMobsManager.h"
#include "realtime/NetworkView.h"
#include "src/effects/buffs/PoisonBuff.h"
#include "src/effects/buffs/RigorBuff.h"
#include "src/effects/buffs/ScorchBuff.h"
#include "src/effects/buffs/SettedHealBuff.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/shop/GoldController.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::BuffAssets;
using effects::BuffBase;
using player::PerkType;

// Infinite by default, so a test's buff goes away through ForceStop or its own rule and not by a
// timer that happens to run out. Callers that pass false set a duration themselves right after. A
// tick time of 0 keeps ticks out unless the test asks for them.
template <class Kind>
Kind Named(const char* name, bool infinite = true) {
  Kind asset;
  asset.name = name;
  asset.infinityDuration = infinite;
  asset.tickTime = 0;
  return asset;
}

// Bad data leaves here as an engine::DataError whose field() is the path inside the JSON; the
// failing cases below rely on that exception passing through.
BuffAssets Read(const std::string& text) {
  const engine::Json json = engine::Json::parse(text);
  return engine::DataReader(json, "effects/Buffs.json").As<BuffAssets>();
}

TEST(BuffAssetsTest, KindsAndTheirReferencesComeFromTheFile) {
  const BuffAssets assets = Read(R"({"buffs": [
      {"name": "Freeze", "kind": "AddPerkBuff", "buffTag": "control", "applyingPerk": "freeze", "duration": 1},
      {"name": "Rigor", "kind": "RigorBuff", "speedMult": -0.3, "freezeBuff": "Freeze", "isSingle": true},
      {"name": "Both", "kind": "GroupBuff", "group": ["Freeze", "Rigor"]},
      {"name": "Plain"}]})");
  // The cast gives null both for a name that was not found and for an entry built as the wrong
  // kind, so the assertion after it covers both.
  const auto* freeze = dynamic_cast<const effects::AddPerkBuff*>(assets.Find("Freeze"));
  ASSERT_NE(freeze, nullptr);
  EXPECT_EQ(freeze->applyingPerk, PerkType::freeze);
  EXPECT_EQ(freeze->buffTag, effects::BuffTag::control);
  EXPECT_FLOAT_EQ(freeze->duration, 1);
  const auto* rigor = dynamic_cast<const effects::RigorBuff*>(assets.Find("Rigor"));
  ASSERT_NE(rigor, nullptr);
  // Compares addresses: the name in "freezeBuff" has to resolve to the very object that Find
  // returns, not to an equal copy.
  EXPECT_EQ(rigor->freezeBuff, freeze);
  EXPECT_TRUE(rigor->isSingle);
  const auto* group = dynamic_cast<const effects::GroupBuff*>(assets.Find("Both"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->group.size(), 2u);
  EXPECT_EQ(assets.OfKind<effects::RigorBuff>().size(), 1u);
  // An entry without "kind" is still valid and can be found by name.
  EXPECT_NE(assets.Find("Plain"), nullptr);

  struct Case {
    const char* buffs;
    const char* field;
  };
  // The index in the expected path is zero-based and points at the entry to blame. For the nested
  // group that is buffs[1], the group that lists another group, and for the repeated name it is
  // the second holder, not the first.
  const Case cases[] = {
      {R"([{"name": "A", "kind": "Nope"}])", "buffs[0].kind"},
      {R"([{"name": "A", "kind": "RigorBuff", "freezeBuff": "Missing"}])", "buffs[0].freezeBuff"},
      {R"([{"name": "A", "kind": "GroupBuff"}, {"name": "B", "kind": "GroupBuff", "group": ["A"]}])", "buffs[1].group"},
      {R"([{"name": "A", "kind": "GoldChangeStatsBuff", "goldCoef": 0}])", "buffs[0].goldCoef"},
      {R"([{"name": "A"}, {"name": "A"}])", "buffs[1].name"},
  };
  for (const Case& c : cases) {
    try {
      Read(std::string(R"({"buffs": )") + c.buffs + "}");
      // Reached only when the bad text loaded without an exception. It records a failure without
      // leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.buffs << " loaded";
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.field(), c.field) << c.buffs;
    }
  }
}

TEST_F(BuffsFixture, RigorKeepsOneSlowAndFuryFollowsTheWounds) {
  const std::int32_t hero = SpawnHero(0);
  auto* params = On<player::PlayerParams>(0, hero);
  auto rigor = Named<effects::RigorBuff>("Rigor", false);
  rigor.duration = 5;
  rigor.isSingle = true;
  rigor.useStacks = true;
  rigor.maxStacks = 5;
  rigor.speedMult = -0.5f;
  In(0, [&] {
    // The full value is computed from the base value, so it is refreshed before the speed is read
    // as the reference for the comparisons below.
    params->speed.baseValue = 6;
    params->speed.UpdateFullVal();
    const float base = params->speed.GetValue();
    std::shared_ptr<BuffBase> buff = BuffBase::AddBuff(rigor, Object(0, hero), nullptr, nullptr);
    const float slowed = params->speed.GetValue();
    EXPECT_LT(slowed, base);
    // With isSingle and useStacks these two calls add to the buff already running. The speed must
    // stay at the value of the first slow: three stacks of -0.5 do not multiply or add up.
    for (int i = 0; i < 2; ++i) BuffBase::AddBuff(rigor, Object(0, hero), nullptr, nullptr);
    EXPECT_FLOAT_EQ(params->speed.GetValue(), slowed);
    // One stop has to bring back the exact starting speed, which would fail if a later stack had
    // left a slow of its own.
    buff->ForceStop();
    EXPECT_FLOAT_EQ(params->speed.GetValue(), base);
  });

  auto* perks = On<player::PlayerPerks>(0, hero);
  auto* health = On<player::PlayerHealth>(0, hero);
  In(0, [&] {
    std::shared_ptr<BuffBase> fury = BuffBase::AddBuff(Named<effects::FuryBuff>("Fury"), Object(0, hero), nullptr, nullptr);
    EXPECT_FALSE(perks->HavePerk(PerkType::increase_dmg_on_low_hp));
    // Two hits, so the buff reacts to a health change twice while the hero is already wounded; the
    // second reaction must not add the perk again.
    health->Damage(10, -1, nullptr, {0, 0, 0}, false, false, nullptr);
    health->Damage(10, -1, nullptr, {0, 0, 0}, false, false, nullptr);
    EXPECT_FLOAT_EQ(perks->GetPerkValue(PerkType::increase_dmg_on_low_hp), 0.01f);
    // Removing the perk once must leave none. Had each hit added its own entry, one would remain
    // after this call.
    perks->RemovePerk(PerkType::increase_dmg_on_low_hp);
    EXPECT_FALSE(perks->HavePerk(PerkType::increase_dmg_on_low_hp)) << "the perk was added twice";
    fury->ForceStop();
    // Started anew on a hero who is already wounded: the perk has to appear at once, without
    // waiting for another change of health. Healing to 100 then takes it away while the buff still
    // runs.
    fury = BuffBase::AddBuff(Named<effects::FuryBuff>("Fury"), Object(0, hero), nullptr, nullptr);
    EXPECT_TRUE(perks->HavePerk(PerkType::increase_dmg_on_low_hp));
    health->SetHealth(100);
    EXPECT_FALSE(perks->HavePerk(PerkType::increase_dmg_on_low_hp));
    fury->ForceStop();
  });
}

TEST_F(BuffsFixture, GoldStepsAndPotionsFeedTheHerosStats) {
  const std::int32_t hero = SpawnHero(0);
  auto* params = On<player::PlayerParams>(0, hero);
  In(0, [&] {
    auto& gold = Object(0, hero).AddComponent<shop::GoldController>();
    auto greed = Named<effects::GoldChangeStatsBuff>("Greed");
    greed.goldCoef = 100;
    greed.hpPerGold = 5;
    const float base = params->maxHp.GetValue();
    std::shared_ptr<BuffBase> buff = BuffBase::AddBuff(greed, Object(0, hero), nullptr, nullptr);
    // Gold changes after the buff has started, so the stats must follow the change itself. Whole
    // steps of goldCoef count: 250 / 100 gives 2 steps and 2 * 5 = 10 health, while 199 gives 1
    // step and 5 health.
    gold.set_goldval(250);
    EXPECT_FLOAT_EQ(params->maxHp.GetValue(), base + 10);
    // Losing gold has to take a step back, from +10 to +5, rather than add a new bonus on top of
    // the old one.
    gold.set_goldval(199);
    EXPECT_FLOAT_EQ(params->maxHp.GetValue(), base + 5);
    EXPECT_EQ(On<player::PlayerHealth>(0, hero)->health(), 105);

    auto drunk = Named<effects::DrunkenMasterBuff>("Drunk");
    std::shared_ptr<BuffBase> master = BuffBase::AddBuff(drunk, Object(0, hero), nullptr, nullptr);
    BuffBase potion = Named<BuffBase>("Potion");
    // The tag decides what counts as a bottle. The untagged buff added next must leave the count
    // at 1.
    potion.buffTag = effects::BuffTag::potion;
    BuffBase::AddBuff(potion, Object(0, hero), nullptr, nullptr);
    BuffBase::AddBuff(Named<BuffBase>("NotAPotion"), Object(0, hero), nullptr, nullptr);
    // The totals live in the running copy, not in the asset drunk. The static cast holds because
    // the copy has the same kind as its asset.
    const auto* running = static_cast<const effects::DrunkenMasterBuff*>(master.get());
    EXPECT_EQ(running->GetTotalBottles(), 1);
    EXPECT_FLOAT_EQ(running->GetTotalSp(), 3);
  });
}

TEST_F(BuffsFixture, ImprovedFearLastsTwiceAsLongAndHurtsAtTheEnd) {
  const std::int32_t hero = SpawnHero(0);
  const std::int32_t mob = SpawnSceneObject("Mob");
  auto* mobHealth = On<player::MobHealth>(0, mob);
  auto* mobPerks = On<player::PlayerPerks>(0, mob);
  auto fear = Named<effects::FearBuff>("Fear", false);
  fear.duration = 2;
  const int before = mobHealth->health();
  In(0, [&] {
    // The perk sits on the hero, who is passed to AddBuff as the owner, and not on the mob that is
    // frightened.
    On<player::PlayerPerks>(0, hero)->AddPerk(PerkType::improved_fear, 1, true);
    BuffBase::AddBuff(fear, Object(0, mob), nullptr, &Object(0, hero));
  });
  EXPECT_TRUE(mobPerks->IsFeared());
  // The asset says 2 s and the perk doubles it to 4 s. At 3.5 s the mob must still be feared and
  // unhurt; one second later, at 4.5 s, the fear is over and the 125 damage has been dealt.
  Wait(3.5);
  EXPECT_TRUE(mobPerks->IsFeared());
  EXPECT_EQ(mobHealth->health(), before);
  Wait(1.0);
  EXPECT_FALSE(mobPerks->IsFeared());
  EXPECT_EQ(mobHealth->health(), before - 125);
}

TEST_F(BuffsFixture, ImprovedPoisonKillsFromTheSecondStackAndNeverABoss) {
  const std::int32_t hero = SpawnHero(0);
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t boss = SpawnSceneObject("Boss");
  // Infinite and without ticks, so a death in this test can come only from the stacking rule and
  // not from poison damage over time.
  auto poison = Named<effects::PoisonBuff>("Poison");
  poison.isSingle = true;
  poison.useStacks = true;
  poison.maxStacks = 5;
  In(0, [&] { On<player::PlayerPerks>(0, hero)->AddPerk(PerkType::improved_poison, 1, true); });
  // The same two steps run on both targets: the first stack must spare either one, the second may
  // kill the mob but not the boss. The buff is given on client 0 while death is read on client 1,
  // hence the waits that let the result arrive.
  for (std::int32_t target : {mob, boss}) {
    In(0, [&] { BuffBase::AddBuff(poison, Object(0, target), nullptr, &Object(0, hero)); });
    Wait(0.5);
    EXPECT_FALSE(On<player::MobHealth>(1, target)->isDead()) << "a first stack killed";
    In(0, [&] { BuffBase::AddBuff(poison, Object(0, target), nullptr, &Object(0, hero)); });
    Wait(0.5);
  }
  EXPECT_TRUE(On<player::MobHealth>(1, mob)->isDead());
  EXPECT_FALSE(On<player::MobHealth>(1, boss)->isDead());
}

TEST_F(BuffsFixture, EachSetHealCopyHealsATenthOfItsOwnAmount) {
  const std::int32_t hero = SpawnHero(0, 1000);
  auto* health = On<player::PlayerHealth>(0, hero);
  effects::HealEffect heal;
  auto regen = Named<effects::SettedHealBuff>("Regen");
  // The asset holds a pointer to this shared effect, which matters for the last check: the amount
  // of a running copy must not be written into it.
  regen.tickEffect = &heal;
  regen.tickTime = 1;
  struct Case {
    std::int32_t amount;
    int perTick;
  };
  // A tenth of 250 is 25 per tick. A tenth of 5 would be 0.5, and the expected 1 shows that a
  // small amount still heals.
  for (const Case c : {Case{5, 1}, Case{250, 25}}) {
    In(0, [&] { health->SetHealth(100); });
    // The amount travels as the last argument of AddBuff, so one asset serves copies with
    // different amounts.
    std::shared_ptr<BuffBase> buff = In(0, [&] { return BuffBase::AddBuff(regen, Object(0, hero), nullptr, nullptr, c.amount); });
    // With a tick each second, 2.5 s holds exactly two ticks and stays half a second away from the
    // third: 100 + 2 * 25 = 150.
    Wait(2.5);
    EXPECT_EQ(health->health(), 100 + 2 * c.perTick) << c.amount;
    // The buff is infinite; left running, its ticks would add to the healing measured in the next
    // case.
    In(0, [&] { buff->ForceStop(); });
  }
  EXPECT_EQ(heal.healValue, 0) << "the authored effect changed";
}

TEST_F(BuffsFixture, PerkGroupAndFearBuffsUndoWhatTheyDid) {
  const std::int32_t hero = SpawnHero(0);
  const std::int32_t mob = SpawnSceneObject("Mob");
  auto* perks = On<player::PlayerPerks>(0, hero);
  auto* buffs = On<effects::CurrentBuffs>(0, hero);
  auto amplify = Named<effects::AddPerkBuff>("Amplify");
  amplify.applyingPerk = PerkType::heal_amplify;
  amplify.perkValue = 0.5f;
  auto haste = Named<BuffBase>("Haste");
  effects::GroupBuff group = Named<effects::GroupBuff>("Group", false);
  group.duration = 1;
  // The group refers to its members by address, so these local assets have to stay alive while the
  // group can still be applied.
  group.group = {&amplify, &haste};
  In(0, [&] {
    std::shared_ptr<BuffBase> given = BuffBase::AddBuff(amplify, Object(0, hero), nullptr, nullptr);
    EXPECT_FLOAT_EQ(perks->GetPerkValue(PerkType::heal_amplify), 0.5f);
    given->ForceStop();
    EXPECT_FALSE(perks->HavePerk(PerkType::heal_amplify));

    std::shared_ptr<BuffBase> both = BuffBase::AddBuff(group, Object(0, hero), nullptr, nullptr);
    EXPECT_TRUE(buffs->HaveBuff("Amplify") && buffs->HaveBuff("Haste"));
    // Stopping the group by hand takes its members down with it, in contrast to the timer below.
    both->ForceStop();
    EXPECT_FALSE(buffs->HaveBuff("Amplify") || buffs->HaveBuff("Haste"));
    // Applied again and left to its 1 s timer. The members are infinite, so they are still there
    // at 1.5 s if the group's end does not touch them.
    BuffBase::AddBuff(group, Object(0, hero), nullptr, nullptr);
  });
  Wait(1.5);
  EXPECT_FALSE(buffs->HaveBuff("Group"));
  EXPECT_TRUE(buffs->HaveBuff("Amplify") && buffs->HaveBuff("Haste")) << "a group's timer ends only the group";

  auto* controller = On<player::PlayerController>(0, hero);
  auto scare = Named<effects::FearPlayerBuff>("Scare", false);
  scare.duration = 1;
  In(0, [&] { BuffBase::AddBuff(scare, Object(0, hero), nullptr, &Object(0, mob)); });
  Wait(0.5);
  EXPECT_TRUE(controller->isPlayerDisable());
  Wait(1.0);
  EXPECT_FALSE(controller->isPlayerDisable());
  // The second round ends the fear by death instead of time. The lethal hit lands at 0.5 s and
  // control is checked at about 0.7 s, before the 1 s timer could have given it back.
  In(0, [&] { BuffBase::AddBuff(scare, Object(0, hero), nullptr, &Object(0, mob)); });
  Wait(0.5);
  In(0, [&] { On<player::PlayerHealth>(0, hero)->Damage(1000, -1, nullptr, {0, 0, 0}, false, false, nullptr); });
  Wait(0.2);
  EXPECT_FALSE(controller->isPlayerDisable()) << "a dead hero stayed without control";
}

}  // namespace
}  // namespace effects_tests

namespace effects_tests {
namespace {

TEST(ScorchBuffFan, ProjectilesSpreadEvenlyAroundStraightAhead) {
  struct Case {
    std::int32_t count;
    float angle;
    std::vector<float> angles;
  };
  // The angle is the gap between neighbours, not the width of the whole fan: 3 at 45 covers -45 to
  // 45, and 2 at 30 gives -15 and 15. A single projectile flies straight whatever the angle.
  for (const Case& c : {Case{3, 45, {-45, 0, 45}}, Case{1, 0, {0}}, Case{1, 45, {0}}, Case{2, 30, {-15, 15}}}) {
    EXPECT_EQ(effects::ScorchBuff::FanAngles(c.count, c.angle), c.angles) << c.count << " at " << c.angle;
  }
}

// The mark's death handler outlives the buff the death ends for that one notification only.
TEST_F(BuffsFixture, ScorchOfAnImprovedOwnerLeavesNoDeathHandlerBehind) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(0);
  In(0, [&] {
    On<player::PlayerPerks>(0, hero)->AddPerk(PerkType::improved_scorch, 1, true);
    auto* health = On<player::MobHealth>(0, mob);
    // The mob may already have handlers of its own, so the test compares with this count rather
    // than with zero.
    const std::size_t before = health->onDie.count();
    effects::ScorchBuff scorch = Named<effects::ScorchBuff>("Scorch", false);
    scorch.duration = 10;
    // The hit's arguments go in as the buff's data. The owner already has improved_scorch at this
    // point, which the added death handler depends on.
    ASSERT_NE(BuffBase::AddBuff(scorch, Object(0, mob), nullptr, &Object(0, hero),
                                std::any(skills::ProjectileHitArgs{false, 30, 0.5f})),
              nullptr);
    EXPECT_GT(health->onDie.count(), before);
    // The kill and the checks share one call with no wait between them, so the buff and its
    // handler must be gone as soon as the death has been handled.
    health->KillMob(engine::Vector3(0));
    EXPECT_FALSE(On<effects::CurrentBuffs>(0, mob)->HaveBuff("Scorch"));
    EXPECT_EQ(health->onDie.count(), before);
  });
}

TEST_F(BuffsFixture, AnOnKillBuffAppliesItsEffectForItsTargetsKillsAndTheImprovedOneEndsTheBasic) {
  const std::int32_t hero = SpawnHero(0);
  const std::int32_t other = SpawnHero(1);
  RecordingEffect onKill;
  auto basic = Named<effects::OnMobDieBuff>("Bloodlust");
  basic.infinityDuration = true;
  basic.gameEffect = &onKill;
  auto improved = Named<effects::OnMobDieBuff>("BloodlustImproved");
  improved.infinityDuration = true;
  improved.onMobDieEffect = effects::OnMobDieBuff::OnMobDieEffect::vampirismImproved;
  improved.gameEffect = &onKill;
  In(0, [&] {
    // The event is shared and not tied to one hero, so each buff has to pick out the kills of its
    // own target. The count taken here is the reference for the leak check at the end.
    auto& died = mobs::RoomMobsManager::onMobDie();
    const std::size_t before = died.count();
    ASSERT_NE(BuffBase::AddBuff(basic, Object(0, hero), nullptr, nullptr), nullptr);
    ASSERT_NE(BuffBase::AddBuff(basic, Object(0, other), nullptr, nullptr), nullptr);
    // The second argument identifies the killer. Two buffs listen, yet only the one on that hero
    // may fire; -1 matches neither of them.
    died.Emit(nullptr, other);
    died.Emit(nullptr, -1);
    ASSERT_EQ(onKill.calls->size(), 1u) << "only the killer's buff";
    EXPECT_EQ(onKill.calls->front().affected, &Object(0, other));

    // Starting the improved kind on one hero ends the basic kind on the other hero too, not just
    // on its own target.
    ASSERT_NE(BuffBase::AddBuff(improved, Object(0, hero), nullptr, nullptr), nullptr);
    EXPECT_FALSE(On<effects::CurrentBuffs>(0, other)->HaveBuff("Bloodlust")) << "every basic one ends";
    EXPECT_FALSE(On<effects::CurrentBuffs>(0, hero)->HaveBuff("Bloodlust"));
    // The other hero's basic buff is gone, so this kill adds nothing and the count stays at 1. The
    // next kill, by the improved buff's target, raises it to 2.
    died.Emit(nullptr, other);
    EXPECT_EQ(onKill.calls->size(), 1u);
    died.Emit(nullptr, hero);
    EXPECT_EQ(onKill.calls->size(), 2u);
    On<effects::CurrentBuffs>(0, hero)->FindBuff("BloodlustImproved")->ForceStop();
    // Covers both ways out: the basic buffs ended by the improved one, and the improved one
    // stopped by hand.
    EXPECT_EQ(died.count(), before) << "no handler outlives its buff";
  });
}

}  // namespace
}  // namespace effects_tests
