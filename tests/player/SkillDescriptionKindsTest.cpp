/*
 * Checks that skill descriptions read from JSON turn into the right skills on a hero, and that
 * perk and ray descriptions work out their effects correctly. The table test sends one entry per
 * kind through DataReader, looks the result up by name and hands it to CreateSkill, which attaches
 * a component or returns null. The remaining tests cover a description without a kind, a perk
 * applied twice or out of range, and the rounding of a ray's added damage. Code touching game
 * objects runs inside In(client, ...), so it sees that client's world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillClasses.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"

namespace player_tests {
namespace {

using skills::SkillDescription;
using skills::SkillDescriptions;

// Counts through the Skill base class, so a newly attached skill of whatever concrete type raises
// the number by one. The tests compare the count before and after CreateSkill to prove that
// something was, or was not, attached.
std::size_t SkillCount(const engine::GameObject& hero) {
  std::vector<skills::Skill*> found;
  hero.GetComponents(found);
  return found.size();
}

using SkillDescriptionKinds = SkillFixture;

// Every description class by its data kind, and the skill class it names.
TEST_F(SkillDescriptionKinds, EachKindNamesItsSkillClassAndARegisteredOneIsAttached) {
  // One expectation: reading an entry of this kind must give a description whose script name
  // equals creates, whether or not a skill class is registered under that name.
  struct Row {
    const char* kind;
    const char* creates;
    const char* required = "{}";  // the fields a class cannot do without
  };
  // The skill name is spelled out per row because it can't be derived from the kind:
  // RechargeSkillDescription creates TimeShiftSkill, and ApplyEffectSkillWhenDamagedDescription
  // moves its words around.
  const Row rows[] = {
      {"AdaptationSkillDescription", "AdaptationSkill"},
      {"AddDamageForKillMobsSkillDescription", "AddDamageForKillMobsSkill"},
      {"AddPerkSkillDescription", "AddPerkSkill"},
      {"AddStatForBuyItemsSkillDescription", "AddStatForBuyItemsSkill"},
      {"AddStatsForKillMobsSkillDescription", "AddStatsForKillMobsSkill"},
      {"ApplyEffectSkillDescription", "ApplyEffectSkill"},
      {"ApplyEffectSkillWhenDamagedDescription", "ApplyEffectWhenDamagedSkill"},
      {"ArcaneArrowsSkillDescription", "ArcaneArrowsSkill", R"({"projectileSkillDescription": "Bolt"})"},
      {"ArcaneCopySkillDescription", "ArcaneCopySkill"},
      {"BestDefenseSkillDescription", "BestDefenseSkill"},
      {"BlinkSkillDescription", "BlinkSkill"},
      {"BlinkToObjectSkillDescription", "BlinkToObjectSkill"},
      {"BombSkillDescription", "BombSkill", R"({"bomb": "HeroTickingBomb"})"},
      {"BounceProjectileSkillDescription", "BounceProjectileSkill", R"({"projectileSkillDescription": "Bolt"})"},
      {"CastMultiProjectileSkillDescription", "CastMultiProjectileSkill"},
      {"CastProjectileSkillDescription", "CastProjectileSkill"},
      {"ChainCastSkillDescription", "ChainCastSkill"},
      {"ChargeSkillDescription", "ChargeSkill"},
      {"ConeAttackSkillDescription", "ConeAttackSkill"},
      {"DisciplineSkillDescription", "DisciplineSkill"},
      {"DruidImprovePetsSkillDescription", "DruidImprovePetsSkill"},
      {"ExplodeSkillDescription", "ExplodeSkill", R"({"explodeEffect": "Blast"})"},
      {"GambitSkillDescription", "GambitSkill"},
      {"HealAfterBattleSkillDescription", "HealAfterBattleSkill"},
      {"IceWallSkillDescription", "IceWallSkill", R"({"wallTemplate": "IceWall"})"},
      {"IllusionSkillDescription", "IllusionSkill"},
      {"ImproveManaSkillDescription", "ImproveManaSkill"},
      {"InvisibleSkillDescription", "InvisibleSkill"},
      {"JumpSkillDescription", "JumpSkill"},
      {"LightningStrikeSkillDescription", "LightningStrikeSkill"},
      {"MedicasterSkillDescription", "MedicasterSkill"},
      {"MultiCastProjectileSkillDescription", "MultiCastProjectileSkill", R"({"projectile": "Bolt"})"},
      {"PetControllSkillDescription", "PetControllSkill"},
      {"PlasmaBallSkillDescription", "PlasmaBallSkill", R"({"projectleSkillDescription": "Bolt"})"},
      {"PowerRaySkillDescription", "PowerRaySkill"},
      {"RechargeSkillDescription", "TimeShiftSkill"},
      {"RetributionSkillDescription", "RetributionSkill"},
      {"SelfExplosionSkillDescription", "SelfExplosionSkill", R"({"selfExplosionEffect": "Nova", "targetsLayer": 1})"},
      {"StoneFormSkillDescription", "StoneFormSkill"},
      {"StunRaySkillDescription", "StunRaySkill"},
      {"SummonSkillDescription", "SummonSkill"},
      {"ThrowAreaEffectSkillDescription", "ThrowAreaEffectSkill", R"({"throwProjectile": "SmokeFlask"})"},
      {"TransformToProjectileSkillDescription", "TransformToProjectileSkill"},
      {"VoidZoneSkillDescription", "VoidZoneSkill", R"({"voidZone": "VoidRiftZone"})"},
      {"WrathOfNatureSkillDescription", "WrathOfNatureSkill", R"({"voidZone": "WrathOfNatureZone"})"},
  };
  // Pins the size of the table, so a row dropped by accident fails here. Adding a kind means
  // raising this number too.
  ASSERT_EQ(std::size(rows), 45u);
  std::vector<SkillDescriptions> read;  // alive while the attached skills are
  // Reserving up front keeps push_back from reallocating, so descriptions from earlier rows are
  // not moved while something may still point at them.
  read.reserve(std::size(rows));
  engine::GameObject& hero = Hero(0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // Starts from the row's required fields and adds name and kind on top. Both get the same
    // string, which is why Find, which looks up by name, can be given row.kind below.
    engine::Json entry = engine::Json::parse(row.required);
    entry["name"] = row.kind;
    entry["kind"] = row.kind;
    engine::Json json;
    json["skills"] = engine::Json::array({entry});
    // A reading error is recorded as a failure of this row and the loop goes on, so one bad kind
    // doesn't hide the results of those after it.
    try {
      read.push_back(engine::DataReader(json, "s.json").As<SkillDescriptions>());
    } catch (const engine::DataError& error) {
      ADD_FAILURE() << error.what();
      continue;
    }
    const SkillDescription* description = read.back().Find(row.kind);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetSkillScriptName(), row.creates);
    // No row sets a cooldown or a secondary cost, so these are the defaults left after reading.
    // The cast matters: 0.7f widened to double is about 0.69999999, which would not equal the
    // literal 0.7.
    EXPECT_EQ(description->cd, static_cast<double>(0.7f));
    EXPECT_EQ(description->secondResCost, 20);
    In(0, [&] {
      const std::size_t before = SkillCount(hero);
      skills::Skill* skill = skills::CreateSkill(*description, hero);
      // A name without a registered class is a valid outcome: CreateSkill must then give null and
      // leave the hero as it was. The return leaves the lambda, not the test, so the next row
      // still runs.
      if (!skills::IsSkillClass(row.creates)) {
        EXPECT_EQ(skill, nullptr);
        EXPECT_EQ(SkillCount(hero), before);
        return;
      }
      ASSERT_NE(skill, nullptr);
      EXPECT_EQ(SkillCount(hero), before + 1);
      // Compares addresses: the skill must refer to the very description held in read, not to an
      // equal copy.
      EXPECT_EQ(skill->description(), description);
      EXPECT_EQ(skill->playerGo(), &hero);
      EXPECT_EQ(skill->useLastTime(), 0.0) << "ready at once";
      // Takes the skill off the hero again so that skills don't pile up from row to row. The count
      // is also taken afresh in each round.
      engine::Destroy(*skill);
    });
  }
}

// An entry without a kind is read as the plain base description. Its script name is a fixed
// message that matches no skill class, so CreateSkill returns null and logs that message together
// with the description's name.
TEST_F(SkillDescriptionKinds, TheBaseDescriptionAttachesNothingAndSaysSo) {
  const engine::Json json = engine::Json::parse(R"({"skills": [{"name": "Plain"}]})");
  const auto read = engine::DataReader(json, "s.json").As<SkillDescriptions>();
  const SkillDescription* plain = read.Find("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetSkillScriptName(), "GetSkillScriptName must be override");
  // The record has to exist before CreateSkill runs, since the log line is counted from it
  // afterwards.
  testing_support::LogRecord log(room.ctx(0));
  In(0, [&] {
    const std::size_t before = SkillCount(Hero(0));
    EXPECT_EQ(skills::CreateSkill(*plain, Hero(0)), nullptr);
    EXPECT_EQ(SkillCount(Hero(0)), before);
  });
  EXPECT_EQ(log.Count("no skill class GetSkillScriptName must be override for Plain"), 1);
}

// Applying the same description twice must leave 0.25, not 0.5, and a single RemovePerk must then
// clear the perk completely.
TEST_F(SkillDescriptionKinds, APerkSkillHoldsOneSingleContainerOfItsPerk) {
  skills::AddPerkSkillDescription mongoose;
  mongoose.name = "Mongoose";
  mongoose.perk = static_cast<std::uint8_t>(player::PerkType::mongoose);
  mongoose.perkValue = 0.25f;
  In(0, [&] {
    auto& perks = On<player::PlayerPerks>(0);
    mongoose.ImpactPerk(Hero(0));
    mongoose.ImpactPerk(Hero(0));
    EXPECT_FLOAT_EQ(perks.GetPerkValue(player::PerkType::mongoose), 0.25f) << "not stacked";
    mongoose.RemovePerk(Hero(0));
    EXPECT_FALSE(perks.HavePerk(player::PerkType::mongoose));
  });
  skills::AddPerkSkillDescription beyond = mongoose;
  // Valid perks run from 0 to size - 1, so the size itself is the first value out of range. The
  // copy keeps the name Mongoose, which is what the expected log line starts with.
  beyond.perk = static_cast<std::uint8_t>(player::kPerkTypeNames.size());
  testing_support::LogRecord log(room.ctx(0));
  In(0, [&] {
    const auto& perks = On<player::PlayerPerks>(0);
    beyond.ImpactPerk(Hero(0));
    // Walks the whole range of perks, so a bad number that ended up on some other perk would be
    // caught as well. Mongoose is expected to be absent too, having been removed above.
    for (std::size_t perk = 0; perk < player::kPerkTypeNames.size(); ++perk) {
      EXPECT_FALSE(perks.HavePerk(static_cast<player::PerkType>(perk))) << player::kPerkTypeNames[perk];
    }
  });
  EXPECT_EQ(log.Count("Mongoose: no perk " + std::to_string(beyond.perk)), 1);
}

TEST_F(SkillDescriptionKinds, ARaysAddedDamageFollowsTheLocalHerosSkillPowerTruncated) {
  skills::PowerRaySkillDescription ray;
  ray.damageCoef = 0.5f;
  In(0, [&] {
    player::CharackterParam& power = player::PlayerParams::GetPlayerParams(&Hero(0))->skillPower;
    // Adds the difference to the current value, so the total comes to 37 whatever the hero starts
    // with. The assertion below confirms that the additive part reaches the total unscaled.
    power.AddAdditiveValue(37.0f - power.GetValue());
    ASSERT_FLOAT_EQ(power.GetValue(), 37.0f);
    // 37 * 0.5 = 18.5, cut to 18; rounding to nearest even would also give 18, but rounding half
    // up would give 19.
    EXPECT_EQ(ray.GetAddDamage(), 18);
  });
  // Client 1 holds the hero's copy but has no hero of its own.
  In(1, [&] { EXPECT_EQ(ray.GetAddDamage(), 0); });
}

}  // namespace
}  // namespace player_tests
