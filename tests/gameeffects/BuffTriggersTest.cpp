/*
 * Checks ApplyOnHitGameEffectsBuff, a mark that waits on a mob until its owner hits that mob, and
 * the renaming rule of ChangeModelBuff. OnHitMark prepares two heroes, two mobs and an infinite
 * mark; its tests change the mark's settings, give it and publish hit events in place of real
 * projectiles. Detonations are read from the recording effect, and damage from the mob's health.
 * The renaming test needs no scene, as it calls a static function on a table of names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/core/data/DamageEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/ApplyOnHitGameEffectsBuff.h"
#include "src/effects/buffs/ChangeModelBuff.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillController.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::ApplyOnHitGameEffectsBuff;
using effects::BuffBase;
using HitMode = ApplyOnHitGameEffectsBuff::HitMode;

class OnHitMark : public BuffsFixture {
 protected:
  OnHitMark() {
    hero = SpawnHero(0);
    other = SpawnHero(1);
    mob = SpawnSceneObject("Mob");
    elsewhere = SpawnSceneObject("Mob");
    mark.name = "Mark";
    mark.infinityDuration = true;
    mark.tickTime = 0;
    // The mark keeps the address of a member of this fixture, so the effect lives as long as the
    // test.
    mark.gameEffects = {&detonation};
  }
  // A hit of that hero's skills as the projectiles publish it.
  void Hit(std::int32_t attacker, std::int32_t target, bool critical) {
    // Published on client 0 whoever the attacker is, because the mark under test is given there. A
    // hit by the other hero is thus seen by the mark and has to be rejected by its owner check.
    In(0, [&] {
      core::OnHitTargetEventArgs args(0, critical, &Object(0, target), &Object(0, attacker));
      core::GlobalEventManager::Get().GetEvent<core::OnHitTargetEvent>().Publish(&args);
    });
  }
  std::shared_ptr<BuffBase> Give() {
    return In(0, [&] { return BuffBase::AddBuff(mark, Object(0, mob), &Object(0, hero), &Object(0, hero)); });
  }
  int MobHp() {
    return In(0, [&] { return On<player::MobHealth>(0, mob)->health(); });
  }

  std::int32_t hero = 0, other = 0, mob = 0, elsewhere = 0;
  RecordingEffect detonation;
  ApplyOnHitGameEffectsBuff mark;
};

TEST_F(OnHitMark, DetonatesOnItsOwnersFirstHitOfTheModeOnItsTarget) {
  struct Case {
    HitMode mode;
    bool critical;
    bool detonates;
  };
  const Case cases[] = {
      {HitMode::both, false, true},        {HitMode::both, true, true},
      {HitMode::critical, false, false},   {HitMode::critical, true, true},
      {HitMode::nonCritical, true, false}, {HitMode::nonCritical, false, true},
  };
  for (const Case& c : cases) {
    // Packs both inputs into one number for the failure message: the mode in the tens and the
    // critical flag in the units.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.critical);
    // The recorder is shared by the cases, so old calls would spoil the count expected below.
    detonation.calls->clear();
    mark.applyOnHitMode = c.mode;
    std::shared_ptr<BuffBase> given = Give();
    ASSERT_NE(given, nullptr);
    // Another hero's hit and the owner's hit on another mob never detonate it.
    Hit(other, mob, c.critical);
    Hit(hero, elsewhere, c.critical);
    EXPECT_TRUE(given->isRun());
    Hit(hero, mob, c.critical);
    EXPECT_EQ(given->isRun(), !c.detonates);
    ASSERT_EQ(detonation.calls->size(), c.detonates ? 1u : 0u);
    if (c.detonates) {
      EXPECT_EQ((*detonation.calls)[0].affected, &Object(0, mob));
      EXPECT_EQ((*detonation.calls)[0].owner, &Object(0, hero));
    }
    if (!c.detonates) {
      // This mark never detonated and is infinite. Left in place, it would react to the hits of
      // the next case as well.
      In(0, [&] { given->ForceStop(); });
      continue;
    }
    // Once ended, further hits apply nothing.
    Hit(hero, mob, true);
    Hit(hero, mob, false);
    EXPECT_EQ(detonation.calls->size(), 1u);
  }
}

TEST_F(OnHitMark, AnEndByTheTimerAppliesNothingAndTheLastingBuffEndsWithTheMark) {
  BuffBase lasting;
  lasting.name = "Lasting";
  lasting.infinityDuration = true;
  lasting.tickTime = 0;
  // The attached buff is infinite, so its absence after the wait proves that the mark's end
  // removed it. The end came by timer at 1 s, which must not set off the detonation.
  mark.permanentBuff = &lasting;
  mark.infinityDuration = false;
  mark.duration = 1;
  std::shared_ptr<BuffBase> given = Give();
  auto* buffs = On<effects::CurrentBuffs>(0, mob);
  EXPECT_TRUE(In(0, [&] { return buffs->HaveBuff("Lasting"); }));
  Wait(1.5);
  EXPECT_FALSE(given->isRun());
  EXPECT_TRUE(detonation.calls->empty());
  EXPECT_FALSE(In(0, [&] { return buffs->HaveBuff("Lasting"); }));
}

TEST_F(OnHitMark, TheDamageStepScalesByTheStacksOrWaitsForTheMaximumUnscaled) {
  effects::DamageEffect blast;
  blast.damage = 10;
  // Leaves the flat 10 as the base damage, so the health lost can be computed from the stacks
  // alone.
  blast.skillDamageCoeff = 0;
  mark.damageEffect = &blast;
  mark.isSingle = true;
  mark.useStacks = true;
  mark.maxStacks = 5;
  const int full = MobHp();
  // Three gives make three stacks, and the hit deals 3 * 10 = 30. The short wait lets the damage
  // reach the health.
  std::shared_ptr<BuffBase> given = Give();
  Give();
  Give();
  Hit(hero, mob, false);
  Wait(0.2);
  EXPECT_EQ(MobHp(), full - 30);

  // In this mode a hit does nothing while the stacks are below the maximum. With 2 of 3 the mark
  // stays and the health does not move.
  mark.useMaxStacks = true;
  mark.maxStacks = 3;
  given = Give();
  Give();
  Hit(hero, mob, true);
  Wait(0.2);
  EXPECT_TRUE(given->isRun());
  EXPECT_EQ(MobHp(), full - 30);
  // The third stack sets it off without a hit, for a plain 10 instead of 30: 30 + 10 = 40 lost in
  // total, with one detonation from each half of the test.
  Give();
  Wait(0.2);
  EXPECT_FALSE(given->isRun());
  EXPECT_EQ(MobHp(), full - 40);
  EXPECT_EQ(detonation.calls->size(), 2u);
}

TEST(ChangeModelBuff, TheTransformedNameFollowsTheModelAndTheParityOfTheName) {
  struct Case {
    const char* name;
    const char* model;
    std::vector<std::string> prefixes;
    const char* shown;
  };
  const std::vector<std::string> two{"Ka", "Zu"};
  // A result that starts with "Ka" keeps the tail of the name, one with "Zu" its beginning:
  // "ironman" gives "Kaman", "dragon" gives "Zudra". Some names come back unchanged, and a result
  // may be empty. The Cyrillic rows check that a name is cut between whole letters and not inside
  // the bytes of one.
  const Case cases[] = {
      {"dragon", "lizard_base", two, "Zudra"},
      {"orcwarrior", "lizard_base", two, "Kawarrior"},
      {"ironman", "lizard_base", two, "Kaman"},
      {"ab_cd", "lizard_base", two, "ab_cd"},
      {"arbor", "lizard_base", two, "arbor"},
      {"hun ter", "lizard_base", two, "hun ter"},
      {"олежка", "lizard_base", two, "Kaка"},
      {"дмитрий", "lizard_base", two, "Zuдми"},
      {"bob", "lizard_base", two, "Zubob"},
      {"hunter", "golem_base", two, "Kanter"},
      {"ironman", "golem_base", two, "Kanman"},
      {"anna", "golem_base", two, "anna"},
      {"олежка", "golem_base", two, "Kaжка"},
      {"dragon", "golem_base", two, ""},
      // With fewer than two prefixes every name takes the first rule of its model.
      {"dragon", "lizard_base", {"Ka"}, "Kagon"},
      {"", "lizard_base", two, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(effects::ChangeModelBuff::NewName(c.name, c.model, c.prefixes), c.shown) << c.name << " as " << c.model;
  }
}

}  // namespace
}  // namespace effects_tests
