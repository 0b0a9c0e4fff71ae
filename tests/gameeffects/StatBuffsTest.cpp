/*
 * Applies stat and shield buffs to a spawned hero and checks the numbers they leave on its
 * parameters, health and shield, both while they run and after they end. Stat buffs are stopped by
 * hand or run out of stacks, and must then restore the starting value exactly. Shield tests
 * advance simulated time instead, since a shield loses health on its own schedule and can outlive
 * the buff that made it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/buffs/ShieldBuff.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::BuffBase;

TEST_F(BuffsFixture, StatBuffKeepsTheHealthShareBothWaysAndRemovesEveryStacksModifier) {
  const std::int32_t hero = SpawnHero(0);
  auto* health = On<player::PlayerHealth>(0, hero);
  auto* params = On<player::PlayerParams>(0, hero);
  effects::ChangeBaseParamsBuff bulk;
  bulk.name = "Bulk";
  bulk.infinityDuration = true;
  bulk.maxHpAdd = 100;
  // Current health scales with the maximum: 50 of 100 becomes 100 of 200, and stopping the buff
  // brings it back to 50 of 100.
  In(0, [&] {
    health->SetHealth(50);
    std::shared_ptr<BuffBase> buff = BuffBase::AddBuff(bulk, Object(0, hero), nullptr, nullptr);
    EXPECT_FLOAT_EQ(params->maxHp.GetValue(), 200);
    EXPECT_EQ(health->health(), 100);
    buff->ForceStop();
    EXPECT_FLOAT_EQ(params->maxHp.GetValue(), 100);
    EXPECT_EQ(health->health(), 50);
  });

  effects::ChangeBaseParamsBuff haste;
  haste.name = "Haste";
  haste.isSingle = true;
  haste.useStacks = true;
  haste.maxStacks = 3;
  haste.speedMult = 0.1f;
  haste.speedAdd = 1;
  In(0, [&] {
    const float base = params->speed.GetValue();
    std::shared_ptr<BuffBase> buff = BuffBase::AddBuff(haste, Object(0, hero), nullptr, nullptr);
    const float one = params->speed.GetValue();
    BuffBase::AddBuff(haste, Object(0, hero), nullptr, nullptr);
    const float two = params->speed.GetValue();
    BuffBase::AddBuff(haste, Object(0, hero), nullptr, nullptr);
    const float three = params->speed.GetValue();
    // The fourth application exceeds maxStacks of 3, so speed has to stay at the value read after
    // the third.
    BuffBase::AddBuff(haste, Object(0, hero), nullptr, nullptr);
    EXPECT_GT(one, base);
    EXPECT_GT(two, one);
    EXPECT_GT(three, two);
    EXPECT_FLOAT_EQ(params->speed.GetValue(), three);
    EXPECT_EQ(buff->curStacksCount(), 3);
    // Stopping the buff returned by the first call must undo all three stacks' modifiers, since
    // later applications only added stacks to it.
    buff->ForceStop();
    EXPECT_FLOAT_EQ(params->speed.GetValue(), base);
  });

  // A potion's modifiers last as many fight ends as its stacks.
  effects::ChangeBaseParamsBuff potion;
  potion.name = "StrengthPotion";
  potion.buffTag = effects::BuffTag::potion;
  potion.infinityDuration = true;
  potion.skillPowerAdd = 5;
  potion.SetStacks(2);
  In(0, [&] {
    const float base = params->skillPower.GetValue();
    std::shared_ptr<BuffBase> buff = BuffBase::AddBuff(potion, Object(0, hero), nullptr, nullptr);
    auto* buffs = On<effects::CurrentBuffs>(0, hero);
    // With two stacks, the first update leaves one and the full bonus of 5; the second uses up the
    // last stack, ending the buff and its modifier.
    buffs->UpdatePotionsRPC();
    EXPECT_FLOAT_EQ(params->skillPower.GetValue(), base + 5);
    buffs->UpdatePotionsRPC();
    EXPECT_FALSE(buff->isRun());
    EXPECT_FLOAT_EQ(params->skillPower.GetValue(), base);
  });
}

TEST_F(BuffsFixture, ShieldOfAShareOfMaximumHealthDecaysUntilEmptyPastTheBuffsEnd) {
  const std::int32_t hero = SpawnHero(0, 1000);
  effects::ShieldBuff shieldBuff;
  shieldBuff.name = "Barrier";
  shieldBuff.duration = 3;
  shieldBuff.tickTime = 0;
  auto* shield = On<player::Shield>(0, hero);
  std::shared_ptr<BuffBase> buff = In(0, [&] { return BuffBase::AddBuff(shieldBuff, Object(0, hero), nullptr, nullptr); });
  // The shield starts at 150, which is 15% of the 1000 maximum, and drops by 15 each second. The
  // two extra frames place the check just after a drop instead of on its edge.
  EXPECT_EQ(shield->GetHealth(), 150);
  Wait(1 + 2 * kFrame);
  EXPECT_EQ(shield->GetHealth(), 135);
  Wait(3);
  EXPECT_FALSE(buff->isRun());
  // About four seconds in, four drops have happened: 150 - 60 = 90. The buff itself ended at three
  // seconds, so the shield's decay cannot depend on it still running.
  EXPECT_EQ(shield->GetHealth(), 90);
  Wait(6);
  EXPECT_EQ(shield->GetHealth(), 0);
}

TEST_F(BuffsFixture, ASecondShieldBuffRestartsTheShieldsOneDecay) {
  const std::int32_t hero = SpawnHero(0, 1000);
  effects::ShieldBuff shieldBuff;
  shieldBuff.name = "Barrier";
  shieldBuff.duration = 3;
  shieldBuff.tickTime = 0;
  auto* shield = On<player::Shield>(0, hero);
  In(0, [&] { BuffBase::AddBuff(shieldBuff, Object(0, hero), nullptr, nullptr); });
  Wait(0.5);
  In(0, [&] { BuffBase::AddBuff(shieldBuff, Object(0, hero), nullptr, nullptr); });
  EXPECT_EQ(shield->GetHealth(), 150);
  Wait(1 + 2 * kFrame);
  // Had the first decay kept running beside the new one, its drop half a second after the restart
  // would have made this 120 instead of 135.
  EXPECT_EQ(shield->GetHealth(), 135);
  Wait(1);
  EXPECT_EQ(shield->GetHealth(), 120);
}

}  // namespace
}  // namespace effects_tests
