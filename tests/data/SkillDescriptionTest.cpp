/*
 * Checks how skill descriptions are read from JSON and whether the shipped ones can be used. The
 * first tests feed small hand-written rows through DataReader into SkillDescriptions and look at
 * the defaults, the written values and the field named by an error. The later tests read the
 * shipped tables and follow their links: from spells and heroes to descriptions, from descriptions
 * to skill classes, and from level-up entries to the passives they teach. Only the passive skill
 * test needs a world, because it creates real skills on game objects.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/MovementSkillDescriptions.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/data/LearnPassiveSkillEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/heroes/HeroesMap.h"
#include "src/perks/GameEffectsMap.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillClasses.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/skills/passive/PassiveSkill.h"
#include "tests/support/TestWorld.h"

namespace {

using skills::CastProjectileSkillDescription;

TEST(CastProjectileSkillDescription, FansSpreadInIntegerStepsFromMinusHalfTheAngle) {
  struct Case {
    int count;
    int angle;
    int start;
    int step;
  };
  for (const Case c : {Case{1, 0, 0, 0}, Case{1, 45, -22, 0}, Case{3, 30, -15, 15}, Case{3, 45, -22, 22}, Case{4, 45, -22, 15}}) {
    SCOPED_TRACE(testing::Message() << c.count << " at " << c.angle);
    CastProjectileSkillDescription d;
    d.multicastProjectileCount = c.count;
    d.multicastAngle = c.angle;
    EXPECT_EQ(d.GetStartAngle(), c.start);
    EXPECT_EQ(d.GetAngleStep(), c.step);
  }
  // The static float overloads keep the half degrees that the integer ones lose.
  EXPECT_FLOAT_EQ(CastProjectileSkillDescription::GetStartAngle(45.0f), -22.5f);
  EXPECT_FLOAT_EQ(CastProjectileSkillDescription::GetAngleStep(3, 45.0f), 22.5f);
  EXPECT_FLOAT_EQ(CastProjectileSkillDescription::GetAngleStep(1, 45.0f), 0.0f);
}

TEST(CastProjectileSkillDescription, UnwrittenFieldsTakeTheCommonDefaults) {
  const engine::Json json = engine::Json::parse(R"({"skills": [{"name": "Bolt", "kind": "CastProjectileSkillDescription"}]})");
  const auto descriptions = engine::DataReader(json, "s.json").As<skills::SkillDescriptions>();
  const CastProjectileSkillDescription* d = descriptions.FindProjectile("Bolt");
  ASSERT_NE(d, nullptr);
  // The expected value is the float 0.7f widened to double. That differs from the double 0.7, and
  // EXPECT_EQ is exact, so writing plain 0.7 here would fail.
  EXPECT_EQ(d->cd, static_cast<double>(0.7f));
  EXPECT_FLOAT_EQ(d->castTime, 0.19f);
  EXPECT_EQ(d->secondResCost, 20);
  EXPECT_TRUE(d->isNeedAutoAnimation);
  EXPECT_EQ(d->projectileHitDamage, 30);
  EXPECT_EQ(d->multicastProjectileCount, 1);
  EXPECT_EQ(d->GetSkillScriptName(), "CastProjectileSkill");
}

// Each row is valid but for one number: a fan of no projectiles, a slot out of range, a negative
// cost. Reading must throw rather than clamp the value or fall back to the default.
TEST(CastProjectileSkillDescription, BadNumbersNameTheirField) {
  for (const char* entry : {R"({"name": "B", "kind": "CastProjectileSkillDescription", "multicastProjectileCount": 0})",
                            R"({"name": "B", "kind": "CastProjectileSkillDescription", "spellSlot": 9})",
                            R"({"name": "B", "kind": "CastProjectileSkillDescription", "secondResCost": -1})"}) {
    SCOPED_TRACE(entry);
    const engine::Json json = engine::Json::parse(std::string(R"({"skills": [)") + entry + "]}");
    EXPECT_THROW(engine::DataReader(json, "s.json").As<skills::SkillDescriptions>(), engine::DataError);
  }
}

// Wraps the text in a skills array and reads it as a whole file. The text may hold several rows
// separated by commas, and read errors pass through to the caller. The first row is skills[0] in
// error paths.
skills::SkillDescriptions ReadOne(const std::string& entry) {
  const engine::Json json = engine::Json::parse(R"({"skills": [)" + entry + "]}");
  return engine::DataReader(json, "s.json").As<skills::SkillDescriptions>();
}

// A misspelled key must not be skipped silently, or the skill would quietly run on its default.
// The error path goes as deep as the fault: in the last case the second curve key has one number
// instead of two, so the path ends in yCurve[1] and not in yCurve.
TEST(SkillDescriptions, AnUnknownClassOrFieldIsAnErrorOfThatField) {
  struct Case {
    const char* entry;
    const char* field;
  };
  for (const Case c : {
           Case{R"({"name": "A", "kind": "FlyingCarpetSkillDescription"})", "skills[0].kind"},
           Case{R"({"name": "A", "kind": "JumpSkillDescription", "distanse": 3})", "skills[0].distanse"},
           Case{R"({"name": "A", "kind": "ChargeSkillDescription", "blinkDistanse": 3})", "skills[0].blinkDistanse"},
           Case{R"({"name": "A", "kind": "CastProjectileSkillDescription", "castThreeProjectile": true})",
                "skills[0].castThreeProjectile"},
           Case{R"({"name": "A", "projectile": "Bolt"})", "skills[0].projectile"},
           Case{R"({"name": "A", "kind": "RechargeSkillDescription", "triggerSpellSlot": 6})", "skills[0].triggerSpellSlot"},
           Case{R"({"name": "A", "kind": "JumpSkillDescription", "yCurve": [[0, 0], [1]]})", "skills[0].yCurve[1]"},
       }) {
    try {
      (void)ReadOne(c.entry);
      // Reached only if the row was read without an exception. Exceptions other than DataError are
      // not caught here, and gtest reports them as failures.
      ADD_FAILURE() << c.entry << ": read";
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.field(), c.field) << c.entry;
    }
  }
}

TEST(SkillDescriptions, TheNewClassesReadTheirFieldsOverTheirDefaults) {
  const auto defaults = ReadOne(R"({"name": "Ray", "kind": "PowerRaySkillDescription"},
                                   {"name": "Kills", "kind": "AddDamageForKillMobsSkillDescription"},
                                   {"name": "Jump", "kind": "JumpSkillDescription"})");
  // The cast gives null both when the row is missing and when its kind built another class, so the
  // assertion after it covers both.
  const auto* ray = dynamic_cast<const skills::PowerRaySkillDescription*>(defaults.Find("Ray"));
  ASSERT_NE(ray, nullptr);
  EXPECT_EQ(ray->rayDamage, 30);
  EXPECT_FLOAT_EQ(ray->damageTickTime, 2.0f);
  EXPECT_FLOAT_EQ(ray->damageCoef, 1.0f);
  const auto* kills = dynamic_cast<const skills::AddDamageForKillMobsSkillDescription*>(defaults.Find("Kills"));
  ASSERT_NE(kills, nullptr);
  EXPECT_EQ(kills->mobsToKill, 10);
  EXPECT_FLOAT_EQ(kills->addDamage, 0.01f);
  EXPECT_FLOAT_EQ(kills->maxDamage, 0.1f);
  const auto* still = dynamic_cast<const skills::JumpSkillDescription*>(defaults.Find("Jump"));
  ASSERT_NE(still, nullptr);
  EXPECT_FLOAT_EQ(still->distance, 5.0f);
  EXPECT_FLOAT_EQ(still->speed, 2.0f);
  EXPECT_EQ(still->yCurve.length(), 0);

  // The Jump row leaves out speed, which must keep its default of 2 beside the written distance of
  // 7. The curve is sampled at 0.5, exactly on its middle key, so the expected 1 does not depend
  // on how it interpolates between keys.
  const auto written = ReadOne(R"({"name": "Jump", "kind": "JumpSkillDescription", "distance": 7, "yCurveIntencity": 3,
                                   "yCurve": [[0, 0], [0.5, 1], [1, 0]], "stunBuff": "Stun", "spellSlot": 1},
                                  {"name": "Shift", "kind": "RechargeSkillDescription", "triggerSpellSlot": 2,
                                   "rechargeChance": 0.3})");
  const auto* jump = dynamic_cast<const skills::JumpSkillDescription*>(written.Find("Jump"));
  ASSERT_NE(jump, nullptr);
  EXPECT_FLOAT_EQ(jump->distance, 7.0f);
  EXPECT_FLOAT_EQ(jump->speed, 2.0f);
  EXPECT_FLOAT_EQ(jump->yCurveIntencity, 3.0f);
  EXPECT_FLOAT_EQ(jump->yCurve.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(jump->stunBuff, "Stun");
  // Slots are written as numbers in the JSON: 1 reads as advance here, and 2 as support below.
  EXPECT_EQ(jump->spellSlot, skills::SpellSlot::advance);
  const auto* shift = dynamic_cast<const skills::RechargeSkillDescription*>(written.Find("Shift"));
  ASSERT_NE(shift, nullptr);
  EXPECT_EQ(shift->triggerSpellSlot, skills::SpellSlot::support);
  EXPECT_FLOAT_EQ(shift->rechargeChance, 0.3f);
}

// What the game can put into a slot must be a skill class the controller can attach.
TEST(SkillDescriptions, EveryShippedDescriptionSpellAndUltimateNamesARegisteredSkillClass) {
  const skills::SkillDescriptions& shipped = skills::SkillDescriptions::Get();
  for (const auto& description : shipped.all()) {
    EXPECT_TRUE(skills::IsSkillClass(description->GetSkillScriptName())) << description->name;
  }
  for (const skills::UISpellInfo& spell : skills::UISpellDatabase::Get().spells()) {
    ASSERT_NE(spell.skillDescription, nullptr) << spell.ID;
    EXPECT_TRUE(skills::IsSkillClass(spell.skillDescription->GetSkillScriptName())) << spell.ID;
  }
  for (const core::HeroDefinition& hero : core::HeroesMap::Get().definitions) {
    // An empty name means the hero has no ultimate to check; any other name must be found among
    // the shipped descriptions.
    if (hero.ultimateSkill.empty()) continue;
    const skills::SkillDescription* ultimate = shipped.Find(hero.ultimateSkill);
    ASSERT_NE(ultimate, nullptr) << hero.name << ": " << hero.ultimateSkill;
    EXPECT_TRUE(skills::IsSkillClass(ultimate->GetSkillScriptName())) << hero.name << ": " << hero.ultimateSkill;
  }
}

// Every passive row makes a passive skill of its own description class whose buffs and effects
// exist (a missing one is logged when the skill takes its description), and has a spell record.
TEST(SkillDescriptions, EveryShippedPassiveRowMakesItsPassiveSkillWithItsAssets) {
  // The world is declared before the scope, so it is destroyed after it and the client's context
  // outlives its use as the current one.
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  std::vector<std::string> errors;
  // The listener writes to the local errors vector, so it must be removed before this function
  // returns. For that reason the loop below uses EXPECT: a failed ASSERT would return early and
  // leave the listener with a dangling reference.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  std::size_t passives = 0;
  for (const auto& description : skills::SkillDescriptions::Get().all()) {
    if (description->spellSlot != skills::SpellSlot::passive) continue;
    ++passives;
    // A new hero for each row, so a skill is not created on an object that already carries the
    // earlier passives.
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    const skills::Skill* skill = skills::CreateSkill(*description, hero);
    EXPECT_NE(dynamic_cast<const skills::PassiveSkill*>(skill), nullptr) << description->name;
    EXPECT_NE(skills::UISpellDatabase::FindByDescription(skills::UISpellDatabase::Get().spells(), description.get()), nullptr)
        << description->name;
  }
  engine::Log::RemoveListener(listener);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  // Keeps the loop from passing because it found no passives, or fewer than expected. Adding or
  // removing a passive row means changing this number.
  EXPECT_EQ(passives, 15u);
  // A level-up entry of a passive teaches that passive, so that bots, who take only the effect, learn it too.
  for (const core::LevelUpEffect& entry : core::GameEffectsMap::Get().levlUpEffects) {
    // Entries with no description, and those for skills in other slots, are outside this rule.
    if (!entry.skillDescripton || entry.skillDescripton->spellSlot != skills::SpellSlot::passive) continue;
    // Null if the entry has no effect or one of another class; either way taking it would not
    // teach the passive.
    const auto* learn = dynamic_cast<const effects::LearnPassiveSkillEffect*>(entry.stats);
    ASSERT_NE(learn, nullptr) << entry.icon;
    // The right effect class is not enough: it must teach the same skill that the entry shows.
    EXPECT_EQ(learn->skillDescription, entry.skillDescripton) << entry.icon;
  }
}

}  // namespace
