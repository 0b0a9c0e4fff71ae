/*
 * Checks how talents get their texts and limits from the perks they name, that opening effects
 * point at real talents, and how loot chances and expedition settings are converted. The talent
 * tests work on the shipped maps, while the loot and expedition tests run tables of small cases
 * built in code. Talents, perks and effects are tied together by name only, so a renamed entry
 * breaks the link without a build error, and these tests are where it shows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/core/data/MobConfigExpedition.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/TalantKinds.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/OpenSchemeEffect.h"
#include "src/core/data/OpenTomeEffect.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/SaveGoldStartPerk.h"
#include "src/mobs/Loot.h"
#include "src/run/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(TalantDefinition, TextsComeFromItsStartPerk) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  const core::TalantDefinition* health = core::TalantMap::Get().Find("TalentHealth");
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->GetTalentLocKey(), "tkPerk" + health->perk);
  // ThickSkin adds 50 maximum hit points a talent level: none learnt yet, the next level 50.
  EXPECT_EQ(health->GetCurrentPerkValueForDescription(), "0");
  EXPECT_EQ(health->GetNextPerkValueForDescription(), "50");

  // A talent whose perk does not exist must give empty texts from each of the three getters
  // instead of failing, so a caller can ask without checking the perk first.
  core::TalantDefinition orphan;
  orphan.name = "TalentOrphan";
  orphan.perk = "NoSuchPerk";
  EXPECT_EQ(orphan.GetTalentLocKey(), "");
  EXPECT_EQ(orphan.GetCurrentPerkValueForDescription(), "");
  EXPECT_EQ(orphan.GetNextPerkValueForDescription(), "");
}

// The run's gold has its talent, with a cap for each level, and every scheme and tome a run can open
// is a talent of the map.
TEST(TalantMap, TheGoldSavingTalentHasACapPerLevelAndEverySchemeIsATalent) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  const core::TalantMap& map = core::TalantMap::Get();
  int goldTalents = 0;
  for (const core::TalantDefinition& talant : map.talants) {
    // The cast gives null both for a perk that is not found and for a perk of another kind, so one
    // test skips both.
    const auto* gold = dynamic_cast<const perks::SaveGoldStartPerk*>(perks::HeroStartPerksMap::Get().Find(talant.perk));
    if (!gold) continue;
    ++goldTalents;
    // The caps must match the number of levels that can be bought: a talent with a maxCount of 5
    // needs five gold values.
    EXPECT_EQ(static_cast<int>(gold->goldValues.size()), talant.maxCount) << talant.name;
  }
  EXPECT_EQ(goldTalents, 1);
  int schemes = 0;
  int tomes = 0;
  for (const core::TalantDefinition& talant : map.talants) {
    const heroes::TalantKind kind = heroes::KindOfTalant(talant.name);
    // A comparison adds 0 or 1, so these lines count the talents of each kind.
    schemes += kind == heroes::TalantKind::scheme;
    tomes += kind == heroes::TalantKind::tome;
    if (kind != heroes::TalantKind::talent) EXPECT_EQ(talant.maxCount, 1) << talant.name << " is bought once";
  }
  EXPECT_GE(schemes, 1);
  EXPECT_GE(tomes, 1);
  // The effects are the other end of the link: each names the talent that opens it, and that name
  // must be found in the map.
  for (const auto& effect : effects::GameEffects::Get().all()) {
    if (const auto* scheme = dynamic_cast<const effects::OpenSchemeEffect*>(effect.get())) {
      EXPECT_NE(map.Find(scheme->schemeOpenTalant), nullptr) << scheme->schemeOpenTalant;
    }
    if (const auto* tome = dynamic_cast<const effects::OpenTomeEffect*>(effect.get())) {
      EXPECT_NE(map.Find(tome->tomeOpenTalant), nullptr) << tome->tomeOpenTalant;
    }
  }
}

// The key's chance is shared among the registered heroes; other pickups keep theirs.
TEST(Loot, KeyChanceIsSharedAmongThePlayers) {
  struct Case {
    const char* lootObject;
    int players;
    float expected;
  };
  const Case cases[] = {
      {"Key", 0, 0.6f},  // no hero registered yet: one player, not a division by zero
      {"Key", 1, 0.6f},
      {"Key", 3, 0.2f},
      {"HealRune", 3, 0.6f},
      {"key", 3, 0.6f},  // the name is compared exactly
  };
  // Each case gets a new world, so heroes added for the previous one do not count towards its
  // players.
  for (const Case& c : cases) {
    testing_support::TestWorld world;
    engine::ContextScope scope(world.client(0));
    // The manager holds the list of players that the chance is divided by, so it has to exist
    // before the heroes are added.
    run::GameManager& director = engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
    for (int i = 0; i < c.players; ++i) {
      engine::GameObject& hero = engine::GameObject::Create("Hero" + std::to_string(i));
      hero.set_tag("Player");
      director.TryAddPlayerToList(hero);
    }
    const mobs::Loot row{c.lootObject, 1, 0.6f};
    // With three players the key's 0.6 becomes 0.6 / 3 = 0.2, while a rune keeps 0.6.
    EXPECT_FLOAT_EQ(row.GetChance(), c.expected) << c.lootObject << " with " << c.players << " players";
    // The division is in the result only. If the row itself were changed, a second call would
    // divide again.
    EXPECT_FLOAT_EQ(row.chance, 0.6f);
  }
}

TEST(MobConfigExpedition, ConvertsToASpawnConfigUnlessAllZero) {
  struct Case {
    modes::MobConfigExpedition config;
    bool hasOverride;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, false},
      {{120, 15, 8, 2}, true},
      {{0, 0, 0, 1}, true},  // one non-zero value carries all four
      {{5, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    const std::optional<core::MobSpawnConfig> spawn = c.config.ConvertToMobSpawnConfig();
    // Stops the test on a mismatch, so the reads below never touch an empty result.
    ASSERT_EQ(spawn.has_value(), c.hasOverride) << c.config.health << "/" << c.config.addDamage;
    if (!spawn) continue;
    // The two types name their fields differently, addHealth against healthAdd, so each pair is
    // compared by hand to catch swapped values. Once an override exists its zeros are carried over
    // too.
    EXPECT_EQ(spawn->health, c.config.health);
    EXPECT_EQ(spawn->healthAdd, c.config.addHealth);
    EXPECT_EQ(spawn->damage, c.config.damage);
    EXPECT_EQ(spawn->damageAdd, c.config.addDamage);
  }
}

}  // namespace
