/*
 * Tests how named parameters in translated texts are turned into values taken from skill, buff,
 * potion and talent assets. LocAssets builds the assets and the lists that tie names to them, and
 * a LocalizationManager given those lists is asked for values by name. The fixture covers the case
 * without a hero, including failures, their logging and the caching of misses. The last test
 * enters an offline run, where the hero's skill level and skill power change the numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/HealPercentEffect.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/heroes/TalantDefinition.h"
#include "src/items/SkillLevel.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/settings/localisation/LocalizationManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using settings::LocalizationFamily;
using settings::LocalizationManager;
using settings::LocalizationParams;

// Four different strings, so comparing an answer also proves which of the params' colours it used.
constexpr const char* kLocDamageColor = "#D00000";
constexpr const char* kLocAddedColor = "#A00000";
constexpr const char* kLocSpColor = "#5P0000";
constexpr const char* kLocOtherColor = "#0T0000";

std::string LocColored(const char* color, const std::string& text) {
  return std::string("<color=") + color + ">" + text + "</color>";
}

// Authored assets of each family, owned by the test, listed under the names the cases ask for.
struct LocAssets {
  // The lists hold pointers to the sibling members, and heal points to healTick, so an instance
  // must stay alive and in place while a manager uses it. The lists in a copy would still point
  // into the original.
  LocAssets() {
    ball.projectileHitDamage = 100;
    ball.damageCoef = 0.5f;
    ball.critCoef = 0.15f;
    cone.damage = 7;
    slow.speedMult = -0.3f;
    heal.duration = 10;
    heal.tickTime = 2;
    healTick.healPercent = 0.05f;
    heal.tickEffect = &healTick;
    potion.buff = "Poison";  // shipped: 4 s, up to 5 stacks
    damageTalent.perk = "SharpBlades";
    goldTalent.perk = "ManaFlow";
    params.damageColor = kLocDamageColor;
    params.addDamageColor = kLocAddedColor;
    params.spMultColor = kLocSpColor;
    params.othersColor = kLocOtherColor;
    // Each entry pairs an asset with the parameter names it should answer. SHADOW_ARROW_DAMAGE on
    // the cone is the mismatch that the failure test expects to be refused.
    params[LocalizationFamily::skills] = {
        {&ball, {"ELECTRIC_BALL_DAMAGE", "ELECTRIC_BALL_ADD_DAMAGE", "CRIT_ARROW_CRIT_DAMAGE"}},
        {&cone, {"SHADOW_ARROW_DAMAGE", "FIRE_CONE_DAMAGE"}},
    };
    params[LocalizationFamily::buffs] = {{&slow, {"RIGOR_SLOW_VAL"}}, {&heal, {"HEAL_BUFF_VAL", "HEAL_BUFF_TIME"}}};
    params[LocalizationFamily::potions] = {{&potion, {"POTION_HP_TIME"}}};
    params[LocalizationFamily::talants] = {{&damageTalent, {"DAMAGE_FULL"}}, {&goldTalent, {"MORE_GOLD_FULL"}}};
  }

  skills::CastProjectileSkillDescription ball;
  skills::ConeAttackSkillDescription cone;
  effects::ChangeBaseParamsBuff slow;
  effects::BuffBase heal;
  effects::HealPercentEffect healTick;
  effects::ApplyBuffEffect potion;
  core::TalantDefinition damageTalent;
  core::TalantDefinition goldTalent;
  LocalizationParams params;
};

// Compares whole lines, so a message with anything added or missing is not counted.
std::size_t LocLineCount(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

class LocalizationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = &engine::GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
    // The manager has to refer to this very object and not a copy: the caching test adds an entry
    // to assets.params later and expects it to be found after a reset.
    manager->SetParams(assets.params);
  }

  engine::Context context;
  engine::ContextScope scope{context};
  LocAssets assets;
  LocalizationManager* manager = nullptr;
};

// Outside a run: no hero, so nothing is levelled and added damage names its formula.
TEST_F(LocalizationManagerTest, AnswersEachFamilyInItsFormatWithoutAHero) {
  struct Case {
    const char* name;
    std::optional<std::string> expected;
  };
  // Skill damage and the slow's percentage come in colour, while the heal, potion and talent
  // values are plain text. A talent that is not owned counts as zero, written as 0 or 0% according
  // to its row.
  const Case cases[] = {
      {"ELECTRIC_BALL_DAMAGE", LocColored(kLocDamageColor, "100")},
      {"ELECTRIC_BALL_ADD_DAMAGE", "damageCoef * sp"},
      {"CRIT_ARROW_CRIT_DAMAGE", LocColored(kLocOtherColor, "15")},  // 0.15 shown x100
      {"FIRE_CONE_DAMAGE", LocColored(kLocDamageColor, "7")},
      {"RIGOR_SLOW_VAL", LocColored(kLocOtherColor, "30")},  // |-0.3| x100, the coloured buff row
      {"HEAL_BUFF_VAL", "25"},                    // 10 s / 2 s x 0.05, x100
      {"HEAL_BUFF_TIME", "2"},
      {"POTION_HP_TIME", "5"},  // the stack count, not the 4 s duration
      {"DAMAGE_FULL", "0"},     // a talent not owned
      {"MORE_GOLD_FULL", "0%"},
      {"NOT_A_PARAMETER", std::nullopt},
  };
  testing_support::LogLines log;
  for (const Case& c : cases) {
    EXPECT_EQ(manager->GetParameterValue(c.name), c.expected) << c.name;
  }
  // NOT_A_PARAMETER gives no value and no log line, whereas STUN_ARROW_DAMAGE in the next test,
  // equally unlisted, logs an error. The streamed message is evaluated on failure alone, so
  // front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(LocalizationManagerTest, FailuresAnswerNoneWithOneErrorPerName) {
  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"STUN_ARROW_DAMAGE", "Error in localization param: "},     // listed nowhere
      {"SHADOW_ARROW_DAMAGE", "Error in localization param: "},   // listed on a cone skill
      {"MONEYBOX_CUR_VAL", "Error in localization param: "},      // no hero to carry one
      {"PLASMA_BALL_DAMAGE", "Localization param not in the game yet: "},
  };
  testing_support::LogLines log;
  for (const Case& c : cases) {
    EXPECT_EQ(manager->GetParameterValue(c.name), std::nullopt) << c.name;
    // The second question must get the same answer without logging again, so eight calls leave
    // four lines.
    EXPECT_EQ(manager->GetParameterValue(c.name), std::nullopt) << c.name;
  }
  const std::vector<std::string> lines = log.lines();
  EXPECT_EQ(lines.size(), std::size(cases));
  for (const Case& c : cases) EXPECT_EQ(LocLineCount(lines, std::string(c.why) + c.name), 1u) << c.name;
}

// A miss is looked up once: listing the name afterwards changes nothing until the reset.
TEST_F(LocalizationManagerTest, AMissIsCachedUntilTheReset) {
  EXPECT_EQ(manager->GetParameterValue("STUN_ARROW_DAMAGE"), std::nullopt);
  // The ball could now answer with its damage of 100, but the remembered miss wins until
  // ResetManager drops it.
  assets.params[LocalizationFamily::skills].push_back({&assets.ball, {"STUN_ARROW_DAMAGE"}});
  EXPECT_EQ(manager->GetParameterValue("STUN_ARROW_DAMAGE"), std::nullopt) << "the list is not walked again";
  manager->ResetManager();
  EXPECT_EQ(manager->GetParameterValue("STUN_ARROW_DAMAGE"), LocColored(kLocDamageColor, "100"));
}

TEST_F(LocalizationManagerTest, TranslatedTextsAskItWhileItIsEnabled) {
  const std::string text = "Deals {[ELECTRIC_BALL_DAMAGE]} damage";
  EXPECT_EQ(engine::Localization::ApplyParameters(text), "Deals " + LocColored(kLocDamageColor, "100") + " damage");
  // A disabled manager no longer supplies values, so the placeholder stays in the text, brackets
  // included.
  manager->set_enabled(false);
  EXPECT_EQ(engine::Localization::ApplyParameters(text), text);
}

// In a run the hero's skill level and skill power count.
TEST(LocalizationManagerInRun, LevelsAndAddsSkillPowerOfTheHero) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Created before the level is entered, so that the check below can show the same instance
  // surviving the scene load.
  LocalizationManager* manager = &engine::GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  ASSERT_EQ(LocalizationManager::Get(), manager) << "kept across the scene load";
  LocAssets assets;
  manager->SetParams(assets.params);

  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_NE(hero, nullptr);
  auto& skillPower = hero->GetComponent<player::PlayerParams>()->skillPower;
  // Clears what the hero's parameter carries and sets a base of 33. UpdateFullVal recomputes the
  // full value, and the check after it guards the sums further down.
  skillPower.Clear();
  skillPower.baseValue = 33;
  skillPower.UpdateFullVal();
  ASSERT_EQ(skillPower.GetValue(), 33);
  auto* level = hero->GetComponent<items::SkillLevel>();
  // Four levels at most, each above the first adding 0.1: the factor c is 0 at level 1, 0.2 at
  // level 3 and 0.3 at level 4.
  level->SetTrait(4, 0.1f);
  EXPECT_EQ(manager->GetParameterValue("ELECTRIC_BALL_DAMAGE"), LocColored(kLocDamageColor, "100")) << "level 1";
  level->IncreaseLevel(&assets.ball);
  level->IncreaseLevel(&assets.ball);  // level 3: c = 0.2

  // 100 x (1 + 0.2) = 120. The new level shows without a ResetManager, so a found value follows
  // the hero's state and is not frozen the way a miss is.
  EXPECT_EQ(manager->GetParameterValue("ELECTRIC_BALL_DAMAGE"), LocColored(kLocDamageColor, "120"));
  // trunc(0.5 x 33) = 16, plus trunc(0.2 x 16) = 3; 0.2 x 0.5 + 0.5 = 0.6.
  EXPECT_EQ(manager->GetParameterValue("ELECTRIC_BALL_ADD_DAMAGE"),
            LocColored(kLocAddedColor, "19") + " (" + LocColored(kLocSpColor, "0.6 sp") + ")");
  EXPECT_EQ(manager->GetParameterValue("FIRE_CONE_DAMAGE"), LocColored(kLocDamageColor, "7")) << "this row is never levelled";
  level->IncreaseLevel(&assets.ball);  // the highest level: c = 0.3
  EXPECT_TRUE(level->IsMaxLevel(&assets.ball));
  // 100 x (1 + 0.3) = 130.
  EXPECT_EQ(manager->GetParameterValue("ELECTRIC_BALL_DAMAGE"), LocColored(kLocDamageColor, "130"));

  testing_support::LogLines log;
  // With a hero but without the buff the answer is 0 plus a log line, not the missing value that
  // MONEYBOX_CUR_VAL gives when there is no hero.
  EXPECT_EQ(manager->GetParameterValue("DRUNKEN_MASTER_BUFF_VAL"), "0") << "no such buff running";
  EXPECT_EQ(log.lines(), std::vector<std::string>{"You havent DrunkenMaster Buff "});
}

}  // namespace
