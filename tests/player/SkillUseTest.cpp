/*
 * Exercises casting from the fire button down to cooldown, mana, buffs and slots, in a room with
 * two clients. Input tests press and release fire on client 0 and count casts through the main
 * skill's cast-end callback; the others call the skill controller directly to leave input timing
 * out. State is touched inside In, which runs the code for one client, and room time moves between
 * those calls. Cooldowns are measured on the realtime client's clock, so the tests read the same
 * clock. Several tests loop over cases on one hero, and so must undo or outwait the previous case
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/input/InputActions.h"
#include "src/bots/Bot.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HUDManagerEvents.h"

#include "realtime/RealtimeClient.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeCastSpellBuff.h"
#include "src/effects/buffs/SecondUseSkillBuff.h"
#include "engine/animation/Animator.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"

namespace player_tests {
namespace {

using skills::SkillController;

TEST_F(SkillFixture, HeldFireCastsAtMostOncePerCooldownShortenedByCastSpeed) {
  struct Case {
    float castSpeed;
    double gap;
  };
  // Cast speed shortens the cooldown by its fraction: 0.7 * (1 - 0.25) = 0.525 seconds.
  for (const Case c : {Case{0.0f, 0.7}, Case{0.25f, 0.525}}) {
    SCOPED_TRACE(c.castSpeed);
    std::vector<double> casts;
    In(0, [&] {
      On<player::PlayerParams>(0).SetCastSpeed(c.castSpeed);
      On<SkillController>(0).SetOnMainSkillCastEnd([&] { casts.push_back(realtime::RealtimeClient::Get().time()); });
    });
    double pressed = 0;
    In(0, [&] { pressed = realtime::RealtimeClient::Get().time(); });
    Press();
    Wait(2.2);
    Release();
    // Holding for 2.2 seconds at a 0.7 gap casts near 0, 0.7, 1.4 and 2.1. Three casts are enough
    // to compare two gaps.
    ASSERT_GE(casts.size(), 3u);
    // Ready again at once after the previous case's last cast has run its cooldown.
    EXPECT_LT(casts[0] - pressed, 0.05);
    for (std::size_t i = 1; i < casts.size(); ++i) {
      EXPECT_GE(casts[i] - casts[i - 1], c.gap - 1e-9);
      // A cast may come late by the room's stepping, hence the 0.05 above the gap, but never
      // early, hence only a rounding margin below it.
      EXPECT_LT(casts[i] - casts[i - 1], c.gap + 0.05);
    }
    // The callback holds a reference to this iteration's vector, so it has to go before the vector
    // does.
    In(0, [&] { On<SkillController>(0).SetOnMainSkillCastEnd(nullptr); });
    // Longer than the longest cooldown of 0.7, which lets the next case expect its first cast at
    // once.
    Wait(1.0);
  }
}

TEST_F(SkillFixture, ReleasingFireClearsTheCastAnimationAndStopsCasting) {
  int casts = 0;
  const auto casting = [&] { return In(0, [&] { return On<player::PlayerAnimator>(0).animator()->GetBool("CastSpell"); }); };
  In(0, [&] { On<SkillController>(0).SetOnMainSkillCastEnd([&] { ++casts; }); });
  Press();
  Wait(0.1);
  EXPECT_TRUE(casting());
  Release();
  room.world.Step();
  EXPECT_FALSE(casting());
  // More than two cooldowns of 0.7, so a hold that had survived the release would have cast again
  // by now.
  Wait(1.5);
  EXPECT_EQ(casts, 1);
}

TEST_F(SkillFixture, ManaPaysTheCostLessTheLastMatchingReductionPerk) {
  struct Case {
    std::vector<std::pair<player::PerkType, float>> perks;
    float paid;
  };
  // Reductions don't add up or multiply: with 0.1 and then 0.3 the cost of 20 becomes 20 * 0.7 =
  // 14, not 12 or 12.6. The order of the perks in a case therefore matters.
  const std::vector<Case> cases{
      {{}, 20},
      {{{player::PerkType::mana_cost_reduce, 0.1f}}, 18},
      {{{player::PerkType::mana_cost_reduce, 0.1f}, {player::PerkType::mutation_reduce_adv_skill_mana_cost, 0.3f}}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paid);
    In(0, [&] {
      auto& perks = On<player::PlayerPerks>(0);
      // Perks of the previous case would otherwise still count. Mana is refilled below for the
      // same reason, so that the difference from the maximum is just this payment.
      perks.RemoveAllPerks();
      for (auto [perk, value] : c.perks) perks.AddPerk(perk, value, true);
      auto& mana = On<player::SecondRes>(0);
      mana.set_curValue(mana.maxValue());
      On<SkillController>(0).ReduceMana(SkillController::mainSlotId);
      EXPECT_FLOAT_EQ(mana.maxValue() - mana.curValue(), c.paid);
    });
  }
}

TEST_F(SkillFixture, ACastChangingBuffClearsTheCooldownAndFreesTheNextCastOfItsSlotOnly) {
  effects::ChangeCastSpellBuff other;
  other.name = "OtherSlot";
  other.infinityDuration = true;
  other.tickTime = 0;
  other.isFreeCast = true;
  other.spellSlot = SkillController::advanceSlotId;
  // Copies the settings made so far; only the name, the slot and the cooldown reset differ, so any
  // difference in outcome comes from those.
  effects::ChangeCastSpellBuff free = other;
  free.name = "FreeMain";
  free.isResetCd = true;
  free.spellSlot = SkillController::mainSlotId;
  In(0, [&] {
    auto& skills = On<SkillController>(0);
    auto& mana = On<player::SecondRes>(0);
    // Refills the mana, casts the main skill once and returns what it cost. UseSkill itself does
    // not wait for the cooldown, which lets this run several times without room time passing.
    const auto paid = [&] {
      mana.set_curValue(mana.maxValue());
      skills.UseSkill(SkillController::mainSlotId);
      return mana.maxValue() - mana.curValue();
    };
    const float cost = paid();
    ASSERT_GT(cost, 0);
    ASSERT_TRUE(skills.IsSkillOnCd(SkillController::mainSlotId));
    std::shared_ptr<effects::BuffBase> elsewhere = effects::BuffBase::AddBuff(other, Hero(0), nullptr, nullptr);
    ASSERT_NE(elsewhere, nullptr);
    // The free cast waiting on the advance slot is neither used for the main slot nor used up by
    // it.
    EXPECT_FLOAT_EQ(paid(), cost);
    EXPECT_TRUE(elsewhere->isRun());
    std::shared_ptr<effects::BuffBase> changing = effects::BuffBase::AddBuff(free, Hero(0), nullptr, nullptr);
    ASSERT_NE(changing, nullptr);
    EXPECT_FALSE(skills.IsSkillOnCd(SkillController::mainSlotId));
    // The free cast is spent by this one use: the buff stops although its duration is infinite,
    // and the next cast pays in full.
    EXPECT_FLOAT_EQ(paid(), 0);
    EXPECT_FALSE(changing->isRun());
    EXPECT_FLOAT_EQ(paid(), cost);
    elsewhere->ForceStop();
  });
}

TEST_F(SkillFixture, ASecondUseBuffReadiesItsSlotAndRestartsTheCooldownAtItsEndMarkingAForcedStop) {
  effects::SecondUseSkillBuff second;
  second.name = "SecondUse";
  second.duration = 2;
  second.tickTime = 0;
  second.spellSlot = SkillController::mainSlotId;
  struct Case {
    const char* end;
    bool forced;
  };
  for (const Case c : {Case{"runs out", false}, Case{"second cast", true}}) {
    SCOPED_TRACE(c.end);
    skills::Skill* skill = nullptr;
    In(0, [&] {
      auto& skills = On<SkillController>(0);
      skill = skills.slot(SkillController::mainSlotId);
      // The flag outlives a case, so each one starts from a known value.
      skill->set_isUsingAgain(false);
      skills.UseSkill(SkillController::mainSlotId);
      ASSERT_TRUE(skills.IsSkillOnCd(SkillController::mainSlotId));
      std::shared_ptr<effects::BuffBase> given =
          effects::BuffBase::AddBuff(second, Hero(0), nullptr, nullptr, engine::Ref<skills::Skill>(skill));
      ASSERT_NE(given, nullptr);
      EXPECT_FALSE(skills.IsSkillOnCd(SkillController::mainSlotId)) << "ready again at once";
      // Stands in for the second cast: the buff is stopped by hand in the same step. No room time
      // passes before the check below, which is why its tolerance can be 1e-9.
      if (c.forced) given->ForceStop();
    });
    // Just past the buff's 2 seconds. The recorded time must then be about now, not the 2 seconds
    // earlier at which the skill was used.
    if (!c.forced) Wait(2.05);
    In(0, [&] {
      const double now = realtime::RealtimeClient::Get().time();
      EXPECT_NEAR(skill->useLastTime(), now, c.forced ? 1e-9 : 0.1) << "the cooldown starts at the end";
      EXPECT_EQ(skill->isUsingAgain(), c.forced);
    });
    // Lets the restarted 0.7 second cooldown run out before the next case.
    Wait(1.0);
  }
  // A slot without a skill: no cooldown changes.
  second.spellSlot = SkillController::ultSlotId;
  In(0, [&] {
    auto& skills = On<SkillController>(0);
    ASSERT_EQ(skills.slot(SkillController::ultSlotId), nullptr);
    const double main = skills.slot(SkillController::mainSlotId)->useLastTime();
    effects::BuffBase::AddBuff(second, Hero(0), nullptr, nullptr)->ForceStop();
    EXPECT_EQ(skills.slot(SkillController::mainSlotId)->useLastTime(), main);
  });
}

TEST_F(SkillFixture, HeldFireCastsNothingWhileAWindowTheConsoleADragOrTheInputBlockHoldsIt) {
  struct Gate {
    const char* name;
    std::function<void(bool)> set;
  };
  const auto hud = [] { return engine::Singleton<hud::HUDManager>::Get(); };
  // Each entry closes one gate and opens it again, so every gate is tested with the other three
  // open.
  const std::vector<Gate> gates{
      {"window", [&](bool on) { hud()->set_windowsOpenCount(on ? 1 : 0); }},
      {"console",
       [](bool on) {
         core::ConsolStatusChangedArgs args(on);
         core::GlobalEventManager::Get().GetEvent<core::ConsolStatusChanged>().Publish(&args);
       }},
      {"drag",
       [](bool on) {
         core::SkillDrugEventArgs args(on, skills::SpellSlot::advance);
         core::GlobalEventManager::Get().GetEvent<core::SkillDrugEvent>().Publish(&args);
       }},
      {"input block", [](bool on) { engine::InputActions::Get().set_isBlock(on); }},
  };
  int casts = 0;
  In(0, [&] { On<SkillController>(0).SetOnMainSkillCastEnd([&] { ++casts; }); });
  for (const Gate& gate : gates) {
    SCOPED_TRACE(gate.name);
    In(0, [&] { gate.set(true); });
    Press();
    // An ungated hold casts within 0.05 seconds, so 0.3 is ample to notice a gate that fails to
    // hold.
    Wait(0.3);
    Release();
    EXPECT_EQ(casts, 0);
    In(0, [&] { gate.set(false); });
  }
  // Open again, the same hold casts.
  Press();
  // Below the cooldown, so exactly one cast fits. It also proves that the zeros above came from
  // the gates and not from a dead button.
  Wait(0.1);
  Release();
  EXPECT_EQ(casts, 1);
}

TEST_F(SkillFixture, ABotCastsThroughItsBehaviourAloneWhateverTheInputGates) {
  int casts = 0;
  // The hero has a separate copy on each client, and both are marked as a bot.
  for (int i = 0; i < 2; ++i) In(i, [&] { Hero(i).AddComponent<bots::Bot>(); });
  In(0, [&] {
    On<SkillController>(0).SetOnMainSkillCastEnd([&] { ++casts; });
    // This window stays open to the end of the test, so the bot's cast below succeeds with an
    // input gate closed.
    engine::Singleton<hud::HUDManager>::Get()->set_windowsOpenCount(1);
  });
  Press();
  Wait(0.3);
  Release();
  EXPECT_EQ(casts, 0);
  const auto casting = [&] { return In(0, [&] { return On<player::PlayerAnimator>(0).animator()->GetBool("CastSpell"); }); };
  In(0, [&] { On<SkillController>(0).BotStartCast(); });
  EXPECT_EQ(casts, 1);
  EXPECT_TRUE(casting());
  // Within the cooldown the next try waits.
  In(0, [&] { On<SkillController>(0).BotStartCast(); });
  EXPECT_EQ(casts, 1);
  In(0, [&] { On<SkillController>(0).BotStopCast(); });
  EXPECT_FALSE(casting());
}

struct ClearedSlots {
  void OnCleared(const int& slot) { slots.push_back(slot); }
  std::vector<int> slots;
};

TEST_F(SkillFixture, ADescriptionAppliedToAnotherSlotLeavesItsFormerSlotOnEveryClient) {
  // Declared before the subscriptions that point at it, so it is destroyed after them.
  ClearedSlots cleared;
  core::Subscriptions subs;
  In(0, [&] {
    subs.Add<core::SkillSlotClearedEvent>(&cleared, &ClearedSlots::OnCleared);
    const skills::UISpellInfo* main = On<SkillController>(0).GetSlotSpellInfo(SkillController::mainSlotId);
    ASSERT_NE(main, nullptr);
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(
        realtime::RpcTarget::All, SkillController::advanceSlotId, main->ID);
  });
  // Client 1 learns of the move over the network. Checking its main slot before the advance slot
  // is filled would look at the state before the call.
  ASSERT_TRUE(room.RunUntil([&] {
    return In(1, [&] { return On<SkillController>(1).slot(SkillController::advanceSlotId) != nullptr; });
  }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { EXPECT_EQ(On<SkillController>(i).slot(SkillController::mainSlotId), nullptr) << i; });
  }
  // Announced on the owner's client only, counted from 1.
  EXPECT_EQ(cleared.slots, std::vector<int>{1});
  // Unsubscribes under the client whose event manager took the subscription.
  In(0, [&] { subs.Clear(); });
}

TEST_F(SkillFixture, AnUnknownSpellLeavesTheSlotsAsTheyWere) {
  testing_support::LogRecord log(room.ctx(0));
  In(0, [&] {
    auto& skills = On<SkillController>(0);
    skills::Skill* main = skills.slot(SkillController::mainSlotId);
    skills.ApplySkillRPC(SkillController::mainSlotId, 999);
    // Comparing the pointer shows that the skill was kept, not removed and built anew.
    EXPECT_EQ(skills.slot(SkillController::mainSlotId), main);
  });
  const std::size_t spells = skills::UISpellDatabase::Get().spells().size();
  EXPECT_EQ(log.Count("GetByID not found id 999 spell cont " + std::to_string(spells)), 1);
}

}  // namespace
}  // namespace player_tests

namespace player_tests {
namespace {

TEST_F(SkillFixture, HeldFireTurnsTheOwnHeroToTheNearestMobAndReleaseKeepsItsHeading) {
  SpawnMob(engine::Vector3(8, 0, 0));
  // The farther mob is spawned last, so turning to the newest one instead of the nearest would
  // fail the check on +x.
  SpawnMob(engine::Vector3(-20, 0, 0));
  Wait(0.5);
  In(0, [&] { EXPECT_GT(Hero(0).transform().forward().z, 0.99f) << "no target is faced until fire is held"; });
  Press();
  Wait(1.0);
  Release();
  In(0, [&] { EXPECT_GT(Hero(0).transform().forward().x, 0.99f) << "the nearer mob at +x"; });
  Wait(1.0);
  // Fire has been up for a second, yet the hero has not swung back to +z.
  In(0, [&] { EXPECT_GT(Hero(0).transform().forward().x, 0.99f); });
}

}  // namespace
}  // namespace player_tests
