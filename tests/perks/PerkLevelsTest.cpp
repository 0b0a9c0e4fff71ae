/*
 * Checks how a perk's value grows with its level and how that value is written in the perk's
 * description. The first test works on the bare arithmetic; the second fills perk configs with
 * known numbers and compares whole text lines, colours included, so a change to the formatting
 * shows up as well as one to the sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/Localization.h"
#include "src/perks/HeroPerkConfigDemonHealing.h"
#include "src/perks/HeroPerkConfigMageEliteAndBossDamage.h"
#include "src/perks/HeroPerkConfigPirateLuck.h"
#include "src/perks/PerkLevels.h"
#include "tests/support/TestWorld.h"

namespace perks_tests {
namespace {

using perks::PerkLevels;

// The increments 5, 10, 15 on a base of 10 give 10 + 5 + 10 + 15 = 40 at level 3. Levels 4 and 5
// repeat the last one, so level 5 is 40 + 15 + 15 = 70.
TEST(PerkLevels, FullValueAddsTheIncrementsBelowTheLevelAndRepeatsTheLastPastTheList) {
  const std::vector<int> adds{5, 10, 15};
  struct Case {
    int level;
    int full;
    int next;
  };
  for (const Case& c : {Case{0, 10, 5}, Case{1, 15, 10}, Case{2, 25, 15}, Case{3, 40, 15}, Case{5, 70, 15}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(PerkLevels::Full(10, adds, c.level), c.full);
    EXPECT_EQ(PerkLevels::Next(adds, c.level), c.next) << "the next step is what the next level adds";
    // Ties the two functions together: the step shown to the player must be exactly what the next
    // level brings.
    EXPECT_EQ(PerkLevels::Full(10, adds, c.level) + PerkLevels::Next(adds, c.level), PerkLevels::Full(10, adds, c.level + 1));
  }
  EXPECT_EQ(PerkLevels::Full(7, std::vector<int>{}, 4), 7) << "no increments: the base at every level";
  EXPECT_EQ(PerkLevels::Next(std::vector<int>{}, 4), 0);
}

TEST(PerkDescriptions, StatLinesCarryTheValueAndTheNextStepInTheirColours) {
  testing_support::TestWorld world;
  // Keeps client 0's context current for the translations and descriptions below.
  engine::ContextScope scope{world.client(0)};
  perks::HeroPerkConfigDemonHealing heal;
  heal.perkDescriptionLocalizationKey = "tkPerkDemonHealingDescription";
  heal.baseHeal = 10;
  heal.addHeal = {5, 10, 15};
  const std::string healing = engine::Localization::Translate("tkHealing");
  EXPECT_EQ(heal.GetDescriptionAndStats(1, true),
            (std::vector<std::string>{engine::Localization::Translate("tkPerkDemonHealingDescription"),
                                      healing + " <color=#F6FE00FF>15</color> <color=#6DFE01FF>+10</color>"}));
  // Without the flag the next step is left out, not shown as zero.
  EXPECT_EQ(heal.GetDescriptionAndStats(1, false)[1], healing + " <color=#F6FE00FF>15</color>");

  perks::HeroPerkConfigMageEliteAndBossDamage mage;
  mage.bossDamageCoef = 0.1f;
  mage.addBossDamageCoefs = {0.025f};
  mage.eliteDamageCoef = 0.2f;
  mage.addEliteDamageCoefs = {0.1f};
  // At level 2 the single increment counts twice: 0.1 + 2 x 0.025 = 15% for bosses and 0.2 + 2 x
  // 0.1 = 40% for elites.
  const std::vector<std::string> lines = mage.GetDescriptionAndStats(2, true);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], engine::Localization::Translate("tkBossDamage") + " <color=#F6FE00FF>+15%</color> <color=#6DFE01FF>+2.5%</color>");
  EXPECT_EQ(lines[2], engine::Localization::Translate("tkEliteDamage") + " <color=#F6FE00FF>+40%</color> <color=#6DFE01FF>+10%</color>");

  // A chance carries no sign and shows its fractions.
  perks::HeroPerkConfigPirateLuck luck;
  // The base chance is left at the config's default, which the level 0 line shows as 20%; one
  // increment makes it 22.5%.
  luck.addChances = {0.025f};
  const std::string chance = engine::Localization::Translate("tkChanse");
  EXPECT_EQ(luck.GetDescriptionAndStats(0, true)[1], chance + " <color=#F6FE00FF>20%</color> <color=#6DFE01FF>+2.5%</color>");
  EXPECT_EQ(luck.GetDescriptionAndStats(1, false)[1], chance + " <color=#F6FE00FF>22.5%</color>");
}

}  // namespace
}  // namespace perks_tests
