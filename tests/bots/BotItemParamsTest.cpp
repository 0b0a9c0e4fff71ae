/*
 * Checks what BotConfigsReader::AddParams puts into an empty BotHeroConfig for one item: a weapon
 * brings a skill perk followed by its own perk, a ring brings its perk alone, and an unknown perk
 * name brings none. Items and perks come from the game's data maps, so the names and numbers
 * expected here must follow that data.
 */
#include <gtest/gtest.h>

#include "src/bots/BotConfigsReader.h"
#include "src/bots/BotHeroConfig.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/data/SkillDescription.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/ChangeBaseSkillPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace {

using bots::BotConfigsReader;
using bots::BotHeroConfig;

// Hands out a reference into the shared map, so a test that alters an item has to copy it first,
// as the last test does.
const core::Item& CatalogueItem(const char* name) {
  const core::Item* item = core::ItemsMap::Get().GetByName(name);
  EXPECT_NE(item, nullptr) << name;
  return *item;
}

TEST(BotItemParams, AWeaponBringsItsSkillThenItsPerkAndItsUniqueEffectIsGathered) {
  const core::Item& blade = CatalogueItem("tkTombBladeLegendary");
  BotHeroConfig config;
  BotConfigsReader::AddParams(config, blade, 2);
  ASSERT_EQ(config.perks.size(), 2u);
  const auto* skill = dynamic_cast<const perks::ChangeBaseSkillPerk*>(config.perks[0].get());
  ASSERT_NE(skill, nullptr) << "the weapon's skill comes first";
  ASSERT_EQ(skill->skillDescriptions.size(), 1u);
  EXPECT_EQ(skill->skillDescriptions[0]->name, "ArcaneMissile");
  EXPECT_EQ(config.perks[1]->name, "Vampirism");
  ASSERT_EQ(config.gameEffects.size(), 1u);
  EXPECT_EQ(config.gameEffects[0], blade.uniqueGameEffect.stats);
}

TEST(BotItemParams, AnItemsPerkIsAmplifiedByItsLevelAndOnlyAWeaponGivesASkill) {
  const core::Item& ring = CatalogueItem("tkTombRingLegendary");
  const auto* asset = dynamic_cast<const perks::AmplifyEffectsPerk*>(perks::HeroStartPerksMap::Get().Find(ring.perk));
  ASSERT_NE(asset, nullptr);
  BotHeroConfig config;
  BotConfigsReader::AddParams(config, ring, 3);
  ASSERT_EQ(config.perks.size(), 1u);
  const auto* amplified = dynamic_cast<const perks::AmplifyEffectsPerk*>(config.perks[0].get());
  ASSERT_NE(amplified, nullptr);
  EXPECT_EQ(amplified->name, "ManaFlow");
  // The item's level multiplies the added value: at level 3 the perk is the asset's 0.1 plus three
  // times perkAddValue.
  EXPECT_FLOAT_EQ(amplified->perkValue, asset->perkValue + ring.perkAddValue * 3);
  // Read after AddParams on purpose. Were the shared asset amplified in place, the next item with
  // this perk would start from a raised value.
  EXPECT_FLOAT_EQ(asset->perkValue, 0.1f) << "the asset itself stays";
}

TEST(BotItemParams, AnItemNamingAnUnknownPerkAddsNoPerk) {
  core::Item ring = CatalogueItem("tkTombRingEpic");
  ring.perk = "NoSuchPerk";
  BotHeroConfig config;
  BotConfigsReader::AddParams(config, ring, 1);
  EXPECT_TRUE(config.perks.empty());
  EXPECT_TRUE(config.gameEffects.empty());
}

}  // namespace
