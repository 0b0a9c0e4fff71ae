/*
 * Checks the kinds of game effect, both how they are read from JSON and what they do to health,
 * mana, gold, perks, shields, shots and buffs. A test fills in an effect or reads it through
 * DataReader, applies it inside a client's context and then reads the components of the objects
 * involved. Apply takes the target, an optional source, an optional owner and loosely typed data;
 * the data often holds a ProjectileHitArgs, which gives some kinds their critical flag, damage or
 * roll. Where several cases share one spawned object, its state is set afresh before each case.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "src/core/data/AddPerkEffect.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/ChageShieldGameEffect.h"
#include "src/core/data/ChainEffect.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/DamageEffectFromWeapon.h"
#include "src/core/data/ChangePlayerParamsEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/ExplodeProjectileEffect.h"
#include "src/core/data/GetGoldEffect.h"
#include "src/core/data/GetItemResourceEffect.h"
#include "src/effects/kinds/OnGetIngotsEffectApplyEvent.h"
#include "src/core/data/GetManaEffect.h"
#include "src/skills/projectiles/Projectile.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GetResourceEffect.h"
#include "src/core/data/GetTokenEffect.h"
#include "src/hud/HeroUI.h"
#include "src/core/data/GetXpEffect.h"
#include "src/core/data/HealEffect.h"
#include "src/core/data/HealPercentEffect.h"
#include "src/core/data/ManaRestoreEffect.h"
#include "src/core/data/RandomPerksEffect.h"
#include "src/core/data/SpawnEffect.h"
#include "src/core/data/SpreadBuffEffect.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/SecondRes.h"
#include "src/run/GameModeController.h"
#include "src/shop/GoldController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/shop/TokenEvents.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"
#include "tests/gameeffects/BuffsFixture.h"
#include "tests/support/TestWorld.h"

namespace effects_tests {
namespace {

using effects::CurrentBuffs;
using player::PerkType;

TEST(GameEffectKinds, EntriesReadTheirKindAndItsFields) {
  const engine::Json json = engine::Json::parse(R"({"effects": [
      {"name": "Mend", "kind": "HealEffect", "healValue": 30, "applyFx": "Sparkle", "fxLifeTime": 2},
      {"name": "Bulk", "kind": "ChangePlayerParamsEffect", "maxHpAdd": 100, "speedMult": 0.1},
      {"name": "Plain"}], "buffs": []})");
  const auto effects = engine::DataReader(json, "e.json").As<effects::GameEffects>();
  // The cast shows which class the kind was turned into; a plain GameEffect or another kind would
  // give null.
  const auto* mend = dynamic_cast<const effects::HealEffect*>(effects.Find("Mend"));
  ASSERT_NE(mend, nullptr);
  EXPECT_EQ(mend->healValue, 30);
  EXPECT_EQ(mend->applyFx, "Sparkle");
  EXPECT_FLOAT_EQ(mend->fxLifeTime, 2);
  const auto* bulk = dynamic_cast<const effects::ChangePlayerParamsEffect*>(effects.Find("Bulk"));
  ASSERT_NE(bulk, nullptr);
  EXPECT_FLOAT_EQ(bulk->maxHpAdd, 100);
  EXPECT_FLOAT_EQ(bulk->speedMult, 0.1f);
  // An entry without a kind is still read, and the life time it leaves out falls back to 1.
  EXPECT_FLOAT_EQ(effects.Find("Plain")->fxLifeTime, 1);

  const engine::Json unknown = engine::Json::parse(R"({"effects": [{"name": "X", "kind": "Teleport"}], "buffs": []})");
  try {
    (void)engine::DataReader(unknown, "e.json").As<effects::GameEffects>();
    // Reached only if the reader accepts the unknown kind, which would otherwise pass unnoticed
    // because nothing was thrown.
    FAIL() << "an unknown kind was read";
  } catch (const engine::DataError& error) {
    // The error has to name the field at fault, so that whoever wrote the entry can find it.
    EXPECT_NE(error.field().find("kind"), std::string::npos);
  }
}

TEST_F(BuffsFixture, HealsFollowTheTargetsPerks) {
  struct Case {
    const char* what;
    PerkType perk;
    float perkValue;
    bool percent;
    std::any data;
    int health;
  };
  // Each case starts at 50 health of 100. The flat heal gives 50 + 30 = 80. The percent heal gives
  // a tenth of 100, so 60; amplified by 0.5 the 10 becomes 15, so 65. The binding heal carries its
  // perk type in the data and multiplies the 10 by the perk's 2, so 70.
  const Case cases[] = {
      {"flat heal", PerkType::none, 0, false, {}, 80},
      {"no flat heal while it heals on level-up", PerkType::heal_on_lvlUp, 1, false, {}, 50},
      {"percent of the maximum", PerkType::none, 0, true, {}, 60},
      {"amplified", PerkType::heal_amplify, 0.5f, true, {}, 65},
      {"binding heal scales by its perk", PerkType::binding_healing, 2, true, std::any(PerkType::binding_healing), 70},
  };
  const std::int32_t hero = SpawnHero(0);
  effects::HealEffect flat;
  flat.healValue = 30;
  effects::HealPercentEffect percent;
  percent.healPercent = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    In(0, [&] {
      auto* health = On<player::PlayerHealth>(0, hero);
      auto* perks = On<player::PlayerPerks>(0, hero);
      // The hero is shared by all cases, so perks left from the case before would change the next
      // heal.
      perks->RemoveAllPerks();
      if (c.perk != PerkType::none) perks->AddPerk(c.perk, c.perkValue, true);
      health->SetHealth(50);
      // Both branches need one common type, so one side is cast to the base class; Apply is
      // virtual and still runs the right kind.
      const effects::GameEffect& effect = c.percent ? static_cast<const effects::GameEffect&>(percent) : flat;
      effect.Apply(Object(0, hero), nullptr, nullptr, c.data);
      EXPECT_EQ(health->health(), c.health);
    });
  }
  // Only the owner's client heals for an effect that says so.
  percent.isOnlyMine = true;
  // The hero belongs to client 0, so client 1 has only a copy of it, and applying the effect to
  // that copy must leave its health alone.
  In(1, [&] {
    const int before = On<player::PlayerHealth>(1, hero)->health();
    percent.Apply(Object(1, hero), nullptr, nullptr, {});
    EXPECT_EQ(On<player::PlayerHealth>(1, hero)->health(), before);
  });
}

TEST_F(BuffsFixture, StatPerkShieldAndExperienceKindsChangeTheirTarget) {
  const std::int32_t hero = SpawnHero(0);
  In(0, [&] {
    engine::GameObject& go = Object(0, hero);
    auto* health = On<player::PlayerHealth>(0, hero);
    auto* params = On<player::PlayerParams>(0, hero);
    health->SetHealth(50);
    effects::ChangePlayerParamsEffect bulk;
    bulk.maxHpAdd = 100;
    bulk.skillPowerMult = 0.5f;
    const float power = params->skillPower.GetValue();
    bulk.Apply(go, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(params->maxHp.GetValue(), 200);
    // Health keeps its share of the maximum: the hero had 50 of 100 and now has 100 of 200. Adding
    // the whole 100 would have given 150.
    EXPECT_EQ(health->health(), 100);
    EXPECT_GT(params->skillPower.GetValue(), power);

    effects::AddPerkEffect perk;
    // The effect stores the perk type as a plain byte, hence the cast from the enum.
    perk.perkType = static_cast<std::uint8_t>(PerkType::stoneskin);
    perk.value = 0.25f;
    perk.Apply(go, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(On<player::PlayerPerks>(0, hero)->GetPerkValue(PerkType::stoneskin), 0.25f);

    auto* shield = go.GetComponent<player::Shield>();
    effects::ChageShieldGameEffect shieldUp;
    shieldUp.value = 20;
    shieldUp.Apply(go, nullptr, nullptr, {});
    EXPECT_EQ(shield->GetHealth(), 20);
    shieldUp.value = -50;
    shieldUp.Apply(go, nullptr, nullptr, {});
    // Taking 50 from a shield of 20 stops at 0 and does not go on to -30.
    EXPECT_EQ(shield->GetHealth(), 0);

    auto* experience = go.GetComponent<player::Experience>();
    // The effect gives a share of the current level's span, so the span has to be read before the
    // experience changes.
    const int span = experience->GetHighBorderOfCurLvl() - experience->GetLowBorderOfCurLvl();
    const int before = experience->GetCurrentExperience();
    effects::GetXpEffect xp;
    xp.expPercent = 1.5f;
    xp.Apply(go, nullptr, nullptr, {});
    // A share of 1.5 still adds only one whole span, so the share is capped at 1.
    EXPECT_EQ(experience->GetCurrentExperience(), before + span);
    // The cap must not be written back into the effect, since the same object can be applied
    // again.
    EXPECT_FLOAT_EQ(xp.expPercent, 1.5f);
  });
}

TEST_F(BuffsFixture, GoldComesByWorldLessTheIncrementHalfTheTimeAndManaByShare) {
  const std::int32_t hero = SpawnHero(0);
  effects::GetGoldEffect fortune;
  fortune.values = {40};
  struct Case {
    run::GameModeType mode;
    int full;
    int less;
  };
  // In returns by value, so a reference would turn into a copy of the component. A pointer passes
  // through unchanged and is dereferenced out here, which lets one HeroUI serve both cases.
  auto& gold = *In(0, [&] { return &Object(0, hero).AddComponent<hud::HeroUI>(); });
  // Adventure pays the full 40 or the lesser 35. Expedition pays half of that in whole gold: 20,
  // or 17 where half of 35 would be 17.5.
  for (const Case c : {Case{run::GameModeType::adventure, 40, 35}, Case{run::GameModeType::expedition, 20, 17}}) {
    In(0, [&] {
      run::GameModeController::set_gameMode(c.mode);
      // The set keeps each distinct gain once, so after 40 tries it must hold exactly the two
      // expected amounts. With even odds the chance of missing one of them is 2 in 2 to the power
      // of 40.
      std::set<int> gains;
      for (int i = 0; i < 40; ++i) {
        const int before = gold.curGold();
        fortune.Apply(Object(0, hero), nullptr, nullptr, {});
        gains.insert(gold.curGold() - before);
      }
      EXPECT_EQ(gains, (std::set<int>{c.less, c.full}));
      // The mode outlasts the effect, so it is set back before the next step can pick it up.
      run::GameModeController::set_gameMode(run::GameModeType::adventure);
    });
  }

  In(0, [&] {
    auto& mana = Object(0, hero).AddComponent<player::SecondRes>();
    mana.SetValues(200, 0, engine::Color());
    effects::ManaRestoreEffect potion;
    potion.manaPercent = 0.25f;
    potion.Apply(Object(0, hero), nullptr, nullptr, {});
    // A quarter of the maximum of 200 is 50, and the bar started at 0.
    EXPECT_FLOAT_EQ(mana.curValue(), 50);
  });
}

TEST_F(BuffsFixture, PickupKindsGiveTokensResourceAndAPerkChoiceToTheirOwnTarget) {
  const std::int32_t hero = SpawnHero(0);
  const std::int32_t other = SpawnHero(1);
  struct Counts {
    int gold = 0;
    int simple = 0;
    int perkChoices = 0;
  } counts;
  In(0, [&] {
    Counts* c = &counts;
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<shop::OnGoldTokensGetEvent>().Subscribe(
        shop::OnGoldTokensGetEvent::Handler::Bind(this, [c](const int& n) { c->gold += n; }));
    bus.GetEvent<shop::OnSimpleTokensGetEvent>().Subscribe(
        shop::OnSimpleTokensGetEvent::Handler::Bind(this, [c](const int& n) { c->simple += n; }));
    bus.GetEvent<perks::OnRandomPerksGenerateEffect>().Subscribe(
        perks::OnRandomPerksGenerateEffect::Handler::Bind(this, [c] { ++c->perkChoices; }));

    effects::GetTokenEffect tokens;
    tokens.count = 3;
    tokens.Apply(Object(0, hero), nullptr, nullptr, {});
    tokens.goldToken = true;
    tokens.count = 2;
    tokens.Apply(Object(0, hero), nullptr, nullptr, {});
    // The same effect object is used for both kinds of token. The simple count staying at 3 after
    // the second call shows that gold tokens raise only their own event.
    EXPECT_EQ(counts.simple, 3);
    EXPECT_EQ(counts.gold, 2);

    // Only the own hero is offered the choice.
    effects::RandomPerksEffect choice;
    // The other hero is present on client 0 too, but it belongs to client 1, so client 0 must not
    // be offered its choice.
    choice.Apply(Object(0, other), nullptr, nullptr, {});
    EXPECT_EQ(counts.perkChoices, 0);
    choice.Apply(Object(0, hero), nullptr, nullptr, {});
    EXPECT_EQ(counts.perkChoices, 1);

    auto& resource = Object(0, hero).AddComponent<skills::SkillResource>();
    resource.SetValues(10, 50, 1, 0, 1);
    effects::GetResourceEffect fill;
    fill.resourceVal = 25;
    fill.Apply(Object(0, hero), nullptr, nullptr, {});
    // The resource starts at 10 of 50, so the first 25 makes 35. A second would make 60 and is cut
    // to the maximum of 50.
    EXPECT_FLOAT_EQ(resource.curValue(), 35);
    fill.Apply(Object(0, hero), nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(resource.curValue(), 50);
  });
}

TEST_F(BuffsFixture, HitKindsFeedTheCastersManaAndBarAndStopOnlyAnotherCastersShot) {
  const std::int32_t hero = SpawnHero(0);
  const std::int32_t other = SpawnHero(1);
  const std::int32_t mob = SpawnSceneObject("Mob");
  effects::GetManaEffect siphon;
  siphon.manaVal = 30;
  for (int client = 0; client < 2; ++client) {
    // The hero template has no mana bar, so each client gets one on its own copy, starting at 0 of
    // 100.
    In(client, [&] { Object(client, hero).AddComponent<player::SecondRes>().SetValues(100, 0, engine::Color()); });
  }
  In(1, [&] {
    // The mob is the target and the hero is passed as the owner: the mana goes to whoever caused
    // the hit, not to the one hit.
    siphon.Apply(Object(1, mob), nullptr, &Object(1, hero), {});
    EXPECT_FLOAT_EQ(Object(1, hero).GetComponent<player::SecondRes>()->curValue(), 0) << "mana changes on its owner's client";
  });
  In(0, [&] {
    auto& mana = *Object(0, hero).GetComponent<player::SecondRes>();
    // The owner and client are right this time, so only the target can be the reason that nothing
    // is gained.
    siphon.Apply(Object(0, other), nullptr, &Object(0, hero), {});
    EXPECT_FLOAT_EQ(mana.curValue(), 0) << "a hit on a hero feeds nothing";
    siphon.Apply(Object(0, mob), nullptr, &Object(0, hero), {});
    siphon.Apply(Object(0, mob), nullptr, &Object(0, hero), {});
    EXPECT_FLOAT_EQ(mana.curValue(), 60);
    // Two hits have given 60. Three more would make 150, so the bar must stop at its maximum of
    // 100.
    for (int i = 0; i < 3; ++i) siphon.Apply(Object(0, mob), nullptr, &Object(0, hero), {});
    EXPECT_FLOAT_EQ(mana.curValue(), 100);

    auto& bar = Object(0, hero).AddComponent<hud::HeroUI>();
    effects::GetItemResourceEffect ingots;
    ingots.value = 5;
    // Keeps each amount by itself, so that two events of 5 can be told from one of 10.
    struct Quest {
      std::vector<int> counted;
      void OnIngots(const int& amount) { counted.push_back(amount); }
    } quest;
    auto& got = core::GlobalEventManager::Get().GetEvent<effects::OnGetIngotsEffectApplyEvent>();
    got.Subscribe(&quest, &Quest::OnIngots);
    ingots.Apply(Object(0, hero), nullptr, nullptr, {});
    ingots.Apply(Object(0, hero), nullptr, nullptr, {});
    // The event holds a pointer to quest, a local variable, so the handler has to be removed
    // before the scope ends.
    got.Unsubscribe(&quest, &Quest::OnIngots);
    EXPECT_EQ(bar.curItemReource(), 10);
    EXPECT_EQ(quest.counted, (std::vector<int>{5, 5})) << "the event quests hear each";

    engine::GameObject& shot = engine::GameObject::Create("Shot");
    auto& projectile = shot.AddComponent<skills::Projectile>();
    // The shot belongs to the other hero. The effect compares that with the owner passed to Apply:
    // the same hero leaves the shot flying, a different one stops it.
    projectile.SetOwner(Object(0, other).GetComponent<realtime::NetworkView>());
    projectile.Run();
    effects::ExplodeProjectileEffect shield;
    shield.Apply(shot, nullptr, &Object(0, other), {});
    EXPECT_TRUE(projectile.isRunning()) << "the caster's own shot flies on";
    shield.Apply(shot, nullptr, &Object(0, hero), {});
    EXPECT_FALSE(projectile.isRunning());
  });
}

TEST(GameEffectKinds, DamageAddsItsPartsWithinOneAndMaxDamage) {
  struct Case {
    const char* what;
    int damage;
    float skillDamageCoeff;
    float damageMult;
    float damageHealthPercent;
    int amount;
  };
  // The parts are added, then multiplied. With a maximum health of 500 and a skill power of 100,
  // 0.1 of the health is 50, and (10 + 0.5 * 100) * 2 = 120. A coefficient of 0.001 makes only
  // 0.1, which is raised to 1, while 1500 is cut to 1000. With no part set the result is 0, so the
  // minimum of 1 applies only where there is something to deal.
  const Case cases[] = {
      {"a share of the target's maximum health", 0, 0, 1, 0.1f, 50},
      {"a total of 0 hits for 1", 0, 0.001f, 1, 0, 1},
      {"capped at the maximum", 1500, 0, 1, 0, 1000},
      {"skill part and flat damage, multiplied", 10, 0.5f, 2, 0, 120},
      {"no part that hits", 0, 0, 1, 0, 0},
  };
  testing_support::TestWorld world;
  // Amount needs only the stats of the two objects, so a bare test world does in place of the
  // room. The scope must be open before the objects are created.
  engine::ContextScope scope(world.client(0));
  engine::GameObject& target = engine::GameObject::Create("Target");
  target.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
  engine::GameObject& caster = engine::GameObject::Create("Caster");
  caster.AddComponent<player::PlayerParams>().skillPower.baseValue = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    effects::DamageEffect hit;
    hit.damage = c.damage;
    hit.skillDamageCoeff = c.skillDamageCoeff;
    hit.damageMult = c.damageMult;
    hit.damageHealthPercent = c.damageHealthPercent;
    EXPECT_EQ(hit.Amount(target, &caster), c.amount);
  }
}

TEST_F(BuffsFixture, DamageKindsHitAfterTheirDelayOnlyATargetThatIsStillThere) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t gone = SpawnSceneObject("Mob");
  effects::DamageEffect hit;
  hit.damage = 30;
  // With the skill part off, the hit is the flat 30 and nothing else.
  hit.skillDamageCoeff = 0;
  hit.damageDelay = 0.5f;
  effects::DamageEffectFromWeapon share;
  share.damageWeaponPercent = 0.5f;
  share.damageDelay = 0.5f;
  auto health = [&](std::int32_t id) { return In(0, [&] { return On<player::MobHealth>(0, id)->health(); }); };
  const int full = health(mob);
  In(0, [&] {
    hit.Apply(Object(0, mob), nullptr, nullptr, {});
    // Half of the 40 in the record makes 20. Together with the flat 30 the mob should lose 50 once
    // both delays are over.
    share.Apply(Object(0, mob), nullptr, nullptr, std::any(skills::ProjectileHitArgs{true, 40, 0.5f}));
    // Without a hit record the weapon's share is 0.
    share.Apply(Object(0, mob), nullptr, nullptr, {});
    hit.Apply(Object(0, gone), nullptr, nullptr, {});
    // The target goes while its hit is still pending, so when the delay ends the effect must cope
    // with an object that no longer exists.
    engine::Destroy(Object(0, gone));
  });
  // The two waits end at 0.4 s and 0.6 s, on either side of the 0.5 s delay.
  Wait(0.4);
  EXPECT_EQ(health(mob), full);
  Wait(0.2);
  EXPECT_EQ(health(mob), full - 30 - 20);
}

TEST_F(BuffsFixture, ChanceAndPeriodicKindsApplyTheEffectTheyName) {
  // The chance and periodic entries refer to Mend by name, and Mend is an entry of the same
  // document.
  const engine::Json json = engine::Json::parse(R"({"effects": [
      {"name": "Mend", "kind": "HealEffect", "healValue": 10},
      {"name": "Lucky", "kind": "ChanceApplyEffect", "chance": 0.3, "gameEffect": "Mend"},
      {"name": "Regen", "kind": "PeriodicalEffect", "applyingEffect": "Mend", "duration": 3, "periodTime": 1},
      {"name": "Once", "kind": "PeriodicalEffect", "applyingEffect": "Mend", "duration": 3, "periodTime": 5}]})");
  const auto read = engine::DataReader(json, "e.json").As<effects::GameEffects>();
  // A maximum of 1000 leaves room above the starting 100, so no heal is cut short and each tick
  // can be counted as 10.
  const std::int32_t hero = SpawnHero(0, 1000);
  auto healed = [&](const char* effect, std::any data) {
    return In(0, [&] {
      auto* health = On<player::PlayerHealth>(0, hero);
      // Health is set back before each application, so the returned difference is what this one
      // effect healed at once.
      health->SetHealth(100);
      read.Find(effect)->Apply(Object(0, hero), nullptr, nullptr, data);
      return health->health() - 100;
    });
  };
  // The last field of the record is the roll, and the effect applies when it is not above the
  // chance: 0.3 passes for a chance of 0.3, while 0.31 does not. Without a record the roll counts
  // as 0, which passes too.
  EXPECT_EQ(healed("Lucky", std::any(skills::ProjectileHitArgs{false, 5, 0.3f})), 10) << "a roll equal to the chance";
  EXPECT_EQ(healed("Lucky", std::any(skills::ProjectileHitArgs{false, 5, 0.31f})), 0);
  EXPECT_EQ(healed("Lucky", {}), 10) << "no hit record rolls 0";

  struct Case {
    const char* effect;
    int ticks;
  };
  for (const Case c : {Case{"Regen", 3}, Case{"Once", 1}}) {
    SCOPED_TRACE(c.effect);
    EXPECT_EQ(healed(c.effect, {}), 10) << "the first tick is at once";
    // By now Regen has ticked at 0, 1 and 2 s, giving 130; a tick at 3 s, when the duration ends,
    // would have made it 140. Once has a period longer than its duration, so only its immediate
    // tick counts and it stays at 110.
    Wait(3.5);
    EXPECT_EQ(In(0, [&] { return On<player::PlayerHealth>(0, hero)->health(); }), 100 + 10 * c.ticks);
  }

  // The first document names an effect that it does not hold, the second has an effect that names
  // itself. Both have to fail while being read, not later when the effect is applied.
  for (const char* bad : {R"({"effects": [{"name": "L", "kind": "ChanceApplyEffect", "chance": 1, "gameEffect": "None"}]})",
                          R"({"effects": [{"name": "L", "kind": "PeriodicalEffect", "duration": 1, "applyingEffect": "L"}]})"}) {
    SCOPED_TRACE(bad);
    const engine::Json file = engine::Json::parse(bad);
    EXPECT_THROW((void)engine::DataReader(file, "e.json").As<effects::GameEffects>(), engine::DataError);
  }
}

TEST_F(BuffsFixture, ChainJumpsToTheNearestWithinItsRadiusAndHitsEachJumpForLess) {
  const std::int32_t first = SpawnSceneObject("Mob");
  const std::int32_t near = SpawnSceneObject("Mob");
  const std::int32_t mid = SpawnSceneObject("Mob");
  const std::int32_t far = SpawnSceneObject("Mob");
  const std::int32_t lone = SpawnSceneObject("Mob");
  In(0, [&] {
    // The first target stays at the origin. Near is 1 from it and mid 1.5, both within the radius
    // of 2; far is 3 from it, and lone has nobody around.
    Object(0, near).transform().set_position(engine::Vector3(1, 0, 0));
    Object(0, mid).transform().set_position(engine::Vector3(0, 0, 1.5f));
    Object(0, far).transform().set_position(engine::Vector3(3, 0, 0));
    Object(0, lone).transform().set_position(engine::Vector3(50, 0, 0));
  });
  // Moving the transforms is followed by two frames, so the world has caught up with the new
  // positions before a search by radius.
  Wait(2 * kFrame);
  effects::ChainEffect chain;
  chain.chainBranches = 2;
  chain.radius = 2;
  chain.targetLayer = 1u << engine::PhysicsLayers::Mob;
  const std::any record = skills::ProjectileHitArgs{false, 100, 0.5f};
  const int full = In(0, [&] { return On<player::MobHealth>(0, first)->health(); });
  // The mobs come from one template, so the full health read from the first serves as the starting
  // point for the others.
  auto lost = [&](std::int32_t id) { return full - On<player::MobHealth>(0, id)->health(); };
  In(0, [&] {
    chain.Apply(Object(0, first), nullptr, nullptr, record);
    // A tenth of the hit's 100 for the first target, half of that for each jump.
    EXPECT_EQ(lost(first), 10);
    EXPECT_EQ(lost(near), 5);
    // Mid loses 5 just like near, not 2.5: the halving is measured from the first hit and does not
    // repeat from jump to jump.
    EXPECT_EQ(lost(mid), 5);
    EXPECT_EQ(lost(far), 0);

    chain.Apply(Object(0, lone), nullptr, nullptr, record);
    EXPECT_EQ(lost(lone), 0) << "no neighbour, no chain";
    chain.applyOnSingleTarget = true;
    // The call before left lone unhurt, so the 10 it has lost now comes from this one alone.
    chain.Apply(Object(0, lone), nullptr, nullptr, {});
    EXPECT_EQ(lost(lone), 10) << "without a hit record the chain hits for 10";
  });
}

// The first world's buffs of the catalogue: Poison stacks on mobs, Rage is the rage potion's.
TEST_F(BuffsFixture, BuffEffectGivesTheCriticalBuffOnlyForACriticalHitWithOne) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  // The ID is not needed, but the hero is: a client without one gives no buff, as the end of this
  // test shows.
  SpawnHero(0);
  effects::ApplyBuffEffect effect;
  effect.name = "Test";
  effect.buff = "Poison";
  struct Case {
    const char* what;
    const char* critHitBuff;
    std::any data;
    const char* given;
  };
  // The critical flag may come in a hit record or as a bare bool; data of another type counts as a
  // plain hit. An empty critical buff falls back to the ordinary one, but a name missing from the
  // catalogue does not, so that case gives nothing.
  const Case cases[] = {
      {"critical hit record", "Rage", std::any(skills::ProjectileHitArgs{true, 10, 0.5f}), "Rage"},
      {"boxed critical flag", "Rage", std::any(true), "Rage"},
      {"plain hit", "Rage", std::any(skills::ProjectileHitArgs{false, 10, 0.5f}), "Poison"},
      {"critical without a critical buff", "", std::any(true), "Poison"},
      {"data of another shape", "Rage", std::any(3), "Poison"},
      {"critical buff the catalogue lacks", "NoSuchBuff", std::any(true), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    effect.critHitBuff = c.critHitBuff;
    In(0, [&] {
      auto* buffs = On<CurrentBuffs>(0, mob);
      // The mob is shared by all cases, so a buff from the case before would be counted again.
      buffs->RemoveAllBuffs();
      effect.Apply(Object(0, mob), nullptr, nullptr, c.data);
      if (c.given) {
        EXPECT_TRUE(buffs->HaveBuff(c.given));
      }
      // Adding the two flags counts the buffs. A total of 1 means that the critical buff came in
      // place of the ordinary one and not on top of it; a null expectation asks for 0.
      EXPECT_EQ(buffs->HaveBuff("Poison") + buffs->HaveBuff("Rage"), c.given ? 1 : 0);
    });
  }
  // A client without a hero of its own gives nothing.
  effect.critHitBuff = "";
  // No hero was spawned for client 1, and the copy of client 0's hero there does not count as its
  // own.
  In(1, [&] {
    effect.Apply(Object(1, mob), nullptr, nullptr, {});
    EXPECT_FALSE(On<CurrentBuffs>(1, mob)->HaveBuff("Poison"));
  });
}

TEST_F(BuffsFixture, SpreadBuffReachesTheNeighboursInItsRadiusOnly) {
  const std::int32_t center = SpawnSceneObject("Mob");
  const std::int32_t near = SpawnSceneObject("Mob");
  const std::int32_t far = SpawnSceneObject("Mob");
  In(0, [&] {
    // With a radius of 2 around the target at the origin, the mob at 1.5 is reached and the one at
    // 3 is not.
    Object(0, near).transform().set_position(engine::Vector3(1.5f, 0, 0));
    Object(0, far).transform().set_position(engine::Vector3(3, 0, 0));
  });
  Wait(2 * kFrame);
  effects::SpreadBuffEffect spread;
  spread.buff = "Poison";
  spread.spreadRadius = 2;
  spread.layer = 1u << engine::PhysicsLayers::Mob;
  In(0, [&] { spread.Apply(Object(0, center), nullptr, nullptr, {}); });
  // The target marks where the spread starts and does not receive the buff itself.
  EXPECT_FALSE(On<CurrentBuffs>(0, center)->HaveBuff("Poison"));
  EXPECT_TRUE(On<CurrentBuffs>(0, near)->HaveBuff("Poison"));
  EXPECT_FALSE(On<CurrentBuffs>(0, far)->HaveBuff("Poison"));

  // A name the catalogue lacks must pass without giving a buff and without breaking the call.
  spread.buff = "NoSuchBuff";
  In(0, [&] {
    On<CurrentBuffs>(0, near)->RemoveAllBuffs();
    spread.Apply(Object(0, center), nullptr, nullptr, {});
    EXPECT_FALSE(On<CurrentBuffs>(0, near)->HaveBuff("NoSuchBuff"));
  });
}

// Buff-giving effects are authored by buff name; every name the shipped effects give is in the
// buff catalogue, so none of them is a silent no-op.
TEST(GameEffectKinds, ShippedBuffEffectsNameCatalogueBuffs) {
  const auto& catalogue = effects::BuffAssets::Get();
  // This small document checks the reading of the fields; the loop further down then goes through
  // the catalogue itself.
  const engine::Json json = engine::Json::parse(R"({"effects": [
      {"name": "Potion", "kind": "ApplyBuffEffect", "buff": "Rage", "critHitBuff": "Poison", "sprite": "P"},
      {"name": "Cloud", "kind": "SpreadBuffEffect", "buff": "Poison", "spreadRadius": 3, "layer": 4096}]})");
  const auto read = engine::DataReader(json, "e.json").As<effects::GameEffects>();
  const auto* potion = dynamic_cast<const effects::ApplyBuffEffect*>(read.Find("Potion"));
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->critHitBuff, "Poison");
  EXPECT_EQ(potion->GetSprite(), "P");
  const auto* cloud = dynamic_cast<const effects::SpreadBuffEffect*>(read.Find("Cloud"));
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->layer, 4096u);

  // Counts the effects that the loop really checked, so the last expectation fails if none was
  // found and the test would have proved nothing.
  int giving = 0;
  for (const auto& effect : effects::GameEffects::Get().all()) {
    SCOPED_TRACE(effect->name);
    if (const auto* apply = dynamic_cast<const effects::ApplyBuffEffect*>(effect.get())) {
      ++giving;
      EXPECT_NE(catalogue.Find(apply->buff), nullptr);
      // The critical buff is optional, so it is looked up only where one is named.
      if (!apply->critHitBuff.empty()) {
        EXPECT_NE(catalogue.Find(apply->critHitBuff), nullptr);
      }
    }
    if (const auto* spreadEffect = dynamic_cast<const effects::SpreadBuffEffect*>(effect.get())) {
      ++giving;
      EXPECT_NE(catalogue.Find(spreadEffect->buff), nullptr);
    }
  }
  EXPECT_GT(giving, 0);
}

}  // namespace
}  // namespace effects_tests

namespace effects_tests {
namespace {

TEST(GameEffectKinds, ASpawnDrawRoundsToTheNearestCountAndHalvesToTheEvenOne) {
  struct Case {
    float draw;
    std::int32_t count;
  };
  // The halves tell the rule apart: 1.5 and 2.5 both give 2, while rounding halves up would turn
  // 2.5 into 3. Just above the half, 2.51 does give 3.
  for (const Case c : {Case{1.0f, 1}, Case{1.49f, 1}, Case{1.5f, 2}, Case{2.0f, 2}, Case{2.5f, 2}, Case{2.51f, 3}}) {
    EXPECT_EQ(effects::SpawnEffect::CountForDraw(c.draw), c.count) << c.draw;
  }
}

TEST_F(BuffsFixture, SpawnedPickupsStandAtTheSourceAndCanBeTakenOnlyAfterASecond) {
  const std::int32_t hero = SpawnHero(0);
  In(0, [] {
    // The collider is what the spawn switches off and on, so the template needs one for the delay
    // to be seen.
    engine::TemplateRegistry::Get().Register("TestCoin", [](engine::GameObject& go) { go.AddComponent<engine::SphereCollider>(); });
  });
  effects::SpawnEffect coins;
  coins.spawnObject = "TestCoin";
  // Equal bounds take the chance out of the draw, so exactly three coins are expected.
  coins.minCountSpawn = 3;
  coins.maxCountSpawn = 3;
  const engine::Vector3 chest(4, 0, 2);
  // The pointer stays usable in the later call because the chest remains in client 0's world.
  engine::GameObject* source = In(0, [&] {
    engine::GameObject& go = engine::GameObject::Create("Chest");
    go.transform().set_position(chest);
    return &go;
  });
  std::vector<engine::SphereCollider*> spawned;
  In(0, [&] {
    coins.Apply(Object(0, hero), source, nullptr, {});
    for (engine::SphereCollider* c : engine::FindObjectsOfType<engine::SphereCollider>()) {
      // The search returns the colliders of other objects too, so only those whose name starts
      // with the template's are kept.
      if (c->gameObject().name().starts_with("TestCoin")) spawned.push_back(c);
    }
  });
  ASSERT_EQ(spawned.size(), 3u);
  for (const engine::SphereCollider* c : spawned) {
    EXPECT_EQ(c->transform().position(), chest);
    // The coins are already at the chest, but their colliders are off, so they cannot be picked up
    // yet.
    EXPECT_FALSE(c->enabled());
  }
  // The checks fall at 0.9 s and 1.1 s, on either side of the one second after which the colliders
  // come on.
  Wait(0.9);
  EXPECT_FALSE(spawned.front()->enabled());
  Wait(0.2);
  for (const engine::SphereCollider* c : spawned) EXPECT_TRUE(c->enabled());

  // Without a source the local hero is the drop point.
  const engine::Vector3 at = In(0, [&] { return Object(0, hero).transform().position(); });
  coins.minCountSpawn = coins.maxCountSpawn = 1;
  const std::size_t before = spawned.size();
  In(0, [&] {
    coins.Apply(Object(0, hero), nullptr, nullptr, {});
    for (engine::SphereCollider* c : engine::FindObjectsOfType<engine::SphereCollider>()) {
      // The first three coins still lie at the chest, so comparing the position with the hero's
      // picks out the new one only.
      if (c->gameObject().name().starts_with("TestCoin") && c->transform().position() == at) spawned.push_back(c);
    }
  });
  EXPECT_EQ(spawned.size(), before + 1);
}

}  // namespace
}  // namespace effects_tests
