/*
 * Checks the life of a buff from AddBuff to its end, without the specifics of most kinds: how long
 * it runs and ticks, how repeated applications combine, what a target's registry refuses, and
 * which outside events end it. Plain BuffBase assets are enough for most tests; CountingBuff adds
 * a counter of start steps and a reaction to onPotionUpdate, and RecordingEffect notes each call
 * it receives. The later tests use two clients and check on which of them a buff or an effect
 * appears. Times are compared with a tolerance of two frames, since buffs advance with the
 * simulated frames.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>

#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/buffs/OnApplyMobControlEvent.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManagerEvents.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::BuffBase;
using effects::BuffTag;
using effects::CurrentBuffs;

// Counts its start steps; with countsFights it loses a stack at every fight end of its hero.
class CountingBuff final : public BuffBase {
 public:
  // Shared on purpose: Clone copies the pointer, so starts made by the running copy can be read
  // through the asset that the test keeps.
  std::shared_ptr<int> starts = std::make_shared<int>(0);
  bool countsFights = false;

 protected:
  // The running buff is a clone of the asset; without this override it would lose the counting
  // behaviour of this class. The copy takes over the public settings and a listener id of 0, as
  // the asset itself is never started.
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<CountingBuff>(*this); }
  void OnStart() override {
    BuffBase::OnStart();
    ++*starts;
    // OnStart runs again for each added stack. Without the check for 0 a second start would
    // subscribe again, and one fight end would then cost two stacks.
    if (countsFights && fightListener_ == 0) {
      fightListener_ = affectedObjBuffs()->onPotionUpdate.Subscribe([this] { ReduceStack(); });
    }
  }
  void OnEnd() override {
    // The handler captures this, so it must be removed when the buff ends; a later event would
    // otherwise reach into a copy that may be gone.
    if (fightListener_ != 0) affectedObjBuffs()->onPotionUpdate.Unsubscribe(fightListener_);
    BuffBase::OnEnd();
  }

 private:
  // 0 means that this copy has not subscribed.
  std::uint64_t fightListener_ = 0;
};

// The default asset lasts 3 s with a tick time of 1 s, but ticks only once a test gives it a tick
// effect.
BuffBase Asset(const char* name, float duration = 3, float tickTime = 1) {
  BuffBase asset;
  asset.name = name;
  asset.duration = duration;
  asset.tickTime = tickTime;
  return asset;
}

TEST_F(BuffsFixture, DurationAndTicksFollowTheTickEffectAndTheTickTime) {
  struct Case {
    const char* what;
    bool withTick;
    float duration;
    float tickTime;
    bool infinite;
    std::optional<double> end;  // none: still running after 8 s
  };
  // The tick time is added to the duration when a tick effect is set: 1 + 3 = 4 s. It is added
  // even if it is too long for any tick to happen, 3 + 3 = 6 s. Without a tick effect it plays no
  // part and the buff ends at 3 s.
  const Case cases[] = {
      {"ticking buff lives tick time + duration", true, 3, 1, false, 4.0},
      {"no tick effect ends at its duration", false, 3, 1, false, 3.0},
      {"tick time at the duration starts no ticks", true, 3, 3, false, 6.0},
      {"infinite with tick time 0 never ticks nor ends", true, 3, 0, true, std::nullopt},
  };
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingEffect tick;
    BuffBase asset = Asset("Burning", c.duration, c.tickTime);
    asset.infinityDuration = c.infinite;
    if (c.withTick) asset.tickEffect = &tick;
    const double start = Now(0);
    std::shared_ptr<BuffBase> buff = In(0, [&] {
      return BuffBase::AddBuff(asset, Object(0, mob), &Object(0, hero), &Object(0, hero), std::any(7));
    });
    ASSERT_TRUE(buff && buff->isRun());
    // False means that 8 s passed with the buff still running, which is the expected result for
    // the infinite case alone.
    const bool ended = room.RunUntil([&] { return !buff->isRun(); }, 8);
    ASSERT_EQ(ended, c.end.has_value());
    if (c.end) {
      EXPECT_NEAR(Now(0) - start, *c.end, 2 * kFrame);
    }
    // Ticks need an effect and a tick time strictly between 0 and the duration; a tick time equal
    // to the duration gives none.
    const bool ticks = c.withTick && c.tickTime > 0 && c.tickTime < c.duration;
    if (!ticks) {
      EXPECT_TRUE(tick.calls->empty());
    } else {
      ASSERT_GE(tick.calls->size(), 3u);
      // Ticks fall at 1, 2 and 3 s. A fourth would fall at 4 s, the same moment as the end, so
      // both 3 and 4 calls are accepted.
      EXPECT_LE(tick.calls->size(), 4u);
      for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR((*tick.calls)[i].time - start, 1.0 + i, 2 * kFrame);
      const RecordingEffect::Call& first = tick.calls->front();
      EXPECT_EQ(first.affected, &Object(0, mob));
      EXPECT_EQ(first.owner, &Object(0, hero));
      // The data given to AddBuff must reach the tick effect unchanged.
      EXPECT_EQ(std::any_cast<int>(first.data), 7);
    }
    // Only the infinite case is still running here. It has to stop before the next round, because
    // its tick effect is local to this one and the mob is shared.
    In(0, [&] { buff->ForceStop(); });
    EXPECT_FALSE(In(0, [&] { return On<CurrentBuffs>(0, mob)->HaveBuff("Burning"); }));
  }
}

TEST_F(BuffsFixture, SingleStackingAndRepeatedBuffsFollowTheirRules) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  auto give = [&](const BuffBase& asset) { return In(0, [&] { return BuffBase::AddBuff(asset, Object(0, mob), nullptr, nullptr); }); };
  auto* buffs = On<CurrentBuffs>(0, mob);

  // Single, not stacking: the running copy comes back and its timer goes on.
  BuffBase single = Asset("Single");
  single.isSingle = true;
  std::shared_ptr<BuffBase> first = give(single);
  Wait(1);
  EXPECT_EQ(give(single), first);
  // One second has passed before the second give, so this wait reaches 3 s from the first. Had the
  // second give renewed the timer, the buff would run until 4 s.
  Wait(2 + 2 * kFrame);
  EXPECT_FALSE(first->isRun());

  // Single, stacking: a stack, the whole timer again and the start step again; the count stops at the top.
  CountingBuff stacking;
  stacking.name = "Stacking";
  stacking.isSingle = true;
  stacking.useStacks = true;
  stacking.maxStacks = 2;
  // Keep this pointer: giving a stacking buff again returns null instead of the running copy.
  first = give(stacking);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->curStacksCount(), 1);
  Wait(2);
  EXPECT_EQ(give(stacking), nullptr);
  EXPECT_EQ(give(stacking), nullptr);
  EXPECT_EQ(first->curStacksCount(), 2);
  // One start for the first give and one for each of the two repeats. The last repeat adds no
  // stack, since the limit is 2, but it still runs the start step.
  EXPECT_EQ(*stacking.starts, 3);
  // This is 4.5 s after the first give, beyond the 3 s life, so the buff can be running only
  // because the repeats at 2 s restarted the timer. It then ends 3 s after them.
  Wait(2.5);
  EXPECT_TRUE(first->isRun());
  Wait(0.5 + 2 * kFrame);
  EXPECT_FALSE(first->isRun());

  // With useMaxStacks the stack that reaches the top ends it.
  stacking.useMaxStacks = true;
  // The maximum is still 2, so the second give reaches it and ends the buff at once, with no time
  // passing.
  first = give(stacking);
  EXPECT_EQ(give(stacking), nullptr);
  EXPECT_FALSE(first->isRun());
  EXPECT_FALSE(buffs->HaveBuff("Stacking"));

  // Not single: independent copies under their own keys; by name the first is found.
  const BuffBase repeated = Asset("Repeated");
  first = give(repeated);
  std::shared_ptr<BuffBase> second = give(repeated);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_NE(first->curBuffIndex(), second->curBuffIndex());
  // Both copies share the name, so looking up by name gives the older one. Once that has ended,
  // the same lookup has to find the second.
  EXPECT_EQ(buffs->FindBuff("Repeated"), first.get());
  EXPECT_EQ(buffs->FindBuff(second->curBuffIndex()), second.get());
  In(0, [&] { first->ForceStop(); });
  EXPECT_EQ(buffs->FindBuff("Repeated"), second.get());
  EXPECT_TRUE(second->isRun());
}

TEST_F(BuffsFixture, OwnersControlPerkLengthensFiniteControlOnce) {
  struct Case {
    const char* what;
    bool perk;
    bool infinite;
    float duration;
  };
  const Case cases[] = {
      {"perk 0.5 turns 2 s into 3 s", true, false, 3},
      {"no perk", false, false, 2},
      {"infinite control stays", true, true, 2},
  };
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    In(0, [&] {
      auto* perks = On<player::PlayerPerks>(0, hero);
      // Clears the perk left by the previous case, so values of 0.5 do not add up from one round
      // to the next.
      perks->RemovePerk(player::PerkType::increase_control_duration);
      if (c.perk) perks->AddPerk(player::PerkType::increase_control_duration, 0.5f, true);
    });
    BuffBase stun = Asset("Stun", 2, 0);
    stun.buffTag = BuffTag::control;
    stun.infinityDuration = c.infinite;
    const double start = Now(0);
    std::shared_ptr<BuffBase> buff = In(0, [&] { return BuffBase::AddBuff(stun, Object(0, mob), nullptr, &Object(0, hero)); });
    ASSERT_TRUE(buff);
    // The perk lengthens the running copy, 2 * (1 + 0.5) = 3 s, and leaves the asset at 2 s. If
    // the asset changed, each new application would grow longer.
    EXPECT_FLOAT_EQ(buff->duration, c.duration);
    EXPECT_FLOAT_EQ(stun.duration, 2);
    if (!c.infinite) {
      ASSERT_TRUE(room.RunUntil([&] { return !buff->isRun(); }, 5));
      EXPECT_NEAR(Now(0) - start, c.duration, 2 * kFrame);
    }
    In(0, [&] { buff->ForceStop(); });
  }
}

TEST_F(BuffsFixture, RegistriesRefuseWhatTheirTargetIsImmuneTo) {
  const std::int32_t boss = SpawnSceneObject("Boss");
  const std::int32_t mob = SpawnSceneObject("Mob");
  int published = 0;
  In(0, [&] {
    // The handler receives a pointer to the test's counter, so it counts the controls that were
    // really applied.
    int* count = &published;
    core::GlobalEventManager::Get().GetEvent<effects::OnApplyMobControlEvent>().Subscribe(
        effects::OnApplyMobControlEvent::Handler::Bind(this, [count](effects::OnApplyMobControlEventArgs* const&) { ++*count; }));
  });
  BuffBase stun = Asset("Stun");
  stun.buffTag = BuffTag::control;
  const BuffBase burn = Asset("Burn");
  BuffBase heal = Asset("Heal");
  heal.buffTag = BuffTag::heal;
  auto give = [&](const BuffBase& asset, std::int32_t target) {
    return In(0, [&] { return BuffBase::AddBuff(asset, Object(0, target), nullptr, nullptr); });
  };

  // The refusal has to come before the event: listeners must not hear of a control that the boss
  // never received.
  EXPECT_EQ(give(stun, boss), nullptr);
  EXPECT_EQ(published, 0);
  EXPECT_TRUE(give(burn, boss));
  EXPECT_TRUE(give(stun, mob));
  EXPECT_EQ(published, 1);

  // This list works by tag, so it refuses any buff tagged heal, whereas the list below names
  // single assets.
  On<CurrentBuffs>(0, mob)->SetIgnoreBuffs({BuffTag::heal});
  EXPECT_EQ(give(heal, mob), nullptr);

  // The named list refuses only while it is switched on.
  On<CurrentBuffs>(0, mob)->SetIgnoreConcretteBuffs({&burn});
  EXPECT_TRUE(give(burn, mob));
  On<CurrentBuffs>(0, mob)->SetIgnoreConcretteBuffsEnable(true);
  EXPECT_EQ(give(burn, mob), nullptr);
  EXPECT_EQ(On<CurrentBuffs>(0, mob)->GetBuffId("Burn"), 1);

  // Without a registry, or on a dead mob, nothing runs.
  EXPECT_EQ(In(0, [&] { return BuffBase::AddBuff(burn, engine::GameObject::Create("Bare"), nullptr, nullptr); }), nullptr);
  In(0, [&] { On<player::MobHealth>(0, boss)->KillMob(engine::Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(0, boss)->isDead(); }));
  // The same boss accepted this same buff earlier in the test, so the refusal now comes from its
  // death and not from an immunity.
  EXPECT_EQ(give(burn, boss), nullptr);
}

TEST_F(BuffsFixture, MobsBuffsEndWithItsDeathAndHeroesKeepTheirs) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(0);
  BuffBase rage = Asset("Rage");
  // Infinite, so that nothing but the death can end the buffs in this test.
  rage.infinityDuration = true;
  auto give = [&](std::int32_t target) {
    return In(0, [&] { return BuffBase::AddBuff(rage, Object(0, target), nullptr, nullptr); });
  };
  std::shared_ptr<BuffBase> onMob = give(mob);
  std::shared_ptr<BuffBase> onHero = give(hero);
  In(0, [&] { On<player::MobHealth>(0, mob)->KillMob(engine::Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(0, mob)->isDead(); }));
  EXPECT_FALSE(onMob->isRun());
  EXPECT_FALSE(On<CurrentBuffs>(0, mob)->HaveBuff("Rage"));

  In(0, [&] { On<player::PlayerHealth>(0, hero)->Damage(1000, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  ASSERT_TRUE(room.RunUntil([&] { return On<player::PlayerHealth>(0, hero)->isDead(); }));
  // The hero is dead by now, yet the buff must go on both as a running object and as an entry in
  // the registry.
  EXPECT_TRUE(onHero->isRun());
  EXPECT_TRUE(On<CurrentBuffs>(0, hero)->HaveBuff("Rage"));
}

TEST_F(BuffsFixture, FightEndsCountPotionsDownOnTheHeroOwnersClient) {
  // The hero belongs to client 1, so client 0 has only a copy of it that does not count fights.
  const std::int32_t hero = SpawnHero(1);
  int raised[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { On<CurrentBuffs>(i, hero)->onPotionUpdate.Subscribe([&raised, i] { ++raised[i]; }); });
  }
  CountingBuff potion;
  potion.name = "Potion";
  potion.buffTag = BuffTag::potion;
  potion.infinityDuration = true;
  potion.countsFights = true;
  // Two stacks stand for two fights: the first fight end leaves 1, the second leaves none and the
  // buff ends.
  potion.SetStacks(2);
  std::shared_ptr<BuffBase> buff = In(1, [&] { return BuffBase::AddBuff(potion, Object(1, hero), nullptr, nullptr); });
  EXPECT_EQ(On<CurrentBuffs>(1, hero)->GetPotionsBuffsCount(), 1);
  // The end of a fight is announced on both clients, as it would be in a room. That makes the
  // silence on client 0 a real result and not a missing event.
  auto fightEnd = [&] {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        dungeon::FightStatusEventArgs args;
        core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
      });
    }
  };
  fightEnd();
  ASSERT_TRUE(room.RunUntil([&] { return raised[1] == 1; }));
  // Gives client 0 time to raise its event wrongly before the check that it did not.
  Wait(0.5);
  EXPECT_EQ(raised[0], 0);
  EXPECT_TRUE(buff->isRun());
  EXPECT_EQ(buff->curStacksCount(), 1);
  fightEnd();
  ASSERT_TRUE(room.RunUntil([&] { return raised[1] == 2; }));
  EXPECT_FALSE(buff->isRun());
  EXPECT_EQ(On<CurrentBuffs>(1, hero)->GetPotionsBuffsCount(), 0);
}

TEST_F(BuffsFixture, FearCallAppliesTheFearEffectOnEveryClient) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(1);
  RecordingEffect fear;
  // Sent through the registry of the hero whose skill hit, by the hero's owner.
  for (int i = 0; i < 2; ++i) On<CurrentBuffs>(i, hero)->SetFearApplyEffect(&fear);
  const std::int32_t otherHero = SpawnHero(0);
  // An id for which this test has spawned nothing. The call must be dropped rather than fail.
  In(1, [&] { On<CurrentBuffs>(1, hero)->ApplyFearBuff(mob, 424242, true); });
  // A hero fears only through its own hits, and only mobs.
  In(1, [&] { On<CurrentBuffs>(1, hero)->ApplyFearBuff(mob, otherHero, true); });
  In(1, [&] { On<CurrentBuffs>(1, hero)->ApplyFearBuff(otherHero, hero, true); });
  In(1, [&] { On<CurrentBuffs>(1, hero)->ApplyFearBuff(mob, hero, true); });
  // The one valid request should produce two calls, one on each client. The wait after it lets a
  // call from a refused request show up as a third.
  ASSERT_TRUE(room.RunUntil([&] { return fear.calls->size() == 2; }));
  Wait(0.5);
  ASSERT_EQ(fear.calls->size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const RecordingEffect::Call& call = (*fear.calls)[i];
    // Each client has its own object for the same mob, so the recorded target tells which client
    // made the call; the attacker and the owner must then come from that same client.
    const int client = call.affected == &Object(0, mob) ? 0 : 1;
    EXPECT_EQ(call.affected, &Object(client, mob));
    EXPECT_EQ(call.affecting, &Object(client, hero));
    EXPECT_EQ(call.owner, &Object(client, hero));
    EXPECT_TRUE(std::any_cast<bool>(call.data));
  }
  EXPECT_NE((*fear.calls)[0].affected, (*fear.calls)[1].affected);
}

TEST_F(BuffsFixture, HeroFearCallGivesTheNamedBuffOnTheHeroOwnerOnly) {
  const std::int32_t hero = SpawnHero(1);
  const std::int32_t mob = SpawnSceneObject("Mob");
  BuffBase fear = Asset("Fear");
  fear.buffTag = BuffTag::control;
  // Both clients know the buff. Its absence on client 0 later is therefore due to ownership and
  // not to an unknown name.
  for (int i = 0; i < 2; ++i) On<CurrentBuffs>(i, hero)->SetBuffsDb({&fear});
  // Called on the client that does not own the hero, so the request has to travel. The unknown
  // name goes first and must not prevent the valid one from being applied.
  In(0, [&] {
    auto* controller = On<player::PlayerController>(0, hero);
    controller->ApplyFearBuff("Unknown", mob);
    controller->ApplyFearBuff("Fear", mob);
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<CurrentBuffs>(1, hero)->HaveBuff("Fear"); }));
  // The owner is client 1's own object of the mob, found there from the id that was sent.
  EXPECT_EQ(On<CurrentBuffs>(1, hero)->FindBuff("Fear")->GetOwner(), &Object(1, mob));
  EXPECT_FALSE(On<CurrentBuffs>(0, hero)->HaveBuff("Fear"));
  EXPECT_EQ(On<CurrentBuffs>(1, hero)->GetBuffId("Fear"), 0);
}

TEST_F(BuffsFixture, HerosTimedBuffsEndBeforeTheSceneChanges) {
  const std::int32_t hero = SpawnHero(0);
  std::shared_ptr<BuffBase> timed = In(0, [&] { return BuffBase::AddBuff(Asset("Haste"), Object(0, hero), nullptr, nullptr); });
  BuffBase potion = Asset("Potion");
  potion.infinityDuration = true;
  std::shared_ptr<BuffBase> infinite = In(0, [&] { return BuffBase::AddBuff(potion, Object(0, hero), nullptr, nullptr); });
  // Published without letting time pass, so the 3 s buff has to be ended by the event and not by
  // its timer. The other buff survives because it is infinite; it has no potion tag in spite of
  // its name.
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish(); });
  EXPECT_FALSE(timed->isRun());
  EXPECT_FALSE(On<CurrentBuffs>(0, hero)->HaveBuff("Haste"));
  EXPECT_TRUE(infinite->isRun());
}

}  // namespace
}  // namespace effects_tests
